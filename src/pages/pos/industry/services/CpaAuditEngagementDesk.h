/*
 * Declares the desk where audit engagements are signed off and billed.
 */
#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/services/CpaAuditTaxEngagement.h"
namespace zuvenika {
extern const DeskDefinition<CpaAuditTaxEngagement>& kCpaAuditEngagementDesk;
} // namespace zuvenika
