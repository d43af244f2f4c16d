/*
 * Publishes the armored escort desk as a reference to its definition.
 */
#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/transport/ArmoredVipCitAssignment.h"
namespace zuvenika {
extern const DeskDefinition<ArmoredVipCitAssignment>& kVipArmoredEscortDesk;
} // namespace zuvenika
