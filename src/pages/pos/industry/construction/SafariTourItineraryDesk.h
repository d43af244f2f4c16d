/*
 * Offers the desk that bills a safari booking by group, reference and traveller count.
 */
#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/construction/SafariTourItineraryBooking.h"
namespace zuvenika {
extern const DeskDefinition<SafariTourItineraryBooking>& kSafariTourItineraryDesk;
} // namespace zuvenika
