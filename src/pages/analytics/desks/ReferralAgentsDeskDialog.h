#pragma once

#include "store/families/suppliers/ExternalReferralPayout.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// Commissions owed to outside agents who bring in sales: a referred sale logged with the agent's
// commission and the withholding tax, listed newest first with the net payout due, and paid as an
// M-Pesa expense bill. The store keeps, numbers and posts everything.
extern const RecordRegister<ExternalReferralPayout> kReferralAgentsDesk;

} // namespace zuvenika
