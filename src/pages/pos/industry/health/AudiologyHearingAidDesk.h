#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/health/AudiologyHearingAidOrder.h"
namespace zuvenika {
// Hearing aids dispensed and receipted once the audiogram is signed and the audiologist named.
extern const DeskDefinition<AudiologyHearingAidOrder>& kAudiologyHearingAidDesk;
} // namespace zuvenika
