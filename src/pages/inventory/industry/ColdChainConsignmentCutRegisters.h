#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/ColdChainTempLog.h"
#include "store/families/industry/ConsignmentInBatch.h"
#include "store/families/industry/DimensionalCutOrderRecord.h"
namespace zuvenika {
// Fridge, cooler and freezer readings against their bands, exported as the HACCP register.
extern const industry::DialogSpec<ColdChainTempLog>& kColdChainTempLogRegister;
// A consignor's goods taken into stock with nothing owed, paid for as the units sell.
extern const industry::DialogSpec<ConsignmentInBatch>& kConsignmentInStockRegister;
// Sheets, boards and bars cut to size, priced by area or length with the kerf allowed for.
extern const industry::DialogSpec<DimensionalCutOrderRecord>& kDimensionalCutRegister;
} // namespace zuvenika
