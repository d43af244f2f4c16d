#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/services/PrintingPressJobEstimate.h"
namespace zuvenika {
// Print and banner jobs: priced on quantity or square feet, approved on the client's proof, then
// printed and receipted once.
extern const RecordRegister<PrintingPressJobEstimate> kPrintingPressEstimatorDesk;
} // namespace zuvenika
