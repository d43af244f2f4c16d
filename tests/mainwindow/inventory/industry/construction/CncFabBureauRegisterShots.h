#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/CncFabBureauJobOrder.h"

namespace zuvenika::test::shots {

// Three fabrication jobs: two passed and signed, one a caller stored without its tolerance pass.
inline void invoiceThreeCncJobs(VaultDatabase& db)
{
    const char* clients[] = {"Rift Robotics", "Athi River Engineering Works", "Nairobi Makerspace"};
    for (int i = 0; i < 3; ++i) {
        CncFabBureauJobOrder j;
        j.client_or_engineer_name = QString::fromUtf8(clients[i]);
        j.spindle_or_print_hours = 6 + 4 * i;
        j.qc_inspector_sign_off = QStringLiteral("Eng. W. Achieng \u00B7 \u00B10.05mm OK");
        j.cad_tolerance_qc_passed = i < 2;
        FinancialDocument invoice;
        QVERIFY(faceOf<ConstructionVault>(db).inspectToleranceAndInvoiceCncJob(WindowFixture::kTenantId, j, i < 2, &invoice, nullptr));
    }
}

inline const Shot kCncFabBureauRegisterShots[] = {
    {.name = "industry-cnc-jobs", .page = "inventory",
     .open = onInventory<&InventoryPage::openCncFabBureauDialog>, .fill = invoiceThreeCncJobs, .rows = 3,
     .launchTitle = "3D Printing, CNC Machining & Laser-Cutting Fab Bureau CAD Tolerance QC (CNC-FAB)",
     .module = "CNC-FAB"},
    {.name = "industry-cnc-jobs-invoiced", .page = "inventory",
     .open = onInventory<&InventoryPage::openCncFabBureauDialog>, .fill = invoiceThreeCncJobs, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "CNC-FAB"); }},
};

} // namespace zuvenika::test::shots
