// The keyboard-wedge scanner filter: which bursts of keys become one scanned code, which keys it
// consumes, and what it leaves alone (text fields, modified keys, slow typing, the scanner switched
// off). Key gaps come from a clock the test sets, so they are exact.
#include "TestRegistry.h"
#include "HardwareManagerTestAccess.h"
#include "TempStore.h"

#include "services/hardware/HardwareManager.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QDoubleSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// One key press after a gap (milliseconds since the previous one).
struct KeyStep
{
    // Added to the test's clock before the key is pressed; no real time is waited.
    int gapMs = 10;
    // Sent as it stands only when the text is not one printable ASCII character; otherwise the key
    // follows from that character.
    int key = 0;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using KeySteps = QList<KeyStep>;

// Turns a text into one key step per character. A firstGapMs of zero or more replaces the gap of
// the first character only: burst("1234", 10, 66) has the gaps 66, 10, 10 and 10. The default of
// -1 gives every character the same gap.
KeySteps burst(const QString& text, int gapMs, int firstGapMs = -1)
{
    KeySteps out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Qt's key codes for digits and letters equal their upper-case character codes, so "a" and
        // "A" both give Qt::Key_A.
        const int key = c == u' ' ? int(Qt::Key_Space) : int(c.toUpper().unicode());
        out << KeyStep{i == 0 && firstGapMs >= 0 ? firstGapMs : gapMs, key, QString(c)};
    }
    return out;
}

// Returns a list of one step, so that it can be joined to bursts.
KeySteps press(int key, int gapMs, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    return {KeyStep{gapMs, key, text, modifiers}};
}

// A widget that notes the keys that reach it and lets them travel on to its parent.
class KeyRecorder : public QWidget
{
public:
    using QWidget::QWidget;
    // In order of arrival, modifier keys included.
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        keys << e->key();
        // An ignored key event goes on to the parent widget, which is how the frame gets to record
        // the same keys as the widget inside it.
        e->ignore();
    }
};

// One key press as the keyboard delivers it: to the window first, which hands it to its focused
// widget (the modifier keys are pressed first, as on a keyboard).
void pressKey(QWidget* window, const KeyStep& s)
{
    // A text that is empty or longer than one character gives a null character, which falls below
    // the printable range and so takes the key branch. The "\x16" of Ctrl+V goes there too.
    const QChar c = s.text.size() == 1 ? s.text.at(0) : QChar();
    if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
        QTest::keyEvent(QTest::Press, window->windowHandle(), char(c.unicode()), s.modifiers);
    else
        QTest::keyEvent(QTest::Press, window->windowHandle(), Qt::Key(s.key), s.modifiers);
}

} // namespace

// Lets a list of steps be a column of the data table. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(KeySteps)

class TstScannerFilter : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;
    // Shared by all rows and never set back, so time only moves forward; each row adds its own
    // gaps.
    qint64 clockMs = 100000;

private slots:
    void initTestCase()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanupTestCase() { t.reset(); }

    void keysBecomeScans_data()
    {
        QTest::addColumn<QString>("focus"); // "plain" or the kind of widget that has the focus
        QTest::addColumn<QString>("scannerMode");
        QTest::addColumn<KeySteps>("steps");
        // Every code announced during the row, in order; empty when the keys must not become a
        // scan.
        QTest::addColumn<QStringList>("codes");
        // How many Return, Enter or Tab presses the focused widget gets to see. One that ends a
        // scan is consumed and does not count.
        QTest::addColumn<int>("terminatorsPassedOn");

        const KeySteps ean = burst("5012345678900", 10);
        // Takes the first list by value, so appending to it leaves the shared "ean" steps as they
        // are for the next rows.
        const auto with = [](KeySteps a, const KeySteps& b) { return a << b; };
        QTest::newRow("13 digits, Return after 20 ms")
            << "plain" << "hid_auto" << with(ean, press(Qt::Key_Return, 20)) << QStringList{"5012345678900"} << 0;
        QTest::newRow("Enter ends it") << "plain" << "hid_auto" << with(ean, press(Qt::Key_Enter, 5))
                                       << QStringList{"5012345678900"} << 0;
        QTest::newRow("Tab ends it") << "plain" << "hid_auto" << with(burst("KBZ410Q", 8), press(Qt::Key_Tab, 8))
                                     << QStringList{"KBZ410Q"} << 0;
        // The terminator has its own limit, longer than the one between characters: 84 ms after
        // the last character still ends a scan, 85 ms does not.
        QTest::newRow("terminator at 84 ms") << "plain" << "hid_auto" << with(ean, press(Qt::Key_Return, 84))
                                             << QStringList{"5012345678900"} << 0;
        QTest::newRow("terminator at 85 ms") << "plain" << "hid_auto" << with(ean, press(Qt::Key_Return, 85))
                                             << QStringList{} << 1;
        QTest::newRow("Return after 100 ms") << "plain" << "hid_auto" << with(ean, press(Qt::Key_Return, 100))
                                             << QStringList{} << 1;
        // Three characters are too few for a code, so the Return belongs to the widget; the next
        // row shows that four are enough.
        QTest::newRow("three characters") << "plain" << "hid_auto" << with(burst("616", 10), press(Qt::Key_Return, 10))
                                          << QStringList{} << 1;
        QTest::newRow("four characters") << "plain" << "hid_auto" << with(burst("6161", 10), press(Qt::Key_Return, 10))
                                         << QStringList{"6161"} << 0;
        // Each gap of 150 ms is over the 65 ms that keep a burst together, so the digits never add
        // up to a code, and the Return comes too late as well.
        QTest::newRow("typed by hand") << "plain" << "hid_auto"
                                       << with(burst("50123456", 150), press(Qt::Key_Return, 150)) << QStringList{} << 1;
        // Seven characters arrive, and the code is announced without the blanks around it.
        QTest::newRow("spaces around the code")
            << "plain" << "hid_auto" << with(burst("  6161 ", 5), press(Qt::Key_Return, 5)) << QStringList{"6161"} << 0;
        // A pause of 66 ms starts a new burst; one of 65 ms continues the old one.
        QTest::newRow("pause of 66 ms")
            << "plain" << "hid_auto" << with(with(burst("ABC", 10), burst("1234", 10, 66)), press(Qt::Key_Return, 10))
            << QStringList{"1234"} << 0;
        QTest::newRow("pause of 65 ms")
            << "plain" << "hid_auto" << with(with(burst("ABC", 10), burst("1234", 10, 65)), press(Qt::Key_Return, 10))
            << QStringList{"ABC1234"} << 0;
        // The second code must not carry the characters of the first. Return ends one scan and Tab
        // the other, and both are consumed.
        QTest::newRow("two scans in a row")
            << "plain" << "hid_auto"
            << with(with(with(burst("1111", 5), press(Qt::Key_Return, 5)), burst("2222", 5, 300)), press(Qt::Key_Tab, 5))
            << QStringList{"1111", "2222"} << 0;
        // Modified keys neither join the code nor break it. From "2" to "3" the clock moves 10 +
        // 10 + 10 = 30 ms, still within one burst.
        QTest::newRow("Ctrl+V and Alt+F stay out")
            << "plain" << "hid_auto"
            << with(with(with(with(burst("12", 10), press(Qt::Key_V, 10, Qt::ControlModifier, "\x16")),
                              press(Qt::Key_F, 10, Qt::AltModifier, "f")),
                         burst("34", 10)),
                    press(Qt::Key_Return, 10))
            << QStringList{"1234"} << 0;
        // With a modifier held, Return is no terminator: no code is announced and the key reaches
        // the widget.
        QTest::newRow("Meta with the terminator") << "plain" << "hid_auto"
                                                  << with(ean, press(Qt::Key_Return, 10, Qt::MetaModifier))
                                                  << QStringList{} << 1;
        // Keys without text add nothing, but they are keys: their gap counts.
        QTest::newRow("arrow and shift in a burst")
            << "plain" << "hid_auto"
            << with(with(with(burst("12", 10), press(Qt::Key_Shift, 10)), press(Qt::Key_Left, 10)),
                    with(burst("34", 10), press(Qt::Key_Return, 10)))
            << QStringList{"1234"} << 0;
        QTest::newRow("scanner switched off") << "plain" << "disabled" << with(ean, press(Qt::Key_Return, 10))
                                              << QStringList{} << 1;
        // Of the modes tried here only "disabled" switches the filter off; one that names another
        // kind of scanner still lets keys become scans.
        QTest::newRow("any other scanner mode") << "plain" << "usb_serial" << with(ean, press(Qt::Key_Return, 10))
                                                << QStringList{"5012345678900"} << 0;
        QTest::newRow("line edit") << "line edit" << "hid_auto" << with(ean, press(Qt::Key_Return, 10)) << QStringList{}
                                   << 1;
        QTest::newRow("plain text edit") << "plain text edit" << "hid_auto" << with(ean, press(Qt::Key_Return, 10))
                                         << QStringList{} << 1;
        QTest::newRow("rich text edit") << "rich text edit" << "hid_auto" << with(ean, press(Qt::Key_Return, 10))
                                        << QStringList{} << 1;
        // Every other widget that takes typed text is a text field too; one that takes none is not.
        for (const char* kind : {"editable combo box", "spin box", "money box"})
            for (int gap : {5, 30}) {
                // Both gaps are fast enough for a scan and "4021" is long enough for one, so only
                // the kind of widget keeps these keys from becoming a code.
                QTest::addRow("%s, %d ms, Tab", kind, gap) << kind << "hid_auto"
                                                          << with(burst("4021", gap), press(Qt::Key_Tab, gap))
                                                          << QStringList{} << 1;
                QTest::addRow("%s, %d ms, Return", kind, gap) << kind << "hid_auto"
                                                             << with(burst("4021", gap), press(Qt::Key_Return, gap))
                                                             << QStringList{} << 1;
            }
        // A combo box that is not editable only picks items by typed text, so the scan is taken
        // even while it has the focus.
        QTest::newRow("combo box that takes no text") << "combo box" << "hid_auto" << with(ean, press(Qt::Key_Return, 10))
                                                      << QStringList{"5012345678900"} << 0;
        QTest::newRow("table") << "table" << "hid_auto" << with(ean, press(Qt::Key_Return, 10))
                               << QStringList{"5012345678900"} << 0;
    }
    // Builds a window with one widget of each kind, focuses the one the row names, plays the steps
    // against the test's clock, then compares the codes announced and what the widget was left
    // with.
    void keysBecomeScans()
    {
        QFETCH(QString, focus);
        QFETCH(QString, scannerMode);
        QFETCH(KeySteps, steps);
        QFETCH(QStringList, codes);
        QFETCH(int, terminatorsPassedOn);

        HardwareManager hw(&t->store());
        HardwareRoleConfig config;
        config.scanner_mode = scannerMode;
        hw.saveConfig(config);
        // The function reads clockMs anew at each call, so moving the member is all it takes to
        // set the gap before the next key.
        HardwareManagerTestAccess(hw).setKeyClock([this] { return clockMs; });

        // The keys reach a widget inside a frame inside the window: a key it ignores travels up.
        KeyRecorder window;
        // Everything below hangs from the window, which deletes it at the end of the row.
        auto* frame = new KeyRecorder(&window);
        auto* layout = new QVBoxLayout(frame);
        auto* plain = new KeyRecorder(frame);
        // A bare QWidget accepts no focus by default, so the keys would not be delivered to it.
        plain->setFocusPolicy(Qt::StrongFocus);
        auto* lineEdit = new QLineEdit(frame);
        auto* plainText = new QPlainTextEdit(frame);
        auto* richText = new QTextEdit(frame);
        auto* editableCombo = new QComboBox(frame);
        editableCombo->setEditable(true);
        auto* spin = new QSpinBox(frame);
        // The default maximum of 99 would make the box refuse the later digits of "4021". The
        // money box needs the same for its 99.99.
        spin->setMaximum(99999);
        auto* money = new QDoubleSpinBox(frame);
        money->setMaximum(99999);
        auto* combo = new QComboBox(frame);
        combo->addItems({"Cash", "M-Pesa"});
        auto* table = new QTableWidget(2, 2, frame);
        // With the default triggers, typing into a cell would open an editor, itself a text field,
        // and the row would no longer test the table.
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        const QMap<QString, QWidget*> byKind{{"plain", plain},         {"line edit", lineEdit},
                                             {"plain text edit", plainText}, {"rich text edit", richText},
                                             {"editable combo box", editableCombo}, {"spin box", spin},
                                             {"money box", money},   {"combo box", combo},
                                             {"table", table}};
        for (QWidget* w : byKind)
            layout->addWidget(w);
        QWidget* target = byKind.value(focus);
        // A focus name in a row that matches no entry gives null and stops the row here.
        QVERIFY(target);
        window.resize(400, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        target->setFocus();
        // Focus arrives only once the window is active, which may take some turns of the event
        // loop, so this polls.
        QTRY_VERIFY(target->hasFocus());
        spin->clear(); // the boxes show no value yet: what is typed is the value
        money->clear();
        hw.installGlobalScannerFilter(&window);

        QSignalSpy scanned(&hw, &HardwareManager::barcodeScanned);
        QSignalSpy returnPressed(lineEdit, &QLineEdit::returnPressed);
        QString typed;
        int terminators = 0;
        for (const KeyStep& s : steps) {
            // The clock moves before the press, so the filter sees exactly this step's gap.
            clockMs += s.gapMs;
            pressKey(&window, s);
            // Counts what was sent, whether or not the filter consumes it; the difference is
            // worked out below.
            if (s.key == Qt::Key_Return || s.key == Qt::Key_Enter || s.key == Qt::Key_Tab)
                ++terminators;
            else if (!(s.modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
                typed += s.text;
        }

        QStringList seen;
        for (const QList<QVariant>& args : std::as_const(scanned))
            seen << args.at(0).toString();
        QCOMPARE(seen, codes);
        if (target == plain) {
            // Every key but a consumed terminator reached the focused widget, then travelled up once.
            const qsizetype passed = std::count_if(plain->keys.cbegin(), plain->keys.cend(), [](int k) {
                return k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab;
            });
            QCOMPARE(int(passed), terminatorsPassedOn);
            // The keyboard presses the modifier keys of a step first; they reach the widget too.
            qsizetype modifierPresses = 0;
            for (const KeyStep& s : steps)
                for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier})
                    modifierPresses += s.modifiers.testFlag(m) ? 1 : 0;
            // For the row with Ctrl+V and Alt+F: 7 steps and 2 modifier presses, less the 1
            // consumed Return, make 8 keys.
            QCOMPARE(plain->keys.size(), steps.size() + modifierPresses - (terminators - terminatorsPassedOn));
            // The filter must not swallow or repeat a key on its way up to the parent.
            QCOMPARE(frame->keys, plain->keys);
        } else if (target == editableCombo) {
            QCOMPARE(editableCombo->currentText(), typed);
        } else if (target == spin || target == money) {
            // Both boxes have a "value" property, int in one and double in the other, so one check
            // through the common base serves them.
            QCOMPARE(static_cast<QAbstractSpinBox*>(target)->property("value").toDouble(), typed.toDouble());
        } else if (target == combo || target == table) {
            // Keys they take no text from: the scan is the whole of it.
        } else if (target == lineEdit) {
            QCOMPARE(lineEdit->text(), typed);
            // The line edit emits this only for a Return or Enter that really reached it.
            QCOMPARE(int(returnPressed.count()), terminatorsPassedOn);
        } else {
            const QString text = target == plainText ? plainText->toPlainText() : richText->toPlainText();
            QCOMPARE(text, typed + u'\n'); // the Return reached the editor too
        }
    }

    // The settings are the store's: a change written by anyone counts from the next scan on.
    void settingChangedElsewhereCountsAtTheNextScan()
    {
        HardwareManager hw(&t->store());
        // Saves the defaults, under which a scan counts, over whatever mode an earlier row left in
        // the shared store.
        hw.saveConfig(HardwareRoleConfig());
        HardwareManagerTestAccess(hw).setKeyClock([this] { return clockMs; });
        KeyRecorder window;
        window.setFocusPolicy(Qt::StrongFocus);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        window.setFocus();
        QTRY_VERIFY(window.hasFocus());
        hw.installGlobalScannerFilter(&window);
        QSignalSpy scanned(&hw, &HardwareManager::barcodeScanned);
        // Plays one complete scan. The second added first is far longer than a burst allows, so no
        // scan continues the one before.
        const auto scan = [&] {
            clockMs += 1000;
            const KeySteps steps = burst("6161", 10) + press(Qt::Key_Return, 10);
            for (const KeyStep& s : steps) {
                clockMs += s.gapMs;
                pressKey(&window, s);
            }
        };
        scan();
        QCOMPARE(scanned.count(), 1);
        // Written straight to the store, past the manager's saveConfig. The same manager, with its
        // filter already installed, has to notice.
        QVERIFY(t->store().setSecret("pos_hardware_config", "{\"scanner_mode\":\"disabled\"}"));
        scan();
        // The count stays at 1: the scan just played was ignored.
        QCOMPARE(scanned.count(), 1);
        // Switching back on must work the same way, so a mode once read as "disabled" may not
        // stick.
        QVERIFY(t->store().setSecret("pos_hardware_config", "{\"scanner_mode\":\"hid_auto\"}"));
        scan();
        QCOMPARE(scanned.count(), 2);
    }
};

ZUVENIKA_TEST_MAIN(TstScannerFilter)
#include "tst_scannerfilter.moc"
