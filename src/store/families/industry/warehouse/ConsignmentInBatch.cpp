// Consignment-in: a consignor's goods taken into the catalogue's stock with nothing owed, then the
// consignor paid per unit sold, settlement by settlement, until every unit is settled.
#include "store/families/FamilyStock.h"
#include "store/families/industry/warehouse/ConsignmentInBatch.h"
#include "store/families/industry/warehouse/WarehouseOperations.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

using Consignment = ConsignmentInBatch;

// Tracks goods that are sold before they are paid for, so stock and debt move at different times.
// Receiving raises the stock of a catalogue item and posts no bill; each settlement bills the
// consignor's payout for the units reported sold and leaves stock alone. What remains to be
// settled is derived from the batch's three quantities and not stored, and it both limits the next
// settlement and closes the batch.
ZUVENIKA_RECORD_DEFINE(ConsignmentInBatch, ZUVENIKA_CONSIGNMENT_IN_BATCH);

// The payout per unit must be positive because each later bill is that rate times the units sold;
// a zero rate would settle units for nothing.
const FamilySpec<Consignment> kConsignmentInBatches{
    .family = FamilyRegistry::consignmentInBatches, .initialStatus = kConsignmentInBatchActive,
    .notFound = "Consignment-In batch not found.",
    .require = {{.texts = {&Consignment::supplier_name, &Consignment::item_name}, .above = {{&Consignment::qty_received, 0.001}},
                 .message = "Enter consignor supplier name, item name, and quantity received."},
                {.above = {{&Consignment::supplier_payout_per_unit, 0}},
                 .message = "Agreed consignor payout per unit sold must be greater than zero."}},
    .audit = {.type = "consignment_in_received", .summary = [](const Consignment& b) {
                  return QStringLiteral("Received Consignment-In %1 (%2 · %3 units of %4 · Zero upfront payable)")
                      .arg(b.batch_number, b.supplier_name, fixed(b.qty_received, 1), b.item_name);
              }}};
const Policy<Consignment> industry::kConsignmentInPolicy{.spec = kConsignmentInBatches, .party = &Consignment::supplier_name,
                                                   .amount = {.quantity = &Consignment::qty_received,
                                                              .rate = &Consignment::supplier_payout_per_unit},
                                                   .variant = Variant::Receipt};
ZUVENIKA_FAMILY_GET(WarehouseVault::getConsignmentInBatches, kConsignmentInBatches);

double consignmentUnsettledUnits(const Consignment& b)
{
    // With 20 received, 12 settled and 3 handed back, 5 remain.
    return std::max(b.qty_received - b.qty_sold_settled - b.qty_returned_unsold, 0.0);
}

bool WarehouseVault::receiveConsignmentInStock(const QString& tenantId, Consignment& batch, QString* error)
{
    // The units join a catalogue item of the same name (or the id given), through the audited
    // adjustment; a product the catalogue lacks becomes an item numbered after the batch.
    const auto receive = [this, error](FamilyList<Consignment>& list, Consignment& b) {
        // Done before the item is looked up, since a new or unpriced item takes its price from
        // here: a payout of 500 gives 650.
        if (!(b.retail_selling_price > 0))
            b.retail_selling_price = b.supplier_payout_per_unit * 1.3;
        InventoryItem item;
        // When an item is found it is loaded into the local copy and the code below the branch
        // works on that; otherwise the copy is filled in as a new item.
        if (!heldItem(core(), list.tenant(), b.item_id, b.item_name, false, &item)) {
            item.id = VaultCore::newUuid();
            item.sku = b.batch_number;
            item.name = b.item_name.trimmed();
            item.unit = QStringLiteral("pcs");
            item.unit_price = b.retail_selling_price;
            // Nothing has been paid for yet, so the stock carries no value; the cost appears when
            // a settlement is billed.
            item.cost_price = 0;
            item.track_inventory = true;
            if (!newItem(core(), list.tenant(), item, b.qty_received, b.currency, error))
                return false;
            b.item_id = item.id;
            return true;
        }
        // Tested before the price or the stock is touched, as the received quantity is added to
        // the item as a whole and names no variant.
        if (!FamilyStock::refuseVariants(item, error))
            return false;
        // A price the shop has already set is kept; only an item without one takes the batch's
        // retail price.
        if (!(item.unit_price > 0)) {
            item.unit_price = b.retail_selling_price;
            if (!FamilyStock::saveItem(core(), item, error))
                return false;
        }
        b.item_id = item.id;
        // The call takes the new level, not the increase. A negative count is raised to 0 first,
        // so 10 units received on a count of -3 give 10, not 7.
        return setStock(core(), list.tenant(), item.id, std::max(item.stock_qty, 0.0) + b.qty_received, error);
    };
    return FamilyList<Consignment>::create(core(), kConsignmentInBatches, tenantId, batch, error, {.step = receive});
}

bool WarehouseVault::settleConsignmentInSoldUnits(const QString& tenantId, const QString& batchId, double soldQuantity,
                                                  const QString& paymentMethod, ExpenseBill* billOut, QString* error)
{
    // The negated test refuses NaN as well as zero and negative quantities.
    if (!(soldQuantity > 0.001))
        return failWith(error, QStringLiteral("Quantity sold for pay-on-scan settlement must be greater than zero."));
    ExpenseBill bill;
    const auto settle = [&](FamilyList<Consignment>& list, Consignment& b) {
        // The margin of 0.0001 absorbs rounding in fractional quantities. A batch with nothing
        // left refuses every quantity that passed the test above, since each is over 0.001.
        if (soldQuantity > consignmentUnsettledUnits(b) + 0.0001)
            return failWith(error, QStringLiteral("Sold settlement quantity exceeds unsettled consigned stock."));
        const double payout = soldQuantity * b.supplier_payout_per_unit;
        // The consignor's goods were stocked at no cost; those paid for now are already sold, so
        // what they cost is a cost of the goods sold, never stock.
        FamilyBills::Spec spec{
            .vendorName = b.supplier_name, .paymentMethod = paymentMethod, .currency = b.currency, .amount = payout,
            .notes = QStringLiteral("Pay-On-Scan Consignor Settlement %1 — %2 units of %3 @ %4 %5")
                         .arg(b.batch_number, fixed(soldQuantity, 1), b.item_name, b.currency,
                              fixed(b.supplier_payout_per_unit, 2))};
        // Changes the spec in place, so it has to come before the bill is posted from it.
        FamilyBills::bookTo(spec, FamilyMoney::Kind::CostOfGoods);
        if (!postBill(core(), list.tenant(), spec, "M-Pesa", &bill, nullptr))
            return failWith(error, QStringLiteral("Failed to record Pay-On-Scan consignor payout."));
        // Counted only once the bill exists, so units are not marked settled without a payout
        // behind them.
        b.qty_sold_settled += soldQuantity;
        b.last_settlement_bill_ref = bill.ref_number;
        // Works on the quantity just updated: with 5 left, settling 5 closes the batch, settling 3
        // leaves it active with 2. A remainder of 0.001 or less counts as none.
        if (!(consignmentUnsettledUnits(b) > 0.001))
            b.status = QString::fromLatin1(kConsignmentInBatchSettledClosed);
        // This entry is the step's result, so failing to write it fails the settlement too.
        return FamilyPostings::audit(core(), list.tenant(), QStringLiteral("consignment_in_settled"),
                                     QStringLiteral("info"),
                                     QStringLiteral("Pay-On-Scan Settled %1 units on %2 (%3 · Paid %4 %5)")
                                         .arg(fixed(soldQuantity, 1), b.batch_number, b.supplier_name, b.currency,
                                              fixed(payout, 2)),
                                     error);
    };
    return postedOut(FamilyList<Consignment>::update(core(), kConsignmentInBatches, tenantId, batchId, nullptr, error,
                                               {.step = settle}),
                     billOut, bill);
}

} // namespace zuvenika
