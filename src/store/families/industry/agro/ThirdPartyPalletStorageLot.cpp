// Third-party pallet storage lots: taken in without posting, released and invoiced once for the
// days stored and the handling, in one commit.
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/ThirdPartyPalletStorageLot.h"

#include <algorithm>

namespace zuvenika {

using StorageLot = ThirdPartyPalletStorageLot;

ZUVENIKA_RECORD_DEFINE(ThirdPartyPalletStorageLot, ZUVENIKA_THIRD_PARTY_PALLET_STORAGE_LOT);

// Requirements for taking a lot in: both texts present and a count above 0.005, so that a count of
// 0 is refused. Release uses this same spec but passes an audit entry of its own.
const FamilySpec<StorageLot> kThirdPartyStorageLots{
    .family = FamilyRegistry::thirdPartyStorageLots, .initialStatus = kThirdPartyPalletStorageLotInStorage,
    .notFound = "Third-party storage lot not found.",
    .require = {{.texts = {&StorageLot::depositor_client_name, &StorageLot::commodity_description},
                 .above = {{&StorageLot::pallet_or_bag_count, 0.005}},
                 .message = "Enter depositor client name, stored commodity, and pallet/bag count."}},
    .audit = {.type = "third_party_storage_intake", .summary = [](const StorageLot& l) {
                  return QStringLiteral("Stored %1 (%2 · %3 units %4)")
                      .arg(l.storage_lot_number, l.depositor_client_name, fixed(l.pallet_or_bag_count, 0),
                           l.commodity_description);
              }}};
// Gives no amount rule, since the charge depends on the days and comes from storageLotCharge.
const Policy<StorageLot> industry::kStorageLotPolicy{.spec = kThirdPartyStorageLots,
                                                     .party = &StorageLot::depositor_client_name,
                                                     .document = &StorageLot::billed_invoice_number};
ZUVENIKA_FAMILY_GET(AgroVault::getThirdPartyStorageLots, kThirdPartyStorageLots);

double storageLotCharge(const StorageLot& l)
{
    // At the record's defaults, 60 a day for 20 units over 15 days is 18,000. Zero days are
    // charged as one. The handling fee is not part of this figure.
    return l.rate_per_unit_per_day * std::max(l.pallet_or_bag_count, 0.0) * std::max(l.storage_days, 1);
}

// The empty last argument passes no step and no document, so intake leaves the billing to the
// release below.
bool AgroVault::intakeThirdPartyStorageLot(const QString& tenantId, StorageLot& lot, QString* error)
{
    return FamilyList<StorageLot>::create(core(), kThirdPartyStorageLots, tenantId, lot, error, {});
}

// Bills a stored lot through update: the release lambda issues the invoice and then marks the lot,
// while the repeat rule keeps a lot from being billed twice.
bool AgroVault::releaseAndBillThirdPartyStorageLot(const QString& tenantId, const QString& lotId, int storageDays,
                                                   FinancialDocument* invoiceOut, QString* error)
{
    FinancialDocument invoice;
    const auto release = [&](FamilyList<StorageLot>& list, StorageLot& l) {
        // Must come before the charge is computed, because storageLotCharge reads the days from
        // the record and not from the argument. The texts below use the same stored value, so a
        // request for 0 days is both charged and described as 1.
        l.storage_days = std::max(storageDays, 1);
        const QString units = fixed(l.pallet_or_bag_count, 0);
        const QString days = QString::number(l.storage_days);
        const double charge = storageLotCharge(l);
        // The total takes the fee with a negative one as 0: 18,000 for storage and 4,000 for
        // handling make 22,000.
        Issue doc{.variant = Variant::Invoice, .currency = l.currency, .customer = l.depositor_client_name,
                  .total = charge + std::max(l.in_out_handling_fee, 0.0)};
        doc.notes = QStringLiteral("3PL Cold/Grain Storage %1 (%2 units × %3 days)").arg(l.storage_lot_number, units, days);
        doc.lines = {FamilyPostings::line(QStringLiteral("%1 — %2 (%3 units × %4d)")
                                              .arg(l.storage_lot_number, l.commodity_description, units, days),
                                          QStringLiteral("lot"), 1, charge)};
        // A separate line appears only for a fee above half a cent, so a lot without handling
        // shows the storage line alone. The lines must add up to the total set above, to within
        // that half cent; change the two together.
        if (l.in_out_handling_fee > 0.005)
            doc.lines.append(FamilyPostings::line(l.storage_lot_number + QStringLiteral(" — Forklift / Bag In-Out Handling Fee"),
                                                  QStringLiteral("fee"), 1, l.in_out_handling_fee));
        // Failure ends the step here, before the invoice number and the released status are
        // written, so a lot is never marked as billed without an issued invoice.
        if (!issue(core(), list.tenant(), doc, &invoice, error))
            return false;
        l.billed_invoice_number = invoice.doc_number;
        l.status = QString::fromLatin1(kThirdPartyPalletStorageLotReleasedBilled);
        return true;
    };
    // Reads the invoice number that release stores in the lot, so the text makes sense only once
    // that step has succeeded.
    const FamilyAudit<StorageLot> audit{.type = "third_party_storage_billed", .summary = [](const StorageLot& l) {
                                            return QStringLiteral("Released & Billed %1 -> Invoice %2")
                                                .arg(l.storage_lot_number, l.billed_invoice_number);
                                        }};
    // The repeat rule compares the status with the very constant that release writes. If one were
    // changed alone, a second release would no longer be recognised.
    return postedOut(FamilyList<StorageLot>::update(
                         core(), kThirdPartyStorageLots, tenantId, lotId, nullptr, error,
                         {.step = release, .audit = audit,
                          .repeat = {&StorageLot::status, kThirdPartyPalletStorageLotReleasedBilled,
                                     "This 3PL storage lot has already been released and billed."}}),
                     invoiceOut, invoice);
}

} // namespace zuvenika
