// Supplier purchase returns: the goods leave stock through the audited adjustment, their value is
// offset against the supplier's open bills (newest first) or refunded, and the debit note's journal
// takes it off inventory. Quality control appends to the same list with the same numbers.
#include "store/families/FamilyOperations.h"
#include "store/families/FamilyStock.h"
#include "store/families/stock/SupplierPurchaseReturn.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(SupplierPurchaseReturn, ZUVENIKA_SUPPLIER_PURCHASE_RETURN);

namespace {

using Returns = FamilyList<SupplierPurchaseReturn>;

// Matches by supplier id when the return has one, and otherwise by name without regard to case. A
// differing or empty id on the bill does not rule it out, so a bill that carries the name alone is
// still found.
bool ofSupplier(const ExpenseBill& bill, const SupplierPurchaseReturn& r)
{
    if (!r.vendor_id.isEmpty() && bill.vendor_id == r.vendor_id)
        return true;
    return bill.vendor_name.compare(r.vendor_name, Qt::CaseInsensitive) == 0;
}

// Settles what the return is worth on the supplier's open bills, newest first. Each bill reached
// is paid by the amount applied without money changing hands, so the offset is kept beside it.
bool offsetOpenBills(VaultCore& store, const QString& tenant, const SupplierPurchaseReturn& r, QString* error)
{
    // Tracks the value not yet placed on a bill. A return of 500 against open bills of 300 and
    // then 400 pays the first in full and puts 200 on the second, which becomes partial. Value
    // left when the bills run out is not an error.
    double remaining = r.total_return_amount;
    // Each bill is a copy, so the changes below count only once it is upserted.
    for (ExpenseBill bill : store.getExpensesAndBills(tenant, QStringLiteral("bill"))) {
        // Half a cent is the smallest amount worth settling; it absorbs the rounding that
        // subtracting doubles leaves behind.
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
        // The one cent of slack keeps a bill from staying partial over a rounding remainder:
        // 99.995 paid on 100.00 counts as paid.
        bill.status = bill.amount_paid + 0.01 >= bill.total_amount ? QStringLiteral("paid") : QStringLiteral("partial");
        // Appended to the existing notes, so several returns set against one bill each leave their
        // own trace.
        bill.notes +=
            QStringLiteral(" [Credit Offset %1: -%2]").arg(r.return_number, familyAmount(applied));
        // A failed save ends the run with an error. Bills saved earlier in the loop are not
        // restored here; the false result fails the whole step.
        if (!store.upsertExpenseBill(bill, true))
            return FamilyFrame::failSaving(error, QStringLiteral("bill"));
        remaining -= applied;
    }
    return true;
}

} // namespace

const FamilySpec<SupplierPurchaseReturn> kSupplierPurchaseReturns{
    .family = FamilyRegistry::supplierPurchaseReturns,
    .require = {{.texts = {&SupplierPurchaseReturn::vendor_name, &SupplierPurchaseReturn::item_id},
                 .above = {{&SupplierPurchaseReturn::qty_returned, 0}},
                 .message = "Select a supplier, product, and return quantity greater than zero."}},
    .audit = {.type = "supplier_purchase_return", .summary = [](const SupplierPurchaseReturn& r) {
                  // The texts go in through a single multi-argument call, so a percent sign inside
                  // a supplier or item name is not taken for a placeholder. That is why the
                  // quantity is formatted to text first.
                  return QStringLiteral("Issued Supplier Debit Note %1 to %2 (%3 %4 of %5 = %6 %7)")
                      .arg(r.return_number, r.vendor_name, QString::number(r.qty_returned, 'f', 2), r.unit,
                           r.item_name, r.currency, familyAmount(r.total_return_amount));
              }},
};

ZUVENIKA_FAMILY_GET(VaultCore::getSupplierPurchaseReturns, kSupplierPurchaseReturns);

bool VaultCore::recordSupplierPurchaseReturn(const QString& tenantId, SupplierPurchaseReturn& record, QString* error)
{
    // Shared by the two lambdas: the check fills it and the step reads its id and description, so
    // the check has to run first.
    InventoryItem item;
    const auto check = [&](Returns& list, SupplierPurchaseReturn& done) {
        return FamilyStock::available(*this, list.tenant(), done.item_id, done.qty_returned,
                                      QStringLiteral("Return quantity exceeds current stock on hand."), &item, error);
    };
    // The order matters: stock leaves first, then the record is priced, then the bills are offset
    // with that price, and last the journal posts the same total. A failure at any point returns
    // false, and nothing after it runs.
    const auto giveBack = [&](Returns& list, SupplierPurchaseReturn& done) {
        const QString& tenant = list.tenant();
        const double qty = done.qty_returned;
        if (!FamilyPostings::stock(*this, tenant, item.id, -qty, QString(), error))
            return false;
        FamilyStock::describe(done, item, 0.7);
        // Worked out here from the priced record, replacing any total the caller passed in: 3
        // returned at a unit cost of 250 gives 750.
        done.total_return_amount = qty * done.unit_cost;
        // A cash refund leaves the bills alone and posts against 1010. Any other mode posts
        // against 2000, but only ap_credit_offset also goes through the open bills.
        const bool refund = done.settlement_mode == QLatin1String("cash_refund");
        if (done.settlement_mode == QLatin1String("ap_credit_offset") && done.total_return_amount > 0.005
            && !offsetOpenBills(*this, tenant, done, error))
            return false;
        const QString quantity = QString::number(qty, 'f', 2);
        const FamilyPostings::Journal journal = FamilyStock::offInventory(
            QStringLiteral("Supplier Purchase Return %1 to %2 (%3 %4 %5)")
                .arg(done.return_number, done.vendor_name, quantity, done.unit, done.item_name),
            refund ? QStringLiteral("1010") : QStringLiteral("2000"),
            refund ? QStringLiteral("Business Bank / Cash Refund")
                   : QStringLiteral("Accounts Payable (Supplier Debit Note)"),
            done.total_return_amount, done.created_at);
        // Cleared before posting so that a number the caller left in the record cannot pass for
        // the one this journal is given.
        done.journal_number.clear();
        return FamilyPostings::journal(*this, tenant, journal, error, &done.journal_number);
    };
    return Returns::create(*this, kSupplierPurchaseReturns, tenantId, record, error, {.check = check, .step = giveBack});
}

} // namespace zuvenika
