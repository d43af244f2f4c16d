#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/CertifiedTradeJobs.h"
#include "store/families/industry/GatedServiceAndBatchJobs.h"
#include "store/families/industry/SignedOffProjectsAndSessions.h"
namespace zuvenika {
// Services verified and paid on the spot, each receipted once its own check is signed off at the
// desk: a showroom vehicle released on its logbook transfer, net of the trade-in; a speed governor
// sealed with a year's telematics; an audit engagement signed by the partner; an event cake once
// the allergen and design proof are signed; a software sprint after acceptance testing; marine fuel
// on the master's delivery note; an office move on the pre-load inventory; a sworn translation on
// the notary's seal; a kitchen duct on its fire-code clearance.
extern const DeskDefinition<CarDealershipSalesDeal>& kCarDealershipDealsDesk;
extern const DeskDefinition<FleetGpsSpeedGovernorOrder>& kFleetGpsGovernorDesk;
extern const DeskDefinition<CpaAuditTaxEngagement>& kCpaAuditEngagementDesk;
extern const DeskDefinition<CustomEventCakeOrder>& kCustomEventCakeDesk;
extern const DeskDefinition<SoftwareSprintUatMilestone>& kSoftwareSprintUatDesk;
extern const DeskDefinition<MarineShipBunkeringOrder>& kMarineShipBunkeringDesk;
extern const DeskDefinition<CommercialRelocationMoveJob>& kCommercialRelocationDesk;
extern const DeskDefinition<SwornTranslationNotaryJob>& kSwornTranslationDesk;
extern const DeskDefinition<KitchenExhaustDuctJob>& kKitchenDuctCleaningDesk;
} // namespace zuvenika
