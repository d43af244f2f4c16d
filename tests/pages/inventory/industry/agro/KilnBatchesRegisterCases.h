#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/SawmillRecoveryKilnBatch.h"

namespace zuvenika::test {

inline const BuiltDialog kKilnBatchesRegisterCases[] = {
    // The probe's prompt asks for a typed reading, so its row action is driven by its own test.
    {.code = "SAW-KIL", .open = [](IndustryPages& p) { p.inventory->openSawmillKilnBatchesDialog(); },
     .title = "Timber Sawmill / Log Recovery & Kiln Seasoning Batch Tracker (SAW-KIL)", .size = {1000, 620},
     .headers = {"Batch #", "Species & Grade", "Sawn / Logs (Yield %)", "Moisture vs Target", "Kiln Action"},
     .familyPrefix = "sawmill_kiln_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getSawmillKilnBatches, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Kiln Batch Loaded \u2014 ", .numberPrefix = "SAW-KIL-", .doneDetail = "Harness Client Ltd",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = -1,
     .heading = "Roundwood Input (m\u00B3) -> Sawn Timber Recovery %, Kiln Moisture Target % Gate & Retail Yard Release",
     .clientJoin = "", .rowHeight = 44, .iconless = true},
};

} // namespace zuvenika::test
