#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/BottledWaterMicroPlantBatch.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika::test {

inline const BuiltDialog kBottledWaterRegisterCases[] = {
    {.code = "BTL-WTR", .open = [](IndustryPages& p) { p.inventory->openBottledWaterPlantDialog(); },
     .title = "Bottled Water & Soda Micro-Plant Ozone/TDS Lab QC (<= 250 ppm) & Case Intake (BTL-WTR)",
     .size = {1020, 600},
     .headers = {"Batch #", "Brand & Pack Size", "Shrinkage %", "TDS Lab QC", "Cases Stocked"},
     .familyPrefix = "bottled_water_microplant_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getBottledWaterBatches, db, t); },
     .passing = [](QDialog* d) { inputs<QDoubleSpinBox>(d)[0]->setValue(110); },
     .doneTitle = "Water Batch Stocked \u2014 ", .numberPrefix = "BTL-WTR-", .doneDetail = "100 cases added",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured TDS Reading; nothing was saved.",
     .moneyColumn = -1, .keepsClient = true, .clientJoin = ""},
};

} // namespace zuvenika::test
