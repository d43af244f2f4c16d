/*
 * Supplies the harness with one row for the HNY-EXT dialog: how to open it, the texts it should
 * show, a reading that lets it through and a count of the batches stored.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/ApiaryHoneyExtractionBatch.h"

namespace zuvenika::test {

// 17.8 stays within the 20% moisture limit in the title. The blocked texts cover the same form
// with no reading entered. Columns count from zero, so moneyColumn 3 is Beekeeper Payout.
inline const BuiltDialog kApiaryHoneyRegisterCases[] = {
    {.code = "HNY-EXT", .open = [](IndustryPages& p) { p.inventory->openApiaryHoneyBatchesDialog(); },
     .title = "Apiary Honey Raw Comb Extraction, Moisture Brix QC (<= 20%) & Jar Bottling (HNY-EXT)", .size = {1020, 600},
     .headers = {"Batch #", "Apiary & Floral Origin", "Moisture QC", "Beekeeper Payout", "Bottled Jars Taken In"},
     .familyPrefix = "apiary_honey_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getApiaryHoneyBatches, db, t); },
     .passing = [](QDialog* d) { catchFlowerReading(d, "% H2O", 17.8); },
     .doneTitle = "Honey Bottled \u2014 ", .numberPrefix = "HNY-EXT-", .doneDetail = "120 jars added \u00B7 Paid ",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Moisture; nothing was saved.", .moneyColumn = 3},
};

} // namespace zuvenika::test
