#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/GrainSiloConditioningLot.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika::test {

inline const BuiltDialog kGrainSiloConditioningRegisterCases[] = {
    {.code = "GRN-SLO", .open = [](IndustryPages& p) { p.inventory->openGrainSiloConditioningDialog(); },
     .title = "Dry-Bulk Grain Silo Moisture Conditioning & Aflatoxin Lab Gate (<=10 ppb) (GRN-SLO)", .size = {1040, 600},
     .headers = {"Silo Lot #", "Miller & Silo Tower", "Moisture / Aflatoxin", "Conditioning Fee", "Invoice #"},
     .familyPrefix = "grain_silo_conditioning_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getGrainSiloConditioningLots, db, t); },
     .passing = [](QDialog* d) {
         catchFlowerReading(d, "% moist", 12.8);
         catchFlowerReading(d, " ppb", 4.2);
     },
     .doneTitle = "Grain Lot Cleared \u2014 ", .numberPrefix = "GRN-SLO-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Moisture; nothing was saved.", .moneyColumn = 3},
};

} // namespace zuvenika::test
