// The numeric input filter: zeros clear on focus and come back when the field is left empty.
#include "TestRegistry.h"
#include "ui/UiKit.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <new>

using namespace zuvenika;

namespace {

// A line edit built in one fixed block of memory, as the allocator would reuse a freed one: at most
// one lives at a time.
class ReusedStorageEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    // Doesn't check whether the block is already in use: a second edit built before the first is
    // deleted would overwrite a live object. A request larger than the block, as from a bigger
    // derived class, throws.
    static void* operator new(std::size_t size)
    {
        // Static, so every edit gets the same address, and aligned as operator new must be for
        // ordinary types.
        alignas(std::max_align_t) static unsigned char block[sizeof(ReusedStorageEdit)];
        return size <= sizeof(block) ? block : throw std::bad_alloc();
    }
    // By now the destructor has run, so nothing is left to release and the block can take the next
    // edit.
    static void operator delete(void*) {}
};

} // namespace

// Runs real widgets in a shown window against the application-wide filter. Most tests build a
// field, pass it to showWith, move the focus in and out with focusAndSettle, and compare the text
// at each stop. The filter is installed once, in initTestCase, and the later tests rely on it.
class TstNumericInput : public QObject
{
    Q_OBJECT

    QWidget* form = nullptr;
    // Owned by the form and replaced by each showWith, so it must be read again after every call.
    QLineEdit* other = nullptr;

    // Puts the field into a fresh shown form with a second field to tab to.
    void showWith(QWidget* field)
    {
        // Takes the previous field and its neighbour with it. A test that calls showWith twice
        // must not touch its first field afterwards.
        delete form;
        form = new QWidget;
        auto* col = new QVBoxLayout(form);
        field->setParent(form);
        col->addWidget(field);
        other = new QLineEdit(form);
        col->addWidget(other);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // The field must start without the focus, or the later setFocus on it would be no change
        // and send no focus-in event.
        other->setFocus();
    }

    static void focusAndSettle(QWidget* w)
    {
        // The filter acts from the event loop, not inside setFocus. The second round picks up
        // whatever the first one queued.
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        UiKit::installRovezNumericInputFilter(QCoreApplication::instance());
        // Installing again must add nothing: two filters would each handle the same focus event.
        UiKit::installRovezNumericInputFilter(QCoreApplication::instance());
        int filters = 0;
        // Finds the filter by its class name among the application's direct children, so its type
        // need not be declared here.
        for (QObject* o : QCoreApplication::instance()->children())
            filters += o->inherits("zuvenika::RovezNumericInputFilter") ? 1 : 0;
        QCOMPARE(filters, 1);
    }
    void cleanupTestCase() { delete form; }

    void plainLineEdit_data()
    {
        QTest::addColumn<bool>("intValidator");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("onFocus");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("afterLeave");
        QTest::newRow("int zero left empty") << true << "0" << "" << false << "" << "0";
        // The text that comes back is the one that was cleared, with its decimals, not a plain
        // "0".
        QTest::newRow("two-decimal zero left empty") << false << "0.00" << "" << false << "" << "0.00";
        QTest::newRow("zero replaced by typing") << true << "0" << "" << false << "25" << "25";
        // Also zero in value, yet it is kept and selected like 12.5: the value alone does not
        // decide what is cleared.
        QTest::newRow("three-decimal zero selected") << false << "0.000" << "0.000" << true << "" << "0.000";
        QTest::newRow("number selected") << false << "12.5" << "12.5" << true << "" << "12.5";
    }
    void plainLineEdit()
    {
        QFETCH(bool, intValidator);
        QFETCH(QString, start);
        QFETCH(QString, onFocus);
        QFETCH(bool, selected);
        QFETCH(QString, typed);
        QFETCH(QString, afterLeave);
        auto* edit = new QLineEdit(start);
        if (intValidator)
            edit->setValidator(new QIntValidator(edit));
        else
            edit->setValidator(new QDoubleValidator(edit));
        showWith(edit);
        focusAndSettle(edit);
        QCOMPARE(edit->text(), onFocus);
        QCOMPARE(edit->hasSelectedText(), selected);
        if (!typed.isEmpty())
            QTest::keyClicks(edit, typed);
        focusAndSettle(other);
        QCOMPARE(edit->text(), afterLeave);
    }

    // Both fields hold the "0" that a numeric field would lose. The first has no validator, and
    // the second has one but is read-only.
    void nonNumericAndReadOnlyUntouched()
    {
        auto* plain = new QLineEdit("0");
        showWith(plain);
        focusAndSettle(plain);
        QCOMPARE(plain->text(), QStringLiteral("0"));

        auto* ro = new QLineEdit("0");
        ro->setValidator(new QIntValidator(ro));
        ro->setReadOnly(true);
        showWith(ro);
        focusAndSettle(ro);
        QCOMPARE(ro->text(), QStringLiteral("0"));
    }

    void spinBoxWithSuffix()
    {
        auto* box = new QSpinBox;
        box->setRange(0, 100);
        box->setSuffix(" pcs");
        showWith(box);
        focusAndSettle(box);
        QLineEdit* edit = box->findChild<QLineEdit*>();
        // The inner edit's text includes the suffix, so clearing removes only the digit and leaves
        // " pcs", with the cursor in front of it for typing.
        QCOMPARE(edit->text(), QStringLiteral(" pcs"));
        QCOMPARE(edit->cursorPosition(), 0);
        focusAndSettle(other);
        QCOMPARE(edit->text(), QStringLiteral("0 pcs"));
        QCOMPARE(box->value(), 0);

        // Typed numbers stay.
        focusAndSettle(box);
        QTest::keyClicks(edit, "7");
        focusAndSettle(other);
        QCOMPARE(box->value(), 7);
    }

    void spinBoxSpecialValueText()
    {
        auto* box = new QSpinBox;
        box->setRange(0, 10);
        box->setSpecialValueText("None");
        showWith(box);
        focusAndSettle(box);
        QLineEdit* edit = box->findChild<QLineEdit*>();
        // Focus may clear the special text or leave it. The explicit clear below makes the field
        // empty in both cases before it is left.
        QVERIFY(edit->text().isEmpty() || edit->text() == "None");
        edit->clear();
        focusAndSettle(other);
        QCOMPARE(edit->text(), QStringLiteral("None"));
        QCOMPARE(box->value(), 0);
    }

    void doubleSpinBox()
    {
        auto* box = new QDoubleSpinBox;
        box->setRange(0, 1e6);
        box->setDecimals(2);
        box->setPrefix("KES ");
        box->setSuffix(" /kg");
        showWith(box);
        QLineEdit* edit = box->findChild<QLineEdit*>();

        focusAndSettle(box);
        QCOMPARE(edit->text(), QStringLiteral("KES  /kg"));
        // "KES " is four characters, so position 4 lies between prefix and suffix, where the
        // number belongs. The two blanks in the text above are the prefix's last and the suffix's
        // first.
        QCOMPARE(edit->cursorPosition(), 4);
        focusAndSettle(other);
        QCOMPARE(edit->text(), QStringLiteral("KES 0.00 /kg"));
        QCOMPARE(box->value(), 0.0);

        // A non-zero value: only the number is selected.
        box->setValue(125.5);
        focusAndSettle(box);
        QCOMPARE(edit->selectedText(), QStringLiteral("125.50"));
        focusAndSettle(other);
        QCOMPARE(box->value(), 125.5);
    }

    void mouseClickThatFocusesAlsoClears()
    {
        auto* edit = new QLineEdit("0");
        edit->setValidator(new QIntValidator(edit));
        showWith(edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(edit->text(), QString());
        // An unset property also reads as false here, so the mark may be either removed or reset.
        QVERIFY(!edit->property("zs_just_focused").toBool());
        // Later clicks leave what the user typed alone.
        QTest::keyClicks(edit, "4");
        // The field already has the focus, so this click brings no focus-in and must not clear the
        // 4.
        QTest::mouseClick(edit, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(edit->text(), QStringLiteral("4"));
    }

    // A field deleted before its focus action ran: the action is dropped with it. The allocator
    // hands freed memory to the next object, so a new field is built where the deleted one stood;
    // an action still aimed at that address would clear the new field's zero.
    void deletedBeforeDeferredActionIsSkipped()
    {
        const auto window = std::make_unique<QWidget>();
        auto* col = new QVBoxLayout(window.get());
        auto* edit = new ReusedStorageEdit(QStringLiteral("0"), window.get());
        edit->setValidator(new QIntValidator(edit));
        col->addWidget(edit);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        edit->setFocus();
        QVERIFY(edit->hasFocus()); // its action is scheduled
        // Kept only as an address to compare, since the edit itself is gone after the delete.
        void* const stood = edit;
        delete edit;

        // Numeric only once it has the focus: its own focus-in schedules nothing.
        auto* next = new ReusedStorageEdit(QStringLiteral("0"), window.get());
        // Proves the setup: at a different address the test would pass without checking anything.
        QCOMPARE(static_cast<void*>(next), stood);
        col->addWidget(next);
        next->show();
        next->setFocus();
        QVERIFY(next->hasFocus());
        next->setValidator(new QIntValidator(next));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // A leftover action would have found a focused numeric field holding "0" and emptied it.
        QCOMPARE(next->text(), QStringLiteral("0"));
    }
};

ZUVENIKA_TEST_MAIN(TstNumericInput)
#include "tst_numericinput.moc"
