// Prepaid punch passes: the sale deferred into unearned revenue and receipted, each punch moving
// one session's unrounded share into income, the last one exhausting the pass.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PrepaidSessionPunchPass.h"
#include "store/ledger/JournalEntry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Sells prepaid passes through the health vault, redeems their sessions and follows the money
// through the journal. A sale debits the till and credits 2400, and each punch then moves one
// session's share from 2400 to 4100 until the pass is exhausted. The sale writes back into the
// pass it is given, and the redeeming calls need the id found there. Refused and failed sales are
// checked for leaving neither a pass nor a journal entry.
PrepaidSessionPunchPass passOf(int sessions = 6, double price = 3000)
{
    PrepaidSessionPunchPass p;
    p.client_name = QStringLiteral("Akinyi Odhiambo");
    p.client_phone = QStringLiteral("0712345678");
    p.package_title = QStringLiteral("Deep Tissue Massage x6");
    p.total_sessions = sessions;
    p.package_price_paid = price;
    return p;
}

} // namespace

// Each test and data row works on a store of its own, opened as t1, so journal counts can be
// stated as plain totals. The vault calls pass an empty tenant, which stands for t1 here.
class TstPunchPasses : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    // Finds an entry by the start of its memo, case included, and returns the first match. Without
    // a match the result is a default entry, so the caller's checks on its lines depend on the
    // memo wording staying the same.
    JournalEntry journalWith(const QString& memoStart)
    {
        for (const JournalEntry& e : db().getJournalEntries("t1"))
            if (e.memo.startsWith(memoStart))
                return e;
        return {};
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void theSaleIsDeferredAndReceipted_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("receiptMethod");
        QTest::addColumn<QString>("debited");
        // The method decides which account is debited: Cash goes to 1000, and an empty method
        // turns into M-Pesa and goes to 1020.
        QTest::newRow("Cash") << "Cash" << "Cash" << "1000";
        QTest::newRow("no method: M-Pesa into its till") << "" << "M-Pesa" << "1020";
    }
    void theSaleIsDeferredAndReceipted()
    {
        QFETCH(QString, method);
        QFETCH(QString, receiptMethod);
        QFETCH(QString, debited);
        PrepaidSessionPunchPass p = passOf();
        // A used-up state is put in beforehand to show that a sale resets it: the pass must come
        // back with 0 redeemed and active.
        p.redeemed_sessions = 4;
        p.status = QStringLiteral("exhausted");
        FinancialDocument receipt;
        QString error;
        QVERIFY2(faceOf<HealthVault>(t->whole()).sellPrepaidSessionPunchPass("", p, method, &receipt, &error),
                 qPrintable(error));
        QCOMPARE(p.redeemed_sessions, 0);
        QCOMPARE(p.status, QStringLiteral("active"));
        QCOMPARE(receipt.payment_method, receiptMethod);
        QCOMPARE(receipt.grand_total, 3000.0);
        QCOMPARE(receipt.customer_phone, QStringLiteral("0712345678"));
        QCOMPARE(receipt.line_items.front().unit, QStringLiteral("pack"));
        QCOMPARE(receipt.line_items.front().tax_rate, 0.0);
        // Pass and receipt point at each other: the receipt's metadata holds the pass id and the
        // liability account, and the pass holds the receipt number.
        const QJsonObject meta = QJsonDocument::fromJson(receipt.metadata.toUtf8()).object();
        QCOMPARE(meta.value("deferred_schedule_id").toString(), p.id);
        QCOMPARE(meta.value("unearned_liability_account").toString(), QStringLiteral("2400"));
        QCOMPARE(p.upfront_receipt_number, receipt.doc_number);
        const JournalEntry deferral = journalWith("Prepaid Session Pass Sold");
        // Line order matters to these checks: the debit comes first and the credit to 2400 second,
        // both for the full price, so no income is booked at the sale.
        QCOMPARE(deferral.lines.at(0).account_code, debited);
        QCOMPARE(deferral.lines.at(0).debit, 3000.0);
        QCOMPARE(deferral.lines.at(1).account_code, QStringLiteral("2400"));
        QCOMPARE(deferral.lines.at(1).credit, 3000.0);
    }

    // 6 sessions for 3,000: each punch 500 from 2400 to 4100, the sixth exhausts, the seventh is refused.
    void punchesReleaseTheDeferral()
    {
        PrepaidSessionPunchPass p = passOf();
        QVERIFY(faceOf<HealthVault>(t->whole()).sellPrepaidSessionPunchPass("", p, "Cash", nullptr, nullptr));
        for (int n = 1; n <= 6; ++n) {
            JournalEntry journal;
            // Only the first punch names a practitioner. The blanks sent afterwards must not
            // overwrite that name, which is checked on the finished pass below.
            QVERIFY(faceOf<HealthVault>(t->whole()).redeemPrepaidSessionPunch("", p.id, n == 1 ? "Lead Therapist" : "  ",
                                                                        &journal, nullptr));
            QCOMPARE(journal.lines.at(0).account_code, QStringLiteral("2400"));
            // 3000 / 6 = 500 for each punch, so six of them release the whole deferral.
            QCOMPARE(journal.lines.at(0).debit, 500.0);
            QCOMPARE(journal.lines.at(1).account_code, QStringLiteral("4100"));
            QCOMPARE(journal.lines.at(1).account_name, QStringLiteral("Service & Consulting Income")); // the chart's
        }
        const PrepaidSessionPunchPass done = faceOf<HealthVault>(t->whole()).getPrepaidSessionPunchPasses("").front();
        QCOMPARE(done.status, QStringLiteral("exhausted"));
        QCOMPARE(done.redeemed_sessions, 6);
        QCOMPARE(done.last_practitioner_name, QStringLiteral("Lead Therapist"));
        QString error;
        QVERIFY(!faceOf<HealthVault>(t->whole()).redeemPrepaidSessionPunch("", p.id, "Lead Therapist", nullptr, &error));
        QCOMPARE(error, QStringLiteral("All prepaid sessions on this punch-pass have already been redeemed."));
        // One entry for the sale and six for the punches; the refused seventh adds none.
        QCOMPARE(db().getJournalEntries("t1").size(), 7);
    }

    void shares_data()
    {
        QTest::addColumn<int>("sessions");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("share"); // 0: no journal
        // The share is not rounded to cents: 100 / 3 stays 33.333..., and a journal of 33.33 would
        // fail the comparison.
        QTest::newRow("3 for 100") << 3 << 100.0 << 100.0 / 3;
        // 0.03 / 4 is 0.0075, too small to be journaled, so the punch succeeds without an entry.
        // The 0 in the share column marks that case and is not an amount.
        QTest::newRow("4 for 0.03") << 4 << 0.03 << 0.0;
    }
    void shares()
    {
        QFETCH(int, sessions);
        QFETCH(double, price);
        QFETCH(double, share);
        PrepaidSessionPunchPass p = passOf(sessions, price);
        QVERIFY(faceOf<HealthVault>(t->whole()).sellPrepaidSessionPunchPass("", p, "Cash", nullptr, nullptr));
        // Counted after the sale, so that its deferral entry is not taken for the punch's.
        const qsizetype before = db().getJournalEntries("t1").size();
        JournalEntry journal;
        QVERIFY(faceOf<HealthVault>(t->whole()).redeemPrepaidSessionPunch("", p.id, "", &journal, nullptr));
        QCOMPARE(db().getJournalEntries("t1").size(), before + (share > 0 ? 1 : 0));
        if (share > 0)
            QCOMPARE(journal.lines.at(0).debit, share);
        else
            QVERIFY(journal.id.isEmpty());
    }

    void saleRefusals_data()
    {
        QTest::addColumn<int>("sessions");
        QTest::addColumn<double>("price");
        // Either value alone is enough for a refusal, and both give the same combined message.
        QTest::newRow("0 sessions") << 0 << 3000.0;
        QTest::newRow("a price of 0.005") << 6 << 0.005;
    }
    void saleRefusals()
    {
        QFETCH(int, sessions);
        QFETCH(double, price);
        PrepaidSessionPunchPass p = passOf(sessions, price);
        QString error;
        QVERIFY(!faceOf<HealthVault>(t->whole()).sellPrepaidSessionPunchPass("", p, "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Enter client name, treatment package title, session count, and package price."));
        QVERIFY(faceOf<HealthVault>(t->whole()).getPrepaidSessionPunchPasses("").empty());
        QVERIFY(db().getJournalEntries("t1").isEmpty());
    }

    // A receipt that cannot be saved takes the deferral journal back with it.
    void aFailedReceiptChangesNothing()
    {
        // Only the documents table is broken, so the journal itself could still be written; its
        // absence below shows that the sale is undone as a whole.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        PrepaidSessionPunchPass p = passOf();
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!faceOf<HealthVault>(t->whole()).sellPrepaidSessionPunchPass("", p, "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Could not save the receipt; nothing was changed."));
        QVERIFY(db().getJournalEntries("t1").isEmpty());
        QVERIFY(faceOf<HealthVault>(t->whole()).getPrepaidSessionPunchPasses("").empty());
        // No change may be announced for a sale that was rolled back.
        QCOMPARE(changed.count(), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstPunchPasses)
#include "tst_punchpasses.moc"
