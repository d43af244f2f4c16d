#include "pages/pos/industry/construction/KitchenDuctCleaningDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika {

namespace duct_desk {

using Duct = KitchenExhaustDuctJob;
enum Field { Kitchen, Certificate, Meters, Cleared };
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Bill Duct");
constexpr RegisterChoice kCleared[] = {{"NFPA-96 Grease Cleared \u2713"}, {"Grease Residue (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Restaurant / Hotel Kitchen Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Duct Length", .minimum = 1, .maximum = 500, .start = 24, .suffix = " m"},
    {.kind = FieldKind::SignOff, .choices = kCleared}, {.kind = FieldKind::Action, .action = &kCertify}};
constexpr RecordBinding<Duct> kBindings[] = {
    {Kitchen, &Duct::restaurant_or_hotel_name}, {Certificate, &Duct::nfpa_cert_number},
    {Meters, &Duct::linear_meters_cleaned}, {Cleared, &Duct::nfpa_fire_code_grease_cleared},
    {RecordSource::Currency, &Duct::currency}};
constexpr RecordColumn<Duct> kColumns[] = {
    {{"Job #"}, {.member = &Duct::duct_job_number}},
    {{"Kitchen & Hood/Trap Spec", ColumnFit::Stretch},
     {.member = &Duct::restaurant_or_hotel_name, .joined = &Duct::hood_and_grease_trap_spec}},
    {{"NFPA-96 Cert"}, {.text = &industry::referenceCell<Duct, &Duct::nfpa_cert_number, &industry::passesGate>}},
    {{"Duct + Trap Fee"}, {.text = &industry::amountCell<Duct, industry::kKitchenDuctPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Duct, &Duct::receipt_doc_number>}}};

constinit const DeskDefinition<Duct> kDesk{
    .family = &FamilyRegistry::kitchenExhaustDuctJobs, .records = &ConstructionVault::sharedKitchenExhaustDuctJobs,
    .verifyAndBill = &industry::gatedPost<&ConstructionVault::certifyNfpaAndBillKitchenDuct, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"Kitchen Duct Certified \u2014 %1", &Duct::duct_job_number},
    .refusedTitle = "NFPA-96 Kitchen Fire-Code Gate Blocked",
    .prepare = &industry::referencePlaceholder<Duct, Certificate, &industry::referenceSample>};
// clang-format on

} // namespace duct_desk

const DeskDefinition<KitchenExhaustDuctJob>& kKitchenDuctCleaningDesk = duct_desk::kDesk;

ZUVENIKA_DESK_RUN(kKitchenDuctCleaningDesk);

} // namespace zuvenika
