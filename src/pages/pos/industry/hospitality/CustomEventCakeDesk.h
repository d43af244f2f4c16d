/*
 * Event cakes confirmed and billed, reached through one shared reference.
 */
#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/hospitality/CustomEventCakeOrder.h"
namespace zuvenika {
extern const DeskDefinition<CustomEventCakeOrder>& kCustomEventCakeDesk;
} // namespace zuvenika
