// The register frame: each header kind as the style sheet names it, form panels above the table,
// the record number in bold, amounts in the English form, and a register on the frame handled by
// the module host as every module dialog is (form to the popup, live search, own "Close" hidden).
#include "TestRegistry.h"
#include "RegisterCells.h"
#include "ShopOperators.h"
#include "StoreFixture.h"
#include "ToastReader.h"

#include "core/MoneyText.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/registers/RegisterFormDialog.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QTest>

#include <memory>
#include <set>

using namespace zuvenika;
using namespace zuvenika::test;

Q_DECLARE_METATYPE(RegisterFrame::Header)
Q_DECLARE_METATYPE(zuvenika::AccessLevel)
Q_DECLARE_METATYPE(RegisterForm::Panel)

namespace {

constexpr RegisterColumn kLotColumns[] = {{"Lot #"}, {"Product", RegisterColumn::Fit::Stretch}, {"Status"}};
constexpr RegisterColumn kLotActionColumns[] = {
    {"Lot #"}, {"Product", RegisterColumn::Fit::Stretch}, {"Action", RegisterColumn::Fit::Painted}};
constexpr RegisterAction kLotRemove{.text = "Remove", .look = RegisterAction::Look::TableAction,
                                    .tip = "Remove the lot"};
constexpr RegisterAction kLotPrint{.text = " Print Label", .glyph = 0xF02F, .glyphColour = "#4F46E5",
                                   .look = RegisterAction::Look::TableAction, .writes = false};
constexpr RegisterColumn kLotColumnsWideStatus[] = {{"Lot #"}, {"Product"}, {"Status", RegisterColumn::Fit::Stretch}};

RegisterFrame frameOf(RegisterFrame::Header header)
{
    return RegisterFrame{.title = "Cold Room Lots (CRL)",
                         .minimum = {940, 640},
                         .margins = {.top = 22},
                         .header = header,
                         .headerText = "Incoming Lots",
                         .captionText = "Each lot as it enters the cold room.",
                         .badgeGlyph = 0xF2DC,
                         .titleWraps = header == RegisterFrame::Header::Badge,
                         .columns = kLotColumns,
                         .rowHeight = 46};
}

int indexInLayout(QWidget* dialog, QWidget* w)
{
    return static_cast<QVBoxLayout*>(dialog->layout())->indexOf(w);
}

} // namespace

class TstRegisterDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    QWidget page;

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
        QVERIFY(t->open());
    }
    void cleanup() { t.reset(); }

    void headerKinds_data()
    {
        QTest::addColumn<RegisterFrame::Header>("header");
        QTest::addColumn<QString>("titleRole");
        QTest::addColumn<QString>("captionRole");
        QTest::newRow("title row") << RegisterFrame::Header::TitleRow << "" << "PageSubtitle";
        QTest::newRow("guide label") << RegisterFrame::Header::CardTitle << "CardTitle" << "";
        QTest::newRow("badge") << RegisterFrame::Header::Badge << "SectionTitle" << "Caption";
    }
    void headerKinds()
    {
        QFETCH(RegisterFrame::Header, header);
        QFETCH(QString, titleRole);
        QFETCH(QString, captionRole);
        RegisterDialog d(frameOf(header), t->whole(), &page);
        QCOMPARE(d.parentWidget(), &page);
        QCOMPARE(d.windowTitle(), QStringLiteral("Cold Room Lots (CRL)"));
        QCOMPARE(d.minimumSize(), QSize(940, 640));
        QCOMPARE(d.layout()->contentsMargins(), QMargins(24, 22, 24, 20));
        QCOMPARE(d.headerLabel()->text(), QStringLiteral("Incoming Lots"));
        QCOMPARE(d.headerLabel()->objectName(), titleRole);
        QCOMPARE(d.headerRow() != nullptr, header != RegisterFrame::Header::CardTitle);
        const auto caption = d.findChildren<QLabel*>(captionRole);
        QCOMPARE(caption.size(), captionRole.isEmpty() ? 0 : 1);
        if (!captionRole.isEmpty())
            QCOMPARE(caption.first()->text(), QStringLiteral("Each lot as it enters the cold room."));
        QCOMPARE(d.currency(), QStringLiteral("KES"));
    }

    // Each look a panel can have gives a panel with a layout to fill: framed ones in their card
    // with its margins, frameless ones flush with the dialog's rows.
    void everyPanelLook_data()
    {
        QTest::addColumn<RegisterDialog::Panel>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QMargins>("margins");
        const QMargins card(16, 12, 16, 12);
        QTest::newRow("card grid") << RegisterDialog::Panel::CardGrid << "Card" << "QGridLayout" << card;
        QTest::newRow("card row") << RegisterDialog::Panel::CardRow << "Card" << "QHBoxLayout" << card;
        QTest::newRow("subtle panel") << RegisterDialog::Panel::SubtlePanel << "SubtlePanel" << "QVBoxLayout" << card;
        QTest::newRow("responsive") << RegisterDialog::Panel::Responsive << "Card" << "QVBoxLayout" << card;
        QTest::newRow("form rows") << RegisterDialog::Panel::FormRows << "" << "QFormLayout" << QMargins();
        QTest::newRow("plain") << RegisterDialog::Panel::Plain << "" << "QVBoxLayout" << QMargins();
        QTest::newRow("row") << RegisterDialog::Panel::Row << "" << "QHBoxLayout" << QMargins();
    }
    void everyPanelLook()
    {
        QFETCH(RegisterDialog::Panel, kind);
        RegisterDialog d(frameOf(RegisterFrame::Header::CardTitle), t->whole(), &page);
        QFrame* panel = d.addFormPanel(kind);
        QVERIFY(panel);
        QVERIFY(panel->layout());
        QTEST(panel->objectName(), "name");
        QTEST(QString::fromLatin1(panel->layout()->metaObject()->className()), "layout");
        QTEST(panel->layout()->contentsMargins(), "margins");
        QCOMPARE(indexInLayout(&d, d.table()), indexInLayout(&d, panel) + 1);
    }

    void tableAndPanels()
    {
        RegisterDialog d(frameOf(RegisterFrame::Header::CardTitle), t->whole(), &page);
        QFrame* first = d.addFormPanel(RegisterDialog::Panel::CardRow);
        QFrame* second = d.addFormPanel(RegisterDialog::Panel::SubtlePanel);
        QCOMPARE(first->objectName(), QStringLiteral("Card"));
        QCOMPARE(second->objectName(), QStringLiteral("SubtlePanel"));
        QCOMPARE(first->layout()->contentsMargins(), QMargins(16, 12, 16, 12));
        // Panels stack in the order added, between the header and the table.
        QVERIFY(indexInLayout(&d, d.headerLabel()) < indexInLayout(&d, first));
        QVERIFY(indexInLayout(&d, first) < indexInLayout(&d, second));
        QCOMPARE(indexInLayout(&d, d.table()), indexInLayout(&d, second) + 1);
        QCOMPARE(d.table()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(d.table()->editTriggers(), QAbstractItemView::NoEditTriggers);

        int fills = 0;
        d.setRefill([&] {
            ++fills;
            d.setRows(1, [](int, RegisterRow& row) {
                row.setRecordNumber("CRL-0001");
                row.setStatusCell(2, "HELD", "#D97706");
            });
        });
        d.refill();
        QCOMPARE(fills, 2); // at opening and after an action
        QVERIFY(cellBold(d.table(), 0, 0));
        QVERIFY(!cellBold(d.table(), 0, 1));
        QCOMPARE(cellColour(d.table(), 0, 2), QColor("#D97706"));
        QVERIFY(!cellColour(d.table(), 0, 1).isValid());
        QCOMPARE(d.money(1436), QStringLiteral("KES 1,436.00"));
        QCOMPARE(moneyText(-12500.5), QStringLiteral("-12,500.50"));
    }

    // The application's style sheet colours every item alike: a status keeps its own colour.
    void statusColourShowsUnderTheTheme()
    {
        Theme::apply(*qApp, false);
        RegisterDialog d(frameOf(RegisterFrame::Header::CardTitle), t->whole(), &page);
        d.setRows(1, [](int, RegisterRow& row) {
            row.setRecordNumber("CRL-0001");
            row.setStatusCell(2, "HELD IN QUARANTINE", "#D97706");
        });
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QImage shot = d.table()->viewport()->grab().toImage();
        bool amber = false;
        for (int y = 0; y < shot.height() && !amber; ++y)
            for (int x = 0; x < shot.width() && !amber; ++x) {
                const QColor c = shot.pixelColor(x, y);
                amber = c.red() > 190 && c.green() > 95 && c.green() < 140 && c.blue() < 60;
            }
        QVERIFY(amber);
    }

    // A row's button is 28 pixels high: under the application's sheet, whose padding is for
    // full-height buttons, its text still has the room it asks for in each look.
    void rowButtonsKeepTheirTextWhole_data()
    {
        QTest::addColumn<int>("look");
        QTest::newRow("primary") << int(RegisterAction::Look::Primary);
        QTest::newRow("danger") << int(RegisterAction::Look::Danger);
        QTest::newRow("table action") << int(RegisterAction::Look::TableAction);
        QTest::newRow("plain") << int(RegisterAction::Look::Plain);
    }
    void rowButtonsKeepTheirTextWhole()
    {
        QFETCH(int, look);
        Theme::apply(*qApp, false);
        RegisterDialog d(frameOf(RegisterFrame::Header::CardTitle), t->whole(), &page);
        const RegisterAction action{.text = "Forfeit -> Stock", .look = RegisterAction::Look(look)};
        const std::unique_ptr<QWidget> cell(d.rowButton(action, [] {}));
        auto* button = cell->findChild<QPushButton*>();
        QVERIFY(button);
        button->ensurePolished();
        QCOMPARE(button->height(), 28);
        QVERIFY2(button->sizeHint().height() <= button->height(),
                 qPrintable(QString::number(button->sizeHint().height())));
    }

    // A starting text longer than its box shows its start, not its tail, in every panel that holds
    // line edits, and so does a list box's typed choice; one that fits is untouched by it.
    void startingTextsReadFromTheirStart_data()
    {
        QTest::addColumn<RegisterForm::Panel>("panel");
        QTest::newRow("row") << RegisterForm::Panel::Row;
        QTest::newRow("card row") << RegisterForm::Panel::CardRow;
        QTest::newRow("form rows") << RegisterForm::Panel::FormRows;
    }
    void startingTextsReadFromTheirStart()
    {
        QFETCH(RegisterForm::Panel, panel);
        static constexpr RegisterChoice kInsurers[] = {{"SHA (Social Health Authority)"}, {"AAR Insurance"}};
        static constexpr RegisterField kFields[] = {
            {.kind = RegisterField::Kind::Text, .value = "Annual Leadership Summit Banquet at the Lakeside Hall",
             .label = "Event:", .maximumWidth = 120},
            {.kind = RegisterField::Kind::Text, .value = "Short", .label = "Note:"},
            {.kind = RegisterField::Kind::Editable, .label = "Insurer:", .choices = kInsurers, .maximumWidth = 120}};
        RegisterFrame frame = frameOf(RegisterFrame::Header::CardTitle);
        frame.form = {.panel = panel, .fields = kFields};
        RegisterDialog d(frame, t->whole(), &page);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QLineEdit* longer = d.fields().edit(0);
        QVERIFY(longer->fontMetrics().horizontalAdvance(longer->text()) > longer->width());
        QCOMPARE(longer->cursorPosition(), 0);
        const QRect cursor = longer->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(cursor.right() < longer->width() / 4, qPrintable(QString::number(cursor.right())));
        QCOMPARE(d.fields().edit(1)->text(), QStringLiteral("Short"));
        // A list box that takes typing shows its first choice from its start too.
        QCOMPARE(d.fields().list(2)->lineEdit()->cursorPosition(), 0);
    }

    // A form sheet opens, and stays, as wide as its form needs, whatever narrower width it asks
    // for: a field that holds its long hint whole stays inside the sheet.
    void aSheetIsAsWideAsItsForm()
    {
        static constexpr RegisterField kFields[] = {
            {.kind = RegisterField::Kind::Text, .text = "e.g. Samsung S24 Ultra, HP EliteBook, Toyota Prado KDM 110A *",
             .label = "Device / Asset *:"},
            {.kind = RegisterField::Kind::Text, .text = "Customer Phone", .label = "Customer Phone:"}};
        static constexpr RegisterSheet kSheet{.title = "Job Card", .minWidth = 300, .openWidth = 320,
                                              .form = {.panel = RegisterForm::Panel::FormRows, .fields = kFields}};
        RegisterFormDialog sheet(kSheet, &page, QStringLiteral("KES"));
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        QLineEdit* device = sheet.fields().edit(0);
        QVERIFY2(sheet.rect().contains(device->geometry()), qPrintable(QString::number(sheet.width())));
        sheet.resize(320, sheet.height());
        QVERIFY(sheet.width() > 320);
        QVERIFY(sheet.rect().contains(device->geometry()));
    }

    // A row is described, and its button made, once it comes into view, not for every record at
    // opening; a refill drops the buttons of the rows it replaced.
    void rowsAsTheyShow()
    {
        RegisterDialog d(frameOf(RegisterFrame::Header::CardTitle), t->whole(), &page);
        int made = 0;
        std::set<int> described;
        d.setRefill([&] {
            d.setRows(10000, [&](int r, RegisterRow& row) {
                described.insert(r);
                row.setRecordNumber(QString::number(r));
                row.setWidget(2, [&] {
                    ++made;
                    return d.buttonCell(new QPushButton("Go"));
                });
            });
        });
        QCOMPARE(made, 0);
        QVERIFY(described.size() <= 40); // the first rows, to fit the columns
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTRY_VERIFY(cellWidget(d.table(), 0, 2));
        QVERIFY(made < 40);
        QVERIFY(described.size() < 60);
        QVERIFY(!cellWidget(d.table(), 9999, 2));
        d.table()->scrollToBottom();
        QTRY_VERIFY(cellWidget(d.table(), 9999, 2));
        QCOMPARE(cellText(d.table(), 9999, 0), QStringLiteral("9999"));
        QVERIFY(described.size() < 120);
        d.setRefill([&] {
            d.setRows(1, [](int, RegisterRow& row) { row.setRecordNumber("only"); });
        });
        QCOMPARE(rowCount(d.table()), 1);
        QVERIFY(!cellWidget(d.table(), 0, 2));
        QCOMPARE(cellText(d.table(), 0, 0), QStringLiteral("only"));
    }

    // Rows fit their texts as they show where the frame fits rows, and keep its height where it
    // does not; a content-fitted column is as wide as the widest text of the rows in view.
    void rowsAndColumnsFit_data()
    {
        QTest::addColumn<bool>("fitted");
        QTest::newRow("fitted rows") << true;
        QTest::newRow("rows at the frame's height") << false;
    }
    void rowsAndColumnsFit()
    {
        QFETCH(bool, fitted);
        RegisterFrame f = frameOf(RegisterFrame::Header::CardTitle);
        f.fittedRows = fitted;
        f.columns = kLotColumnsWideStatus;
        RegisterDialog d(f, t->whole(), &page);
        const QString wide = QStringLiteral("Sunflower Cooking Oil 20 Litre Jerrycan (Bidco)");
        // Row 2's note wraps in any width the dialog gives its column.
        const QString note = QStringLiteral("Held for the supplier's inspection at the cold room door. ").repeated(8);
        d.setRows(3, [&](int r, RegisterRow& row) {
            row.setRecordNumber(QStringLiteral("CRL-%1").arg(r));
            row.setCell(1, r == 1 ? wide + QStringLiteral("\nBatch 7\nCold room B") : QStringLiteral("Milk"));
            if (r == 2)
                row.setCell(2, note);
            if (r == 0) // a row widget taller than the frame's rows
                row.setWidget(2, [&d] {
                    auto* w = new QWidget;
                    w->setMinimumHeight(70);
                    return w;
                });
        });
        d.resize(1100, 700);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTRY_VERIFY(d.table()->rowHeight(1) > 0);
        if (fitted) {
            QTRY_VERIFY(d.table()->rowHeight(1) > 3 * d.table()->fontMetrics().lineSpacing());
            QVERIFY(d.table()->rowHeight(2) > 2 * d.table()->fontMetrics().lineSpacing() + 20);
            QCOMPARE(d.table()->rowHeight(0), 70);
            // The heights the view's own fitting gives the same rows, once the columns have
            // settled (the rows fit again on the turn after a column's width changes).
            const auto* view = static_cast<const QAbstractItemView*>(d.table());
            for (int r = 0; r < 3; ++r)
                QTRY_COMPARE(d.table()->rowHeight(r), view->sizeHintForRow(r));
        } else {
            QCOMPARE(d.table()->rowHeight(0), 46);
            QCOMPARE(d.table()->rowHeight(1), 46);
            QCOMPARE(d.table()->rowHeight(2), 46);
        }
        QVERIFY(d.table()->columnWidth(1) > d.table()->fontMetrics().horizontalAdvance(wide));
    }

    // The module view's live search reads every record, also those never shown, and a cleared
    // search shows them all again.
    void searchReadsRowsNeverShown()
    {
        QWidget container;
        auto* hostLayout = new QVBoxLayout(&container);
        container.resize(1100, 760);
        RegisterDialog d(frameOf(RegisterFrame::Header::CardTitle), t->whole(), &page);
        d.setRefill([&] {
            d.setRows(5000, [](int r, RegisterRow& row) {
                row.setRecordNumber(QStringLiteral("CRL-%1").arg(r, 4, 10, QLatin1Char('0')));
                row.setCell(1, r == 4321 ? QStringLiteral("Passion Fruit Pulp") : QStringLiteral("Milk"));
            });
        });
        int shownAfterSearch = -1;
        bool farRowShown = false;
        bool allBack = false;
        UiKit::armEmbeddedModuleHost(&container, hostLayout, {}, {}, false);
        QTimer::singleShot(0, &d, [&] {
            QLineEdit* search = nullptr;
            for (QLineEdit* e : d.findChildren<QLineEdit*>())
                if (e->placeholderText().contains(QLatin1String("Live search")))
                    search = e;
            if (search) {
                search->setText(QStringLiteral("passion"));
                shownAfterSearch = 0;
                for (int r = 0; r < rowCount(d.table()); ++r)
                    shownAfterSearch += d.table()->isRowHidden(r) ? 0 : 1;
                farRowShown = !d.table()->isRowHidden(4321);
                search->clear();
                allBack = !d.table()->isRowHidden(0) && !d.table()->isRowHidden(4999);
            }
            d.accept();
        });
        d.run();
        QCOMPARE(shownAfterSearch, 1);
        QVERIFY(farRowShown);
        QVERIFY(allBack);
    }

    // Shown embedded, a register sits in the module host, yet still reaches the page it was opened
    // over (the sale screen's desks take their sale from it).
    void anEmbeddedRegisterKnowsItsPage()
    {
        QWidget container;
        auto* hostLayout = new QVBoxLayout(&container);
        RegisterDialog d(frameOf(RegisterFrame::Header::CardTitle), t->whole(), &page);
        QWidget* shownIn = nullptr;
        QWidget* openedOver = nullptr;
        UiKit::armEmbeddedModuleHost(&container, hostLayout, {}, {}, false);
        QTimer::singleShot(0, &d, [&] {
            shownIn = d.page();
            openedOver = d.openedOver();
            d.accept();
        });
        d.run();
        QCOMPARE(shownIn, &container);
        QCOMPARE(openedOver, &page);
    }

    // A register opens at view access to its key and above; at no access it refuses with a warning
    // on the page, and only the page's store being open is not enough.
    void opensFromViewAccess_data()
    {
        QTest::addColumn<AccessLevel>("level");
        QTest::addColumn<bool>("opens");
        QTest::newRow("full access") << AccessLevel::FullAccess << true;
        QTest::newRow("view only") << AccessLevel::ViewOnly << true;
        QTest::newRow("no access") << AccessLevel::Locked << false;
    }
    void opensFromViewAccess()
    {
        QFETCH(AccessLevel, level);
        QFETCH(bool, opens);
        RegisterFrame frame = frameOf(RegisterFrame::Header::CardTitle);
        frame.writeKey = "accounting.coa";
        QVERIFY(ShopOperators::operateAs(t->store(), t->store().currentTenantId(), {{"accounting.coa", level}}));
        clearToastsOn(&page);
        QCOMPARE(RegisterDialog::mayOpen(&t->whole(), frame, &page), opens);
        const QStringList toasts = toastTextsOn(&page);
        if (opens) {
            QVERIFY(toasts.isEmpty());
        } else {
            QCOMPARE(toasts, QStringList({"Restricted", "Your current role cannot open this register."}));
            QVERIFY(newestToastIsWarningOn(&page));
        }
        // Another key's level does not count.
        frame.writeKey = "inventory.stock_adjust";
        QVERIFY(RegisterDialog::mayOpen(&t->whole(), frame, &page));
        QVERIFY(!RegisterDialog::mayOpen(nullptr, frame, &page));
    }

    // Row actions painted in their cells: no widget per row, each button whole in its column; a
    // click runs the row's own action (also one that refills the table under it), the keyboard
    // reaches them (Tab lands on the row's actions, the arrows move, Space and Enter press), and
    // below full access a write is drawn disabled with the view-only tip and runs nothing, while
    // a read-only action still runs.
    void paintedRowActions_data()
    {
        QTest::addColumn<AccessLevel>("level");
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<QStringList>("ran");
        QTest::addColumn<QString>("removeTip");
        const QString viewOnly = QStringLiteral("View-only access for your current role");
        QTest::newRow("clicked") << AccessLevel::FullAccess << false << QStringList({"Remove 1", "Print 1"})
                                 << "Remove the lot";
        QTest::newRow("from the keyboard") << AccessLevel::FullAccess << true << QStringList({"Print 1", "Remove 1"})
                                           << "Remove the lot";
        QTest::newRow("view-only clicked") << AccessLevel::ViewOnly << false << QStringList({"Print 1"}) << viewOnly;
        QTest::newRow("view-only from the keyboard")
            << AccessLevel::ViewOnly << true << QStringList({"Print 1"}) << viewOnly;
    }
    void paintedRowActions()
    {
        QFETCH(AccessLevel, level);
        QFETCH(bool, keyboard);
        QFETCH(QStringList, ran);
        QFETCH(QString, removeTip);
        QVERIFY(ShopOperators::operateAs(t->store(), t->store().currentTenantId(), {{"accounting.coa", level}}));
        RegisterFrame frame = frameOf(RegisterFrame::Header::CardTitle);
        frame.columns = kLotActionColumns;
        frame.writeKey = "accounting.coa";
        RegisterDialog d(frame, t->whole(), &page);
        QStringList done;
        d.setRefill([&] {
            d.setRows(10000, [&](int r, RegisterRow& row) {
                row.setRecordNumber(QStringLiteral("CRL-%1").arg(r));
                row.setCell(1, QStringLiteral("Avocado crates"));
                row.addAction(2, kLotRemove, [&d, &done, r] {
                    done << QStringLiteral("Remove %1").arg(r);
                    d.refill(); // lets go of the row whose action this is
                });
                row.addAction(2, kLotPrint, [&done, r] { done << QStringLiteral("Print %1").arg(r); });
            });
        });
        d.resize(940, 640);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTableView* table = d.table();
        QCOMPARE(rowActionTexts(table, 1, 2), QStringList({"Remove", " Print Label"}));
        QVERIFY(!cellWidget(table, 1, 2));
        const QModelIndex cell = table->model()->index(1, 2);
        for (int i = 0; i < 2; ++i)
            QVERIFY(table->visualRect(cell).contains(d.paintedActions()->actionRect(cell, i)));
        QCOMPARE(rowActionEnabled(table, 1, 2, 0), level == AccessLevel::FullAccess);
        QVERIFY(rowActionEnabled(table, 1, 2, 1));
        QCOMPARE(d.paintedActions()->state(cell, 0).tip, removeTip);
        if (keyboard) {
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            table->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(table->hasFocus());
            QCOMPARE(table->currentIndex(), table->model()->index(0, 2));
            QTest::keyClick(table, Qt::Key_Down);
            QTest::keyClick(table, Qt::Key_Right); // to the second button of the cell
            QCOMPARE(d.paintedActions()->focusedAction(), 1);
            QTest::keyClick(table, Qt::Key_Space);
            QTest::keyClick(table, Qt::Key_Left);
            QTest::keyClick(table, Qt::Key_Return);
        } else {
            QVERIFY(clickRowAction(table, 1, 2, 0));
            QVERIFY(clickRowAction(table, 1, 2, 1));
        }
        QCOMPARE(done, ran);
        QCOMPARE(rowCount(table), 10000);
    }

    // Embedded, the host moves the form into its popup, adds the live search and hides "Close".
    void embeddedAsEveryModuleDialog()
    {
        QWidget container;
        auto* hostLayout = new QVBoxLayout(&container);
        container.resize(1100, 760);
        RegisterDialog d(frameOf(RegisterFrame::Header::CardTitle), t->whole(), &page);
        QFrame* form = d.addFormPanel(RegisterDialog::Panel::CardRow);
        auto* lot = new QLineEdit(form);
        lot->setPlaceholderText("Lot code");
        form->layout()->addWidget(lot);
        QPushButton* add = d.makeActionButton("  Hold Lot", 0xF3ED, form);
        form->layout()->addWidget(add);
        QCOMPARE(add->objectName(), QStringLiteral("PrimaryBtn"));
        QCOMPARE(add->cursor().shape(), Qt::PointingHandCursor);
        QPushButton* close = nullptr;
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Close"))
                close = b;
        QVERIFY(close);

        bool searched = false;
        bool formMoved = false;
        bool closeHidden = false;
        UiKit::armEmbeddedModuleHost(&container, hostLayout, {}, {}, false);
        QTimer::singleShot(0, &d, [&] {
            for (QLineEdit* e : d.findChildren<QLineEdit*>())
                searched = searched || e->placeholderText().contains(QLatin1String("Live search"));
            formMoved = indexInLayout(&d, form) < 0 && lot->window() != d.window();
            closeHidden = close->isHidden();
            d.accept();
        });
        QCOMPARE(d.run(), int(QDialog::Accepted));
        QVERIFY(searched);
        QVERIFY(formMoved);
        QVERIFY(closeHidden);
    }
};

ZUVENIKA_TEST_MAIN(TstRegisterDialog)
#include "tst_registerdialog.moc"
