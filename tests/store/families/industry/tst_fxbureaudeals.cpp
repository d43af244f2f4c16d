// The currency bureau's counter deals: the spread on either side, the receipt only above a cent,
// the walk-in name, numbering and the audit event, and the deal, receipt and event committing
// together or not at all; a stored list that cannot be read is refused and kept.
#include "../StockFamilyChecks.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/counter/FxRate.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/FxBureauCounterDeal.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

// Runs the bureau's counter deals against a fresh store for each data row, passing an empty tenant
// so that the open one, t1, is used. A deal goes in by reference and comes back with its number,
// names and receipt number filled in; the tests then compare that copy with the stored list, the
// documents, the audit log and the dataChanged signal. The refusal tests look at the same places
// and expect no trace of the deal. Where a kept value matters, the stored column is read straight
// from the database file, past the store's own reader.
class TstFxBureauDeals : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // Returns the column as it lies in the file, so two equal readings show that the value was not
    // rewritten in between, which getSecret could not tell. The tests take an empty string to mean
    // that nothing is stored under the key.
    QString raw(const QString& key)
    {
        return RawSqlite(t->dbPath(), true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
    }
    // Sets only what the spread depends on. The other members keep the struct's own defaults,
    // among them a base currency of KES, which dealIsCompletedNumberedAndAudited relies on for its
    // second deal.
    static FxBureauCounterDeal deal(const QString& side, const QString& currency, double amount, double counter,
                                    double mid)
    {
        FxBureauCounterDeal d;
        d.deal_side = side;
        d.foreign_currency = currency;
        d.foreign_amount = amount;
        d.counter_rate = counter;
        d.mid_reference_rate = mid;
        return d;
    }

private slots:
    void init()
    {
        // The clock is fixed, so the created_at that dealIsCompletedNumberedAndAudited expects can
        // be written out as 2026-03-02T09:00:00.000Z.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void spreadAndReceipt_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("counter");
        QTest::addColumn<double>("mid");
        QTest::addColumn<double>("spread");
        QTest::addColumn<bool>("receipt");
        // On a sale the margin is what the counter takes above the mid rate: (131.5 - 129) x 500 =
        // 1250.
        QTest::newRow("sell 500 USD at 131.5 against 129") << "sell_foreign" << "USD" << 500.0 << 131.5 << 129.0
                                                           << 1250.0 << true;
        // On a purchase the difference is turned round, since the bureau gains by paying less than
        // the mid rate: (142 - 140) x 100 = 200.
        QTest::newRow("buy 100 EUR at 140 against 142") << "buy_foreign" << "EUR" << 100.0 << 140.0 << 142.0 << 200.0
                                                        << true;
        // (128 - 129) x 500 would be -500; a loss is reported as a spread of 0 and brings no
        // receipt, though the deal itself is still stored.
        QTest::newRow("selling below the mid rate") << "sell_foreign" << "USD" << 500.0 << 128.0 << 129.0 << 0.0
                                                    << false;
        QTest::newRow("buying above the mid rate") << "buy_foreign" << "GBP" << 10.0 << 170.0 << 165.0 << 0.0 << false;
        // The limit for a receipt is strict: a cent gives none, while the next row's 0.0101 gives
        // one even though both round to the same cent. The decision therefore has to be made on
        // the unrounded spread.
        QTest::newRow("a spread of one cent") << "sell_foreign" << "USD" << 1.0 << 129.01 << 129.0 << 0.01 << false;
        QTest::newRow("a spread just above a cent") << "sell_foreign" << "USD" << 1.0 << 129.0101 << 129.0 << 0.0101
                                                    << true;
        QTest::newRow("a spread of two cents") << "sell_foreign" << "USD" << 2.0 << 129.01 << 129.0 << 0.02 << true;
        // The side is matched with its case, so this spelling is no purchase. As a sale it earns
        // (131 - 130) x 10 = 10; as a purchase the same rates would give 0 and no receipt.
        QTest::newRow("another side counts as a sale") << "Buy_Foreign" << "USD" << 10.0 << 131.0 << 130.0 << 10.0
                                                       << true;
    }
    void spreadAndReceipt()
    {
        QFETCH(QString, side);
        QFETCH(QString, currency);
        QFETCH(double, amount);
        QFETCH(double, counter);
        QFETCH(double, mid);
        QFETCH(double, spread);
        QFETCH(bool, receipt);
        FxBureauCounterDeal d = deal(side, currency, amount, counter, mid);
        // Compared in whole cents, because products of rates held as doubles are rarely exact:
        // 0.0101 and 0.01 both count as 1 here.
        QCOMPARE(qRound64(fxBureauSpread(d) * 100), qRound64(spread * 100));
        FinancialDocument doc;
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(db().executeFxBureauCounterDeal("", d, &doc, &error), qPrintable(error));
        // One signal for the whole deal, although the list, the receipt and the audit event are
        // all written; a listener should refresh once and find them together.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(d.deal_number, QStringLiteral("FX-BUR-0001"));
        // The empty type asks for documents of every type, so a row without a receipt also shows
        // that no other kind of document was issued in its place.
        const QList<FinancialDocument> docs = db().getDocuments("t1", QString());
        QCOMPARE(docs.size(), receipt ? 1 : 0);
        QCOMPARE(d.spread_receipt_number.isEmpty(), !receipt);
        const std::vector<FxBureauCounterDeal> stored = db().getFxBureauCounterDeals("");
        QCOMPARE(stored.size(), std::size_t(1));
        QCOMPARE(stored.front().spread_receipt_number, d.spread_receipt_number);
        // Without a receipt the caller's document stays as it was constructed, so an empty id is
        // how a caller can tell that nothing was issued.
        if (!receipt) {
            QVERIFY(doc.id.isEmpty());
            return;
        }
        const FinancialDocument& saved = docs.front();
        QCOMPARE(saved.doc_number, d.spread_receipt_number);
        QCOMPARE(doc.doc_number, saved.doc_number);
        QCOMPARE(saved.doc_type, QStringLiteral("receipt"));
        QCOMPARE(saved.status, QStringLiteral("paid"));
        QCOMPARE(saved.payment_method, QStringLiteral("Cash"));
        QCOMPARE(saved.customer_name, QStringLiteral("Walk-in FX Client"));
        QCOMPARE(qRound64(saved.grand_total * 100), qRound64(spread * 100));
        QCOMPARE(saved.tax_total, 0.0);
        QCOMPARE(saved.line_items.size(), 1);
        const DocumentLineItem& line = saved.line_items.front();
        QCOMPARE(line.name, "FX-BUR-0001 — Realized FX Counter Spread Margin (" + currency + ")");
        QCOMPARE(line.unit, QStringLiteral("fx"));
        QCOMPARE(line.quantity, 1.0);
        QCOMPARE(line.tax_rate, 0.0);
    }

    void dealIsCompletedNumberedAndAudited()
    {
        // The tenant's currency is moved away from KES, the struct's default, so that a filled-in
        // currency can be told from an untouched one. The second deal stays in KES beside a UGX
        // tenant, and the rate of 28.5 links the two.
        TenantConfig config = db().tenantConfig();
        config.base_currency = "UGX";
        QVERIFY(db().saveTenantConfig(config));
        QVERIFY(db().upsertFxRate(FxRate{"KES", "UGX", 28.5, QString()}));
        FxBureauCounterDeal first = deal("sell_foreign", "USD", 500, 131.5, 129);
        first.base_currency.clear();
        // A name of blanks counts as no name and is replaced by the walk-in one, as an empty name
        // is.
        first.customer_name = "  ";
        QVERIFY(db().executeFxBureauCounterDeal("", first, nullptr, nullptr));
        QCOMPARE(first.customer_name, QStringLiteral("Walk-in FX Client"));
        QCOMPARE(first.base_currency, QStringLiteral("UGX"));
        QCOMPARE(first.tenant_id, QStringLiteral("t1"));
        QCOMPARE(first.created_at, QStringLiteral("2026-03-02T09:00:00.000Z"));
        QVERIFY(!first.id.isEmpty() && !first.id.contains(u'{'));
        FxBureauCounterDeal second = deal("buy_foreign", "EUR", 100, 140, 142);
        second.customer_name = "Achieng Odera";
        second.customer_kyc_doc = "A1234567";
        QVERIFY(db().executeFxBureauCounterDeal("", second, nullptr, nullptr));
        QCOMPARE(second.deal_number, QStringLiteral("FX-BUR-0002"));
        QCOMPARE(second.base_currency, QStringLiteral("KES")); // the deal's own, kept
        const std::vector<FxBureauCounterDeal> stored = db().getFxBureauCounterDeals("");
        QCOMPARE(stored.size(), std::size_t(2));
        // The list is stored newest first, so the second deal is at the front and the first one at
        // the back.
        QCOMPARE(stored.front().deal_number, QStringLiteral("FX-BUR-0002"));
        QCOMPARE(stored.front().customer_kyc_doc, QStringLiteral("A1234567"));
        QCOMPARE(stored.back().customer_name, QStringLiteral("Walk-in FX Client"));
        const QList<FinancialDocument> docs = db().getDocuments("t1", "receipt");
        QCOMPARE(docs.size(), 2);
        // The receipt is looked up by its number, so the check does not lean on the order in which
        // getDocuments returns the two.
        for (const FinancialDocument& doc : docs)
            if (doc.doc_number == first.spread_receipt_number)
                QCOMPARE(doc.notes, QStringLiteral("FX Bureau FX-BUR-0001 (sell_foreign USD 500.00 @ 131.50 vs Mid 129.00)"));
        QStringList summaries;
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 20))
            if (e.event_type == QLatin1String("fx_bureau_counter_deal")) {
                QCOMPARE(e.severity, QStringLiteral("info"));
                summaries << e.summary;
            }
        // The log also comes newest first. Each summary names the deal's own base currency, UGX
        // for the first and KES for the second, and prints amounts with two decimals.
        QCOMPARE(summaries, (QStringList{"Executed FX-BUR-0002 (buy_foreign EUR 100.00 · Spread Profit KES 200.00)",
                                         "Executed FX-BUR-0001 (sell_foreign USD 500.00 · Spread Profit UGX 1250.00)"}));
    }

    void refusedInputStoresNothing_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("counter");
        // 0.005 is above zero and still refused, so the amount has to reach more than half a cent,
        // not merely be positive.
        QTest::newRow("half a cent") << 0.005 << 131.5;
        QTest::newRow("no amount") << 0.0 << 131.5;
        QTest::newRow("a rate of 0") << 500.0 << 0.0;
        QTest::newRow("a rate below 0") << 500.0 << -1.0;
    }
    void refusedInputStoresNothing()
    {
        QFETCH(double, amount);
        QFETCH(double, counter);
        FxBureauCounterDeal d = deal("sell_foreign", "USD", amount, counter, 129);
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!db().executeFxBureauCounterDeal("", d, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Foreign currency amount and counter exchange rate must be positive."));
        // The caller's record is left without a number, so a refused deal can be corrected and
        // sent again without carrying a number that was never stored.
        QVERIFY(d.deal_number.isEmpty());
        QCOMPARE(changed.count(), 0);
        QVERIFY(db().getFxBureauCounterDeals("").empty());
        QCOMPARE(eventsOf(db(), "fx_bureau_counter_deal"), 0);
    }

    // The deal, its number, the receipt and the event commit together or not at all.
    void aReceiptThatFailsChangesNothing()
    {
        // From here on a receipt cannot be saved. This deal has a spread of 1250 and needs one, so
        // it fails after its number has been worked out, which is the moment the rollback has to
        // cover.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        FxBureauCounterDeal d = deal("sell_foreign", "USD", 500, 131.5, 129);
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!db().executeFxBureauCounterDeal("", d, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Could not save the receipt; nothing was changed."));
        QVERIFY(d.deal_number.isEmpty());
        QCOMPARE(changed.count(), 0);
        QVERIFY(raw("fx_bureau_counter_deals_t1").isEmpty());
        QCOMPARE(eventsOf(db(), "fx_bureau_counter_deal"), 0);
        // A deal without a receipt still goes through, and takes the first number.
        FxBureauCounterDeal loss = deal("sell_foreign", "USD", 500, 128, 129);
        // Its spread is 0, so the broken documents table is not needed. Getting 0001 shows that
        // the failed deal used up no number.
        QVERIFY(db().executeFxBureauCounterDeal("", loss, nullptr, &error));
        QCOMPARE(loss.deal_number, QStringLiteral("FX-BUR-0001"));
    }

    // The next number follows the larger of the counter and the highest number held, never the
    // list's size.
    void numberNeverRepeats()
    {
        for (int i = 0; i < 3; ++i) {
            FxBureauCounterDeal d = deal("sell_foreign", "USD", 10, 128, 129);
            QVERIFY(db().executeFxBureauCounterDeal("", d, nullptr, nullptr));
        }
        // The list is cut back to one deal numbered 0001 after three were made. The list's size or
        // its highest number would both give 0002 next; only the counter, which stands at 3, leads
        // to 0004.
        QVERIFY(db().setSecret("fx_bureau_counter_deals_t1", R"([{"deal_number":"FX-BUR-0001","foreign_amount":10}])"));
        FxBureauCounterDeal next = deal("sell_foreign", "USD", 10, 128, 129);
        QVERIFY(db().executeFxBureauCounterDeal("", next, nullptr, nullptr));
        QCOMPARE(next.deal_number, QStringLiteral("FX-BUR-0004"));
    }

    void unreadableListIsRefusedAndKept_data()
    {
        QTest::addColumn<QString>("stored");
        // The two rows fail at different steps: this text is cut off and does not parse, while the
        // next one parses but holds an object where a list is expected.
        QTest::newRow("not JSON") << R"([{"deal_number":"FX-BUR-0001")";
        QTest::newRow("not an array") << R"({"deal_number":"FX-BUR-0001"})";
    }
    void unreadableListIsRefusedAndKept()
    {
        QFETCH(QString, stored);
        QVERIFY(db().setSecret("fx_bureau_counter_deals_t1", stored));
        const QString before = raw("fx_bureau_counter_deals_t1");
        // Reading gives an empty list rather than an error. That must not be taken for a tenant
        // without deals, or the next deal would overwrite the damaged value.
        QVERIFY(db().getFxBureauCounterDeals("").empty());
        for (int i = 0; i < 2; ++i) {
            FxBureauCounterDeal d = deal("sell_foreign", "USD", 500, 131.5, 129);
            QString error;
            QVERIFY(!db().executeFxBureauCounterDeal("", d, nullptr, &error));
            QCOMPARE(error, QStringLiteral("Stored records could not be read (fx_bureau_counter_deals_); nothing "
                                           "was changed."));
            QVERIFY(d.deal_number.isEmpty());
        }
        QCOMPARE(raw("fx_bureau_counter_deals_t1"), before);
        // The value is met by one read and two attempted deals, yet reported once, so repeated
        // tries do not fill the audit log.
        QCOMPARE(eventsOf(db(), "family_value_unreadable"), 1);
        QCOMPARE(eventsOf(db(), "fx_bureau_counter_deal"), 0);
        QCOMPARE(db().getDocuments("t1", QString()).size(), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFxBureauDeals)
#include "tst_fxbureaudeals.moc"
