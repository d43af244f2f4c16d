// The customer editor and removal: a new customer saved trimmed, an edit that opens on and writes
// to the stored record, the tier a stored text does not name, a blank name and a refused save that
// keep the editor open, the view-only role; removal that asks, keeps customers with open money and
// leaves a delete for the cloud.
#include "CustomersFixture.h"
#include "RawSqlite.h"
#include "TestRegistry.h"

#include "store/outbox/SyncOutboxEntry.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Counts the sync entries for one customer and one operation. Tests compare with an exact number,
// so a change queued twice fails just like one that was never queued.
int outboxCount(CustomersFixture& f, const QString& id, const QString& operation)
{
    int n = 0;
    for (const SyncOutboxEntry& e : f.store().getOutboxEntries(CustomersFixture::kTenant, true))
        if (e.entity_type == QLatin1String("customer") && e.entity_id == id && e.operation == operation)
            ++n;
    return n;
}

} // namespace

// Each test works on its own fixture and opens the editor through driveForm, which fills the
// fields, presses the named button and tells whether the form stayed open. Toasts raised on the
// form come back through its last argument, and those on the page through f.toasts(). Removals go
// through the directory row's button instead. The tests then read the store, and in places the
// outbox, because a closed form or a toast alone does not prove that anything was saved.
class TstCustomerEditor : public QObject
{
    Q_OBJECT

private slots:
    void addsTrimmed()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        QStringList formToasts;
        const bool stayed = f.driveForm([&] { f.page().openCustomerDialog(); },
                                        [](QDialog* d) {
                                            d->findChild<QLineEdit*>("name")->setText(QStringLiteral("  Amina Wanjiru "));
                                            d->findChild<QLineEdit*>("phone")->setText(QStringLiteral(" 0722 111 222"));
                                            // A limit of zero is entered on purpose and must be
                                            // stored as zero, not replaced by some default.
                                            d->findChild<QDoubleSpinBox*>("creditLimit")->setValue(0);
                                        },
                                        QStringLiteral("Save"), &formToasts);
        // False means the editor closed itself, which it does only after a successful save.
        QVERIFY(!stayed);
        const QList<Customer> all = f.store().getCustomers(CustomersFixture::kTenant);
        QCOMPARE(all.size(), 1);
        QCOMPARE(all[0].name, QStringLiteral("Amina Wanjiru"));
        QCOMPARE(all[0].phone, QStringLiteral("0722 111 222"));
        // The tier was not touched, so this is what a new customer gets by default.
        QCOMPARE(all[0].price_tier, QStringLiteral("retail"));
        QCOMPARE(all[0].credit_limit, 0.0);
        QVERIFY(f.toasts().contains(QStringLiteral("Customer added")));
        QVERIFY(f.toasts().contains(QStringLiteral("Amina Wanjiru")));
        // One save must queue exactly one upsert for the cloud.
        QCOMPARE(outboxCount(f, all[0].id, QStringLiteral("upsert")), 1);
        // Lets the page's pending work finish, so the directory is read after it has picked up the
        // new customer.
        f.settle();
        QCOMPARE(f.a().directoryNames(), QStringList{QStringLiteral("Amina Wanjiru")});
    }

    void aBlankNameKeepsTheEditorOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("spaces") << "   ";
    }
    void aBlankNameKeepsTheEditorOpen()
    {
        QFETCH(QString, name);
        CustomersFixture f;
        QVERIFY(f.open());
        QStringList formToasts;
        QString phoneKept;
        const bool stayed = f.driveForm([&] { f.page().openCustomerDialog(); },
                                        [&](QDialog* d) {
                                            d->findChild<QLineEdit*>("name")->setText(name);
                                            // The phone is filled in so that the blank name is the
                                            // only thing wrong with the form.
                                            d->findChild<QLineEdit*>("phone")->setText(QStringLiteral("0722"));
                                        },
                                        QStringLiteral("Save"), &formToasts);
        QVERIFY(stayed);
        QVERIFY2(formToasts.contains(QStringLiteral("Missing Details")), qPrintable(formToasts.join(u'|')));
        // This toast appears on the editor and not on the page, which is why it is looked for in
        // formToasts.
        QVERIFY(formToasts.contains(QStringLiteral("Enter the customer name.")));
        QVERIFY(f.store().getCustomers(CustomersFixture::kTenant).isEmpty());
    }

    // The row's copy is stale: the editor shows and changes what is stored, and keeps what it
    // does not show.
    void anEditActsOnTheStoredRecord()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        const Customer row = f.customer(QStringLiteral("Baraka Hardware"), [](Customer& c) {
            c.phone = QStringLiteral("0733 000 000");
            c.vehicle_no = QStringLiteral("KBZ 410Q");
            // A tier the editor's list does not offer, used below to see what the form shows and
            // what saving writes.
            c.price_tier = QStringLiteral("gold");
            c.loyalty_points = 7;
        });
        // The stored record moves ahead while row keeps the old phone and 7 points. Any old value
        // that turns up later must have come from the stale copy.
        Customer changed = row;
        changed.phone = QStringLiteral("0733 444 555");
        changed.loyalty_points = 12;
        QVERIFY(f.store().upsertCustomer(changed, false));
        QString phoneShown;
        int tierShown = -1;
        // The stale row is passed in, so only its id can be relied on. The editor has to fetch the
        // rest from the store.
        f.driveForm([&] { f.page().openCustomerDialog(&row); },
                    [&](QDialog* d) {
                        phoneShown = d->findChild<QLineEdit*>("phone")->text();
                        tierShown = d->findChild<QComboBox*>("tier")->currentIndex();
                        QCOMPARE(d->windowTitle(), QStringLiteral("Edit Customer Account"));
                        d->findChild<QLineEdit*>("email")->setText(QStringLiteral("  accounts@baraka.co.ke "));
                    },
                    QStringLiteral("Save"));
        QCOMPARE(phoneShown, QStringLiteral("0733 444 555"));
        QCOMPARE(tierShown, 0); // a tier the list does not name opens as standard retail
        const Customer saved = f.stored(row.id);
        QCOMPARE(saved.email, QStringLiteral("accounts@baraka.co.ke"));
        // The form was never asked to change the phone. Had it been filled from row, saving would
        // have brought back 0733 000 000.
        QCOMPARE(saved.phone, QStringLiteral("0733 444 555"));
        // Points are changed only through the store in this test, so 12 shows that the save starts
        // from the stored record and not from row's 7.
        QCOMPARE(saved.loyalty_points, 12);
        QCOMPARE(saved.vehicle_no, QStringLiteral("KBZ 410Q"));
        // Saving writes the tier on display, so "gold" turns into "retail" even though the user
        // only edited the e-mail address.
        QCOMPARE(saved.price_tier, QStringLiteral("retail"));
        // Still one customer: the edit updated the record under its id and did not add another.
        QCOMPARE(f.store().getCustomers(CustomersFixture::kTenant).size(), 1);
        QVERIFY(f.toasts().contains(QStringLiteral("Customer updated")));
    }

    void aCustomerGoneStopsTheEdit()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        const Customer row = f.customer(QStringLiteral("Gone Soon"));
        f.page();
        // Deletes the record behind the page's back, as another till or a sync could, while row
        // still describes it.
        QVERIFY(f.store().deleteCustomer(CustomersFixture::kTenant, row.id));
        bool opened = false;
        // Expected never to fire. If an editor does open, it is closed at once, so the test fails
        // on its check and does not hang in a modal dialog.
        whenModalShowsWithin<QDialog>(&f.page(), [&](QDialog* d) {
            opened = true;
            d->reject();
        });
        f.page().openCustomerDialog(&row);
        f.settle();
        QVERIFY(!opened);
        QVERIFY(f.toasts().contains(QStringLiteral("Record changed")));
        // Editing a stale row must not bring the deleted customer back.
        QVERIFY(f.store().getCustomers(CustomersFixture::kTenant).isEmpty());
    }

    void aRefusedSaveKeepsTheEditorOpen()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        f.page();
        {
            // A second connection to the same database plants the trigger. The inner block ends
            // its life before the page tries to save.
            RawSqlite raw(f.dbPath());
            // RAISE(ABORT) makes SQLite fail the insert with this message, which gives a real
            // store error without filling a disk.
            QVERIFY(raw.exec("CREATE TRIGGER no_customers BEFORE INSERT ON customers "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        }
        QStringList formToasts;
        const bool stayed =
            f.driveForm([&] { f.page().openCustomerDialog(); },
                        [](QDialog* d) { d->findChild<QLineEdit*>("name")->setText(QStringLiteral("Amina")); },
                        QStringLiteral("Save"), &formToasts);
        // The form has to stay open, or the user would lose what was typed.
        QVERIFY(stayed);
        QVERIFY2(formToasts.contains(QStringLiteral("Not saved")), qPrintable(formToasts.join(u'|')));
        // No success message may appear on the page beside the failure shown on the form.
        QVERIFY(!f.toasts().contains(QStringLiteral("Customer added")));
    }

    void aViewOnlyRoleGetsNoEditor()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        // Only the directory's right is lowered. The editor must be refused before it opens, not
        // when it is saved.
        QVERIFY(f.operateAs({{QStringLiteral("customers.directory"), AccessLevel::ViewOnly}}));
        bool opened = false;
        whenModalShowsWithin<QDialog>(&f.page(), [&](QDialog* d) {
            opened = true;
            d->reject();
        });
        f.page().openCustomerDialog();
        f.settle();
        QVERIFY(!opened);
        QVERIFY(f.toasts().contains(QStringLiteral("View-only access")));
    }

    void removal_data()
    {
        QTest::addColumn<double>("debt");
        QTest::addColumn<double>("wallet");
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QString>("toast");
        QTest::newRow("settled, yes") << 0.0 << 0.0 << int(QMessageBox::Yes) << true << "Customer removed";
        // Less than one cent is treated as settled. Together with the 0.01 row below, this pins
        // the boundary on both sides.
        QTest::newRow("0.009 is settled") << 0.009 << 0.0 << int(QMessageBox::Yes) << true << "Customer removed";
        QTest::newRow("no keeps it") << 0.0 << 0.0 << int(QMessageBox::No) << false << "";
        // Open money stops the removal before any question is asked, which the answer of 0 stands
        // for.
        QTest::newRow("owing 0.01") << 0.01 << 0.0 << 0 << false << "Customer Not Removed";
        // A prepaid balance is money the shop owes the customer, so it blocks removal just as a
        // debt does.
        QTest::newRow("5.00 in the wallet") << 0.0 << 5.0 << 0 << false << "Customer Not Removed";
    }
    void removal()
    {
        QFETCH(double, debt);
        QFETCH(double, wallet);
        QFETCH(int, answer);
        QFETCH(bool, removed);
        QFETCH(QString, toast);
        CustomersFixture f;
        QVERIFY(f.open());
        const Customer c = f.customer(QStringLiteral("Chebet Stores"), [&](Customer& x) { x.opening_debt = debt; });
        // The money goes in through a proper top-up, and rows without a wallet amount skip the
        // call.
        if (wallet > 0)
            QVERIFY(f.store().topUpCustomerWallet(CustomersFixture::kTenant, c.id, wallet, QStringLiteral("Cash"),
                                                  QString(), nullptr));
        f.page();
        // The directory has to be filled before the click below, which addresses the customer by
        // row number.
        f.settle();
        QString asked;
        // Records the box's title and text before closing it. If no box appears, asked stays
        // empty, and that is what the rows with answer 0 expect.
        whenModalShowsWithin<QMessageBox>(&f.page(), [&](QMessageBox* box) {
            asked = box->windowTitle() + u'|' + box->text();
            box->done(answer);
        });
        f.a().clickDirectoryButton(0, CustomerTableModel::RemoveButton);
        f.settle();
        QCOMPARE(asked, answer ? QStringLiteral("Remove Customer|Remove Chebet Stores?") : QString());
        QCOMPARE(f.store().getCustomers(CustomersFixture::kTenant).isEmpty(), removed);
        // Only an actual removal may queue a delete. An entry left by a refused one would remove
        // the customer in the cloud while the shop still has it.
        QCOMPARE(outboxCount(f, c.id, QStringLiteral("delete")), removed ? 1 : 0);
        // Answering No is silent, so this row accepts no toast at all.
        if (toast.isEmpty())
            QVERIFY(f.toasts().isEmpty());
        else
            QVERIFY2(f.toasts().contains(toast), qPrintable(f.toasts().join(u'|')));
        QCOMPARE(f.a().directoryNames().isEmpty(), removed);
    }

    void aRefusedRemovalSaysSo()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        f.customer(QStringLiteral("Chebet Stores"));
        f.page();
        {
            RawSqlite raw(f.dbPath());
            // Blocks the delete inside SQLite, so the page's own checks pass, the question is
            // answered Yes, and the store is what refuses.
            QVERIFY(raw.exec("CREATE TRIGGER keep_customers BEFORE DELETE ON customers "
                             "BEGIN SELECT RAISE(ABORT, 'locked'); END;"));
        }
        whenModalShows<QMessageBox>([](QMessageBox* box) { box->done(QMessageBox::Yes); });
        f.a().clickDirectoryButton(0, CustomerTableModel::RemoveButton);
        f.settle();
        QVERIFY(f.toasts().contains(QStringLiteral("Not saved")));
        QVERIFY(!f.toasts().contains(QStringLiteral("Customer removed")));
        // The customer must still be on file after the failure, in line with the message shown.
        QCOMPARE(f.store().getCustomers(CustomersFixture::kTenant).size(), 1);
    }
};

ZUVENIKA_TEST_MAIN(TstCustomerEditor)
#include "tst_customereditor.moc"
