// The staff welfare passbook: the pool and each member's shares and loan replayed from the oldest
// line, the advance refused beyond the pool's cash, members matched however their name is typed,
// the numbering and audit event of a post, and a stored passbook that cannot be read.
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/families/industry/ChamaWelfareEntry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The rows below fill this by position, so the order of the members matters: amount comes before
// fee, and swapping the two would still compile.
struct WelfareLine
{
    QString member;
    QString type;
    double amount;
    double fee;
};

// Sets only what a row varies. Currency and payment method keep the entry's defaults, KES and
// M-Pesa, and the name and type are passed on exactly as given so that the store has to deal with
// them.
ChamaWelfareEntry welfareLine(const WelfareLine& line)
{
    ChamaWelfareEntry e;
    e.member_name = line.member;
    e.entry_type = line.type;
    e.amount = line.amount;
    e.interest_fee_amount = line.fee;
    return e;
}

} // namespace

// Lets a list of lines travel through a test data column and QFETCH. The macro has to stand at
// global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(QList<WelfareLine>)

class TstWelfareLedger : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    QString raw(const QString& key)
    {
        return RawSqlite(t->dbPath(), true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
    }
    // Counts the events of one type among the 200 it asks for, far more than a test here writes.
    int events(const QString& type)
    {
        int n = 0;
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 200))
            n += e.event_type == type ? 1 : 0;
        return n;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // Lines posted in turn; the last one's result and what it leaves.
    void replay_data()
    {
        // The columns pool and outstanding describe the whole passbook, while sharesAfter and
        // loanAfter belong to the member of the last line. For a refused last line those two are
        // not compared, and the zeros only fill the row.
        QTest::addColumn<QList<WelfareLine>>("lines");
        QTest::addColumn<bool>("lastAccepted");
        QTest::addColumn<QString>("error");
        QTest::addColumn<double>("pool");
        QTest::addColumn<double>("outstanding");
        QTest::addColumn<double>("sharesAfter");
        QTest::addColumn<double>("loanAfter");
        const QString in = "share_contribution", out = "loan_disbursement", back = "loan_repayment";
        const QString noPool = "Revolving Chama / Welfare pool cash is insufficient for this advance.";
        QTest::newRow("a first advance: the pool holds nothing")
            << QList<WelfareLine>{{"Akinyi", out, 100, 0}} << false << noPool << 0.0 << 0.0 << 0.0 << 0.0;
        // The fee is added to the debt but does not leave the pool: cash is 5,000 - 4,000 = 1,000,
        // while the member owes 4,000 + 250 = 4,250.
        QTest::newRow("5,000 in, 4,000 out with a fee of 250")
            << QList<WelfareLine>{{"Akinyi", in, 5000, 0}, {"Akinyi", out, 4000, 250}} << true << "" << 1000.0
            << 4250.0 << 5000.0 << 4250.0;
        // The pool takes the full 6,000, giving 1,000 + 6,000 = 7,000. The debt stops at 0 instead
        // of going to 4,250 - 6,000 = -1,750, and the surplus is not turned into shares.
        QTest::newRow("repaid beyond the balance: 0 owed, the pool takes all of it")
            << QList<WelfareLine>{{"Akinyi", in, 5000, 0}, {"Akinyi", out, 4000, 250}, {"Akinyi", back, 6000, 0}}
            << true << "" << 7000.0 << 0.0 << 5000.0 << 0.0;
        // Fees of 300 on the contribution and on the repayment change nothing: the pool is 5,000 -
        // 1,000 + 500 = 4,500 and the loan 1,000 - 500 = 500.
        QTest::newRow("the fee counts on an advance only")
            << QList<WelfareLine>{{"Akinyi", in, 5000, 300}, {"Akinyi", out, 1000, 0}, {"Akinyi", back, 500, 300}}
            << true << "" << 4500.0 << 500.0 << 5000.0 << 500.0;
        // Were the -50 added to the loan, the member would owe 950 after receiving 1,000.
        QTest::newRow("a fee below 0 counts as none")
            << QList<WelfareLine>{{"Akinyi", in, 5000, 0}, {"Akinyi", out, 1000, -50}} << true << "" << 4000.0
            << 1000.0 << 5000.0 << 1000.0;
        // Three spellings add up to one member: shares of 3,000 + 2,000 = 5,000 and a loan of
        // 1,000 + 100 = 1,100. Treated as separate people, the last would show no shares.
        QTest::newRow("case and blanks: one member")
            << QList<WelfareLine>{{"Akinyi Otieno", in, 3000, 0}, {"  akinyi OTIENO ", in, 2000, 0},
                                  {"AKINYI otieno", out, 1000, 100}}
            << true << "" << 4000.0 << 1100.0 << 5000.0 << 1100.0;
        // The outstanding figure sums both loans, 2,000 + 1,000 = 3,000, but the last entry
        // carries only Akinyi's own 1,000.
        QTest::newRow("another member's loan is not hers")
            << QList<WelfareLine>{{"Akinyi", in, 5000, 0}, {"Baraka", out, 2000, 0}, {"Akinyi", out, 1000, 0}}
            << true << "" << 2000.0 << 3000.0 << 5000.0 << 1000.0;
        // Baraka has no shares and still receives the advance: the limit is the pool's cash, not
        // what the borrower has saved.
        QTest::newRow("an advance equal to the pool")
            << QList<WelfareLine>{{"Akinyi", in, 1000, 0}, {"Baraka", out, 1000, 0}} << true << "" << 0.0 << 1000.0
            << 0.0 << 1000.0;
        QTest::newRow("an advance 0.02 above the pool")
            << QList<WelfareLine>{{"Akinyi", in, 1000, 0}, {"Baraka", out, 1000.02, 0}} << false << noPool << 1000.0
            << 0.0 << 0.0 << 0.0;
        QTest::newRow("an unknown type is a contribution")
            << QList<WelfareLine>{{"Akinyi", "dividend", 700, 0}} << true << "" << 700.0 << 0.0 << 700.0 << 0.0;
        QTest::newRow("a blank name")
            << QList<WelfareLine>{{"   ", in, 700, 0}} << false
            << "Enter member name and transaction amount greater than zero." << 0.0 << 0.0 << 0.0 << 0.0;
        // The smallest amount that counts lies above this: 0.005 is refused here, while a later
        // row accepts 0.01.
        QTest::newRow("half a cent")
            << QList<WelfareLine>{{"Akinyi", in, 0.005, 0}} << false
            << "Enter member name and transaction amount greater than zero." << 0.0 << 0.0 << 0.0 << 0.0;
        // Two members' shares lent to one of them, then the pool's last cent and what lies beyond it.
        const QList<WelfareLine> lent{{"Akinyi", in, 5000, 0}, {"Baraka", in, 5000, 0}, {"Akinyi", out, 8000, 800}};
        QTest::newRow("8,000 lent with a fee of 800 out of 10,000")
            << lent << true << "" << 2000.0 << 8800.0 << 5000.0 << 8800.0;
        // One cent of tolerance applies to the pool check. The pool would stand at 2,000 -
        // 2,000.01 = -0.01 and is reported as 0, while the debt keeps the cent: 8,800 + 2,000.01 =
        // 10,800.01.
        QTest::newRow("then 2,000.01: the cent the pool allows")
            << lent + QList<WelfareLine>{{"Baraka", out, 2000.01, 0}} << true << "" << 0.0 << 10800.01 << 5000.0
            << 2000.01;
        QTest::newRow("then 2,000.02: beyond it")
            << lent + QList<WelfareLine>{{"Baraka", out, 2000.02, 0}} << false << noPool << 2000.0 << 8800.0 << 0.0
            << 0.0;
        // The pool grows by everything paid, 2,000 + 9,000 = 11,000, although only 8,800 was owed.
        QTest::newRow("then 9,000 repaid on 8,800 owed")
            << lent + QList<WelfareLine>{{"Akinyi", back, 9000, 0}} << true << "" << 11000.0 << 0.0 << 5000.0 << 0.0;
        QTest::newRow("an empty type is a contribution")
            << QList<WelfareLine>{{"Akinyi", "", 700, 0}} << true << "" << 700.0 << 0.0 << 700.0 << 0.0;
        // Types are matched with their case, unlike member names. This line therefore adds 700 to
        // the pool instead of being refused as an advance from an empty one.
        QTest::newRow("a type in capitals is a contribution")
            << QList<WelfareLine>{{"Akinyi", "LOAN_DISBURSEMENT", 700, 0}} << true << "" << 700.0 << 0.0 << 700.0
            << 0.0;
        // The same cent of tolerance applied to a pool of 0: 0.01 may be lent, and the next row
        // shows 0.02 refused.
        QTest::newRow("an empty passbook lends its counted cent")
            << QList<WelfareLine>{{"Akinyi", out, 0.01, 0}} << true << "" << 0.0 << 0.01 << 0.0 << 0.01;
        QTest::newRow("an empty passbook lends no more")
            << QList<WelfareLine>{{"Akinyi", out, 0.02, 0}} << false << noPool << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void replay()
    {
        QFETCH(QList<WelfareLine>, lines);
        QFETCH(bool, lastAccepted);
        ChamaWelfareEntry last;
        QString error;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            ChamaWelfareEntry e = welfareLine(lines.at(i));
            const bool accepted = db().recordChamaWelfareTransaction("", e, &error);
            // Every line but the last only prepares the passbook and must be accepted; otherwise
            // the figures below would describe a different history.
            if (i + 1 < lines.size())
                QVERIFY2(accepted, qPrintable(error));
            else
                QCOMPARE(accepted, lastAccepted);
            last = e;
        }
        QTEST(error, "error");
        // No row expects -1, so an output that the summary fails to fill cannot pass by accident.
        double pool = -1, outstanding = -1;
        db().computeChamaPoolSummary("", &pool, &outstanding);
        QTEST(pool, "pool");
        QTEST(outstanding, "outstanding");
        const std::vector<ChamaWelfareEntry> stored = db().getChamaWelfareLedger("");
        // A refused line must not be stored, so the passbook is then one entry shorter than the
        // list posted.
        QCOMPARE(qsizetype(stored.size()), lines.size() - (lastAccepted ? 0 : 1));
        if (lastAccepted) {
            QTEST(last.member_savings_after, "sharesAfter");
            QTEST(last.member_loan_balance_after, "loanAfter");
            // The newest entry is at the front. The replay runs from the oldest line, so it has to
            // walk this list from its back.
            QCOMPARE(stored.front().id, last.id);
            QCOMPARE(stored.front().member_name, lines.last().member); // as typed
            const QString type = lines.last().type;
            // The type is stored as it was understood: anything but the two loan types is written
            // as a contribution, so a later replay reads the same meaning.
            QCOMPARE(stored.front().entry_type,
                     type == "loan_disbursement" || type == "loan_repayment" ? type
                                                                             : QStringLiteral("share_contribution"));
        }
    }

    void postIsCompletedNumberedAndAudited()
    {
        TenantConfig config = db().tenantConfig();
        config.base_currency = "UGX";
        QVERIFY(db().saveTenantConfig(config));
        ChamaWelfareEntry first = welfareLine({"Akinyi", "share_contribution", 5000, 0});
        // Only a blank currency takes the tenant's. The entry's default of KES would otherwise be
        // kept, as the second post shows.
        first.currency.clear();
        QVERIFY(db().recordChamaWelfareTransaction("", first, nullptr));
        QCOMPARE(first.entry_number, QStringLiteral("CHM-SAV-0001"));
        QCOMPARE(first.currency, QStringLiteral("UGX"));
        QCOMPARE(first.tenant_id, QStringLiteral("t1"));
        QCOMPARE(first.created_at, QStringLiteral("2026-03-02T09:00:00.000Z"));
        QVERIFY(!first.id.isEmpty() && !first.id.contains(u'{'));
        ChamaWelfareEntry second = welfareLine({"Baraka", "loan_disbursement", 1234.5, 100});
        QVERIFY(db().recordChamaWelfareTransaction("", second, nullptr));
        QCOMPARE(second.entry_number, QStringLiteral("CHM-SAV-0002"));
        QCOMPARE(second.currency, QStringLiteral("KES")); // the entry's own, kept
        QCOMPARE(second.payment_method, QStringLiteral("M-Pesa"));
        const auto log = db().getSecurityAuditLog("t1", 10);
        QStringList summaries;
        for (const SecurityAuditEvent& e : log)
            if (e.event_type == QLatin1String("chama_welfare_tx")) {
                QCOMPARE(e.severity, QStringLiteral("info"));
                summaries << e.summary;
            }
        // The newest event comes first, and amounts always show two decimals: 1234.5 is written as
        // 1234.50.
        QCOMPARE(summaries, (QStringList{"Logged CHM-SAV-0002 (Baraka · loan_disbursement · KES 1234.50)",
                                         "Logged CHM-SAV-0001 (Akinyi · share_contribution · UGX 5000.00)"}));
        // The stored keys and the entry read back over the defaults.
        const QJsonObject stored =
            QJsonDocument::fromJson(db().getSecret("chama_welfare_ledger_t1").toUtf8()).array().at(0).toObject();
        QCOMPARE(stored.keys().size(), 14);
        // Index 0 is the newest entry, Baraka's advance: 1,234.5 + 100 = 1,334.5. The balance
        // after the post is stored with the entry itself.
        QCOMPARE(stored.value("member_loan_balance_after").toDouble(), 1334.5);
        // An entry with only two keys stands for one that lacks the others; reading must fill them
        // with the same defaults a new entry has.
        QVERIFY(db().setSecret("chama_welfare_ledger_t1", R"([{"member_name":"Zawadi","amount":10}])"));
        const ChamaWelfareEntry read = db().getChamaWelfareLedger("").front();
        QCOMPARE(read.entry_type, QStringLiteral("share_contribution"));
        QCOMPARE(read.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(read.currency, QStringLiteral("KES"));
    }

    // The next number follows the larger of the counter and the highest number held, never the
    // list's size.
    void numberNeverRepeats()
    {
        for (int i = 0; i < 3; ++i) {
            ChamaWelfareEntry e = welfareLine({"Akinyi", "share_contribution", 100, 0});
            QVERIFY(db().recordChamaWelfareTransaction("", e, nullptr));
        }
        // The list is cut to one entry while the counter stays at 3. Both the list's size and its
        // highest number would lead to 0002, which has already been given out; the counter leads
        // to 0004.
        QVERIFY(db().setSecret("chama_welfare_ledger_t1",
                               R"([{"entry_number":"CHM-SAV-0001","member_name":"Akinyi","amount":100}])"));
        ChamaWelfareEntry next = welfareLine({"Akinyi", "share_contribution", 100, 0});
        QVERIFY(db().recordChamaWelfareTransaction("", next, nullptr));
        QCOMPARE(next.entry_number, QStringLiteral("CHM-SAV-0004"));
    }

    void unreadablePassbookIsRefusedAndKept_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not JSON") << R"([{"member_name":"Akinyi")";
        QTest::newRow("not an array") << R"({"member_name":"Akinyi"})";
    }
    void unreadablePassbookIsRefusedAndKept()
    {
        QFETCH(QString, stored);
        QVERIFY(db().setSecret("chama_welfare_ledger_t1", stored));
        // The column is kept as it lies in the database, so the last comparison also notices a
        // rewrite that the getter would not show.
        const QString before = raw("chama_welfare_ledger_t1");
        QVERIFY(db().getChamaWelfareLedger("").empty());
        // Posting twice, after a read that already met the bad value, checks that the refusal
        // repeats while the event about it is written only once.
        for (int i = 0; i < 2; ++i) {
            ChamaWelfareEntry e = welfareLine({"Akinyi", "share_contribution", 100, 0});
            QString error;
            QVERIFY(!db().recordChamaWelfareTransaction("", e, &error));
            QCOMPARE(error, QStringLiteral("Stored records could not be read (chama_welfare_ledger_); nothing "
                                           "was changed."));
            // No number is handed out for a refused post, so none is used up or shown for an entry
            // that does not exist.
            QVERIFY(e.entry_number.isEmpty());
        }
        QCOMPARE(raw("chama_welfare_ledger_t1"), before);
        QCOMPARE(events("family_value_unreadable"), 1);
        QCOMPARE(events("chama_welfare_tx"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstWelfareLedger)
#include "tst_welfareledger.moc"
