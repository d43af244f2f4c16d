/*
 * Stage rigs certified and billed to their promoter, reached through one shared reference.
 */
#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/hospitality/ConcertStageRiggingOrder.h"
namespace zuvenika {
extern const DeskDefinition<ConcertStageRiggingOrder>& kConcertStageRiggingDesk;
} // namespace zuvenika
