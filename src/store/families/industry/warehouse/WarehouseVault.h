#pragma once

#include "store/families/industry/SectorFace.h"
#include "store/families/industry/warehouse/Records.h"

namespace zuvenika {

// The store's face for the inventory and warehouse families, each family's members together, kept
// by the rules of the sector faces in store/VaultDatabase.h.
class WarehouseVault : private SectorFace
{
    using SectorFace::SectorFace;

public:
    // Cold-chain temperature logs.
    std::vector<ColdChainTempLog> getColdChainTempLogs(const QString& tenantId) const;
    // Logs a reading (number "COLD-LOG-", the band stored lowest first, a blank inspector taken as
    // whoever is signed in), its audit event a warning when the reading is outside the band. Nothing
    // is posted.
    bool recordColdChainTempLog(const QString& tenantId, ColdChainTempLog& log, QString* error = nullptr);

    // Pawn tickets.
    std::vector<CollateralPledgeTicket> getCollateralPledgeTickets(const QString& tenantId) const;
    // Issues a ticket (number "PWN-PLG-", appraisal 1.4 × the principal when not positive, maturity
    // 30 days on when blank) with its disbursement journal from the method's money account, copied
    // to journalOut.
    bool issueCollateralPledgeTicket(const QString& tenantId, CollateralPledgeTicket& ticket,
                                     const QString& paymentMethod, JournalEntry* journalOut = nullptr,
                                     QString* error = nullptr);
    // Closes a ticket in custody: "forfeit" exactly turns the collateral into a stock item (with its
    // serial unit when it has one); any other action redeems it, the principal journalled back and a
    // fee above 0.005 receipted (copied to documentOut).
    bool redeemOrForfeitPledgeTicket(const QString& tenantId, const QString& ticketId, const QString& action,
                                     const QString& paymentMethod, FinancialDocument* documentOut = nullptr,
                                     QString* error = nullptr);

    // Consignment-in batches.
    std::vector<ConsignmentInBatch> getConsignmentInBatches(const QString& tenantId) const;
    // Receives a consignor's batch, completing it in place (number "CSG-IN-", selling price 1.3 ×
    // the payout when none is given, the item that took the units): the units join the item of the
    // same name (any case, blanks ignored) or the item id given through the audited adjustment,
    // else a new item numbered after the batch. An item kept by variant is refused.
    bool receiveConsignmentInStock(const QString& tenantId, ConsignmentInBatch& batch, QString* error = nullptr);
    // Pays the consignor for units sold: a paid bill on "5000" from the money account of the method
    // ("M-Pesa" when none is given), copied to billOut; the batch closes once every unit is
    // settled. False with the reason, nothing changed, when the bill cannot be saved.
    bool settleConsignmentInSoldUnits(const QString& tenantId, const QString& batchId, double soldQuantity,
                                      const QString& paymentMethod, ExpenseBill* billOut = nullptr,
                                      QString* error = nullptr);

    // Craft brewery excise batches.
    std::vector<CraftBreweryExciseBatch> getCraftBreweryBatches(const QString& tenantId) const;
    // Racks a batch (number "BRW-KGG-", status "excise_stamped_stocked"): with the gate on, a batch
    // without its EGMS excise stamp batch reference is refused; its whole kegs are taken into a new
    // item named with its ABV and priced at least at their cost, in the batch's currency.
    bool stampExciseAndRackBreweryBatch(const QString& tenantId, CraftBreweryExciseBatch& batch,
                                        bool enforceComplianceGate, QString* error = nullptr);

    // Fumigation compliance certificates.
    std::vector<FumigationComplianceSchedule> getFumigationComplianceSchedules(const QString& tenantId) const;
    // Issues a certificate (number "FUM-CRT-") for a treatment on treatedOn (today when it is not a
    // valid date), next due at least 7 days on, with an "unpaid" invoice of the fee (copied to
    // invoiceOut).
    bool issueFumigationCertificateAndInvoice(const QString& tenantId, FumigationComplianceSchedule& schedule,
                                              const QDate& treatedOn, FinancialDocument* invoiceOut = nullptr,
                                              QString* error = nullptr);

    // Security guard post contracts.
    std::vector<SecurityGuardPostContract> getSecurityGuardPostContracts(const QString& tenantId) const;
    // Enrols a post (number "SEC-PST-", status "active"; a site, a positive guard count and a rate
    // above 0.005 required); nothing is posted.
    bool enrollSecurityGuardPostContract(const QString& tenantId, SecurityGuardPostContract& post,
                                         QString* error = nullptr);
    // Bills each "active" post not yet billed for the month (trimmed; empty is this month) on an
    // "unpaid" invoice of its guards and add-on, in one commit; a post whose invoice fails stays
    // unbilled. False, billing nothing, for a month that is not "yyyy-MM" or a list that cannot be read.
    bool billSecurityGuardPostsMonth(const QString& tenantId, const QString& yearMonth, int* invoiceCount = nullptr,
                                     double* invoicedTotal = nullptr);

    // Site maintenance visits.
    std::vector<SiteMaintenanceDosingContract> getSiteMaintenanceDosingLogs(const QString& tenantId) const;
    SharedRecords<SiteMaintenanceDosingContract> sharedSiteMaintenanceDosingLogs(const QString& tenantId) const;
    // An unpaid invoice for the retainer and the dosing materials, once the dosing passed and the
    // supervisor signed the site off.
    bool logMaintenanceDosingAndInvoice(const QString& tenantId, SiteMaintenanceDosingContract& record,
                                        bool enforceComplianceGate, FinancialDocument* outDocument, QString* error);
};

} // namespace zuvenika
