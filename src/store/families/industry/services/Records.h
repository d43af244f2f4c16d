#pragma once

#include "store/families/industry/IndustryPolicy.h"
#include "store/frame/RecordFace.h"

namespace zuvenika {

class ServicesVault;

// The sector's records, each defined in its own header here (on the policy frame included above),
// each listed and written by ServicesVault.
ZUVENIKA_FACE_RECORD(ServicesVault, VsatSatelliteBackhaulJob);
ZUVENIKA_FACE_RECORD(ServicesVault, PrintingPressJobEstimate);
ZUVENIKA_FACE_RECORD(ServicesVault, StatutoryFiscalQueueEntry);
ZUVENIKA_FACE_RECORD(ServicesVault, FranchiseRoyaltyContract);
ZUVENIKA_FACE_RECORD(ServicesVault, IspFiberSubscriberAccount);
ZUVENIKA_FACE_RECORD(ServicesVault, AdvertisingSpotCampaignSchedule);
ZUVENIKA_FACE_RECORD(ServicesVault, AdvocateClientTrustMatter);
ZUVENIKA_FACE_RECORD(ServicesVault, SignageLedFabOrder);
ZUVENIKA_FACE_RECORD(ServicesVault, CpaAuditTaxEngagement);
ZUVENIKA_FACE_RECORD(ServicesVault, SwornTranslationNotaryJob);
ZUVENIKA_FACE_RECORD(ServicesVault, FiberOpticOspLinkJob);
ZUVENIKA_FACE_RECORD(ServicesVault, SubseaCableWavelengthLease);

} // namespace zuvenika
