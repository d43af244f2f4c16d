// The staff expense-claims register opened from the team page and driven as a user would: the
// category cell, a submit through the form (the stored category without its account, the receipt
// and purpose cleared, the rest kept), the approval paying from the method's account as read at
// the click, each row's button approving its own claim after the table moved, the amount's floor,
// no team members, and the payroll right.
#include "PayoutAnswers.h"
#include "NamedBox.h"
#include "ModalDriver.h"
#include "RegisterCells.h"
#include "StaffFixture.h"
#include "StaffRegisterChecks.h"
#include "TestRegistry.h"

#include "pages/staff/registers/StaffExpenseClaimsDialog.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/families/ledgerops/StaffExpenseClaim.h"
#include "store/ledger/ExpenseBill.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Passed with the dialog's opener to both withRegister and checkRegisterRight, so the form cases
// and the payroll-right case look for the same window. From there the cases share one path: find
// the form's widgets, click as a user does, then compare the table, the toasts and the stored
// claims.
const QString kClaimsTitle =
    QStringLiteral("Staff Expense Claims, Field Reimbursements & Petty Cash Imprest (CLM-XXXX)");

// Borrowed pointers into the open dialog, which owns the widgets. A pointer stays null when
// claimFormOf finds no match, and the struct is meant for use inside the body given to withClaims.
struct ClaimForm
{
    QComboBox* member = nullptr;
    QComboBox* category = nullptr;
    QComboBox* method = nullptr;
    QDoubleSpinBox* amount = nullptr;
    QLineEdit* receipt = nullptr;
    QLineEdit* purpose = nullptr;
    QPushButton* submit = nullptr;
};

// Finds the widgets by what they show rather than by object name, so a reworded label, placeholder
// or method name leaves its pointer null. The long submit case asserts all seven pointers before
// it uses them.
ClaimForm claimFormOf(QDialog* d)
{
    ClaimForm f;
    for (QComboBox* box : d->findChildren<QComboBox*>()) {
        // The method box is known by an item's text and the category box by an account code held
        // as item data; whatever combo is left counts as the member box. A further combo in the
        // dialog would therefore land in member, and the last one found would win.
        if (box->findText(QStringLiteral("Bank Transfer")) >= 0)
            f.method = box;
        else if (box->findData(QStringLiteral("6300")) >= 0)
            f.category = box;
        else
            f.member = box;
    }
    // Takes the first double spin box found, so the form has to keep the amount as its first one.
    f.amount = d->findChild<QDoubleSpinBox*>();
    for (QLineEdit* e : d->findChildren<QLineEdit*>()) {
        // findChildren also returns the line edit that lives inside the spin box; matching on the
        // placeholder keeps it out.
        if (e->placeholderText() == QStringLiteral("Receipt / M-Pesa / ETR # (optional)"))
            f.receipt = e;
        else if (e->placeholderText() == QStringLiteral("Trip / client / expense purpose..."))
            f.purpose = e;
    }
    // The two leading spaces are part of the label and the comparison is exact.
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("  Submit Expense Claim"))
            f.submit = b;
    return f;
}

// Runs the body on the open register and hands back withRegister's answer, false when no register
// opened. A failed QVERIFY inside the body leaves only the body, not the test function around it.
bool withClaims(StaffFixture& f, const std::function<void(QDialog*)>& body)
{
    return withRegister(f, kClaimsTitle, &StaffPage::openStaffExpenseClaimsDialog, body);
}

// The approve button of a row, none for a paid claim.
QPushButton* approveButton(QTableView* t, int row)
{
    // Column 5 holds either the button or the text "Paid". Both a missing cell widget and a widget
    // without a button give null, so callers can test for a paid row with a plain negation.
    QWidget* cell = cellWidget(t, row, 5);
    return cell ? cell->findChild<QPushButton*>() : nullptr;
}

// Reads the store afresh at each call and returns a copy, so a claim fetched before an approval
// does not show its result. An unknown number gives a default claim, which makes the caller's
// comparison fail rather than crash.
StaffExpenseClaim storedClaim(StaffFixture& f, const QString& number)
{
    for (const StaffExpenseClaim& c : f.store().getStaffExpenseClaims(StaffFixture::kTenant))
        if (c.claim_number == number)
            return c;
    return {};
}

// The claim's expense reference is the bill's own reference number. Pass a claim fetched after the
// approval, since an earlier copy does not follow the store; with no match the bill is a default
// one.
ExpenseBill billOf(StaffFixture& f, const StaffExpenseClaim& claim)
{
    for (const ExpenseBill& b : f.store().getExpensesAndBills(StaffFixture::kTenant, QString()))
        if (b.ref_number == claim.expense_ref_number)
            return b;
    return {};
}

// Counts every drawer movement of the tenant, not just claim payouts, so the number means payouts
// only because these cases cause no other movement. The cast gives QCOMPARE and QTEST the int they
// need on both sides.
int drawerPayouts(StaffFixture& f)
{
    return int(f.store().getCashDrawerMovements(StaffFixture::kTenant).size());
}

} // namespace

// Each case that opens the register builds its own StaffFixture, which is why claim numbers start
// again at CLM-0001 in each of them.
class TstClaimsRegister : public QObject
{
    Q_OBJECT

private slots:
    // The four combinations of two optional parts: the receipt goes in square brackets, the
    // purpose follows a dash, and an empty part leaves neither its marks nor a stray space.
    void categoryCell_data()
    {
        QTest::addColumn<QString>("receipt");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("text");
        QTest::newRow("neither") << ""
                                 << ""
                                 << "Fuel, Transport & Field Mileage";
        QTest::newRow("a receipt") << "MP-77"
                                   << ""
                                   << "Fuel, Transport & Field Mileage [MP-77]";
        QTest::newRow("a purpose") << ""
                                   << "Client visit"
                                   << "Fuel, Transport & Field Mileage \u2014 Client visit";
        QTest::newRow("both") << "MP-77"
                              << "Client visit"
                              << "Fuel, Transport & Field Mileage [MP-77] \u2014 Client visit";
    }
    // Calls the text function directly on a claim built in memory, so neither the dialog nor the
    // store takes part.
    void categoryCell()
    {
        QFETCH(QString, receipt);
        QFETCH(QString, notes);
        StaffExpenseClaim c;
        c.category = QStringLiteral("Fuel, Transport & Field Mileage");
        c.receipt_ref = receipt;
        c.notes = notes;
        QTEST(staffExpenseClaimCategoryText(c), "text");
    }

    // One continuous session in which later steps lean on what earlier ones left in the form. It
    // logs CLM-0001 at 1,500, then CLM-0002 and CLM-0003 at 800 each, and pays the first two.
    // Moving a step changes the row numbers and amounts that follow.
    void submitAndApproveThroughTheForm()
    {
        StaffFixture f;
        QVERIFY(f.open());
        f.member(QStringLiteral("Achieng Odhiambo"));
        const bool opened = withClaims(f, [&](QDialog* d) {
            ClaimForm form = claimFormOf(d);
            QVERIFY(form.member && form.category && form.method && form.amount && form.receipt && form.purpose
                    && form.submit);
            QCOMPARE(zuvenika::test::nameAndPrefix(form.amount), QStringLiteral("Claim: KES "));
            // The spin box clamps what it is given to its range, so 1 becomes 10 before anything
            // is submitted.
            form.amount->setValue(1);
            QCOMPARE(form.amount->value(), 10.0); // the floor
            form.category->setCurrentIndex(1);
            form.amount->setValue(1500);
            // The spaces around receipt and purpose are there to be trimmed: the stored receipt is
            // QX12AB, and the table cell shows both without them.
            form.receipt->setText(QStringLiteral("  QX12AB  "));
            form.purpose->setText(QStringLiteral("  Bundles for the field team "));
            form.method->setCurrentText(QStringLiteral("Bank Transfer"));
            form.submit->click();
            QCOMPARE(toastTextsOn(d),
                     QStringList({QStringLiteral("Expense Claim Submitted \u2014 CLM-0001"),
                                  QStringLiteral("Achieng Odhiambo \u00b7 KES 1,500.00")}));
            // A snapshot taken before the approval; the paid state is read into a second copy
            // further down.
            const StaffExpenseClaim first = storedClaim(f, QStringLiteral("CLM-0001"));
            QCOMPARE(first.category, QStringLiteral("Airtime, Data & Utilities"));
            QCOMPARE(first.expense_account_code, QStringLiteral("6100"));
            QCOMPARE(first.receipt_ref, QStringLiteral("QX12AB"));
            // Bank Transfer was selected at the submit, yet the claim stores no method: that is
            // settled only by the approval.
            QCOMPARE(first.payment_method, QString());
            // The receipt and purpose cleared, the rest kept.
            QVERIFY(form.receipt->text().isEmpty());
            QVERIFY(form.purpose->text().isEmpty());
            QCOMPARE(form.category->currentIndex(), 1);
            QCOMPARE(form.amount->value(), 1500.0);
            QCOMPARE(form.method->currentText(), QStringLiteral("Bank Transfer"));
            QCOMPARE(form.member->currentText(), QStringLiteral("Achieng Odhiambo"));

            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("CLM-0001"));
            QVERIFY(cellBold(t, 0, 0));
            QCOMPARE(cellText(t, 0, 2),
                     QStringLiteral("Airtime, Data & Utilities [QX12AB] \u2014 Bundles for the field team"));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 1,500.00"));
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("SUBMITTED (Pending Approval)"));
            QCOMPARE(cellColour(t, 0, 4), QColor(QStringLiteral("#D97706")));

            // The receipt and purpose are still empty from the first submit, so this claim's cell
            // is the bare category. The newest claim takes row 0 and pushes CLM-0001 to row 1.
            form.category->setCurrentIndex(0);
            form.amount->setValue(800);
            form.submit->click();
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("Fuel, Transport & Field Mileage"));
            // The method is read at the click, not when the table was filled.
            form.method->setCurrentText(QStringLiteral("Cash"));
            // Both fills of the table happened with Bank Transfer selected. If the button had kept
            // that choice, the claim would be paid by it and not by Cash.
            QPushButton* older = approveButton(t, 1);
            QVERIFY(older);
            // Drops the submit toasts, so the comparison below sees the approval's toast alone.
            clearToastsOn(d);
            older->click();
            // The stored claim and the refreshed row are read only after settling.
            f.settle();
            const StaffExpenseClaim paid = storedClaim(f, QStringLiteral("CLM-0001"));
            QCOMPARE(paid.status, QStringLiteral("reimbursed"));
            QCOMPARE(paid.payment_method, QStringLiteral("Cash"));
            // Cash means account 1000 and exactly one drawer movement; the method cases below
            // cover the other accounts.
            QCOMPARE(billOf(f, paid).paid_from_account_code, QStringLiteral("1000"));
            QCOMPARE(drawerPayouts(f), 1);
            // The toast carries the bill's reference and a below-zero note for the cash account.
            // Its figure is -1500, the whole claim.
            QCOMPARE(toastTextsOn(d),
                     QStringList({QStringLiteral("Claim Reimbursed \u2014 CLM-0001"),
                                  QStringLiteral("Posted Accounting Expense ") + paid.expense_ref_number
                                      + PayoutAnswers::belowZero("Cash Drawer & Petty Cash", -1500)}));
            QCOMPARE(cellText(t, 1, 4), QStringLiteral("REIMBURSED \u00b7 %1 (Cash)").arg(paid.expense_ref_number));
            QCOMPARE(cellColour(t, 1, 4), QColor(QStringLiteral("#059669")));
            QCOMPARE(cellText(t, 1, 5), QStringLiteral("Paid"));
            QVERIFY(!approveButton(t, 1));

            // A later submit moves every row down: each button still approves its own claim.
            form.submit->click();
            // The form still held 800 and the first category, so the third submit needed no input.
            // The rows are now CLM-0003, CLM-0002 and the paid CLM-0001.
            QCOMPARE(rowCount(t), 3);
            QCOMPARE(cellText(t, 1, 0), QStringLiteral("CLM-0002"));
            QVERIFY(approveButton(t, 0));
            QVERIFY(!approveButton(t, 2));
            form.method->setCurrentText(QStringLiteral("M-Pesa"));
            // The button is looked up again after the move. CLM-0002 began in row 0 and now sits
            // in row 1, so a button bound to its old row number would pay CLM-0003 instead.
            approveButton(t, 1)->click();
            f.settle();
            // Both claims are checked, since paying the wrong one would show only in the pair.
            QCOMPARE(storedClaim(f, QStringLiteral("CLM-0002")).status, QStringLiteral("reimbursed"));
            QCOMPARE(storedClaim(f, QStringLiteral("CLM-0003")).status, QStringLiteral("submitted"));
            QCOMPARE(cellText(t, 1, 5), QStringLiteral("Paid"));
            QVERIFY(approveButton(t, 0));
            QVERIFY(!approveButton(t, 1));
            QVERIFY(!approveButton(t, 2));
        });
        // Without this a register that never opened would pass, as none of the checks in the body
        // would have run.
        QVERIFY(opened);
    }

    // Each method pays from its own account; only cash leaves the drawer.
    void methodPaysFromItsAccount_data()
    {
        // The payouts column has to be int, because QTEST fetches it as the type of drawerPayouts.
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("account");
        QTest::addColumn<int>("payouts");
        QTest::newRow("Cash") << "Cash"
                              << "1000" << 1;
        QTest::newRow("M-Pesa") << "M-Pesa"
                                << "1020" << 0;
        QTest::newRow("Bank Transfer") << "Bank Transfer"
                                       << "1010" << 0;
    }
    // Submits with the form as it opens and picks the method only afterwards, so the account can
    // come only from the choice standing at the approval.
    void methodPaysFromItsAccount()
    {
        QFETCH(QString, method);
        StaffFixture f;
        QVERIFY(f.open());
        f.member(QStringLiteral("Achieng Odhiambo"));
        QVERIFY(withClaims(f, [&](QDialog* d) {
            ClaimForm form = claimFormOf(d);
            form.submit->click();
            form.method->setCurrentText(method);
            approveButton(registerTable(d), 0)->click();
            f.settle();
            QCOMPARE(cellText(registerTable(d), 0, 4),
                     QStringLiteral("REIMBURSED \u00b7 %1 (%2)")
                         .arg(storedClaim(f, QStringLiteral("CLM-0001")).expense_ref_number, method));
        }));
        // Read once withClaims has returned, so the account and drawer checks rest on the store
        // and not on the table.
        const StaffExpenseClaim paid = storedClaim(f, QStringLiteral("CLM-0001"));
        QCOMPARE(paid.payment_method, method);
        QTEST(billOf(f, paid).paid_from_account_code, "account");
        QTEST(drawerPayouts(f), "payouts");
    }

    // Paid meanwhile from another open copy: the approval says the record changed and the row shows
    // paid.
    void anApprovalRefusedIsShown()
    {
        StaffFixture f;
        QVERIFY(f.open());
        f.member(QStringLiteral("Achieng Odhiambo"));
        QVERIFY(withClaims(f, [&](QDialog* d) {
            claimFormOf(d).submit->click();
            // The button is fetched while the claim is still pending. The store call then pays it
            // behind the dialog, and the click acts on a row that is out of date.
            QPushButton* approve = approveButton(registerTable(d), 0);
            QVERIFY(f.store().approveAndReimburseClaim(StaffFixture::kTenant,
                                                       storedClaim(f, QStringLiteral("CLM-0001")).id,
                                                       QStringLiteral("M-Pesa"), nullptr));
            clearToastsOn(d);
            approve->click();
            f.settle();
            QCOMPARE(toastTextsOn(d), recordChangedToast());
            QCOMPARE(cellText(registerTable(d), 0, 5), QStringLiteral("Paid"));
        }));
        // The method is still the one from the direct store call.
        QCOMPARE(storedClaim(f, QStringLiteral("CLM-0001")).payment_method, QStringLiteral("M-Pesa"));
    }

    // No member is added, so the opener answers with a toast on the page and withClaims returns
    // false. The quotas register differs here: it opens empty.
    void noTeamMembers()
    {
        StaffFixture f;
        QVERIFY(f.open());
        clearToastsOn(&f.page());
        QVERIFY(!withClaims(f, [](QDialog*) {}));
        QCOMPARE(f.toasts(),
                 QStringList({"No Team Members Yet", "Add a staff member first before logging an expense claim."}));
    }

    void lookAtItAsAUserWould_data() { addRegisterSizes(QStringLiteral("claims_register")); }
    // Fills the register through the store rather than the form, then hands it to lookAtRegister
    // at each size. The claims vary on purpose: with and without receipt and purpose, pending and
    // paid.
    void lookAtItAsAUserWould()
    {
        QFETCH(QSize, size);
        QFETCH(QString, file);
        StaffFixture f;
        QVERIFY(f.open());
        const StaffMember achieng = f.member(QStringLiteral("Achieng Odhiambo"));
        const StaffMember brian = f.member(QStringLiteral("Brian Otieno"));
        const struct
        {
            // A reference to one of the two members above, which outlive the array.
            const StaffMember& who;
            const char* category;
            const char* account;
            double amount;
            const char* receipt;
            const char* notes;
        } logged[] = {{achieng, "Fuel, Transport & Field Mileage", "6300", 2400, "QX81PL", "Delivery run to Thika"},
                      {brian, "Airtime, Data & Utilities", "6100", 500, "", ""},
                      {achieng, "Repairs & Minor Maintenance", "6600", 1850, "ETR-0042", "Till printer roller"}};
        for (const auto& l : logged) {
            StaffExpenseClaim c;
            c.staff_id = l.who.id;
            c.staff_name = l.who.name;
            c.category = QString::fromUtf8(l.category);
            c.expense_account_code = QString::fromUtf8(l.account);
            c.amount = l.amount;
            c.receipt_ref = QString::fromUtf8(l.receipt);
            c.notes = QString::fromUtf8(l.notes);
            QVERIFY(f.store().submitStaffExpenseClaim(StaffFixture::kTenant, c));
        }
        // Numbers follow the order of submission, so CLM-0002 is Brian's airtime claim. Paying it
        // puts a paid row between two pending ones.
        QVERIFY(f.store().approveAndReimburseClaim(StaffFixture::kTenant, storedClaim(f, QStringLiteral("CLM-0002")).id,
                                                   QStringLiteral("M-Pesa"), nullptr));
        QVERIFY(withClaims(f, [&](QDialog* d) { lookAtRegister(d, size, file); }));
    }

    void payrollRight_data() { addPayrollRightRows(); }
    void payrollRight()
    {
        QFETCH(int, level);
        QFETCH(bool, opens);
        QFETCH(bool, writes);
        StaffFixture f;
        QVERIFY(f.open());
        // The last argument tells the shared check which button writes in this register; it looks
        // the button up anew in whichever dialog it is given.
        checkRegisterRight(f, QStringLiteral("staff.payroll"), level, opens, writes, kClaimsTitle,
                           &StaffPage::openStaffExpenseClaimsDialog, [](QDialog* d) { return claimFormOf(d).submit; });
        // Counts what reached the store: one claim where the level may write, none otherwise. The
        // cast matches the type of size() for QCOMPARE.
        QCOMPARE(f.store().getStaffExpenseClaims(StaffFixture::kTenant).size(), std::size_t(writes ? 1 : 0));
    }
};

// The Q_OBJECT class lives in a .cpp file, so its moc output has to be included after it, below.
ZUVENIKA_TEST_MAIN(TstClaimsRegister)
#include "tst_claimsregister.moc"
