/*
 * Declares the relocation desk by reference, leaving its form and columns in the source file.
 */
#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/transport/CommercialRelocationMoveJob.h"
namespace zuvenika {
extern const DeskDefinition<CommercialRelocationMoveJob>& kCommercialRelocationDesk;
} // namespace zuvenika
