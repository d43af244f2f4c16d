// The salary advances and loans register opened from the team page and driven as a user would:
// the recovery a type starts with, the rows and their balance status, an issue through the form
// (the reason cleared, the rest kept, the new advance first, a cash payout from the drawer), no
// team members, and the payroll right.
#include "NamedBox.h"
#include "ModalDriver.h"
#include "RegisterCells.h"
#include "StaffRegisterChecks.h"
#include "StaffFixture.h"
#include "TestRegistry.h"

#include "pages/staff/registers/StaffAdvancesDialog.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/families/finance/StaffSalaryAdvance.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The dialog is recognised by this title; if the two differ, the body never runs and withAdvances
// returns false.
const QString kAdvancesTitle = QStringLiteral("Staff Salary Advances, Loans & Automatic Payroll Recovery (ADV-XXXX)");

// The form's controls, owned by the dialog and valid only while it is open, so they stay inside
// the body given to withAdvances. One that was not found is null.
struct AdvanceForm
{
    QComboBox* member = nullptr;
    QComboBox* type = nullptr;
    QComboBox* method = nullptr;
    QDoubleSpinBox* principal = nullptr;
    QDoubleSpinBox* recovery = nullptr;
    QLineEdit* reason = nullptr;
    QPushButton* issue = nullptr;
};

// Finds the controls by what they offer or say, not by object names, so a reworded choice, label
// or placeholder has to be changed here too.
AdvanceForm advanceFormOf(QDialog* d)
{
    AdvanceForm f;
    for (QComboBox* box : d->findChildren<QComboBox*>()) {
        // The types are known by the loan choice and the methods by the bank transfer; whichever
        // box has neither is taken for the member list, so a fourth combo box in the dialog would
        // confuse it.
        if (box->findText(QStringLiteral("Multi-Month Staff Loan")) >= 0)
            f.type = box;
        else if (box->findText(QStringLiteral("Bank Transfer")) >= 0)
            f.method = box;
        else
            f.member = box;
    }
    // The box named "Principal" is one, and any other is taken for the recovery.
    for (QDoubleSpinBox* box : d->findChildren<QDoubleSpinBox*>())
        (zuvenika::test::namedAs(box, QStringLiteral("Principal")) ? f.principal : f.recovery) = box;
    // A first guess, replaced when the placeholder matches. The guess may well be wrong, since
    // spin boxes carry line edits of their own that findChildren also returns.
    f.reason = d->findChild<QLineEdit*>();
    for (QLineEdit* e : d->findChildren<QLineEdit*>())
        if (e->placeholderText() == QStringLiteral("Reason / approval note (optional)..."))
            f.reason = e;
    // The two leading spaces belong to the button's text and count in the comparison.
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("  Issue Advance / Loan"))
            f.issue = b;
    return f;
}

// Arms the watch, then calls the page's opener; the body runs while the dialog is up. The result
// tells whether it opened at all, which callers must check, since checks inside a body that never
// ran cannot fail.
bool withAdvances(StaffFixture& f, const std::function<void(QDialog*)>& body)
{
    bool opened = false;
    QObject watch;
    whenModalTitled(&watch, kAdvancesTitle, [&](QDialog* d) {
        opened = true;
        body(d);
    });
    f.page().openStaffAdvancesDialog();
    f.settle();
    return opened;
}

// An advance held in memory for the balance text, never saved; its number, name and instalment are
// fixed because the cases differ in principal, recovered amount and status.
StaffSalaryAdvance storedAdvance(const QString& type, double principal, double recovered, const QString& status,
                                 const QString& notes = QString())
{
    StaffSalaryAdvance a;
    a.advance_number = QStringLiteral("ADV-0009");
    a.staff_name = QStringLiteral("Achieng Odhiambo");
    a.advance_type = type;
    a.principal_amount = principal;
    a.monthly_installment = 1000;
    a.amount_recovered = recovered;
    a.status = status;
    a.notes = notes;
    return a;
}

} // namespace

class TstAdvancesRegister : public QObject
{
    Q_OBJECT

private slots:
    void recoveryOfAType_data()
    {
        QTest::addColumn<bool>("loan");
        QTest::addColumn<double>("principal");
        QTest::addColumn<double>("recovery");
        // 5,000 / 3 = 1,666.67, to the whole unit 1,667.
        QTest::newRow("a loan of 5,000: a third, rounded") << true << 5000.0 << 1667.0;
        // 250 / 3 = 83.33, which is under the floor, so 100.
        QTest::newRow("a loan of 250: the floor of 100") << true << 250.0 << 100.0;
        // 4,501.50 / 3 = 1,500.50 exactly; rounding to even would give 1,500.
        QTest::newRow("a loan of 4,501.50: a half rounds away") << true << 4501.5 << 1501.0;
        QTest::newRow("an advance: the principal") << false << 5000.0 << 5000.0;
    }
    void recoveryOfAType()
    {
        QFETCH(bool, loan);
        QFETCH(double, principal);
        QTEST(staffAdvanceRecoveryFor(loan, principal), "recovery");
    }

    void balanceCell_data()
    {
        QTest::addColumn<double>("principal");
        QTest::addColumn<double>("recovered");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("settled");
        QTest::newRow("active") << 5000.0 << 1000.0 << "active" << "KES 4,000.00 ACTIVE" << false;
        // 5,000 less 4,999.995 leaves 0.005, too little to count as owed.
        QTest::newRow("within a cent") << 5000.0 << 4999.995 << "active" << "SETTLED (0.00)" << true;
        // The status wins over the sums: 5,000 is still open here and the cell says settled all
        // the same.
        QTest::newRow("settled, whatever is left") << 5000.0 << 0.0 << "settled" << "SETTLED (0.00)" << true;
        // 1,000 too much was recovered; the cell shows zero and not a negative balance.
        QTest::newRow("recovered beyond") << 5000.0 << 6000.0 << "active" << "SETTLED (0.00)" << true;
    }
    void balanceCell()
    {
        QFETCH(double, principal);
        QFETCH(double, recovered);
        QFETCH(QString, status);
        // Starts false, so the settled rows pass only if the function sets it.
        bool settled = false;
        QTEST(staffAdvanceBalanceText(storedAdvance("staff_loan", principal, recovered, status), &settled),
              "text");
        QTEST(settled, "settled");
    }

    void issueThroughTheForm()
    {
        StaffFixture f;
        QVERIFY(f.open());
        // The half unit shows how the member list prints a salary: 45,000.50 appears as 45,001.
        f.member(QStringLiteral("Achieng Odhiambo"), [](StaffMember& m) { m.basic_salary = 45000.5; });
        const bool opened = withAdvances(f, [&](QDialog* d) {
            AdvanceForm form = advanceFormOf(d);
            // A missing control ends the body here, before a null pointer is used. The return
            // leaves only the lambda; the test function goes on after it.
            QVERIFY(form.member && form.type && form.method && form.principal && form.recovery && form.reason
                    && form.issue);
            QCOMPARE(form.member->currentText(), QStringLiteral("Achieng Odhiambo (Salary: KES 45,001)"));
            QCOMPARE(zuvenika::test::nameAndPrefix(form.principal), QStringLiteral("Principal: KES "));
            // Index 1 is the loan and 0 the advance. On the form's opening principal of 5,000 the
            // recovery goes to 1,667 for a loan and back to 5,000 for an advance, so a change of
            // type rewrites it.
            form.type->setCurrentIndex(1);
            QCOMPARE(form.recovery->value(), 1667.0);
            form.type->setCurrentIndex(0);
            QCOMPARE(form.recovery->value(), 5000.0);
            form.type->setCurrentIndex(1);
            form.recovery->setValue(9000); // above the principal: stored as the principal
            form.method->setCurrentText(QStringLiteral("Cash"));
            form.reason->setText(QStringLiteral("  School fees  "));
            form.issue->click();
            QCOMPARE(toastTextsOn(d), QStringList({QStringLiteral("Disbursed \u2014 ADV-0001"),
                                                   QStringLiteral("Achieng Odhiambo \u00b7 KES 5,000.00")}));
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("ADV-0001"));
            QVERIFY(cellBold(t, 0, 0));
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("[LOAN] Achieng Odhiambo \u00b7 School fees"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("KES 5,000.00"));
            // The 9,000 typed was cut to the principal of 5,000 when stored; the form itself still
            // shows 9,000 below.
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 5,000.00/mo"));
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("KES 0.00"));
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("KES 5,000.00 ACTIVE"));
            QCOMPARE(cellColour(t, 0, 5), QColor(QStringLiteral("#D97706")));
            // Only the reason is cleared.
            QVERIFY(form.reason->text().isEmpty());
            QCOMPARE(form.type->currentIndex(), 1);
            QCOMPARE(form.method->currentText(), QStringLiteral("Cash"));
            QCOMPARE(form.principal->value(), 5000.0);
            QCOMPARE(form.recovery->value(), 9000.0);
            // A second one comes first, with no note after the name.
            form.type->setCurrentIndex(0);
            form.method->setCurrentText(QStringLiteral("M-Pesa"));
            form.issue->click();
            QCOMPARE(rowCount(t), 2);
            // The newest advance takes row 0 and pushes ADV-0001 down.
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("ADV-0002"));
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("[ADVANCE] Achieng Odhiambo"));
        });
        QVERIFY(opened);
        // The cash advance left the drawer; the M-Pesa one did not.
        int payouts = 0;
        // Both advances are of 5,000, so a movement for the M-Pesa one would bring the count to 2.
        for (const CashDrawerMovement& m : f.store().getCashDrawerMovements(StaffFixture::kTenant))
            payouts += qFuzzyCompare(m.amount, 5000.0) ? 1 : 0;
        QCOMPARE(payouts, 1);
    }

    void aTypeInOtherCapitalsIsAnAdvance()
    {
        StaffFixture f;
        QVERIFY(f.open());
        f.member(QStringLiteral("Achieng Odhiambo"));
        StaffSalaryAdvance a;
        // Only the id is given, yet the row below shows the member's name, so the name is filled
        // in from the id.
        a.staff_id = f.store().getStaffMembers(StaffFixture::kTenant).front().id;
        // The type is matched with its capitals: "Staff_Loan" is not "staff_loan" and gets the
        // advance label.
        a.advance_type = QStringLiteral("Staff_Loan");
        a.principal_amount = 3000;
        QVERIFY(f.store().issueStaffAdvance(StaffFixture::kTenant, a));
        QVERIFY(withAdvances(f, [&](QDialog* d) {
            QCOMPARE(cellText(registerTable(d), 0, 1), QStringLiteral("[ADVANCE] Achieng Odhiambo"));
        }));
    }

    void noTeamMembers()
    {
        StaffFixture f;
        QVERIFY(f.open());
        // Emptied first, so that the exact comparison below sees just the toasts of this attempt.
        clearToastsOn(&f.page());
        QVERIFY(!withAdvances(f, [](QDialog*) {}));
        QCOMPARE(f.toasts(), QStringList({"No Team Members Yet",
                                          "Add a staff member first before issuing a salary advance or loan."}));
    }

    // At its opening size and on a 1366 x 768 screen, with a few advances: nothing cut, every
    // button inside.
    void lookAtItAsAUserWould_data() { addRegisterSizes(QStringLiteral("advances_register")); }
    void lookAtItAsAUserWould()
    {
        QFETCH(QSize, size);
        QFETCH(QString, file);
        StaffFixture f;
        QVERIFY(f.open());
        const StaffMember achieng =
            f.member(QStringLiteral("Achieng Odhiambo"), [](StaffMember& m) { m.basic_salary = 45000; });
        const StaffMember brian = f.member(QStringLiteral("Brian Otieno"), [](StaffMember& m) { m.basic_salary = 38000; });
        const struct
        {
            // References, not copies: the two members have to outlive this array.
            const StaffMember& who;
            const char* type;
            double principal;
            const char* notes;
        } issued[] = {{achieng, "staff_loan", 15000, "Motorbike repair"},
                      {brian, "salary_advance", 5000, ""},
                      {achieng, "salary_advance", 3000, "School fees"}};
        for (const auto& i : issued) {
            StaffSalaryAdvance a;
            a.staff_id = i.who.id;
            a.advance_type = QString::fromUtf8(i.type);
            a.principal_amount = i.principal;
            // A third of each principal: 5,000 for the loan of 15,000, 1,666.67 for 5,000 and
            // 1,000 for 3,000.
            a.monthly_installment = i.principal / 3;
            a.notes = QString::fromUtf8(i.notes);
            QVERIFY(f.store().issueStaffAdvance(StaffFixture::kTenant, a));
        }
        QVERIFY(withAdvances(f, [&](QDialog* d) {
            lookAtRegister(d, size, file);
        }));
    }

    void payrollRight_data() { addPayrollRightRows(); }
    void payrollRight()
    {
        QFETCH(int, level);
        QFETCH(bool, opens);
        QFETCH(bool, writes);
        StaffFixture f;
        QVERIFY(f.open());
        QVERIFY(f.operateAs({{QStringLiteral("staff.payroll"), AccessLevel(level)}}));
        clearToastsOn(&f.page());
        QStringList forced;
        // When the register is locked this body does not run: forced stays empty and the outcome
        // is judged by the page's toasts.
        const bool shown = withAdvances(f, [&](QDialog* d) {
            AdvanceForm form = advanceFormOf(d);
            QCOMPARE(form.issue->isEnabled(), writes);
            forced = forcedWrite(d, form.issue);
        });
        checkRightOutcome(shown, opens, writes, f.toasts(), forced);
        // Looks past the toast at the store: the forced click leaves one advance at full access,
        // and none where it was refused or the register stayed shut.
        QCOMPARE(f.store().getStaffAdvances(StaffFixture::kTenant).size(), std::size_t(writes ? 1 : 0));
    }
};

ZUVENIKA_TEST_MAIN(TstAdvancesRegister)
#include "tst_advancesregister.moc"
