// The referral agents desk opened from the analytics page and driven as a user would: referrals
// logged through the form with their commission and withholding, a blank agent refused, the
// fields kept for the next referral, a payment as an M-Pesa expense, refusals shown, and a look
// at it at its opening size and on a 1366 x 768 screen.
#include "PayoutAnswers.h"
#include "AnalyticsDeskFixture.h"
#include "RegisterCells.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "store/families/suppliers/ExternalReferralPayout.h"
#include "store/ledger/ExpenseBill.h"

#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The desk is recognised by this exact window title, both when a test opens it through withDesk
// and when the card's button opens it, so it has to match the dialog's title character for
// character.
const QString kReferralTitle = QStringLiteral("Commissioned External Agents, Referral Brokers & WHT Payouts (AGT)");

// The inputs of one open desk. The dialog owns them, so the pointers hold only inside the body
// that was handed the dialog, and a field whose widget was not found stays null.
struct ReferralForm
{
    QLineEdit* agent = nullptr;
    QLineEdit* specialty = nullptr;
    QLineEdit* client = nullptr;
    QDoubleSpinBox* sale = nullptr;
    QDoubleSpinBox* commission = nullptr;
    QDoubleSpinBox* tax = nullptr;
    QPushButton* log = nullptr;
};

// Finds the inputs by what they show, as they are not looked up by object name. Call it on a
// freshly opened desk: the specialty field is known only by its opening text and is no longer
// found once that text is changed.
ReferralForm referralFormOf(QDialog* d)
{
    ReferralForm f;
    for (QLineEdit* e : d->findChildren<QLineEdit*>()) {
        if (e->placeholderText() == QLatin1String("External Agent / Referrer Name"))
            f.agent = e;
        else if (e->placeholderText() == QLatin1String("Referred Client / Invoice #"))
            f.client = e;
        else if (e->text() == QLatin1String("Architect / Project Broker"))
            f.specialty = e;
    }
    // The two percentages are told apart by their suffix, and a box with neither suffix is taken
    // as the sale amount. Another spin box added to the desk would therefore land in the sale
    // field unless it gets a branch here.
    for (QDoubleSpinBox* box : d->findChildren<QDoubleSpinBox*>()) {
        if (box->suffix() == QLatin1String(" % comm"))
            f.commission = box;
        else if (box->suffix() == QLatin1String(" % WHT"))
            f.tax = box;
        else
            f.sale = box;
    }
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("  Log Referral Commission (AGT)"))
            f.log = b;
    return f;
}

// A payout ready to be logged, with its percentages as whole numbers (5 means 5 %). The id and
// referral number are not set here; the tests read them from the record only after the store has
// logged it.
ExternalReferralPayout referral(const QString& agent, double sale, double commission, double tax)
{
    ExternalReferralPayout p;
    p.agent_name = agent;
    p.category_or_specialty = QStringLiteral("Tour Guide");
    p.client_or_invoice_ref = QStringLiteral("INV-0042");
    p.referred_sale_amount = sale;
    p.commission_percent = commission;
    p.withholding_tax_percent = tax;
    p.currency = QStringLiteral("KES");
    return p;
}

} // namespace

// Qt Test runs init and cleanup around every test function and every data row, so each row starts
// from a newly opened shop. That is why a first referral can be expected as AGT-0001 in each row.
class TstReferralAgentsDesk : public QObject
{
    Q_OBJECT

    AnalyticsDeskFixture fx;

    // Runs body while the desk is open. A QVERIFY or QCOMPARE that fails inside body returns from
    // the lambda only, so statements placed after withDesk in a test still run.
    bool withDesk(const std::function<void(QDialog*)>& body)
    {
        return fx.withDesk(kReferralTitle, &AnalyticsFxPage::openExternalReferralAgentsDialog, body);
    }

private slots:
    // When this check fails, Qt Test skips the test function it was preparing.
    void init() { QVERIFY(fx.open()); }
    void cleanup() { fx.close(); }

    void theConverterCardOpensTheDesk()
    {
        auto* button = fx.page->findChild<QPushButton*>(QStringLiteral("ReferralAgentsButton"));
        QVERIFY(button);
        // The doubled ampersand is how Qt writes a plain "&" on a button; a single one would mark
        // a shortcut key.
        QCOMPARE(button->text(), QStringLiteral("  Referral Agents && Brokers (AGT)"));
        bool opened = false;
        QObject watch;
        // Armed before the click, because the flag is read as soon as click() returns and the desk
        // must have been seen by then.
        whenModalTitled(&watch, kReferralTitle, [&](QDialog*) { opened = true; });
        button->click();
        QVERIFY(opened);
    }

    void aReferralIsLogged_data()
    {
        // The sale and commission are left at the form's opening values, so each row works from
        // 150,000 at 5 %, a gross of 7,500. The tax is a share of that commission and not of the
        // sale: 5 % of 7,500 is 375, leaving 7,125, and 30 % is 2,250, leaving 5,250.
        QTest::addColumn<QString>("specialty");
        QTest::addColumn<QString>("client");
        QTest::addColumn<double>("tax");
        QTest::addColumn<QString>("agentCell");
        QTest::addColumn<QString>("commissionCell");
        QTest::addColumn<QString>("net");
        QTest::newRow("5 % commission, 5 % withheld")
            << "Architect / Project Broker" << "INV-0042" << 5.0 << "Wanjiru Kamau (Architect / Project Broker)\nRef: INV-0042"
            << "Gross 7,500\nWHT -375" << "7,125.00";
        // Without a client the agent cell has no "Ref:" line at all, while a zero tax still gets
        // its "WHT -0" line.
        QTest::newRow("nothing withheld, no client")
            << "Tour Guide" << "" << 0.0 << "Wanjiru Kamau (Tour Guide)" << "Gross 7,500\nWHT -0" << "7,500.00";
        QTest::newRow("30 % withheld, no specialty")
            << "" << "Hotel Baraka" << 30.0 << "Wanjiru Kamau ()\nRef: Hotel Baraka" << "Gross 7,500\nWHT -2,250"
            << "5,250.00";
    }
    void aReferralIsLogged()
    {
        // The agentCell and commissionCell columns are not fetched here, because QTEST looks them
        // up by name where the cells are compared.
        QFETCH(QString, specialty);
        QFETCH(QString, client);
        QFETCH(double, tax);
        QFETCH(QString, net);
        QVERIFY(withDesk([&](QDialog* d) {
            ReferralForm form = referralFormOf(d);
            QVERIFY(form.agent && form.specialty && form.client && form.sale && form.commission && form.tax && form.log);
            // These opening values carry the expected figures of all the rows, so a changed
            // default on the form shows up here before the cells disagree.
            QCOMPARE(form.sale->value(), 150000.0);
            QCOMPARE(form.sale->prefix(), QStringLiteral("KES "));
            QTableView* t = registerTable(d);
            // Blanks are no agent: nothing reaches the store.
            form.agent->setText(QStringLiteral("   "));
            form.log->click();
            QCOMPARE(toastTextsOn(d), QStringList({"Missing Agent Name", "Enter the external broker or referrer name."}));
            QVERIFY(newestToastIsWarningOn(d));
            QVERIFY(fx.store().getExternalReferralPayouts(KpiFixture::kTenant).empty());
            // The next comparison expects the success toast's two texts and nothing else, so the
            // warning has to be gone first.
            clearToastsOn(d);
            // The spaces around the name are deliberate input: the stored name is compared further
            // down without them.
            form.agent->setText(QStringLiteral(" Wanjiru Kamau "));
            form.specialty->setText(specialty);
            form.client->setText(client);
            form.tax->setValue(tax);
            form.log->click();
            QCOMPARE(toastTextsOn(d), QStringList({QStringLiteral("Referral Logged \u2014 AGT-0001"),
                                                   "Net Payout: KES " + net}));
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("AGT-0001"));
            // QTEST compares with the column of that name in the current data row.
            QTEST(cellText(t, 0, 1), "agentCell");
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("KES 150,000.00"));
            QTEST(cellText(t, 0, 3), "commissionCell");
            QCOMPARE(cellText(t, 0, 4), "KES " + net + "\nUNPAID");
            QCOMPARE(cellColour(t, 0, 4), QColor("#D97706"));
            QCOMPARE(rowActionTexts(t, 0, 5), QStringList({" Pay Net && Post Expense"}));
            // Ready for the next referral of the kind: the names go, the rest stays.
            QCOMPARE(form.agent->text(), QString());
            QCOMPARE(form.client->text(), QString());
            QCOMPARE(form.specialty->text(), specialty);
            QCOMPARE(form.sale->value(), 150000.0);
            QCOMPARE(form.commission->value(), 5.0);
            QCOMPARE(form.tax->value(), tax);
            // The refused blank agent left the list empty, so the front record is the one just
            // logged.
            const ExternalReferralPayout stored = fx.store().getExternalReferralPayouts(KpiFixture::kTenant).front();
            QCOMPARE(stored.agent_name, QStringLiteral("Wanjiru Kamau"));
            QCOMPARE(stored.category_or_specialty, specialty);
            QCOMPARE(stored.withholding_tax_percent, tax);
        }));
    }

    // The net is paid the way asked, the prompt opening on the payout's own way (M-Pesa); it
    // leaves that way's account; the row turns green and loses its button.
    void aPayoutIsPaidTheWayAsked_data()
    {
        // The account is the code expected on the posted expense, and accountName is the same
        // account as the toast words it.
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("accountName");
        QTest::newRow("M-Pesa, as it opens") << "M-Pesa" << "1020" << "M-Pesa / Mobile Money Till";
        QTest::newRow("cash") << "Cash" << "1000" << "Cash Drawer & Petty Cash";
        QTest::newRow("bank transfer") << "Bank Transfer" << "1010" << "Business Bank Account (Checking)";
    }
    void aPayoutIsPaidTheWayAsked()
    {
        QFETCH(QString, way);
        QFETCH(QString, account);
        QFETCH(QString, accountName);
        ExternalReferralPayout p = referral(QStringLiteral("Dr. Otieno"), 150000, 5, 5);
        // Logged before the desk opens so that its row is there to click; the number the prompt
        // and toasts must show is read from p afterwards.
        QVERIFY(fx.store().logExternalReferralCommission(KpiFixture::kTenant, p));
        QVERIFY(withDesk([&](QDialog* d) {
            QTableView* t = registerTable(d);
            QStringList asked;
            // The prompt handler is armed before the click that brings the prompt up. What the
            // prompt showed is copied into asked before the answer is set, so its opening choice
            // can be compared after it has closed.
            whenModalShowsWithin<QInputDialog>(d, [&](QInputDialog* how) {
                asked << how->windowTitle() << how->labelText() << how->textValue();
                how->setTextValue(way);
                how->accept();
            });
            QVERIFY(clickRowAction(t, 0, 5));
            QCOMPARE(asked, QStringList({"Pay Agent \u2014 " + p.referral_number,
                                         "Net payout KES 7,125.00 to Dr. Otieno, paid by:", "M-Pesa"}));
            const ExternalReferralPayout stored = fx.store().getExternalReferralPayouts(KpiFixture::kTenant).front();
            QCOMPARE(stored.status, QStringLiteral("paid"));
            // The net is 150,000 x 5 % = 7,500 less 5 % of that, 375, so 7,125. The shop has taken
            // no money yet, so the paying account is expected at -7,125 and the toast carries the
            // below-zero note as well.
            QCOMPARE(toastTextsOn(d), QStringList({QStringLiteral("Agent Paid \u2014 ") + p.referral_number,
                                                   "Posted Expense " + stored.expense_ref_number + " (KES 7,125.00)"
                                                       + PayoutAnswers::belowZero(accountName, -7125)}));
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("KES 7,125.00\nPAID \u00b7 ") + stored.expense_ref_number);
            QCOMPARE(cellColour(t, 0, 4), QColor("#059669"));
            QVERIFY(cellBold(t, 0, 4));
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("Settled"));
            QVERIFY(rowActionTexts(t, 0, 5).isEmpty());
            // Two entries are added for every expense with the payout's reference, so the
            // comparison fails both when no expense was posted and when it was posted twice.
            QStringList paidFrom;
            for (const ExpenseBill& b : fx.store().getExpensesAndBills(KpiFixture::kTenant, QString()))
                if (b.ref_number == stored.expense_ref_number)
                    paidFrom << b.paid_from_account_code << b.payment_method;
            QCOMPARE(paidFrom, QStringList({account, way}));
        }));
    }

    // A payout paid meanwhile and a log the store refuses: "Not saved", nothing else changes.
    void refusalsAreShown()
    {
        ExternalReferralPayout p = referral(QStringLiteral("Dr. Otieno"), 150000, 5, 5);
        QVERIFY(fx.store().logExternalReferralCommission(KpiFixture::kTenant, p));
        QVERIFY(withDesk([&](QDialog* d) {
            // Settled straight in the store once the desk is already open, so the row on show
            // still offers its pay button for a payout that is no longer unpaid.
            QVERIFY(fx.store().settleExternalReferralPayout(KpiFixture::kTenant, p.id, QStringLiteral("Cash")));
            QTableView* t = registerTable(d);
            QVERIFY(clickRowAction(t, 0, 5));
            QCOMPARE(toastTextsOn(d), recordChangedToast());
            QVERIFY(newestToastIsWarningOn(d));
            clearToastsOn(d);
            // Cut-off JSON under the tenant's payout key makes the store refuse the next log. It
            // has to come after the settlement steps, which need the list to be readable.
            QVERIFY(fx.store().setSecret("external_referral_payouts_" + KpiFixture::kTenant, "{\"x\":"));
            ReferralForm form = referralFormOf(d);
            form.agent->setText(QStringLiteral("Wanjiru Kamau"));
            form.log->click();
            QCOMPARE(toastTextsOn(d), QStringList({"Not saved", "The change could not be stored."}));
            // Unlike after a successful log, the agent's name stays in the field, so the user need
            // not type it again.
            QCOMPARE(form.agent->text(), QStringLiteral("Wanjiru Kamau"));
        }));
        // The one expense comes from the settlement made directly in the store; the refused click
        // must not have posted a second.
        QCOMPARE(fx.store().getExpensesAndBills(KpiFixture::kTenant, QString()).size(), 1);
    }

    // The rows come from addDeskSizes, which has to provide the size and file columns fetched
    // below.
    void lookAtItAsAUserWould_data() { addDeskSizes(QStringLiteral("referral_agents_desk")); }
    void lookAtItAsAUserWould()
    {
        QFETCH(QSize, size);
        QFETCH(QString, file);
        // The three records give the rows different shapes: one paid, one with neither client nor
        // tax, and one with large figures and a fractional rate. The last works out as 2,450,000 x
        // 2.5 % = 61,250, less 30 % (18,375), a net of 42,875.
        ExternalReferralPayout first = referral(QStringLiteral("Dr. Achieng Otieno"), 150000, 5, 5);
        ExternalReferralPayout second = referral(QStringLiteral("Baraka Safaris"), 86500, 10, 0);
        second.client_or_invoice_ref.clear();
        ExternalReferralPayout third = referral(QStringLiteral("Studio Kamau Architects"), 2450000, 2.5, 30);
        // Looping over pointers logs the named records themselves and not copies, which matters
        // because first.id is used right after to settle it.
        for (ExternalReferralPayout* p : {&first, &second, &third})
            QVERIFY(fx.store().logExternalReferralCommission(KpiFixture::kTenant, *p));
        QVERIFY(fx.store().settleExternalReferralPayout(KpiFixture::kTenant, first.id, QStringLiteral("M-Pesa")));
        QVERIFY(withDesk([&](QDialog* d) { lookAtDesk(d, size, file); }));
    }
};

ZUVENIKA_TEST_MAIN(TstReferralAgentsDesk)
#include "tst_referralagentsdesk.moc"
