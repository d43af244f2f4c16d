// Customer trade-ins: the traded item's own stock item and serial, the receipt of the net top-up,
// a serial the shop once sold coming back as the same unit, what the books show, and that a refused
// or failed trade-in changes nothing.
#include "LedgerBalances.h"
#include "StoreFixture.h"
#include "TestRegistry.h"
#include "WarehouseChecks.h"

#include "store/VaultCore.h"
#include "store/counter/FxRate.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/warehouse/CustomerTradeInRecord.h"
#include "store/sales/SerialUnitRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Runs customer trade-ins through recordCustomerTradeInExchange and checks what they leave behind.
// A record built here goes in and comes back filled with its number, resale price and item id,
// which lead on to the stock item, serial unit, receipt, audit event and ledger balances. After a
// refused or failed call the same places are counted again to show that nothing was written. Some
// checks ask the store itself, others read its database file through a separate raw connection.
// The customer name is padded on purpose, since the receipt must show it trimmed.
CustomerTradeInRecord tradeIn(double credit, double gross, const QString& serial = QString())
{
    CustomerTradeInRecord r;
    r.customer_name = " Amina Odhiambo ";
    r.customer_id_number = "29384756";
    r.traded_item_name = "Laptop 14in";
    r.serial_or_imei = serial;
    r.condition_grade = "Grade B";
    r.agreed_trade_in_credit = credit;
    r.new_purchase_gross_amount = gross;
    return r;
}

} // namespace

class TstTradeIns : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // Reads the database file over its own short-lived connection, so the result is what was
    // committed and not what the store holds in memory.
    int count(const char* sql) { return RawSqlite(t->dbPath(), true).scalar(sql).toInt(); }

private slots:
    // Qt Test calls this before every test function and every data row, so trade-in numbers start
    // again at TRD-0001 each time. The date matters too: the receipt number is expected to begin
    // with RCP-202603-.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // A Laptop 14in of grade B for 20,000 against a new purchase of 50,000.
    void laptopExchange()
    {
        // The blanks around the serial are part of the test: the unit must be stored without them,
        // while the audit summary keeps the text as given.
        CustomerTradeInRecord r = tradeIn(20000, 50000, " SN-LAP-001 ");
        FinancialDocument receipt;
        // Created before the call so that it catches every signal. The whole exchange, with item,
        // serial, receipt and record, must announce itself once.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        // The blank tenant stands for the tenant the store was opened with: the balances further
        // down are read under t1. The record is passed in and filled in place, so the checks on r
        // below look at what the call wrote back.
        QVERIFY2(db().recordCustomerTradeInExchange("", r, "New Upgrade Device", &receipt, &error), qPrintable(error));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(r.trade_in_number, QStringLiteral("TRD-0001"));
        // No resale price was given, so one is worked out from the credit: 20,000 x 1.25 = 25,000.
        // The stock item below takes it as its selling price and the credit as its cost.
        QCOMPARE(r.estimated_resale_price, 25000.0);
        QCOMPARE(r.currency, QStringLiteral("KES"));

        const InventoryItem item = stored(db(), r.created_inventory_item_id);
        QCOMPARE(item.name, QStringLiteral("Laptop 14in [Grade B Trade-In]"));
        QCOMPARE(item.sku, QStringLiteral("TRD-0001"));
        QCOMPARE(item.stock_qty, 1.0);
        QCOMPARE(item.cost_price, 20000.0);
        QCOMPARE(item.unit_price, 25000.0);
        QVERIFY(item.track_serials);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0); // saved with its opening stock: the family's event records it
        SerialUnitRecord unit;
        // The lookup ignores case: lower case finds the unit, which is still stored in the
        // capitals it was given in.
        QVERIFY(db().findSerialUnit("", "sn-lap-001", &unit));
        QCOMPARE(unit.item_id, item.id);
        QCOMPARE(unit.serial_number, QStringLiteral("SN-LAP-001"));
        QCOMPARE(unit.status, QStringLiteral("in_stock"));
        QCOMPARE(unit.warranty_months, 3);

        QCOMPARE(r.receipt_doc_number, receipt.doc_number);
        // Only the prefix with year and month is compared, so the test does not depend on how the
        // rest of the number is formed.
        QVERIFY(receipt.doc_number.startsWith("RCP-202603-"));
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.customer_name, QStringLiteral("Amina Odhiambo"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.notes, QStringLiteral("Part-Exchange TRD-0001: Gross KES 50000.00 less Trade-In Credit KES "
                                               "20000.00 (Laptop 14in)"));
        QCOMPARE(receipt.line_items.size(), 1);
        QCOMPARE(receipt.line_items[0].name, QStringLiteral("New Upgrade Device (Net after Trade-In TRD-0001)"));
        QCOMPARE(receipt.line_items[0].unit, QStringLiteral("exch"));
        // The receipt has a single line for what is left to pay: 50,000 gross less 20,000 credit
        // is 30,000. The gross and the credit appear only in the notes.
        QCOMPARE(receipt.line_items[0].unit_price, 30000.0);
        QCOMPARE(receipt.line_items[0].tax_rate, 0.0); // the receipt charges no tax
        QCOMPARE(receipt.subtotal, 30000.0);
        QCOMPARE(receipt.grand_total, 30000.0);
        QCOMPARE(receipt.tax_total, 0.0);

        const QList<SecurityAuditEvent> events = eventsOfType(db(), "customer_trade_in");
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].severity, QStringLiteral("info"));
        // The two blanks after "SN:" and the one before the bracket come from the untrimmed serial
        // in the record.
        QCOMPARE(events[0].summary, QString::fromUtf8("Intook Trade-In TRD-0001 (Laptop 14in \u00b7 Credit KES 20000.00 "
                                                      "\u00b7 SN:  SN-LAP-001 )"));
        QCOMPARE(db().getCustomerTradeIns("").front().id, r.id);
        // Two pairs of equal amounts: the receipt puts 30,000 on 1020 and 4000, and the item taken
        // in puts 20,000 on 1200 and 3000. The noReceipt test shows the second pair on its own.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1020=30000.00 1200=20000.00 3000=20000.00 4000=30000.00"));
    }

    void defaults_data()
    {
        // The first four columns are what the caller gives, the last four what must come out. A
        // resale of 0 means that none was given.
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("description");
        QTest::addColumn<double>("resale");
        QTest::addColumn<QString>("payer");
        QTest::addColumn<QString>("paidBy");
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("resaleAfter");
        QTest::newRow("walk-in") << "  " << "Cash" << "Phone" << 0.0 << "Walk-in Trade-In Client" << "Cash"
                                 << "Phone (Net after Trade-In TRD-0001)" << 25000.0;
        QTest::newRow("no payment method") << "Amina" << "" << "Phone" << 0.0 << "Amina" << "M-Pesa"
                                           << "Phone (Net after Trade-In TRD-0001)" << 25000.0;
        QTest::newRow("no description") << "Amina" << "Cash" << " " << 0.0 << "Amina" << "Cash"
                                        << "Upgrade Purchase (Net after Trade-In TRD-0001)" << 25000.0;
        // A resale price above 0 is kept: 31,000 stays and is not replaced by the 25,000 worked
        // out from the credit.
        QTest::newRow("a resale price given stays") << "Amina" << "Cash" << "Phone" << 31000.0 << "Amina" << "Cash"
                                                    << "Phone (Net after Trade-In TRD-0001)" << 31000.0;
    }
    void defaults()
    {
        QFETCH(QString, customer);
        QFETCH(QString, method);
        QFETCH(QString, description);
        QFETCH(double, resale);
        CustomerTradeInRecord r = tradeIn(20000, 50000);
        r.customer_name = customer;
        r.payment_method = method;
        r.estimated_resale_price = resale;
        FinancialDocument receipt;
        QVERIFY(db().recordCustomerTradeInExchange("", r, description, &receipt, nullptr));
        // QTEST compares with the column of that name in the current row, which is why the
        // expected columns are not fetched above.
        QTEST(receipt.customer_name, "payer");
        QTEST(receipt.payment_method, "paidBy");
        // value(0) gives an empty line when the receipt has none, so the test then fails on the
        // comparison instead of stopping on a bad index.
        QTEST(receipt.line_items.value(0).name, "line");
        QTEST(r.estimated_resale_price, "resaleAfter");
        // The price must reach the saved item as well as the record handed back to the caller.
        QTEST(stored(db(), r.created_inventory_item_id).unit_price, "resaleAfter");
        // Without a serial: no tracking, no unit, and "N/A" in the audit.
        QVERIFY(!stored(db(), r.created_inventory_item_id).track_serials);
        QCOMPARE(count("SELECT COUNT(*) FROM product_serials"), 0);
        QVERIFY(eventsOfType(db(), "customer_trade_in").value(0).summary.endsWith("SN: N/A)"));
    }

    void noReceipt_data()
    {
        QTest::addColumn<double>("gross");
        // The three nets are 20,000 - 20,000 = 0, 15,000 - 20,000 = -5,000 and 20,000.004 - 20,000
        // = 0.004. The last is above zero but comes to 0.00 in two decimals, so it too must give
        // no receipt.
        QTest::newRow("credit equal to the gross") << 20000.0;
        QTest::newRow("credit above the gross") << 15000.0;
        QTest::newRow("a net of 0.004") << 20000.004;
    }
    void noReceipt()
    {
        QFETCH(double, gross);
        CustomerTradeInRecord r = tradeIn(20000, gross);
        FinancialDocument untouched;
        // A marker value: if the call wrote to the receipt although none was made, the number
        // would no longer read "untouched".
        untouched.doc_number = "untouched";
        QVERIFY(db().recordCustomerTradeInExchange("", r, "Phone", &untouched, nullptr));
        QVERIFY(r.receipt_doc_number.isEmpty());
        QCOMPARE(untouched.doc_number, QStringLiteral("untouched"));
        QCOMPARE(count("SELECT COUNT(*) FROM documents"), 0);
        QCOMPARE(stored(db(), r.created_inventory_item_id).stock_qty, 1.0);
        QCOMPARE(eventsOf(db(), "customer_trade_in"), 1);
        // Only the item's value is in the books. With a gross of 15,000 the 5,000 of credit left
        // over does not show in any balance.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1200=20000.00 3000=20000.00"));
    }

    // A serial the shop sold earlier comes back as its one unit, now on the trade-in's item.
    void aSerialSoldEarlierIsTakenBack()
    {
        // The item starts with no stock. Registering its unit with true as the last argument
        // raises the count to 1, the figure checked at the end of this test.
        QVERIFY(db().upsertInventoryItem(makeItem("t1", "phone", "Phone X", 0, 60000, 45000), false));
        QCOMPARE(db().registerSerialUnits("", "phone", QString(), {"IMEI-9"}, 12, true), 1);
        // The sale is set directly in the unit's row, so no sales document is made and the stock
        // of "phone" does not move. The temporary connection closes with this statement, before
        // the store writes again.
        QVERIFY(RawSqlite(t->dbPath()).exec("UPDATE product_serials SET status = 'sold', sold_doc_id = 'd1', "
                                            "sold_doc_number = 'RCP-202601-0001' WHERE serial_number = 'IMEI-9'"));
        // Written in lower case to show that it still matches the stored IMEI-9.
        CustomerTradeInRecord r = tradeIn(20000, 50000, "imei-9");
        r.traded_item_name = "Phone X";
        QString error;
        QVERIFY2(db().recordCustomerTradeInExchange("", r, "Phone Y", nullptr, &error), qPrintable(error));
        // One row means that the old unit was moved to the new item. A second row would leave the
        // shop with two units of one serial.
        QCOMPARE(count("SELECT COUNT(*) FROM product_serials"), 1);
        SerialUnitRecord unit;
        QVERIFY(db().findSerialUnit("", "IMEI-9", &unit));
        QCOMPARE(unit.item_id, r.created_inventory_item_id);
        QCOMPARE(unit.item_name, QStringLiteral("Phone X [Grade B Trade-In]"));
        QCOMPARE(unit.status, QStringLiteral("in_stock"));
        // The link to the earlier sale must go, or a unit in stock would still name the receipt it
        // was sold on.
        QVERIFY(unit.sold_doc_number.isEmpty());
        QCOMPARE(stored(db(), r.created_inventory_item_id).stock_qty, 1.0);
        QCOMPARE(stored(db(), "phone").stock_qty, 1.0); // the earlier item keeps its own count
        // The summary must also say where the unit came from and its former status, because the
        // unit's own row no longer shows either.
        QCOMPARE(eventsOfType(db(), "customer_trade_in").value(0).summary,
                 QString::fromUtf8("Intook Trade-In TRD-0001 (Phone X \u00b7 Credit KES 20000.00 \u00b7 SN: imei-9); "
                                   "serial unit taken back from Phone X (item phone, was sold)"));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<double>("credit");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("storedList");
        QTest::addColumn<QString>("error");
        const QString enter = "Enter traded-in item description and agreed trade-in credit valuation.";
        QTest::newRow("no description") << "   " << 20000.0 << "" << "" << enter;
        QTest::newRow("no credit") << "Laptop 14in" << 0.0 << "" << "" << enter;
        // Matches the IMEI-5 registered in the test body despite case and blanks. The message
        // shows the serial trimmed but in the case the caller used.
        QTest::newRow("a serial already in stock")
            << "Laptop 14in" << 20000.0 << " imei-5 " << "" << "Serial imei-5 is already in stock.";
        // The list of trade-ins is cut off in mid-JSON. The call must refuse, since saving a new
        // list over text it cannot read would lose what is there.
        QTest::newRow("unreadable trade-ins")
            << "Laptop 14in" << 20000.0 << "" << "[{"
            << "Stored records could not be read (customer_trade_ins_); nothing was changed.";
    }
    void refused()
    {
        QFETCH(QString, item);
        QFETCH(double, credit);
        QFETCH(QString, serial);
        QFETCH(QString, storedList);
        // Every row starts with one item and one unit in stock, so the counts of 1 below mean that
        // nothing was added.
        QVERIFY(db().upsertInventoryItem(makeItem("t1", "phone", "Phone X", 0, 60000, 45000), false));
        QCOMPARE(db().registerSerialUnits("", "phone", QString(), {"IMEI-5"}, 12, true), 1);
        if (!storedList.isEmpty())
            QVERIFY(db().setSecret("customer_trade_ins_t1", storedList));
        // Taken before the call and compared at the end, so the stored list must stay the same to
        // the letter, the broken one included.
        const QString value = storedText(t->dbPath(), "customer_trade_ins_t1");
        CustomerTradeInRecord r = tradeIn(credit, 50000, serial);
        r.traded_item_name = item;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        QVERIFY(!db().recordCustomerTradeInExchange("", r, "Phone", nullptr, &error));
        QTEST(error, "error");
        QCOMPARE(changed.count(), 0);
        // A refused call must not hand out a number: the caller's record keeps its empty one.
        QVERIFY(r.trade_in_number.isEmpty());
        QCOMPARE(count("SELECT COUNT(*) FROM inventory_items"), 1);
        QCOMPARE(count("SELECT COUNT(*) FROM product_serials"), 1);
        QCOMPARE(count("SELECT COUNT(*) FROM documents"), 0);
        QCOMPARE(eventsOf(db(), "customer_trade_in"), 0);
        QCOMPARE(storedText(t->dbPath(), "customer_trade_ins_t1"), value);
    }

    // The item, the serial, the receipt, the event and the record commit together or not at all.
    void aReceiptThatFailsChangesNothing()
    {
        // The input is valid and only the documents table is unusable, so the call gets past its
        // input checks and fails on the receipt.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        CustomerTradeInRecord r = tradeIn(20000, 50000, "SN-1");
        QString error;
        QVERIFY(!db().recordCustomerTradeInExchange("", r, "Phone", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Could not save the receipt; nothing was changed."));
        // The caller's record must not name an item that was not kept.
        QVERIFY(r.created_inventory_item_id.isEmpty());
        QCOMPARE(count("SELECT COUNT(*) FROM inventory_items"), 0);
        QCOMPARE(count("SELECT COUNT(*) FROM product_serials"), 0);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
        QVERIFY(db().getCustomerTradeIns("").empty());
    }

    // Numbers follow the highest held; what the caller gives is kept, and a trade-in in another
    // currency is stock at its credit in the shop's, at the rate held.
    void numbersAndGivenValues()
    {
        // Nine records that hold only a number, from TRD-0009 down to TRD-0001, padded to four
        // digits. The highest is 9, so the next one is TRD-0010.
        QJsonArray nine;
        for (int i = 9; i >= 1; --i)
            nine.append(QJsonObject{{"trade_in_number", QString("TRD-%1").arg(i, 4, 10, QChar('0'))}});
        QVERIFY(db().setSecret("customer_trade_ins_t1", QJsonDocument(nine).toJson(QJsonDocument::Compact)));
        // With a gross of 0 the net is -100, so no receipt is involved here.
        CustomerTradeInRecord r = tradeIn(100, 0);
        QVERIFY(db().recordCustomerTradeInExchange("", r, "", nullptr, nullptr));
        QCOMPARE(r.trade_in_number, QStringLiteral("TRD-0010"));
        CustomerTradeInRecord given = tradeIn(100, 0);
        given.id = "my-id";
        given.trade_in_number = "TRD-7777";
        given.currency = "UGX";
        given.created_at = "2026-01-01T08:00:00.000Z";
        // One UGX is 0.035 KES, so the credit of 100 becomes a cost of 100 x 0.035 = 3.5 on the
        // item. The record itself stays in UGX, as checked below.
        QVERIFY(db().upsertFxRate(FxRate{"UGX", "KES", 0.035, QString()}));
        QVERIFY(db().recordCustomerTradeInExchange("", given, "", nullptr, nullptr));
        QCOMPARE(stored(db(), given.created_inventory_item_id).cost_price, 3.5); // UGX 100 given
        // The newest trade-in comes first in the list, ahead of the nine stored ones.
        const CustomerTradeInRecord first = db().getCustomerTradeIns("").front();
        QCOMPARE(first.id, QStringLiteral("my-id"));
        QCOMPARE(first.trade_in_number, QStringLiteral("TRD-7777"));
        QCOMPARE(first.currency, QStringLiteral("UGX"));
        QCOMPARE(first.created_at, QStringLiteral("2026-01-01T08:00:00.000Z"));
        // Nine stored at the start plus the two recorded here. The stored ones count although they
        // have no field but the number.
        QCOMPARE(db().getCustomerTradeIns("").size(), std::size_t(11));
    }
};

// Qt's generated code for the Q_OBJECT class must be included after it, as the class is declared
// in this source file and not in a header.
ZUVENIKA_TEST_GUILESS_MAIN(TstTradeIns)
#include "tst_tradeins.moc"
