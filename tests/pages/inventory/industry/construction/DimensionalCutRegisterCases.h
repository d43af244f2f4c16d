#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/DimensionalCutOrderRecord.h"

namespace zuvenika::test {

inline const BuiltDialog kDimensionalCutRegisterCases[] = {
    // The material is the only text, and every cut of a catalogue item it names is billed: its
    // refusals are the register's own test's.
    {.code = "DIM-CUT", .open = [](IndustryPages& p) { p.inventory->openDimensionalCutPricingDialog(); },
     .title = "Dimensional Cut-to-Size Pricing Studio \u2014 Glass, Timber, Steel & Sheets (DIM-CUT)", .size = {960, 630},
     .headers = {"Cut #", "Material", "Dimensions & Kerf", "Chargeable Area/Length", "Total Billed"},
     .familyPrefix = "dimensional_cut_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getDimensionalCutOrders, db, t); },
     .passing = &catalogueHoldsTheClient, .doneTitle = "Dimensional Cut Billed \u2014 ", .numberPrefix = "DIM-CUT-",
     .doneDetail = "Receipt RCP-", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 4,
     .heading = "Square-Meter (W \u00D7 H) & Linear-Meter", .keepsClient = true, .clientJoin = ""},
};

} // namespace zuvenika::test
