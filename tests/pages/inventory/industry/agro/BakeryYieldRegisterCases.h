#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/BakeryKitchenYieldBatch.h"

namespace zuvenika::test {

inline const BuiltDialog kBakeryYieldRegisterCases[] = {
    // A product typed alone is always a bake of the default plan: nothing its form can take is refused.
    {.code = "BKR-YLD", .open = [](IndustryPages& p) { p.inventory->openBakeryYieldMarkdownDialog(); },
     .title = "Bakery / Kitchen Daily Yield & Unsold Evening Markdown (BKR-YLD)", .size = {1000, 640},
     .headers = {"Batch #", "Product", "Actual / Plan (Yield %)", "Regular -> Eve Price", "Status", "Shelf Action"},
     .familyPrefix = "bakery_kitchen_yield_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getBakeryKitchenYieldBatches, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Fresh Bake Stocked \u2014 ", .numberPrefix = "BKR-YLD-",
     .doneDetail = "Yield: 96.7%", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3,
     .heading = "Morning Bake Yield Efficiency %", .clientJoin = "", .rowHeight = 44, .iconless = true, .rowColumn = 5,
     .rowButton = "Eve Markdown", .rowPainted = true},
};

} // namespace zuvenika::test
