#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/LandSubdivisionPlotSale.h"

namespace zuvenika::test {

inline const BuiltDialog kLandPlotsRegisterCases[] = {
    {.code = "LND-PLT", .open = [](IndustryPages& p) { p.documents->openLandPlotSalesDialog(); },
     .title = "Real Estate Land Subdivision Plot Installments, Survey Title-Deed Gate & Stamp Duty (LND-PLT)",
     .size = {1020, 600},
     .headers = {"Plot Sale #", "Buyer & Subdivision Beacon", "Paid / Agreed", "Balance Due", "Status", "Title Transfer"},
     .familyPrefix = "land_subdivision_plot_sales_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getLandPlotSales, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Plot Booked \u2014 ", .numberPrefix = "LND-PLT-", .doneDetail = "Deposit RCP-",
     .blockedTitle = "Plot Sale Blocked",
     .blockedText = "Enter buyer name/ID, subdivision plot reference, and agreed plot price.", .moneyColumn = 3,
     .refusing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }},
};

} // namespace zuvenika::test
