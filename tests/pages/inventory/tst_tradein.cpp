// The trade-in register: the receipted top-up and a pure buy-back as the row shows them, the
// walk-in name, a traded item without serial, the new item on the product table, a refusal, and a
// receipt that cannot be saved leaving nothing behind.
#include "TestRegistry.h"
#include "IntakeDriver.h"
#include "InventoryFixture.h"
#include "RawSqlite.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/warehouse/CustomerTradeInRecord.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The money fields in form order: credit, resale, new gross.
QDoubleSpinBox* moneyOf(QDialog* d, int index)
{
    // The index follows the order in which findChildren meets the boxes in the widget tree, so a
    // money box added ahead of the others shifts these numbers. QList::value returns null for an
    // index past the end.
    return d->findChildren<QDoubleSpinBox*>().value(index);
}

} // namespace

// Qt Test runs init and cleanup around each data row as well as each function, so the two rows of
// exchange start from separate fixtures and record, receipt and item counts begin afresh.
class TstTradeIn : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;

    // Valid between init and cleanup, while f holds a fixture.
    VaultCore& store() { return f->store(); }

    VaultDatabase& whole() { return f->whole(); }
    // Reads the store anew at each call, so the checks see what was saved and not what the dialog
    // believes it saved.
    std::vector<CustomerTradeInRecord> records() { return store().getCustomerTradeIns(InventoryFixture::kTenant); }
    int receipts() { return store().getDocuments(InventoryFixture::kTenant, "receipt").size(); }
    // A failed check inside body returns from that lambda alone, and the QVERIFY here returns from
    // this helper alone. The lines after a withDialog call therefore still run when something
    // failed while the dialog was open.
    void withDialog(const std::function<void(QDialog*, QTableView*)>& body)
    {
        QVERIFY(whileDialogShows([this] { f->page().openCustomerTradeInDialog(); },
                                 [&](QDialog* d) { body(d, registerTable(d)); }));
    }

private slots:
    void init()
    {
        f = std::make_unique<InventoryFixture>();
        // A failure here makes Qt Test skip the test function for this row, so no body runs on a
        // fixture that did not open.
        QVERIFY(f->open());
    }
    void cleanup()
    {
        // Runs while the fixture, its page and its store still exist; reset then ends them.
        dropDeskAnswers();
        f.reset();
    }

    void exchange_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<double>("gross");
        QTest::addColumn<QString>("shownCustomer");
        QTest::addColumn<QString>("topUp");
        // The credit of 35,000 is not typed by the test, it is the form's opening value. 85,000
        // less 35,000 leaves 50,000 to pay, and %1 stands for the receipt number, known only after
        // the click.
        QTest::newRow("top-up receipted") << "Amina Odhiambo" << "IMEI-356789" << 85000.0 << "Amina Odhiambo\nID: 29384756"
                                          << "KES 50,000.00\n%1";
        // 20,000 is below the credit of 35,000, so the top-up shows as 0.00 and no receipt is
        // made. The blanks typed as the name count as no name and give the walk-in one.
        QTest::newRow("pure buy-back, walk-in, no serial")
            << "   " << "" << 20000.0 << "Walk-in Trade-In Client\nID: 29384756" << "KES 0.00\nDirect Buy-Back";
    }
    void exchange()
    {
        QFETCH(QString, customer);
        QFETCH(QString, serial);
        QFETCH(double, gross);
        QFETCH(QString, shownCustomer);
        QFETCH(QString, topUp);
        f->page();
        withDialog([&](QDialog* d, QTableView* t) {
            fieldWith(d, "Customer Full Name")->setText(customer);
            // The blanks around the ID and the device are typed on purpose: the row shows both
            // trimmed, while the ID field itself keeps its text as typed.
            fieldWith(d, "National ID")->setText(" 29384756 ");
            fieldWith(d, "Traded-In Device")->setText(" iPhone 13 128GB ");
            fieldWith(d, "Serial / IMEI")->setText(serial);
            // Credit and resale stay at the opening values, which is where the 35,000 and 46,000
            // of the fourth column come from.
            moneyOf(d, 2)->setValue(gross);
            buttonWith(d, "Complete Trade-In")->click();
            QCOMPARE(rowCount(t), 1);
            // records() returns its vector by value, so the record is copied out before that
            // temporary goes away.
            const CustomerTradeInRecord r = records().front();
            const QString receipt = r.receipt_doc_number;
            QCOMPARE(cellOf(t, 0, 0), r.trade_in_number);
            QCOMPARE(cellOf(t, 0, 1), shownCustomer);
            QCOMPARE(cellOf(t, 0, 2), serial.isEmpty() ? QStringLiteral("iPhone 13 128GB (Grade A)")
                                                       : "iPhone 13 128GB (Grade A)\nSN/IMEI: " + serial);
            QCOMPARE(cellOf(t, 0, 3), QStringLiteral("Credit KES 35,000\nResale KES 46,000"));
            // The buy-back text has no %1, so arg leaves it as it is.
            QCOMPARE(cellOf(t, 0, 4), topUp.arg(receipt));
            QCOMPARE(toastTextsOn(d), (QStringList{"Trade-In Completed \u2014 " + r.trade_in_number,
                                                   receipt.isEmpty() ? QStringLiteral("Intook to catalog stock")
                                                                     : "Intook to catalog stock \u00b7 Top-Up Receipt " + receipt}));
            // The customer and amounts stay for the next trade-in; the asset and serial are cleared.
            QVERIFY(fieldWith(d, "Traded-In Device")->text().isEmpty());
            QCOMPARE(fieldWith(d, "National ID")->text(), QStringLiteral(" 29384756 "));
            // The product table lists the new item while the toast shows.
            f->settle();
            QVERIFY(f->a().rowNames().contains("iPhone 13 128GB [Grade A Trade-In]"));
        });
        const CustomerTradeInRecord r = records().front();
        // The first line of the shown cell is the name, so "Walk-in Trade-In Client" must be
        // stored in the record too and not merely displayed.
        QCOMPARE(r.customer_name, shownCustomer.section('\n', 0, 0));
        QCOMPARE(receipts(), topUp.contains("Buy-Back") ? 0 : 1);
        const InventoryItem item = f->stored(r.created_inventory_item_id);
        QCOMPARE(item.stock_qty, 1.0);
        // Serial tracking follows the input: on when a serial was typed, off when the field was
        // empty.
        QCOMPARE(item.track_serials, !serial.isEmpty());
        // The entry is searched by its type because other events may stand among the five asked
        // for.
        const QList<SecurityAuditEvent> log = store().getSecurityAuditLog(InventoryFixture::kTenant, 5);
        const auto audit = std::find_if(log.cbegin(), log.cend(),
                                        [](const SecurityAuditEvent& e) { return e.event_type == "customer_trade_in"; });
        // Returns from the test when nothing was found, so the end iterator is not dereferenced
        // below.
        QVERIFY(audit != log.cend());
        QVERIFY(audit->summary.endsWith("SN: " + (serial.isEmpty() ? QStringLiteral("N/A") : serial) + ")"));
    }

    void blankAssetIsBlocked()
    {
        withDialog([&](QDialog* d, QTableView* t) {
            buttonWith(d, "Complete Trade-In")->click();
            QCOMPARE(toastTextsOn(d), (QStringList{"Trade-In Blocked",
                                                   "Enter traded-in item description and agreed trade-in credit valuation."}));
            QCOMPARE(rowCount(t), 0);
        });
        QVERIFY(records().empty());
    }

    // The receipt cannot be written: no record, no new item, and the register says what failed.
    void failedReceiptLeavesNothing()
    {
        // Counted beforehand, so the comparison at the end holds however many items the fixture
        // starts with.
        const int items = store().getInventoryItems(InventoryFixture::kTenant, false).size();
        // The trigger belongs to the database schema, so it also stops the store's own insert. No
        // amounts are typed below: the test counts on the opening amounts leaving a top-up, since
        // a pure buy-back writes no receipt and would not reach the trigger.
        QVERIFY(RawSqlite(f->dbPath()).exec("CREATE TRIGGER no_receipt BEFORE INSERT ON documents "
                                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        withDialog([&](QDialog* d, QTableView* t) {
            fieldWith(d, "Traded-In Device")->setText("Solar Battery 100Ah");
            buttonWith(d, "Complete Trade-In")->click();
            QCOMPARE(toastTextsOn(d).value(0), QStringLiteral("Trade-In Blocked"));
            // The wording is left open and just has to be present; value(1) is empty when there is
            // no second text, so a bare title fails as well.
            QVERIFY(!toastTextsOn(d).value(1).isEmpty());
            QCOMPARE(rowCount(t), 0);
            QCOMPARE(fieldWith(d, "Traded-In Device")->text(), QStringLiteral("Solar Battery 100Ah")); // kept to retry
        });
        QVERIFY(records().empty());
        QCOMPARE(store().getInventoryItems(InventoryFixture::kTenant, false).size(), items);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it.
ZUVENIKA_TEST_MAIN(TstTradeIn)
#include "tst_tradein.moc"
