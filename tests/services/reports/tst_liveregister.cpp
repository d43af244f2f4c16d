// The live state of the open register period: where it starts and what it is numbered, what counts
// as a sale and what as a refund, the tenders (split parts, wallet payments, method words), the
// cash the drawer should hold (float, cash sales, drawer movements, money taken on account, cash
// refunds, never below 0), the count and its variance, the closer, and documents whose time does
// not read.
#include "RegisterShop.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "services/reports/LiveRegisterState.h"
#include "services/reports/TypesetReportEngine.h"

#include <QTest>

using namespace zuvenika;
using test::RegisterSeed;
using test::RegisterShop;

namespace {

// A member of the record by its stored key, for the table's expectations.
QVariant liveMember(const ZReportRecord& z, const QString& key)
{
    // The table looks members up by key through this map, so a field added to ZReportRecord needs
    // an entry here before a row can expect it. A key without an entry yields a text naming it,
    // which then appears in the failure message.
    const QMap<QString, QVariant> members{{"tenant_id", z.tenant_id},
                                          {"z_seq", z.z_seq},
                                          {"z_number", z.z_number},
                                          {"period_start", z.period_start},
                                          {"period_end", z.period_end},
                                          {"closed_by", z.closed_by},
                                          {"currency", z.currency},
                                          {"opening_float", z.opening_float},
                                          {"cash_sales", z.cash_sales},
                                          {"mpesa_sales", z.mpesa_sales},
                                          {"card_sales", z.card_sales},
                                          {"bank_sales", z.bank_sales},
                                          {"gross_sales", z.gross_sales},
                                          {"discount_total", z.discount_total},
                                          {"tax_total", z.tax_total},
                                          {"net_sales", z.net_sales},
                                          {"refunds_total", z.refunds_total},
                                          {"tx_count", z.tx_count},
                                          {"expected_cash", z.expected_cash},
                                          {"counted_cash", z.counted_cash},
                                          {"variance_cash", z.variance_cash},
                                          {"prev_grand_total", z.prev_grand_total},
                                          {"new_grand_total", z.new_grand_total},
                                          {"first_doc_no", z.first_doc_no},
                                          {"last_doc_no", z.last_doc_no},
                                          {"notes", z.notes},
                                          {"created_at", z.created_at},
                                          {"id", z.id}};
    return members.value(key, QStringLiteral("<no member %1>").arg(key));
}

// Collects every difference before returning, so one failing row shows all its wrong figures at
// once. An empty result means a match. Members that the row leaves out of its expectations are not
// looked at.
QString liveMismatches(const ZReportRecord& z, const QVariantMap& expected)
{
    QStringList wrong;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant seen = liveMember(z, it.key());
        // The type of the expectation picks the comparison. A figure written 1440.0 is a double
        // and may differ by less than 0.0001, since sums of doubles need not be exact. Anything
        // else is compared as text, so the int 1 matches a stored 1 as "1".
        const bool same = it.value().typeId() == QMetaType::Double
            ? qAbs(seen.toDouble() - it.value().toDouble()) < 0.0001
            : seen.toString() == it.value().toString();
        if (!same)
            wrong << QStringLiteral("%1 is %2, not %3").arg(it.key(), seen.toString(), it.value().toString());
    }
    return wrong.join(QStringLiteral("; "));
}

// Takes the legs as JSON objects separated by commas, without the square brackets, and wraps them
// in the array that a split sale carries in its extra data.
QString splitOf(const QString& legs)
{
    return QStringLiteral("{\"split_tenders\":[%1]}").arg(legs);
}

} // namespace

// The cases run against a clock held at 2026-03-10 11:05:09 UTC, which is why an open period ends
// there. Local time is three hours ahead, so the local day starts at 21:00 UTC on the 9th.
class TstLiveRegister : public QObject
{
    Q_OBJECT

private slots:
    void liveState_data()
    {
        // A seed is a function that fills an opened shop, so each row carries its own data. A
        // counted cash of -1 stands for no count, and an empty closer leaves the name to the
        // stored profile. The expectations hold just the members the case is about, and the last
        // column is the number of documents whose time could not be read.
        QTest::addColumn<RegisterSeed>("seed");
        QTest::addColumn<double>("countedCash");
        QTest::addColumn<QString>("closedBy");
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<int>("unreadable");

        QTest::newRow("no Z ever sealed: Z-0001 from today's local midnight")
            << RegisterSeed([](RegisterShop& s) {
                   // A second before the day began, and the first sale of the day.
                   s.doc("receipt", "RCP-0099", "paid", 900, "Cash", QString(), "2026-03-09T20:59:59.000Z");
                   // Documents given no time of their own land inside the open period. The sale of
                   // 900 at 20:59:59 falls one second before it, so the gross is 120 and the first
                   // number is RCP-0100, not RCP-0099.
                   s.doc("receipt", "RCP-0100", "paid", 120);
               })
            << -1.0 << QString()
            << QVariantMap{{"tenant_id", "tenant-duka"},
                           {"id", ""},
                           {"created_at", ""},
                           {"z_seq", 1},
                           {"z_number", "Z-0001"},
                           {"prev_grand_total", 0.0},
                           {"period_start", RegisterShop::todayMidnightUtc()},
                           {"period_end", "2026-03-10T11:05:09.000Z"},
                           {"currency", "KES"},
                           {"closed_by", "Amina Wanjiru"},
                           {"tx_count", 1},
                           {"gross_sales", 120.0},
                           {"new_grand_total", 120.0},
                           {"first_doc_no", "RCP-0100"},
                           {"last_doc_no", "RCP-0100"}}
            << 0;
        QTest::newRow("sequence 10 follows the closure before, from its end")
            << RegisterSeed([](RegisterShop& s) {
                   // The closure ends at 04:00 and is given number 9, so the next is 10, padded to
                   // Z-0010. The receipt of 03:59 belongs to the time before that end and is left
                   // out although it is from the same day. The grand total goes from 5000 to 5200
                   // with the 200 sold since.
                   s.seal(5000, "2026-03-10T04:00:00Z");
                   s.renumberNewestClosure(9);
                   s.doc("receipt", "RCP-0001", "paid", 300, "Cash", QString(), "2026-03-10T03:59:00.000Z");
                   s.doc("receipt", "RCP-0002", "paid", 200);
               })
            << -1.0 << QString()
            << QVariantMap{{"z_seq", 10},
                           {"z_number", "Z-0010"},
                           {"period_start", "2026-03-10T04:00:00Z"},
                           {"prev_grand_total", 5000.0},
                           {"gross_sales", 200.0},
                           {"new_grand_total", 5200.0}}
            << 0;
        QTest::newRow("sequence 12345 keeps all five digits")
            << RegisterSeed([](RegisterShop& s) {
                   // Four digits are the least width of the number, not a limit: 12344 + 1 gives
                   // Z-12345 with nothing cut off.
                   s.seal(100, "2026-03-10T04:00:00Z");
                   s.renumberNewestClosure(12344);
               })
            << -1.0 << QString() << QVariantMap{{"z_seq", 12345}, {"z_number", "Z-12345"}} << 0;
        QTest::newRow("a paid credit note and a void receipt are refunds only")
            << RegisterSeed([](RegisterShop& s) {
                   // Being paid does not make a credit note a sale, and a void receipt moves over
                   // to the refunds with its full total: 300 + 200 = 500. With no sale left in the
                   // period the first document number stays empty.
                   s.doc("credit_note", "CN-0001", "paid", 300);
                   s.doc("receipt", "RCP-0001", "void", 200);
               })
            << -1.0 << QString()
            << QVariantMap{{"refunds_total", 500.0},
                           {"tx_count", 0},
                           {"gross_sales", 0.0},
                           {"cash_sales", 0.0},
                           {"first_doc_no", ""}}
            << 0;
        QTest::newRow("what counts as a sale")
            << RegisterSeed([](RegisterShop& s) {
                   // The paid invoice and the receipt count, the receipt even as a draft: 1200 +
                   // 240 = 1440. The unpaid invoice, the quote, the purchase order and the
                   // proforma add nothing, whether paid or not. Net is gross less tax, 1440 - 240
                   // = 1200; the discount of 72 is reported beside it and not taken off again.
                   s.doc("invoice", "INV-0001", "paid", 1200, "Bank Transfer");
                   s.doc("receipt", "RCP-0001", "draft", 240, "M-Pesa");
                   s.doc("invoice", "INV-0002", "unpaid", 700);
                   s.doc("quote", "QT-0001", "sent", 900);
                   s.doc("purchase_order", "LPO-0001", "paid", 5000);
                   s.doc("proforma", "PRO-0001", "paid", 800);
               })
            << -1.0 << QString()
            << QVariantMap{{"tx_count", 2},
                           {"gross_sales", 1440.0},
                           {"tax_total", 240.0},
                           {"net_sales", 1200.0},
                           {"discount_total", 72.0},
                           {"bank_sales", 1200.0},
                           {"mpesa_sales", 240.0},
                           {"cash_sales", 0.0},
                           {"refunds_total", 0.0},
                           {"first_doc_no", "INV-0001"},
                           {"last_doc_no", "RCP-0001"}}
            << 0;
        QTest::newRow("a split sale: its legs to their tenders, its total to the gross")
            << RegisterSeed([](RegisterShop& s) {
                   // The legs add up to 900 while the document says 1000. Each tender gets what
                   // its leg says and the gross takes the document's total, so the 100 between
                   // them shows up under no tender.
                   s.doc("receipt", "RCP-0001", "paid", 1000, "Split",
                         splitOf(R"({"method":"M-Pesa","amount":600},{"method":"Cash","amount":300})"));
               })
            << -1.0 << QString()
            << QVariantMap{{"mpesa_sales", 600.0}, {"cash_sales", 300.0}, {"gross_sales", 1000.0}, {"tx_count", 1}}
            << 0;
        QTest::newRow("legs of 0.004 are ignored, a leg without a method is cash")
            << RegisterSeed([](RegisterShop& s) {
                   // A leg as small as 0.004 is dropped, so card stays at 0. The leg with an
                   // amount but no method goes to cash with its 50, and the M-Pesa leg without an
                   // amount adds nothing.
                   s.doc("receipt", "RCP-0001", "paid", 50, "Split",
                         splitOf(R"({"method":"Card","amount":0.004},{"amount":50},{"method":"M-Pesa"})"));
               })
            << -1.0 << QString() << QVariantMap{{"card_sales", 0.0}, {"cash_sales", 50.0}, {"mpesa_sales", 0.0}}
            << 0;
        QTest::newRow("method words")
            << RegisterSeed([](RegisterShop& s) {
                   // The amounts are powers of two, so each tender's sum tells exactly which
                   // receipts went into it: card 6 is 2 + 4, cash 24 is 8 + 16. "mobile bank" goes
                   // to M-Pesa and "bank card" to card, so the word bank must give way to both of
                   // the others. Letter case and outer spaces do not matter, and a cheque or an
                   // empty method ends up as cash.
                   s.doc("receipt", "RCP-0001", "paid", 1, "mobile bank");
                   s.doc("receipt", "RCP-0002", "paid", 2, "bank card");
                   s.doc("receipt", "RCP-0003", "paid", 4, "VISA");
                   s.doc("receipt", "RCP-0004", "paid", 8, "Cheque");
                   s.doc("receipt", "RCP-0005", "paid", 16, "");
                   s.doc("receipt", "RCP-0006", "paid", 32, " EFT ");
               })
            << -1.0 << QString()
            << QVariantMap{{"mpesa_sales", 1.0}, {"card_sales", 6.0}, {"cash_sales", 24.0}, {"bank_sales", 32.0}}
            << 0;
        QTest::newRow("payouts above float and cash sales leave nothing expected")
            << RegisterSeed([](RegisterShop& s) {
                   // 100 + 200 - 1000 would be -700, which is raised to 0. The variance is 0 as
                   // well, because without a count the counted cash is copied from the figure
                   // after it was raised.
                   s.setFloat(100);
                   s.doc("receipt", "RCP-0001", "paid", 200);
                   s.movement(CashDrawerMovement::kPettyCash, 1000);
               })
            << -1.0 << QString()
            << QVariantMap{{"opening_float", 100.0},
                           {"expected_cash", 0.0},
                           {"counted_cash", 0.0},
                           {"variance_cash", 0.0}}
            << 0;
        QTest::newRow("no count: counted is expected")
            << RegisterSeed([](RegisterShop& s) {
                   // Float and cash sales give 300, cash put in adds 50 and the safe drop takes 20
                   // away, which makes 330.
                   s.setFloat(100);
                   s.doc("receipt", "RCP-0001", "paid", 200);
                   s.movement(CashDrawerMovement::kCashIn, 50);
                   s.movement(CashDrawerMovement::kSafeDrop, 20);
               })
            << -1.0 << QString()
            << QVariantMap{{"expected_cash", 330.0}, {"counted_cash", 330.0}, {"variance_cash", 0.0}} << 0;
        QTest::newRow("a count of 0 is a count")
            << RegisterSeed([](RegisterShop& s) {
                   // Zero has to be told apart from the -1 that means no count. An empty drawer
                   // against 300 expected gives 0 - 300 = -300, so a shortage is negative;
                   // treating 0 as no count would hide it.
                   s.setFloat(100);
                   s.doc("receipt", "RCP-0001", "paid", 200);
               })
            << 0.0 << QString()
            << QVariantMap{{"expected_cash", 300.0}, {"counted_cash", 0.0}, {"variance_cash", -300.0}} << 0;
        // A closer passed in wins over the profile's name, which is Amina Wanjiru in the first
        // row. The case needs no documents, hence the empty seed.
        QTest::newRow("the closer given, trimmed")
            << RegisterSeed([](RegisterShop&) {}) << -1.0 << "  Jane Muthoni " << QVariantMap{{"closed_by", "Jane Muthoni"}}
            << 0;
        QTest::newRow("nobody named: Store Supervisor")
            << RegisterSeed([](RegisterShop& s) {
                   // Both sources of a name are blank here but not empty: the argument holds two
                   // spaces and the saved profile three. Each must be trimmed before it is tested,
                   // or a closure would be signed with spaces instead of the fallback.
                   UserProfile nobody;
                   nobody.name = QStringLiteral("   ");
                   s.store().saveUserProfile(nobody);
               })
            << -1.0 << "  " << QVariantMap{{"closed_by", "Store Supervisor"}} << 0;
        QTest::newRow("a document whose time does not read is in no period")
            << RegisterSeed([](RegisterShop& s) {
                   // A plain phrase and a single space both fail to read as a time. The two
                   // documents are counted as unreadable, and neither the sale of 500 nor the
                   // refund of 80 reaches the totals, which leaves the 70 of the third.
                   s.doc("receipt", "RCP-0001", "paid", 500, "Cash", QString(), "yesterday evening");
                   s.doc("credit_note", "CN-0001", "paid", 80, "Cash", QString(), " ");
                   s.doc("receipt", "RCP-0002", "paid", 70);
               })
            << -1.0 << QString()
            << QVariantMap{{"tx_count", 1},
                           {"gross_sales", 70.0},
                           {"cash_sales", 70.0},
                           {"refunds_total", 0.0},
                           {"first_doc_no", "RCP-0002"}}
            << 2;
        QTest::newRow("a wallet payment is a sale that credits no tender")
            << RegisterSeed([](RegisterShop& s) {
                   s.setFloat(100);
                   // The wallet money came in earlier, so it raises the gross but no tender: 700 +
                   // 1000 = 1700 sold, with 600 of it cash. The drawer then holds 100 + 600 = 700.
                   // The wallet leg is recognised inside a longer method word, whatever its case
                   // and outer spaces.
                   s.doc("receipt", "RCP-0001", "paid", 700, "Wallet");
                   s.doc("receipt", "RCP-0002", "paid", 1000, "Split",
                         splitOf(R"({"method":" Customer WALLET ","amount":400},{"method":"Cash","amount":600})"));
               })
            << -1.0 << QString()
            << QVariantMap{{"gross_sales", 1700.0},
                           {"tx_count", 2},
                           {"cash_sales", 600.0},
                           {"mpesa_sales", 0.0},
                           {"card_sales", 0.0},
                           {"bank_sales", 0.0},
                           {"expected_cash", 700.0},
                           {"new_grand_total", 1700.0}}
            << 0;
        QTest::newRow("only a point-of-sale cash refund leaves the drawer")
            << RegisterSeed([](RegisterShop& s) {
                   // All four notes are refunds, 500 + 300 + 200 + 150 = 1150, but the drawer
                   // loses just the first: 2000 - 500 = 1500. CN-0003 has Cash as its payment
                   // method but no refund_method, so it does not count as cash handed out, and the
                   // void CN-0004 does not either, even with one.
                   s.doc("receipt", "RCP-0001", "paid", 2000);
                   s.doc("credit_note", "CN-0001", "paid", 500, "Cash", R"({"refund_method":"Cash"})");
                   s.doc("credit_note", "CN-0002", "paid", 300, "M-Pesa", R"({"refund_method":"M-Pesa"})");
                   s.doc("credit_note", "CN-0003", "paid", 200, "Cash");
                   s.doc("credit_note", "CN-0004", "void", 150, "Cash", R"({"refund_method":"Cash"})");
               })
            << -1.0 << QString()
            << QVariantMap{{"refunds_total", 1150.0},
                           {"expected_cash", 1500.0},
                           {"cash_sales", 2000.0},
                           {"gross_sales", 2000.0},
                           {"tx_count", 1}}
            << 0;
        QTest::newRow("money taken on account is no sale, its cash is in the drawer")
            << RegisterSeed([](RegisterShop& s) {
                   // Each of the three marks in the extra data keeps a receipt out of sales, tax,
                   // discount and the grand total. Its cash still has to be in the drawer: 1000 +
                   // 400 and the 250 cash leg of the split make 1650. The M-Pesa amounts of 800
                   // and 350 are left out of that.
                   s.doc("receipt", "RCP-0001", "paid", 1000, "Cash", R"({"is_wallet_topup":true})");
                   s.doc("receipt", "RCP-0002", "paid", 400, "Cash", R"({"is_debt_repayment":true})");
                   s.doc("receipt", "RCP-0003", "paid", 800, "M-Pesa", R"({"deferred_schedule_id":"DEF-0001"})");
                   s.doc("receipt", "RCP-0004", "paid", 600, "Split",
                         R"({"is_debt_repayment":true,"split_tenders":[{"method":"Cash","amount":250},)"
                         R"({"method":"M-Pesa","amount":350}]})");
               })
            << -1.0 << QString()
            << QVariantMap{{"tx_count", 0},
                           {"cash_sales", 0.0},
                           {"mpesa_sales", 0.0},
                           {"card_sales", 0.0},
                           {"bank_sales", 0.0},
                           {"gross_sales", 0.0},
                           {"tax_total", 0.0},
                           {"net_sales", 0.0},
                           {"discount_total", 0.0},
                           {"new_grand_total", 0.0},
                           {"first_doc_no", ""},
                           {"expected_cash", 1650.0}}
            << 0;
        // A banquet's deposit taken in cash, its balance by M-Pesa on the same invoice: each under
        // its own way, as the ledger has them on 1000 and 1020; the drawer holds the deposit.
        QTest::newRow("an invoice paid in parts tells each payment's way")
            << RegisterSeed([](RegisterShop& s) {
                   // The invoice's own method is M-Pesa, which alone would put all 12000 there.
                   // The list of payments goes before it, so cash gets 5000 and M-Pesa 7000, while
                   // the invoice is still one sale of 12000.
                   s.doc("invoice", "INV-0001", "paid", 12000, "M-Pesa",
                         R"({"payments":[{"method":"Cash","amount":5000},{"method":"M-Pesa","amount":7000}],)"
                         R"("amount_paid":12000})");
               })
            << -1.0 << QString()
            << QVariantMap{{"gross_sales", 12000.0},
                           {"tx_count", 1},
                           {"cash_sales", 5000.0},
                           {"mpesa_sales", 7000.0},
                           {"expected_cash", 5000.0}}
            << 0;
        // The deposit on an invoice still owing is in the drawer, but nothing is sold yet.
        QTest::newRow("an invoice's cash deposit before it is settled is cash on account")
            << RegisterSeed([](RegisterShop& s) {
                   // The status decides about the sale and the payments decide about the drawer. A
                   // partial invoice adds nothing to gross or cash sales, yet its 5000 must be
                   // expected or the count would show a surplus.
                   s.doc("invoice", "INV-0001", "partial", 12000, "Cash",
                         R"({"payments":[{"method":"Cash","amount":5000}],"amount_paid":5000})");
               })
            << -1.0 << QString()
            << QVariantMap{{"gross_sales", 0.0}, {"tx_count", 0}, {"cash_sales", 0.0}, {"expected_cash", 5000.0}}
            << 0;
        QTest::newRow("a top-up spent in a wallet sale is gross sales once")
            << RegisterSeed([](RegisterShop& s) {
                   // Counting both receipts would give 2000 for goods worth 1000. The top-up
                   // brings the cash and the wallet sale brings the gross, so cash sales are 0
                   // although 1000 is expected in the drawer.
                   s.doc("receipt", "RCP-0001", "paid", 1000, "Cash", R"({"is_wallet_topup":true})");
                   s.doc("receipt", "RCP-0002", "paid", 1000, "Wallet");
               })
            << -1.0 << QString()
            << QVariantMap{{"gross_sales", 1000.0},
                           {"tx_count", 1},
                           {"cash_sales", 0.0},
                           {"expected_cash", 1000.0},
                           {"first_doc_no", "RCP-0002"}}
            << 0;
    }
    void liveState()
    {
        QFETCH(RegisterSeed, seed);
        QFETCH(double, countedCash);
        QFETCH(QString, closedBy);
        QFETCH(QVariantMap, expected);
        QFETCH(int, unreadable);
        RegisterShop s;
        QVERIFY(s.open());
        seed(s);
        // A seed returns nothing, so a document that failed to save is caught here and does not
        // turn up later as a puzzling wrong total.
        QVERIFY(s.allSaved());
        // Starts at -1 so that a row expecting 0 also proves that the count was written.
        int unreadableSeen = -1;
        const ZReportRecord z = LiveRegisterState::read(&s.store(), countedCash, closedBy, QStringLiteral("Till 2"),
                                                        &unreadableSeen);
        const QString wrong = liveMismatches(z, expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(z.notes, QStringLiteral("Till 2"));
        QCOMPARE(unreadableSeen, unreadable);
        // The engine's own entry gives the same record.
        const ZReportRecord engine = TypesetReportEngine::computeLiveRegisterState(&s.store(), countedCash, closedBy,
                                                                                   QStringLiteral("Till 2"));
        // This entry is called without the counter for unreadable documents, so the record alone
        // is compared, against the same expectations as above.
        QCOMPARE(liveMismatches(engine, expected), QString());
    }

    // Reading the state changes nothing: the next closure is numbered the same however often it
    // is read, and sealing it moves the period on and carries the grand total forward.
    void readingChangesNothingSealingMovesOn()
    {
        RegisterShop s;
        QVERIFY(s.open());
        s.doc("receipt", "RCP-0001", "paid", 400);
        QVERIFY(s.allSaved());
        const ZReportRecord first = TypesetReportEngine::computeLiveRegisterState(&s.store(), -1, "", "");
        const ZReportRecord again = TypesetReportEngine::computeLiveRegisterState(&s.store(), -1, "", "");
        QCOMPARE(again.z_number, first.z_number);
        QCOMPARE(again.gross_sales, 400.0);
        // Two equal numbers could also come from a read that stored something, so the list of
        // closures itself is checked to be still empty.
        QVERIFY(s.store().getZReports(RegisterShop::kTenant).empty());
        ZReportRecord sealing = first;
        QVERIFY(s.store().saveZReport(sealing, false));
        // The clock moves ten minutes on, to 11:15:09. The second receipt at 11:10 then lies after
        // the end of the sealed period, 11:05:09, and before the new now; with the clock left
        // alone it would be in the future.
        Clock::setFixedNow(RegisterShop::now().addSecs(600));
        s.doc("receipt", "RCP-0002", "paid", 250, "Cash", QString(), "2026-03-10T11:10:00.000Z");
        const ZReportRecord next = TypesetReportEngine::computeLiveRegisterState(&s.store(), -1, "", "");
        QCOMPARE(next.z_number, QStringLiteral("Z-0002"));
        // The new period starts exactly where the sealed one ended, so no sale falls between the
        // two. The first receipt is not counted again: the gross is 250, and 400 + 250 = 650 is
        // the new grand total.
        QCOMPARE(next.period_start, first.period_end);
        QCOMPARE(next.gross_sales, 250.0);
        QCOMPARE(next.prev_grand_total, 400.0);
        QCOMPARE(next.new_grand_total, 650.0);
    }

    void closedStoreGivesTheDefaultRecord()
    {
        // The store is never opened. The count of 50 and the closer Jane are then ignored, and the
        // caller gets a record as it is by default, with sequence 1 and no number. An empty number
        // is thus how to tell that nothing was read; a null store gives the same.
        test::TempStore closed;
        const ZReportRecord z = TypesetReportEngine::computeLiveRegisterState(&closed.store(), 50, "Jane", "n");
        QCOMPARE(z.z_number, QString());
        QCOMPARE(z.z_seq, 1);
        QCOMPARE(z.counted_cash, 0.0);
        QCOMPARE(z.closed_by, QString());
        QCOMPARE(TypesetReportEngine::computeLiveRegisterState(nullptr, -1, "", "").z_number, QString());
    }
};

// The class with Q_OBJECT is declared in this .cpp and not in a header, so the moc output has to
// be included at the end, after the class.
ZUVENIKA_TEST_MAIN(TstLiveRegister)
#include "tst_liveregister.moc"
