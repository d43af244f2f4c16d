// External referral payouts: logging and its refusals, settling as a paid expense of the net
// commission with the gross and withholding in its notes, paid from the method's account in the
// computed balances, and settling once only.
#include "LedgerBalances.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/families/suppliers/ExternalReferralPayout.h"
#include "store/ledger/ExpenseBill.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Each case logs a payout into a new store opened for tenant t1 and reads back what the store made
// of it. Logging fills number, tenant, currency and status into the caller's struct, and the id it
// carries afterwards is what settling takes to raise the expense. Results are checked in the
// returned structs, in the payout list or its raw secret, and in the ledger balances, since all of
// them must agree. A refused or failed call must leave the stored text as it was.
class TstReferralPayouts : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // The defaults give a gross commission of 50000 × 5 % = 2500, from which 5 % withholding takes
    // 125 and leaves 2375 net.
    ExternalReferralPayout logged(double sale = 50000, double commission = 5, double withholding = 5)
    {
        ExternalReferralPayout p;
        p.agent_name = "Otieno Realty";
        p.referred_sale_amount = sale;
        p.commission_percent = commission;
        p.withholding_tax_percent = withholding;
        // Set to a wrong value on purpose: logging must overwrite it with "unpaid", or a caller
        // could log a payout that counts as settled.
        p.status = "paid";
        // QVERIFY returns without a value when it fails, which a function returning a payout
        // cannot compile, so it sits in a void lambda. A failure is recorded, but p is still
        // returned.
        [&] { QVERIFY(db().logExternalReferralCommission("", p)); }();
        return p;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 6, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    // Qt Test runs this after each test function and each data row, failed ones too, so numbering
    // starts again at AGT-0001.
    void cleanup() { t.reset(); }

    void logging()
    {
        const ExternalReferralPayout p = logged();
        QCOMPARE(p.referral_number, QStringLiteral("AGT-0001"));
        QCOMPARE(p.status, QStringLiteral("unpaid"));
        QCOMPARE(p.currency, QStringLiteral("KES"));
        QCOMPARE(p.tenant_id, QStringLiteral("t1"));
        // With this one, three payouts are held before the last call. A number taken from the
        // count would be AGT-0004, so AGT-0101 shows that the highest number decides.
        logged();
        ExternalReferralPayout own;
        own.agent_name = "A";
        own.referred_sale_amount = 1;
        own.referral_number = "AGT-0100";
        QVERIFY(db().logExternalReferralCommission("", own));
        QCOMPARE(own.referral_number, QStringLiteral("AGT-0100"));
        // Numbers never repeat: the next follows the highest held.
        QCOMPARE(logged().referral_number, QStringLiteral("AGT-0101"));
        // An empty string means no account holds a balance: logging posts nothing until the payout
        // is settled.
        QCOMPARE(nonZeroBalances(db(), "t1"), QString());
    }

    void loggingRefusals_data()
    {
        QTest::addColumn<QString>("agent");
        QTest::addColumn<double>("sale");
        QTest::addColumn<double>("commission");
        // Each row has one bad value beside good ones, so a refusal can only come from that value.
        QTest::newRow("blank agent") << "   " << 100.0 << 5.0;
        QTest::newRow("sale 0") << "A" << 0.0 << 5.0;
        QTest::newRow("commission 0") << "A" << 100.0 << 0.0;
    }
    void loggingRefusals()
    {
        QFETCH(QString, agent);
        QFETCH(double, sale);
        QFETCH(double, commission);
        ExternalReferralPayout p;
        p.agent_name = agent;
        p.referred_sale_amount = sale;
        p.commission_percent = commission;
        QVERIFY(!db().logExternalReferralCommission("", p));
        // The secret must not exist even as an empty list, which shows that the refusal came
        // before any write.
        QVERIFY(db().getSecret("external_referral_payouts_t1").isEmpty());
    }

    void settlement_data()
    {
        QTest::addColumn<double>("withholding");
        QTest::addColumn<QString>("method");
        QTest::addColumn<double>("net");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("balances");
        QTest::newRow("5 % by M-Pesa") << 5.0 << "M-Pesa" << 2375.0
                                       << "AGT-0001 — Gross Comm KES 2500.00 less 5.0% WHT (KES 125.00)"
                                       << "1020=-2375.00 6400=2375.00";
        QTest::newRow("none, by bank") << 0.0 << "Bank Transfer" << 2500.0
                                       << "AGT-0001 — Gross Comm KES 2500.00 less 0.0% WHT (KES 0.00)"
                                       << "1010=-2500.00 6400=2500.00";
        // 2500 less 3750 would be -1250. The net stops at 0, while the notes keep the rate and
        // withholding as worked out, and no account moves.
        QTest::newRow("150 % leaves 0") << 150.0 << "" << 0.0
                                        << "AGT-0001 — Gross Comm KES 2500.00 less 150.0% WHT (KES 3750.00)"
                                        << "";
    }
    void settlement()
    {
        QFETCH(double, withholding);
        QFETCH(QString, method);
        const ExternalReferralPayout p = logged(50000, 5, withholding);
        ExpenseBill bill;
        QVERIFY(db().settleExternalReferralPayout("", p.id, method, &bill));
        // QTEST compares with the named column of the current row, which is why net, notes and
        // balances are not fetched above.
        QTEST(bill.total_amount, "net");
        QTEST(bill.amount_paid, "net");
        QTEST(bill.notes, "notes");
        QCOMPARE(bill.status, QStringLiteral("paid"));
        QCOMPARE(bill.vendor_name, QStringLiteral("Otieno Realty (Referral Broker)"));
        QCOMPARE(bill.expense_account_code, QStringLiteral("6400"));
        QCOMPARE(bill.expense_account_name, QStringLiteral("Office Supplies & Marketing"));
        QCOMPARE(bill.tax_amount, 0.0);
        // An empty method falls back to M-Pesa, on the expense and on the payout alike.
        const QString expected = method.isEmpty() ? QStringLiteral("M-Pesa") : method;
        QCOMPARE(bill.payment_method, expected);
        const ExternalReferralPayout paid = db().getExternalReferralPayouts("").front();
        QCOMPARE(paid.status, QStringLiteral("paid"));
        QCOMPARE(paid.payment_method, expected);
        QCOMPARE(paid.expense_ref_number, bill.ref_number);
        QCOMPARE(db().getExpensesAndBills("t1", "expense").size(), 1);
        QTEST(nonZeroBalances(db(), "t1"), "balances");

        // A second settlement and an unknown id are both refused, and the count below stays at
        // one, so neither raised another expense.
        QVERIFY(!db().settleExternalReferralPayout("", p.id, method, &bill));
        QVERIFY(!db().settleExternalReferralPayout("", "no-such", method, &bill));
        QCOMPARE(db().getExpensesAndBills("t1", "expense").size(), 1);
    }

    void failedExpenseChangesNothing()
    {
        const ExternalReferralPayout p = logged();
        const QString before = db().getSecret("external_referral_payouts_t1");
        // The trigger makes SQLite abort the expense insert, so settling fails partway through.
        QVERIFY(RawSqlite(t->dbPath())
                    .exec("CREATE TRIGGER fault BEFORE INSERT ON expenses_bills BEGIN "
                          "SELECT RAISE(ABORT, 'fault'); END;"));
        QVERIFY(!db().settleExternalReferralPayout("", p.id, "M-Pesa", nullptr));
        // Comparing the raw text catches any changed field, not just the status.
        QCOMPARE(db().getSecret("external_referral_payouts_t1"), before);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstReferralPayouts)
#include "tst_referralpayouts.moc"
