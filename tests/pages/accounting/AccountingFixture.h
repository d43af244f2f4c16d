#pragma once
// Shared by the accounting page's tests: a shop with its owner signed in and the clock fixed
// (today is 2026-03-10), bills and suppliers saved in a line, the page over them with its rebuilds
// let through, the toasts on show and the modal forms driven as a user would.

#include "AccountingPageTestAccess.h"
#include "ModalDriver.h"
#include "PageFixture.h"
#include "ToastReader.h"

#include "core/PermissionMatrix.h"
#include "store/VaultDatabase.h"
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

class AccountingFixture : public PageFixture
{
public:
    static inline const QString kTenant = QStringLiteral("tenant-books-1");

    AccountingFixture()
        : PageFixture(kTenant)
    {
    }

    bool open(const QString& baseCurrency = QStringLiteral("KES")) { return openShop(baseCurrency); }
    bool openWithEmptyCurrency() { return openShop(QString()); }

    // Hands the shop to a staff member whose role has these levels (every other key full access).
    bool operateAs(const QMap<QString, AccessLevel>& levels)
    {
        PermissionMatrix m(AccessLevel::FullAccess);
        for (auto it = levels.cbegin(); it != levels.cend(); ++it)
            m.setLevel(it.key(), it.value(), false);
        return operateAsNewRole(QStringLiteral("Books Role"), m.toJsonString());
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
        const QString id = b.id.isEmpty() ? VaultDatabase::newUuid() : b.id;
        b.id = id;
        store().upsertExpenseBill(b, false);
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

    // The page over what is stored so far, its first rebuild done.
    AccountingPage& page(SyncEngine* sync = nullptr)
    {
        if (!pagePtr) {
            pagePtr = std::make_unique<AccountingPage>(&store(), sync);
            pagePtr->resize(1360, 800);
            access = std::make_unique<AccountingPageTestAccess>(*pagePtr);
            pagePtr->refresh();
            settle();
        }
        return *pagePtr;
    }
    AccountingPageTestAccess& a()
    {
        page();
        return *access;
    }
    // Lets the coalesced rebuild run.
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QStringList toasts() { return toastTextsOn(page().window()); }
    void clearToasts() { clearToastsOn(page().window()); }

    // Runs open (which shows a modal form), hands the form to fill once it shows, then clicks the
    // button with that text; the form's toasts are noted before it closes. Returns whether the
    // form was still open after the click (it is then closed).
    bool driveForm(const std::function<void()>& open, const std::function<void(QDialog*)>& fill,
                   const QString& buttonText, QStringList* formToasts = nullptr)
    {
        bool stayedOpen = false;
        whenModalShows<QDialog>([&](QDialog* d) {
            if (fill)
                fill(d);
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == buttonText) {
                    b->click();
                    break;
                }
            stayedOpen = d->isVisible();
            if (formToasts)
                *formToasts = toastTextsOn(d);
            if (stayedOpen)
                d->reject();
        });
        open();
        settle();
        return stayedOpen;
    }

    // Opens a register from the page (open() calls its opener) and hands it to body once it
    // shows; true when it showed.
    bool withRegister(const QString& title, const std::function<void()>& open,
                      const std::function<void(QDialog*)>& body = {})
    {
        page();
        bool shown = false;
        QObject watch;
        whenModalTitled(&watch, title, [&](QDialog* d) {
            shown = true;
            if (body)
                body(d);
        });
        open();
        settle();
        return shown;
    }

private:
    std::unique_ptr<AccountingPage> pagePtr;
    std::unique_ptr<AccountingPageTestAccess> access;
};

// The button of that text among the widget's children, or null.
inline QPushButton* buttonWithText(const QWidget* w, const QString& text)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// The rows of a register's rights test: the level of its key, whether it opens, whether it writes.
inline void addRegisterRightsRows()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("writes");
    QTest::newRow("full access") << int(AccessLevel::FullAccess) << true << true;
    QTest::newRow("view only") << int(AccessLevel::ViewOnly) << true << false;
    QTest::newRow("no access") << int(AccessLevel::Locked) << false << false;
}

// A record set-up run before a table row's check.
using BooksSetup = std::function<void(AccountingFixture&)>;

} // namespace zuvenika::test

Q_DECLARE_METATYPE(zuvenika::test::BooksSetup)
