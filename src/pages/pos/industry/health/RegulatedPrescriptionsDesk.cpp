/*
 * Logs prescriptions, optical specifications and agro-chemical permits, then counts repeat fills
 * against the authorised number. The form's button saves a new record through
 * HealthVault::registerPrescriptionDispense; the row's button sends a record's id to
 * dispensePrescriptionRefill. Two counts in the record, dispenses_completed and
 * authorized_refills, decide when the row button gives way to the exhausted text. The desk takes
 * no payment, so it has no payment field and no currency binding.
 */
#include "pages/pos/industry/health/RegulatedPrescriptionsDesk.h"

#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/PosPage.h"
#include "store/families/industry/health/HealthVault.h"

#include <cmath>

namespace zuvenika {

namespace prescription_desk {

using Rx = RegulatedPrescriptionRecord;
// One value for each entry of kInputs, in the same order, the last being the button.
enum Field { Patient, Category, Prescriber, Dosage, Fills, Dispense };
enum Column { Number, PatientPrescriber, Summary, Remaining, Action };

// The limit is compared with all fills made, not only with repeats after the first: with 3
// authorised, a record at 2 may be filled once more and one at 3 may not.
bool refillsLeft(const Rx& r)
{
    return r.dispenses_completed < r.authorized_refills;
}

bool refill(RegisterDialog& d, Rx& r, QString* error)
{
    // Only the id goes to the vault, none of the counts on screen; the reason for a refusal comes
    // back through error.
    return d.face<HealthVault>().dispensePrescriptionRefill(d.tenant(), r.id, error);
}

// clang-format off
constexpr RegisterChoice kCategories[] = {
    {"Pharmacy Rx", "pharmacy_rx"}, {"Optical Diopters", "optical_diopter"}, {"Agro-Chemical Permit", "agrochem_permit"}};
constexpr RegisterAction kDispense{.text = "  Dispense && Log Rx", .glyph = 0xF067};
constexpr RegisterAction kRefill{.text = "Dispense Refill", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
// Row and column are places in the card's grid. The dosage box spans columns 1 to 3, beneath
// patient and category, and the refill limit shares row 1, column 5 with the button, so moving one
// means looking at the other.
constexpr RegisterField kInputs[] = {
    {.text = "Patient / Buyer Full Name", .label = "Patient / Buyer *:", .column = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .label = "Category:", .column = 3, .choices = kCategories},
    {.text = "e.g. Dr. KMPDC-4421 / Permit #", .label = "Doctor / Permit # *:", .column = 5},
    {.text = "e.g. Amoxicillin 500mg TDS \u00D7 5 days", .label = "Dosage / Spec *:", .row = 1, .column = 1,
     .columnSpan = 3, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .label = "Max Refills:", .row = 1, .column = 5, .minimum = 1, .maximum = 24,
     .start = 3, .suffix = " fills max", .spacing = 8},
    {.kind = FieldKind::Action, .row = 1, .column = 5, .action = &kDispense}};
// Category keeps the choice's key, such as pharmacy_rx, and not the words shown in the list.
constexpr RecordBinding<Rx> kBindings[] = {
    {Patient, &Rx::patient_or_buyer_name}, {Category, &Rx::category_type},
    {Prescriber, &Rx::prescriber_or_permit_ref}, {Dosage, &Rx::medication_or_spec_summary},
    {Fills, &Rx::authorized_refills}};
constexpr RecordColumn<Rx> kColumns[] = {
    {{"Rx / Permit #"}, {.member = &Rx::rx_number, .look = CellLook::Number}},
    {{"Patient & Prescriber"}, {.text = [](const Rx& r) {
         // The name and the reference take a line each, so the row height set in the register has
         // to hold two lines.
         return r.patient_or_buyer_name + u'\n' + r.prescriber_or_permit_ref; }}},
    {{"Dosage / Diopter / Permit Spec", ColumnFit::Stretch}, {.member = &Rx::medication_or_spec_summary}},
    {{"Refills Remaining"}, {.text = [](const Rx& r) {
         // The figure comes from prescriptionFillsLeft while the button asks refillsLeft. The two
         // must agree, or a row could show fills left and offer no button.
         return QStringLiteral("%1 left (%2/%3)").arg(prescriptionFillsLeft(r)).arg(r.dispenses_completed)
             .arg(r.authorized_refills); }}},
    {{"Action"}, {}}};
// Registering points straight at the vault's method, which takes the record itself; the refill
// needs the wrapper above to pick out the id.
constexpr RecordAction<Rx> kActions[] = {
    {.button = &kDispense, .saveWithError = &HealthVault::registerPrescriptionDispense,
     .refusedTitle = "Rx Compliance Blocked", .doneTitle = {"Dispense Logged \u2014 %1", &Rx::rx_number},
     .doneDetail = {"%1", &Rx::patient_or_buyer_name}},
    {.button = &kRefill, .column = Action, .offered = &refillsLeft, .doneText = "Exhausted \u2014 New Rx Req",
     .keepRows = true, .store = &refill, .refusedTitle = "Refill Blocked",
     .doneTitle = {"Refill Dispensed \u2014 %1", &Rx::rx_number}, .doneDetail = {"%1", &Rx::patient_or_buyer_name}}};
constexpr int kStretch[] = {1, 2, 5, 1};
// clang-format on

} // namespace prescription_desk

constinit const RecordRegister<RegulatedPrescriptionRecord> kRegulatedPrescriptionsDesk{
    .frame = industry::cardFrame(
        {.minimum = {940, 620},
         .header = RegisterFrame::Header::Guide,
         .headerText = "Pharmacy Prescriptions (Rx), Optical Diopters & Restricted Permits",
         .captionText = "Record regulated doctor prescriptions, optical lens specs, or agro-chemical buyer permits "
                        "with controlled refill limits.",
         .guideSteps = "Enter patient name, prescriber/permit reference, dosage spec, and max allowed refills \u2192 "
                       "click 'Dispense Refill' on repeat visits.",
         .badgeGlyph = 0xF21E,
         .accent = "#DC2626",
         .form = {.panel = RegisterForm::Panel::CardGrid, .fields = prescription_desk::kInputs, .top = 14,
                  .bottom = 14, .gridHorizontal = 12, .gridVertical = 8, .columnStretch = prescription_desk::kStretch},
         .rowHeight = 46,
         .family = &FamilyRegistry::regulatedPrescriptions}),
    .columns = prescription_desk::kColumns,
    .form = prescription_desk::kBindings,
    .actions = prescription_desk::kActions,
    .records = &HealthVault::getRegulatedPrescriptions};

ZUVENIKA_DESK_RUN(kRegulatedPrescriptionsDesk);

} // namespace zuvenika
