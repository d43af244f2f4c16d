// The ledger account helpers: an account ensured by its exact code (an existing one used as it
// stands, never doubled) and the money account of a payment method.
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/ledger/LedgerAccount.h"
#include "store/ledger/LedgerAccountHelpers.h"
#include "store/settings/TenantConfig.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Checks two ledger helpers against a real store: one that ensures an account by its code, and one
// that maps a payment method's text to an account code. Qt Test runs init() and cleanup() around
// each data row, so every row starts with a new fixture opened as tenant t1. The account test
// optionally stores an account, calls the helper, then compares the tenant's whole account list as
// one string, which exposes duplicates as well as changed fields. The payment test only compares
// returned codes and doesn't touch the store.
class TstLedgerHelpers : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Dereferences the fixture, so it is valid only between init() and cleanup().
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
        TenantConfig tenant = db().tenantConfig();
        // UGX differs from the KES the rows expect, so a helper that took the tenant's currency
        // when handed an empty one would fail the first row.
        tenant.base_currency = "UGX"; // the helper's own default is not the tenant's
        QVERIFY(db().saveTenantConfig(tenant));
    }
    void cleanup() { t.reset(); }

    void ensureLedgerAccount_data()
    {
        QTest::addColumn<QString>("storedCode"); // empty: the tenant has no account yet
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<bool>("storedActive");
        QTest::addColumn<int>("calls");
        QTest::addColumn<QString>("expected"); // code|name|active|system|currency of each account, by code
        QTest::newRow("new account, twice is once")
            << "" << "" << true << 2 << "2400|Unearned Revenue & Retainers|1|1|KES";
        QTest::newRow("another name is kept") << "2400" << "Customer Deposits" << true << 1
                                              << "2400|Customer Deposits|1|0|KES";
        QTest::newRow("inactive is kept inactive") << "2400" << "Retainers (old)" << false << 1
                                                   << "2400|Retainers (old)|0|0|KES";
        // The stored "2400 " must not count as "2400": the helper adds its own account, and both
        // appear, the shorter code first.
        QTest::newRow("a trailing blank does not match")
            << "2400 " << "Deposits" << true << 1
            << "2400|Unearned Revenue & Retainers|1|1|KES;2400 |Deposits|1|0|KES";
        QTest::newRow("a trailing letter does not match")
            << "2400A" << "Deposits" << true << 1
            << "2400|Unearned Revenue & Retainers|1|1|KES;2400A|Deposits|1|0|KES";
    }
    void ensureLedgerAccount()
    {
        QFETCH(QString, storedCode);
        QFETCH(QString, storedName);
        QFETCH(bool, storedActive);
        QFETCH(int, calls);
        QFETCH(QString, expected);
        if (!storedCode.isEmpty()) {
            LedgerAccount a;
            a.id = "acc-stored";
            a.tenant_id = "t1";
            a.code = storedCode;
            a.name = storedName;
            a.account_type = "Liability";
            a.is_active = storedActive;
            QVERIFY(db().upsertLedgerAccount(a, false));
        }
        // The zuvenika:: prefix is needed because this slot has the same name and would hide the
        // helper. The empty last argument leaves the currency to the helper.
        for (int i = 0; i < calls; ++i)
            zuvenika::ensureLedgerAccount(&db(), "t1", "2400", "Unearned Revenue & Retainers", "Liability",
                                          "DeferredRevenue", "");
        QStringList got;
        // The list must include inactive accounts, or the "Retainers (old)" row would come back
        // empty.
        for (const LedgerAccount& a : db().getLedgerAccounts("t1", false))
            got << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(a.code, a.name, QString::number(a.is_active), QString::number(a.is_system), a.currency);
        QCOMPARE(got.join(';'), expected);
        const LedgerAccount made = db().getLedgerAccounts("t1", false).value(0);
        // An account that was already stored keeps its own name and skips this block, since its
        // sub_type was never set here.
        if (made.name == QLatin1String("Unearned Revenue & Retainers")) {
            QCOMPARE(made.sub_type, QStringLiteral("DeferredRevenue"));
            QCOMPARE(made.account_type, QStringLiteral("Liability"));
        }
    }

    void cashAccountCodeForPaymentMethod_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("code");
        QTest::newRow("M-Pesa") << "M-Pesa" << "1020";
        QTest::newRow("mpesa") << "MPESA" << "1020";
        QTest::newRow("mobile money with blanks") << " Mobile Money " << "1020";
        // Text naming both methods gives 1020, not the 1000 of plain cash.
        QTest::newRow("cash and M-Pesa: the till first") << "Cash + M-Pesa" << "1020";
        QTest::newRow("Cash") << "Cash" << "1000";
        QTest::newRow("cash in other case") << "  cASH " << "1000";
        QTest::newRow("Bank Transfer") << "Bank Transfer" << "1010";
        QTest::newRow("Card") << "Card" << "1010";
        QTest::newRow("Cheque") << "Cheque" << "1010";
        // Empty text gets 1010, the same code as bank, card and cheque.
        QTest::newRow("empty") << "" << "1010";
    }
    void cashAccountCodeForPaymentMethod()
    {
        QFETCH(QString, method);
        QTEST(zuvenika::cashAccountCodeForPaymentMethod(method), "code");
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstLedgerHelpers)
#include "tst_ledgerhelpers.moc"
