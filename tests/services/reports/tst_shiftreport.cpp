// The Y-report: the shift's window (open, closed, unknown, none at all), its duration, the tenders
// a method falls in, what is a shift transaction, the cash a cashier hands over (refunds paid out
// and money taken on account in it) and the summary that adds up.
#include "SalesReportCells.h"
#include "TestRegistry.h"

#include "core/Clock.h"

#include <QTest>

using namespace zuvenika;
using test::RegisterSeed;
using test::RegisterShop;

namespace {

// Marks a credit note as paid out in cash. CN-1 in the wallet row carries it and takes 300 out of
// the cash, while the credit note in the void row goes without it and leaves the cash at 0.
const QString kRefundCash = QStringLiteral(R"({"refund_method":"Cash"})");

// Grace's shift from 08:00 local, still open at 14:05:09.
void openShiftFromEight(RegisterShop& s)
{
    // Stored times are UTC and the shop is three hours ahead, so 05:00Z is 08:00 local. The empty
    // check-out is what keeps the shift open.
    s.shift("Grace Akinyi", "2026-03-10T05:00:00Z", "");
}

struct ShiftFigures
{
    double cash = 0, mpesa = 0, card = 0, bank = 0;
};

} // namespace

// One table-driven test covers the window, the tenders and the totals; the two after it look at
// the log's wording and at the running clock. Each opens its own shop, so records do not carry
// over, but the fixed clock is shared by them all.
class TestShiftReport : public QObject
{
    Q_OBJECT

private slots:
    void shiftCases_data()
    {
        // The seed is a function, not a filled shop, because the rows are built before shiftCases
        // opens the shop they apply to.
        QTest::addColumn<RegisterSeed>("seed");
        // Left empty, the report picks the shift itself, or falls back to the requested days when
        // there is no attendance.
        QTest::addColumn<QString>("shiftId");
        QTest::addColumn<QString>("window");   // the period text after "Window: "
        QTest::addColumn<QString>("operatorName");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QList<double>>("tenders"); // cash, M-Pesa, card, bank
        QTest::addColumn<int>("count");
        // Gross is the value of the shift's transactions and need not equal the sum of the
        // tenders: the wallet row has 1,700 gross but 1,200 in tenders.
        QTest::addColumn<double>("gross");

        // The window runs from 05:00:00Z to now, 11:05:09Z. R-1 falls exactly on the check-in and
        // counts, R-0 is one second early and R-3 is later than now, so 100 + 250 = 350 from two
        // receipts. The nine odd seconds are dropped from 6h 05m.
        QTest::newRow("open shift: documents up to now, the check-in second kept")
            << RegisterSeed([](RegisterShop& s) {
                   openShiftFromEight(s);
                   s.doc("receipt", "R-1", "paid", 100, "Cash", "", "2026-03-10T05:00:00.000Z");
                   s.doc("receipt", "R-0", "paid", 40, "Cash", "", "2026-03-10T04:59:59.000Z");
                   s.doc("receipt", "R-2", "paid", 250, "Cash", "", "2026-03-10T11:05:00.000Z");
                   s.doc("receipt", "R-3", "paid", 70, "Cash", "", "2026-03-10T11:06:00.000Z");
               })
            << QString() << "10 Mar 2026 08:00 → Active Now" << "Grace Akinyi" << "6h 05m"
            << QList<double>{350, 0, 0, 0} << 2 << 350.0;
        // Whole minutes are counted, but with one as the least, so a shift this short does not
        // show as 0h 00m. The window text has no seconds, hence the same time on both sides.
        QTest::newRow("59 seconds are one minute")
            << RegisterSeed([](RegisterShop& s) { s.shift("Brian Otieno", "2026-03-10T05:00:00Z", "2026-03-10T05:00:59Z"); })
            << QString() << "10 Mar 2026 08:00 → 10 Mar 2026 08:00" << "Brian Otieno" << "0h 01m"
            << QList<double>{0, 0, 0, 0} << 0 << 0.0;
        QTest::newRow("125 minutes")
            << RegisterSeed([](RegisterShop& s) { s.shift("Brian Otieno", "2026-03-10T05:00:00Z", "2026-03-10T07:05:00Z"); })
            << QString() << "10 Mar 2026 08:00 → 10 Mar 2026 10:05" << "Brian Otieno" << "2h 05m"
            << QList<double>{0, 0, 0, 0} << 0 << 0.0;
        // Local 9 March is 21:00:00Z on the 8th to 20:59:59Z on the 9th. R-1 and R-2 sit on those
        // two edges and give 10 + 20 = 30; R-3 is half a second past the end and R-4 one second
        // before the start. The length, 23:59:59, is cut to 23h 59m, and the operator is the name
        // passed with the request.
        QTest::newRow("no attendance: the request's whole days, half a second before midnight left out")
            << RegisterSeed([](RegisterShop& s) {
                   s.doc("receipt", "R-1", "paid", 10, "Cash", "", "2026-03-08T21:00:00.000Z");
                   s.doc("receipt", "R-2", "paid", 20, "Cash", "", "2026-03-09T20:59:59.000Z");
                   s.doc("receipt", "R-3", "paid", 40, "Cash", "", "2026-03-09T20:59:59.500Z");
                   s.doc("receipt", "R-4", "paid", 80, "Cash", "", "2026-03-08T20:59:59.000Z");
               })
            << QString() << "09 Mar 2026 00:00 → 09 Mar 2026 23:59" << "Peter Kamau" << "23h 59m"
            << QList<double>{30, 0, 0, 0} << 2 << 30.0;
        // Each amount is double the one before, so a receipt in the wrong tender shows in the
        // figures. M-Pesa gets 100 + 200 + 400 = 700, cash 800 + 1,600 = 2,400 from Airtel Money
        // and Visa, and only the method with "Card" in its name reaches the card tender.
        QTest::newRow("methods: M-Pesa by either spelling, other mobile money and card brands as cash")
            << RegisterSeed([](RegisterShop& s) {
                   openShiftFromEight(s);
                   s.doc("receipt", "R-1", "paid", 100, "M-PESA");
                   s.doc("receipt", "R-2", "paid", 200, "mpesa");
                   s.doc("receipt", "R-3", "paid", 400, "M-Pesa Manual");
                   s.doc("receipt", "R-4", "paid", 800, "Airtel Money");
                   s.doc("receipt", "R-5", "paid", 1600, "Visa");
                   s.doc("receipt", "R-6", "paid", 3200, "Debit Card");
                   s.doc("receipt", "R-7", "paid", 6400, "Bank Transfer");
               })
            << QString() << "10 Mar 2026 08:00 → Active Now" << "Grace Akinyi" << "6h 05m"
            << QList<double>{2400, 700, 3200, 6400} << 7 << 12700.0;
        // The 600 and 400 in split_tenders are not used: the full 1,000 goes to M-Pesa and the
        // cash stays at 0.
        QTest::newRow("a split sale whole in its recorded method")
            << RegisterSeed([](RegisterShop& s) {
                   openShiftFromEight(s);
                   s.doc("receipt", "R-1", "paid", 1000, "M-Pesa",
                         R"({"split_tenders":[{"method":"Cash","amount":600},{"method":"M-Pesa","amount":400}]})");
               })
            << QString() << "10 Mar 2026 08:00 → Active Now" << "Grace Akinyi" << "6h 05m"
            << QList<double>{0, 1000, 0, 0} << 1 << 1000.0;
        // Falls back to Grace's shift, the later of the two, so only R-2 counts; Brian's 100 from
        // the day before stays out.
        QTest::newRow("an unknown shift id gives the newest shift")
            << RegisterSeed([](RegisterShop& s) {
                   s.shift("Brian Otieno", "2026-03-09T05:00:00Z", "2026-03-09T13:00:00Z");
                   s.shift("Grace Akinyi", "2026-03-10T05:00:00Z", "2026-03-10T06:00:00Z");
                   s.doc("receipt", "R-1", "paid", 100, "Cash", "", "2026-03-09T06:00:00Z");
                   s.doc("receipt", "R-2", "paid", 300, "Cash", "", "2026-03-10T05:30:00Z");
               })
            << "shift-nobody" << "10 Mar 2026 08:00 → 10 Mar 2026 09:00" << "Grace Akinyi" << "1h 00m"
            << QList<double>{300, 0, 0, 0} << 1 << 300.0;
        // The id is "shift-" followed by the name and the check-in exactly as seeded, so changing
        // either one means changing this text too. It overrides the newest-shift choice, and
        // Brian's R-1 is the one that counts.
        QTest::newRow("a shift chosen by its id")
            << RegisterSeed([](RegisterShop& s) {
                   s.shift("Brian Otieno", "2026-03-09T05:00:00Z", "2026-03-09T13:00:00Z");
                   s.shift("Grace Akinyi", "2026-03-10T05:00:00Z", "2026-03-10T06:00:00Z");
                   s.doc("receipt", "R-1", "paid", 100, "Cash", "", "2026-03-09T06:00:00Z");
                   s.doc("receipt", "R-2", "paid", 300, "Cash", "", "2026-03-10T05:30:00Z");
               })
            << "shift-Brian Otieno2026-03-09T05:00:00Z" << "09 Mar 2026 08:00 → 09 Mar 2026 16:00" << "Brian Otieno"
            << "8h 00m" << QList<double>{100, 0, 0, 0} << 1 << 100.0;
        // With no readable start there is no lower limit: the receipt of 1 March counts, while the
        // one an hour after the check-out does not. The window text begins with a space because
        // the start is blank, and the duration falls to the one-minute least.
        QTest::newRow("a check-in that does not read: everything up to the check-out")
            << RegisterSeed([](RegisterShop& s) {
                   s.shift("Brian Otieno", "not recorded", "2026-03-10T06:00:00Z");
                   s.doc("receipt", "R-1", "paid", 100, "Cash", "", "2026-03-01T05:30:00Z");
                   s.doc("receipt", "R-2", "paid", 200, "Cash", "", "2026-03-10T07:00:00Z");
               })
            << QString() << " → 10 Mar 2026 09:00" << "Brian Otieno" << "0h 01m" << QList<double>{100, 0, 0, 0}
            << 1 << 100.0;
        // Only INV-2 counts, since a paid invoice is a transaction just as a paid receipt is. The
        // other three amounts, 100, 200 and 400, must appear neither in the tenders nor in the
        // gross.
        QTest::newRow("a void receipt, a paid credit note and an unpaid invoice are no transactions")
            << RegisterSeed([](RegisterShop& s) {
                   openShiftFromEight(s);
                   s.doc("receipt", "R-1", "void", 100);
                   s.doc("credit_note", "CN-1", "paid", 200);
                   s.doc("invoice", "INV-1", "sent", 400);
                   s.doc("invoice", "INV-2", "paid", 800, "Bank Transfer");
               })
            << QString() << "10 Mar 2026 08:00 → Active Now" << "Grace Akinyi" << "6h 05m"
            << QList<double>{0, 0, 0, 800} << 1 << 800.0;
        // Cash is 1,000 − 300 + 500 = 1,200, while the gross is 1,000 + 700 = 1,700 from two
        // transactions. The refund and the top-up change the cash to hand over but are not sales,
        // and the M-Pesa top-up does not reach the M-Pesa tender.
        QTest::newRow("a wallet sale in the total but no tender; a cash refund and a cash top-up in the cash")
            << RegisterSeed([](RegisterShop& s) {
                   openShiftFromEight(s);
                   s.doc("receipt", "R-1", "paid", 1000, "Cash");
                   s.doc("receipt", "R-2", "paid", 700, "Customer Wallet");
                   s.doc("credit_note", "CN-1", "paid", 300, "Cash", kRefundCash);
                   s.doc("receipt", "TOP-1", "paid", 500, "Cash", R"({"is_wallet_topup":true})");
                   // Out of the window: a refund before the shift, a top-up paid by M-Pesa.
                   s.doc("credit_note", "CN-0", "paid", 50, "Cash", kRefundCash, "2026-03-10T04:00:00Z");
                   s.doc("receipt", "TOP-2", "paid", 90, "M-Pesa", R"({"is_wallet_topup":true})");
               })
            << QString() << "10 Mar 2026 08:00 → Active Now" << "Grace Akinyi" << "6h 05m"
            << QList<double>{1200, 0, 0, 0} << 2 << 1700.0;
    }

    void shiftCases()
    {
        QFETCH(RegisterSeed, seed);
        QFETCH(QString, shiftId);
        QFETCH(QString, window);
        QFETCH(QString, operatorName);
        QFETCH(QString, duration);
        QFETCH(QList<double>, tenders);
        QFETCH(int, count);
        QFETCH(double, gross);
        RegisterShop s;
        QVERIFY(s.open());
        seed(s);
        QVERIFY(s.allSaved());
        // The request asks for 9 March although most rows have their shift on the 10th: a recorded
        // shift sets the window, and both the dates and Peter Kamau matter only when there is
        // none.
        const TypesetDocument d =
            test::salesReport(s, ReportKind::YReport, QDate(2026, 3, 9), QDate(2026, 3, 9), shiftId, "Peter Kamau");

        QCOMPARE(d.reference, QStringLiteral("REG-Y"));
        QCOMPARE(d.periodText, QStringLiteral("Shift Operator: %1   ·   Window: %2").arg(operatorName, window));
        // Sizes are compared before at() is used, because at() asserts on a bad index, while a
        // failed QCOMPARE just ends the row with a message.
        QCOMPARE(d.tiles.size(), 4);
        QCOMPARE(d.tiles.at(0).valueText, operatorName);
        QCOMPARE(d.tiles.at(0).note, "Duration: " + duration);
        QCOMPARE(d.tiles.at(1).valueText, test::kesAmount(gross));
        // The count takes in paid invoices as well, and the wording stays plural for one.
        QCOMPARE(d.tiles.at(1).note, QStringLiteral("%1 receipts completed").arg(count));
        QCOMPARE(d.tiles.at(2).valueText, test::kesAmount(tenders.at(0)));
        // The fourth tile is all that is not cash: in the methods row 700 + 3,200 + 6,400 =
        // 10,300.
        QCOMPARE(d.tiles.at(3).valueText, test::kesAmount(tenders.at(1) + tenders.at(2) + tenders.at(3)));

        QCOMPARE(d.tables.size(), 2);
        const ReportTable& summary = d.tables.at(0);
        QCOMPARE(summary.rows.size(), 5);
        double sum = 0;
        for (int i = 0; i < 4; ++i) {
            // The summary rows follow the order of the tenders column: cash, M-Pesa, card, bank.
            // Reordering one means reordering the other.
            QCOMPARE(summary.rows.at(i).cells.value(2), test::plainAmount(tenders.at(i)));
            sum += tenders.at(i);
        }
        // The total adds up the tenders, not the gross, so a wallet sale is missing from it.
        QCOMPARE(summary.rows.at(4).cells,
                 QStringList({"Total Shift Collections", duration + " on shift", test::kesAmount(sum)}));

        const ReportTable& log = d.tables.at(1);
        // One row for each transaction and the total row, which is there even when the shift had
        // no sales.
        QCOMPARE(log.rows.size(), count + 1);
        QCOMPARE(log.rows.last().style, ReportRowStyle::GrandTotal);
        QCOMPARE(log.rows.last().cells.value(0), QStringLiteral("Shift Total (%1 transactions)").arg(count));
        QCOMPARE(log.rows.last().cells.value(5), test::kesAmount(gross));
        QCOMPARE(d.preparerName, operatorName);
        QCOMPARE(d.notes.size(), 1);
    }

    // The log lists the newest first, with its local time, "Walk-in Customer" for a nameless sale
    // and the method as stored.
    void transactionLogRows()
    {
        RegisterShop s;
        QVERIFY(s.open());
        openShiftFromEight(s);
        FinancialDocument named;
        named.doc_type = "receipt";
        named.doc_number = "R-2";
        named.status = "paid";
        named.customer_name = "Wanjiku Mwangi";
        named.payment_method = "M-Pesa Manual";
        named.tax_total = 16;
        named.grand_total = 116;
        named.created_at = "2026-03-10T07:30:00Z";
        s.save(named);
        s.doc("receipt", "R-1", "paid", 60, "Cash", "", "2026-03-10T06:15:00Z");
        QVERIFY(s.allSaved());
        // Copied, not bound to a reference: at() refers into the temporary document, which is gone
        // at the end of this statement.
        const ReportTable log = test::salesReport(s, ReportKind::YReport).tables.at(1);
        QCOMPARE(log.rows.at(0).cells,
                 QStringList({"R-2", "10 Mar 10:30", "Wanjiku Mwangi", "M-Pesa Manual", "16.00", "116.00"}));
        // Only the first four cells are compared here; the tax and total columns are covered by
        // R-2 above.
        QCOMPARE(log.rows.at(1).cells.mid(0, 4), QStringList({"R-1", "10 Mar 09:15", "Walk-in Customer", "Cash"}));
    }

    // An open shift reported later has run longer.
    void openShiftDurationGrows()
    {
        RegisterShop s;
        QVERIFY(s.open());
        openShiftFromEight(s);
        QVERIFY(s.allSaved());
        QCOMPARE(test::salesReport(s, ReportKind::YReport).tiles.at(0).note, QStringLiteral("Duration: 6h 05m"));
        Clock::setFixedNow(RegisterShop::now().addSecs(40 * 60));
        const QString later = test::salesReport(s, ReportKind::YReport).tiles.at(0).note;
        // The clock is put back before the comparison, because a failing QCOMPARE returns at once
        // and would leave the later time to the tests that follow.
        Clock::setFixedNow(RegisterShop::now());
        QCOMPARE(later, QStringLiteral("Duration: 6h 45m"));
    }
};

ZUVENIKA_TEST_MAIN(TestShiftReport)
#include "tst_shiftreport.moc"
