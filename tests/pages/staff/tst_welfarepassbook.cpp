// The staff welfare passbook opened from the team page and driven as a user would: posts through
// the form, the pool line and the passbook rows, a refused advance, the form kept after a post,
// a member typed from outside the team, a passbook that cannot be read, and the payroll right.
#include "NamedBox.h"
#include "ModalDriver.h"
#include "RegisterCells.h"
#include "StaffRegisterChecks.h"
#include "StaffFixture.h"
#include "TestRegistry.h"

#include "store/families/industry/ChamaWelfareEntry.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// One passbook line in plain values, so that a table of them can be written as literals; the texts
// are turned into QString when stored.
struct WelfareLine
{
    const char* member;
    const char* type;
    double amount;
    double fee;
};

// The dialog is recognised by this title, so it has to match the page's wording exactly.
const QString kPassbookTitle = QStringLiteral("Staff Welfare, Chama Shares & Revolving Table-Banking Passbook (CHM-SAV)");
// The leading blanks are part of the button's text and count in the comparison.
const QString kPostText = QStringLiteral("  Post Chama Entry (CHM)");

// Pointers to the dialog's own widgets, usable only while it is open. One that was not found stays
// null.
struct PassbookForm
{
    QComboBox* member = nullptr;
    QComboBox* type = nullptr;
    QDoubleSpinBox* amount = nullptr;
    QDoubleSpinBox* fee = nullptr;
    QPushButton* post = nullptr;
};

// Finds the widgets by their traits: the editable combo box is the member, the other the type; the
// spin box named "Loan Fee" is the fee, the other the amount. With several of a kind the last one
// found wins, so a new field in the dialog may need a new test here.
PassbookForm formOf(QDialog* d)
{
    PassbookForm f;
    for (QComboBox* box : d->findChildren<QComboBox*>())
        (box->isEditable() ? f.member : f.type) = box;
    for (QDoubleSpinBox* box : d->findChildren<QDoubleSpinBox*>())
        (zuvenika::test::namedAs(box, QStringLiteral("Loan Fee")) ? f.fee : f.amount) = box;
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == kPostText)
            f.post = b;
    return f;
}

// The name is typed, not selected, so it need not be in the list. Type 0 is a share contribution
// and 1 a loan disbursement. Clicking a disabled button does nothing, so the post then has no
// effect.
void postThrough(PassbookForm& f, const QString& member, int type, double amount, double fee)
{
    f.member->setEditText(member);
    f.type->setCurrentIndex(type);
    f.amount->setValue(amount);
    f.fee->setValue(fee);
    f.post->click();
}

// Reads the label afresh at each call, so it shows the totals after the latest post.
QString poolLine(QDialog* d)
{
    return d->findChild<QLabel*>(QStringLiteral("WelfarePoolSummary"))->text();
}

// Arms the handler, opens the passbook and runs body inside it. Without shown the dialog must
// open; a caller that expects a refusal passes shown and judges the outcome itself.
void withPassbook(StaffFixture& f, const std::function<void(QDialog*)>& body, bool* shown = nullptr)
{
    bool opened = false;
    // Must outlive both the opening call and settle(), during which the handler may still run.
    QObject watch;
    whenModalTitled(&watch, kPassbookTitle, [&](QDialog* d) {
        opened = true;
        body(d);
    });
    f.page().openChamaWelfareLedgerDialog();
    f.settle();
    // A QVERIFY in a helper returns from the helper only: the failure is recorded, but the calling
    // test goes on.
    if (shown)
        *shown = opened;
    else
        QVERIFY(opened);
}

} // namespace

// Each test opens a fixture of its own and works inside withPassbook, where the form is filled,
// posted and read back from the toasts and the register. Toasts pile up on the dialog, so they are
// cleared between posts whose messages are compared.
class TstWelfarePassbook : public QObject
{
    Q_OBJECT

private slots:
    // Follows the pool from 0 through a refused advance, a contribution of 5,000 and an advance of
    // 4,000, down to 1,000.
    void postsThroughTheForm()
    {
        StaffFixture f;
        QVERIFY(f.open());
        f.member(QStringLiteral("Achieng Odhiambo"));
        withPassbook(f, [&](QDialog* d) {
            PassbookForm form = formOf(d);
            QVERIFY(form.member && form.type && form.amount && form.fee && form.post);
            QCOMPARE(form.member->currentText(), QStringLiteral("Achieng Odhiambo"));
            QCOMPARE(form.amount->prefix(), QStringLiteral("KES "));
            QCOMPARE(poolLine(d), QStringLiteral("Liquid Revolving Pool Cash: KES 0.00   |   Active Member "
                                                 "Table-Banking Advances: KES 0.00"));
            // An empty pool lends nothing.
            postThrough(form, QStringLiteral("Achieng Odhiambo"), 1, 4000, 250);
            QCOMPARE(toastTextsOn(d), QStringList({"Chama Transaction Blocked",
                                                   "Revolving Chama / Welfare pool cash is insufficient for this "
                                                   "advance."}));
            QVERIFY(newestToastIsWarningOn(d));
            // Without this the next comparison would also find the refusal.
            clearToastsOn(d);
            // The fee of a contribution is not stored.
            postThrough(form, QStringLiteral("Achieng Odhiambo"), 0, 5000, 250);
            // The number is 0001, so the refused advance before it used none up.
            QCOMPARE(toastTextsOn(d), QStringList({QStringLiteral("Chama Passbook Updated \u2014 CHM-SAV-0001"),
                                                   "Achieng Odhiambo"}));
            QCOMPARE(f.store().getChamaWelfareLedger(StaffFixture::kTenant).front().interest_fee_amount, 0.0);
            // The same member typed otherwise borrows against her shares.
            postThrough(form, QStringLiteral("  achieng odhiambo "), 1, 4000, 250);
            QTableView* t = registerTable(d);
            // The refused advance left no row. The newest entry stands at the top.
            QCOMPARE(rowCount(t), 2);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("CHM-SAV-0002"));
            QVERIFY(cellBold(t, 0, 0));
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("achieng odhiambo")); // as typed, trimmed by the form
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("Loan disbursement"));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 4,000.00"));
            // The shares posted under "Achieng Odhiambo" count for "achieng odhiambo" too. The fee
            // is added to the debt: 4,000 + 250 = 4,250.
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("Shares: KES 5,000 \u00b7 Loan Bal: KES 4,250"));
            QCOMPARE(cellText(t, 1, 2), QStringLiteral("Share contribution"));
            // Only the advance itself leaves the pool, 5,000 - 4,000 = 1,000, while the advances
            // line includes the fee.
            QCOMPARE(poolLine(d), QStringLiteral("Liquid Revolving Pool Cash: KES 1,000.00   |   Active Member "
                                                 "Table-Banking Advances: KES 4,250.00"));
            // Nothing in the form is cleared.
            QCOMPARE(form.member->currentText(), QStringLiteral("  achieng odhiambo "));
            QCOMPARE(form.type->currentIndex(), 1);
            QCOMPARE(form.amount->value(), 4000.0);
            QCOMPARE(form.fee->value(), 250.0);
        });
    }

    void aNameOutsideTheTeamIsAccepted()
    {
        StaffFixture f;
        QVERIFY(f.open());
        withPassbook(f, [&](QDialog* d) {
            PassbookForm form = formOf(d);
            // No member is added in this test, so the list has nothing to offer and the text in
            // the box does not come from it.
            QCOMPARE(form.member->count(), 0);
            QVERIFY(!form.member->currentText().isEmpty()); // a sample name to type over
            postThrough(form, QStringLiteral("Visiting Member"), 0, 1200, 0);
            QCOMPARE(cellText(registerTable(d), 0, 1), QStringLiteral("Visiting Member"));
        });
    }

    void anUnreadablePassbookIsSaidSoAndKept()
    {
        StaffFixture f;
        QVERIFY(f.open());
        const QString key = QStringLiteral("chama_welfare_ledger_") + StaffFixture::kTenant;
        // JSON cut off in the middle, so it cannot be parsed.
        QVERIFY(f.store().setSecret(key, QStringLiteral("[{\"member_name\":")));
        QStringList opening;
        withPassbook(f, [&](QDialog* d) {
            // The warning may come after the dialog is shown, so this keeps the event loop running
            // until one appears.
            QTRY_VERIFY(!toastTextsOn(d).isEmpty());
            opening = toastTextsOn(d);
            // Separates the warning on opening from the refusal of the post below.
            clearToastsOn(d);
            PassbookForm form = formOf(d);
            postThrough(form, QStringLiteral("Achieng Odhiambo"), 0, 500, 0);
            QCOMPARE(toastTextsOn(d), QStringList({"Chama Transaction Blocked",
                                                   "Stored records could not be read (chama_welfare_ledger_); "
                                                   "nothing was changed."}));
        });
        // value() gives an empty string when the list is too short, so a missing toast fails the
        // comparison instead of reading past the end.
        QCOMPARE(opening.value(0), QStringLiteral("Records unreadable"));
        QVERIFY(opening.value(1).contains(QStringLiteral("chama_welfare_ledger_")));
        // Exactly the text stored above: the refused post did not replace it with a fresh ledger.
        QCOMPARE(f.store().getSecret(key), QStringLiteral("[{\"member_name\":"));
    }

    // At its opening size and on a 1366 x 768 screen, with a few lines: nothing cut, every
    // button inside.
    void lookAtItAsAUserWould_data() { addRegisterSizes(QStringLiteral("welfare_passbook")); }
    void lookAtItAsAUserWould()
    {
        QFETCH(QSize, size);
        QFETCH(QString, file);
        StaffFixture f;
        QVERIFY(f.open());
        f.member(QStringLiteral("Achieng Odhiambo"));
        f.member(QStringLiteral("Brian Otieno"));
        // The order matters: the two contributions put 8,000 in the pool before 4,000 is lent,
        // since an empty pool refuses advances, and the repayment needs the loan before it.
        const WelfareLine lines[] = {{"Achieng Odhiambo", "share_contribution", 5000, 0},
                                     {"Brian Otieno", "share_contribution", 3000, 0},
                                     {"Achieng Odhiambo", "loan_disbursement", 4000, 250},
                                     {"Achieng Odhiambo", "loan_repayment", 1500, 0}};
        // Recorded straight in the store before the passbook opens, so the register already has
        // its rows when it is looked at.
        for (const WelfareLine& l : lines) {
            ChamaWelfareEntry e;
            e.member_name = QString::fromUtf8(l.member);
            e.entry_type = QString::fromUtf8(l.type);
            e.amount = l.amount;
            e.interest_fee_amount = l.fee;
            QVERIFY(f.store().recordChamaWelfareTransaction(StaffFixture::kTenant, e, nullptr));
        }
        withPassbook(f, [&](QDialog* d) {
            lookAtRegister(d, size, file);
        });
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
        // Leaves only what opening the passbook says for the final check.
        clearToastsOn(&f.page());
        bool shown = false;
        // Stays empty if the passbook is refused, since the body then never runs.
        QStringList forced;
        withPassbook(
            f,
            [&](QDialog* d) {
                PassbookForm form = formOf(d);
                // A user who may only look sees the form with its button disabled.
                QCOMPARE(form.post->isEnabled(), writes);
                // A write forced past the disabled button is still refused where it runs.
                form.post->setEnabled(true);
                postThrough(form, QStringLiteral("Brian Otieno"), 0, 500, 0);
                forced = toastTextsOn(d);
            },
            &shown);
        checkRightOutcome(shown, opens, writes, f.toasts(), forced);
        // One entry with the right to write, none otherwise, whether the passbook stayed shut or
        // the forced post was refused.
        QCOMPARE(f.store().getChamaWelfareLedger(StaffFixture::kTenant).size(), std::size_t(writes ? 1 : 0));
    }
};

ZUVENIKA_TEST_MAIN(TstWelfarePassbook)
#include "tst_welfarepassbook.moc"
