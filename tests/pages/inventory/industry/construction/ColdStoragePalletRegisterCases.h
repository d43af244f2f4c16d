#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ColdStoragePalletBillingLog.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika::test {

inline const BuiltDialog kColdStoragePalletRegisterCases[] = {
    // The readings by their units: a module view's pop-up may lay its boxes out otherwise.
    {.code = "CLD-PLT", .open = [](IndustryPages& p) { p.inventory->openColdStoragePalletDialog(); },
     .title = "Commercial Cold-Storage & Blast-Freezer Pallet-Day Billing & Core-Temp Gate (CLD-PLT)", .size = {1040, 600},
     .headers = {"Ticket #", "Exporter & Cold Chamber", "Core Temp", "Total Cold Storage", "Invoice #"},
     .familyPrefix = "cold_storage_pallet_logs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getColdStoragePalletLogs, db, t); },
     .passing = [](QDialog* d) { catchFlowerReading(d, " \u00B0C", -20.5); },
     .doneTitle = "Cold-Storage Billed \u2014 ", .numberPrefix = "CLD-PLT-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Core Temp; nothing was saved.", .moneyColumn = 3},
};

} // namespace zuvenika::test
