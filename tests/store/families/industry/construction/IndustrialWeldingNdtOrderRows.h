/*
 * Ties IndustrialWeldingNdtOrder to the generic conformance checks through a single returned
 * table. The verify-and-invoice operation enters it twice, once with its policy for billing and
 * once as kTestWelds, whose declared type pins the exact parameter list. Between them come the
 * column defaults and the one amount they should book, both keyed by the same string as the
 * billing row. A new field on the record therefore has to be considered in two places, the
 * defaults and the member list.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/IndustrialWeldingNdtOrder.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kTestWelds)(const QString&, IndustrialWeldingNdtOrder&, bool, FinancialDocument*,
                                               QString*) = &ConstructionVault::verifyNdtAndInvoiceWeldOrder;

inline MemberRows industrialWeldingNdtOrderRows()
{
    MemberRows m;
    m.families = {
        {"industrial_welding_ndt_orders_",
         industryFamily(industry::kWeldNdtPolicy, &ConstructionVault::verifyNdtAndInvoiceWeldOrder)},
    };
    m.outsideDefaults = {
        {"industrial_welding_ndt_orders_", "pipeline_and_weld_spec", QString::fromUtf8("12-Inch Sch40 Steam Pipeline · 32 Butt Welds")},
        {"industrial_welding_ndt_orders_", "weld_joints_tested_count", 32},
        {"industrial_welding_ndt_orders_", "fee_per_weld_and_ndt", 3800},
        {"industrial_welding_ndt_orders_", "level_two_ndt_passed", false},
        {"industrial_welding_ndt_orders_", "asme_ndt_inspector_ref", ""},
        {"industrial_welding_ndt_orders_", "status", "ndt_certified_invoiced"},
    };
    // With 32 joints at 3800 each the defaults come to 121600. There is no separate fixed fee
    // among the rows above, so the product alone is the amount.
    m.bookedDefaults = {{"industrial_welding_ndt_orders_", 121600, "1100"}};
    // kTestWelds is a pointer to a member of VaultDatabase, though its target is named through
    // ConstructionVault. That conversion compiles only while the operation belongs to
    // VaultDatabase or to an accessible base of it, so moving it out of that hierarchy fails here.
    m.names = named(&IndustrialWeldingNdtOrder::id, &IndustrialWeldingNdtOrder::tenant_id,
                    &IndustrialWeldingNdtOrder::ndt_cert_number, &IndustrialWeldingNdtOrder::epc_contractor_client,
                    &IndustrialWeldingNdtOrder::pipeline_and_weld_spec,
                    &IndustrialWeldingNdtOrder::weld_joints_tested_count,
                    &IndustrialWeldingNdtOrder::fee_per_weld_and_ndt, &IndustrialWeldingNdtOrder::level_two_ndt_passed,
                    &IndustrialWeldingNdtOrder::asme_ndt_inspector_ref, &IndustrialWeldingNdtOrder::invoice_doc_number,
                    &IndustrialWeldingNdtOrder::status, &IndustrialWeldingNdtOrder::currency,
                    &IndustrialWeldingNdtOrder::created_at, &industrialWeldingNdtOrderFromJson,
                    &industrialWeldingNdtOrderToJson, &ConstructionVault::getIndustrialWeldingNdtOrders,
                    static_cast<bool (*)(const IndustrialWeldingNdtOrder&)>(&industry::passesGate),
                    static_cast<QString (*)(const IndustrialWeldingNdtOrder&)>(&industry::referenceSample), kTestWelds);
    return m;
}

} // namespace zuvenika::test::conformance
