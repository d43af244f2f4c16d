/*
 * Offers the desk that bills a software milestone by its accepted hours.
 */
#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/energy/SoftwareSprintUatMilestone.h"
namespace zuvenika {
extern const DeskDefinition<SoftwareSprintUatMilestone>& kSoftwareSprintUatDesk;
} // namespace zuvenika
