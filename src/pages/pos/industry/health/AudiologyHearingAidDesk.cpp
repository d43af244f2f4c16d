/*
 * Takes an order for hearing aids, posts it through a vault call gated on the signed audiogram,
 * and lists earlier orders with their receipts. The form's entries reach the record by position
 * through kBindings, and kDesk joins form, vault method and columns into one definition that the
 * header exposes by reference.
 */
#include "pages/pos/industry/health/AudiologyHearingAidDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika {

namespace hearing_desk {

using Aid = AudiologyHearingAidOrder;
// The order matches the first four entries of kInputs; Signed, at 3, is the sign-off choice that
// the gate depends on.
enum Field { Client, Reference, Aids, Signed };
// clang-format off
constexpr RegisterAction kDispense = industry::primaryAction("  Calibrate && Dispense");
// The clearing answer comes first and the blocking one second. Keep that order, since the choice
// feeds calibrated_audiogram_signed.
constexpr RegisterChoice kSigned[] = {{"Pure-Tone Audiogram OK \u2713"}, {"Uncalibrated (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Patient / ENT Audiology Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Hearing Aids", .minimum = 1, .maximum = 20, .start = 2, .suffix = " aids"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kDispense}};
constexpr RecordBinding<Aid> kBindings[] = {
    {Client, &Aid::patient_or_ent_clinic_name}, {Reference, &Aid::audiologist_reg_ref},
    {Aids, &Aid::devices_dispensed}, {Signed, &Aid::calibrated_audiogram_signed},
    {RecordSource::Currency, &Aid::currency}};
constexpr RecordColumn<Aid> kColumns[] = {
    {{"Order #"}, {.member = &Aid::audiology_order_number}},
    {{"Patient & Hearing-Aid Spec", ColumnFit::Stretch},
     {.member = &Aid::patient_or_ent_clinic_name, .joined = &Aid::aid_model_and_fitting_spec}},
    {{"Audiologist Ref"}, {.text = &industry::referenceCell<Aid, &Aid::audiologist_reg_ref, &industry::passesGate>}},
    {{"Aids + REM Fee"}, {.text = &industry::amountCell<Aid, industry::kHearingAidPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Aid, &Aid::receipt_doc_number>}}};

// constinit makes the compiler reject an initialiser that would have to run at start-up, so the
// desk is complete before any dynamic initialisation in other files can use it.
constinit const DeskDefinition<Aid> kDesk{
    .family = &FamilyRegistry::audiologyHearingAidOrders, .records = &HealthVault::sharedAudiologyHearingAidOrders,
    .verifyAndBill = &industry::gatedPost<&HealthVault::verifyAudiogramAndBillHearingAid, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kDispense, .columns = kColumns,
    .doneTitle = {"Hearing Aids Dispensed \u2014 %1", &Aid::audiology_order_number},
    .refusedTitle = "Audiology Calibration Gate Blocked",
    .prepare = &industry::referencePlaceholder<Aid, Reference, &industry::referenceSample>};
// clang-format on

} // namespace hearing_desk

const DeskDefinition<AudiologyHearingAidOrder>& kAudiologyHearingAidDesk = hearing_desk::kDesk;

ZUVENIKA_DESK_RUN(kAudiologyHearingAidDesk);

} // namespace zuvenika
