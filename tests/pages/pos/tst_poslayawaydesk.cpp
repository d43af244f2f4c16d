// The layaway desk on the real page: the new-plan form (sources, deposits, checks, the lines it
// makes), instalments and cancellations on the stored plan, and what a view-only role may do.
#include "DeskAnswers.h"
#include "PosFixture.h"
#include "RegisterCells.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "store/customers/Customer.h"
#include "store/families/counter/LayawayRecord.h"
#include "store/families/counter/PromoVoucherRule.h"
#include "store/items/ProductVariant.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Works the layaway desk through nested dialogs: inDesk opens the desk on the fixture's page,
// inForm opens the new-plan form over it, and the lambda given to each does the typing and
// checking while that dialog is up. Plans come either from the form or straight from the store
// through seededPlan, when a test needs one in a given state. Results are read in two places, the
// toasts and table cells on screen and the plans, stock, vouchers and points in the store. Widgets
// are found by object name, caption or property, so renaming those in the page breaks these tests.
const QString kLayawayTitle = QStringLiteral("Lipa Pole Pole / Lipa Mdogo Mdogo — Customer Layaway & Installments");

// Null comes back when no child has both the type and the object name, so the type asked for must
// fit the widget the page creates.
template <typename T>
T* named(QWidget* w, const char* name)
{
    return w->findChild<T*>(QLatin1String(name));
}

// Both sides are trimmed, so the spaces that pad a caption beside its icon do not matter.
QPushButton* layawayButton(QWidget* w, const QString& caption)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text().trimmed() == caption.trimmed())
            return b;
    return nullptr;
}

// The button is known by its deskAction property, not its caption, so its wording can change
// freely.
QPushButton* reserveButton(QWidget* form)
{
    for (QPushButton* b : form->findChildren<QPushButton*>())
        if (b->property("deskAction").toString() == QLatin1String("reserve"))
            return b;
    return nullptr;
}

// The row's buttons: " + Top Up" and the cancel icon, in that order.
QList<QPushButton*> layawayRowButtons(QTableView* table, int row)
{
    return cellWidget(table, row, 6)->findChildren<QPushButton*>();
}

// Makes a plan of one line with tax 0 and the quantity left at its default, so the total equals
// the price: 1000 with a deposit of 999.5 leaves 0.50 to pay. The record returned carries the id,
// number and status the store gave it, which callers rely on. Passing an item id makes the plan
// reserve stock of that item.
LayawayRecord seededPlan(PosFixture& f, double price, double deposit, const QString& itemId = QString())
{
    LayawayRecord plan;
    plan.customer_name = QStringLiteral("Achieng");
    DocumentLineItem line;
    line.item_id = itemId;
    line.name = QStringLiteral("Sofa");
    line.unit_price = price;
    line.tax_rate = 0;
    plan.items = {line};
    f.store().createLayawayPlan(PosFixture::kTenant, plan, deposit, QStringLiteral("Cash"), QString());
    return plan;
}

} // namespace

class TstPosLayawayDesk : public QObject
{
    Q_OBJECT

    // Opens the desk and runs `act` on it; the desk is closed afterwards unless the act closed it.
    static void inDesk(PosFixture& f, const std::function<void(QDialog*)>& act)
    {
        // Registered before the page opens the desk, because the desk is worked while
        // openLayawayDialog is still running. The visibility check avoids rejecting a dialog that
        // the act has already closed.
        answerWhen<QDialog>([act](QDialog* d) {
            QCOMPARE(d->windowTitle(), kLayawayTitle);
            act(d);
            if (d->isVisible())
                d->reject();
        });
        f.page().openLayawayDialog();
    }
    // Opens the new-plan form over the desk and runs `act` on it; the form is closed afterwards.
    static void inForm(QDialog* desk, const std::function<void(QDialog*)>& act)
    {
        // The form is answered while the desk beneath it stays open, so toasts that a finished
        // form leaves on the desk can still be read once this returns.
        answerWhen<QDialog>(
            [act](QDialog* form) {
                act(form);
                if (form->isVisible())
                    form->reject();
            },
            desk);
        layawayButton(desk, "  New Lipa Mdogo Mdogo")->click();
    }

private slots:
    void cleanup() { dropDeskAnswers(); }

    // An empty cart opens at the custom entry; a stock item proposes 20 % unless a deposit is set.
    void sourcesAndDeposits()
    {
        PosFixture f;
        QVERIFY(f.open());
        f.item("Sofa", 45000);
        f.page().reloadCatalog();
        // A failed check inside a lambda leaves that lambda alone, and a dialog that never opened
        // runs no checks at all. The flag, set as the last step, shows that the whole act was
        // reached.
        bool ran = false;
        inDesk(f, [&](QDialog* desk) {
            inForm(desk, [&](QDialog* form) {
                auto* source = named<QComboBox>(form, "LayawaySource");
                QCOMPARE(source->currentData().toString(), QStringLiteral("__CUSTOM__"));
                QVERIFY(named<QLineEdit>(form, "LayawayDescription")->isEnabled());
                QVERIFY(named<QDoubleSpinBox>(form, "LayawayPrice")->isEnabled());
                auto* deposit = named<QDoubleSpinBox>(form, "LayawayDeposit");
                // Matching on the start of the text finds the entry whatever follows the item's
                // name. Picking it proposes 20 % of 45,000, which is the 9,000 checked next.
                source->setCurrentIndex(source->findText("Sofa", Qt::MatchStartsWith));
                QCOMPARE(deposit->value(), 9000.0);
                QCOMPARE(named<QLineEdit>(form, "LayawayDescription")->text(), QStringLiteral("Sofa"));
                deposit->setValue(5000);
                // Leaving the item and choosing it again would propose 9,000 a second time; the
                // 5,000 typed in between has to survive that.
                source->setCurrentIndex(0);
                source->setCurrentIndex(source->findText("Sofa", Qt::MatchStartsWith));
                QCOMPARE(deposit->value(), 5000.0);
                QCOMPARE(named<QLabel>(form, "LayawaySummary")->text(),
                         QStringLiteral("Plan Total: KES 45,000.00   ·   Initial Deposit: KES 5,000.00   ·   "
                                        "Balance Due: KES 40,000.00"));
                ran = true;
            });
        });
        QVERIFY(ran);
    }

    // The checks run in order, each with its toast and the focus on its field.
    void checksInOrder_data()
    {
        // Each row also fails the checks that come after its own, which is what proves the order.
        // The first has a blank name, no price and a deposit above the total of 0; the second
        // still has the last two faults; the third has only a deposit of 100.5 against 100.
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no name, no price") << " " << 0.0 << 10.0 << "Customer Name Required" << "LayawayCustomerName";
        QTest::newRow("no price") << "Achieng" << 0.0 << 10.0 << "Price Required" << "LayawayPrice";
        QTest::newRow("deposit above the total") << "Achieng" << 100.0 << 100.5 << "Invalid Deposit" << "LayawayDeposit";
    }
    void checksInOrder()
    {
        QFETCH(QString, name);
        QFETCH(double, price);
        QFETCH(double, deposit);
        QFETCH(QString, toast);
        QFETCH(QString, focus);
        PosFixture f;
        QVERIFY(f.open());
        bool ran = false;
        inDesk(f, [&](QDialog* desk) {
            inForm(desk, [&](QDialog* form) {
                named<QLineEdit>(form, "LayawayCustomerName")->setText(name);
                named<QDoubleSpinBox>(form, "LayawayPrice")->setValue(price);
                named<QDoubleSpinBox>(form, "LayawayDeposit")->setValue(deposit);
                reserveButton(form)->click();
                QVERIFY(form->isVisible());
                QCOMPARE(toastTextsOn(form).value(0), toast);
                // focusWidget() gives the child that last asked for focus within the form, so this
                // holds even when the test window is not the active one.
                QCOMPARE(form->focusWidget() ? form->focusWidget()->objectName() : QString(), focus);
                ran = true;
            });
        });
        QVERIFY(ran);
        // A refused form must leave no plan behind, whichever check stopped it.
        QVERIFY(f.store().getLayawayRecords(PosFixture::kTenant).empty());
    }

    // A custom line keeps the default rate 16; an item line takes the item's (0 when untaxed).
    void linesAndTheirRates_data()
    {
        // Both item rows use an item whose own rate is 8, so the 0 of the last row comes from its
        // not being taxable, not from a missing rate.
        QTest::addColumn<bool>("fromItem");
        QTest::addColumn<bool>("taxable");
        QTest::addColumn<double>("rate");
        QTest::newRow("custom line") << false << true << 16.0;
        QTest::newRow("taxed item") << true << true << 8.0;
        QTest::newRow("untaxed item") << true << false << 0.0;
    }
    void linesAndTheirRates()
    {
        QFETCH(bool, fromItem);
        QFETCH(bool, taxable);
        QFETCH(double, rate);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem sofa = f.item("Sofa", 1000, [&](InventoryItem& i) {
            i.tax_rate = 8;
            i.is_taxable = taxable;
            i.stock_qty = 3;
        });
        inDesk(f, [&](QDialog* desk) {
            inForm(desk, [&](QDialog* form) {
                auto* source = named<QComboBox>(form, "LayawaySource");
                // The item is picked by its id, held as the entry's data; otherwise the form stays
                // on the custom entry and needs a description.
                if (fromItem)
                    source->setCurrentIndex(source->findData(sofa.id));
                else
                    named<QLineEdit>(form, "LayawayDescription")->setText("Samsung A15");
                named<QDoubleSpinBox>(form, "LayawayQuantity")->setValue(2);
                named<QDoubleSpinBox>(form, "LayawayPrice")->setValue(1000);
                named<QDoubleSpinBox>(form, "LayawayDeposit")->setValue(500);
                // The padding tests trimming: the toast below shows the name without it.
                named<QLineEdit>(form, "LayawayCustomerName")->setText(" Achieng ");
                reserveButton(form)->click();
                QVERIFY(!form->isVisible());
                // These toasts are on the desk, since the form that made the plan has closed by
                // then. The number is the first of a fresh store.
                QCOMPARE(toastTextsOn(desk).value(0), QStringLiteral("Lipa Mdogo Mdogo Created — LPP-0001"));
                QCOMPARE(toastTextsOn(desk).value(1), QStringLiteral("Achieng · Deposit KES 500.00"));
            });
        });
        const std::vector<LayawayRecord> plans = f.store().getLayawayRecords(PosFixture::kTenant);
        QCOMPARE(plans.size(), std::size_t(1));
        // Two at 1000 make 2000 at each of the three rates, so tax is not added on top of the
        // typed price.
        QCOMPARE(plans[0].total_amount, 2000.0);
        QCOMPARE(plans[0].items[0].tax_rate, rate);
        QCOMPARE(plans[0].items[0].item_id, fromItem ? sofa.id : QString());
        InventoryItem stored;
        f.store().findInventoryItem(PosFixture::kTenant, sofa.id, &stored);
        // Stock is reserved when the plan is made, not when it is paid off: 3 less the 2 planned
        // leaves 1. A custom line has no item behind it and leaves the 3 alone.
        QCOMPARE(stored.stock_qty, fromItem ? 1.0 : 3.0);
    }

    // A plan from the cart is priced before the voucher and the points, and spends neither; the
    // cart deposit is a quarter of that total.
    void aCartPlanSpendsNoVoucherOrPoints()
    {
        PosFixture f;
        QVERIFY(f.open());
        PromoVoucherRule gift;
        gift.code = "GIFT-50";
        gift.rule_type = "gift_voucher";
        gift.value = 50;
        QVERIFY(f.store().upsertPromoVoucherRule("", gift));
        // Kept from before the plan, to show at the end that the voucher was not drawn on.
        const double giftBalance = f.store().getPromoVoucherRules("")[0].remaining_balance;
        QVERIFY(f.store().setSecret("loyalty_value_per_point", "1"));
        Customer amina;
        amina.id = VaultCore::newUuid();
        amina.tenant_id = PosFixture::kTenant;
        amina.name = "Amina";
        amina.loyalty_points = 100;
        QVERIFY(f.store().upsertCustomer(amina, false));
        // Untaxed, so that the cart comes to exactly 400 before any reduction.
        const InventoryItem cloth = f.item("Kitenge", 400, [](InventoryItem& i) { i.is_taxable = false; });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(cloth, nullptr, QString()));
        f.a().customerNameEdit()->setText(amina.name);
        // The customer, voucher and points are set straight on the page's state, as if already
        // matched and applied at the counter.
        f.a().matchedCustomer() = amina;
        f.a().customerMatched() = true;
        f.a().appliedVoucherCode() = "GIFT-50";
        f.a().redeemPointsCheck()->setChecked(true);
        // Confirms that a reduction is really in force. Without it the plan's total of 400 would
        // prove nothing about leaving the voucher and points out.
        QVERIFY(page.currentCartGrandTotal() < 400);
        inDesk(f, [&](QDialog* desk) {
            inForm(desk, [&](QDialog* form) {
                auto* source = named<QComboBox>(form, "LayawaySource");
                QCOMPARE(source->currentData().toString(), QStringLiteral("__CART__"));
                QCOMPARE(source->currentText(), QStringLiteral("Current POS Cart (1 item(s) · KES 400.00)"));
                QVERIFY(!named<QLineEdit>(form, "LayawayDescription")->isEnabled());
                // A quarter of the full 400. Had the deposit been worked out on the reduced cart
                // total, it would be below 100.
                QCOMPARE(named<QDoubleSpinBox>(form, "LayawayDeposit")->value(), 100.0);
                QCOMPARE(named<QLineEdit>(form, "LayawayCustomerName")->text(), QStringLiteral("Amina"));
                reserveButton(form)->click();
                QVERIFY(!form->isVisible());
            });
        });
        const std::vector<LayawayRecord> plans = f.store().getLayawayRecords(PosFixture::kTenant);
        QCOMPARE(plans.size(), std::size_t(1));
        QCOMPARE(plans[0].total_amount, 400.0);
        QCOMPARE(plans[0].amount_paid, 100.0);
        QCOMPARE(plans[0].items[0].name, QStringLiteral("Kitenge"));
        // The goods now belong to the plan, so the cart is emptied and cannot be sold a second
        // time.
        QVERIFY(f.a().cartLines().empty());
        QCOMPARE(f.store().getPromoVoucherRules("")[0].remaining_balance, giftBalance);
        QCOMPARE(f.store().getCustomers(PosFixture::kTenant).value(0).loyalty_points, 100);
    }

    // The box runs from 0.01 to the balance; the toast names what the store took.
    void instalmentAndProgress()
    {
        PosFixture f;
        QVERIFY(f.open());
        seededPlan(f, 0, 0); // a plan of total 0: completed at once, 100 %
        // 999.50 of 1000 is 99.95 %, which the table rounds to 100 % although 0.50 is still owed.
        // The percentage therefore does not tell whether a plan is completed; the status does.
        const LayawayRecord plan = seededPlan(f, 1000, 999.5);
        inDesk(f, [&](QDialog* desk) {
            auto* table = registerTable(desk);
            QCOMPARE(rowCount(table), 2);
            // Newer plans come first, so the zero plan made first is in row 1 and the one with a
            // balance in row 0.
            QCOMPARE(cellText(table, 1, 4), QStringLiteral("KES 0.00 (100%)"));
            QCOMPARE(cellText(table, 0, 4), QStringLiteral("KES 999.50 (100%)"));
            QCOMPARE(cellText(table, 0, 5), QStringLiteral("KES 0.50"));
            // Registered before the top-up click that opens the question. Accepting without typing
            // pays the proposed amount, which is the whole balance.
            answerWhen<QDialog>(
                [](QDialog* ask) {
                    auto* amount = named<QDoubleSpinBox>(ask, "LayawayInstalmentAmount");
                    QCOMPARE(amount->minimum(), 0.01);
                    QCOMPARE(amount->maximum(), 0.5);
                    QCOMPARE(amount->value(), 0.5);
                    ask->accept();
                },
                desk);
            layawayRowButtons(table, 0)[0]->click();
            QCOMPARE(toastTextsOn(desk).value(1), QStringLiteral("Achieng paid KES 0.50"));
            QVERIFY(toastTextsOn(desk).value(0).startsWith(QStringLiteral("Installment Recorded — ")));
            // The buttons are looked up again after the payment, because the row is now drawn from
            // the completed plan.
            QCOMPARE(layawayRowButtons(table, 0).size(), 0); // completed: a chip, no buttons
        });
        QCOMPARE(f.store().getLayawayRecords(PosFixture::kTenant)[0].status, QStringLiteral("completed"));
        QCOMPARE(plan.plan_number, QStringLiteral("LPP-0002"));
    }

    // A cancellation the store refuses is shown; one of a plan completed meanwhile refreshes.
    void refusedAndStaleActions()
    {
        PosFixture f;
        QVERIFY(f.open());
        InventoryItem phone = f.item("Phone", 500);
        // This plan holds a unit of the phone, so cancelling it has to return stock; the other has
        // a free line with no item to give back.
        const LayawayRecord kept = seededPlan(f, 500, 0, phone.id);
        const LayawayRecord other = seededPlan(f, 300, 0);
        // The item is now kept by variant: giving the reserved unit back cannot name one.
        ProductVariant blue;
        blue.name = "Blue";
        blue.stock_qty = 1;
        phone.variants = {blue};
        QVERIFY(f.store().upsertInventoryItem(phone, false));
        inDesk(f, [&](QDialog* desk) {
            auto* table = registerTable(desk);
            answerWhen<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); }, desk);
            // Row 1 is the older plan, the one holding the phone, and button 1 is the cancel icon.
            // The confirmation is answered Yes, so the refusal comes from the store and not from
            // the question.
            layawayRowButtons(table, 1)[1]->click();
            QCOMPARE(toastTextsOn(desk), (QStringList{"Not saved", "The change could not be stored."}));
            // Without this the first toast read after the next click would still be the refusal.
            clearToastsOn(desk);
            // Pays the other plan off directly in the store, while the open desk still shows it as
            // active with its buttons. The next click therefore acts on a row that is out of date.
            QVERIFY(f.store().recordLayawayInstallment(PosFixture::kTenant, other.id, 300, "Cash", "", nullptr));
            layawayRowButtons(table, 0)[1]->click();
            QCOMPARE(toastTextsOn(desk).value(0), QStringLiteral("Record changed"));
            QCOMPARE(layawayRowButtons(table, 0).size(), 0);
        });
        // The refused cancellation left the stored plan as it was. The list runs newest first, so
        // index 1 is the phone's plan.
        QCOMPARE(f.store().getLayawayRecords(PosFixture::kTenant)[1].status, QStringLiteral("active"));
        // This is the copy returned when the plan was made, so it shows the status a new plan
        // starts with.
        QCOMPARE(kept.status, QStringLiteral("active"));
    }

    // The plan is seeded before the role changes and still owes its full 1000, so its row has
    // buttons to find disabled. Closing the desk changes no record and stays allowed.
    void viewOnlyDisablesChanges()
    {
        PosFixture f;
        QVERIFY(f.open());
        seededPlan(f, 1000, 0);
        QVERIFY(f.operateAs({{"pos.checkout", AccessLevel::ViewOnly}}));
        inDesk(f, [&](QDialog* desk) {
            QPushButton* create = layawayButton(desk, "  New Lipa Mdogo Mdogo");
            QVERIFY(!create->isEnabled());
            QCOMPARE(create->toolTip(), QStringLiteral("View-only access for your current role"));
            auto* table = registerTable(desk);
            for (QPushButton* b : layawayRowButtons(table, 0))
                QVERIFY(!b->isEnabled());
            QVERIFY(layawayButton(desk, "Close")->isEnabled());
        });
    }
};

// The class above is compiled in this .cpp file, so its moc output has to be included here as
// well.
ZUVENIKA_TEST_MAIN(TstPosLayawayDesk)
#include "tst_poslayawaydesk.moc"
