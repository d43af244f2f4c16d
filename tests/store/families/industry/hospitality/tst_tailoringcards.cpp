// Tailoring fitting cards: opened with nothing posted, moved through any stage, and collected once
// with a receipt of the whole agreed price; a second collection is refused and a receipt that
// cannot be saved leaves the card as it was.
#include "../../StockFamilyChecks.h"
#include "LedgerBalances.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/TailoringMeasurementFittingCard.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

// Follows a fitting card through the HospitalityVault face of a real store: it is created with a
// deposit, moved between stages, and closed by collection. Results are checked on the card, the
// documents, the ledger balances and the event summaries together, since one call changes several
// of them. Most tests start from opened(), whose deposit already produces one receipt, so later
// document counts include it. Refusals are also checked against the raw stored value, which must
// stay exactly the same.
class TstTailoringCards : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // Reads the stored value straight from the database file, past the store's own readers.
    // Comparing it before and after a call shows whether the record was rewritten at all, which a
    // check of single fields could miss.
    QString raw(const QString& key)
    {
        return RawSqlite(t->dbPath(), true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
    }
    // Returns the card as filled in by the store, or a default one if creation fails, because
    // QVERIFY cannot be used in a function that returns a value.
    TailoringMeasurementFittingCard opened(double price = 10000, double deposit = 4000)
    {
        TailoringMeasurementFittingCard c;
        c.client_name = QStringLiteral("Baraka");
        c.client_phone = QStringLiteral("0733 444555");
        c.garment_description = QStringLiteral("3-piece wool suit");
        c.agreed_tailoring_price = price;
        c.deposit_paid = deposit;
        // Deliberately wrong for a new card: creation must replace it with cutting_sewing,
        // otherwise a card could start out closed without a balance receipt.
        c.status = QStringLiteral("collected");
        return faceOf<HospitalityVault>(t->whole()).createTailoringFittingCard("", c, nullptr)
            ? c
            : TailoringMeasurementFittingCard();
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The deposit taken with the order is money received: on its own receipt, held for the client.
    void creationFillsAndReceiptsTheDeposit()
    {
        // Moves the clock before the card is opened, because the fitting date is counted from
        // today. Seven days from 25 February 2026 is 4 March, so the date also crosses a month
        // end.
        Clock::setFixedNow(QDateTime(QDate(2026, 2, 25), QTime(9, 0), Qt::UTC));
        const TailoringMeasurementFittingCard c = opened();
        QCOMPARE(c.fitting_card_number, QStringLiteral("TLR-FIT-0001"));
        QCOMPARE(c.status, QStringLiteral("cutting_sewing"));
        QCOMPARE(c.fitting_date, Clock::today().addDays(7).toString(Qt::ISODate));
        const QList<FinancialDocument> docs = db().getDocuments("t1", QString());
        // Only the deposit is receipted at creation; the agreed price of 10000 appears on no
        // document yet.
        QCOMPARE(docs.size(), 1);
        QCOMPARE(docs.front().doc_type, QStringLiteral("receipt"));
        QCOMPARE(docs.front().grand_total, 4000.0);
        QCOMPARE(docs.front().payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(c.deposit_receipt_number, docs.front().doc_number);
        // The deposit is held rather than earned: 4000 received on 1020 is matched by 4000 on
        // 2400, with no revenue account in the list.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1020=4000.00 2400=4000.00"));
        QCOMPARE(summariesOf(db(), "tailoring_fitting_card_created"),
                 QStringList{"Created TLR-FIT-0001 (Baraka · 3-piece wool suit · KES 10000.00)"});
    }

    void creationRefuses_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<double>("price");
        QTest::addColumn<bool>("accepted");
        // The price must be strictly above 0.005: this value is refused, and 0.0051 in the next
        // row is accepted.
        QTest::newRow("half a cent") << "Baraka" << 0.005 << false;
        QTest::newRow("just above") << "Baraka" << 0.0051 << true;
        QTest::newRow("a client of spaces") << "   " << 500.0 << false;
    }
    void creationRefuses()
    {
        QFETCH(QString, client);
        QFETCH(double, price);
        QFETCH(bool, accepted);
        TailoringMeasurementFittingCard c;
        c.client_name = client;
        c.garment_description = QStringLiteral("Kitenge dress");
        c.agreed_tailoring_price = price;
        QString error;
        QCOMPARE(faceOf<HospitalityVault>(t->whole()).createTailoringFittingCard("", c, &error), accepted);
        // Success leaves the error empty, and every refusal here gives the same message whichever
        // field caused it.
        QCOMPARE(error, accepted ? QString() : QStringLiteral("Enter client name, garment description, and agreed tailoring price."));
        // The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(faceOf<HospitalityVault>(t->whole()).getTailoringFittingCards("").size(), std::size_t(accepted ? 1 : 0));
    }

    // Only "collected" exactly receipts and closes; other stages are stored trimmed.
    void stages_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        // A blank stage is not stored as blank but falls back to ready_for_fitting.
        QTest::newRow("spaces") << "   " << "ready_for_fitting";
        QTest::newRow("padded") << " hemming " << "hemming";
        // The comparison is case-sensitive, so this is stored as an ordinary stage and issues no
        // receipt.
        QTest::newRow("another case") << "Collected" << "Collected";
    }
    void stages()
    {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        const TailoringMeasurementFittingCard c = opened();
        QVERIFY(faceOf<HospitalityVault>(t->whole()).advanceOrCollectTailoringCard("", c.id, given, "", nullptr, nullptr));
        QCOMPARE(faceOf<HospitalityVault>(t->whole()).getTailoringFittingCards("").front().status, stored);
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1); // the deposit's receipt only
        QCOMPARE(summariesOf(db(), "tailoring_fitting_card_status"),
                 QStringList{"Updated TLR-FIT-0001 -> " + stored + " (Baraka)"});
        // The card can still be collected.
        QVERIFY(
            faceOf<HospitalityVault>(t->whole()).advanceOrCollectTailoringCard("", c.id, "collected", "", nullptr, nullptr));
        // The second document is the balance receipt, which proves that the earlier stage change
        // did not issue it.
        QCOMPARE(db().getDocuments("t1", QString()).size(), 2);
    }

    // The balance receipt is the price less the deposit receipted (10,000 - 4,000), paid in cash;
    // the deposit held is earned with it: 10,000 of service revenue, nothing left held.
    void collectionReceiptsTheBalanceOnce()
    {
        const TailoringMeasurementFittingCard c = opened(10000, 4000);
        FinancialDocument receipt;
        QString error;
        // The error text is printed on failure, so a refused collection shows its reason in the
        // test output.
        QVERIFY2(faceOf<HospitalityVault>(t->whole()).advanceOrCollectTailoringCard("", c.id, "collected", "Cash", &receipt,
                                                                              &error),
                 qPrintable(error));
        QCOMPARE(receipt.grand_total, 6000.0);
        // Cash of 6000 on 1000 joins the 4000 already on 1020, and 4100 shows the full 10000 as
        // revenue. Account 2400 has gone from the list because its balance is back to zero.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1000=6000.00 1020=4000.00 4100=10000.00"));
        QCOMPARE(receipt.payment_method, QStringLiteral("Cash"));
        QCOMPARE(receipt.customer_name, QStringLiteral("Baraka"));
        QCOMPARE(receipt.customer_phone, QStringLiteral("0733 444555"));
        QCOMPARE(receipt.notes, QStringLiteral("Tailoring & Bespoke Collection TLR-FIT-0001 (3-piece wool suit · 3.5 m)"));
        // The receipt shows the full price and takes the deposit off on a line of its own, naming
        // the deposit's receipt: 10000 - 4000 = 6000.
        QCOMPARE(receipt.line_items.size(), 2);
        QCOMPARE(receipt.line_items[0].name, QStringLiteral("TLR-FIT-0001 — 3-piece wool suit"));
        QCOMPARE(receipt.line_items[0].unit, QStringLiteral("set"));
        QCOMPARE(receipt.line_items[0].unit_price, 10000.0);
        QCOMPARE(receipt.line_items[1].name, QStringLiteral("Less Deposit Received ") + c.deposit_receipt_number);
        QCOMPARE(receipt.line_items[1].quantity * receipt.line_items[1].unit_price, -4000.0);
        const TailoringMeasurementFittingCard done =
            faceOf<HospitalityVault>(t->whole()).getTailoringFittingCards("").front();
        QCOMPARE(done.status, QStringLiteral("collected"));
        QCOMPARE(done.collection_receipt_number, receipt.doc_number);
        // Taken after the collection, so it is the closed card that the refused calls below must
        // leave unchanged.
        const QString before = raw("tailoring_fitting_cards_t1");
        // Collection is final: neither a second collection nor a move back to an earlier stage is
        // accepted.
        for (const QString& stage : {QStringLiteral("collected"), QStringLiteral("ready_for_fitting")}) {
            // Declared inside the loop so that each attempt starts with an empty document, and an
            // id found there could only come from that attempt.
            FinancialDocument second;
            QVERIFY(
                !faceOf<HospitalityVault>(t->whole()).advanceOrCollectTailoringCard("", c.id, stage, "", &second, &error));
            QCOMPARE(error, QStringLiteral("This bespoke garment fitting card has already been collected."));
            QVERIFY(second.id.isEmpty());
        }
        QCOMPARE(raw("tailoring_fitting_cards_t1"), before);
        // Still just the deposit receipt and the balance receipt.
        QCOMPARE(db().getDocuments("t1", QString()).size(), 2);
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).advanceOrCollectTailoringCard("", "missing", "collected", "", nullptr,
                                                                              &error));
        QCOMPARE(error, QStringLiteral("Tailoring fitting card not found."));
    }

    void aReceiptThatFailsLeavesTheCardOpen()
    {
        // The card must be opened before the table is broken, because its deposit receipt is
        // itself saved as a document.
        const TailoringMeasurementFittingCard c = opened();
        const QString before = raw("tailoring_fitting_cards_t1");
        QVERIFY(breakTable(t->dbPath(), "documents"));
        // Attached after the card is opened, so that it counts only signals raised by the failing
        // collection.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).advanceOrCollectTailoringCard("", c.id, "collected", "Cash", nullptr,
                                                                              &error));
        QCOMPARE(error, QStringLiteral("Could not save the receipt; nothing was changed."));
        // Receipt and card change together or not at all: a card marked collected without its
        // receipt could never be collected again.
        QCOMPARE(raw("tailoring_fitting_cards_t1"), before);
        // Listeners must not be told of a change, and no status event may be logged, when nothing
        // was saved.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(eventsOf(db(), "tailoring_fitting_card_status"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstTailoringCards)
#include "tst_tailoringcards.moc"
