// The saved-customer picker: with no customers it opens nothing and the page's toast says so; its
// columns with points, "—" for a missing phone and each customer's debt; the filter over names and
// phones ignoring case; "Select Customer", a double click and Cancel; and the picker as a cashier
// sees it.
#include "TestRegistry.h"
#include "ModalDriver.h"
#include "ShotsOut.h"
#include "StoreFixture.h"

#include "dialogs/pos/CustomerPickerDialog.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/settings/TenantConfig.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// These finders go by object name, so renaming a widget in the dialog makes them return null and
// the tests crash on the first use.
QTableWidget* tableOf(const QDialog& d)
{
    return d.findChild<QTableWidget*>("CustomerPickerTable");
}
QLineEdit* searchOf(const QDialog& d)
{
    return d.findChild<QLineEdit*>("CustomerPickerSearch");
}
QPushButton* selectOf(const QDialog& d)
{
    return d.findChild<QPushButton*>("PrimaryBtn");
}
// Reads one column from top to bottom over rowCount(), which includes hidden rows. The filter test
// therefore expects rows to be taken out of the table, not merely hidden. Each cell must have an
// item, as its text is read without a check.
QStringList column(const QDialog& d, int c)
{
    QStringList out;
    QTableWidget* t = tableOf(d);
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->item(r, c)->text();
    return out;
}

} // namespace

// Two ways in are tested. pick() runs the dialog modally over a page, so a handler registered
// beforehand has to work it and close it. The filter and picture tests construct the dialog
// themselves with customers, debts and a currency, and read it without a modal loop. Most tests
// fill the store through directory(), so their expected rows, points and debts come from that one
// place.
class TstCustomerPicker : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;

    VaultCore& db() { return t->store(); }
    void saveCustomer(const QString& id, const QString& name, const QString& phone, int points, double openingDebt = 0)
    {
        Customer c;
        c.id = id;
        c.tenant_id = db().currentTenantId();
        c.name = name;
        c.phone = phone;
        c.loyalty_points = points;
        c.opening_debt = openingDebt;
        QVERIFY(db().upsertCustomer(c, false));
    }
    // An invoice finds its customer either through an id in the metadata or through the phone.
    // Each caller gives one of the two, which keeps the two ways apart.
    void saveInvoice(const QString& id, double total, const QString& metadata, const QString& phone = QString())
    {
        FinancialDocument d;
        d.id = id;
        d.tenant_id = db().currentTenantId();
        d.doc_type = "invoice";
        d.doc_number = id.toUpper();
        d.status = "unpaid";
        d.grand_total = total;
        d.customer_phone = phone;
        d.created_at = "2026-12-10T08:00:00.000Z";
        d.metadata = metadata;
        QVERIFY(db().saveDocument(d, false));
    }
    // Gives debts of 1,250.25 for Wanjiku (400 opening + 850.25 invoiced), nothing for Otieno, and
    // 99.50 for Baraka. The picker is expected to list them in this order of saving.
    void directory()
    {
        saveCustomer("c-wanjiku", "Wanjiku Kamau", "0712 345 678", 40, 400);
        saveCustomer("c-otieno", "Otieno Ouma", "", 0);
        // Saved in international form while the second invoice carries 0733070707. Both end in
        // 733070707, which is how that invoice reaches Baraka.
        saveCustomer("c-baraka", "Baraka Hardware", "+254 733 070 707", 1200);
        saveInvoice("inv-1", 850.25, R"({"customer_id":"c-wanjiku"})");
        saveInvoice("inv-2", 99.5, QString(), "0733070707"); // no id: the phone decides
    }

private slots:
    // Runs once, before any dialog is built.
    void initTestCase() { IconFont::init(); }
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
        QVERIFY(t->open());
    }
    void cleanup() { t.reset(); }

    void noSavedCustomersOpensNothing()
    {
        QWidget page;
        page.resize(800, 600);
        page.show();
        Customer picked;
        // A marker: if pick() wrote to its output without a choice having been made, this name
        // would be gone.
        picked.name = "untouched";
        QCOMPARE(CustomerPickerDialog::pick(&page, &t->whole(), &picked), CustomerPickerDialog::Result::NoSavedCustomers);
        QCOMPARE(picked.name, QStringLiteral("untouched"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // pick() only reports that there are no customers. Showing the toast is a separate call,
        // made by whoever asked for the pick.
        CustomerPickerDialog::showNoSavedCustomersToast(&page);
        QStringList shown;
        // Gathers the text of every label on every toast card, so the checks do not depend on how
        // the card is laid out.
        for (QFrame* f : page.findChildren<QFrame*>("FloatingToastCard"))
            for (QLabel* l : f->findChildren<QLabel*>())
                if (!l->text().isEmpty())
                    shown << l->text();
        QVERIFY2(shown.contains("No Saved Customers Yet"), qPrintable(shown.join(" | ")));
        QVERIFY(shown.contains(QString::fromUtf8("Type the customer's Name & Phone directly \u2014 they will be "
                                                 "auto-enrolled into Loyalty Points on checkout!")));
        // Without a store nothing happens at all.
        QCOMPARE(CustomerPickerDialog::pick(&page, nullptr, &picked), CustomerPickerDialog::Result::Cancelled);
    }

    void columnsPointsAndDebts()
    {
        directory();
        // The whole configuration is read, changed and written back, so only the currency differs.
        // It is saved before pick() runs, because pick() is given no currency and has to take it
        // from the store.
        TenantConfig tenant = db().tenantConfig();
        tenant.base_currency = "UGX";
        QVERIFY(db().saveTenantConfig(tenant));
        QWidget page;
        // Registered before pick(), which does not return while the dialog is open. The checks run
        // inside that wait, and the reject() at their end is what lets pick() return.
        whenModalShows<CustomerPickerDialog>([](CustomerPickerDialog* d) {
            QTableWidget* table = tableOf(*d);
            QCOMPARE(table->columnCount(), 4);
            QStringList headers;
            for (int c = 0; c < 4; ++c)
                headers << table->horizontalHeaderItem(c)->text();
            // The extra parentheses are needed: the preprocessor would otherwise split the braced
            // list at its commas into separate macro arguments.
            QCOMPARE(headers, (QStringList{"Customer", "Phone", "Loyalty Pts", "Credit / Deni Owed"}));
            QCOMPARE(column(*d, 0), (QStringList{"Wanjiku Kamau", "Otieno Ouma", "Baraka Hardware"}));
            QCOMPARE(column(*d, 1), (QStringList{"0712 345 678", QString::fromUtf8("\u2014"), "+254 733 070 707"}));
            // Points are plain, so 1200 has no thousands separator, while the debts in the next
            // check have one along with two decimals.
            QCOMPARE(column(*d, 2), (QStringList{"40 pts", "0 pts", "1200 pts"}));
            QCOMPARE(column(*d, 3), (QStringList{"UGX 1,250.25", "UGX 0.00", "UGX 99.50"}));
            // The first row is already chosen when the dialog opens, so "Select Customer" works
            // without a click in the table. The next check shows that the whole row is selected,
            // first column to last.
            QCOMPARE(table->currentRow(), 0);
            QVERIFY(table->item(0, 0)->isSelected() && table->item(0, 3)->isSelected());
            QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
            QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
            QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
            QCOMPARE(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
            QCOMPARE(table->horizontalHeader()->sectionResizeMode(3), QHeaderView::ResizeToContents);
            QCOMPARE(table->verticalHeader()->defaultSectionSize(), 42);
            QCOMPARE(d->windowTitle(), QStringLiteral("Select Saved Customer (Loyalty & Credit Account)"));
            QCOMPARE(searchOf(*d)->placeholderText(), QStringLiteral("Search customer by name or phone..."));
            QCOMPARE(selectOf(*d)->text(), QStringLiteral("Select Customer"));
            d->reject();
        });
        Customer picked;
        QCOMPARE(CustomerPickerDialog::pick(&page, &t->whole(), &picked), CustomerPickerDialog::Result::Cancelled);
        QVERIFY(picked.id.isEmpty());
    }

    void filter_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("names");
        // Matches text anywhere in the phone as it was saved, spaces included: "0712 345 678"
        // starts with it and "+254 733 070 707" has it in "070". Otieno has no phone.
        QTest::newRow("07 in the phone") << "07" << QStringList{"Wanjiku Kamau", "Baraka Hardware"};
        QTest::newRow("name, other case, spaces") << "  wanJIKU " << QStringList{"Wanjiku Kamau"};
        // Found in "Ouma" whatever the case; neither of the other two names contains these letters
        // together.
        QTest::newRow("part of a name") << "ou" << QStringList{"Otieno Ouma"};
        QTest::newRow("blank") << "   " << QStringList{"Wanjiku Kamau", "Otieno Ouma", "Baraka Hardware"};
        QTest::newRow("nobody") << "zzz" << QStringList{};
        // The plus sign is taken as an ordinary character. In a regular expression it would be an
        // operator with nothing before it to repeat.
        QTest::newRow("plus sign of a phone") << "+254" << QStringList{"Baraka Hardware"};
    }
    void filter()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, names);
        directory();
        const QList<Customer> all = db().getCustomers(db().currentTenantId());
        // The debts are computed for the same list that the dialog gets. The currency is passed in
        // here, so the tenant's setting plays no part.
        CustomerPickerDialog d(all, db().computeCustomerDebtBalances(db().currentTenantId(), all), "KES");
        // No event loop runs between this and the checks, so the table has to be filtered at once,
        // within the text change.
        searchOf(d)->setText(search);
        QCOMPARE(column(d, 0), names);
        // After each filtering the first remaining row becomes current, or none (-1) when nobody
        // is left. A selection kept from the longer list would point at the wrong customer.
        QCOMPARE(tableOf(d)->currentRow(), names.isEmpty() ? -1 : 0);
        Customer first;
        QCOMPARE(d.selectedCustomer(&first), !names.isEmpty());
        if (!names.isEmpty())
            QCOMPARE(first.name, names.first());
        // Debts follow their customers through the filter.
        if (names == QStringList{"Baraka Hardware"})
            QCOMPARE(tableOf(d)->item(0, 3)->text(), QStringLiteral("KES 99.50"));
    }

    void choosing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("pickedId");
        // Row 1 means different people before and after filtering: Otieno in the full list, Baraka
        // among the two matches for "07". The picked id shows that the filtered list is the one
        // used.
        QTest::newRow("Select Customer on a filtered row") << "select" << "07" << 1
                                                           << int(CustomerPickerDialog::Result::Picked) << "c-baraka";
        QTest::newRow("double click any cell") << "double" << "" << 1 << int(CustomerPickerDialog::Result::Picked)
                                               << "c-otieno";
        // A row is made current first, so this shows that a mere selection is not handed over on
        // Cancel.
        QTest::newRow("Cancel") << "cancel" << "" << 2 << int(CustomerPickerDialog::Result::Cancelled) << "";
        // The button still ends the dialog when the table is empty, and pick() then reports
        // Cancelled instead of a pick without a customer.
        QTest::newRow("Select with nobody shown") << "select" << "zzz" << -1
                                                  << int(CustomerPickerDialog::Result::Cancelled) << "";
    }
    void choosing()
    {
        QFETCH(QString, how);
        QFETCH(QString, search);
        QFETCH(int, row);
        QFETCH(int, result);
        QFETCH(QString, pickedId);
        directory();
        QWidget page;
        // Captures copies of the row's values. Like the other handlers, it must be in place before
        // pick() is called and must end with the dialog closed.
        whenModalShows<CustomerPickerDialog>([=](CustomerPickerDialog* d) {
            searchOf(*d)->setText(search);
            QTableWidget* table = tableOf(*d);
            // Set after the search, as filtering rebuilds the rows. With -1 the table has no row
            // to choose and is left alone.
            if (row >= 0)
                table->setCurrentCell(row, 0);
            if (how == "select") {
                selectOf(*d)->click();
            } else if (how == "double") {
                // As the mouse delivers it: press, release, double-click, release.
                const QPoint at = table->visualItemRect(table->item(row, 2)).center();
                // A table receives mouse input through its viewport, and visualItemRect() gives
                // viewport coordinates, so the events go there and not to the table itself.
                QTest::mousePress(table->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, at);
                // Built by hand so that exactly one double-click event follows the first press and
                // release. sendEvent() delivers it before returning.
                QMouseEvent second(QEvent::MouseButtonDblClick, at, table->viewport()->mapToGlobal(at),
                                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(table->viewport(), &second);
                QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, at);
            } else {
                d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
            }
        });
        Customer picked;
        QCOMPARE(int(CustomerPickerDialog::pick(&page, &t->whole(), &picked)), result);
        QCOMPARE(picked.id, pickedId);
        // The id alone could be right in a half-filled record, so another field is compared with
        // what directory() saved.
        if (pickedId == "c-baraka")
            QCOMPARE(picked.phone, QStringLiteral("+254 733 070 707"));
        // pick() must not leave its dialog behind as a child of the page, or one would pile up
        // with every use.
        QVERIFY(page.findChildren<CustomerPickerDialog*>().isEmpty());
    }

    // As a cashier sees it; saved as a PNG file when ZUVENIKA_SHOTS_OUT names a folder.
    void pickerAsShown()
    {
        // Applied before the dialog is constructed, so that it is built and measured in the theme
        // it is pictured in.
        Theme::apply(*qApp, false);
        directory();
        saveCustomer("c-amina", "Amina Said", "0722 111 000", 15);
        saveCustomer("c-kiosk", "Mama Mboga Kiosk", "0701 234 567", 310, 1500);
        const QList<Customer> all = db().getCustomers(db().currentTenantId());
        CustomerPickerDialog d(all, db().computeCustomerDebtBalances(db().currentTenantId(), all), "KES");
        d.show();
        // Size and picture are only meaningful once the window is really on display; the short
        // wait after this gives painting time to finish.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::qWait(100);
        // Five customers are listed here, and the window still has to keep its set size of 620 by
        // 420.
        QCOMPARE(d.size(), QSize(620, 420));
        const QImage shot = grabAsShown(&d);
        QVERIFY(!shot.isNull());
        QVERIFY(saveShotIfAsked(shot, QStringLiteral("customer-picker.png")));
        QCOMPARE(firstCutControl(&d), QString());
    }
};

ZUVENIKA_TEST_MAIN(TstCustomerPicker)
#include "tst_customerpicker.moc"
