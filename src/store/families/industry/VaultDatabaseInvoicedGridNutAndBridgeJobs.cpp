// Grid battery commissioning, nut kernel exports and bridge spans: data for the verify-and-bill
// kit, each an unpaid invoice once its gate is met.
#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/InvoicedGridNutAndBridgeJobs.h"

namespace zuvenika {

using namespace industry;

using Bess = RovezGridBessCommissionJob;
// The INVOICE form of the macro goes with a policy that sets no .variant and keeps its number in
// invoice_doc_number. The three VaultDatabase members and the policy must all concern the same
// record type.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getRovezGridBessJobs, VaultDatabase::sharedRovezGridBessJobs,
                          VaultDatabase::verifyIeee1547AndInvoiceBess, kGridBessPolicy);
// The fields are set by designated initializers, which C++ accepts only in the order the struct
// declares them, so a new entry has to be slotted in at its declared place. Whatever is left out
// keeps its default, as .money does here. The charge is the commissioned MWh, with a floor of 1,
// times the rate plus the witness test fee: 20 MWh at 5000 with a fee of 30000 comes to 130000.
const Policy<Bess> industry::kGridBessPolicy{
    .party = &Bess::grid_utility_or_industrial_park_client,
    .amount = {.quantity = &Bess::megawatt_hours_commissioned, .floor = 1, .rate = &Bess::rate_per_mwh_commission,
               .fee = &Bess::scada_relay_and_witness_test_fee},
    .gate = {.flag = &Bess::ieee1547_anti_islanding_signed, .reference = &Bess::epra_grid_witness_cert_ref,
             .text = "BESS IEEE-1547 Anti-Islanding Gate Blocked: Passed IEEE-1547 anti-islanding trip test and EPRA "
                     "grid witness cert ref are required before utility interconnection.",
             .sample = "EPRA-BESS-1547-2026-905"},
    .document = &Bess::invoice_doc_number,
    .notes = {"BESS Rovez-Grid %1 (%2 · %3 MWh · %4)",
              {&Bess::bess_job_number, &Bess::bess_mwh_and_scada_relay_spec, {&Bess::megawatt_hours_commissioned, 1},
               &Bess::epra_grid_witness_cert_ref}},
    .lines = {{{"%1 — Utility BESS & IEC-61850 SCADA IEEE-1547 Commissioning (%2 MWh)",
                {&Bess::bess_job_number, {&Bess::megawatt_hours_commissioned, 1}}},
               "site"}},
    .summary = {"Interconnected %1 (%2 · %3 MWh · %4 %5)",
                {&Bess::bess_job_number, &Bess::grid_utility_or_industrial_park_client,
                 {&Bess::megawatt_hours_commissioned, 1}, &Bess::currency, Arg<Bess>::amount(0)}},
    .firstCheck = "Enter grid utility/industrial park client and valid BESS MWh rate.",
    .failure = "Failed to issue BESS rovez-grid commissioning invoice.",
    .auditType = "rovez_grid_bess_ieee1547_cleared"};

using NutLot = NutKernelExportRoastLot;
// The policy constant has to exist under exactly this name in the industry namespace, since the
// macro refers to it before the definition that follows.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getNutKernelExportRoastLots, VaultDatabase::sharedNutKernelExportRoastLots,
                          VaultDatabase::verifyPeroxideAndInvoiceNutLot, kNutKernelPolicy);
// This gate takes a measured value in place of a flag: the peroxide reading must not exceed 5, so
// 5.0 is within the limit and 5.1 is not, and the directorate's reference is needed besides. The
// limit stands once as a number and once in the blocked message, so both must change together.
// Cartons are a .count and have no floor, unlike the MWh above. With the fee, 200 cartons at 90
// and 2500 for the lab come to 20500.
const Policy<NutLot> industry::kNutKernelPolicy{
    .party = &NutLot::export_roaster_or_retail_buyer,
    .amount = {.count = &NutLot::vacuum_cartons_packed, .rate = &NutLot::fob_price_per_carton,
               .fee = &NutLot::peroxide_lab_and_afa_levy_fee},
    .gate = {.measure = &NutLot::peroxide_value_meq_kg, .atMost = 5,
             .reference = &NutLot::afa_nuts_directorate_cert_ref,
             .text = "Nut Kernel Peroxide-Value Gate Blocked: Rancidity peroxide assay <= 5.0 meq/kg and AFA Nuts "
                     "Directorate cert ref are required before export dispatch.",
             .sample = "AFA-NUT-PV5-2026-341"},
    .document = &NutLot::invoice_doc_number,
    .notes = {"Nut Kernel Export %1 (%2 · %3 meq/kg · %4)",
              {&NutLot::nut_lot_number, &NutLot::kernel_style_and_vac_pack_spec, {&NutLot::peroxide_value_meq_kg, 1},
               &NutLot::afa_nuts_directorate_cert_ref}},
    .lines = {{{"%1 — Vacuum-Packed Macadamia/Cashew Kernel Export (%2 cartons · %3 meq/kg)",
                {&NutLot::nut_lot_number, &NutLot::vacuum_cartons_packed, {&NutLot::peroxide_value_meq_kg, 1}}},
               "lot"}},
    .summary = {"Exported %1 (%2 · %3 meq/kg · %4 %5)",
                {&NutLot::nut_lot_number, &NutLot::export_roaster_or_retail_buyer, {&NutLot::peroxide_value_meq_kg, 1},
                 &NutLot::currency, Arg<NutLot>::amount(0)}},
    .firstCheck = "Enter export roaster/buyer and valid vacuum nut carton pricing.",
    .failure = "Failed to issue nut kernel export invoice.", .auditType = "nut_kernel_peroxide_afa_cleared",
    .money = FamilyMoney::Kind::Goods};

using Span = BridgePostTensionSpanJob;
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getBridgePostTensionJobs, VaultDatabase::sharedBridgePostTensionJobs,
                          VaultDatabase::verifyDeflectionAndInvoiceBridge, kBridgeSpanPolicy);
// The deflection test is recorded as a signed flag, so the gate compares no number here; it needs
// the flag and the resident engineer's reference together. Spans are whole units and are printed
// without a digit count. Four spans at 250000 with a fee of 120000 come to 1120000. The line's
// unit is "job", not "span", because the flat fee is part of the same line.
const Policy<Span> industry::kBridgeSpanPolicy{
    .party = &Span::highway_authority_or_epc_client,
    .amount = {.count = &Span::spans_stressed_count, .rate = &Span::rate_per_bridge_span,
               .fee = &Span::load_deflection_and_grouting_fee},
    .gate = {.flag = &Span::load_deflection_and_kenha_signed, .reference = &Span::kenha_resident_engineer_ref,
             .text = "Bridge KeNHA Load-Deflection Gate Blocked: Passed static load-deflection test and KeNHA resident "
                     "engineer sign-off ref are required before span handover.",
             .sample = "KENHA-BRG-LDT-2026-718"},
    .document = &Span::invoice_doc_number,
    .notes = {"Bridge Stressing %1 (%2 · %3 spans · %4)",
              {&Span::bridge_span_job_number, &Span::span_and_tendon_stress_spec, &Span::spans_stressed_count,
               &Span::kenha_resident_engineer_ref}},
    .lines = {{{"%1 — Post-Tensioned Box-Girder Stressing & KeNHA Load Test (%2 spans)",
                {&Span::bridge_span_job_number, &Span::spans_stressed_count}},
               "job"}},
    .summary = {"Cleared %1 (%2 · %3 spans · %4 %5)",
                {&Span::bridge_span_job_number, &Span::highway_authority_or_epc_client, &Span::spans_stressed_count,
                 &Span::currency, Arg<Span>::amount(0)}},
    .firstCheck = "Enter highway authority/EPC client and valid bridge span stressing rate.",
    .failure = "Failed to issue bridge post-tensioning invoice.", .auditType = "bridge_span_kenha_load_cleared"};

} // namespace zuvenika
