#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/agro/CamelMilkSprayDryLot.h"
namespace zuvenika {
// Milk powder tins receipted once the aflatoxin M1 assay typed is within the export limit.
extern const DeskDefinition<CamelMilkSprayDryLot>& kCamelMilkSprayDryDesk;
} // namespace zuvenika
