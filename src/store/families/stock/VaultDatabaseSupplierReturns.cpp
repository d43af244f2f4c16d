// Supplier purchase returns: the goods leave stock through the audited adjustment, their value is
// offset against the supplier's open bills (newest first) or refunded, and the debit note's journal
// takes it off inventory. Quality control appends to the same list with the same numbers.
#include "store/VaultDatabase.h"

#include "store/common/OperationHelpers.h"
#include "store/frame/FamilyList.h"
#include "store/families/FamilyPostings.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/FamilyStock.h"
#include "store/families/stock/SupplierPurchaseReturn.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

namespace {

const FamilyCodec<SupplierPurchaseReturn> kReturnCodec{supplierPurchaseReturnFromJson, supplierPurchaseReturnToJson,
                                                       &SupplierPurchaseReturn::id,
                                                       &SupplierPurchaseReturn::return_number};
using Returns = FamilyList<SupplierPurchaseReturn>;

bool ofSupplier(const ExpenseBill& bill, const SupplierPurchaseReturn& r)
{
    if (!r.vendor_id.isEmpty() && bill.vendor_id == r.vendor_id)
        return true;
    return bill.vendor_name.compare(r.vendor_name, Qt::CaseInsensitive) == 0;
}

// Settles what the return is worth on the supplier's open bills, newest first. Each bill reached
// is paid by the amount applied without money changing hands, so the offset is kept beside it.
bool offsetOpenBills(VaultDatabase& store, const QString& tenant, const SupplierPurchaseReturn& r, QString* error)
{
    double remaining = r.total_return_amount;
    for (ExpenseBill bill : store.getExpensesAndBills(tenant, QStringLiteral("bill"))) {
        if (remaining <= 0.005)
            break;
        if (bill.status == QLatin1String("paid") || bill.status == QLatin1String("void") || !ofSupplier(bill, r))
            continue;
        const double open = bill.total_amount - bill.amount_paid;
        if (open <= 0.005)
            continue;
        const double applied = std::min(open, remaining);
        bill.amount_paid += applied;
        bill.credit_offset += applied;
        bill.status = bill.amount_paid + 0.01 >= bill.total_amount ? QStringLiteral("paid") : QStringLiteral("partial");
        bill.notes += QStringLiteral(" [Credit Offset %1: -%2]").arg(r.return_number, FamilyStock::twoDecimals(applied));
        if (!store.upsertExpenseBill(bill, true))
            return FamilyFrame::failSaving(error, QStringLiteral("bill"));
        remaining -= applied;
    }
    return true;
}

} // namespace

std::vector<SupplierPurchaseReturn> VaultDatabase::getSupplierPurchaseReturns(const QString& tenantId) const
{
    return Returns::get(*this, FamilyRegistry::supplierPurchaseReturns, kReturnCodec, tenantId);
}

bool VaultDatabase::recordSupplierPurchaseReturn(const QString& tenantId, SupplierPurchaseReturn& record,
                                                 QString* error)
{
    if (!FamilyFrame::filled({record.vendor_name, record.item_id}, record.qty_returned))
        return failWith(error, QStringLiteral("Select a supplier, product, and return quantity greater than zero."));
    SupplierPurchaseReturn done = record;
    const bool saved = writeTransaction(
        [&] {
            Returns list(*this, FamilyRegistry::supplierPurchaseReturns, kReturnCodec, tenantId);
            const QString& tenant = list.tenant();
            InventoryItem item;
            const double qty = done.qty_returned;
            if (!FamilyStock::takeOut(*this, list.scope(), done.item_id, qty,
                                      QStringLiteral("Return quantity exceeds current stock on hand."), &item, error))
                return false;

            list.stamp(done, QStringLiteral("PRN"));
            done.tenant_id = tenant;
            done.item_name = item.name;
            done.sku = item.sku;
            done.unit = FamilyStock::unitOf(item);
            done.unit_cost = FamilyStock::unitCost(done.unit_cost, item, 0.7);
            done.total_return_amount = qty * done.unit_cost;
            done.currency = FamilyStock::currency(*this, done.currency);
            if (done.created_at.isEmpty())
                done.created_at = nowIsoUtc();
            const bool refund = done.settlement_mode == QLatin1String("cash_refund");
            if (done.settlement_mode == QLatin1String("ap_credit_offset") && done.total_return_amount > 0.005
                && !offsetOpenBills(*this, tenant, done, error))
                return false;

            const QString quantity = FamilyStock::twoDecimals(qty);
            const FamilyPostings::Journal journal = FamilyStock::offInventory(
                QStringLiteral("Supplier Purchase Return %1 to %2 (%3 %4 %5)")
                    .arg(done.return_number, done.vendor_name, quantity, done.unit, done.item_name),
                refund ? QStringLiteral("1010") : QStringLiteral("2000"),
                refund ? QStringLiteral("Business Bank / Cash Refund")
                       : QStringLiteral("Accounts Payable (Supplier Debit Note)"),
                done.total_return_amount, done.created_at);
            done.journal_number.clear();
            if (!FamilyPostings::journal(*this, tenant, journal, error, &done.journal_number))
                return false;
            if (!FamilyPostings::audit(*this, tenant, QStringLiteral("supplier_purchase_return"), QStringLiteral("info"),
                                       QStringLiteral("Issued Supplier Debit Note %1 to %2 (%3 %4 of %5 = %6 %7)")
                                           .arg(done.return_number, done.vendor_name, quantity, done.unit,
                                                done.item_name, done.currency,
                                                FamilyStock::twoDecimals(done.total_return_amount)),
                                       error))
                return false;
            list.insertFront(done);
            return list.save(*this, error);
        },
        error);
    if (saved)
        record = done;
    return saved;
}

} // namespace zuvenika
