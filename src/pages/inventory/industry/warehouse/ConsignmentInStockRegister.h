#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/warehouse/ConsignmentInBatch.h"
namespace zuvenika {
// A consignor's goods taken into stock with nothing owed, paid for as the units sell.
extern const industry::DialogSpec<ConsignmentInBatch>& kConsignmentInStockRegister;
} // namespace zuvenika
