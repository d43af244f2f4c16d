// Security operations retainers, dredging and piling jobs and cold-chain flower lots: data for the
// verify-and-bill kit, a paid receipt or an unpaid invoice once the gate is met.
#include "store/families/industry/CyberDredgingAndFlowerJobs.h"
#include "store/families/industry/IndustryKit.h"

namespace zuvenika {

using namespace industry;

using SocRetainer = CyberSocPentestRetainer;
// The retainer is the one receipt among these three families; dredging and flowers are invoiced
// and stay unpaid. Its variant, document member and payment method all follow from that choice.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getCyberSocPentestRetainers, VaultDatabase::sharedCyberSocPentestRetainers,
                       VaultDatabase::verifyRoeAndBillCyberSoc, kSocRetainerPolicy);
// The total is endpoints times the fee, plus the red-team fee once: 250 at 600 plus 80,000 come to
// 230,000. The blocking text lists three conditions, but the gate reads two members: one flag
// stands for both the signed rules of engagement and the absence of critical findings, and the
// reference names the lead tester. Whoever sets the flag must therefore have checked both points,
// because the gate cannot tell which of them is missing.
const Policy<SocRetainer> industry::kSocRetainerPolicy{
    .party = &SocRetainer::enterprise_or_bank_client,
    .amount = {.count = &SocRetainer::endpoints_monitored, .rate = &SocRetainer::fee_per_endpoint,
               .fee = &SocRetainer::red_team_and_remediation_fee},
    .gate = {.flag = &SocRetainer::roe_and_zero_critical_cleared, .reference = &SocRetainer::lead_pentester_cert_ref,
             .text = "Cyber SOC & Red-Team Gate Blocked: Signed Rules-of-Engagement (RoE), zero-critical-finding "
                     "clearance, and lead pentester cert ref are required before sign-off.",
             .sample = "OSCP-CREST-SOC-2026-409"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &SocRetainer::receipt_doc_number,
    .notes = {"Cyber SOC %1 (%2 · %3 endpoints · %4)",
              {&SocRetainer::soc_engagement_number, &SocRetainer::scope_and_endpoint_tier_spec,
               &SocRetainer::endpoints_monitored, &SocRetainer::lead_pentester_cert_ref}},
    .lines = {{{"%1 — Managed Cyber SOC & Red-Team Retainer (%2 endpoints)",
                {&SocRetainer::soc_engagement_number, &SocRetainer::endpoints_monitored}}, "retainer"}},
    .summary = {"Cleared %1 (%2 · %3 endpoints · %4 %5)",
                {&SocRetainer::soc_engagement_number, &SocRetainer::enterprise_or_bank_client,
                 &SocRetainer::endpoints_monitored, &SocRetainer::currency, Arg<SocRetainer>::amount(0)}},
    .firstCheck = "Enter enterprise/bank client and valid SOC retainer rate.",
    .failure = "Failed to issue Cyber SOC engagement receipt.", .auditType = "cyber_soc_roe_cleared"};

using DredgingJob = MarineDredgingPilingJob;
// The invoice depends on a surveyed depth and a hydrographer's reference, with no separate
// approval flag. A new survey figure on the job is thus enough to open or close the gate.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getMarineDredgingPilingJobs, VaultDatabase::sharedMarineDredgingPilingJobs,
                          VaultDatabase::verifyBathymetryAndInvoiceDredging, kDredgingPilingPolicy);
// Volume is what is priced, and depth is what is tested: 12,000 cubic meters at 900 plus 2,000,000
// for mobilization come to 12,800,000, however deep the channel is. A depth of 14.0 m passes and
// 13.9 m is blocked. Depths have to be stored as positive numbers, since -14.5 would fall below
// the limit and also print with two minus signs. The volume is printed without decimals and the
// depth with one, because a tenth of a meter can decide the gate.
const Policy<DredgingJob> industry::kDredgingPilingPolicy{
    .party = &DredgingJob::port_authority_or_terminal_client,
    .amount = {.quantity = &DredgingJob::cubic_meters_dredged, .floor = 1, .rate = &DredgingJob::rate_per_cubic_meter,
               .fee = &DredgingJob::mobilization_and_hydro_survey_fee},
    .gate = {.measure = &DredgingJob::achieved_channel_depth_meters, .atLeast = 14,
             .reference = &DredgingJob::kpa_hydrographer_cert_ref,
             .text = "Marine Bathymetric Depth Gate Blocked: Hydrographic chart-datum depth >= 14.0 m and KPA "
                     "hydrographer sign-off ref are required before invoicing.", .sample = "KPA-BATHY-15M-2026-218"},
    .document = &DredgingJob::invoice_doc_number,
    // The depth is below chart datum: the minus sign is the text's, the stored depth positive.
    .notes = {"Marine Dredging %1 (%2 · -%3m CD · %4)",
              {&DredgingJob::dredging_job_number, &DredgingJob::berth_and_seabed_spec,
               {&DredgingJob::achieved_channel_depth_meters, 1}, &DredgingJob::kpa_hydrographer_cert_ref}},
    .lines = {{{"%1 — Port Marine Dredging & Quay Piling (%2 m3 · -%3m CD)",
                {&DredgingJob::dredging_job_number, {&DredgingJob::cubic_meters_dredged, 0},
                 {&DredgingJob::achieved_channel_depth_meters, 1}}}, "job"}},
    .summary = {"Cleared %1 (%2 · -%3m CD · %4 %5)",
                {&DredgingJob::dredging_job_number, &DredgingJob::port_authority_or_terminal_client,
                 {&DredgingJob::achieved_channel_depth_meters, 1}, &DredgingJob::currency,
                 Arg<DredgingJob>::amount(0)}},
    .firstCheck = "Enter port authority/terminal client and valid marine dredging volume rate.",
    .failure = "Failed to issue marine dredging invoice.", .auditType = "marine_dredging_bathy_cleared"};

using FlowerLot = FlowerColdChainExportLot;
// Checking the cold chain and invoicing the lot are one step, so the temperature and the
// certificate reference must both be in order by the time the buyer is billed.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getFlowerColdChainExportLots, VaultDatabase::sharedFlowerColdChainExportLots,
                          VaultDatabase::verifyColdChainAndInvoiceFlowerLot, kColdChainFlowerPolicy);
// This is the one gate here with an upper limit: atMost lets 4.0 C and anything colder through and
// blocks 4.1 C. Using atLeast instead would turn the rule round and release warm flowers. The
// stored temperature is compared, so 4.04 C is blocked although it would print as 4.0. The
// certificate reference is needed as well, however cold the lot. The price ignores the
// temperature: 500 cartons at 2,400 plus 35,000 for precooling and papers come to 1,235,000. The
// limit also appears in the blocking text, which has to change with it.
const Policy<FlowerLot> industry::kColdChainFlowerPolicy{
    .party = &FlowerLot::eu_auction_or_air_freight_buyer,
    .amount = {.count = &FlowerLot::export_cartons_packed, .rate = &FlowerLot::fob_price_per_carton,
               .fee = &FlowerLot::vacuum_precool_and_phyto_fee},
    .gate = {.measure = &FlowerLot::packhouse_core_temp_celsius, .atMost = 4,
             .reference = &FlowerLot::kephis_phytosanitary_cert_ref,
             .text = "KEPHIS Cold-Chain Phytosanitary Gate Blocked: Packhouse core temp <= 4.0 C and valid KEPHIS "
                     "phytosanitary certificate ref are required before export.", .sample = "KEPHIS-PHYTO-NBO-2026-639"},
    .document = &FlowerLot::invoice_doc_number,
    .notes = {"Flower Cold-Chain %1 (%2 · %3 C · %4)",
              {&FlowerLot::phyto_export_number, &FlowerLot::cultivar_and_cold_box_spec,
               {&FlowerLot::packhouse_core_temp_celsius, 1}, &FlowerLot::kephis_phytosanitary_cert_ref}},
    .lines = {{{"%1 — Cut-Flower Export Cold-Chain & KEPHIS Release (%2 cartons · %3 C)",
                {&FlowerLot::phyto_export_number, &FlowerLot::export_cartons_packed,
                 {&FlowerLot::packhouse_core_temp_celsius, 1}}}, "lot"}},
    .summary = {"Exported %1 (%2 · %3 C · %4 %5)",
                {&FlowerLot::phyto_export_number, &FlowerLot::eu_auction_or_air_freight_buyer,
                 {&FlowerLot::packhouse_core_temp_celsius, 1}, &FlowerLot::currency, Arg<FlowerLot>::amount(0)}},
    .firstCheck = "Enter EU auction/air-freight buyer and valid export carton pricing.",
    .failure = "Failed to issue cut-flower export invoice.", .auditType = "flower_coldchain_kephis_cleared",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
