// The expenses tab driven as a user would: its filters and search, the bill and expense forms and
// what they store, paying a bill (against the stored record), the editor keeping what it cannot
// show, refused saves, deletion asked first and queued for the cloud, and the push after a save.
#include "AccountingFixture.h"
#include "ModalDriver.h"
#include "RawSqlite.h"
#include "StandInCloud.h"
#include "TestRegistry.h"

#include "pages/pos/PaintedButtonRow.h"
#include "pages/pos/PaintedChip.h"
#include "pages/pos/PosCellDelegate.h"
#include "services/ApiClient.h"
#include "services/sync/SyncEngine.h"
#include "store/ledger/LedgerAccount.h"
#include "store/outbox/SyncOutboxEntry.h"
#include "ui/forms/OptionalAmountEdit.h"

#include <QColor>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Returns the cell as the table displays it, so a comparison covers currency, separators and
// decimals together.
QString expenseCell(AccountingFixture& f, int row, int column)
{
    return f.a().expensesModel()->index(row, column).data().toString();
}

// Keeps the order of the rows, so comparing the result with a list checks the sorting as well as
// which records are shown.
QStringList payeesShown(AccountingFixture& f)
{
    QStringList out;
    for (int r = 0; r < f.a().expensesModel()->rowCount(); ++r)
        out << expenseCell(f, r, ExpenseTableModel::PayeeColumn);
    return out;
}

// Names the row's buttons from left to right. A button that has only an icon goes by its tool tip,
// so an unpaid bill gives " Pay", "Edit Expense / Bill", "Delete Record".
QStringList expenseRowButtons(AccountingFixture& f, int row)
{
    QStringList out;
    const auto buttons = f.a()
                             .expensesModel()
                             ->index(row, ExpenseTableModel::ActionsColumn)
                             .data(PosCellDelegate::ButtonRowRole)
                             .value<PaintedButtonRow>();
    for (const PaintedButton& b : buttons.buttons)
        out << (b.text.isEmpty() ? b.toolTip : b.text);
    return out;
}

// Fills the new-record form as a user does: the payee chosen or typed, an account chosen (by its
// place in the list; -1 leaves none), the amounts typed.
void fillNewForm(QDialog* d, const QString& payee, int paidFrom, const QString& subtotal, const QString& tax,
                 int account = 0)
{
    // The box takes typed names too, so the payee need not be a saved supplier.
    d->findChild<QComboBox*>("supplier")->setCurrentText(payee);
    d->findChild<QComboBox*>("expenseAccount")->setCurrentIndex(account);
    d->findChild<QComboBox*>("paidFrom")->setCurrentIndex(paidFrom);
    // Both amounts are set as text, because an empty box and a typed "0" are different starting
    // points that the tests need to tell apart.
    d->findChild<OptionalAmountEdit*>("subtotal")->setText(subtotal);
    d->findChild<OptionalAmountEdit*>("tax")->setText(tax);
}

// The newest stored record of the tenant.
ExpenseBill newestRecord(AccountingFixture& f)
{
    // The list's first record is the one wanted. On an empty list value(0) gives a default record,
    // so the comparisons that follow fail without a crash.
    return f.store().getExpensesAndBills(AccountingFixture::kTenant, QString()).value(0);
}

} // namespace

class TstAccountingExpenses : public QObject
{
    Q_OBJECT

private slots:
    void filtersAndSearch_data()
    {
        // Type and status are places in the filter boxes. For type, 0 is everything, 1 direct
        // expenses and 2 supplier bills; for status, 0 is everything, 1 paid, 2 unpaid and 3 part
        // paid.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("payees");
        QTest::newRow("everything") << 0 << 0 << ""
                                    << QStringList{"Mombasa Traders", "Kenya Power", "General Payee", "Void Supplies"};
        // Kenya Power still owes 2,000 but is part paid, so the unpaid filter must leave it out.
        QTest::newRow("unpaid is exactly unpaid") << 0 << 2 << "" << QStringList{"Mombasa Traders"};
        QTest::newRow("part paid") << 0 << 3 << "" << QStringList{"Kenya Power"};
        QTest::newRow("paid") << 0 << 1 << "" << QStringList{"General Payee"};
        QTest::newRow("supplier bills") << 2 << 0 << ""
                                        << QStringList{"Mombasa Traders", "Kenya Power", "Void Supplies"};
        QTest::newRow("direct expenses") << 1 << 0 << "" << QStringList{"General Payee"};
        // The search ignores case and finds a part of the text: "UTILITIES" matches "Utilities,
        // Power & Internet".
        QTest::newRow("capitals find an account name") << 0 << 0 << "UTILITIES" << QStringList{"Kenya Power"};
        // 6100 is the account code of the Kenya Power bill, yet the search looks at the account's
        // name and not at its code.
        QTest::newRow("an account code alone finds nothing") << 0 << 0 << "6100" << QStringList();
        QTest::newRow("notes") << 0 << 0 << "cement" << QStringList{"Mombasa Traders"};
        QTest::newRow("blanks list everyone")
            << 0 << 0 << "   " << QStringList{"Mombasa Traders", "Kenya Power", "General Payee", "Void Supplies"};
        // "rent" would match the Rent & Lease record, but that one is a direct expense and the
        // filter is on supplier bills. Both conditions must hold at once.
        QTest::newRow("search within a filter") << 2 << 0 << "rent" << QStringList();
    }
    void filtersAndSearch()
    {
        QFETCH(int, type);
        QFETCH(int, status);
        QFETCH(QString, search);
        QFETCH(QStringList, payees);
        AccountingFixture f;
        QVERIFY(f.open());
        // The four records are dated one day apart, from 9 March down to 6 March, so the expected
        // order, newest first, leaves no ties.
        f.bill("Mombasa Traders", 5800, "unpaid", [](ExpenseBill& b) {
            b.notes = QStringLiteral("Cement delivery");
            b.expense_date = QStringLiteral("2026-03-09");
        });
        f.bill("Kenya Power", 3000, "partial", [](ExpenseBill& b) {
            b.amount_paid = 1000;
            b.expense_account_code = QStringLiteral("6100");
            b.expense_account_name = QStringLiteral("Utilities, Power & Internet");
            b.expense_date = QStringLiteral("2026-03-08");
        });
        // The payee is left empty on purpose: the list shows such a record as "General Payee".
        f.bill("", 45000, "paid", [](ExpenseBill& b) {
            b.record_type = QStringLiteral("expense");
            b.expense_account_code = QStringLiteral("6000");
            b.expense_account_name = QStringLiteral("Rent & Lease");
            b.expense_date = QStringLiteral("2026-03-07");
        });
        f.bill("Void Supplies", 100, "void", [](ExpenseBill& b) { b.expense_date = QStringLiteral("2026-03-06"); });
        AccountingPageTestAccess& a = f.a();
        a.typeFilter()->setCurrentIndex(type);
        a.statusFilter()->setCurrentIndex(status);
        a.expenseSearch()->setText(search);
        QCOMPARE(payeesShown(f), payees);
        // The empty state must be up exactly when no row is left, so this compares two truths and
        // also fails when it covers a list that has rows.
        QCOMPARE(a.expensesStack()->currentWidget() == a.expensesStack()->emptyStateWidget(), payees.isEmpty());
    }

    // A bill's own figures show in its own currency, as its face does; the books take it at its rate.
    void aBillShowsItsOwnCurrency_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("due");
        QTest::newRow("a shilling bill") << "KES" << "KES 750.00" << "KES 500.00";
        QTest::newRow("a dollar bill at 131") << "USD" << "USD 750.00" << "USD 500.00";
    }
    void aBillShowsItsOwnCurrency()
    {
        QFETCH(QString, currency);
        QFETCH(QString, total);
        QFETCH(QString, due);
        AccountingFixture f;
        QVERIFY(f.open());
        f.bill("Nairobi Canvas Ltd", 750, "partial", [&](ExpenseBill& b) {
            b.currency = currency;
            // At 131 the dollar bill is worth 98,250 shillings. That figure must not appear in the
            // list: the total stays USD 750.00, and the amount due is 750 less the 250 paid, USD
            // 500.00.
            b.exchange_rate = currency == QLatin1String("USD") ? 131 : 0;
            b.amount_paid = 250;
        });
        QCOMPARE(payeesShown(f), QStringList{"Nairobi Canvas Ltd"});
        QCOMPARE(expenseCell(f, 0, ExpenseTableModel::TotalColumn), total);
        QCOMPARE(expenseCell(f, 0, ExpenseTableModel::DueColumn), due);
    }

    // The same figures are typed for both types, so each difference in what is stored and shown
    // comes from the type alone.
    void aNewRecordIsStoredAsItsTypeSays_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("paid");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<QString>("due");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("supplier bill") << "bill"
                                       << "unpaid" << 0.0 << "Unpaid"
                                       << "KES 5,800.00" << QStringList{" Pay", "Edit Expense / Bill", "Delete Record"};
        // A direct expense counts as paid in full when it is saved. Nothing is due, so the cell
        // shows a dash and the row has no Pay button.
        QTest::newRow("direct expense") << "expense"
                                        << "paid" << 5800.0 << "Paid"
                                        << "\u2014" << QStringList{"Edit Expense / Bill", "Delete Record"};
    }
    void aNewRecordIsStoredAsItsTypeSays()
    {
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(double, paid);
        QFETCH(QString, pill);
        QFETCH(QString, due);
        QFETCH(QStringList, buttons);
        AccountingFixture f;
        QVERIFY(f.open());
        f.vendor("Mombasa Traders");
        // The null pointer asks for a new record instead of an edit. Place 2 in the paid-from box
        // is the mobile money account, which also decides the payment method checked below.
        QVERIFY(!f.driveForm([&] { f.page().openExpenseBillDialog(nullptr, QString(), type); },
                             [](QDialog* d) { fillNewForm(d, "Mombasa Traders", 2, "5000", "800"); }, "  Save Record"));
        const ExpenseBill stored = newestRecord(f);
        QCOMPARE(stored.record_type, type);
        QCOMPARE(stored.status, status);
        // The total is worked out from the two typed amounts, 5000 and 800 tax.
        QCOMPARE(stored.total_amount, 5800.0);
        QCOMPARE(stored.amount_paid, paid);
        QCOMPARE(stored.paid_from_account_code, QStringLiteral("1020"));
        QCOMPARE(stored.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(stored.expense_date, QStringLiteral("2026-03-10"));
        // No due date is typed. It falls 30 days after the expense date: 21 days to the end of
        // March and 9 into April.
        QCOMPARE(stored.due_date, QStringLiteral("2026-04-09"));
        QCOMPARE(f.a().expensesModel()->rowCount(), 1);
        const auto chip = f.a()
                              .expensesModel()
                              ->index(0, ExpenseTableModel::StatusColumn)
                              .data(PosCellDelegate::ChipRole)
                              .value<PaintedChip>();
        QCOMPARE(chip.text, pill);
        QCOMPARE(expenseCell(f, 0, ExpenseTableModel::DueColumn), due);
        const QVariant colour = f.a().expensesModel()->index(0, ExpenseTableModel::DueColumn).data(Qt::ForegroundRole);
        // Only an amount still due gets a colour of its own. For a paid record the role must hold
        // nothing, so that the table draws its normal text colour.
        QCOMPARE(colour.isValid(), status == QLatin1String("unpaid"));
        if (colour.isValid())
            QCOMPARE(colour.value<QColor>(), QColor(QStringLiteral("#D97706")));
        QCOMPARE(expenseRowButtons(f, 0), buttons);
    }

    // The form opens empty, and a record without a payee, an account or an amount is refused with
    // the missing-details warning: the form stays open and nothing is stored.
    void nothingIsSavedEmpty_data()
    {
        QTest::addColumn<QString>("payee");
        QTest::addColumn<int>("account");
        QTest::addColumn<QString>("subtotal");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("missing");
        // All three details are missing here but only the payee is named, so the checks run in
        // order, payee first, and stop at the first gap.
        QTest::newRow("as it opens") << "" << -1 << "" << "" << "Enter the supplier or payee.";
        QTest::newRow("no payee") << "  " << 0 << "5000" << "800" << "Enter the supplier or payee.";
        QTest::newRow("no account") << "Mombasa Traders" << -1 << "5000" << "800" << "Choose the expense account.";
        QTest::newRow("no amount") << "Mombasa Traders" << 0 << "" << "" << "Enter the amount.";
        // Two typed zeros are refused in the same words as two empty boxes: it is the total that
        // has to be above zero.
        QTest::newRow("nought and nought") << "Mombasa Traders" << 0 << "0" << "0" << "Enter the amount.";
    }
    void nothingIsSavedEmpty()
    {
        QFETCH(QString, payee);
        QFETCH(int, account);
        QFETCH(QString, subtotal);
        QFETCH(QString, tax);
        QFETCH(QString, missing);
        AccountingFixture f;
        QVERIFY(f.open());
        f.vendor("Mombasa Traders");
        QString openedWith;
        QStringList formToasts;
        const bool stayed = f.driveForm([&] { f.page().openExpenseBillDialog(); },
                                        [&](QDialog* d) {
                                            // A box that is not found is recorded as "?" instead
                                            // of being read through a null pointer. The comparison
                                            // after the form then fails and shows which one was
                                            // absent.
                                            const auto* amount = d->findChild<OptionalAmountEdit*>("subtotal");
                                            const auto* vat = d->findChild<OptionalAmountEdit*>("tax");
                                            openedWith = QStringList{d->findChild<QComboBox*>("supplier")->currentText(),
                                                                     QString::number(d->findChild<QComboBox*>(
                                                                         "expenseAccount")->currentIndex()),
                                                                     amount ? amount->text() : QStringLiteral("?"),
                                                                     vat ? vat->text() : QStringLiteral("?")}
                                                             .join(u'|');
                                            if (amount && vat)
                                                fillNewForm(d, payee, 0, subtotal, tax, account);
                                        },
                                        "  Save Record", &formToasts);
        // The four values joined with bars: no payee, account index -1 for none chosen, and two
        // empty amounts. A form opening with 0.00 in a box would give "|-1|0.00|" and fail.
        QCOMPARE(openedWith, QStringLiteral("|-1||"));
        QVERIFY(stayed);
        // Exactly one title and one text, so a second missing detail must not raise a toast of its
        // own.
        QCOMPARE(formToasts, (QStringList{"Missing Details", missing}));
        QVERIFY(f.store().getExpensesAndBills(AccountingFixture::kTenant, QString()).isEmpty());
    }

    void payingSettlesOrPartPays_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("paid");
        // The bill is 5800 with 1800 already paid, which leaves 4000. Paying 4000 brings the paid
        // sum to 5800 and closes the bill; paying 1000 brings it to 2800 and leaves it part paid.
        QTest::newRow("the balance") << 4000.0 << "paid" << 5800.0;
        QTest::newRow("less") << 1000.0 << "partial" << 2800.0;
    }
    void payingSettlesOrPartPays()
    {
        QFETCH(double, amount);
        QFETCH(QString, status);
        QFETCH(double, paid);
        AccountingFixture f;
        QVERIFY(f.open());
        const ExpenseBill bill =
            f.bill("Mombasa Traders", 5800, "partial", [](ExpenseBill& b) { b.amount_paid = 1800; });
        f.page();
        // The form is opened through the row's Pay button, so the path from the row to its bill is
        // tested too.
        QVERIFY(!f.driveForm([&] { f.a().clickExpenseButton(0, ExpenseTableModel::PayButton); },
                             [&](QDialog* d) {
                                 auto* box = d->findChild<QDoubleSpinBox*>("amount");
                                 QCOMPARE(box->value(), 4000.0); // the balance due
                                 // The maximum equals the balance, so the box itself cannot take
                                 // more than is owed.
                                 QCOMPARE(box->maximum(), 4000.0);
                                 box->setValue(amount);
                                 d->findChild<QComboBox*>("payFrom")->setCurrentIndex(0);
                             },
                             "  Record Payment"));
        const ExpenseBill stored = f.storedBill(bill.id);
        QCOMPARE(stored.status, status);
        QCOMPARE(stored.amount_paid, paid);
        // The method is not typed. It follows from the account chosen, here the first in the list.
        QCOMPARE(stored.payment_method, QStringLiteral("Bank Transfer"));
        QVERIFY(f.toasts().contains(QStringLiteral("Bill Payment Recorded")));
        QVERIFY(f.toasts().contains(bill.ref_number));
    }

    // The list may be older than the store, so the payment form must go by the stored bill both
    // when it opens and when it saves. Otherwise two people paying the same bill would pay it
    // twice.
    void thePaymentFormActsOnTheStoredBill()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        const ExpenseBill bill = f.bill("Mombasa Traders", 1000, "unpaid");
        f.page();
        // Copied before the payments below, so it goes on showing 1000 unpaid whatever the store
        // holds. That makes it the outdated row this test needs.
        const ExpenseBill row = *f.a().expensesModel()->billAt(0);
        // Part paid since the list was shown: the form offers what is left.
        QVERIFY(f.store().recordBillPayment(AccountingFixture::kTenant, bill.id, 400, "Cash", "1000"));
        // Kept outside the lambda so that it can be checked after the form has closed. It should
        // be 600, the stored 1000 less 400, and not the full 1000 the row still shows.
        double offered = 0;
        f.driveForm([&] { f.page().openPayBillDialog(row); },
                    [&](QDialog* d) {
                        offered = d->findChild<QDoubleSpinBox*>("amount")->value();
                        // Settled by someone else while the form is open.
                        QVERIFY(f.store().recordBillPayment(AccountingFixture::kTenant, bill.id, 600, "Cash", "1000"));
                    },
                    "  Record Payment");
        QCOMPARE(offered, 600.0);
        // 400 and 600 make 1000. Had the form's own 600 been recorded as well, the sum would be
        // 1600.
        QCOMPARE(f.storedBill(bill.id).amount_paid, 1000.0);
        QVERIFY(f.toasts().contains(QStringLiteral("Record changed")));
        QVERIFY(!f.toasts().contains(QStringLiteral("Bill Payment Recorded")));
        // The row's copy still shows it open; the form does not open on a settled bill.
        f.clearToasts();
        bool opened = false;
        QObject watch;
        // This watches for a form that should not come. If one does open it is rejected at once,
        // so the test goes on and fails on the flag instead of waiting for an answer.
        whenModalShowsWithin<QDialog>(&watch, [&](QDialog* d) {
            opened = true;
            d->reject();
        });
        f.page().openPayBillDialog(row);
        // Gives a form that opens late the time to show itself before its absence is taken as
        // proven.
        QTest::qWait(250);
        QVERIFY(!opened);
        // The toasts were cleared above, so this message belongs to the second attempt and not to
        // the refused payment.
        QVERIFY(f.toasts().contains(QStringLiteral("Record changed")));
    }

    // A bill can point to an account that has since been switched off. Editing something else on
    // the bill must not move it to one of the accounts still on offer.
    void editingKeepsAnAccountTheListLeavesOut()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().ensureDefaultChartOfAccounts(AccountingFixture::kTenant));
        // The loop works on copies, so switching the account off takes effect only when the copy
        // is written back.
        for (LedgerAccount acc : f.store().getLedgerAccounts(AccountingFixture::kTenant, false))
            if (acc.code == QLatin1String("6400")) {
                acc.is_active = false;
                QVERIFY(f.store().upsertLedgerAccount(acc, false));
            }
        const ExpenseBill bill = f.bill("Mombasa Traders", 900, "unpaid", [](ExpenseBill& b) {
            b.expense_account_code = QStringLiteral("6400");
            b.expense_account_name = QStringLiteral("Office Supplies & Marketing");
            // Not touched in the form below either, so it must come back as 1015 and not as the
            // account a new record would start with.
            b.paid_from_account_code = QStringLiteral("1015");
        });
        f.page();
        QVERIFY(!f.driveForm([&] { f.a().clickExpenseButton(0, ExpenseTableModel::EditButton); },
                             [](QDialog* d) {
                                 // The account is shown as its code and name, made from what the
                                 // bill itself carries, since the list of active accounts has no
                                 // such entry.
                                 QCOMPARE(d->findChild<QComboBox*>("expenseAccount")->currentText(),
                                          QStringLiteral("6400 \u00B7 Office Supplies & Marketing"));
                                 d->findChild<OptionalAmountEdit*>("subtotal")->setValue(1200);
                             },
                             "  Save Record"));
        const ExpenseBill stored = f.storedBill(bill.id);
        QCOMPARE(stored.expense_account_code, QStringLiteral("6400"));
        QCOMPARE(stored.expense_account_name, QStringLiteral("Office Supplies & Marketing"));
        QCOMPARE(stored.paid_from_account_code, QStringLiteral("1015"));
        // The bill was stored with 900. Only the subtotal is changed and no tax is added, so the
        // new total is the 1200 typed.
        QCOMPARE(stored.total_amount, 1200.0);
        QCOMPARE(stored.status, QStringLiteral("unpaid"));
    }

    void anEditedSupplierTakesItsOwnId_data()
    {
        QTest::addColumn<QString>("typed");
        // A saved supplier gets its id while the test runs, so the row can only hold the word
        // "saved" and the test puts the real id in its place.
        QTest::addColumn<QString>("vendorId"); // "saved": the id of the saved supplier "Kisumu Supplies"
        QTest::newRow("unchanged") << "Mombasa Traders"
                                   << "v-mombasa";
        // Names are compared without regard to case or outer blanks, so this is still the same
        // supplier and the link is kept, while the spelling just typed is what gets stored, less
        // its outer blanks.
        QTest::newRow("case and blanks only") << "  mombasa TRADERS "
                                              << "v-mombasa";
        QTest::newRow("another saved supplier") << "Kisumu Supplies"
                                                << "saved";
        // A name nobody holds must clear the id. Keeping "v-mombasa" would leave the bill counted
        // under a supplier it no longer names.
        QTest::newRow("a name no supplier holds") << "Unknown Hardware"
                                                  << "";
    }
    void anEditedSupplierTakesItsOwnId()
    {
        QFETCH(QString, typed);
        QFETCH(QString, vendorId);
        AccountingFixture f;
        QVERIFY(f.open());
        // Only Kisumu is saved as a supplier. The id "v-mombasa" exists on the bill alone, so
        // keeping it cannot depend on finding that supplier in the list.
        const Vendor kisumu = f.vendor("Kisumu Supplies");
        const ExpenseBill bill =
            f.bill("Mombasa Traders", 900, "unpaid", [](ExpenseBill& b) { b.vendor_id = QStringLiteral("v-mombasa"); });
        f.page();
        QVERIFY(!f.driveForm([&] { f.a().clickExpenseButton(0, ExpenseTableModel::EditButton); },
                             [&](QDialog* d) { d->findChild<QComboBox*>("supplier")->setCurrentText(typed); },
                             "  Save Record"));
        const ExpenseBill stored = f.storedBill(bill.id);
        QCOMPARE(stored.vendor_id, vendorId == QLatin1String("saved") ? kisumu.id : vendorId);
        QCOMPARE(stored.vendor_name, typed.trimmed());
    }

    void aRefusedSaveKeepsTheFormOpen()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        f.page();
        {
            RawSqlite raw(f.dbPath());
            // The trigger makes SQLite abort each insert into the bills table, which stands for a
            // disk that cannot be written.
            QVERIFY(raw.exec("CREATE TRIGGER no_bills BEFORE INSERT ON expenses_bills "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        }
        QStringList formToasts;
        QString notesKept;
        const bool stayed =
            f.driveForm([&] { f.page().openExpenseBillDialog(); },
                        [&](QDialog* d) {
                            // Payee, account and amount are all filled in, so the form's own
                            // checks pass and only the store can refuse the save.
                            fillNewForm(d, "Landlord", 0, "15000", "0");
                            d->findChild<QLineEdit*>("notes")->setText(QStringLiteral("Shop rent"));
                        },
                        "  Save Record", &formToasts);
        QVERIFY(stayed);
        QVERIFY2(formToasts.contains(QStringLiteral("Not saved")), qPrintable(formToasts.join(u'|')));
        // Together with the open form this shows that the user loses nothing and that no
        // half-saved record is left behind.
        QVERIFY(f.store().getExpensesAndBills(AccountingFixture::kTenant, QString()).isEmpty());
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<QString>("toast");
        // The answer is kept as a plain int in the table and turned back into a button where it is
        // used.
        QTest::newRow("cancelled") << int(QMessageBox::Cancel) << false << false << "";
        // Only the start of the message stands here. The bill's reference number is added when it
        // is compared.
        QTest::newRow("confirmed") << int(QMessageBox::Yes) << false << true << "Deleted ";
        QTest::newRow("refused by the store") << int(QMessageBox::Yes) << true << false << "Not saved";
    }
    void deleteAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, refused);
        QFETCH(bool, gone);
        QFETCH(QString, toast);
        AccountingFixture f;
        QVERIFY(f.open());
        const ExpenseBill bill = f.bill("Mombasa Traders", 900, "unpaid");
        f.page();
        // The bill is already stored at this point, and the trigger blocks deletes only, so the
        // first half of the test is the same for all three rows.
        if (refused) {
            RawSqlite raw(f.dbPath());
            QVERIFY(raw.exec("CREATE TRIGGER keep_bills BEFORE DELETE ON expenses_bills "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        }
        QString asked;
        // The answer is arranged before the click, because the box opens during the click and has
        // to find someone to answer it. Its title and text are noted first, so the question itself
        // can be checked.
        answerMessageBox(&f.page(), QStringLiteral("DeleteRecordBox"), QMessageBox::StandardButton(answer),
                         [&](QMessageBox* box) { asked = box->windowTitle() + u'|' + box->text(); });
        f.a().clickExpenseButton(0, ExpenseTableModel::DeleteButton);
        f.settle();
        QCOMPARE(asked, QStringLiteral("Delete Record?|Delete %1?").arg(bill.ref_number));
        // A bill that is no longer stored comes back with an empty id.
        QCOMPARE(f.storedBill(bill.id).id.isEmpty(), gone);
        // The delete may be queued only when the bill is really gone. After a cancel or a refusal,
        // a queued delete would remove from the cloud a bill that this store still holds.
        bool queued = false;
        for (const SyncOutboxEntry& e : f.store().getOutboxEntries(AccountingFixture::kTenant, false))
            queued =
                queued || (e.entity_type == QLatin1String("expense_bill") && e.operation == QLatin1String("delete"));
        QCOMPARE(queued, gone);
        const QStringList shown = f.toasts();
        // Cancelling must be silent. A refusal must say "Not saved" and must not also claim a
        // deletion, which is why all the toasts are searched for "Deleted".
        if (toast.isEmpty())
            QVERIFY(shown.isEmpty());
        else if (gone)
            QVERIFY2(shown.contains(toast + bill.ref_number), qPrintable(shown.join(u'|')));
        else
            QVERIFY2(shown.contains(toast) && !shown.join(u'|').contains(QStringLiteral("Deleted")),
                     qPrintable(shown.join(u'|')));
        // The list has to follow the store: the row leaves after a real deletion and stays in the
        // other two cases.
        QCOMPARE(f.a().expensesModel()->rowCount(), gone ? 0 : 1);
    }

    // The cloud, the sign-in and the engine exist in both rows. The only difference is whether the
    // page is given the engine, so a push in the second row could not be blamed on the setup.
    void aSaveReachesTheCloudAtOnce_data()
    {
        QTest::addColumn<bool>("withEngine");
        QTest::newRow("with a sync engine") << true;
        QTest::newRow("without one") << false;
    }
    void aSaveReachesTheCloudAtOnce()
    {
        QFETCH(bool, withEngine);
        AccountingFixture f;
        QVERIFY(f.open());
        StandInCloud cloud;
        QVERIFY(cloud.start());
        QVERIFY(cloud.signIn(f.store()));
        ApiClient api(&f.store());
        SyncEngine engine(&f.store(), &api);
        f.page(withEngine ? &engine : nullptr);
        f.driveForm([&] { f.page().openExpenseBillDialog(); },
                    [](QDialog* d) { fillNewForm(d, "Kenya Power", 0, "2000", "320"); }, "  Save Record");
        // This holds in both rows: saving does not depend on having an engine.
        QCOMPARE(f.store().getExpensesAndBills(AccountingFixture::kTenant, QString()).size(), 1);
        if (withEngine) {
            // The push has to arrive before its contents are read, or the list of mutations could
            // still be empty.
            QVERIFY(cloud.waitFor(StandInCloud::kPush, 1));
            const QString id = newestRecord(f).id;
            bool carried = false;
            // The push may carry other records besides the bill, so one entry with the bill's id
            // is enough.
            for (const QJsonObject& m : cloud.pushedMutations())
                carried = carried || m.value(QStringLiteral("entity_id")).toString() == id;
            QVERIFY(carried);
        } else {
            // Something that must not happen cannot be waited for, so a fixed pause gives a stray
            // request time to arrive before the counts are read.
            QTest::qWait(400);
            QCOMPARE(cloud.count(StandInCloud::kPush), 0);
            QCOMPARE(cloud.count(StandInCloud::kHeartbeat), 0);
        }
    }
};

// As Q_OBJECT is used in this .cpp file, the moc file included below must come after the class it
// belongs to.
ZUVENIKA_TEST_MAIN(TstAccountingExpenses)
#include "tst_accountingexpenses.moc"
