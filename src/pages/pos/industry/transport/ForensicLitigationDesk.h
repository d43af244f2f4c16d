/*
 * Declares the forensic litigation desk by reference, with its definition kept in the source file.
 */
#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/transport/ForensicLitigationEngagement.h"
namespace zuvenika {
extern const DeskDefinition<ForensicLitigationEngagement>& kForensicLitigationDesk;
} // namespace zuvenika
