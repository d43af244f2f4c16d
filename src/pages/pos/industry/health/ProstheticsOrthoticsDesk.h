/*
 * Exposes the prosthetics desk by reference, its defining tables staying in the source.
 */
#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/health/ProstheticsOrthoticsCase.h"
namespace zuvenika {
extern const DeskDefinition<ProstheticsOrthoticsCase>& kProstheticsOrthoticsDesk;
} // namespace zuvenika
