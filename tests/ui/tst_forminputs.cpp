// How the inputs of every form behave: a wheel turned over a drop-down or number box without the
// focus scrolls the form and changes nothing (nor gives the box the focus), with the focus it
// changes the value; a line edit too narrow for its hint shows the hint whole in its tool tip, a
// list box too narrow for its choice the choice; a money box that may stay empty holds a figure
// only once one is typed.
#include "TestRegistry.h"
#include "WheelTurn.h"

#include "ui/forms/FormInputFilter.h"
#include "ui/forms/OptionalAmountEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

using namespace zuvenika;

using namespace zuvenika::test;

class TstFormInputs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FormInputFilter::install(*qApp); }

    void wheelOverABox_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("focused");
        for (const char* kind : {"drop-down", "number box", "money box"}) {
            QTest::addRow("%s without the focus", kind) << QString::fromLatin1(kind) << false;
            QTest::addRow("%s with the focus", kind) << QString::fromLatin1(kind) << true;
        }
    }
    void wheelOverABox()
    {
        QFETCH(QString, kind);
        QFETCH(bool, focused);
        // A form taller than its window, the box half way down, and another field to hold the focus.
        QScrollArea area;
        auto* form = new QWidget;
        auto* rows = new QVBoxLayout(form);
        auto* other = new QLineEdit(form);
        rows->addWidget(other);
        rows->addSpacing(300);
        QWidget* box = nullptr;
        if (kind == "drop-down") {
            auto* combo = new QComboBox(form);
            combo->addItems({"Cash", "Card", "M-Pesa"});
            box = combo;
        } else if (kind == "number box") {
            auto* spin = new QSpinBox(form);
            spin->setRange(0, 100);
            spin->setValue(5);
            box = spin;
        } else {
            auto* money = new QDoubleSpinBox(form);
            money->setRange(0, 1e6);
            money->setValue(250);
            box = money;
        }
        rows->addWidget(box);
        rows->addSpacing(900);
        area.setWidget(form);
        area.setWidgetResizable(true);
        area.resize(320, 400);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        area.verticalScrollBar()->setValue(150);
        (focused ? box : other)->setFocus();
        QTRY_VERIFY((focused ? box : other)->hasFocus());
        const QString before = boxValue(box);
        turnWheelOver(box);
        if (focused) {
            QVERIFY(boxValue(box) != before); // the person chose it: the wheel works it
            QCOMPARE(area.verticalScrollBar()->value(), 150);
        } else {
            QCOMPARE(boxValue(box), before);
            QVERIFY(!box->hasFocus());
            QVERIFY2(area.verticalScrollBar()->value() > 150, "the form did not scroll");
        }
    }

    // The hint in the tool tip while it does not fit, taken back once it does; a tool tip of the
    // field's own is never replaced.
    // Typed as a cashier types it; the box, once left, shows the figure in money form.
    void anAmountIsOnlyWhatIsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("held");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing") << "" << false << 0.0 << "";
        QTest::newRow("a zero") << "0" << true << 0.0 << "0.00";
        QTest::newRow("with separators") << "8,556" << true << 8556.0 << "8,556.00";
        QTest::newRow("one decimal") << "1234.5" << true << 1234.5 << "1,234.50";
        QTest::newRow("letters are not taken") << "12ab" << true << 12.0 << "12.00";
        QTest::newRow("a minus is not taken") << "-50" << true << 50.0 << "50.00";
    }
    void anAmountIsOnlyWhatIsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(bool, held);
        QFETCH(double, amount);
        QFETCH(QString, shown);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* box = new OptionalAmountEdit(999999999, &window);
        auto* next = new QLineEdit(&window);
        column->addWidget(box);
        column->addWidget(next);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!box->hasValue());
        box->setFocus();
        QTest::keyClicks(box, typed);
        next->setFocus();
        QCOMPARE(box->hasValue(), held);
        QCOMPARE(box->value(), amount);
        QCOMPARE(box->text(), shown);
    }

    void hintInTheToolTip()
    {
        QWidget window;
        auto* rows = new QVBoxLayout(&window);
        const QString hint = QStringLiteral("Cash tendered by customer (or click Complete to calculate change)...");
        auto* plain = new QLineEdit(&window);
        plain->setPlaceholderText(hint);
        auto* ownTip = new QLineEdit(&window);
        ownTip->setPlaceholderText(hint);
        ownTip->setToolTip(QStringLiteral("Amount the customer handed over"));
        rows->addWidget(plain);
        rows->addWidget(ownTip);
        window.resize(160, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(plain->toolTip(), hint);
        QCOMPARE(ownTip->toolTip(), QStringLiteral("Amount the customer handed over"));
        window.resize(plain->fontMetrics().horizontalAdvance(hint) + 80, 80);
        QTRY_COMPARE(plain->toolTip(), QString());
        QCOMPARE(ownTip->toolTip(), QStringLiteral("Amount the customer handed over"));
    }

    // A list box too narrow for its choice carries it whole in its tool tip, following each new
    // choice at the same width: another long one, then a short one that fits (no tip).
    void choiceInTheToolTip()
    {
        QWidget window;
        auto* rows = new QVBoxLayout(&window);
        auto* combo = new QComboBox(&window);
        const QString longer = QStringLiteral("Sales Rep: Counter / Default (no commission)");
        const QString other = QStringLiteral("Sales Rep: Wanjiku Njeri (Route 4, Eastlands)");
        combo->addItems({longer, other, QStringLiteral("Juma")});
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(4);
        rows->addWidget(combo);
        window.resize(140, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(combo->toolTip(), longer);
        combo->setCurrentIndex(1);
        QCOMPARE(combo->toolTip(), other);
        combo->setCurrentIndex(2);
        QCOMPARE(combo->toolTip(), QString());
    }
};

ZUVENIKA_TEST_MAIN(TstFormInputs)
#include "tst_forminputs.moc"
