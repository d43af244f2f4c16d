// The academy fee register driven as a user would: the cells of an enrolment of the defaults, an
// instalment prompt that never asks for more than is due, the register opened over the wallets and
// memberships registers, and a stored list that cannot be read.
#include "CustomerRegisters.h"
#include "LedgerBalances.h"
#include "TestRegistry.h"

#include "store/families/industry/AcademyFeeEnrollment.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The register is recognised by this title, whether a test opens it from the page or from a button
// on another register, so it must equal the dialog's window title exactly.
const QString kAcademyTitle =
    QStringLiteral("Academy, Driving School & Training Institute Term Fees & Bursaries (EDU-FEE)");

} // namespace

// Each test makes its own CustomersFixture, so shops and records are not shared between tests.
// Values are mostly copied out of the register's body into locals and compared after it has
// closed, since a failed check inside the lambda would leave only the lambda.
class TstAcademyRegister : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAsShown()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        QStringList cells, seen;
        QColor hold;
        int collect = 0;
        QVERIFY(withCrmRegister(
            f, kAcademyTitle, [&] { f.page().openAcademyFeeEnrollmentsDialog(); },
            [&](QDialog* d) {
                // Only the student and the course are typed in; every amount in the expected cells
                // comes from the form's defaults.
                d->findChild<QLineEdit*>("FeeStudent")->setText("Brian Otieno");
                d->findChild<QLineEdit*>("FeeCourse")->setText("Class B Driving");
                crmButtons(d, "  Enroll Trainee && Bill Term (EDU)").value(0)->click();
                // Lets queued events run, so the toasts and the refilled table are in place before
                // they are read.
                QCoreApplication::processEvents();
                seen = toastTextsOn(d);
                for (int c = 0; c < 5; ++c)
                    cells << cellText(registerTable(d), 0, c);
                hold = cellColour(registerTable(d), 0, 4);
                collect = int(crmButtons(d, "Collect Fee").size());
            }));
        // Of the 40,000 due, 15,000 is paid and 25,000 is left. That is 37.5 %, shown rounded as
        // 38 %, and below the 80 % mark, which would be 32,000, so the status is a hold.
        QCOMPARE(
            cells,
            QStringList({"EDU-FEE-0001", "Brian Otieno\nClass B Driving (Term 1)", "KES 40,000.00\n(Bursary -5,000)",
                         "KES 15,000 (38%)\nBal: KES 25,000", "HOLD (<80% Paid)"}));
        QCOMPARE(hold, QColor("#D97706"));
        QCOMPARE(collect, 1);
        QCOMPARE(seen.value(0), QStringLiteral("Trainee Enrolled \u2014 EDU-FEE-0001"));
        // Only the start of the text is checked, so the test does not depend on the invoice's
        // number.
        QVERIFY2(seen.value(1).startsWith("Term Invoice INV-"), qPrintable(seen.value(1)));
    }

    // A balance below 1.00 is asked for whole, at most and at least; then how it is paid, opening on
    // the way the term's invoice was paid, and the money lands on the account of the way answered.
    // The toast names what was taken.
    void smallBalancePrompt()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        AcademyFeeEnrollment e;
        e.student_name = "Achieng";
        e.course_or_cohort_name = "Hair & Beauty";
        // 1,000 with no bursary and 999.50 already paid leaves 0.50 due, the smallest case the
        // amount prompt is tried on here.
        e.gross_tuition_fee = 1000;
        e.bursary_scholarship_amount = 0;
        e.amount_paid = 999.5;
        QVERIFY(f.store().enrollAcademyStudentTermFee("", e, "Cash", nullptr, nullptr));
        // No prompt would give these starting values, so a prompt that never showed cannot pass
        // for a right answer.
        double minimum = -1, maximum = -1;
        QStringList seen, after, way;
        QVERIFY(withCrmRegister(
            f, kAcademyTitle, [&] { f.page().openAcademyFeeEnrollmentsDialog(); },
            [&](QDialog* d) {
                QCoreApplication::processEvents();
                whenModalShowsWithin<QInputDialog>(d, [&, d](QInputDialog* ask) {
                    minimum = ask->doubleMinimum();
                    maximum = ask->doubleMaximum();
                    ask->accept();
                    // Both prompts are QInputDialogs, so the watcher for the second is armed only
                    // after the first has been accepted; armed earlier, it could catch the amount
                    // prompt instead.
                    whenModalShowsWithin<QInputDialog>(d, [&](QInputDialog* how) {
                        way << how->labelText() << how->textValue() << how->comboBoxItems();
                        how->setTextValue(QStringLiteral("Bank Transfer"));
                        how->accept();
                    });
                });
                crmButtons(d, "Collect Fee").value(0)->click();
                QCoreApplication::processEvents();
                seen = toastTextsOn(d);
                after = crmColumn(d, 5);
            }));
        QCOMPARE(minimum, 0.5);
        QCOMPARE(maximum, 0.5);
        // The first entry is the prompt's label and the second the choice it opened on; the last
        // three are the choices offered, in order.
        QCOMPARE(way, QStringList({"KES 0.50 paid by:", "Cash", "M-Pesa", "Bank Transfer", "Cash"}));
        // The pattern keeps accounts 1000, 1010 and 1020. The enrolment's 999.50 stays in cash and
        // the 0.50 goes to the bank, while 1020 is absent because its balance is zero.
        QCOMPARE(nonZeroBalances(f.store(), f.store().currentTenantId()).split(u' ').filter(QRegularExpression("^10[0-2]0=")),
                 QStringList({"1000=999.50", "1010=0.50"}));
        QCOMPARE(seen, QStringList({"Fee Installment Recorded \u2014 EDU-FEE-0001", "Achieng \u00B7 Paid KES 0.50"}));
        // Column 5 held the collect button; with 999.50 + 0.50 = 1,000 paid, nothing is left to
        // collect and the text takes its place.
        QCOMPARE(after, QStringList({"\u2713 Paid in Full"}));
        QCOMPARE(f.store().getAcademyFeeEnrollments("").front().amount_paid, 1000.0);
    }

    void opensOverTheOtherRegisters_data()
    {
        // The title does two jobs: it is the window waited for, and its first word decides which
        // page method opens it.
        QTest::addColumn<QString>("over");
        QTest::newRow("wallets") << "Customer Prepayment Wallets, Hardware Project Deposits & Store Credit (WAL-XXXX)";
        QTest::newRow("memberships") << "Recurring Customer Memberships, Subscriptions & Access Passes (SUB-XXXX)";
    }
    void opensOverTheOtherRegisters()
    {
        QFETCH(QString, over);
        CustomersFixture f;
        QVERIFY(f.open());
        f.customer("Achieng");
        bool academyShown = false;
        QWidget* parentShown = nullptr;
        QVERIFY(withCrmRegister(
            f, over,
            [&] {
                if (over.startsWith("Customer"))
                    f.page().openCustomerWalletDialog();
                else
                    f.page().openMembershipsDialog();
            },
            [&](QDialog* d) {
                QObject watch;
                // Armed before the click, so the academy register is caught when it appears over
                // the one already open.
                whenModalTitled(&watch, kAcademyTitle, [&](QDialog* academy) {
                    academyShown = true;
                    parentShown = d;
                    QVERIFY(academy->isVisible());
                });
                crmButtons(d, "  Academy / Course Term Fees (EDU)").value(0)->click();
                // Opening the academy register must not close or hide the register it was opened
                // from.
                QVERIFY(d->isVisible());
            }));
        QVERIFY(academyShown);
        QVERIFY(parentShown);
    }

    void unreadableListIsSaid()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        // Stored before the register opens, so that its first read of the list already fails.
        QVERIFY(f.store().setSecret("academy_fee_enrollments_" + CustomersFixture::kTenant, "{not json"));
        QStringList seen;
        // Starts as true so that the last check can pass only if the button was really read as
        // disabled.
        bool enrolEnabled = true;
        QVERIFY(withCrmRegister(
            f, kAcademyTitle, [&] { f.page().openAcademyFeeEnrollmentsDialog(); },
            [&](QDialog* d) {
                QTest::qWait(20);
                seen = toastTextsOn(d);
                enrolEnabled = crmButtons(d, "  Enroll Trainee && Bill Term (EDU)").value(0)->isEnabled();
            }));
        QCOMPARE(seen.value(0), QStringLiteral("Records unreadable"));
        QVERIFY2(seen.value(1).contains("academy_fee_enrollments_"), qPrintable(seen.value(1)));
        // With the stored list unreadable, enrolling is switched off and no new record can be
        // added from the form.
        QVERIFY(!enrolEnabled);
    }
};

ZUVENIKA_TEST_MAIN(TstAcademyRegister)
#include "tst_academyregister.moc"
