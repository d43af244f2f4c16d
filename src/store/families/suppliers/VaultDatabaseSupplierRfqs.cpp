// Supplier requests for quotation: sheets of bids for one item and quantity; awarding a sheet turns
// the chosen bid into a "sent" purchase order to that supplier.
#include "store/families/FamilyOperations.h"
#include "store/families/suppliers/SupplierRfqSheet.h"

namespace zuvenika {

// Keeps quotation sheets and awards one bid of a sheet as a purchase order. An award picks the bid
// by position or by lowest price, persists the order, and then records the vendor and order number
// on the sheet. That sequence matters, because the order number exists only after the document is
// posted.
ZUVENIKA_RECORD_DEFINE(SupplierRfqSheet, ZUVENIKA_SUPPLIER_RFQ_SHEET);

ZUVENIKA_RECORD_DEFINE(SupplierRfqBid, ZUVENIKA_SUPPLIER_RFQ_BID);

namespace {

using RfqSheets = FamilyList<SupplierRfqSheet>;

// The automatic choice: the cheapest bid above 0.0005 (a later bid must be strictly cheaper), or -1.
int cheapestBid(const QList<SupplierRfqBid>& bids)
{
    // Costs of 0, 12, 10 and 10 give index 2: the zero is no quote, and the second 10 is not
    // cheaper than the first.
    int best = -1;
    for (int i = 0; i < bids.size(); ++i)
        if (bids[i].quoted_unit_cost > 0.0005 && (best < 0 || bids[i].quoted_unit_cost < bids[best].quoted_unit_cost))
            best = i;
    return best;
}

// The quoted price is per unit, so 50 pieces at 10 make an order of 500, both on its single line
// and as the document amount.
FamilyPostings::Document purchaseOrder(const SupplierRfqSheet& sheet, const SupplierRfqBid& bid)
{
    DocumentLineItem line =
        FamilyPostings::line(sheet.item_name, sheet.unit, sheet.requested_qty, bid.quoted_unit_cost);
    line.item_id = sheet.item_id;
    return {.type = QStringLiteral("purchase_order"),
            .status = QStringLiteral("sent"),
            .currency = sheet.currency,
            .customerName = bid.vendor_name,
            .notes = QStringLiteral("Awarded from %1 (%2 day lead time)").arg(sheet.rfq_number).arg(bid.delivery_days),
            .amount = bid.quoted_unit_cost * sheet.requested_qty,
            .failure = QStringLiteral("Failed to persist LPO document."),
            .lines = {line}};
}

} // namespace

// An item name and a quantity above zero are required, and the guard names "awarded" as the state
// that bars another award, which would order the goods twice.
const FamilySpec<SupplierRfqSheet> kSupplierRfqs{
    .family = FamilyRegistry::supplierRfqs,
    .notFound = "RFQ sheet not found.",
    .require = {{.texts = {&SupplierRfqSheet::item_name}, .above = {{&SupplierRfqSheet::requested_qty, 0}}}},
    .guard = {.member = &SupplierRfqSheet::status,
              .never = {"awarded"},
              .message = "This RFQ has already been awarded to an LPO."},
};

ZUVENIKA_FAMILY_GETTERS(VaultCore::getSupplierRfqs, VaultCore::sharedSupplierRfqs, kSupplierRfqs);

bool VaultCore::upsertSupplierRfq(const QString& tenantId, SupplierRfqSheet& sheet)
{
    return RfqSheets::create(*this, kSupplierRfqs, tenantId, sheet, nullptr, {.place = RfqSheets::Place::Put});
}

bool VaultCore::awardSupplierRfqToLpo(const QString& tenantId, const QString& rfqId, int bidIndex,
                                      FinancialDocument* out, QString* error)
{
    FinancialDocument po;
    const auto award = [&](RfqSheets& sheets, SupplierRfqSheet& sheet) {
        // A negative index asks for the automatic choice. An explicit one is checked against the
        // list and needs a price above zero; an empty list fails either way.
        const int chosen = bidIndex >= 0 ? bidIndex : cheapestBid(sheet.bids);
        if (chosen < 0 || chosen >= sheet.bids.size() || sheet.bids[chosen].quoted_unit_cost <= 0)
            return failWith(error, QStringLiteral("Select a valid supplier quote before awarding an LPO."));
        const SupplierRfqBid bid = sheet.bids[chosen];
        // Posted before the sheet is marked, so a failed order returns without setting the status
        // or the awarded fields.
        if (!FamilyPostings::document(*this, sheets.tenant(), purchaseOrder(sheet, bid), &po, error))
            return false;
        sheet.status = QStringLiteral("awarded");
        sheet.awarded_vendor_name = bid.vendor_name;
        sheet.awarded_lpo_number = po.doc_number;
        return true;
    };
    return familyOut(RfqSheets::update(*this, kSupplierRfqs, tenantId, rfqId, nullptr, error, {.step = award}), out,
                     po);
}

} // namespace zuvenika
