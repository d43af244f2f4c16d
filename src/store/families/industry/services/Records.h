#pragma once

// The records of the services sector, declared for its face (ServicesVault.h); each is defined in its own
// header in this folder.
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
