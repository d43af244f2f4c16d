/*
 * Records filter validations of cleanrooms, where the evidence for the gate is a measured particle
 * count and not a yes-or-no sign-off. The count typed is bound into the record, the vault method
 * decides on it when the job is posted, and the same record later drives the marked count in the
 * list.
 */
#include "pages/pos/industry/health/CleanroomHepaValidationDesk.h"

#include "core/MoneyText.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika {

namespace cleanroom_desk {

using Room = CleanroomHepaValidationJob;
// Particles is 3, the place of the Measured field in kInputs. The bindings rely on these
// positions, so a new input placed before it shifts this list too.
enum Field { Client, Reference, Filters, Particles };

// Counts run to hundreds of thousands: grouped, as the amounts are.
QString particleCell(const Room& r)
{
    // The mark comes from passesGate on the row's own record, so it is worked out afresh when the
    // cell is drawn and no separate verdict has to be kept in step with the count.
    return industry::evidenceMark(moneyText(r.particle_count_per_cubic_meter, {.decimals = 0}) + QStringLiteral(" /m3"),
                                  industry::passesGate(r));
}

// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Verify HEPA && Settle");
// The count is held between 1,000 and 1,000,000 in whole particles and moves by 10,000 a step.
// These are limits on entry only; a count the field accepts can still be refused by the gate.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Sterile Pharma / Electronics Facility", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "HEPA Filters", .minimum = 1, .maximum = 500, .start = 16, .suffix = " HEPA"},
    {.kind = FieldKind::Measured, .label = "Particle Count", .minimum = 1000, .maximum = 1000000, .decimals = 0,
     .step = 10000, .suffix = " /m3"},
    {.kind = FieldKind::Action, .action = &kSettle}};
constexpr RecordBinding<Room> kBindings[] = {
    {Client, &Room::pharma_or_semicon_facility_client}, {Reference, &Room::iso14644_validator_cert_ref},
    {Filters, &Room::hepa_filters_validated}, {Particles, &Room::particle_count_per_cubic_meter},
    {RecordSource::Currency, &Room::currency}};
constexpr RecordColumn<Room> kColumns[] = {
    {{"Cert #"}, {.member = &Room::cleanroom_cert_number}},
    {{"Facility & ISO-14644 Suite Spec", ColumnFit::Stretch},
     {.member = &Room::pharma_or_semicon_facility_client, .joined = &Room::iso_class_and_hepa_spec}},
    {{"0.5um Particles"}, {.text = &particleCell}},
    {{"DOP + Count Fee"}, {.text = &industry::amountCell<Room, industry::kCleanroomPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Room, &Room::receipt_doc_number>}}};

constinit const DeskDefinition<Room> kDesk{
    .family = &FamilyRegistry::cleanroomHepaValidationJobs, .records = &HealthVault::sharedCleanroomHepaValidationJobs,
    .verifyAndBill = &industry::gatedPost<&HealthVault::verifyParticleCountAndBillCleanroom, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kSettle, .columns = kColumns,
    .doneTitle = {"Cleanroom Certified \u2014 %1", &Room::cleanroom_cert_number},
    .refusedTitle = "ISO-14644 Cleanroom Particle Gate Blocked",
    .prepare = &industry::referencePlaceholder<Room, Reference, &industry::referenceSample>};
// clang-format on

} // namespace cleanroom_desk

// Binding to a constinit object is itself constant initialisation, so this reference is valid from
// the start whatever order the files are initialised in.
const DeskDefinition<CleanroomHepaValidationJob>& kCleanroomHepaValidationDesk = cleanroom_desk::kDesk;

ZUVENIKA_DESK_RUN(kCleanroomHepaValidationDesk);

} // namespace zuvenika
