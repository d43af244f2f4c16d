#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/CertifiedFitAndDockJobs.h"
#include "store/families/industry/MeasuredMillAndPlantJobs.h"
#include "store/families/industry/QuantityRateAndFeeJobs.h"
#include "store/families/industry/SignedOffProjectsAndSessions.h"
namespace zuvenika {
// Nine services billed on the spot once a regulator's or clinician's sign-off is chosen and its
// reference typed: charter flights, therapy sessions, stage rigs, herd vaccinations, safaris,
// prosthetic devices, forensic engagements, dry-dock jobs and armoured escorts.
extern const DeskDefinition<CharterAviationFlightJob>& kCharterAviationFlightDesk;
extern const DeskDefinition<DialysisInfusionSessionJob>& kDialysisInfusionSessionDesk;
extern const DeskDefinition<ConcertStageRiggingOrder>& kConcertStageRiggingDesk;
extern const DeskDefinition<LivestockVetVaccinationJob>& kLivestockVetVaccinationDesk;
extern const DeskDefinition<SafariTourItineraryBooking>& kSafariTourItineraryDesk;
extern const DeskDefinition<ProstheticsOrthoticsCase>& kProstheticsOrthoticsDesk;
extern const DeskDefinition<ForensicLitigationEngagement>& kForensicLitigationDesk;
extern const DeskDefinition<YachtSlipwayDryDockJob>& kYachtSlipwayDryDockDesk;
extern const DeskDefinition<ArmoredVipCitAssignment>& kVipArmoredEscortDesk;
} // namespace zuvenika
