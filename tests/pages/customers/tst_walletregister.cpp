// The prepayment wallets register opened from the customers page and driven as a user would: the
// selector's texts and balances, the ledger's rows of deposits and drawdowns, a deposit that keeps
// its customer selected, a deposit the store refuses, and the register's rights.
#include "CustomerRegisters.h"
#include "TestRegistry.h"

#include "RawSqlite.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/CustomerWalletLedgerEntry.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kWalletTitle =
    QStringLiteral("Customer Prepayment Wallets, Hardware Project Deposits & Store Credit (WAL-XXXX)");

// Finds the box by object name, afresh on each call. findChild gives null when the dialog has none
// of that name, so call it only on the wallets register.
QComboBox* walletSelector(QDialog* d)
{
    return d->findChild<QComboBox*>(QStringLiteral("WalletCustomer"));
}

} // namespace

// Checks both directions between register and store: movements written through the store must show
// in the dialog, and a deposit made in the dialog must be found in the store.
class TstWalletRegister : public QObject
{
    Q_OBJECT

private slots:
    // A negative stored balance reads as none; a customer without a phone has no brackets.
    void selectorTexts()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        const Customer achieng = f.customer("Achieng", [](Customer& c) { c.phone = "0712345678"; });
        f.customer("Baraka");
        // The stored balances are one JSON object from customer id to amount. Baraka has no entry
        // in it and reads as KES 0.00, the same as Achieng's -50.
        QVERIFY(f.store().setSecret("customer_wallets_" + CustomersFixture::kTenant,
                                    QStringLiteral(R"({"%1":-50})").arg(achieng.id)));
        QStringList items;
        QVERIFY(withCrmRegister(
            f, kWalletTitle, [&] { f.page().openCustomerWalletDialog(); },
            [&](QDialog* d) {
                for (int i = 0; i < walletSelector(d)->count(); ++i)
                    items << walletSelector(d)->itemText(i);
            }));
        QCOMPARE(items,
                 QStringList({"Achieng (0712345678)  \u00B7  Wallet: KES 0.00", "Baraka  \u00B7  Wallet: KES 0.00"}));
    }

    // Newest first, one count over every customer's movements.
    void ledgerRows()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        const Customer a = f.customer("Achieng");
        const Customer b = f.customer("Baraka");
        // The order of these three calls fixes the numbers: Achieng's 1,000 is WAL-0001, Baraka's
        // 500 is WAL-0002 and the drawdown of 200, within Baraka's 500, is WAL-0003. The ledger
        // shows them in reverse.
        QVERIFY(f.store().topUpCustomerWallet("", a.id, 1000, "Cash", "", nullptr));
        QVERIFY(f.store().topUpCustomerWallet("", b.id, 500, "M-Pesa", "Site 4 cement", nullptr));
        QVERIFY(f.store().deductCustomerWalletForSale("", b.id, 200, "RCT-0009", nullptr));
        QStringList numbers, types, amounts, notes;
        QColor drawdown;
        QVERIFY(withCrmRegister(
            f, kWalletTitle, [&] { f.page().openCustomerWalletDialog(); },
            [&](QDialog* d) {
                numbers = crmColumn(d, 0);
                types = crmColumn(d, 2);
                amounts = crmColumn(d, 3);
                notes = crmColumn(d, 5);
                // Row 0 is the newest movement, the drawdown.
                drawdown = cellColour(registerTable(d), 0, 2);
            }));
        QCOMPARE(numbers, QStringList({"WAL-0003", "WAL-0002", "WAL-0001"}));
        QCOMPARE(types, QStringList({"POS DRAWDOWN (-)", "DEPOSIT (+)", "DEPOSIT (+)"}));
        QCOMPARE(drawdown, QColor("#D97706"));
        QCOMPARE(amounts, QStringList({"- KES 200.00", "+ KES 500.00", "+ KES 1,000.00"}));
        // Index 2 is the oldest row, WAL-0001. Only part of the note is compared; what stands
        // before the separator is left open.
        QVERIFY2(notes.at(2).contains(" \u00B7 Customer Prepayment Wallet Deposit (2026-03-10)"),
                 qPrintable(notes.at(2)));
        QVERIFY2(notes.at(1).endsWith(" \u00B7 Site 4 cement (2026-03-10)"), qPrintable(notes.at(1)));
    }

    void depositKeepsTheCustomer()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        f.customer("Achieng");
        const Customer b = f.customer("Baraka");
        QString selected;
        QStringList seen;
        QVERIFY(withCrmRegister(
            f, kWalletTitle, [&] { f.page().openCustomerWalletDialog(); },
            [&](QDialog* d) {
                // Baraka, not the entry at index 0, so a refill that fell back to the first
                // customer would be noticed.
                walletSelector(d)->setCurrentIndex(1);
                d->findChild<QDoubleSpinBox*>("WalletAmount")->setValue(2500);
                d->findChild<QLineEdit*>("WalletReference")->setText("Timber lot 7");
                // No events are processed after the click, so the deposit, the updated selector
                // and the toasts must all be there when click() returns.
                crmButtons(d, "  Record Wallet Deposit").value(0)->click();
                selected = walletSelector(d)->currentText();
                seen = toastTextsOn(d);
            }));
        QCOMPARE(selected, QStringLiteral("Baraka  \u00B7  Wallet: KES 2,500.00"));
        QCOMPARE(seen.size(), 2);
        QVERIFY2(seen.at(0).startsWith("Wallet Topped Up \u2014 "), qPrintable(seen.at(0)));
        QCOMPARE(seen.at(1), QStringLiteral("New Wallet Balance: KES 2,500.00"));
        // Asks the store by id, which shows that the money reached Baraka's wallet and not only
        // the text on screen.
        QCOMPARE(f.store().getCustomerWalletBalance("", b.id), 2500.0);
    }

    // The store's refusal is said, not passed over.
    void refusedDepositIsShown()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        f.customer("Achieng");
        QStringList seen;
        QVERIFY(withCrmRegister(
            f, kWalletTitle, [&] { f.page().openCustomerWalletDialog(); },
            [&](QDialog* d) {
                // Makes SQLite abort each insert into documents from here on. It is added once the
                // dialog is open, so the customer is saved before the fault exists.
                QVERIFY(RawSqlite(f.dbPath())
                            .exec("CREATE TRIGGER fault BEFORE INSERT ON documents BEGIN "
                                  "SELECT RAISE(ABORT, 'fault'); END;"));
                crmButtons(d, "  Record Wallet Deposit").value(0)->click();
                seen = toastTextsOn(d);
            }));
        QCOMPARE(seen, QStringList({"Not saved", "The change could not be stored."}));
        // The ledger stays empty as well: a deposit whose document cannot be stored leaves no
        // movement behind.
        QVERIFY(f.store().getCustomerWalletLedger("", "").empty());
    }

    void rights_data() { addRegisterRightsRows(); }
    void rights()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        f.customer("Achieng");
        // The check is told through writes whether the user may change data; without that right
        // the deposit button stays in the dialog but is disabled.
        checkRegisterRights(f, "customers.directory", kWalletTitle, [&] { f.page().openCustomerWalletDialog(); },
                            [&](QDialog* d, bool writes) {
                                QCOMPARE(crmButtons(d, "  Record Wallet Deposit").value(0)->isEnabled(), writes);
                            });
    }

    void noCustomersOpensNothing()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        // withCrmRegister gives false when no register opens. The toasts are then read from the
        // fixture, as there is no dialog to hold them.
        QVERIFY(!withCrmRegister(f, kWalletTitle, [&] { f.page().openCustomerWalletDialog(); }));
        QCOMPARE(f.toasts(),
                 QStringList({"No Saved Customers Yet",
                              "Add a customer first before recording an upfront "
                              "prepayment deposit or store credit."}));
    }
};

ZUVENIKA_TEST_MAIN(TstWalletRegister)
#include "tst_walletregister.moc"
