/*
 * Builds small dialogs shaped like the module dialogs, passes them to polishModuleDialog and
 * checks the result: an entry form moves into a popup opened from a toolbar button, and a record
 * table gains a live search. Most popup tests share the Register fixture, whose own click handler
 * plays the module, and read back what was built through its lookup methods. Clicking the toolbar
 * button blocks until the popup closes, so a test queues its steps with whenPopupShows before that
 * click and checks the outcome after it. One test sends real keys through an X server and runs as
 * a child process of another test here. The last tests attach the search filter to bare tables and
 * count the rows left visible.
 */
#include "TestRegistry.h"
#include "XvfbScreen.h"
#include "ui/tables/ModuleDialogPolish.h"
#include "ui/tables/InputRowsTable.h"
#include "ui/widgets/ModernToggle.h"
#include "ui/forms/ResponsiveFormGrid.h"
#include "ui/UiKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QCursor>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QTest>

#include <memory>

using namespace zuvenika;

namespace {

// Even, so the two products in fillTable split it into exact halves: a search for one of them
// leaves 5000 rows. With five digits in a batch code, the last row is BATCH-09999.
constexpr int kRows = 10000;

// Writes predictable rows, so expected counts can be worked out by hand. Row 0 is BATCH-00000 with
// Fresh Milk, row 1 is BATCH-00001 with Mango Pulp: even rows hold milk, odd rows mango. Calling
// it on a table that already has rows resizes it and replaces the items.
void fillTable(QTableWidget* table, int rows)
{
    table->setColumnCount(3);
    table->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        table->setItem(r, 0, new QTableWidgetItem(QString("BATCH-%1").arg(r, 5, 10, QChar('0'))));
        table->setItem(r, 1, new QTableWidgetItem(r % 2 ? "Mango Pulp" : "Fresh Milk"));
        table->setItem(r, 2, new QTableWidgetItem(QString::number(r % 7)));
    }
}

// Adds up the negated hidden flag, 1 for a shown row and 0 for a hidden one. It reads only what
// the filter has set so far, so work the filter has queued must be run with processEvents before
// counting.
int visibleRows(const QTableWidget* table)
{
    int n = 0;
    for (int r = 0; r < table->rowCount(); ++r)
        n += !table->isRowHidden(r);
    return n;
}

// A cold-room register as modules write it: guide text, an entry card, a 10,000-row table.
struct Register
{
    // Declared first because the layout, card and table below are created with it as parent while
    // the members are initialised in order. It also owns them, so a Register on the stack frees
    // its widgets when it goes out of scope.
    QDialog dialog;
    QVBoxLayout* layout = new QVBoxLayout(&dialog);
    QFrame* card = new QFrame(&dialog);
    QLabel* codeLabel = nullptr;
    QLineEdit* code = nullptr;
    QDoubleSpinBox* temperature = nullptr;
    QComboBox* payment = nullptr;
    QLineEdit* notes = nullptr;
    QLabel* total = nullptr;
    QPushButton* add = nullptr;
    QTableWidget* table = new QTableWidget(&dialog);
    // Counts clicks the handler turned down for an empty code, which lets a test tell a refusal
    // from a click that did not arrive.
    int refused = 0;

    // The card mixes the ways a field can get its label: a separate label before the code, a
    // prefix on the temperature, the item texts of the payment picker and a placeholder on the
    // notes. The button text is a parameter because the toolbar text and popup heading are derived
    // from it.
    explicit Register(const QString& addText = "+ Add Batch")
    {
        dialog.setWindowTitle("Cold Room Log");
        layout->addWidget(new QLabel("Record each batch as it enters the cold room.", &dialog));
        auto* cardLayout = new QVBoxLayout(card);
        auto* title = new QLabel("New Batch", card);
        title->setObjectName("CardTitle");
        cardLayout->addWidget(title);
        auto* row = new QHBoxLayout;
        codeLabel = new QLabel("Batch Code", card);
        code = new QLineEdit(card);
        row->addWidget(codeLabel);
        row->addWidget(code);
        temperature = new QDoubleSpinBox(card);
        temperature->setPrefix("Temp: ");
        row->addWidget(temperature);
        cardLayout->addLayout(row);
        payment = new QComboBox(card);
        payment->addItems({"Cash", "M-Pesa"});
        cardLayout->addWidget(payment);
        notes = new QLineEdit(card);
        notes->setPlaceholderText("Handling notes");
        cardLayout->addWidget(notes);
        total = new QLabel("Total: KES 0.00", card);
        cardLayout->addWidget(total);
        add = new QPushButton(addText, card);
        add->setObjectName("PrimaryBtn");
        cardLayout->addWidget(add);
        layout->addWidget(card);
        fillTable(table, kRows);
        layout->addWidget(table);
        // The module's own handler: refuses an empty code, else adds the row and clears the input.
        QObject::connect(add, &QPushButton::clicked, &dialog, [this] {
            const QString text = code->text().trimmed();
            if (text.isEmpty()) {
                ++refused;
                return;
            }
            // The row count before the insert is the index of the new last row: with 10000 rows
            // the entry lands at index 10000. A taken entry therefore leaves two traces, one more
            // row and an emptied code field, while a refusal changes neither.
            const int r = table->rowCount();
            table->insertRow(r);
            table->setItem(r, 0, new QTableWidgetItem(text));
            table->setItem(r, 1, new QTableWidgetItem(notes->text()));
            code->clear();
        });
    }

    // Compares the exact placeholder because the dialog holds other line edits, among them the
    // notes field and the editor inside the spin box. Gives null when no live search was added.
    QLineEdit* liveSearch() const
    {
        for (QLineEdit* e : dialog.findChildren<QLineEdit*>())
            if (e->placeholderText() == QLatin1String(ModuleDialogPolish::kLiveSearchPlaceholder))
                return e;
        return nullptr;
    }
    // Looks at direct children only, as the popup is parented to the dialog itself. Gives null if
    // the dialog was not polished or its form stayed in place.
    QDialog* popup() const { return dialog.findChild<QDialog*>(QString(), Qt::FindDirectChildrenOnly); }
    // After polishing, two buttons carry the name PrimaryBtn: the opening button, a direct child
    // of the dialog, and the module's own button inside the popup. Restricting the search to
    // direct children picks the first; a recursive search could return the second.
    QPushButton* toolbarButton() const
    {
        for (QPushButton* b : dialog.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
            if (b->objectName() == "PrimaryBtn")
                return b;
        return nullptr;
    }
};

// Collects the label texts in the order the grid's children are found. The popup must contain a
// ResponsiveFormGrid, since the pointer is used without a check. Labels outside the grid, such as
// the running total, are not included.
QStringList gridLabels(QDialog* popup)
{
    QStringList labels;
    auto* grid = popup->findChild<ResponsiveFormGrid*>();
    for (QLabel* l : grid->findChildren<QLabel*>())
        labels << l->text();
    return labels;
}

// Runs `step` once the popup opened by the toolbar button is showing.
void whenPopupShows(Register& r, std::function<void(QDialog*)> step)
{
    // A zero timer fires on the next turn of an event loop, which is the popup's own loop once the
    // toolbar button has been clicked. Queue it directly before that click: a loop that runs
    // earlier would call the step before the popup shows. With the dialog as context, the step is
    // dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &r.dialog, [&r, step] { step(r.popup()); });
}

} // namespace

class TestModuleDialogPolish : public QObject
{
    Q_OBJECT
private slots:
    // The dialog starts with guide text at index 0, the card at 1 and the table at 2. The toolbar
    // must take over index 1 so the table keeps index 2, and the card must leave the layout,
    // giving -1.
    void entryCardBecomesToolbarAndPopup()
    {
        Register r;
        ModuleDialogPolish::polishModuleDialog(&r.dialog);

        // Toolbar where the card was: live search (stretch 1) then the opening button.
        auto* toolbar = qobject_cast<QHBoxLayout*>(r.layout->itemAt(1)->layout());
        QVERIFY(toolbar);
        QCOMPARE(toolbar->itemAt(0)->widget(), static_cast<QWidget*>(r.liveSearch()));
        QCOMPARE(toolbar->stretch(0), 1);
        QPushButton* open = r.toolbarButton();
        QVERIFY(open);
        QCOMPARE(open->text(), QString("  Add Batch"));
        QCOMPARE(r.layout->indexOf(r.table), 2);
        QCOMPARE(r.layout->indexOf(r.card), -1);

        // The module still holds pointers to its card, fields and button, so these must be moved
        // under the popup and not replaced by copies. The handler connected in the Register
        // constructor then goes on working on the same objects.
        QDialog* popup = r.popup();
        QVERIFY(popup);
        QCOMPARE(popup->windowTitle(), QString::fromUtf8("+ Add Batch — Cold Room Log"));
        QVERIFY(popup->isAncestorOf(r.code) && popup->isAncestorOf(r.add) && popup->isAncestorOf(r.total));
        QCOMPARE(r.card->parentWidget(), popup);
        QVERIFY(r.card->isHidden());
        QVERIFY(r.codeLabel->isHidden());
        // Four fields: labelled code, prefixed spin box, payment picker, notes placeholder.
        QCOMPARE(gridLabels(popup), (QStringList{"Batch Code", "Temp", "Payment Method", "Handling notes"}));
        // Four fields still get the 580 width that two fields get in popupSizeFollowsFieldCount,
        // but a taller popup, 368 instead of 340.
        QCOMPARE(popup->size(), QSize(580, 368));
    }

    void popupClosesOnlyWhenTheModuleTookTheEntry()
    {
        Register r;
        ModuleDialogPolish::polishModuleDialog(&r.dialog);
        r.dialog.show();

        // A refused entry leaves the popup open with the input; then Cancel closes it.
        bool stillOpen = false;
        // The code field is empty, so this click is refused. The look at the popup waits 60 ms to
        // give a delayed close time to happen; checking right after the click would miss one.
        // Cancel then ends the popup's loop, without which the toolbar click below would not
        // return.
        whenPopupShows(r, [&](QDialog* popup) {
            r.add->click();
            QTimer::singleShot(60, popup, [&, popup] {
                stillOpen = popup->isVisible();
                for (QPushButton* b : popup->findChildren<QPushButton*>())
                    if (b->text() == "Cancel")
                        b->click();
            });
        });
        r.toolbarButton()->click();
        QVERIFY(stillOpen);
        QCOMPARE(r.refused, 1);
        QCOMPARE(r.table->rowCount(), kRows);

        // A taken entry (a row was added) closes it by itself.
        whenPopupShows(r, [&](QDialog*) {
            QTest::keyClicks(r.code, "BATCH-NEW");
            r.add->click();
        });
        // The click returns when the popup has closed, so the elapsed time covers opening, entry
        // and closing. The bound catches a popup that closes only after a long delay.
        QElapsedTimer guard;
        guard.start();
        r.toolbarButton()->click();
        QVERIFY(guard.elapsed() < 5000);
        QCOMPARE(r.table->rowCount(), kRows + 1);
        QVERIFY(!r.popup()->isVisible());
    }

    void popupClosesWhenTheFirstFieldWasCleared()
    {
        // A module that keeps its rows elsewhere but clears the form counts as success too.
        Register r;
        ModuleDialogPolish::polishModuleDialog(&r.dialog);
        // Removes the connections from the button whose receiver is the dialog, which includes the
        // fixture's handler; connections made to other receivers stay. The replacement adds no
        // row, so the cleared field is the only sign of success left.
        QObject::disconnect(r.add, nullptr, &r.dialog, nullptr);
        QObject::connect(r.add, &QPushButton::clicked, &r.dialog, [&] { r.code->clear(); });
        // The field needs text for the clearing to be a change. Had it been empty from the start,
        // the click would look the same as the refused one in
        // popupClosesOnlyWhenTheModuleTookTheEntry.
        r.code->setText("PREFILLED");
        whenPopupShows(r, [&](QDialog*) { r.add->click(); });
        r.toolbarButton()->click();
        QVERIFY(!r.popup()->isVisible());
    }

    // The user empties the prefilled first field and sends it: the module refuses, the popup stays
    // open, and a name typed at once, key by key into whatever has the focus, lands whole in it.
    void popupStaysOpenWhenTheUserEmptiedTheFirstField()
    {
        Register r;
        ModuleDialogPolish::polishModuleDialog(&r.dialog);
        r.code->setText("6mm Toughened Float Glass");
        r.dialog.show();
        bool stillOpen = false;
        QString typed;
        whenPopupShows(r, [&](QDialog* popup) {
            QVERIFY(QTest::qWaitForWindowExposed(popup));
            r.code->setFocus();
            r.code->selectAll();
            // The field is emptied by a key event before the click, not by the module during it.
            // At the moment of the check both cases show an empty first field, so the popup has to
            // tell who emptied it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            r.add->click();
            // Back into the field within a fifth of a second, then typed as a quick typist does.
            QTest::qWait(200);
            // Leaving early keeps stillOpen false and typed empty, so a popup that closed wrongly
            // fails the checks after the click.
            if (!popup->isVisible())
                return;
            QTest::mouseClick(r.code, Qt::LeftButton);
            // The focus widget is looked up again for each key, so if the focus moves away
            // halfway, the rest of the name goes elsewhere and the comparison fails. The 19 keys
            // take at least 228 ms at 12 ms each, long enough for a late reaction to the refusal
            // to fall between them.
            for (const QChar c : QStringLiteral("18mm Marine Plywood"))
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1(), Qt::NoModifier, 12);
            QTest::qWait(50);
            stillOpen = popup->isVisible();
            typed = r.code->text();
            // Ends the popup's loop so the toolbar click returns; the results were read before,
            // while the popup was still up.
            popup->reject();
        });
        r.toolbarButton()->click();
        QCOMPARE(r.refused, 1);
        QVERIFY(stillOpen);
        QCOMPARE(typed, QStringLiteral("18mm Marine Plywood"));
        QCOMPARE(r.table->rowCount(), kRows);
    }

    // The same at an X server, keys and clicks sent through it as a keyboard and a mouse send them
    // (xdotool), the refusal shown as the frame shows it (a warning toast over the popup): every key
    // typed right after lands in the field. Runs as the child of the X display rows below.
    void keysAfterARefusalAtTheDisplay()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("run by keysAfterARefusalOnAnXDisplay, on a display of its own");
        Register r;
        // Connected after the fixture's handler, so by Qt's connection order it runs second. The
        // refusal leaves the code empty, which is what this slot tests before it shows the toast.
        QObject::connect(r.add, &QPushButton::clicked, &r.dialog, [&r] {
            if (r.code->text().trimmed().isEmpty())
                UiKit::showToast(r.add, QStringLiteral("Batch Blocked"), QStringLiteral("Enter the batch code."), true);
        });
        ModuleDialogPolish::polishModuleDialog(&r.dialog);
        r.code->setText("6mm Toughened Float Glass");
        r.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r.dialog));
        QString typed;
        bool stillOpen = false;
        whenPopupShows(r, [&](QDialog* popup) {
            // Whatever is found, the popup closes and the test goes on.
            const auto close = qScopeGuard([popup] { popup->reject(); });
            // QVERIFY inside a lambda returns from the lambda only, not from the test. The scope
            // guard then rejects the popup, and stillOpen, still false, fails the test after the
            // click.
            QVERIFY(QTest::qWaitForWindowExposed(popup));
            // Where the X server put it, once it has settled there.
            QTRY_COMPARE(popup->windowHandle()->framePosition(), popup->pos());
            QTest::qWait(300);
            // Gives true when the tool ended within 20 seconds, normally and with exit code 0. The
            // process is local to the call, so the wait must finish before the function returns.
            const auto xdotool = [](const QStringList& args) {
                QProcess p;
                p.start(QStringLiteral("xdotool"), args);
                // The loop runs while the keys arrive: a blocked loop would take them all at once later.
                return QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, 20000)
                    && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
            };
            // The tool works in screen coordinates, so the widget's centre is mapped to global
            // ones. This is only right once the popup has stopped moving, hence the position check
            // and the pause above. The sync option makes the tool wait for the pointer to move
            // before it clicks.
            const auto clickAt = [&](QWidget* w) {
                const QPoint at = w->mapToGlobal(w->rect().center());
                return xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
            };
            QVERIFY(clickAt(r.code));
            // Text for a failed focus check: it names the widget class under the pointer and the
            // field's position, which shows whether the click missed or the focus did not follow.
            const auto whereItWent = [&] {
                const QPoint at = QCursor::pos();
                const QWidget* under = QApplication::widgetAt(at);
                return QStringLiteral("pointer %1,%2 over %3; the field at %4,%5")
                    .arg(at.x()).arg(at.y())
                    .arg(under ? QString::fromLatin1(under->metaObject()->className()) : QStringLiteral("nothing"))
                    .arg(r.code->mapToGlobal(QPoint()).x()).arg(r.code->mapToGlobal(QPoint()).y());
            };
            QTRY_VERIFY2(r.code->hasFocus(), qPrintable(whereItWent()));
            QVERIFY(xdotool({"key", "ctrl+a", "BackSpace"}));
            // Events from the X server arrive some time after the tool has ended, so the checks
            // here retry until the effect is seen. Going on at once could click the button while
            // the field still holds its text, and the entry would be taken instead of refused.
            QTRY_VERIFY(r.code->text().isEmpty());
            QVERIFY(clickAt(r.add));
            QTRY_COMPARE(r.refused, 1);
            // Back into the field at once, then typed as a quick typist does.
            QVERIFY(clickAt(r.code));
            QVERIFY(xdotool({"type", "--delay", "12", "18mm Marine Plywood"}));
            QTRY_COMPARE(r.code->text(), QStringLiteral("18mm Marine Plywood"));
            typed = r.code->text();
            stillOpen = popup->isVisible();
        });
        r.toolbarButton()->click();
        QVERIFY(stillOpen);
        QCOMPARE(typed, QStringLiteral("18mm Marine Plywood"));
        QCOMPARE(r.table->rowCount(), kRows);
    }
    void keysAfterARefusalOnAnXDisplay_data()
    {
        test::XvfbScreen::addWindowManagerRows();
    }
    // Starts the display test in a child process, since the platform plugin of a running
    // application cannot be changed. The expected PASS line is handed over because a skipped test
    // does not make a Qt Test run fail, so success alone would not prove that the keys were typed.
    void keysAfterARefusalOnAnXDisplay()
    {
        QFETCH(bool, windowManager);
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QSKIP("this is the child on the display");
        // A missing tool is a failure here and not a skip, so the display case cannot drop out
        // unnoticed.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
                 "xdotool is not installed (apt-get install xdotool)");
        QString why;
        QVERIFY2(test::XvfbScreen::passesOnADisplay(QSize(1366, 768), {"keysAfterARefusalAtTheDisplay"}, windowManager,
                                                    {"PASS   : TestModuleDialogPolish::keysAfterARefusalAtTheDisplay()"},
                                                    &why),
                 qPrintable(why));
    }

    // The toolbar text loses a leading plus and its blank and gains two blanks in front; if
    // nothing is left, as with a lone plus, it falls back to New Record. The popup heading keeps
    // the plus. A double ampersand stays on the button, where it displays as one, but becomes a
    // single one in the window title, which has no mnemonics.
    void buttonTextsOfToolbarAndPopup_data()
    {
        QTest::addColumn<QString>("addText");
        QTest::addColumn<QString>("toolbar");
        QTest::addColumn<QString>("heading");
        QTest::newRow("plus and blank") << "+ Record Intake" << "  Record Intake" << "+ Record Intake";
        QTest::newRow("only plus") << "+" << "  New Record" << "+";
        QTest::newRow("ampersand") << "Save && Bill" << "  Save && Bill" << "Save & Bill";
    }
    void buttonTextsOfToolbarAndPopup()
    {
        QFETCH(QString, addText);
        QFETCH(QString, toolbar);
        QFETCH(QString, heading);
        Register r(addText);
        ModuleDialogPolish::polishModuleDialog(&r.dialog);
        QCOMPARE(r.toolbarButton()->text(), toolbar);
        QVERIFY(r.popup()->windowTitle().startsWith(heading + QString::fromUtf8(" — ")));
    }

    // A form that holds rows of its own (ingredients, as an item table or as rows of inputs)
    // stays where it is rather than moving to the popup.
    void formWithRowsOfItsOwnStays_data()
    {
        QTest::addColumn<bool>("inputRows");
        QTest::newRow("item table") << false;
        QTest::newRow("rows of inputs") << true;
    }
    void formWithRowsOfItsOwnStays()
    {
        QFETCH(bool, inputRows);
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* card = new QFrame(&dialog);
        auto* cardLayout = new QVBoxLayout(card);
        cardLayout->addWidget(new QSpinBox(card));
        if (inputRows)
            cardLayout->addWidget(new InputRowsTable({{"Raw Material", InputRowsTable::Fit::Stretch, 0}}, 40, card));
        else
            cardLayout->addWidget(new QTableWidget(1, 2, card));
        auto* run = new QPushButton("Run Batch", card);
        run->setObjectName("PrimaryBtn");
        cardLayout->addWidget(run);
        layout->addWidget(card);
        // The dialog's own record table. It gives the dialog the usual form-above-table shape, so
        // the table inside the card is what keeps the form in place.
        layout->addWidget(new QTableWidget(&dialog));
        ModuleDialogPolish::polishModuleDialog(&dialog);
        // No popup, the card still first in the layout and the button still inside the card:
        // together these show that the form was not partly converted.
        QVERIFY(!dialog.findChild<QDialog*>());
        QCOMPARE(layout->indexOf(card), 0);
        QCOMPARE(run->parentWidget(), card);
    }

    // Width grows in steps, 580 for two fields, 720 for five and 820 for both nine and twelve,
    // while the height grows from 340 to 620 over the same rows.
    void popupSizeFollowsFieldCount_data()
    {
        QTest::addColumn<int>("fields");
        QTest::addColumn<QSize>("size");
        QTest::newRow("2") << 2 << QSize(580, 340);
        QTest::newRow("5") << 5 << QSize(720, 442);
        QTest::newRow("9") << 9 << QSize(820, 590);
        QTest::newRow("12") << 12 << QSize(820, 620);
    }
    void popupSizeFollowsFieldCount()
    {
        QFETCH(int, fields);
        QFETCH(QSize, size);
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* card = new QFrame(&dialog);
        auto* cardLayout = new QVBoxLayout(card);
        // A spin box has a line edit inside it. The sizes come out right only if the box and its
        // inner editor count as one field.
        for (int i = 0; i < fields; ++i)
            cardLayout->addWidget(new QSpinBox(card));
        auto* add = new QPushButton("Add", card);
        add->setObjectName("PrimaryBtn");
        cardLayout->addWidget(add);
        layout->addWidget(card);
        layout->addWidget(new QTableWidget(&dialog));
        ModuleDialogPolish::polishModuleDialog(&dialog);
        auto* popup = dialog.findChild<QDialog*>();
        QVERIFY(popup);
        QCOMPARE(popup->size(), size);
    }

    // Here the inputs sit loose in a row of the dialog without a card around them. The row must be
    // split: the search goes to the toolbar, while the quantity, the net label and the primary
    // button go to the popup.
    void entryRowIsConvertedAndItsSearchStaysOnTheTable()
    {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* row = new QHBoxLayout;
        auto* search = new QLineEdit(&dialog);
        search->setPlaceholderText("Search batches");
        auto* qty = new QSpinBox(&dialog);
        qty->setSuffix(" crates");
        auto* net = new QLabel("Net: 0", &dialog);
        auto* netFollower = new QPushButton("Recalculate", &dialog);
        auto* add = new QPushButton("Log Crates", &dialog);
        add->setObjectName("PrimaryBtn");
        // The widgets have different types, so the list type is spelled out; the compiler could
        // not deduce a common one.
        for (QWidget* w : std::initializer_list<QWidget*>{search, qty, net, netFollower, add})
            row->addWidget(w);
        layout->addLayout(row);
        auto* table = new QTableWidget(&dialog);
        layout->addWidget(table);
        ModuleDialogPolish::polishModuleDialog(&dialog);

        auto* toolbar = qobject_cast<QHBoxLayout*>(layout->itemAt(0)->layout());
        QVERIFY(toolbar);
        // The module's own search filters the table from the toolbar; no second search is made.
        QCOMPARE(toolbar->itemAt(0)->widget(), static_cast<QWidget*>(search));
        int searches = 0;
        for (QLineEdit* e : dialog.findChildren<QLineEdit*>())
            searches += e->placeholderText().contains("search", Qt::CaseInsensitive);
        QCOMPARE(searches, 1);
        auto* popup = dialog.findChild<QDialog*>();
        QVERIFY(popup && popup->isAncestorOf(qty) && popup->isAncestorOf(add));
        // A single label proves two things: the suffix " crates" was trimmed and put in brackets,
        // and neither the search nor the net label was taken for a field of the form.
        QCOMPARE(gridLabels(popup), QStringList{"Count (crates)"});
        // A label followed by a button other than the primary one is a note when it reads "Net".
        QVERIFY(popup->isAncestorOf(net));
        // The secondary button found no place: it is hidden, not left floating over the dialog.
        QVERIFY(netFollower->isHidden());
    }

    // Each row changes the form-above-table shape in one respect, such as a card title in the row
    // or no primary button. None may produce a popup, and a search is added only where a table
    // stands in a vertical dialog without a search above it.
    void shapesThatAreNotEntryFormsOnlyGainASearch_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<bool>("searchAdded");
        QTest::newRow("row with card title") << "cardTitleRow" << true;
        QTest::newRow("row without primary") << "noPrimary" << true;
        QTest::newRow("search above table") << "searchAbove" << false;
        QTest::newRow("horizontal dialog") << "horizontal" << false;
        QTest::newRow("no table") << "noTable" << false;
    }
    void shapesThatAreNotEntryFormsOnlyGainASearch()
    {
        QFETCH(QString, shape);
        QFETCH(bool, searchAdded);
        QDialog dialog;
        QBoxLayout* layout = shape == "horizontal" ? static_cast<QBoxLayout*>(new QHBoxLayout(&dialog))
                                                   : new QVBoxLayout(&dialog);
        auto* row = new QHBoxLayout;
        auto* edit = new QLineEdit(&dialog);
        row->addWidget(edit);
        if (shape == "cardTitleRow") {
            auto* title = new QLabel("Batches", &dialog);
            title->setObjectName("CardTitle");
            row->addWidget(title);
        }
        if (shape == "searchAbove")
            edit->setPlaceholderText("Search...");
        if (shape != "noPrimary") {
            auto* add = new QPushButton("Add", &dialog);
            // Without the primary name the row is no entry form, so what this shape tests is just
            // that an existing search field prevents a second one.
            add->setObjectName(shape == "searchAbove" ? "" : "PrimaryBtn");
            row->addWidget(add);
        }
        layout->addLayout(row);
        if (shape != "noTable")
            layout->addWidget(new QTableWidget(&dialog));
        const int itemsBefore = layout->count();
        ModuleDialogPolish::polishModuleDialog(&dialog);
        QVERIFY(!dialog.findChild<QDialog*>());
        // The row and the table make two items. An added search makes three and sits at index 1,
        // between them, which is where the lines below look for it.
        QCOMPARE(layout->count(), itemsBefore + (searchAdded ? 1 : 0));
        if (searchAdded) {
            auto* search = qobject_cast<QLineEdit*>(layout->itemAt(1)->widget());
            QVERIFY(search);
            QCOMPARE(search->placeholderText(), QString(ModuleDialogPolish::kLiveSearchPlaceholder));
            QVERIFY(search->isClearButtonEnabled());
        }
    }

    void inferredLabels_data()
    {
        // Test rows store copies and a widget cannot be copied, so a shared pointer is stored,
        // which also keeps the widget alive until its row has run. The helpers cast to the base
        // type because a value must have exactly the type of its column.
        QTest::addColumn<std::shared_ptr<QWidget>>("input");
        QTest::addColumn<QString>("label");
        auto edit = [](QString placeholder, QString text) {
            auto e = std::make_shared<QLineEdit>();
            e->setPlaceholderText(placeholder);
            e->setText(text);
            return std::static_pointer_cast<QWidget>(e);
        };
        auto dspin = [](QString prefix, QString suffix) {
            auto s = std::make_shared<QDoubleSpinBox>();
            s->setPrefix(prefix);
            s->setSuffix(suffix);
            return std::static_pointer_cast<QWidget>(s);
        };
        auto spin = [](QString prefix, QString suffix) {
            auto s = std::make_shared<QSpinBox>();
            s->setPrefix(prefix);
            s->setSuffix(suffix);
            return std::static_pointer_cast<QWidget>(s);
        };
        auto combo = [](QStringList items) {
            auto c = std::make_shared<QComboBox>();
            c->addItems(items);
            return std::static_pointer_cast<QWidget>(c);
        };
        // A missing colon is added and an existing one is not doubled. A bracketed example is cut
        // out while a trailing star is kept, so "Procuring Entity (e.g. ...) *" gives "Procuring
        // Entity *:".
        QTest::newRow("placeholder") << edit("Customer name", "") << "Customer name:";
        QTest::newRow("placeholder with colon") << edit("Plate:", "") << "Plate:";
        QTest::newRow("long placeholder whole")
            << edit("Describe the fault reported by the customer in detail", "")
            << "Describe the fault reported by the customer in detail:";
        QTest::newRow("example left in the box")
            << edit("Procuring Entity (e.g. KeRRA / County Referral) *", "") << "Procuring Entity *:";
        QTest::newRow("reference with hyphen") << edit("", "INV-00042") << "Reference / Code:";
        QTest::newRow("reference with year") << edit("", "2026/17") << "Reference / Code:";
        QTest::newRow("plain text") << edit("", "abc") << "Details:";
        QTest::newRow("double prefix") << dspin("Rate: ", "") << "Rate:";
        // A currency prefix does not serve as a name as "Rate: " does, so the suffix decides: "
        // kg" is trimmed and gives "Quantity / Value (kg):".
        QTest::newRow("double KES prefix, suffix") << dspin("KES ", " kg") << "Quantity / Value (kg):";
        QTest::newRow("double bare") << dspin("", "") << "Amount / Value:";
        QTest::newRow("int prefix") << spin("Beds:", "") << "Beds:";
        QTest::newRow("int suffix") << spin("", " pax") << "Count (pax):";
        QTest::newRow("int bare") << spin("", "") << "Count:";
        // A picker has no caption of its own, so its label is guessed from its items: Cash means a
        // payment method, 09:00 a time slot. With no items the general label remains.
        QTest::newRow("combo cash") << combo({"Cash", "Card"}) << "Payment Method:";
        QTest::newRow("combo gate") << combo({"Passed", "Failed"}) << "Compliance Gate:";
        QTest::newRow("combo bay") << combo({"Bay 1"}) << "Bay / Station:";
        QTest::newRow("combo staff") << combo({"Any technician"}) << "Assigned Specialist:";
        QTest::newRow("combo hour") << combo({"09:00"}) << "Time Slot:";
        QTest::newRow("combo empty") << combo({}) << "Selection / Mode:";
        // QDateEdit and QTimeEdit both derive from QDateTimeEdit, so the narrower types must be
        // recognised first; otherwise these two rows would get "Date & Time:" as well.
        QTest::newRow("date") << std::static_pointer_cast<QWidget>(std::make_shared<QDateEdit>()) << "Date:";
        QTest::newRow("time") << std::static_pointer_cast<QWidget>(std::make_shared<QTimeEdit>()) << "Time:";
        QTest::newRow("date time") << std::static_pointer_cast<QWidget>(std::make_shared<QDateTimeEdit>())
                                   << "Date & Time:";
        QTest::newRow("check box") << std::static_pointer_cast<QWidget>(std::make_shared<QCheckBox>("Insured"))
                                   << "Insured";
        QTest::newRow("blank check box") << std::static_pointer_cast<QWidget>(std::make_shared<QCheckBox>())
                                         << "Option:";
        // The toggle's own text is not used as a label, unlike that of a check box, yet the toggle
        // must still count as a form input.
        QTest::newRow("toggle") << std::static_pointer_cast<QWidget>(std::make_shared<ModernToggle>("On"))
                                << "Field:";
    }
    void inferredLabels()
    {
        QFETCH(std::shared_ptr<QWidget>, input);
        QFETCH(QString, label);
        QCOMPARE(ModuleDialogPolish::inferFieldLabel(input.get()), label);
        QVERIFY(ModuleDialogPolish::isFormInput(input.get()));
    }

    void liveSearchFiltersTenThousandRows()
    {
        Register r;
        ModuleDialogPolish::polishModuleDialog(&r.dialog);
        QLineEdit* search = r.liveSearch();
        QVERIFY(search);
        // A cell widget carries text the filter must not see.
        auto* badge = new QLabel("zebra");
        r.table->setCellWidget(5, 2, badge);

        // The query is trimmed and compared without regard to case. Mango stands in the odd rows,
        // so 5000 of the 10000 remain, with row 1 shown and row 0 hidden.
        search->setText("  MANGO ");
        QCOMPARE(visibleRows(r.table), kRows / 2);
        QVERIFY(!r.table->isRowHidden(1) && r.table->isRowHidden(0));
        search->setText("batch-0999");
        QCOMPARE(visibleRows(r.table), 10); // 09990 .. 09999
        search->setText("zebra");
        QCOMPARE(visibleRows(r.table), 0);
        search->clear();
        QCOMPARE(visibleRows(r.table), kRows);

        // Rows added while a query stands are tested once their cells are filled.
        search->setText("papaya");
        const int n = r.table->rowCount();
        r.table->insertRow(n);
        r.table->setItem(n, 0, new QTableWidgetItem("BATCH-X"));
        r.table->setItem(n, 1, new QTableWidgetItem("Papaya"));
        r.table->insertRow(n + 1);
        r.table->setItem(n + 1, 1, new QTableWidgetItem("Fresh Milk"));
        QCoreApplication::processEvents(); // inserted rows are filtered together, on the next turn
        QVERIFY(!r.table->isRowHidden(n));
        QVERIFY(r.table->isRowHidden(n + 1));
        QCOMPARE(visibleRows(r.table), 1);

        // A reload by the module (model reset) is filtered with the current query.
        search->setText("milk");
        // Clearing removes the items but not the rows; fillTable then cuts the table to 100 rows
        // and fills them. Milk stands in the even rows 0 to 98, which gives 50.
        r.table->clear();
        fillTable(r.table, 100);
        QCoreApplication::processEvents();
        QCOMPARE(visibleRows(r.table), 50);
    }

    // The filter pauses the row header's painting while it hides rows: afterwards the header paints
    // again (unless its owner had stopped it) and the shown rows sit one under the other.
    void filteringLeavesTheRowHeaderAsItWas()
    {
        QTableWidget table;
        fillTable(&table, 40);
        QLineEdit field;
        ModuleDialogPolish::attachLiveSearch(&field, &table);
        table.resize(400, 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QHeaderView* rows = table.verticalHeader();
        field.setText("mango");
        QVERIFY(rows->updatesEnabled());
        // Hidden rows take no height. Row 1 therefore starts at 0 and row 3 directly below it, at
        // the height of row 1; stale positions would leave a gap for row 2.
        QCOMPARE(rows->sectionViewportPosition(3), rows->sectionSize(1)); // rows 1 and 3 are the first two mangoes
        QVERIFY(rows->isSectionHidden(2));

        // Plays an owner who has stopped the header's painting. The filter must put back the state
        // it found, not simply switch painting on, and still has to hide and show the right rows.
        rows->setUpdatesEnabled(false);
        field.setText("milk");
        QVERIFY(!rows->updatesEnabled());
        QVERIFY(!table.isRowHidden(2) && table.isRowHidden(3));
    }

    void liveSearchOutlivesNeitherSide()
    {
        auto* table = new QTableWidget;
        fillTable(table, 10);
        QLineEdit field;
        ModuleDialogPolish::attachLiveSearch(&field, table);
        field.setText("milk");
        QCOMPARE(visibleRows(table), 5);
        delete table;
        field.setText("mango"); // must not reach the deleted table
        // Created on the heap so it can be deleted while the table lives on, the reverse of the
        // case above.
        auto* field2 = new QLineEdit;
        QTableWidget table2;
        fillTable(&table2, 4);
        ModuleDialogPolish::attachLiveSearch(field2, &table2);
        field2->setText("mango");
        delete field2;
        table2.insertRow(0); // filtered with an empty query once the field is gone
        QCoreApplication::processEvents();
        // Mango hid rows 0 and 2 of the four. The inserted row is tested alone against an empty
        // query and stays visible, while the old rows keep their state: shown are the new row and
        // the two mango rows, three in all. Filtering the whole table again would give five.
        QCOMPARE(visibleRows(&table2), 3);
    }
};

ZUVENIKA_TEST_MAIN(TestModuleDialogPolish)
#include "tst_moduledialogpolish.moc"
