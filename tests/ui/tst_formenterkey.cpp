// Enter in a form: it presses the form's action once, wherever it is pressed, and no other button.
#include "TestRegistry.h"

#include "ui/forms/FormEnterKey.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest/QTest>

using namespace zuvenika;

namespace {

// A dialog whose secondary button comes first, so that the dialog would make it the default.
struct Form
{
    // Declared before the widgets because members are built in order and each of them takes it as
    // parent. The dialog deletes them, so the raw pointers need no cleanup.
    QDialog dialog;
    QPushButton* secondary = new QPushButton(QStringLiteral("Forgot?"), &dialog);
    QLineEdit* field = new QLineEdit(&dialog);
    QComboBox* choice = new QComboBox(&dialog);
    QPlainTextEdit* notes = new QPlainTextEdit(&dialog);
    QPushButton* action = new QPushButton(QStringLiteral("Save"), &dialog);
    // Counted by lambdas that capture this, so a Form has to stay where it was built.
    int actions = 0;
    int secondaries = 0;

    Form()
    {
        auto* col = new QVBoxLayout(&dialog);
        for (QWidget* w : std::initializer_list<QWidget*>{secondary, field, choice, notes, action})
            col->addWidget(w);
        choice->addItems({"One", "Two"});
        QObject::connect(action, &QPushButton::clicked, &dialog, [this] { ++actions; });
        QObject::connect(secondary, &QPushButton::clicked, &dialog, [this] { ++secondaries; });
        // Runs once all five widgets exist and are in the dialog.
        FormEnterKey::install(&dialog, action);
    }
    QWidget* byName(const QString& name) const
    {
        if (name == "field")
            return field;
        if (name == "choice")
            return choice;
        if (name == "notes")
            return notes;
        if (name == "secondary")
            return secondary;
        // Any other name ends here, so a misspelt focus name in a row tests the action button
        // instead of failing.
        return action;
    }
};

} // namespace

// Every test row builds a fresh Form, so both click counts start at zero.
class TstFormEnterKey : public QObject
{
    Q_OBJECT

private slots:
    void enterPressesTheActionOnly_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("actionEnabled");
        QTest::addColumn<int>("actions");
        // An empty document already counts one block, so 1 means untouched and 2 means that Return
        // broke the line.
        QTest::addColumn<int>("notesLines"); // lines of the multi-line field afterwards

        QTest::newRow("Return in a field") << "field" << int(Qt::Key_Return) << 0 << true << 1 << 1;
        // The keypad key has its own key code and carries a modifier, so a check for plain Return
        // alone would miss it.
        QTest::newRow("keypad Enter in a field") << "field" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << 1 << 1;
        QTest::newRow("Return in a closed list") << "choice" << int(Qt::Key_Return) << 0 << true << 1 << 1;
        // Focus does not matter here: the action gets the click and the focused button none.
        QTest::newRow("Return on the focused secondary button") << "secondary" << int(Qt::Key_Return) << 0 << true << 1 << 1;
        QTest::newRow("Return on the focused action") << "action" << int(Qt::Key_Return) << 0 << true << 1 << 1;
        // A widget that takes Return itself keeps it.
        QTest::newRow("Return in a multi-line field") << "notes" << int(Qt::Key_Return) << 0 << true << 0 << 2;
        // With the action disabled Enter does nothing at all: it must not fall through to the
        // secondary button or close the dialog.
        QTest::newRow("Return while the action is unavailable") << "field" << int(Qt::Key_Return) << 0 << false << 0 << 1;
    }
    void enterPressesTheActionOnly()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, actionEnabled);
        QFETCH(int, actions);
        QFETCH(int, notesLines);
        Form f;
        f.action->setEnabled(actionEnabled);
        f.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
        QApplication::setActiveWindow(&f.dialog);
        f.byName(focus)->setFocus();
        // Makes sure the widget really took the focus, or the row would test another one.
        QCOMPARE(f.dialog.focusWidget(), f.byName(focus));

        // Sent to the window, not to the widget, so that the key reaches whichever widget has the
        // focus, as a real key press does.
        QTest::keyClick(f.dialog.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.actions, actions);
        QCOMPARE(f.secondaries, 0);
        QCOMPARE(f.notes->document()->blockCount(), notesLines);
        QVERIFY(f.dialog.isVisible()); // the dialog took no Enter of its own
    }

    // One true press followed by three auto-repeats, with no release between them, must add up to
    // a single click.
    void heldEnterActsOnce()
    {
        Form f;
        f.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
        f.field->setFocus();
        for (bool repeat : {false, true, true, true}) {
            // Built by hand because QTest::keyClick cannot mark a press as auto-repeat. Each turn
            // needs a new event, since handling one changes its accepted flag.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
            QApplication::sendEvent(f.field, &press);
        }
        QCOMPARE(f.actions, 1);
        QCOMPARE(f.secondaries, 0);
    }

    void noButtonIsLeftAsDefault()
    {
        Form f;
        f.dialog.show(); // showing a dialog picks its first auto-default button as the default
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
        for (QPushButton* b : f.dialog.findChildren<QPushButton*>()) {
            // Push buttons inside a dialog are auto-default unless told otherwise, so this holds
            // only if install switched it off for each of them.
            QVERIFY2(!b->autoDefault(), qPrintable(b->text()));
            QVERIFY2(!b->isDefault(), qPrintable(b->text()));
        }
        // A card of buttons that is no form.
        QDialog panel;
        auto* link = new QPushButton(QStringLiteral("maker.example"), &panel);
        // Made the default on purpose, so that clearButtonDefaults has both flags to clear, here
        // without install or any action button.
        link->setDefault(true);
        FormEnterKey::clearButtonDefaults(&panel);
        QVERIFY(!link->autoDefault());
        QVERIFY(!link->isDefault());
    }
};

ZUVENIKA_TEST_MAIN(TstFormEnterKey)
#include "tst_formenterkey.moc"
