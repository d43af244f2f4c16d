/*
 * Certifies pipeline welds and invoices them by the joint, driven by a policy table. The macro
 * connects the getters and the invoicing operation to that table. The table says which fields give
 * the price, which must be set before billing, and how the notes, invoice line and summary are
 * worded.
 */
#include "store/families/industry/construction/ConstructionOperations.h"
#include "store/families/industry/construction/IndustrialWeldingNdtOrder.h"

namespace zuvenika {

using WeldOrder = IndustrialWeldingNdtOrder;
// The invoice form goes with a policy that leaves .variant unset; the kitchen duct policy, which
// sets Variant::Receipt, uses ZUVENIKA_INDUSTRY_BILL.
ZUVENIKA_INDUSTRY_INVOICE(ConstructionVault::getIndustrialWeldingNdtOrders,
                          ConstructionVault::sharedIndustrialWeldingNdtOrders,
                          ConstructionVault::verifyNdtAndInvoiceWeldOrder, kWeldNdtPolicy);
// A whole count prices this order, with no separate fee: 32 joints x 3,800 = 121,600. The gate
// rests on a yes/no test result plus the inspector reference, so neither alone is enough.
const Policy<WeldOrder> industry::kWeldNdtPolicy{
    .party = &WeldOrder::epc_contractor_client,
    .amount = {.count = &WeldOrder::weld_joints_tested_count, .rate = &WeldOrder::fee_per_weld_and_ndt},
    .gate = {.flag = &WeldOrder::level_two_ndt_passed, .reference = &WeldOrder::asme_ndt_inspector_ref,
             .text = "ASME NDT Welding Gate Blocked: Level-II radiographic/ultrasonic NDT pass and inspector ref are "
                     "required.", .sample = "ASNT-L2-UT/RT-2026-412"},
    .document = &WeldOrder::invoice_doc_number,
    .notes = {"ASME Welding & NDT Cert %1 (%2 · %3 joints · Insp %4)",
              {&WeldOrder::ndt_cert_number, &WeldOrder::pipeline_and_weld_spec, &WeldOrder::weld_joints_tested_count,
               &WeldOrder::asme_ndt_inspector_ref}},
    .lines = {{.name = {"%1 — Certified Pipeline Welding & Level-II NDT (%2 joints)",
                        {&WeldOrder::ndt_cert_number, &WeldOrder::weld_joints_tested_count}},
               .unit = "joint", .billed = true}},
    .summary = {"Certified %1 (%2 · %3 joints · %4 %5)",
                {&WeldOrder::ndt_cert_number, &WeldOrder::epc_contractor_client, &WeldOrder::weld_joints_tested_count,
                 &WeldOrder::currency, Arg<WeldOrder>::amount(0)}},
    .firstCheck = "Enter EPC contractor client and valid weld joint count & NDT fee.",
    .failure = "Failed to issue industrial welding NDT invoice.", .auditType = "industrial_welding_ndt_certified"};

} // namespace zuvenika
