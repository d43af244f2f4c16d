#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/PackagingPrintRunOrder.h"

namespace zuvenika::test::shots {

// Three carton runs: two passed with their certificate, one a caller stored with the migration
// test not passed (marked not verified).
inline void printThreeCartonRuns(VaultDatabase& db)
{
    const char* brands[] = {"Savannah Foods Ltd", "Kakuzi Avocado Exporters", "Bidco Oil Refineries"};
    for (int i = 0; i < 3; ++i) {
        PackagingPrintRunOrder r;
        r.fmcg_brand_client = QString::fromUtf8(brands[i]);
        r.carton_units_ordered = 5000 + 5000 * i;
        r.brc_kebs_packaging_cert_ref = QStringLiteral("KEBS-FOODPKG-2026-5%1").arg(i + 10);
        r.food_grade_migration_qc_passed = i < 2;
        FinancialDocument invoice;
        QVERIFY(faceOf<HealthVault>(db).verifyFoodGradeAndInvoicePrintRun(WindowFixture::kTenantId, r, i < 2, &invoice, nullptr));
    }
}

inline const Shot kPackagingPrintRunRegisterShots[] = {
    {.name = "industry-print-runs", .page = "inventory",
     .open = onInventory<&InventoryPage::openPackagingPrintRunDialog>, .fill = printThreeCartonRuns, .rows = 3,
     .launchTitle = "Corrugated Carton, Flexo Label & Food-Grade Packaging Print QC Gate (PKG-MNF)", .module = "PKG-MNF"},
    {.name = "industry-print-runs-invoiced", .page = "inventory",
     .open = onInventory<&InventoryPage::openPackagingPrintRunDialog>, .fill = printThreeCartonRuns, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "PKG-MNF"); }},
    {.name = "industry-print-runs-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openPackagingPrintRunDialog>, .fill = printThreeCartonRuns, .rows = 3,
     .act = &afterRefusal},
};

} // namespace zuvenika::test::shots
