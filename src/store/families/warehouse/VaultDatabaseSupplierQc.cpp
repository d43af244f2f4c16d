// Supplier quality control: a received lot waits in quarantine, outside the sellable stock, until
// its inspection releases what passed into stock and returns what was rejected to the supplier,
// with a debit on the payables, among the supplier returns and under their numbers.
#include "store/families/FamilyOperations.h"
#include "store/families/FamilyStock.h"
#include "store/families/stock/SupplierPurchaseReturn.h"
#include "store/families/warehouse/SupplierQcInspectionLot.h"
#include "store/items/InventoryItem.h"

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(SupplierQcInspectionLot, ZUVENIKA_SUPPLIER_QC_INSPECTION_LOT);

namespace {

using QcLotList = FamilyList<SupplierQcInspectionLot>;

// Passed units become sellable stock through the audited adjustment.
bool releasePassedUnits(VaultCore& store, const QString& tenant, const SupplierQcInspectionLot& lot, QString* error)
{
    // The item is looked up only for the variant check: an item kept in variants is refused before
    // anything is posted, since the lot names an item but no variant. An item that is not found
    // skips this check, and the posting below then decides the outcome.
    InventoryItem item;
    if (store.findInventoryItem(tenant, lot.item_id, &item) && !FamilyStock::refuseVariants(item, error))
        return false;
    // The quantity comes from the lot, so the inspection must have written passed_qty into it
    // before this is called.
    return FamilyPostings::stock(store, tenant, lot.item_id, lot.passed_qty, QString(), error);
}

// Rejected units go back to the supplier: a return at the lot's cost, first among the supplier
// returns, with its debit on the payables. Quarantined units were never in stock, so none leave it.
bool returnRejectedUnits(VaultCore& store, const QString& tenant, SupplierQcInspectionLot& lot, QString* error)
{
    // The supplier returns are opened before the journal is posted, so a list that cannot be read
    // stops the inspection with no debit booked for a return that could not be listed.
    FamilyList<SupplierPurchaseReturn> returns(store, kSupplierPurchaseReturns, tenant);
    if (returns.unreadable())
        return returns.refuseUnreadable(error);
    SupplierPurchaseReturn r;
    r.id = VaultCore::newUuid();
    r.tenant_id = tenant;
    // The number is taken from the supplier returns' own list, so a rejected lot and an ordinary
    // return share one sequence and cannot both take the same next number.
    r.return_number = returns.nextNumber(QStringLiteral("PRN"));
    r.vendor_id = lot.supplier_id;
    r.vendor_name = lot.supplier_name;
    r.item_id = lot.item_id;
    r.item_name = lot.item_name;
    r.unit = lot.unit;
    r.qty_returned = lot.rejected_qty;
    r.unit_cost = lot.unit_cost;
    // The quantity and the cost both come from the lot: 3 rejected units at a unit cost of 250
    // make a return of 750, and the same 750 is the journal amount below.
    r.total_return_amount = lot.rejected_qty * lot.unit_cost;
    r.settlement_mode = QStringLiteral("ap_credit_offset");
    r.reason = QStringLiteral("QC Quarantine Rejection (%1)").arg(lot.qc_number);
    if (!lot.defect_notes.isEmpty())
        r.reason += QStringLiteral(": ") + lot.defect_notes;
    r.currency = lot.currency;
    r.created_at = VaultCore::nowIsoUtc();

    // One amount serves both sides, so payables fall by exactly what the clearing account is
    // credited. The memo joins the return number and the reason, which names the lot and any
    // defect notes, so the entry can be traced back to the inspection.
    FamilyPostings::Journal journal;
    journal.memo = r.return_number + QStringLiteral(" \u2014 ") + r.reason;
    journal.debitCode = QStringLiteral("2000");
    journal.debitName = QStringLiteral("Accounts Payable (QC Rejected Goods Debit)");
    journal.creditCode = QStringLiteral("1200");
    journal.creditName = QStringLiteral("Quarantine / Goods-In-Transit Clearing");
    journal.amount = r.total_return_amount;
    journal.createdAt = r.created_at;
    // The posting writes its number into r, so it has to come before r is moved into the list; a
    // return saved earlier would lack its journal number.
    if (!FamilyPostings::journal(store, tenant, journal, error, &r.journal_number))
        return false;
    // The lot is the caller's record, taken by reference, so the number set here reaches it. This
    // must stay ahead of the move below, after which the strings of r can no longer be relied on.
    lot.debit_note_number = r.return_number;
    returns.insertFront(std::move(r));
    return returns.save(store, error);
}

} // namespace

// The guard on status is what keeps an inspection from being posted twice: once a lot is
// "inspected", a second attempt is refused with the message, so its stock and its debit are not
// booked again. A lot must also have a received quantity above zero, and a blank supplier name is
// filled in.
const FamilySpec<SupplierQcInspectionLot> kSupplierQcLots{
    .family = FamilyRegistry::supplierQcLots,
    .initialStatus = "quarantine",
    .notFound = "Quarantine lot not found.",
    .blank = {{&SupplierQcInspectionLot::supplier_name, "Wholesale Supplier"}},
    .require = {{.above = {{&SupplierQcInspectionLot::received_lot_qty, 0}}}},
    .guard = {.member = &SupplierQcInspectionLot::status,
              .never = {"inspected"},
              .message = "This QC Quarantine lot has already been inspected."},
};

ZUVENIKA_FAMILY_GETTERS(VaultCore::getSupplierQcLots, VaultCore::sharedSupplierQcLots, kSupplierQcLots);

// Opens a lot in quarantine and completes it from the catalogue before it is stored. No stock is
// posted here; that waits for completeSupplierQcInspection.
bool VaultCore::logQuarantineQcLot(const QString& tenantId, SupplierQcInspectionLot& lot)
{
    if (lot.item_id.isEmpty())
        return false;
    return QcLotList::create(*this, kSupplierQcLots, tenantId, lot, nullptr,
                             {.step = [&](QcLotList& lots, SupplierQcInspectionLot& done) {
                                 InventoryItem item;
                                 // A lot whose item is not in the catalogue is still logged, with
                                 // the name, unit and cost it came with.
                                 if (findInventoryItem(lots.tenant(), done.item_id, &item)) {
                                     // A name typed on the lot is kept, while the unit is replaced
                                     // by the catalogue's, because the passed quantity is later
                                     // added to that item's stock.
                                     if (done.item_name.isEmpty())
                                         done.item_name = item.name;
                                     done.unit = item.unit;
                                     done.unit_cost = FamilyStock::unitCost(done.unit_cost, item, 0.7);
                                 }
                                 return true;
                             }});
}

// Records the result of one inspection and posts both outcomes, the passed units first and the
// rejected ones after. Either quantity may be zero, but not both.
bool VaultCore::completeSupplierQcInspection(const QString& tenantId, const QString& lotId, double passedQty,
                                             double rejectedQty, const QString& notes, SupplierQcInspectionLot* outLot,
                                             QString* error)
{
    // The sum is tested as "not above zero" so that a NaN quantity is refused too, since
    // comparisons with NaN are false.
    if (passedQty < 0 || rejectedQty < 0 || !(passedQty + rejectedQty > 0))
        return failWith(error, QStringLiteral("Enter valid passed and/or rejected quantities."));
    const auto inspect = [&](QcLotList& lots, SupplierQcInspectionLot& lot) {
        const QString& tenant = lots.tenant();
        // The margin of 0.01 absorbs rounding in entered quantities: for a lot of 10, 6 passed and
        // 4.005 rejected are accepted, while 6 and 4.5 are refused.
        if (passedQty + rejectedQty > lot.received_lot_qty + 0.01)
            return failWith(error, QStringLiteral("Passed + Rejected quantity cannot exceed Received Quarantine "
                                                  "Lot quantity."));
        // The lot is filled in before the two helpers run, because they take the quantities and
        // the defect notes from it and not from the arguments.
        lot.passed_qty = passedQty;
        lot.rejected_qty = rejectedQty;
        lot.defect_notes = notes.trimmed();
        lot.status = QStringLiteral("inspected");
        // A quantity of 0.0005 or less counts as none and posts nothing, so a lot rejected in full
        // goes straight to the return.
        if (passedQty > 0.0005 && !lot.item_id.isEmpty() && !releasePassedUnits(*this, tenant, lot, error))
            return false;
        return rejectedQty <= 0.0005 || returnRejectedUnits(*this, tenant, lot, error);
    };
    const FamilyAudit<SupplierQcInspectionLot> inspected{
        .type = "supplier_qc_inspection",
        .summary = [](const SupplierQcInspectionLot& lot) {
            return QStringLiteral("Inspected %1 (%2): Passed %3, Rejected %4 %5")
                .arg(lot.qc_number, lot.item_name, QString::number(lot.passed_qty, 'f', 1),
                     QString::number(lot.rejected_qty, 'f', 1), lot.unit);
        },
        .severityOf = [](const SupplierQcInspectionLot& lot) { return lot.rejected_qty > 0 ? "warning" : "info"; }};
    return QcLotList::update(*this, kSupplierQcLots, tenantId, lotId, outLot, error,
                             {.step = inspect, .audit = inspected});
}

} // namespace zuvenika
