/*
 * Publishes the slipway dry dock desk as a reference to its definition.
 */
#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/transport/YachtSlipwayDryDockJob.h"
namespace zuvenika {
extern const DeskDefinition<YachtSlipwayDryDockJob>& kYachtSlipwayDryDockDesk;
} // namespace zuvenika
