// The payables ageing: a row for every vendor as stored and every payee of a bill (trimmed), the
// opening balances, what was paid, the open amounts aged against the due date (or the bill's own
// date), void bills left out and bills paid beyond their total, with the totals and tiles.
#include "OlderRecords.h"
#include "ReportReadBack.h"
#include "SalesReportCells.h"
#include "TestRegistry.h"

#include "store/counter/FxRate.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/Vendor.h"

#include <QTest>

using namespace zuvenika;
using test::RegisterSeed;
using test::RegisterShop;

namespace {

// Stores the name exactly as given, outer spaces included, because one case depends on them. The
// id comes from a hash of that name, so names that differ by one space are two vendors.
void supplier(RegisterShop& s, const QString& name, double opening)
{
    Vendor v;
    v.id = QStringLiteral("vendor-") + QString::number(qHash(name));
    v.tenant_id = QString::fromLatin1(RegisterShop::kTenant);
    v.name = name;
    v.opening_balance = opening;
    QVERIFY(s.store().upsertVendor(v, false));
}

// Status and amount paid are set separately, so a case can have them disagree, such as a paid bill
// with 0 paid. The default bill date is 54 days before the shop's today, so a bill wrongly aged by
// it would show up in the oldest column.
void payableBill(RegisterShop& s, const QString& payee, const QString& status, double total, double paid,
                 const QString& dueDate, const QString& expenseDate = QStringLiteral("2026-01-15"),
                 const QString& currency = QStringLiteral("KES"))
{
    // The counter runs on through all rows of the table, so no two bills share an id and one
    // cannot overwrite another.
    static int made = 0;
    ExpenseBill b;
    b.id = QStringLiteral("payable-%1").arg(++made);
    b.tenant_id = QString::fromLatin1(RegisterShop::kTenant);
    b.record_type = QStringLiteral("bill");
    b.vendor_name = payee;
    b.status = status;
    b.subtotal = total;
    b.total_amount = total;
    b.amount_paid = paid;
    b.expense_date = expenseDate;
    b.due_date = dueDate;
    b.currency = currency;
    // One in another currency is one stored before bills kept their rate.
    QVERIFY(test::saveAsStoredBefore(s.store(), b, false));
}

} // namespace

class TestPayables : public QObject
{
    Q_OBJECT

private slots:
    void ageingCases_data()
    {
        QTest::addColumn<RegisterSeed>("seed");
        // Each payee row: name, billed, paid, current, 1–30, 31+, payable balance.
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QStringList>("totals"); // billed (open + settled), settled, open, overdue

        QTest::newRow("no vendors or bills")
            << RegisterSeed([](RegisterShop&) {}) << QList<QStringList>()
            << QStringList{"0.00", "0.00", "KES 0.00", "KES 0.00"};
        // An opening balance has no date to age by. It counts as billed and as current, and is not
        // overdue.
        QTest::newRow("a vendor with an opening balance of 250")
            << RegisterSeed([](RegisterShop& s) { supplier(s, "Bidco Kenya", 250); })
            << QList<QStringList>{{"Bidco Kenya", "250.00", "0.00", "250.00", "0.00", "0.00", "250.00"}}
            << QStringList{"250.00", "0.00", "KES 250.00", "KES 0.00"};
        // The shop's today is 10 March 2026, so this bill is one day late. What is aged is the
        // open part, 1000 - 300 = 700, not the whole bill.
        QTest::newRow("1000 with 300 paid, due yesterday")
            << RegisterSeed([](RegisterShop& s) { payableBill(s, "Kapa Oil", "partial", 1000, 300, "2026-03-09"); })
            << QList<QStringList>{{"Kapa Oil", "1,000.00", "300.00", "0.00", "700.00", "0.00", "700.00"}}
            << QStringList{"1,000.00", "300.00", "KES 700.00", "KES 700.00"};
        // The due day itself is not late: with 0 days past due the 700 stays current and the
        // overdue tile is at 0.
        QTest::newRow("the same due today")
            << RegisterSeed([](RegisterShop& s) { payableBill(s, "Kapa Oil", "partial", 1000, 300, "2026-03-10"); })
            << QList<QStringList>{{"Kapa Oil", "1,000.00", "300.00", "700.00", "0.00", "0.00", "700.00"}}
            << QStringList{"1,000.00", "300.00", "KES 700.00", "KES 0.00"};
        QTest::newRow("no due date, dated 31 days ago; due 30 days ago")
            << RegisterSeed([](RegisterShop& s) {
                   // From 7 February to 10 March is 31 days and from the 8th it is 30, the two
                   // sides of the column border. The second bill is dated 15 January, yet its 100
                   // lands in 1–30, so the bill's own date is used just where there is no due
                   // date.
                   payableBill(s, "Kapa Oil", "unpaid", 400, 0, "", "2026-02-07");
                   payableBill(s, "Kapa Oil", "unpaid", 100, 0, "2026-02-08");
               })
            << QList<QStringList>{{"Kapa Oil", "500.00", "0.00", "0.00", "100.00", "400.00", "500.00"}}
            << QStringList{"500.00", "0.00", "KES 500.00", "KES 500.00"};
        QTest::newRow("paid with nothing in amount paid; a void bill and its payee left out")
            << RegisterSeed([](RegisterShop& s) {
                   // The status paid settles the whole 600 even though no amount was recorded. The
                   // void bill is skipped before its payee is noted, so Ghost Traders gets no row
                   // at all, not even one of zeros.
                   payableBill(s, "Kapa Oil", "paid", 600, 0, "2026-01-20");
                   payableBill(s, "Ghost Traders", "void", 900, 0, "2026-01-20");
               })
            << QList<QStringList>{{"Kapa Oil", "600.00", "600.00", "0.00", "0.00", "0.00", "0.00"}}
            << QStringList{"600.00", "600.00", "KES 0.00", "KES 0.00"};
        QTest::newRow("a vendor with a trailing space and bills without it; a bill with no payee")
            << RegisterSeed([](RegisterShop& s) {
                   // Bill payees are trimmed and vendor names are not, so both bills meet under
                   // "Bidco Kenya" with 200 + 100 = 300, and the vendor with the trailing space
                   // keeps a row of zeros. A payee of nothing but spaces falls under the general
                   // name.
                   supplier(s, "Bidco Kenya ", 0);
                   payableBill(s, "Bidco Kenya", "unpaid", 200, 0, "2026-03-12");
                   payableBill(s, "  Bidco Kenya", "paid", 100, 100, "2026-01-20");
                   payableBill(s, "   ", "paid", 50, 50, "2026-01-20");
               })
            << QList<QStringList>{{"Bidco Kenya", "300.00", "100.00", "200.00", "0.00", "0.00", "200.00"},
                                  {"Bidco Kenya ", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
                                  {"General Suppliers & Payees", "50.00", "50.00", "0.00", "0.00", "0.00", "0.00"}}
            << QStringList{"350.00", "150.00", "KES 200.00", "KES 0.00"};
        // The open amount stops at 0 and does not become -150, so an overpayment never lowers what
        // is owed to others. The row shows 500 billed, but the total is open plus settled, 0 + 650
        // = 650.
        QTest::newRow("a bill paid beyond its total")
            << RegisterSeed([](RegisterShop& s) { payableBill(s, "Kapa Oil", "partial", 500, 650, "2026-01-20"); })
            << QList<QStringList>{{"Kapa Oil", "500.00", "650.00", "0.00", "0.00", "0.00", "0.00"}}
            << QStringList{"650.00", "650.00", "KES 0.00", "KES 0.00"};
        QTest::newRow("due dates that do not read are current")
            << RegisterSeed([](RegisterShop& s) {
                   // 30 February does not exist, slashes are not the stored form, and the last
                   // date has a leading space. None of them falls back to the bill date of 15
                   // January, which would make the bills overdue: 100 + 200 + 400 = 700 stays
                   // current.
                   payableBill(s, "Kapa Oil", "unpaid", 100, 0, "2026-02-30");
                   payableBill(s, "Kapa Oil", "unpaid", 200, 0, "2026/01/05");
                   payableBill(s, "Kapa Oil", "unpaid", 400, 0, " 2026-01-05");
               })
            << QList<QStringList>{{"Kapa Oil", "700.00", "0.00", "700.00", "0.00", "0.00", "700.00"}}
            << QStringList{"700.00", "0.00", "KES 700.00", "KES 0.00"};
        QTest::newRow("a due date with a time part is current; capitals sort first")
            << RegisterSeed([](RegisterShop& s) {
                   // The order goes by character code, where K comes before a, so the lower-case
                   // name is last despite the alphabet. A vendor without bills or balance still
                   // has its row.
                   supplier(s, "amani supplies", 0);
                   payableBill(s, "Kapa Oil", "unpaid", 300, 0, "2026-01-01T10:00:00");
               })
            << QList<QStringList>{{"Kapa Oil", "300.00", "0.00", "300.00", "0.00", "0.00", "300.00"},
                                  {"amani supplies", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}}
            << QStringList{"300.00", "0.00", "KES 300.00", "KES 0.00"};
    }

    void ageingCases()
    {
        QFETCH(RegisterSeed, seed);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QStringList, totals);
        RegisterShop s;
        QVERIFY(s.open());
        seed(s);
        // The period does not matter: every vendor and bill of the books takes part.
        const TypesetDocument d = test::salesReport(s, ReportKind::PayablesAging, QDate(2020, 1, 1), QDate(2020, 1, 2));
        QCOMPARE(d.reference, QStringLiteral("AP-AGE"));
        // The date is the shop's today, although the period asked for ends in 2020.
        QCOMPARE(d.periodText, QStringLiteral("Aging Computed as at 10 Mar 2026"));
        QCOMPARE(d.tables.value(0).columns.value(4).title, QStringLiteral("1–30 Days"));
        test::compareAgeingSchedule(d, rows, totals, QStringLiteral("Total Accounts Payable (A/P)"));
    }

    // A payee billed in another currency has its row in it, and the totals never add it to the
    // shop's as a plain number: converted at a held rate (the caption and the note say so), or a
    // total row per currency. A vendor owed nothing in the shop's currency has no empty row beside.
    void totalsKeepOneCurrency_data()
    {
        QTest::addColumn<double>("rate"); // UGX to KES; none held when 0
        QTest::addColumn<QList<QStringList>>("totals");
        QTest::addColumn<QString>("open"); // the tile: "value | note"
        // Without a rate nothing is added across currencies: UGX 6,400 less 1,600 leaves 4,800 in
        // its own total row, and the tile lists both sums side by side.
        QTest::newRow("no rate") << 0.0
                                 << QList<QStringList>{{"Total Accounts Payable (A/P) — KES", "KES 406.00", "KES 0.00",
                                                        "", "", "", "KES 406.00"},
                                                       {"Total Accounts Payable (A/P) — UGX", "UGX 6,400.00",
                                                        "UGX 1,600.00", "", "", "", "UGX 4,800.00"}}
                                 << "KES 406.00 · UGX 4,800.00 | Unpaid supplier bills";
        // 6400 × 0.03125 = 200 and 1600 × 0.03125 = 50, so the totals are 406 + 200 = 606 billed
        // and 606 - 50 = 556 open. The rate is 1/32, which a double holds exactly, so no rounding
        // blurs the figures.
        QTest::newRow("a held rate") << 0.03125
                                     << QList<QStringList>{{"Total Accounts Payable (A/P), converted at the stored "
                                                            "rates",
                                                            "606.00", "50.00", "", "", "", "KES 556.00"}}
                                     << "KES 556.00 | Unpaid supplier bills, converted at the stored rates";
    }
    void totalsKeepOneCurrency()
    {
        QFETCH(double, rate);
        QFETCH(QList<QStringList>, totals);
        QFETCH(QString, open);
        RegisterShop s;
        QVERIFY(s.open());
        supplier(s, "Kampala Growers", 0);
        // Both bills fall due on 30 April, after the shop's today, so everything open is current
        // and the case is about currency alone.
        payableBill(s, "Kampala Growers", "partial", 6400, 1600, "2026-04-30", "2026-03-01", "UGX");
        payableBill(s, "Mombasa Traders", "unpaid", 406, 0, "2026-04-30", "2026-03-01");
        if (rate > 0)
            QVERIFY(s.store().upsertFxRate(FxRate{"UGX", "KES", rate, QString()}));
        const TypesetDocument d = test::salesReport(s, ReportKind::PayablesAging);
        const ReportTable& t = d.tables.at(0);
        QCOMPARE(t.rows.at(0).cells,
                 QStringList({"Kampala Growers", "UGX 6,400.00", "UGX 1,600.00", "UGX 4,800.00", "UGX 0.00", "UGX 0.00",
                              "UGX 4,800.00"}));
        QCOMPARE(t.rows.at(1).cells.value(0), QStringLiteral("Mombasa Traders"));
        // Two payee rows and the totals, nothing more. An additional KES row of zeros for Kampala
        // Growers, which is stored as a vendor but billed in UGX, would fail here.
        QCOMPARE(t.rows.size(), 2 + totals.size());
        for (int i = 0; i < totals.size(); ++i)
            QCOMPARE(t.rows.at(2 + i).cells, totals.at(i));
        // Just Kampala Growers was saved as a vendor; the tile also counts Mombasa Traders, known
        // from its bill.
        QCOMPARE(test::tileOf(d, "REGISTERED SUPPLIERS").valueText, QStringLiteral("2"));
        const ReportSummaryTile payable = test::tileOf(d, "OPEN PAYABLES (A/P)");
        QCOMPARE(payable.valueText + " | " + payable.note, open);
    }
};

ZUVENIKA_TEST_MAIN(TestPayables)
#include "tst_payables.moc"
