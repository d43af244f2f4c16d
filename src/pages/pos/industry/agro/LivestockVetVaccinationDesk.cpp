#include "pages/pos/industry/agro/LivestockVetVaccinationDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

namespace herd_desk {

using Herd = LivestockVetVaccinationJob;
enum Field { Client, Reference, Animals, Signed };
// clang-format off
constexpr RegisterAction kVerify = industry::primaryAction("  Verify && Bill Herd");
constexpr RegisterChoice kSigned[] = {{"2-8\u00B0C Vial Batch & KVB OK \u2713"}, {"Broken Cold-Chain (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Ranch / Dairy Farm Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Head Count", .minimum = 1, .maximum = 50000, .start = 180, .suffix = " head"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kVerify}};
constexpr RecordBinding<Herd> kBindings[] = {
    {Client, &Herd::ranch_or_dairy_farm_client}, {Reference, &Herd::kvb_vet_license_ref},
    {Animals, &Herd::animals_vaccinated}, {Signed, &Herd::cold_chain_vial_verified},
    {RecordSource::Currency, &Herd::currency}};
constexpr RecordColumn<Herd> kColumns[] = {
    {{"Vet #"}, {.member = &Herd::vet_job_number}},
    {{"Ranch & Vaccine Spec", ColumnFit::Stretch},
     {.member = &Herd::ranch_or_dairy_farm_client, .joined = &Herd::vaccine_and_herd_spec}},
    {{"KVB License"}, {.text = &industry::referenceCell<Herd, &Herd::kvb_vet_license_ref, &industry::passesGate>}},
    {{"Herd + Callout"}, {.text = &industry::amountCell<Herd, industry::kHerdVaccinationPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Herd, &Herd::receipt_doc_number>}}};

constinit const DeskDefinition<Herd> kDesk{
    .family = &FamilyRegistry::livestockVetVaccinationJobs, .records = &AgroVault::sharedLivestockVetVaccinationJobs,
    .verifyAndBill = &industry::gatedPost<&AgroVault::verifyKvbAndBillLivestockVet, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kVerify, .columns = kColumns,
    .doneTitle = {"Herd Vaccinated \u2014 %1", &Herd::vet_job_number},
    .refusedTitle = "KVB Veterinary & Cold-Chain Gate Blocked",
    .prepare = &industry::referencePlaceholder<Herd, Reference, &industry::referenceSample>};
// clang-format on

} // namespace herd_desk

const DeskDefinition<LivestockVetVaccinationJob>& kLivestockVetVaccinationDesk = herd_desk::kDesk;

ZUVENIKA_DESK_RUN(kLivestockVetVaccinationDesk);

} // namespace zuvenika
