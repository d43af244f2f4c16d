#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/CertifiedFitAndDockJobs.h"
namespace zuvenika {
extern const DeskDefinition<SafariTourItineraryBooking>& kSafariTourItineraryDesk;
} // namespace zuvenika
