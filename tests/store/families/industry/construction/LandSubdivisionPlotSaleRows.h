#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/LandSubdivisionPlotSale.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kOpenPlot)(const QString&, LandSubdivisionPlotSale&, const QString&, FinancialDocument*,
                                              QString*) = &ConstructionVault::openLandPlotSaleAndReceiptDeposit;
inline bool (VaultDatabase::*const kPayPlot)(const QString&, const QString&, double, const QString&, const QString&, bool,
                                             const QString&, FinancialDocument*,
                                             QString*) = &ConstructionVault::recordPlotInstallmentOrTransferTitleDeed;

inline MemberRows landSubdivisionPlotSaleRows()
{
    MemberRows m;
    m.families = {
        {"land_subdivision_plot_sales_",
         industryFamilyCalling(industry::kLandPlotSalePolicy,
                               [](VaultDatabase& db, const QString& tenant, LandSubdivisionPlotSale& s, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<ConstructionVault>(db).openLandPlotSaleAndReceiptDeposit(tenant, s, "", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"land_subdivision_plot_sales_", "project_and_plot_beacon_ref", QString::fromUtf8("Konza Phase 3 · Plot 42 (50x100ft)")},
        {"land_subdivision_plot_sales_", "agreed_plot_price", 850000},
        {"land_subdivision_plot_sales_", "amount_paid_to_date", 350000},
        {"land_subdivision_plot_sales_", "stamp_duty_and_transfer_fee", 45000},
    };
    m.names = named(&landSubdivisionPlotSaleFromJson, &landSubdivisionPlotSaleToJson,
                    &ConstructionVault::getLandPlotSales, kOpenPlot, kPayPlot);
    return m;
}

} // namespace zuvenika::test::conformance
