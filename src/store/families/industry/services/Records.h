#pragma once

namespace zuvenika {

struct VsatSatelliteBackhaulJob;
struct PrintingPressJobEstimate;
struct StatutoryFiscalQueueEntry;
struct FranchiseRoyaltyContract;
struct IspFiberSubscriberAccount;
struct AdvertisingSpotCampaignSchedule;
struct AdvocateClientTrustMatter;
struct SignageLedFabOrder;
struct CpaAuditTaxEngagement;
struct SwornTranslationNotaryJob;
struct FiberOpticOspLinkJob;
struct SubseaCableWavelengthLease;

} // namespace zuvenika
