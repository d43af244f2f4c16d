#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/AquacultureHatcheryBatch.h"

namespace zuvenika::test {

inline const BuiltDialog kAquacultureHatcheryRegisterCases[] = {
    // The oxygen is measured for each batch: a client typed alone has no reading to dispatch on.
    {.code = "AQP-FNG", .open = [](IndustryPages& p) { p.inventory->openAquacultureHatcheryDialog(); },
     .title = "Aquaculture Tilapia/Catfish Hatchery Fingerling Grading & O2 QC Gate (AQP-FNG)", .size = {1040, 600},
     .headers = {"Batch #", "Fish Farm & Species Grade", "Dissolved O2", "Hatchery Total", "Invoice #"},
     .familyPrefix = "aquaculture_hatchery_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getAquacultureHatcheryBatches, db, t); },
     .passing = [](QDialog* d) { catchFlowerReading(d, " mg/L O2", 6.8); },
     .doneTitle = "Fingerlings Dispatched \u2014 ", .numberPrefix = "AQP-FNG-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Dissolved O2; nothing was saved.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
