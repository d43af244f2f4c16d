#pragma once

// What the stock family tests read back: account balances, audit events by type, stored items,
// the books against what each account should hold, and a fault that makes one table refuse writes.
#include "RawSqlite.h"
#include "RecordBuilders.h"

#include "store/VaultCore.h"
#include "store/items/InventoryItem.h"
#include "store/items/ProductVariant.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QHash>
#include <QTest>

#include <cmath>

namespace zuvenika::test {

inline double balanceOf(const QList<LedgerAccount>& accounts, const QString& code)
{
    for (const LedgerAccount& a : accounts)
        if (a.code == code)
            return a.balance;
    return -999999;
}

inline int eventsOf(const VaultCore& db, const QString& type)
{
    int n = 0;
    for (const SecurityAuditEvent& e : db.getSecurityAuditLog("t1", 1000))
        n += e.event_type == type;
    return n;
}

// The summaries of the tenant's audit events of that type, newest first.
inline QStringList summariesOf(const VaultCore& db, const QString& type)
{
    QStringList out;
    for (const SecurityAuditEvent& e : db.getSecurityAuditLog("t1", 1000))
        if (e.event_type == type)
            out << e.summary;
    return out;
}

// Every account of the tenant's chart holds what `expected` names for it (nothing where it names
// none), and debits equal credits.
inline void checkBooksHold(const VaultCore& db, const QHash<QString, double>& expected)
{
    TrialBalanceCheck check;
    for (const LedgerAccount& a : db.computeChartOfAccountsWithBalances("t1", &check))
        QVERIFY2(std::abs(a.balance - expected.value(a.code)) < 0.005,
                 qPrintable(a.code + " holds " + QString::number(a.balance, 'f', 2)));
    QVERIFY2(check.balanced(), qPrintable(QString::number(check.difference, 'f', 2)));
    QVERIFY(check.missing_codes.isEmpty());
}

// The tenant's journal with that entry number; an empty entry when there is none.
inline JournalEntry journalNumbered(const VaultCore& db, const QString& number)
{
    for (const JournalEntry& e : db.getJournalEntries("t1"))
        if (e.entry_number == number)
            return e;
    return {};
}

inline InventoryItem stored(const VaultCore& db, const QString& id)
{
    InventoryItem item;
    db.findInventoryItem("t1", id, &item);
    return item;
}

// Tracked stock valued at cost, as the balances count it.
inline double stockValue(const VaultCore& db)
{
    double v = 0;
    for (const InventoryItem& i : db.getInventoryItems("t1", true))
        if (i.track_inventory && i.stock_qty > 0 && i.cost_price > 0)
            v += i.stock_qty * i.cost_price;
    return v;
}

// "Shirt", kept by variant: 4 of its one variant, Large, on hand.
inline bool saveVariantItem(VaultCore& db, const QString& id)
{
    InventoryItem shirt = makeItem("t1", id, "Shirt", 0, 800, 300);
    ProductVariant large;
    large.name = "Large";
    large.stock_qty = 4;
    shirt.variants = {large};
    return db.upsertInventoryItem(shirt, false);
}

// Every write to the table fails until the trigger is dropped.
inline bool breakTable(const QString& dbPath, const QString& table)
{
    RawSqlite raw(dbPath);
    return raw.exec("CREATE TRIGGER fault_ins BEFORE INSERT ON " + table + " BEGIN SELECT RAISE(ABORT, 'fault'); END;")
        && raw.exec("CREATE TRIGGER fault_upd BEFORE UPDATE ON " + table + " BEGIN SELECT RAISE(ABORT, 'fault'); END;");
}

} // namespace zuvenika::test
