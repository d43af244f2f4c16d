// The promotions studio on the real page: what a save stores and shows, codes that replace and
// codes drawn again so no stored voucher is replaced, vouchers with a balance asked about before
// they go and both changes audited, a deleted rule's discount leaving the cart at once, spent
// vouchers shown exhausted, and a view-only role that may only look.
#include "DeskAnswers.h"
#include "PosFixture.h"
#include "RegisterCells.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "store/families/counter/PromoVoucherRule.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Drives the promotions dialog through its own widgets and checks the outcome in the table, the
// store, the cart and the audit log. Each test opens a fresh PosFixture, and inStudio() opens the
// dialog by its title, wraps it in a Studio and hands that to the test's lambda. Store checks
// placed after inStudio() run once the dialog work is done. An answer to a nested question has to
// be queued with answerWhen() before the click that raises it; cleanup() drops whatever was not
// used.
const QString kStudioTitle = QStringLiteral("Promotions, Gift Vouchers, BOGO & Happy Hour Studio");

// The studio's form and table, found in the open dialog.
struct Studio
{
    // Widgets are found by type and position: the first line edit is taken as the code, the second
    // as the title. A line edit put ahead of them in the dialog would shift both without a compile
    // error.
    explicit Studio(QDialog* d)
        : dialog(d)
        , kind(d->findChild<QComboBox*>())
        , code(d->findChildren<QLineEdit*>().value(0))
        , title(d->findChildren<QLineEdit*>().value(1))
        , value(d->findChild<QDoubleSpinBox*>())
        , table(registerTable(d))
    {
        // Matched on the exact label, leading spaces included. If the label changes, `save` stays
        // null and add() dereferences it.
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("  + Save Rule"))
                save = b;
    }
    // Fills all four inputs on each call, so nothing left from an earlier save leaks in. The kind
    // is the combo box index: 0 gift voucher, 1 percent code, 2 fixed amount, 3 buy 2 get 1, 4
    // happy hour. On a disabled button click() does nothing.
    void add(int kindIndex, const QString& codeText, const QString& titleText, double amount)
    {
        kind->setCurrentIndex(kindIndex);
        code->setText(codeText);
        title->setText(titleText);
        value->setValue(amount);
        save->click();
    }
    // Columns 0 to 3 are code, title with type, value and status; column 4 holds the remove
    // button. Callers cut this list: mid(1) drops the code, mid(2) leaves value and status.
    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << cellText(table, r, c);
        return cells;
    }
    // Looked up anew on each call, so after a delete the same index reaches whichever rule has
    // moved into that row. The row must exist, as the cell widget is not checked for null.
    QPushButton* removeButton(int r) const { return cellWidget(table, r, 4)->findChild<QPushButton*>(); }

    // Borrowed pointers: the dialog owns its widgets, so a Studio must not outlive it.
    QDialog* dialog;
    QComboBox* kind;
    QLineEdit* code;
    QLineEdit* title;
    QDoubleSpinBox* value;
    QTableView* table;
    QPushButton* save = nullptr;
};

PromoVoucherRule voucher(const QString& code, double balance)
{
    PromoVoucherRule r;
    r.rule_type = QStringLiteral("voucher");
    r.code = code;
    r.title = QStringLiteral("Gift");
    r.value = balance;
    r.remaining_balance = balance;
    return r;
}

// Keeps the two promotion events and prepends each one, which turns the log's newest-first order
// into the order things happened.
QStringList events(PosFixture& f)
{
    QStringList out;
    for (const SecurityAuditEvent& e : f.store().getSecurityAuditLog(PosFixture::kTenant, 100))
        if (e.event_type == QLatin1String("gift_voucher_saved") || e.event_type == QLatin1String("promo_rule_deleted"))
            out.prepend(e.event_type + u':' + e.summary);
    return out;
}

} // namespace

class TstPosPromoStudio : public QObject
{
    Q_OBJECT

    static void inStudio(PosFixture& f, const std::function<void(Studio&)>& act)
    {
        // The Studio lives only for the length of `act`. A QCOMPARE that fails inside the lambda
        // returns from the lambda alone, so checks after inStudio() still run.
        inDeskDialog(
            kStudioTitle,
            [&act](QDialog* d) {
                Studio s(d);
                act(s);
            },
            [&f] { f.page().openPromoVouchersDialog(); });
    }

private slots:
    // Qt Test calls this after each test function and each data row, so an unused answer cannot
    // reply to a dialog of the next one.
    void cleanup() { dropDeskAnswers(); }

    void aSaveStoresAndShowsTheRule_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("storedCode"); // a pattern
        QTest::addColumn<QStringList>("row");    // title & type, value, status
        // Only the gift voucher carries a balance; the other kinds store 0 whatever their value.
        QTest::addColumn<double>("balance");
        // 09:00 in Nairobi: the milliseconds since midnight end in 0000.
        QTest::newRow("gift voucher without a code")
            << 0 << "" << "" << 5000.0 << "^GIFT-0000$"
            << QStringList{"Gift Voucher (Balance) (voucher)", "KES 5,000.00 left", "ACTIVE"} << 5000.0;
        // " vip15 " is trimmed and upper-cased to VIP15, and the typed title takes the place of
        // the kind's own name.
        QTest::newRow("percent code in lower case")
            << 1 << " vip15 " << "VIP fifteen" << 15.0 << "^VIP15$"
            << QStringList{"VIP fifteen (percent_code)", "-15.0%", "ACTIVE"} << 0.0;
        QTest::newRow("fixed amount off") << 2 << "off500" << "" << 500.0 << "^OFF500$"
                                          << QStringList{"Promo Code (Fixed Off) (fixed_code)", "-KES 500.00", "ACTIVE"}
                                          << 0.0;
        // With the code left empty this kind gets a fixed code, not a drawn one, so a second save
        // lands on the same rule.
        QTest::newRow("buy 2 get 1") << 3 << "" << "" << 10.0 << "^BOGO$"
                                     << QStringList{"Buy 2 Get 1 Free (BOGO) (bogo)", "Buy 2 Get 1 Free", "ACTIVE"}
                                     << 0.0;
        QTest::newRow("happy hour") << 4 << "" << "" << 10.0 << "^HAPPY_HOUR$"
                                    << QStringList{"Happy Hour (% Off) (happy_hour)", "-10.0%", "ACTIVE"} << 0.0;
    }
    void aSaveStoresAndShowsTheRule()
    {
        QFETCH(int, kind);
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(double, value);
        QFETCH(QString, storedCode);
        QFETCH(QStringList, row);
        QFETCH(double, balance);
        PosFixture f;
        QVERIFY(f.open());
        inStudio(f, [&](Studio& s) {
            s.add(kind, code, title, value);
            QCOMPARE(rowCount(s.table), 1);
            QVERIFY2(QRegularExpression(storedCode).match(cellText(s.table, 0, 0)).hasMatch(),
                     qPrintable(cellText(s.table, 0, 0)));
            // The code is left out here because a generated one is matched by pattern above.
            QCOMPARE(s.row(0).mid(1), row);
            QVERIFY(s.code->text().isEmpty() && s.title->text().isEmpty()); // type and value stay
            QCOMPARE(s.kind->currentIndex(), kind);
            QCOMPARE(s.value->value(), value);
        });
        const std::vector<PromoVoucherRule> rules = f.store().getPromoVoucherRules(PosFixture::kTenant);
        QCOMPARE(rules.size(), std::size_t(1));
        QCOMPARE(rules[0].value, value);
        QCOMPARE(rules[0].remaining_balance, balance);
        // The form is given no hours, and each kind is stored as running the whole day, hours 0 to
        // 23.
        QCOMPARE(rules[0].start_hour, 0);
        QCOMPARE(rules[0].end_hour, 23);
    }

    void aCodeSavedAgainReplacesItsRule()
    {
        PosFixture f;
        QVERIFY(f.open());
        inStudio(f, [](Studio& s) {
            // Both saves leave the code empty and so both become BOGO; the second title shows that
            // the rule was overwritten, not added beside the first.
            s.add(3, "", "", 10);
            s.add(3, "", "Two plus one", 10);
            QCOMPARE(rowCount(s.table), 1);
            QCOMPARE(s.row(0).mid(0, 2), (QStringList{"BOGO", "Two plus one (bogo)"}));
        });
    }

    // A generated code a stored rule holds is drawn again: the stored voucher keeps its money.
    void aGeneratedCodeAlreadyHeldIsDrawnAgain()
    {
        PosFixture f;
        QVERIFY(f.open());
        // Two codes in a row are taken, so one redraw is not enough: 0000 and 0001 are held and
        // the new voucher must end on 0002.
        for (const char* code : {"GIFT-0000", "GIFT-0001"}) {
            PromoVoucherRule held = voucher(code, 300);
            QVERIFY(f.store().upsertPromoVoucherRule(PosFixture::kTenant, held));
        }
        inStudio(f, [](Studio& s) { s.add(0, "", "", 5000); });
        QStringList codes;
        for (const PromoVoucherRule& r : f.store().getPromoVoucherRules(PosFixture::kTenant))
            codes << QStringLiteral("%1=%2").arg(r.code).arg(r.remaining_balance);
        // The list comes back with the latest saved first. Both 300 balances are intact beside the
        // new 5000.
        QCOMPARE(codes, (QStringList{"GIFT-0002=5000", "GIFT-0001=300", "GIFT-0000=300"}));
    }

    // Gift vouchers are stored money: both changes are audited, and one with a balance is asked about.
    void aVoucherWithABalanceAsksBeforeItGoes()
    {
        PosFixture f;
        QVERIFY(f.open());
        inStudio(f, [&f](Studio& s) {
            // The newest rule is shown on top, so TEN is row 0 and the voucher row 1; once TEN is
            // gone the voucher becomes row 0.
            s.add(0, "GIFT-7000", "", 7000);
            s.add(1, "TEN", "", 10);
            QCOMPARE(rowCount(s.table), 2);
            // A code that holds no money goes without a question.
            s.removeButton(0)->click();
            QCOMPARE(rowCount(s.table), 1);
            QString asked;
            // Queued before the click, since the question is answered while click() is still
            // running. Cancel must leave the row in place.
            answerWhen<QMessageBox>(
                [&asked](QMessageBox* m) {
                    asked = m->windowTitle();
                    m->button(QMessageBox::Cancel)->click();
                },
                s.dialog);
            s.removeButton(0)->click();
            QCOMPARE(asked, QStringLiteral("Delete Rule?"));
            QCOMPARE(rowCount(s.table), 1);
            answerWhen<QMessageBox>([](QMessageBox* m) { m->button(QMessageBox::Yes)->click(); }, s.dialog);
            s.removeButton(0)->click();
            QCOMPARE(rowCount(s.table), 0);
            QVERIFY(f.store().getPromoVoucherRules(PosFixture::kTenant).empty());
        });
        // Saving TEN leaves no entry, as it holds no money, but deleting it does. The cancelled
        // delete leaves none either.
        QCOMPARE(events(f), (QStringList{"gift_voucher_saved:GIFT-7000 (voucher): balance 0.00 -> 7000.00",
                                         "promo_rule_deleted:TEN (percent_code), balance 0.00",
                                         "promo_rule_deleted:GIFT-7000 (voucher), balance 7000.00"}));
    }

    void aRuleGoneSinceTheListWasShown()
    {
        PosFixture f;
        QVERIFY(f.open());
        PromoVoucherRule code;
        code.code = QStringLiteral("TEN");
        code.value = 10;
        QVERIFY(f.store().upsertPromoVoucherRule(PosFixture::kTenant, code));
        inStudio(f, [&](Studio& s) {
            // Deleted straight in the store while the dialog still lists it, so the click acts on
            // a stale row. The step warns and refills the table, which is then empty.
            QVERIFY(f.store().deletePromoVoucherRule(PosFixture::kTenant, code.id));
            s.removeButton(0)->click();
            QCOMPARE(toastTextsOn(s.dialog).value(0), QStringLiteral("Record changed"));
            QCOMPARE(rowCount(s.table), 0);
        });
    }

    void deletingTheTypedVouchersRuleTakesItsDiscountOff()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem soap = f.item(QStringLiteral("Soap"), 100);
        QVERIFY(f.page().addProductToCart(soap, nullptr, QString()));
        inStudio(f, [&f](Studio& s) {
            s.add(1, "VIP15", "", 15);
            // Puts the code on the sale directly, without typing it at the till; the rebuild then
            // makes the cart take it into account.
            f.a().appliedVoucherCode() = QStringLiteral("VIP15");
            f.page().rebuildCartTable();
            // The item priced 100 comes to 116 due, and the discount is worked on that: 0.15 x 116
            // = 17.4, not 15.
            QCOMPARE(f.page().currentPromoDiscount(nullptr), 17.4); // 15 % of 116
            s.removeButton(0)->click();
            QCOMPARE(f.page().currentPromoDiscount(nullptr), 0.0);
            // Read without another rebuildCartTable(), so the delete itself must have refreshed
            // the total.
            QCOMPARE(f.a().totalDueLabel()->text(), QStringLiteral("KES 116.00"));
        });
    }

    void aSpentVoucherShowsExhausted()
    {
        PosFixture f;
        QVERIFY(f.open());
        PromoVoucherRule gift = voucher("GIFT-1000", 1000);
        QVERIFY(f.store().upsertPromoVoucherRule(PosFixture::kTenant, gift));
        double spent = 0;
        // The lower-case code still finds GIFT-1000. Of the 1500 asked for, only the 1000 on the
        // voucher is taken, leaving a balance of 0.
        QVERIFY(f.store().redeemPromoOrGiftVoucher(PosFixture::kTenant, "gift-1000", 1500, &spent, nullptr, true));
        QCOMPARE(spent, 1000.0);
        inStudio(f, [](Studio& s) { QCOMPARE(s.row(0).mid(2), (QStringList{"KES 0.00 left", "EXHAUSTED"})); });
    }

    void aViewOnlyRoleMayOnlyLook()
    {
        PosFixture f;
        QVERIFY(f.open());
        // Stored before the role changes, so there is a row whose remove button can be checked.
        PromoVoucherRule gift = voucher("GIFT-1000", 1000);
        QVERIFY(f.store().upsertPromoVoucherRule(PosFixture::kTenant, gift));
        QVERIFY(f.operateAs({{QStringLiteral("pos.checkout"), AccessLevel::ViewOnly}}));
        inStudio(f, [](Studio& s) {
            QCOMPARE(rowCount(s.table), 1);
            QVERIFY(!s.save->isEnabled());
            QVERIFY(!s.removeButton(0)->isEnabled());
        });
        QCOMPARE(f.store().getPromoVoucherRules(PosFixture::kTenant).size(), std::size_t(1));
    }

    // A role that may sell but not run promotions: the save is refused with the right it lacks, and
    // the typed rule stays in the form.
    void aRoleWithoutTheCampaignsRightIsToldWhy()
    {
        PosFixture f;
        QVERIFY(f.open());
        // Unlike a view-only checkout right, this leaves the save button clickable; the refusal
        // comes as a toast after the click.
        QVERIFY(f.operateAs({{QStringLiteral("customers.campaigns"), AccessLevel::ViewOnly}}));
        inStudio(f, [](Studio& s) {
            s.add(0, QStringLiteral("GIFT-5000"), QStringLiteral("Walk-in gift"), 5000);
            const QStringList said = toastTextsOn(s.dialog);
            QCOMPARE(said.value(0), QStringLiteral("Not saved"));
            // The message must name the role and quote something in curly marks; the opening mark
            // is enough for the check.
            QVERIFY2(said.value(1).contains(QStringLiteral("Till Role")) && said.value(1).contains(u'\u201C'),
                     qPrintable(said.join(u'|')));
            // The form is emptied only by a save that succeeds, so a refused rule need not be
            // typed again.
            QCOMPARE(s.code->text(), QStringLiteral("GIFT-5000"));
            QCOMPARE(rowCount(s.table), 0);
        });
        QVERIFY(f.store().getPromoVoucherRules(PosFixture::kTenant).empty());
    }
};

// The .moc include below has to stay: the Q_OBJECT class is declared in a .cpp, and its
// meta-object code is compiled in from there.
ZUVENIKA_TEST_MAIN(TstPosPromoStudio)
#include "tst_pospromostudio.moc"
