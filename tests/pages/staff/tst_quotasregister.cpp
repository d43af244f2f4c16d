// The monthly sales-quota register opened from the team page and driven as a user would: the
// attainment cell and its colour, the leaderboard by actual sales with its commission and bonus,
// saving twice, another month by Return, a refused save, no team members, and the payroll right.
#include "ModalDriver.h"
#include "RegisterCells.h"
#include "StaffFixture.h"
#include "StaffRegisterChecks.h"
#include "TestRegistry.h"

#include "pages/staff/registers/SalesQuotasDialog.h"
#include "store/families/suppliers/StaffQuotaLeaderboardEntry.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Handed with the opener to withRegister and checkRegisterRight. The cases put sales and quotas
// into a fresh fixture, open the register under this title, and compare the table with figures
// that can be worked out by hand from those sales.
const QString kQuotasTitle = QStringLiteral("Monthly Sales Quotas, Target Progress & Bonus Commission Accelerator");

// Borrowed pointers into the dialog, null where quotaFormOf found nothing, for use inside the body
// given to withQuotas.
struct QuotaForm
{
    QLineEdit* month = nullptr;
    QComboBox* member = nullptr;
    QDoubleSpinBox* target = nullptr;
    QDoubleSpinBox* accelerator = nullptr;
    QPushButton* save = nullptr;
};

// Tells the widgets apart by structure and wording, as they are not looked up by object name. A
// second free-standing line edit or another combo in the dialog would need a new way to choose.
QuotaForm quotaFormOf(QDialog* d)
{
    QuotaForm f;
    // Spin boxes and editable combos contain a line edit of their own. Skipping those whose parent
    // is such a widget leaves the month field.
    for (QLineEdit* e : d->findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(e->parentWidget()) && !qobject_cast<QComboBox*>(e->parentWidget()))
            f.month = e;
    f.member = d->findChild<QComboBox*>();
    // The conditional picks which pointer to assign: a box without a suffix is the target, one
    // with a suffix the accelerator.
    for (QDoubleSpinBox* box : d->findChildren<QDoubleSpinBox*>())
        (box->suffix().isEmpty() ? f.target : f.accelerator) = box;
    // The doubled ampersand is how Qt writes a literal one in a button label, and text() returns
    // it doubled.
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("  Save Monthly Quota && Accelerator"))
            f.save = b;
    return f;
}

// Runs the body on the open register and passes on withRegister's answer. A QVERIFY that fails in
// the body ends the body alone.
bool withQuotas(StaffFixture& f, const std::function<void(QDialog*)>& body)
{
    return withRegister(f, kQuotasTitle, &StaffPage::openSalesQuotasDialog, body);
}

// Saves a cash receipt whose JSON names the member by id, which is how the sale is credited. The
// time decides the month it counts in: one dated 2026-02-06 appears only under 2026-02.
bool sale(StaffFixture& f, const StaffMember& by, double total, const QString& at)
{
    return saveShopDocument(f.whole(), StaffFixture::kTenant, QStringLiteral("receipt"), QStringLiteral("Cash"), total,
                            at, QStringLiteral(R"({"salesperson_id":"%1"})").arg(by.id));
}

} // namespace

class TstQuotasRegister : public QObject
{
    Q_OBJECT

private slots:
    // The rows sit on the edges. 99,995 of 100,000 is 99.995 %, printed as 100.0% but still amber,
    // so "met" goes by the unrounded figures. Amber starts at 60 %, with 59.9 % still slate, and a
    // target of 0 gives a dash instead of a division.
    void attainmentCell_data()
    {
        QTest::addColumn<double>("target");
        QTest::addColumn<double>("actual");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::newRow("no quota") << 0.0 << 5000.0 << "\u2014"
                                  << "#64748B";
        QTest::newRow("99,995 of 100,000: 100.0, not met") << 100000.0 << 99995.0 << "100.0%"
                                                           << "#D97706";
        QTest::newRow("100,000 of 100,000: met") << 100000.0 << 100000.0 << "100.0% \u00b7 QUOTA MET"
                                                 << "#059669";
        QTest::newRow("60 %") << 100000.0 << 60000.0 << "60.0%"
                              << "#D97706";
        QTest::newRow("59.9 %") << 100000.0 << 59900.0 << "59.9%"
                                << "#64748B";
    }
    void attainmentCell()
    {
        QFETCH(double, target);
        QFETCH(double, actual);
        StaffQuotaLeaderboardEntry e;
        e.target = target;
        e.actual_sales = actual;
        QString colour;
        // This call also fills the colour, so it has to come before the colour is checked.
        QTEST(salesQuotaAttainmentText(e, &colour), "text");
        QTEST(colour, "colour");
    }

    // One session from no quotas to saved ones and on to another month. The form keeps its values
    // between saves, so each step starts from what the step before typed.
    void leaderboardThroughTheForm()
    {
        StaffFixture f;
        QVERIFY(f.open());
        const StaffMember achieng =
            f.member(QStringLiteral("Achieng Odhiambo"), [](StaffMember& m) { m.commission_rate = 5; });
        const StaffMember baraka =
            f.member(QStringLiteral("Baraka Mwangi"), [](StaffMember& m) { m.commission_rate = 2; });
        QVERIFY(sale(f, achieng, 150000, QStringLiteral("2026-03-05T10:00:00.000Z")));
        QVERIFY(sale(f, baraka, 20000, QStringLiteral("2026-03-06T10:00:00.000Z")));
        // A February sale that must stay out of March: Baraka's commission there is 2 % of 20,000,
        // not of 25,000. The month change near the end then finds it.
        QVERIFY(sale(f, baraka, 5000, QStringLiteral("2026-02-06T10:00:00.000Z")));
        const bool opened = withQuotas(f, [&](QDialog* d) {
            QuotaForm form = quotaFormOf(d);
            QVERIFY(form.month && form.member && form.target && form.accelerator && form.save);
            QCOMPARE(form.month->text(), QStringLiteral("2026-03"));
            QCOMPARE(form.member->itemText(0), QStringLiteral("Achieng Odhiambo (5.0% base)"));
            QCOMPARE(form.member->itemText(1), QStringLiteral("Baraka Mwangi (2.0% base)"));
            QCOMPARE(form.target->prefix(), QStringLiteral("KES "));
            QCOMPARE(form.target->value(), 100000.0);
            QCOMPARE(form.accelerator->value(), 2.5);
            QTableView* t = registerTable(d);
            // Both members are listed although neither has a quota yet.
            QCOMPARE(rowCount(t), 2);
            // Without a quota: slate, no bonus, the total the base commission.
            QCOMPARE(cellText(t, 1, 0), QStringLiteral("Baraka Mwangi"));
            QCOMPARE(cellText(t, 1, 1), QStringLiteral("No Quota Set"));
            QCOMPARE(cellText(t, 1, 3), QStringLiteral("\u2014"));
            QCOMPARE(cellColour(t, 1, 3), QColor(QStringLiteral("#64748B")));
            QCOMPARE(cellText(t, 1, 5), QStringLiteral("+0.00 bonus \u2192 KES 400.00"));
            QVERIFY(!cellBold(t, 1, 5));

            // 150,000 against 100,000 at 2.5 %, a rate of 5.
            form.save->click();
            // The toast repeats the member box's label, rate included, followed by the month.
            QCOMPARE(toastTextsOn(d),
                     QStringList({"Monthly Sales Quota Saved", "Achieng Odhiambo (5.0% base) \u00b7 2026-03"}));
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("Achieng Odhiambo"));
            QVERIFY(cellBold(t, 0, 0));
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("KES 100,000.00"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("KES 150,000.00"));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("150.0% \u00b7 QUOTA MET"));
            QCOMPARE(cellColour(t, 0, 3), QColor(QStringLiteral("#059669")));
            // The base commission is on all sales: 5 % of 150,000 is 7,500.
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("KES 7,500.00 (5.0%)"));
            // The accelerator pays only on sales above the target: 2.5 % of the 50,000 over
            // 100,000 is 1,250, and with the base commission that makes 8,750. On all sales it
            // would have been 3,750.
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("+1,250.00 bonus \u2192 KES 8,750.00"));
            QCOMPARE(cellColour(t, 0, 5), QColor(QStringLiteral("#7C3AED")));
            QVERIFY(cellBold(t, 0, 5));

            // Saved again: the last one holds; an accelerator of 0 pays no bonus.
            form.target->setValue(120000);
            // Sales still exceed the new target by 30,000, so it is the rate of 0 alone that
            // removes the bonus, and the bold with it.
            form.accelerator->setValue(0);
            form.save->click();
            // Starts at -1 so that reading 0 proves the call wrote the stored accelerator.
            double pct = -1;
            QCOMPARE(f.store().getStaffMonthlyQuota(StaffFixture::kTenant, achieng.id, "2026-03", &pct), 120000.0);
            QCOMPARE(pct, 0.0);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("KES 120,000.00"));
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("+0.00 bonus \u2192 KES 7,500.00"));
            QVERIFY(!cellBold(t, 0, 5));

            // A small target met stays below the larger sales: the order is by sales.
            form.member->setCurrentIndex(1);
            form.target->setValue(10000);
            form.save->click();
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("Achieng Odhiambo"));
            QCOMPARE(cellText(t, 1, 0), QStringLiteral("Baraka Mwangi"));
            QCOMPARE(cellText(t, 1, 3), QStringLiteral("200.0% \u00b7 QUOTA MET"));

            // Another month by Return: its sales, no quotas yet; a save then stores for it.
            form.month->setFocus();
            form.month->setText(QStringLiteral("2026-02"));
            // Setting the text from code does not count as finished editing; the key press is what
            // a user does to apply the month.
            QTest::keyClick(form.month, Qt::Key_Return);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("Baraka Mwangi"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("KES 5,000.00"));
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("No Quota Set"));
            // Achieng sold nothing in February but keeps a row, now below Baraka.
            QCOMPARE(cellText(t, 1, 2), QStringLiteral("KES 0.00"));
            // The form still has Baraka and 10,000, so this stores his February quota, and 5,000
            // in sales comes to 50.0 %.
            form.save->click();
            QCOMPARE(f.store().getStaffMonthlyQuota(StaffFixture::kTenant, baraka.id, "2026-02"), 10000.0);
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("50.0%"));
            // Nothing in the form was cleared.
            QCOMPARE(form.member->currentIndex(), 1);
            QCOMPARE(form.target->value(), 10000.0);
        });
        QVERIFY(opened);
    }

    // The stored quotas became unreadable while the register was open: the save is refused,
    // said so, and the value kept.
    void aRefusedSaveIsShown()
    {
        StaffFixture f;
        QVERIFY(f.open());
        f.member(QStringLiteral("Achieng Odhiambo"));
        // One secret per tenant holds the quotas, its key ending in the tenant.
        const QString key = QStringLiteral("staff_sales_quotas_") + StaffFixture::kTenant;
        QVERIFY(withQuotas(f, [&](QDialog* d) {
            // Cut-off JSON, written only after the register has opened, so the save is what runs
            // into it.
            QVERIFY(f.store().setSecret(key, QStringLiteral("{\"2026-03:")));
            clearToastsOn(d);
            quotaFormOf(d).save->click();
            QCOMPARE(toastTextsOn(d), QStringList({"Not saved", "The change could not be stored."}));
        }));
        // The unreadable text is still there unchanged: a refused save must not replace it with a
        // new set that would lose the old quotas.
        QCOMPARE(f.store().getSecret(key), QStringLiteral("{\"2026-03:"));
    }

    // No team members: the register opens with nobody to choose and the save does nothing.
    void noTeamMembersOpensEmpty()
    {
        StaffFixture f;
        QVERIFY(f.open());
        // With no members this register still opens, so withQuotas is expected to return true,
        // unlike the claims register.
        QVERIFY(withQuotas(f, [&](QDialog* d) {
            QuotaForm form = quotaFormOf(d);
            QCOMPARE(form.member->count(), 0);
            QCOMPARE(rowCount(registerTable(d)), 0);
            clearToastsOn(d);
            form.save->click();
            // Neither a success nor an error toast: with nobody chosen the save ends silently.
            QCOMPARE(toastTextsOn(d), QStringList());
        }));
        // Nothing was written under the quota key either.
        QCOMPARE(f.store().getSecret(QStringLiteral("staff_sales_quotas_") + StaffFixture::kTenant), QString());
    }

    void lookAtItAsAUserWould_data() { addRegisterSizes(QStringLiteral("quotas_register")); }
    // Sets up one row of each kind to look at: Achieng past her target at 150 %, Baraka short of
    // his at 64 %, and Chebet with sales but no quota.
    void lookAtItAsAUserWould()
    {
        QFETCH(QSize, size);
        QFETCH(QString, file);
        StaffFixture f;
        QVERIFY(f.open());
        const StaffMember achieng =
            f.member(QStringLiteral("Achieng Odhiambo"), [](StaffMember& m) { m.commission_rate = 5; });
        const StaffMember baraka =
            f.member(QStringLiteral("Baraka Mwangi"), [](StaffMember& m) { m.commission_rate = 2; });
        // The rate of 3.5 gives the table a base commission that is not a whole number of per
        // cent.
        const StaffMember chebet =
            f.member(QStringLiteral("Chebet Kiprono"), [](StaffMember& m) { m.commission_rate = 3.5; });
        QVERIFY(sale(f, achieng, 150000, QStringLiteral("2026-03-05T10:00:00.000Z")));
        QVERIFY(sale(f, baraka, 64000, QStringLiteral("2026-03-06T10:00:00.000Z")));
        QVERIFY(sale(f, chebet, 12500, QStringLiteral("2026-03-07T10:00:00.000Z")));
        // Stored directly, before the register opens, so its first fill already shows the quotas.
        QVERIFY(f.store().setStaffMonthlyQuota(StaffFixture::kTenant, achieng.id, "2026-03", 100000, 2.5));
        QVERIFY(f.store().setStaffMonthlyQuota(StaffFixture::kTenant, baraka.id, "2026-03", 100000, 5));
        QVERIFY(withQuotas(f, [&](QDialog* d) { lookAtRegister(d, size, file); }));
    }

    void payrollRight_data() { addPayrollRightRows(); }
    void payrollRight()
    {
        QFETCH(int, level);
        QFETCH(bool, opens);
        QFETCH(bool, writes);
        StaffFixture f;
        QVERIFY(f.open());
        // The shared check gets the save button through the lambda, as the button to press differs
        // between registers.
        checkRegisterRight(f, QStringLiteral("staff.payroll"), level, opens, writes, kQuotasTitle,
                           &StaffPage::openSalesQuotasDialog, [](QDialog* d) { return quotaFormOf(d).save; });
        // The secret stays empty exactly where the level may not write, so a save that slipped
        // past the right would show here even if the screen looked correct.
        QCOMPARE(f.store().getSecret(QStringLiteral("staff_sales_quotas_") + StaffFixture::kTenant).isEmpty(), !writes);
    }
};

// The moc output included below belongs to the Q_OBJECT class above, which no header declares.
ZUVENIKA_TEST_MAIN(TstQuotasRegister)
#include "tst_quotasregister.moc"
