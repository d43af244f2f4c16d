#pragma once

#include "store/families/industry/SectorFace.h"
#include "store/families/industry/services/Records.h"

namespace zuvenika {

// The store's face for the telecom, cyber and professional services families, each family's members
// together, kept by the rules of the sector faces in store/VaultDatabase.h.
class ServicesVault : private SectorFace
{
    using SectorFace::SectorFace;

public:
    // Advertising spot campaigns.
    std::vector<AdvertisingSpotCampaignSchedule> getAdvertisingSpotCampaigns(const QString& tenantId) const;
    // Books a campaign (number "ADV-SPT-", status "scheduled_airing"); nothing is posted.
    bool bookAdvertisingSpotCampaign(const QString& tenantId, AdvertisingSpotCampaignSchedule& campaign,
                                     QString* error = nullptr);
    // Logs the aired and make-good spots (a negative count as 0) and invoices "unpaid" the spots
    // aired up to the booking at the rate (copied to invoiceOut), "verified_billed" once; with the
    // gate on, missed spots keep the counts with their warning event and are refused.
    bool logAiringAndBillAdvertisingCampaign(const QString& tenantId, const QString& campaignId, int airedSpots,
                                             int makeGoodSpots, bool enforceComplianceGate,
                                             FinancialDocument* invoiceOut = nullptr, QString* error = nullptr);

    // Advocate client matters.
    std::vector<AdvocateClientTrustMatter> getAdvocateTrustMatters(const QString& tenantId) const;
    SharedRecords<AdvocateClientTrustMatter> sharedAdvocateTrustMatters(const QString& tenantId) const;
    // An unpaid fee note for the scale fee and the disbursements, once the practising certificate is
    // given; the trust money held and what remains of it are shown in the notes only.
    bool openMatterAndBillAdvocateFeeNote(const QString& tenantId, AdvocateClientTrustMatter& record,
                                          bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Audit and tax engagements.
    std::vector<CpaAuditTaxEngagement> getCpaAuditTaxEngagements(const QString& tenantId) const;
    SharedRecords<CpaAuditTaxEngagement> sharedCpaAuditTaxEngagements(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the retainer plus the tax and
    // secretarial fee, once the working papers are cleared and the partner signed.
    bool signIcpakAndBillAuditEngagement(const QString& tenantId, CpaAuditTaxEngagement& record,
                                         bool enforceComplianceGate, const QString& paymentMethod,
                                         FinancialDocument* outDocument, QString* error);

    // Fibre link jobs.
    std::vector<FiberOpticOspLinkJob> getFiberOpticOspLinkJobs(const QString& tenantId) const;
    SharedRecords<FiberOpticOspLinkJob> sharedFiberOpticOspLinkJobs(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the metres (at least ten) at the rate
    // plus splicing, once the OTDR loss is at most 0.35 dB/km and the handover is given.
    bool verifyOtdrAndBillFiberOsp(const QString& tenantId, FiberOpticOspLinkJob& record, bool enforceComplianceGate,
                                   const QString& paymentMethod, FinancialDocument* outDocument, QString* error);

    // Franchise royalty contracts.
    std::vector<FranchiseRoyaltyContract> getFranchiseRoyaltyContracts(const QString& tenantId) const;
    // Enrols a contract (number "FRN-ROY-", status "active"; every call adds one); nothing is
    // posted.
    bool enrollOrUpdateFranchiseRoyaltyContract(const QString& tenantId, FranchiseRoyaltyContract& contract,
                                                QString* error = nullptr);
    // Bills each "active" contract not yet billed for the month on an "unpaid" invoice of its
    // royalty and levy (negative rates as 0); a month is billed once, as for the posts above.
    bool billFranchiseRoyaltiesMonth(const QString& tenantId, const QString& billingMonth, int* billedCount = nullptr,
                                     double* billedTotal = nullptr);

    // Fibre subscribers.
    std::vector<IspFiberSubscriberAccount> getIspFiberSubscribers(const QString& tenantId) const;
    // Activates a subscriber (number "ISP-FBR-", status "active_online") with a receipt of the first
    // month and the router deposit (copied to receiptOut).
    bool enrollIspFiberSubscriber(const QString& tenantId, IspFiberSubscriberAccount& account,
                                  const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                  QString* error = nullptr);
    // With a subscriber id, suspends or restores it; with a month, bills each "active_online"
    // subscriber not yet billed for it on an "unpaid" invoice; an empty month bills nothing. One
    // commit; false, changing nothing, for a month that is not "yyyy-MM", a list that cannot be read
    // or a subscriber id that no subscriber has (with the family's not-found text).
    bool billIspSubscribersOrToggleSuspension(const QString& tenantId, const QString& billingMonth,
                                              const QString& subscriberId, bool suspend, int* billedCount = nullptr,
                                              double* billedTotal = nullptr, QString* error = nullptr);

    // Printing press estimates.
    std::vector<PrintingPressJobEstimate> getPrintingPressEstimates(const QString& tenantId) const;
    // The same estimates shared with the store's cache, for a desk that shows a screen of them.
    SharedRecords<PrintingPressJobEstimate> sharedPrintingPressEstimates(const QString& tenantId) const;
    // Prices a job (number "PRT-EST-", status "proof_approved" when the proof comes approved, else
    // "awaiting_proof"); nothing is posted.
    bool createPrintingPressEstimate(const QString& tenantId, PrintingPressJobEstimate& estimate,
                                     QString* error = nullptr);
    // "approve_proof" exactly approves the proof; any other action prints and receipts an approved
    // job (copied to receiptOut). A billed job is refused either way, so it is billed once.
    bool approveOrBillPrintingPressJob(const QString& tenantId, const QString& estimateId, const QString& action,
                                       const QString& paymentMethod, FinancialDocument* receiptOut = nullptr,
                                       QString* error = nullptr);

    // Signage orders.
    std::vector<SignageLedFabOrder> getSignageLedFabOrders(const QString& tenantId) const;
    SharedRecords<SignageLedFabOrder> sharedSignageLedFabOrders(const QString& tenantId) const;
    // A paid receipt for the area (at least half a square metre) at the rate plus the LED bill of
    // materials, once wind load and electrical safety are signed off.
    bool certifyAndBillSignageOrder(const QString& tenantId, SignageLedFabOrder& record, bool enforceComplianceGate,
                                    const QString& paymentMethod, FinancialDocument* outDocument, QString* error);

    // The fiscal invoice queue.
    std::vector<StatutoryFiscalQueueEntry> getStatutoryFiscalQueue(const QString& tenantId) const;
    // Keeps an invoice's entry (number "FSC-QRY-") with its local reference code, keyed with the
    // tenant's code key, and the verification link when a base address is configured: "queued_local"
    // when offline, else "signed_local". Nothing is sent anywhere.
    bool enqueueOrSignFiscalInvoice(const QString& tenantId, StatutoryFiscalQueueEntry& entry, bool offline,
                                    QString* error = nullptr);
    // Marks every "queued_local" entry "signed_local" (counting the move in its retry attempts) in one
    // write with one audit event; signedCount receives how many moved. Nothing is transmitted.
    bool retryOfflineFiscalQueueBatch(const QString& tenantId, int* signedCount, QString* error = nullptr);

    // Subsea wavelength leases.
    std::vector<SubseaCableWavelengthLease> getSubseaCableWavelengthLeases(const QString& tenantId) const;
    SharedRecords<SubseaCableWavelengthLease> sharedSubseaCableWavelengthLeases(const QString& tenantId) const;
    // An unpaid invoice for the wavelengths (at least one) at the monthly rate plus the cross-connect,
    // once the fibre loss is at most 0.22 dB/km and the landing-station clearance is given.
    bool verifyOtdrAndInvoiceSubseaLease(const QString& tenantId, SubseaCableWavelengthLease& record,
                                         bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);

    // Sworn translation jobs.
    std::vector<SwornTranslationNotaryJob> getSwornTranslationNotaryJobs(const QString& tenantId) const;
    SharedRecords<SwornTranslationNotaryJob> sharedSwornTranslationNotaryJobs(const QString& tenantId) const;
    // A paid receipt for the words (at least one) at the rate plus the stamp fee, once the notary and
    // apostille are verified and the translator's seal is given.
    bool certifyNotaryAndBillTranslation(const QString& tenantId, SwornTranslationNotaryJob& record,
                                         bool enforceComplianceGate, const QString& paymentMethod,
                                         FinancialDocument* outDocument, QString* error);

    // Satellite link jobs.
    std::vector<VsatSatelliteBackhaulJob> getVsatSatelliteBackhaulJobs(const QString& tenantId) const;
    SharedRecords<VsatSatelliteBackhaulJob> sharedVsatSatelliteBackhaulJobs(const QString& tenantId) const;
    // A paid receipt (paymentMethod, else "Bank Transfer") for the terminals and the fee, once the
    // RF link margin reaches 6 dB and the frequency licence is given.
    bool verifyRfMarginAndBillVsat(const QString& tenantId, VsatSatelliteBackhaulJob& record,
                                   bool enforceComplianceGate, const QString& paymentMethod,
                                   FinancialDocument* outDocument, QString* error);
};

} // namespace zuvenika
