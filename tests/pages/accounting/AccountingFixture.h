#pragma once
// Shared by the accounting page's tests: a shop with its owner signed in and the clock fixed
// (today is 2026-03-10), bills and suppliers saved in a line, the page over them with its rebuilds
// let through, the toasts on show and the modal forms driven as a user would.

#include "AccountingPageTestAccess.h"
#include "ModalDriver.h"
#include "OlderRecords.h"
#include "PageDriving.h"
#include "PageFixtureOf.h"

#include "core/PermissionMatrix.h"
#include "store/VaultCore.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/Vendor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMap>
#include <QMetaType>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace zuvenika::test {

class AccountingFixture : public PageFixtureOf<AccountingFixture, AccountingPage, AccountingPageTestAccess>
{
public:
    static inline const QString kTenant = QStringLiteral("tenant-books-1");

    AccountingFixture()
        : PageFixtureOf(kTenant)
    {
    }

    bool open(const QString& baseCurrency = QStringLiteral("KES")) { return openShop(baseCurrency); }
    bool openWithEmptyCurrency() { return openShop(QString()); }

    // Hands the shop to a staff member whose role has these levels (every other key full access).
    bool operateAs(const QMap<QString, AccessLevel>& levels)
    {
        return operateWithLevels(QStringLiteral("Books Role"), levels);
    }
    bool operateAsJson(const QString& json) { return operateAsNewRole(QStringLiteral("Books Role"), json); }

    // A saved record: a bill (or an expense) of that total, dated today unless set.
    ExpenseBill bill(const QString& vendor, double total, const QString& status,
                     const std::function<void(ExpenseBill&)>& adjust = {})
    {
        ExpenseBill b;
        b.tenant_id = kTenant;
        b.record_type = QStringLiteral("bill");
        b.vendor_name = vendor;
        b.expense_account_code = QStringLiteral("5000");
        b.expense_account_name = QStringLiteral("Cost of Goods Sold (Purchases)");
        b.status = status;
        b.subtotal = total;
        b.total_amount = total;
        b.expense_date = QStringLiteral("2026-03-05");
        if (adjust)
            adjust(b);
        const QString id = b.id.isEmpty() ? VaultCore::newUuid() : b.id;
        b.id = id;
        // One in another currency is one stored before bills kept their rate.
        test::saveAsStoredBefore(store(), b, false);
        store().findExpenseBill(kTenant, id, &b);
        return b;
    }
    Vendor vendor(const QString& name, const std::function<void(Vendor&)>& adjust = {})
    {
        Vendor v;
        v.tenant_id = kTenant;
        v.name = name;
        if (adjust)
            adjust(v);
        store().upsertVendor(v, false);
        for (const Vendor& s : store().getVendors(kTenant))
            if (s.name == name)
                return s;
        return v;
    }
    ExpenseBill storedBill(const QString& id)
    {
        ExpenseBill b;
        store().findExpenseBill(kTenant, id, &b);
        return b;
    }

    // The page over what is stored so far (over that sync engine when it is made now), its first
    // rebuild done.
    AccountingPage& page(SyncEngine* sync = nullptr)
    {
        if (sync)
            syncEngine = sync;
        return PageFixtureOf::page();
    }
    std::unique_ptr<AccountingPage> makePage() { return std::make_unique<AccountingPage>(&whole(), syncEngine); }

private:
    SyncEngine* syncEngine = nullptr;
};

// A record set-up run before a table row's check.
using BooksSetup = std::function<void(AccountingFixture&)>;

} // namespace zuvenika::test

Q_DECLARE_METATYPE(zuvenika::test::BooksSetup)
