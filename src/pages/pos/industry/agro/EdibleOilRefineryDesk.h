#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/agro/EdibleOilRefineryBatch.h"
namespace zuvenika {
// Refined oil tankers receipted once the free fatty acid typed is within the food-grade limit.
extern const DeskDefinition<EdibleOilRefineryBatch>& kEdibleOilRefineryDesk;
} // namespace zuvenika
