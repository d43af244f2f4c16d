// Auction tea lots, PCR laboratory batches and sprinkler commissioning: data for the verify-and-bill
// kit, an unpaid invoice or a paid receipt once the gate is met.
#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/TeaPcrAndSprinklerJobs.h"

namespace zuvenika {

using namespace industry;

using TeaLot = TeaFactoryAuctionLot;
// The two getters and the verify method are tied here to the policy defined just below. The
// policy's name can be used before its definition because it is already declared in the industry
// namespace, which the qualified definition needs as well. This macro form goes with an unpaid
// invoice. The BILL form goes with Variant::Receipt in the policy, so moving a family from one to
// the other means changing both places.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getTeaFactoryAuctionLots, VaultDatabase::sharedTeaFactoryAuctionLots,
                          VaultDatabase::verifyMoistureAndInvoiceTeaLot, kTeaAuctionLotPolicy);
// The amount is kilograms times the price per kilogram, with the fee added once: 2,000 kg at 350
// plus 12,000 gives 712,000. The quantity has a floor of 10 kg. The moisture limit is inclusive,
// so 3.5 passes and 3.6 is blocked, and the cup-grade reference is needed besides. In the texts
// the number beside a field is its decimals, so a reading of 3.54 prints as 3.5 although it is
// over the limit. Arguments fill %1, %2 and so on by position, so a new one in the middle
// renumbers those after it.
const Policy<TeaLot> industry::kTeaAuctionLotPolicy{
    .party = &TeaLot::mombasa_broker_or_export_buyer,
    .amount = {.quantity = &TeaLot::net_kilograms_graded, .floor = 10, .rate = &TeaLot::auction_price_per_kg,
               .fee = &TeaLot::warehousing_and_tasting_fee},
    .gate = {.measure = &TeaLot::fired_moisture_percent, .atMost = 3.5, .reference = &TeaLot::tea_taster_cup_grade_ref,
             .text = "Tea Auction Moisture & Cup-Grade Gate Blocked: Fired moisture <= 3.5% and certified Mombasa "
                     "tea-taster cup-grade ref are required before dispatch.", .sample = "EATTA-MSA-BP1-2026-714"},
    .document = &TeaLot::invoice_doc_number,
    .notes = {"Tea Auction Lot %1 (%2 · %3% H2O · %4)",
              {&TeaLot::tea_lot_number, &TeaLot::grade_and_paper_sack_spec, {&TeaLot::fired_moisture_percent, 1},
               &TeaLot::tea_taster_cup_grade_ref}},
    .lines = {{{"%1 — Mombasa Auction Tea Lot Dispatch (%2 kg · %3% H2O)",
                {&TeaLot::tea_lot_number, {&TeaLot::net_kilograms_graded, 0}, {&TeaLot::fired_moisture_percent, 1}}},
               "lot"}},
    .summary = {"Dispatched %1 (%2 · %3% H2O · %4 %5)",
                {&TeaLot::tea_lot_number, &TeaLot::mombasa_broker_or_export_buyer, {&TeaLot::fired_moisture_percent, 1},
                 &TeaLot::currency, Arg<TeaLot>::amount(0)}},
    .firstCheck = "Enter Mombasa broker/export buyer and valid auction tea lot pricing.",
    .failure = "Failed to issue tea auction lot invoice.", .auditType = "tea_auction_lot_dispatched",
    .money = FamilyMoney::Kind::Goods};

using PcrBatch = PathologyPcrLabBatch;
// The BILL form fits a family whose customer pays at once, so the batch ends in a receipt and its
// number goes to receipt_doc_number. It has to agree with the Receipt variant set in the policy.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getPathologyPcrLabBatches, VaultDatabase::sharedPathologyPcrLabBatches,
                       VaultDatabase::verifyIso15189AndBillPcrBatch, kPcrLabBatchPolicy);
// This gate has no measured limit: the control-and-signature flag must be set and the pathologist
// reference given, and one without the other is not enough. Specimens are a whole count, so they
// print without a decimals setting. 40 specimens at 2,500 plus a fee of 8,000 come to 108,000. No
// fallback payment method is named, so the kit's own default stands. Designated initializers must
// follow the member order of Policy, so a new entry cannot go just anywhere.
const Policy<PcrBatch> industry::kPcrLabBatchPolicy{
    .party = &PcrBatch::hospital_or_referral_clinic,
    .amount = {.count = &PcrBatch::specimens_tested, .rate = &PcrBatch::fee_per_specimen,
               .fee = &PcrBatch::reagent_control_and_report_fee},
    .gate = {.flag = &PcrBatch::iso15189_control_and_path_signed, .reference = &PcrBatch::consultant_pathologist_ref,
             .text = "ISO-15189 Pathologist Release Gate Blocked: Passed ISO-15189 QC run control and consultant "
                     "pathologist sign-off are required before report release.",
             .sample = "KMPDC-PATH-ISO15189-2026-311"},
    .variant = Variant::Receipt, .document = &PcrBatch::receipt_doc_number,
    .notes = {"Pathology PCR Batch %1 (%2 · %3 specimens · %4)",
              {&PcrBatch::pcr_batch_number, &PcrBatch::assay_panel_and_specimen_spec, &PcrBatch::specimens_tested,
               &PcrBatch::consultant_pathologist_ref}},
    .lines = {{{"%1 — Pathology & Molecular PCR ISO-15189 Release (%2 specimens)",
                {&PcrBatch::pcr_batch_number, &PcrBatch::specimens_tested}}, "batch"}},
    .summary = {"Released %1 (%2 · %3 specimens · %4 %5)",
                {&PcrBatch::pcr_batch_number, &PcrBatch::hospital_or_referral_clinic, &PcrBatch::specimens_tested,
                 &PcrBatch::currency, Arg<PcrBatch>::amount(0)}},
    .firstCheck = "Enter referring hospital/clinic and valid molecular PCR batch fee.",
    .failure = "Failed to issue pathology PCR batch receipt.", .auditType = "pcr_pathology_iso15189_released"};

using SprinklerJob = FireSprinklerCommissionJob;
// The invoice form matches the policy below, which leaves the variant out and stores the number in
// invoice_doc_number.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getFireSprinklerCommissionJobs,
                          VaultDatabase::sharedFireSprinklerCommissionJobs,
                          VaultDatabase::verifyHydrostaticAndInvoiceSprinkler, kSprinklerCommissionPolicy);
// The pressure limit is a minimum, unlike the tea lot's maximum: 14.0 bar passes, while 13.9 or a
// reading of 0 is blocked, and the fire marshal reference is needed too. A reading of 13.96 prints
// as 14.0 but is still under the limit. The fee is added once for the job and not per zone, so 5
// zones at 60,000 plus 45,000 come to 345,000.
const Policy<SprinklerJob> industry::kSprinklerCommissionPolicy{
    .party = &SprinklerJob::commercial_tower_or_mall_client,
    .amount = {.count = &SprinklerJob::suppression_zones_commissioned, .rate = &SprinklerJob::fee_per_zone,
               .fee = &SprinklerJob::jockey_pump_and_hydro_test_fee},
    .gate = {.measure = &SprinklerJob::hydrostatic_pressure_bar, .atLeast = 14,
             .reference = &SprinklerJob::county_fire_marshal_cert_ref,
             .text = "Fire-Sprinkler Hydrostatic Gate Blocked: Hydrostatic test >= 14.0 bar and County Fire Marshal "
                     "cert ref are required before commissioning.", .sample = "NCC-FIRE-HYD-2026-845"},
    .document = &SprinklerJob::invoice_doc_number,
    .notes = {"Fire Sprinkler %1 (%2 · %3 bar · %4)",
              {&SprinklerJob::sprinkler_job_number, &SprinklerJob::zone_and_clean_agent_spec,
               {&SprinklerJob::hydrostatic_pressure_bar, 1}, &SprinklerJob::county_fire_marshal_cert_ref}},
    .lines = {{{"%1 — Commercial Fire-Sprinkler & FM-200 Commissioning (%2 zones · %3 bar)",
                {&SprinklerJob::sprinkler_job_number, &SprinklerJob::suppression_zones_commissioned,
                 {&SprinklerJob::hydrostatic_pressure_bar, 1}}}, "job"}},
    .summary = {"Commissioned %1 (%2 · %3 bar · %4 %5)",
                {&SprinklerJob::sprinkler_job_number, &SprinklerJob::commercial_tower_or_mall_client,
                 {&SprinklerJob::hydrostatic_pressure_bar, 1}, &SprinklerJob::currency, Arg<SprinklerJob>::amount(0)}},
    .firstCheck = "Enter commercial tower/mall client and valid fire-sprinkler commissioning fee.",
    .failure = "Failed to issue fire-sprinkler commissioning invoice.", .auditType = "fire_sprinkler_hydro_commissioned"};

} // namespace zuvenika
