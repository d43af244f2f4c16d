/*
 * Sets out the LVS-FCR row, which harvests a flock on the form's own values and then forces a
 * refusal through an impossible count.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/LivestockFeedlotFcrBatch.h"

namespace zuvenika::test {

// Refusing copies the first spin box into the second, so mortality equals the head count: with 500
// head it would enter 500 and leave no survivors. Reading the value keeps the case right if the
// default changes. moneyColumn is -1 because no header here is an amount.
inline const BuiltDialog kLivestockFeedlotRegisterCases[] = {
    {.code = "LVS-FCR", .open = [](IndustryPages& p) { p.inventory->openLivestockFeedlotFcrDialog(); },
     .title = "Livestock & Poultry Feedlot Batch FCR, Mortality & Dressed Harvest (LVS-FCR)", .size = {980, 600},
     .headers = {"Batch #", "Flock / Feedlot House", "Survival & Mortality %", "FCR (Feed / Live kg)", "Dressed Cold-Room Yield"},
     .familyPrefix = "livestock_feedlot_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getLivestockFeedlotBatches, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Flock Harvested \u2014 ", .numberPrefix = "LVS-FCR-", .doneDetail = "FCR ",
     .blockedTitle = "Feedlot Batch Blocked",
     .blockedText = "Enter flock/herd title, head count, valid mortality, feed consumed (kg), and live weight (kg).",
     .moneyColumn = -1, .clientJoin = "",
     .refusing = [](QDialog* d) { inputs<QSpinBox>(d)[1]->setValue(inputs<QSpinBox>(d)[0]->value()); }},
};

} // namespace zuvenika::test
