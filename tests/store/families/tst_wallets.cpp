// Customer wallets: deposits with their receipts, drawdowns at the counter, the ledger and its
// numbers, and how a prepayment shows in the revenue and the balances.
#include "RecordBuilders.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/CustomerWalletLedgerEntry.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"
#include "store/sales/PosCartItem.h"
#include "store/sales/PosSaleSettlement.h"
#include "store/workspace/DashboardMetrics.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Tops up and draws down customer wallets in a store for tenant t1 that init fills with two
// customers, c1 and c2. Balances and movements are two separate stored records, a map by customer
// id and a ledger, and the tests check that a movement changes both or neither. A top-up also
// makes a receipt, while a drawdown belongs to a sale. The last test follows one prepayment
// through a sale into the accounts and the dashboard.
class TstWallets : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    void saveCustomer(const QString& id, const QString& name)
    {
        Customer c;
        c.id = id;
        c.tenant_id = "t1";
        c.name = name;
        c.phone = "0712000111";
        QVERIFY(db().upsertCustomer(c, false));
    }
    // An account that is not found gives -999999, so a missing account cannot pass for one with a
    // balance of 0.
    double balanceOf(const QList<LedgerAccount>& accounts, const QString& code)
    {
        for (const LedgerAccount& a : accounts)
            if (a.code == code)
                return a.balance;
        return -999999;
    }

private slots:
    void init()
    {
        // Each test and data row gets an empty store, which is why the first wallet number can be
        // expected to be WAL-0001.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
        saveCustomer("c1", "Amina Otieno");
        saveCustomer("c2", "Baraka Mwangi");
    }
    void cleanup() { t.reset(); }

    void firstTopUp()
    {
        FinancialDocument receipt;
        // Tenant, payment method and note are all blank here, so the checks below show the
        // defaults: the opened tenant, M-Pesa and the standard deposit note. A note of spaces
        // counts as blank.
        QVERIFY(db().topUpCustomerWallet("", "c1", 1500, "", "   ", &receipt));
        QCOMPARE(db().getCustomerWalletBalance("", "c1"), 1500.0);
        QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.notes, QStringLiteral("Customer Prepayment Wallet Deposit"));
        QCOMPARE(receipt.customer_name, QStringLiteral("Amina Otieno"));
        QCOMPARE(receipt.grand_total, 1500.0);
        QCOMPARE(receipt.line_items.size(), 1);
        QCOMPARE(receipt.line_items[0].name, QStringLiteral("Customer Wallet / Project Prepayment Deposit"));
        QCOMPARE(receipt.line_items[0].unit, QStringLiteral("deposit"));
        // The deposit carries no tax, so the receipt's total equals the 1,500 added to the wallet.
        QCOMPARE(receipt.line_items[0].tax_rate, 0.0);
        // The flag in the metadata marks this receipt as a deposit; by its type and status alone
        // it looks like any paid sale.
        QVERIFY(QJsonDocument::fromJson(receipt.metadata.toUtf8()).object().value("is_wallet_topup").toBool());
        FinancialDocument stored;
        // Looks the receipt up by id, to show that it was stored and not merely filled in for the
        // caller.
        QVERIFY(db().findDocument("t1", receipt.id, &stored));
        QCOMPARE(stored.doc_number, receipt.doc_number);

        const std::vector<CustomerWalletLedgerEntry> ledger = db().getCustomerWalletLedger("", "c1");
        QCOMPARE(ledger.size(), std::size_t(1));
        QCOMPARE(ledger[0].ref_number, QStringLiteral("WAL-0001"));
        QCOMPARE(ledger[0].entry_type, QStringLiteral("topup"));
        QCOMPARE(ledger[0].balance_after, 1500.0);
        // The ledger entry carries the receipt's number, which ties the movement to its document.
        QCOMPARE(ledger[0].doc_number, receipt.doc_number);
        QCOMPARE(ledger[0].notes, QStringLiteral("Customer Prepayment Wallet Deposit"));
        QCOMPARE(ledger[0].currency, QStringLiteral("KES"));

        // A prepayment is no revenue.
        QCOMPARE(db().computeDashboardMetrics("t1").today_revenue.amountIn(QString()), 0.0);
    }

    // An amount of 0.005 is already too small to deposit. The last row shows that a top-up does
    // not trim the customer id, whereas the balance and ledger getters do.
    void refusedTopUps_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<double>("amount");
        QTest::newRow("unknown customer") << "c9" << 100.0;
        QTest::newRow("blank customer") << "  " << 100.0;
        QTest::newRow("nothing to deposit") << "c1" << 0.005;
        QTest::newRow("an id with blanks is another id") << " c1" << 100.0;
    }
    // A refusal must come before anything is written, so the balance map, the ledger and the
    // receipts are all still empty.
    void refusedTopUps()
    {
        QFETCH(QString, customer);
        QFETCH(double, amount);
        QVERIFY(!db().topUpCustomerWallet("", customer, amount, "Cash", "", nullptr));
        QVERIFY(db().getSecret("customer_wallets_t1").isEmpty());
        QVERIFY(db().getSecret("customer_wallet_ledger_t1").isEmpty());
        QVERIFY(db().getDocuments("t1", "receipt").isEmpty());
    }

    // The balance may fall short by one cent, which absorbs rounding: 1,000.01 can be drawn from
    // 1,000 and leaves 0, not -0.01, while 1,000.02 is refused and leaves the 1,000 alone. A blank
    // customer or an amount below a cent is turned down with a different message, before the
    // balance matters.
    void drawdowns_data()
    {
        QTest::addColumn<QString>("stored"); // the balance map before
        QTest::addColumn<QString>("customer");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("error"); // empty: drawn
        QTest::addColumn<double>("after");
        QTest::newRow("1,000.01 of 1,000") << R"({"c1":1000})" << "c1" << 1000.01 << "" << 0.0;
        QTest::newRow("1,000.02 of 1,000") << R"({"c1":1000})" << "c1" << 1000.02
                                          << "Insufficient wallet balance: available 1000.00, required 1000.02."
                                          << 1000.0;
        QTest::newRow("never had a wallet") << R"({"c1":1000})" << "c2" << 10.0
                                           << "Insufficient wallet balance: available 0.00, required 10.00." << 0.0;
        // The stored -50 is reported as 0.00 available, and the getter gives 0 for it too.
        QTest::newRow("a negative balance reads as 0") << R"({"c1":-50})" << "c1" << 10.0
                                                      << "Insufficient wallet balance: available 0.00, required 10.00."
                                                      << 0.0;
        QTest::newRow("no customer") << R"({"c1":1000})" << " " << 10.0
                                    << "Select a saved customer with an active wallet balance." << 1000.0;
        QTest::newRow("nothing to draw") << R"({"c1":1000})" << "c1" << 0.004
                                        << "Select a saved customer with an active wallet balance." << 1000.0;
    }
    void drawdowns()
    {
        QFETCH(QString, stored);
        QFETCH(QString, customer);
        QFETCH(double, amount);
        QFETCH(QString, error);
        // Writes the balance map directly and makes no top-up, so the ledger starts empty and any
        // entry in it comes from the drawdown under test.
        QVERIFY(db().setSecret("customer_wallets_t1", stored));
        QString why;
        QCOMPARE(db().deductCustomerWalletForSale("", customer, amount, "RCP-202603-0007", &why), error.isEmpty());
        // The column doubles as the expected result: an empty text means the drawdown succeeds and
        // leaves the message empty.
        QCOMPARE(why, error);
        // The row with a blank customer has no wallet of its own to read, so c1's balance is
        // checked to have stayed at 1,000.
        QTEST(db().getCustomerWalletBalance("", customer.trimmed().isEmpty() ? "c1" : customer), "after");
        const std::vector<CustomerWalletLedgerEntry> ledger = db().getCustomerWalletLedger("", "");
        // A refused drawdown leaves no trace in the ledger.
        QCOMPARE(ledger.size(), std::size_t(error.isEmpty() ? 1 : 0));
        if (error.isEmpty()) {
            QCOMPARE(ledger[0].entry_type, QStringLiteral("drawdown"));
            // In the first row this is 1,000.01, although the wallet held only 1,000.
            QCOMPARE(ledger[0].amount, amount); // what was asked, not what was left
            QCOMPARE(ledger[0].customer_name, QStringLiteral("Amina Otieno"));
            QCOMPARE(ledger[0].payment_method, QStringLiteral("Wallet"));
            QCOMPARE(ledger[0].notes, QStringLiteral("POS Checkout Wallet Drawdown (RCP-202603-0007)"));
        }
    }

    // References count every movement of the tenant; the getter filters by customer.
    void ledgerAcrossCustomers()
    {
        QVERIFY(db().topUpCustomerWallet("", "c1", 500, "Cash", "Deposit", nullptr));
        QVERIFY(db().topUpCustomerWallet("", "c2", 300, "Card", "", nullptr));
        QVERIFY(db().deductCustomerWalletForSale("", "c1", 200, "RCP-1", nullptr));
        const std::vector<CustomerWalletLedgerEntry> all = db().getCustomerWalletLedger("", "");
        QCOMPARE(all.size(), std::size_t(3));
        // The newest movement comes first. Its balance of 300 is c1's own, 500 - 200, and leaves
        // out the 300 that c2 paid in.
        QCOMPARE(all[0].ref_number, QStringLiteral("WAL-0003"));
        QCOMPARE(all[0].balance_after, 300.0);
        const std::vector<CustomerWalletLedgerEntry> mine = db().getCustomerWalletLedger("", " c1 ");
        QCOMPARE(mine.size(), std::size_t(2));
        // c1's two entries are WAL-0003 and WAL-0001; the gap is c2's deposit, because numbers are
        // not counted per customer.
        QCOMPARE(mine[1].ref_number, QStringLiteral("WAL-0001"));
        QCOMPARE(db().getCustomerWalletBalance("", " c2 "), 300.0);
    }

    // A top-up by M-Pesa then a wallet sale of the same amount: the money once in M-Pesa, the
    // revenue once in sales, nothing left owed and no difference.
    void prepaymentInTheBalances()
    {
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        QVERIFY(db().topUpCustomerWallet("", "c1", 1500, "M-Pesa", "", nullptr));
        InventoryItem blender = makeItem("t1", "blender", "Blender", 5, 1500);
        // Without tax the sale comes to exactly 1,500, the same as the deposit, so the wallet can
        // end at 0.
        blender.is_taxable = false;
        QVERIFY(db().upsertInventoryItem(blender, false));
        PosCartItem line;
        line.item = blender;
        FinancialDocument sale;
        sale.tenant_id = "t1";
        sale.payment_method = "Wallet";
        PosSaleSettlement side;
        // The customer is passed beside the sale. The method "Wallet" on the document says how it
        // was paid, and this id says whose balance to draw.
        side.walletCustomerId = "c1"; // drawn inside the sale's own transaction
        QString error;
        QVERIFY2(db().completePosSale(sale, {line}, &error, &side), qPrintable(error));
        QCOMPARE(sale.grand_total, 1500.0);
        QCOMPARE(db().getCustomerWalletBalance("", "c1"), 0.0);
        TrialBalanceCheck check;
        const QList<LedgerAccount> accounts = db().computeChartOfAccountsWithBalances("t1", &check);
        // The money reached 1020 with the top-up and the sale adds none. Account 2400 holds the
        // prepayment until the sale uses it up, 1,500 - 1,500 = 0, and 4000 takes the revenue.
        QCOMPARE(balanceOf(accounts, "1020"), 1500.0);
        QCOMPARE(balanceOf(accounts, "2400"), 0.0);
        QCOMPARE(balanceOf(accounts, "4000"), 1500.0);
        QVERIFY2(check.balanced(), qPrintable(QString::number(check.difference)));
        // The deposit receipt and the sale are both dated today, and only the sale counts;
        // counting both would give 3,000.
        QCOMPARE(db().computeDashboardMetrics("t1").today_revenue.amountIn(QString()), 1500.0);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it for its
// slots to be found and linked.
ZUVENIKA_TEST_GUILESS_MAIN(TstWallets)
#include "tst_wallets.moc"
