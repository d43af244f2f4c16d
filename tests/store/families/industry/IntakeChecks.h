#pragma once

// What the intake families' tests read back: the tenant's expense bills, and the check that an
// item save made to fail after the payout leaves nothing behind.
#include "../StockFamilyChecks.h"

#include "store/VaultCore.h"
#include "store/ledger/ExpenseBill.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>

namespace zuvenika::test {

inline QList<ExpenseBill> billsOf(const VaultCore& db)
{
    return db.getExpensesAndBills("t1", QString());
}

// The new item as the operation should have made it.
struct MadeItem
{
    QString sku;
    QString name;
    QString unit;
    double quantity = 0;
    double price = 0;
    double cost = 0;
};
// The first way the stored item differs from the one expected; empty when it does not.
inline QString itemDiffers(const VaultCore& db, const QString& id, const MadeItem& e)
{
    const InventoryItem i = stored(db, id);
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    if (i.id.isEmpty())
        return QStringLiteral("no item ") + id;
    if (i.sku != e.sku || i.name != e.name || i.unit != e.unit)
        return i.sku + " | " + i.name + " | " + i.unit;
    if (!near(i.stock_qty, e.quantity) || !near(i.unit_price, e.price) || !near(i.cost_price, e.cost))
        return QStringLiteral("%1 at %2, cost %3").arg(i.stock_qty).arg(i.unit_price).arg(i.cost_price);
    return {};
}

// With every item write failing, the operation answers the stock item's failure and leaves the
// list, the bills, the items and the audit log as they were, with no change notice.
inline void itemFailureChangesNothing(VaultCore& db, const QString& dbPath, const QString& listKey,
                                      const std::function<bool(QString*)>& operation)
{
    const QString before = db.getSecret(listKey);
    const qsizetype bills = billsOf(db).size();
    const qsizetype items = db.getInventoryItems("t1", false).size();
    const qsizetype events = db.getSecurityAuditLog("t1", 1000).size();
    QVERIFY(breakTable(dbPath, "inventory_items"));
    QSignalSpy changed(&db, &VaultCore::dataChanged);
    QString error;
    QVERIFY(!operation(&error));
    QCOMPARE(error, QStringLiteral("Could not save the stock item; nothing was changed."));
    QCOMPARE(db.getSecret(listKey), before);
    QCOMPARE(billsOf(db).size(), bills);
    QCOMPARE(db.getInventoryItems("t1", false).size(), items);
    QCOMPARE(db.getSecurityAuditLog("t1", 1000).size(), events);
    QCOMPARE(changed.count(), 0);
}

} // namespace zuvenika::test
