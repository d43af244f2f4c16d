#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/BulkTankDipReconciliation.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika::test {

inline const BuiltDialog kBulkTankDipRegisterCases[] = {
    // The tank's name is the first text and is kept for the next dip of the same tank; only an
    // emptied tank is refused, which the register's own test checks.
    {.code = "TNK-DIP", .open = [](IndustryPages& p) { p.inventory->openBulkTankDipDialog(); },
     .title = "Bulk Fuel, LPG Sphere & Borehole Water Tank Dip-Stick Reconciliation (TNK-DIP)", .size = {950, 620},
     .headers = {"Dip #", "Tank Identifier", "Expected Book Closing", "Physical Dip", "Variance & Shrinkage Status"},
     .familyPrefix = "bulk_tank_dip_logs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getBulkTankDipLogs, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Tank Dip Recorded \u2014 ", .numberPrefix = "TNK-DIP-",
     .doneDetail = "Variance: -10.0 L", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = -1,
     .heading = "Daily Tank Dip-Stick Volume vs Metered Sales Dispensed", .keepsClient = true, .clientJoin = "",
     .rowHeight = 46},
};

} // namespace zuvenika::test
