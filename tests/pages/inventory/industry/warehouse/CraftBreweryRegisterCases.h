#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/warehouse/CraftBreweryExciseBatch.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

namespace zuvenika::test {

inline const BuiltDialog kCraftBreweryRegisterCases[] = {
    // The style is the first line edit: it stands in for the client and is kept after a success.
    {.code = "BRW-KGG", .open = [](IndustryPages& p) { p.inventory->openCraftBreweryBatchesDialog(); },
     .title = "Craft Brewery & Winery Gravity ABV%, KRA EGMS Excise Gate & Keg Racking (BRW-KGG)", .size = {1020, 600},
     .headers = {"Batch #", "Beer / Wine Style", "ABV %", "EGMS Stamp Ref", "Kegs Stocked"},
     .familyPrefix = "craft_brewery_excise_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&WarehouseVault::getCraftBreweryBatches, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("EGMS-KE-2026-31577")); },
     .doneTitle = "Brewery Racked \u2014 ", .numberPrefix = "BRW-KGG-", .doneDetail = "20 kegs stocked",
     .blockedTitle = "EGMS Excise Gate Blocked",
     .blockedText = "Brewery Excise Gate Blocked: Valid KRA EGMS excise stamp batch reference is mandatory before "
                    "racking/bottling.",
     .moneyColumn = -1, .keepsClient = true, .clientJoin = ""},
};

} // namespace zuvenika::test
