#pragma once

#include "store/families/stock/StockWastageRecord.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The write-off register: expired, broken, spoiled, damaged or missing stock written off one
// product at a time, its cost expensed, and a certificate for each write-off.
extern const RecordRegister<StockWastageRecord> kStockWastageRegister;

} // namespace zuvenika
