// The receivables ageing: which documents bill a customer (no drafts, voids, quotes, credit or
// delivery notes, wallet top-ups or retainers), the customer rows, the ageing buckets by days from
// the document's date, part payments and credit applied, and the totals and tiles.
#include "ReportReadBack.h"
#include "SalesReportCells.h"
#include "TestRegistry.h"

#include "store/counter/FxRate.h"

#include <QTest>

using namespace zuvenika;
using test::RegisterSeed;
using test::RegisterShop;

namespace {

// Created that many days before today (10 Mar 2026), at 10:00 local.
QString daysAgo(int days)
{
    // The date is written out and must stay equal to the day the shop takes as today, or the cases
    // at the edge of a bucket would slide into the next. Thirty days back is 8 February, 31 days
    // back the 7th; a negative count gives a day still to come.
    return QDate(2026, 3, 10).addDays(-days).startOfDay().addSecs(10 * 3600).toUTC().toString(Qt::ISODate);
}

// One amount serves as subtotal and total, so no tax enters the figures. What was paid on an
// invoice comes in the metadata, while a paid receipt counts as settled in full without any. The
// customer's name is passed on as given, blanks included.
void billed(RegisterShop& s, const QString& type, const QString& number, const QString& status, double total,
            const QString& customer, const QString& createdAt, const QString& metadata = QString())
{
    FinancialDocument d;
    d.doc_type = type;
    d.doc_number = number;
    d.status = status;
    d.grand_total = total;
    d.subtotal = total;
    d.customer_name = customer;
    d.metadata = metadata;
    d.created_at = createdAt;
    s.save(d);
}

} // namespace

class TestReceivables : public QObject
{
    Q_OBJECT

private slots:
    void ageingCases_data()
    {
        QTest::addColumn<RegisterSeed>("seed");
        // Each customer row: name, billed, settled, 0–30, 31–60, 61+, balance due.
        QTest::addColumn<QList<QStringList>>("rows");
        // Overdue is what is still due after more than 30 days: the 31–60 and 61+ buckets
        // together.
        QTest::addColumn<QStringList>("totals"); // billed + outstanding, settled, outstanding, overdue

        // A quote bills nobody, so its customer gets no row, and the totals still print as zeros.
        QTest::newRow("no invoices or receipts")
            << RegisterSeed([](RegisterShop& s) {
                   billed(s, "quote", "Q-1", "sent", 500, "Kamau Traders", daysAgo(3));
               })
            << QList<QStringList>() << QStringList{"0.00", "0.00", "KES 0.00", "KES 0.00"};
        // Day 30 is the last of the first bucket, and 31 and 61 open the next two. The future date
        // goes with the newest: 100 + 1,600 = 1,700. The last bucket has no upper end: 400 + 800 =
        // 1,200. Each amount is double the one before, so a wrong sum tells which invoice went
        // astray.
        QTest::newRow("30, 31 and 61 days; any date; a future date")
            << RegisterSeed([](RegisterShop& s) {
                   billed(s, "invoice", "INV-1", "sent", 100, "Kamau Traders", daysAgo(30));
                   billed(s, "invoice", "INV-2", "sent", 200, "Kamau Traders", daysAgo(31));
                   billed(s, "invoice", "INV-3", "sent", 400, "Kamau Traders", daysAgo(61));
                   billed(s, "invoice", "INV-4", "sent", 800, "Kamau Traders", daysAgo(900));
                   billed(s, "invoice", "INV-5", "sent", 1600, "Kamau Traders", daysAgo(-5));
               })
            << QList<QStringList>{{"Kamau Traders", "3,100.00", "0.00", "1,700.00", "200.00", "1,200.00", "3,100.00"}}
            << QStringList{"3,100.00", "0.00", "KES 3,100.00", "KES 1,400.00"};
        // The 50 alone remains. The credit note is not taken off it either; credit lowers a
        // balance when an invoice records it as applied. Njeri Salon has nothing but a draft and
        // gets no row.
        QTest::newRow("void invoices, quotes, credit and delivery notes, drafts left out")
            << RegisterSeed([](RegisterShop& s) {
                   billed(s, "invoice", "INV-1", "void", 100, "Kamau Traders", daysAgo(40));
                   billed(s, "quote", "Q-1", "sent", 200, "Kamau Traders", daysAgo(40));
                   billed(s, "credit_note", "CN-1", "issued", 400, "Kamau Traders", daysAgo(40));
                   billed(s, "delivery_note", "DN-1", "issued", 800, "Kamau Traders", daysAgo(40));
                   billed(s, "invoice", "INV-2", "draft", 1600, "Njeri Salon", daysAgo(40));
                   billed(s, "invoice", "INV-3", "sent", 50, "Kamau Traders", daysAgo(2));
               })
            << QList<QStringList>{{"Kamau Traders", "50.00", "0.00", "50.00", "0.00", "0.00", "50.00"}}
            << QStringList{"50.00", "0.00", "KES 50.00", "KES 0.00"};
        // Names are trimmed before they are grouped, which joins 100 + 200 = 300, and capitals
        // sort ahead of small letters. A name that is blank once trimmed goes to the walk-in row,
        // where the paid receipt of 800 is billed and settled at once.
        QTest::newRow("surrounding spaces share a row, capitals do not; walk-in customers")
            << RegisterSeed([](RegisterShop& s) {
                   billed(s, "invoice", "INV-1", "sent", 100, "  Njeri Salon ", daysAgo(1));
                   billed(s, "invoice", "INV-2", "sent", 200, "Njeri Salon", daysAgo(1));
                   billed(s, "invoice", "INV-3", "sent", 400, "NJERI SALON", daysAgo(1));
                   billed(s, "receipt", "R-1", "paid", 800, "   ", daysAgo(1));
               })
            << QList<QStringList>{{"NJERI SALON", "400.00", "0.00", "400.00", "0.00", "0.00", "400.00"},
                                  {"Njeri Salon", "300.00", "0.00", "300.00", "0.00", "0.00", "300.00"},
                                  {"Walk-in / Cash Customers", "800.00", "800.00", "0.00", "0.00", "0.00", "0.00"}}
            << QStringList{"1,500.00", "800.00", "KES 700.00", "KES 0.00"};
        // The buckets hold what is still due, not what was billed: 1,000 − 400 = 600 at 45 days,
        // and 1,000 − 300 − 200 = 500 at 5 days. Settled comes to 400 + 1,000 + 500 = 1,900.
        QTest::newRow("part payments, an overpayment, credit applied; a fully paid customer keeps a row")
            << RegisterSeed([](RegisterShop& s) {
                   billed(s, "invoice", "INV-1", "sent", 1000, "Kamau Traders", daysAgo(45), R"({"amount_paid":400})");
                   // A payment above the invoice counts up to its total, so settled stays at 1,000
                   // and the extra 500 lowers no other balance.
                   billed(s, "invoice", "INV-2", "sent", 1000, "Njeri Salon", daysAgo(45), R"({"amount_paid":1500})");
                   billed(s, "invoice", "INV-3", "sent", 1000, "Otieno Hardware", daysAgo(5),
                          R"({"amount_paid":300,"credit_applied":200})");
               })
            << QList<QStringList>{{"Kamau Traders", "1,000.00", "400.00", "0.00", "600.00", "0.00", "600.00"},
                                  {"Njeri Salon", "1,000.00", "1,000.00", "0.00", "0.00", "0.00", "0.00"},
                                  // Settled by money and by the credit note: billed, settled and due add up.
                                  {"Otieno Hardware", "1,000.00", "500.00", "500.00", "0.00", "0.00", "500.00"}}
            << QStringList{"3,000.00", "1,900.00", "KES 1,100.00", "KES 600.00"};
        // Njeri Salon has nothing but the top-up and the retainer and so gets no row. The
        // repayment enters as billed and as settled alike, which leaves the balance at zero.
        QTest::newRow("a wallet top-up and a retainer count nowhere, a debt repayment does")
            << RegisterSeed([](RegisterShop& s) {
                   billed(s, "receipt", "R-1", "paid", 500, "Njeri Salon", daysAgo(3), R"({"is_wallet_topup":true})");
                   billed(s, "receipt", "R-2", "paid", 700, "Njeri Salon", daysAgo(3),
                          R"({"deferred_schedule_id":"def-3"})");
                   billed(s, "receipt", "R-3", "paid", 300, "Kamau Traders", daysAgo(3), R"({"is_debt_repayment":true})");
               })
            << QList<QStringList>{{"Kamau Traders", "300.00", "300.00", "0.00", "0.00", "0.00", "0.00"}}
            << QStringList{"300.00", "300.00", "KES 0.00", "KES 0.00"};
    }

    void ageingCases()
    {
        QFETCH(RegisterSeed, seed);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QStringList, totals);
        RegisterShop s;
        QVERIFY(s.open());
        seed(s);
        QVERIFY(s.allSaved());
        // The period does not matter: every document of the books takes part.
        const TypesetDocument d =
            test::salesReport(s, ReportKind::ReceivablesAging, QDate(2026, 3, 9), QDate(2026, 3, 9));
        QCOMPARE(d.reference, QStringLiteral("CRM-AGE"));
        QCOMPARE(d.periodText, QStringLiteral("Aging Computed as at 10 Mar 2026"));
        test::compareAgeingSchedule(d, rows, totals, QStringLiteral("Total Accounts Receivable"));
    }

    // A customer billed in two currencies has a row for each, and the totals never add them as
    // plain numbers: converted at a held rate (the caption and the note say so), or a total row
    // per currency.
    void totalsKeepOneCurrency_data()
    {
        QTest::addColumn<double>("rate"); // UGX to KES; none held when 0
        QTest::addColumn<QList<QStringList>>("totals");
        QTest::addColumn<QString>("outstanding"); // the tile: "value | note"
        // Without a rate the two amounts cannot be added, so each currency keeps a total row of
        // its own and the tile lists both.
        QTest::newRow("no rate") << 0.0
                                 << QList<QStringList>{{"Total Accounts Receivable — KES", "KES 1,000.00", "KES 0.00",
                                                        "", "", "", "KES 1,000.00"},
                                                       {"Total Accounts Receivable — UGX", "UGX 6,000.00", "UGX 0.00",
                                                        "", "", "", "UGX 6,000.00"}}
                                 << "KES 1,000.00 · UGX 6,000.00 | Unpaid invoice balance";
        // The UGX invoice converts to 6,000 × 0.03125 = 187.50, and 1,000 + 187.50 = 1,187.50. The
        // rate is 1/32, which a double holds exactly, so no rounding blurs the result.
        QTest::newRow("a held rate") << 0.03125
                                     << QList<QStringList>{{"Total Accounts Receivable, converted at the stored rates",
                                                            "1,187.50", "0.00", "", "", "", "KES 1,187.50"}}
                                     << "KES 1,187.50 | Unpaid invoice balance, converted at the stored rates";
    }
    void totalsKeepOneCurrency()
    {
        QFETCH(double, rate);
        QFETCH(QList<QStringList>, totals);
        QFETCH(QString, outstanding);
        RegisterShop s;
        QVERIFY(s.open());
        // The shop's doc call stores the document already; saving it again with the customer's
        // name must replace that first copy and not add another, or the row count below would not
        // hold.
        FinancialDocument kes = s.doc("invoice", "INV-1", "sent", 1000, "Cash", "", "2026-03-05T09:00:00Z");
        kes.customer_name = QStringLiteral("Acme Ltd");
        s.save(kes);
        FinancialDocument ugx = s.doc("invoice", "INV-U", "sent", 6000, "Cash", "", "2026-03-05T10:00:00Z");
        ugx.customer_name = QStringLiteral("Acme Ltd");
        ugx.currency = QStringLiteral("UGX");
        s.save(ugx);
        if (rate > 0)
            QVERIFY(s.store().upsertFxRate(FxRate{"UGX", "KES", rate, QString()}));
        const TypesetDocument d = test::salesReport(s, ReportKind::ReceivablesAging);
        const ReportTable& t = d.tables.at(0);
        // The KES row comes first and in bare figures; the other shows its currency in each
        // amount. A held rate changes the totals alone, so both cases expect the same two customer
        // rows.
        QCOMPARE(t.rows.at(0).cells,
                 QStringList({"Acme Ltd", "1,000.00", "0.00", "1,000.00", "0.00", "0.00", "1,000.00"}));
        QCOMPARE(t.rows.at(1).cells,
                 QStringList(
                     {"Acme Ltd", "UGX 6,000.00", "UGX 0.00", "UGX 6,000.00", "UGX 0.00", "UGX 0.00", "UGX 6,000.00"}));
        QCOMPARE(t.rows.size(), 2 + totals.size());
        for (int i = 0; i < totals.size(); ++i)
            QCOMPARE(t.rows.at(2 + i).cells, totals.at(i));
        // Counts customers, not rows: one name billed in two currencies is one account.
        QCOMPARE(test::tileOf(d, "ACTIVE CLIENT ACCOUNTS").valueText, QStringLiteral("1"));
        const ReportSummaryTile owed = test::tileOf(d, "OUTSTANDING RECEIVABLES");
        QCOMPARE(owed.valueText + " | " + owed.note, outstanding);
        QVERIFY(owed.alert);
    }
};

ZUVENIKA_TEST_MAIN(TestReceivables)
#include "tst_receivables.moc"
