// The quantity and budget calculator: the unit price shown with tax, a budget turned into a
// quantity that the cart then charges within the budget, the line's effective price (variant,
// wholesale, customer tier and line discount) agreeing with the cart, a line without a price, the
// wholesale hint, the boxes' limits, serial lines refused, and the calculator as a cashier sees it.
#include "ModalDriver.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "dialogs/pos/QtyBudgetCalculatorDialog.h"
#include "store/sales/CartLine.h"
#include "store/customers/Customer.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

// Drives the calculator dialog through its named child widgets and compares each figure with what
// the cart charges for the same line. Most tests build on one taxed line priced by weight. Tests
// of prompt() arm a handler first, because prompt() blocks until the dialog closes; the others
// construct the dialog directly and read its boxes. Where a result goes through an output
// parameter, it starts at a value the dialog would not produce, so an unwanted write shows. The
// metatype declaration lets a whole cart line be a column of test data.
Q_DECLARE_METATYPE(zuvenika::PosCartItem)

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

PosCartItem looseSugar(double qty = 1)
{
    PosCartItem line;
    line.item.id = "item-sugar";
    line.item.name = "Sugar";
    line.item.unit = "kg";
    line.item.unit_price = 100;
    line.item.tax_rate = 16;
    line.item.is_taxable = true;
    line.qty = qty;
    return line;
}

QDoubleSpinBox* quantityOf(const QDialog& d)
{
    // The dialog is reached through object names alone, so a widget renamed there must be renamed
    // here too: findChild gives null for an unknown name.
    return d.findChild<QDoubleSpinBox*>("CalculatorQuantity");
}
QDoubleSpinBox* budgetOf(const QDialog& d)
{
    return d.findChild<QDoubleSpinBox*>("CalculatorBudget");
}
QString infoOf(const QDialog& d)
{
    return d.findChild<QLabel*>("CalculatorInfo")->text();
}
QPushButton* applyOf(const QDialog& d)
{
    return d.findChild<QPushButton*>("PrimaryBtn");
}

} // namespace

class TstQtyBudget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { IconFont::init(); }

    void budgetBuysAQuantityTheCartChargesWithinIt()
    {
        QWidget page;
        const PosCartItem line = looseSugar();
        // Armed before prompt() is called, since nothing after that call runs until the dialog has
        // closed.
        whenModalShows<QtyBudgetCalculatorDialog>([](QtyBudgetCalculatorDialog* d) {
            // The closing tags are part of the match, so the row also proves that no wholesale
            // hint follows the price.
            QVERIFY(infoOf(*d).startsWith("Unit Price: <b>KES 116.00 / kg</b><br/>"));
            QCOMPARE(budgetOf(*d)->value(), 116.0);
            budgetOf(*d)->setValue(250);
            // 250 / 116 is 2.15517, cut to 2.155 at three decimals. One step more, 2.156, would
            // cost 250.10 and break the budget.
            QCOMPARE(quantityOf(*d)->value(), 2.155);
            QCOMPARE(budgetOf(*d)->value(), 250.0); // the budget typed stays as typed
            QCOMPARE(applyOf(*d)->text(), QStringLiteral("Apply to Cart"));
            applyOf(*d)->click();
        });
        // Starts at 0, so 2.155 below can only have been written by prompt().
        double qty = 0;
        QVERIFY(QtyBudgetCalculatorDialog::prompt(&page, line, QtyBudgetCalculatorDialog::effectiveUnitPrice(line),
                                                  "KES", &qty));
        QCOMPARE(qty, 2.155);
        PosCartItem applied = line;
        applied.qty = qty;
        // The cart's own arithmetic on the quantity: 2.155 x 116 = 249.98, two cents inside the
        // 250 asked for.
        QCOMPARE(cartLineAmounts(applied).total(), 249.98);
        // The dialog must not stay behind as a child of the page, or each opening would add
        // another.
        QVERIFY(page.findChildren<QtyBudgetCalculatorDialog*>().isEmpty());
    }

    void quantityTypedShowsItsBudgetAndCancelKeepsTheLine()
    {
        QWidget page;
        whenModalShows<QtyBudgetCalculatorDialog>([](QtyBudgetCalculatorDialog* d) {
            quantityOf(*d)->setValue(2.5);
            // 2.5 x 116 = 290. The boxes drive each other, so a change in one must not come back
            // and rewrite the box being edited.
            QCOMPARE(budgetOf(*d)->value(), 290.0);
            QCOMPARE(quantityOf(*d)->value(), 2.5); // no echo back from the budget
            d->reject();
        });
        double qty = -1;
        QVERIFY(!QtyBudgetCalculatorDialog::prompt(&page, looseSugar(), 100, "KES", &qty));
        // A cancelled prompt leaves the caller's quantity untouched, so the page can ignore it
        // without restoring anything.
        QCOMPARE(qty, -1.0);
    }

    // The calculator and the cart price a line the same way: at its quantity the budget shown is
    // the line's total in the cart, and that budget buys back the same quantity.
    void effectivePriceAgreesWithTheCart_data()
    {
        QTest::addColumn<PosCartItem>("line");
        QTest::addColumn<QString>("tier");
        QTest::addColumn<double>("tierDiscount");
        QTest::addColumn<QString>("unitPriceShown");
        PosCartItem variant = looseSugar(2);
        ProductVariant brown;
        brown.id = "v-brown";
        brown.name = "Brown";
        brown.unit_price = 70;
        // The variant's own price replaces the item's 100: 70 x 1.16 = 81.20.
        variant.item.variants = {brown};
        variant.variant_id = "v-brown";
        variant.variant_name = "Brown";
        QTest::newRow("variant price") << variant << "retail" << 0.0 << "KES 81.20";
        PosCartItem wholesale = looseSugar(6);
        wholesale.item.wholesale_price = 80;
        // The line holds exactly the minimum of 6, so the row fixes that reaching the minimum is
        // enough: 80 x 1.16 = 92.80.
        wholesale.item.wholesale_min_qty = 6;
        QTest::newRow("wholesale reached") << wholesale << "retail" << 0.0 << "KES 92.80";
        PosCartItem discounted = looseSugar(3);
        // 100 less 10% is 90, and with tax 104.40. The next row reaches the same price through the
        // customer's tier instead of the line.
        discounted.discount_percent = 10;
        QTest::newRow("line discount") << discounted << "retail" << 0.0 << "KES 104.40";
        QTest::newRow("customer tier") << looseSugar(3) << "vip" << 10.0 << "KES 104.40";
        PosCartItem both = variant;
        both.discount_percent = 5;
        // The reductions apply one after the other: 70 less 10% is 63, less 5% is 59.85, with tax
        // 69.43. Adding them up to 15% would show 69.02.
        QTest::newRow("variant, tier and discount") << both << "vip" << 10.0 << "KES 69.43";
    }
    void effectivePriceAgreesWithTheCart()
    {
        QFETCH(PosCartItem, line);
        QFETCH(QString, tier);
        QFETCH(double, tierDiscount);
        QFETCH(QString, unitPriceShown);
        Customer customer;
        customer.price_tier = tier;
        customer.tier_discount_percent = tierDiscount;
        // The customer's tier enters here, before the dialog is built. The dialog itself gets the
        // plain line and the finished price, so it must not take the reductions off again.
        const PosCartItem priced = cartLineForCustomer(line, customer, nullptr);
        QtyBudgetCalculatorDialog d(line, QtyBudgetCalculatorDialog::effectiveUnitPrice(priced), "KES");
        QVERIFY2(infoOf(d).startsWith("Unit Price: <b>" + unitPriceShown + " / kg</b>"), qPrintable(infoOf(d)));
        const double cartTotal = cartLineAmounts(priced).total();
        // Checks both directions on the priced line. For the wholesale row, 6 kg gives 556.80, and
        // 556.80 must give back 6.
        QCOMPARE(budgetOf(d)->value(), cartTotal);
        QCOMPARE(d.budgetFor(line.qty), cartTotal);
        QCOMPARE(d.quantityFor(cartTotal), line.qty);
    }

    void lineWithoutAPriceTakesTheSmallestQuantity()
    {
        PosCartItem free = looseSugar(4);
        free.item.unit_price = 0;
        QtyBudgetCalculatorDialog d(free, QtyBudgetCalculatorDialog::effectiveUnitPrice(free), "KES");
        QCOMPARE(quantityOf(d)->value(), 4.0);
        // With a price of 0 there is nothing to divide the budget by, so the quantity falls to the
        // smallest step above 0. Until the budget changes, the line's own 4 stays.
        budgetOf(d)->setValue(500);
        QCOMPARE(quantityOf(d)->value(), 0.001);
        QVERIFY(infoOf(d).startsWith("Unit Price: <b>KES 0.00 / kg</b>"));
    }

    void wholesaleHint_data()
    {
        QTest::addColumn<double>("wholesale");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<QString>("hint");
        // The hint sits between the price's closing tag and the line break. The other rows expect
        // the two tags side by side, which proves that nothing was put between them.
        const QString hint = QString::fromUtf8("</b>  \u00B7  Wholesale unlocks at 6+ kg<br/>");
        QTest::newRow("from six") << 80.0 << 6.0 << hint;
        // A minimum of 1 is already met by a single unit, so there is nothing left to unlock.
        QTest::newRow("minimum of one") << 80.0 << 1.0 << "</b><br/>";
        QTest::newRow("not below the price") << 100.0 << 6.0 << "</b><br/>";
        QTest::newRow("no wholesale price") << 0.0 << 6.0 << "</b><br/>";
    }
    void wholesaleHint()
    {
        QFETCH(double, wholesale);
        QFETCH(double, minimum);
        PosCartItem line = looseSugar(2);
        // The line's quantity of 2 is below the minimum of 6, so the hint has something to
        // announce.
        line.item.wholesale_price = wholesale;
        line.item.wholesale_min_qty = minimum;
        QtyBudgetCalculatorDialog d(line, 100, "KES");
        QFETCH(QString, hint);
        QVERIFY2(infoOf(d).contains(hint), qPrintable(infoOf(d)));
        QVERIFY(infoOf(d).endsWith(QStringLiteral("(e.g. <i>\"Give me KES 250 worth\"</i>).")));
    }

    void boxLimits_data()
    {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("budget");
        QTest::addColumn<double>("heldQuantity");
        // In this table -1 means that the box is left alone. The top of the quantity box is
        // 999,999.
        QTest::newRow("quantity above the top") << 5000000.0 << -1.0 << 999999.0;
        // Held as typed: Apply refuses it (see typedQuantities).
        QTest::newRow("zero quantity") << 0.0 << -1.0 << 0.0;
        // The box takes negative figures down to -999,999, so that a wrong entry stays visible for
        // Apply to refuse instead of turning into another number.
        QTest::newRow("quantity below the bottom") << -5000000.0 << -1.0 << -999999.0;
        // The budget stops at 999,999,999, which at 116 buys about 8.6 million, so the quantity
        // then stops at its own top.
        QTest::newRow("budget beyond what the box holds") << -1.0 << 9.0e9 << 999999.0;
        // The budget of 0 is raised to 0.01. That buys less than a thousandth of a kilo, and the
        // quantity is held at 0.001.
        QTest::newRow("smallest budget") << -1.0 << 0.0 << 0.001;
    }
    void boxLimits()
    {
        QFETCH(double, quantity);
        QFETCH(double, budget);
        QtyBudgetCalculatorDialog d(looseSugar(), 100, "KES");
        // Compared with exactly -1, not tested for being negative, because one row does set a
        // negative quantity.
        if (quantity != -1)
            quantityOf(d)->setValue(quantity);
        if (budget >= 0)
            budgetOf(d)->setValue(budget);
        QTEST(d.quantity(), "heldQuantity");
        // Holds for the negative quantity too: its product is below 0, yet the budget box stays at
        // 0.01 or more.
        QVERIFY(d.budget() >= 0.01 && d.budget() <= 999999999.0);
        QCOMPARE(quantityOf(d)->decimals(), 3);
        QCOMPARE(budgetOf(d)->decimals(), 2);
    }

    // What a cashier types into the quantity box, then Enter: a quantity above 0 is taken as
    // typed; 0 or below is refused with its message and the dialog stays open; letters never
    // reach the box, which keeps the line's quantity.
    void typedQuantities_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("shown");   // the box's value after the typing
        QTest::addColumn<bool>("refused");
        QTest::newRow("minus two") << "-2" << -2.0 << true;
        QTest::newRow("zero") << "0" << 0.0 << true;
        QTest::newRow("half a kilo") << "0.5" << 0.5 << false;
        // The box's text is selected when the letters arrive, but a refused key does not delete
        // the selection, so the 3 survives and Enter applies it.
        QTest::newRow("letters") << "abc" << 3.0 << false;
    }
    void typedQuantities()
    {
        QFETCH(QString, typed);
        QFETCH(double, shown);
        QFETCH(bool, refused);
        QWidget page;
        bool refusalShown = false, stayedOpen = false;
        double held = -1;
        whenModalShows<QtyBudgetCalculatorDialog>([&](QtyBudgetCalculatorDialog* d) {
            QDoubleSpinBox* box = quantityOf(*d);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, typed);
            // Read before Enter, so the typed value is checked apart from what Enter does with it.
            held = box->value();
            QTest::keyClick(box, Qt::Key_Return);
            auto* refusal = d->findChild<QLabel*>("CalculatorRefusal");
            refusalShown = refusal && refusal->isVisible();
            stayedOpen = d->isVisible();
            // A refused quantity leaves the dialog open, and prompt() would then never return.
            if (stayedOpen)
                d->reject();
        });
        double qty = -1;
        const bool applied = QtyBudgetCalculatorDialog::prompt(&page, looseSugar(3), 100, "KES", &qty);
        QCOMPARE(held, shown);
        QCOMPARE(applied, !refused);
        QCOMPARE(refusalShown, refused);
        QCOMPARE(stayedOpen, refused);
        QCOMPARE(qty, refused ? -1.0 : shown);
    }

    // A quantity above 1,000 (a scan's digits read as a count) is asked about, naming both figures;
    // No keeps the dialog with the line as it was, Yes applies it.
    void unlikelyQuantityAsks_data()
    {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("answer"); // empty: no question expected
        QTest::addColumn<QString>("question");
        QTest::addColumn<double>("applied"); // -1: not applied
        // The limit itself passes without a question; asking starts above 1,000.
        QTest::newRow("1,000: taken") << 1000.0 << "" << "" << 1000.0;
        QTest::newRow("half above: No keeps the line")
            << 1000.5 << "No" << "A quantity of 1,000.5 is above 1,000. Take this quantity?" << -1.0;
        QTest::newRow("a scan's digits: Yes applies them")
            << 616123.0 << "Yes" << "A quantity of 616,123 is above 1,000. Take this quantity?" << 616123.0;
    }
    void unlikelyQuantityAsks()
    {
        QFETCH(double, quantity);
        QFETCH(QString, answer);
        QWidget page;
        QString asked;
        whenModalShows<QtyBudgetCalculatorDialog>([&](QtyBudgetCalculatorDialog* d) {
            quantityOf(*d)->setValue(quantity);
            // Armed before the click, because the question blocks inside it. In the first row no
            // question comes, and the recorded text must stay empty.
            answerMessageBox(d, "UnlikelyFigureQuestion", answer == "Yes" ? QMessageBox::Yes : QMessageBox::No,
                             [&asked](QMessageBox* box) { asked = box->text(); });
            applyOf(*d)->click();
            // After No the dialog is still open and has to be closed here; after Yes it has closed
            // itself.
            if (d->isVisible())
                d->reject();
        });
        double qty = -1;
        QtyBudgetCalculatorDialog::prompt(&page, looseSugar(3), 100, "KES", &qty);
        QTEST(asked, "question");
        QTEST(qty, "applied");
    }

    void serialLinesAreRefused_data()
    {
        // Either sign is enough to refuse the line: the item's tracking flag, even with no serial
        // yet, or serials already on the line.
        QTest::addColumn<bool>("tracked");
        QTest::addColumn<QStringList>("serials");
        QTest::newRow("serial-tracked item") << true << QStringList{"SN-1", "SN-2"};
        QTest::newRow("tracked, no serial yet") << true << QStringList{};
        QTest::newRow("line holding serials") << false << QStringList{"SN-9"};
    }
    void serialLinesAreRefused()
    {
        QFETCH(bool, tracked);
        QFETCH(QStringList, serials);
        // One unit per serial, so the rows run with quantities of 2, 0 and 1.
        PosCartItem phone = looseSugar(serials.size());
        phone.item.track_serials = tracked;
        phone.serial_numbers = serials;
        QVERIFY(!QtyBudgetCalculatorDialog::offeredFor(phone));
        QWidget page;
        // Closes a calculator that should never have opened (and would block the test otherwise).
        bool opened = false;
        QTimer guard;
        guard.setInterval(10);
        connect(&guard, &QTimer::timeout, this, [&opened] {
            // The timer also ticks inside a modal dialog's own event loop, which is how it can
            // reach a calculator that is blocking prompt().
            if (auto* d = qobject_cast<QtyBudgetCalculatorDialog*>(QApplication::activeModalWidget())) {
                opened = true;
                applyOf(*d)->click();
            }
        });
        guard.start();
        double qty = -1;
        QVERIFY(!QtyBudgetCalculatorDialog::prompt(&page, phone, 100, "KES", &qty));
        QCoreApplication::processEvents();
        QVERIFY(!opened);
        QCOMPARE(qty, -1.0);
        // Made directly, it offers nothing to apply.
        QtyBudgetCalculatorDialog d(phone, 100, "KES");
        QVERIFY(!applyOf(d)->isEnabled());
        QVERIFY(!quantityOf(d)->isEnabled());
        // The counterpart to the refusals: an ordinary line is offered, so the check above does
        // not pass merely because every line is refused.
        QVERIFY(QtyBudgetCalculatorDialog::offeredFor(looseSugar()));
    }

    // As a cashier sees it; saved as a PNG file when ZUVENIKA_SHOTS_OUT names a folder.
    void calculatorAsShown()
    {
        Theme::apply(*qApp, false);
        // At 1.5 kg, below the minimum of 25, and with 92 under the price of 100, the wholesale
        // hint belongs in the picture.
        PosCartItem line = looseSugar(1.5);
        line.item.name = "Sugar (loose)";
        line.item.wholesale_price = 92;
        line.item.wholesale_min_qty = 25;
        QtyBudgetCalculatorDialog d(line, 100, "KES");
        QCOMPARE(d.windowTitle(),
                 QString::fromUtf8("Quantity, Weight & Sell-by-Budget Calculator \u2014 Sugar (loose)"));
        budgetOf(d)->setValue(250);
        d.show();
        // Width and picture mean something once the window is really on screen, so the test waits
        // for that first.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::qWait(100);
        QVERIFY(d.width() >= 440);
        const QImage shot = grabAsShown(&d);
        QCOMPARE(firstCutControl(&d), QString());
        QVERIFY(!shot.isNull());
        QVERIFY(saveShotIfAsked(shot, QStringLiteral("qty-budget-calculator.png")));
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so its generated moc code has to be included
// after it.
ZUVENIKA_TEST_MAIN(TstQtyBudget)
#include "tst_qtybudget.moc"
