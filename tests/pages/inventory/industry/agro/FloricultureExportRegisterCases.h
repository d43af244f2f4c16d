/*
 * Provides the FLR-EXP row, where the form passes as it opens and has to be spoiled on purpose to
 * reach the refusal.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/FloricultureExportPackBatch.h"

namespace zuvenika::test {

// The refusing step puts 10000 in the second spin box, against the blocked text's rule that
// defects stay below gross stems. QSpinBox clamps to its range, so a lower maximum on that box
// would quietly weaken the case.
inline const BuiltDialog kFloricultureExportRegisterCases[] = {
    {.code = "FLR-EXP", .open = [](IndustryPages& p) { p.inventory->openFloricultureExportPackhouseDialog(); },
     .title = "Greenhouse & Floriculture Cut-Flower Export Packhouse Stem Grading (FLR-EXP)", .size = {980, 600},
     .headers = {"Export Batch #", "Auction / Buyer & Variety", "Export Stems & Boxes", "FOB Invoice Total", "Invoice"},
     .familyPrefix = "floriculture_export_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getFloricultureExportBatches, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Export Packed \u2014 ", .numberPrefix = "FLR-EXP-",
     .doneDetail = "Invoice INV-", .blockedTitle = "Packhouse Blocked",
     .blockedText = "Enter buyer/auction consignee, gross stems, valid defect count (< gross), stems/box, and FOB price.",
     .moneyColumn = 3, .keepsClient = true,
     .refusing = [](QDialog* d) { inputs<QSpinBox>(d)[1]->setValue(10000); }},
};

} // namespace zuvenika::test
