#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/IndustrialWeldingNdtOrder.h"

namespace zuvenika::test::shots {

// Three weld orders: two tested and signed by the inspector, one stored without an inspector.
inline void certifyThreeWeldOrders(VaultDatabase& db)
{
    const char* clients[] = {"Rift Valley EPC", "Kenya Pipeline Company", "Mombasa Refinery Works"};
    for (int i = 0; i < 3; ++i) {
        IndustrialWeldingNdtOrder o;
        o.epc_contractor_client = QString::fromUtf8(clients[i]);
        o.weld_joints_tested_count = 32 + 16 * i;
        o.level_two_ndt_passed = true;
        if (i < 2)
            o.asme_ndt_inspector_ref = QStringLiteral("ASNT-L2-UT/RT-2026-4%1").arg(i + 20);
        FinancialDocument invoice;
        QVERIFY(faceOf<ConstructionVault>(db).verifyNdtAndInvoiceWeldOrder(WindowFixture::kTenantId, o, i < 2, &invoice, nullptr));
    }
}

inline const Shot kIndustrialWeldingNdtRegisterShots[] = {
    {.name = "industry-weld-orders", .page = "inventory",
     .open = onInventory<&InventoryPage::openIndustrialWeldingNdtDialog>, .fill = certifyThreeWeldOrders, .rows = 3,
     .launchTitle = "Industrial Pipeline Welding & ASME Level-II Radiographic NDT QC Gate (NDT-WLD)", .module = "NDT-WLD"},
    {.name = "industry-weld-orders-invoiced", .page = "inventory",
     .open = onInventory<&InventoryPage::openIndustrialWeldingNdtDialog>, .fill = certifyThreeWeldOrders, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "NDT-WLD"); }},
    {.name = "industry-weld-orders-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openIndustrialWeldingNdtDialog>, .fill = certifyThreeWeldOrders, .rows = 3,
     .act = &afterRefusal},
};

} // namespace zuvenika::test::shots
