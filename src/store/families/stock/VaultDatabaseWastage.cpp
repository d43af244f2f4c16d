// Stock write-offs: the quantity leaves stock through the audited adjustment, its cost is expensed
// (6600 against 1200) and the write-off is kept with its reason and approver.
#include "store/families/FamilyOperations.h"
#include "store/families/FamilyStock.h"
#include "store/families/stock/StockWastageRecord.h"
#include "store/items/InventoryItem.h"

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(StockWastageRecord, ZUVENIKA_STOCK_WASTAGE_RECORD);

using WriteOffs = FamilyList<StockWastageRecord>;

// A write-off without a product, or with a quantity of zero or less, does not meet these
// requirements. The audit entry is a warning, and the approver kept on the record serves as its
// operator name.
const FamilySpec<StockWastageRecord> kStockWastage{
    .family = FamilyRegistry::stockWastage,
    .require = {{.texts = {&StockWastageRecord::item_id},
                 .above = {{&StockWastageRecord::qty_written_off, 0}},
                 .message = "Select a product and enter a write-off quantity greater than zero."}},
    .audit = {.type = "stock_wastage_writeoff", .severity = "warning", .summary = [](const StockWastageRecord& w) {
                  // All values are filled in by one call, so percent signs in the item name or the
                  // reason stay plain text.
                  return QStringLiteral("%1 wrote off %2 %3 of %4 (%5) — Cost Value: %6 %7")
                      .arg(w.wastage_number, QString::number(w.qty_written_off, 'f', 2), w.unit, w.item_name,
                           w.reason_category, w.currency, familyAmount(w.total_cost_value));
              }},
    .operatorName = &StockWastageRecord::approved_by,
};

ZUVENIKA_FAMILY_GETTERS(VaultCore::getStockWastageRecords, VaultCore::sharedStockWastageRecords, kStockWastage);

// Runs the write-off as a check followed by a step, both handed to the family's create. The
// caller's record is passed by reference.
bool VaultCore::recordStockWastageWriteOff(const QString& tenantId, StockWastageRecord& record, QString* error)
{
    // Carries the product from the check to the step, which uses its id for the stock adjustment
    // and the rest to describe the record.
    InventoryItem item;
    const auto check = [&](WriteOffs& list, StockWastageRecord& done) {
        // Refuses the write-off when the quantity is more than the stock on hand, before anything
        // is changed.
        return FamilyStock::available(*this, list.tenant(), done.item_id, done.qty_written_off,
                                      QStringLiteral("Write-off quantity exceeds current stock on hand."), &item,
                                      error);
    };
    const auto writeOff = [&](WriteOffs& list, StockWastageRecord& done) {
        const QString& tenant = list.tenant();
        const double qty = done.qty_written_off;
        // The quantity is validated as positive, so the minus sign makes this a removal. It comes
        // first: if the adjustment fails, no cost is worked out and no journal is posted.
        if (!FamilyPostings::stock(*this, tenant, item.id, -qty, QString(), error))
            return false;
        // Write-offs price at a lower share of retail than the other stock records.
        FamilyStock::describe(done, item, 0.65);
        // Depends on the unit cost set by the describe call above, so it cannot move before it.
        // Writing off 4 units at 25 gives a cost value of 100, the same amount the journal takes
        // off inventory.
        done.total_cost_value = qty * done.unit_cost;
        const QString quantity = QString::number(qty, 'f', 2);
        const FamilyPostings::Journal journal = FamilyStock::offInventory(
            QStringLiteral("Stock Write-Off %1 (%2 · %3 %4 — %5)")
                .arg(done.wastage_number, done.item_name, quantity, done.unit, done.reason_category),
            QStringLiteral("6600"), QStringLiteral("Inventory Spoilage, Breakage & Shrinkage"), done.total_cost_value,
            done.created_at);
        // Emptied first, so the number found here afterwards can only come from this posting.
        done.journal_number.clear();
        return FamilyPostings::journal(*this, tenant, journal, error, &done.journal_number);
    };
    return WriteOffs::create(*this, kStockWastage, tenantId, record, error, {.check = check, .step = writeOff});
}

} // namespace zuvenika
