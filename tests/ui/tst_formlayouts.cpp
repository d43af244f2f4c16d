// Empty-state panel, table view stack and the responsive form grid.
#include "TestRegistry.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "ui/widgets/ModernToggle.h"
#include "ui/forms/ChoiceRoom.h"
#include "ui/forms/ResponsiveFormGrid.h"
#include "ui/tables/TableViewStack.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest/QTest>

using namespace zuvenika;

namespace {

// Looks at direct children only, so a label nested inside the field itself is not taken for the
// caption. Null means the cell has no caption.
QLabel* fieldLabel(QWidget* cell)
{
    const auto labels = cell->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    return labels.isEmpty() ? nullptr : labels.first();
}

// The starting values stand for a widget that is not in the layout; row and column -1 match no
// expected place.
struct GridPos {
    int row = -1, col = -1, rowSpan = 0, colSpan = 0;
};

GridPos positionOf(ResponsiveFormGrid& grid, QWidget* w)
{
    GridPos p;
    const int i = grid.gridLayout()->indexOf(w);
    // indexOf gives -1 for a widget the layout does not hold; the position then keeps its starting
    // values and the caller's comparison fails.
    if (i >= 0)
        grid.gridLayout()->getItemPosition(i, &p.row, &p.col, &p.rowSpan, &p.colSpan);
    return p;
}

} // namespace

class TestFormLayouts : public QObject {
    Q_OBJECT
private slots:
    void emptyStateTexts_data();
    void emptyStateTexts();
    void emptyStateAction();
    void tableStackFollowsRows();
    void gridColumns_data();
    void gridColumns();
    void gridPlacement();
    void gridLabels_data();
    void gridLabels();
    void gridSameColumnsKeepsLayout();
    void choiceRoomFollowsShownChoice_data();
    void choiceRoomFollowsShownChoice();
};

void TestFormLayouts::emptyStateTexts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("minHeight");
    // The smallest panel height at which the badge still shows.
    QTest::addColumn<int>("badgeLimit");
    // Both limits lie below the minimum height (125 under 155, 175 under 215), so at its normal
    // minimum the panel keeps its badge.
    QTest::newRow("without action") << QString() << 155 << 125;
    QTest::newRow("with action") << QString("Add First Product") << 215 << 175;
}

void TestFormLayouts::emptyStateTexts()
{
    QFETCH(QString, action);
    QFETCH(int, minHeight);
    QFETCH(int, badgeLimit);
    QWidget host;
    auto* panel = new EmptyStateWidget(0xF466, "#4F46E5", "No products yet",
                                       "Add your first product to start selling.", action, &host);
    QCOMPARE(panel->minimumHeight(), minHeight);
    QCOMPARE(panel->titleText()->text(), QString("No products yet"));
    QCOMPARE(panel->subtitleText()->text(), QString("Add your first product to start selling."));
    QCOMPARE(panel->subtitleText()->objectName(), QString("Muted"));
    // Without an action text there is no button, and action() is null; callers have to check it
    // before use.
    QCOMPARE(panel->action() != nullptr, !action.isEmpty());
    QCOMPARE(panel->findChildren<QPushButton*>().size(), action.isEmpty() ? 0 : 1);
    if (panel->action()) {
        // The button puts two spaces in front of the text it was given.
        QCOMPARE(panel->action()->text(), "  " + action);
        QCOMPARE(panel->action()->objectName(), QString("PrimaryBtn"));
    }

    // isVisible is true only when the parents are shown too, and a hidden widget gets its resize
    // event only on being shown, so the host comes first.
    host.show();
    // Lift the minimum so the panel can be squeezed below the badge limit.
    panel->setMinimumHeight(0);
    // Tries both sides of the limit and then the way back. Without an action: 125 shows the badge,
    // 124 hides it, 165 brings it back.
    panel->resize(400, badgeLimit);
    QVERIFY(panel->badgeLabel()->isVisible());
    panel->resize(400, badgeLimit - 1);
    QVERIFY(!panel->badgeLabel()->isVisible());
    panel->resize(400, badgeLimit + 40);
    QVERIFY(panel->badgeLabel()->isVisible());

    panel->setTitleAndSubtitle("No matches", "Try another search.");
    QCOMPARE(panel->titleText()->text(), QString("No matches"));
    QCOMPARE(panel->subtitleText()->text(), QString("Try another search."));
}

void TestFormLayouts::emptyStateAction()
{
    EmptyStateWidget panel(0xF466, "#4F46E5", "No products yet", "Add one.", "Add First Product");
    // The spy has to be connected before the click, since it records only what is emitted
    // afterwards.
    QSignalSpy spy(&panel, &EmptyStateWidget::actionClicked);
    panel.action()->click();
    QCOMPARE(spy.count(), 1);
}

void TestFormLayouts::tableStackFollowsRows()
{
    // Both views are made without a parent; setViews moves them into the stack, which then deletes
    // them.
    auto* table = new QTableWidget(0, 3);
    auto* empty = new EmptyStateWidget(0xF466, "#4F46E5", "No sales", "Sales show here.");
    TableViewStack stack;
    stack.setViews(table, empty);
    QCOMPARE(table->parentWidget(), &stack);
    QCOMPARE(empty->parentWidget(), &stack);
    // setViews picks the page at once: with no rows the empty panel shows without a call to
    // syncState.
    QCOMPARE(stack.currentWidget(), empty);

    table->setRowCount(4);
    QCOMPARE(stack.currentWidget(), empty); // nothing watches the table
    // Whoever changes the rows has to call this afterwards; it compares the row count anew and
    // switches the page.
    stack.syncState();
    QCOMPARE(stack.currentWidget(), table);
    QCOMPARE(stack.currentIndex(), 0);

    table->setRowCount(0);
    stack.syncState();
    QCOMPARE(stack.currentIndex(), 1);
}

void TestFormLayouts::gridColumns_data()
{
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("maxCols");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    // Two columns of 220 need 440 px and three need 660, so 500 px gives two.
    QTest::newRow("500 px, 220/3") << 220 << 3 << 500 << 2;
    QTest::newRow("700 px, 220/3") << 220 << 3 << 700 << 3;
    QTest::newRow("200 px counts as 260") << 220 << 3 << 200 << 1;
    // Far more than three would fit at 2000 px; the maximum decides.
    QTest::newRow("wide, capped at max") << 220 << 3 << 2000 << 3;
    // A maximum of 0 is raised to 1, so even 900 px gives a single column.
    QTest::newRow("raised to 160/1") << 100 << 0 << 900 << 1;
    // Three columns of 160 take 480 of the 500 px. Had the minimum stayed at 100, four would have
    // fitted, so 3 shows that it was raised.
    QTest::newRow("raised to 160, 4 allowed") << 100 << 4 << 500 << 3;
}

void TestFormLayouts::gridColumns()
{
    QFETCH(int, minWidth);
    QFETCH(int, maxCols);
    QFETCH(int, width);
    QFETCH(int, columns);
    ResponsiveFormGrid grid(minWidth, maxCols);
    QVERIFY(grid.minimumColumnWidth() >= 160);
    QVERIFY(grid.maximumColumns() >= 1);
    QCOMPARE(grid.objectName(), QString("TransparentWrap"));
    for (int i = 0; i < 4; ++i)
        grid.addField(QString("Field %1").arg(i), new QLineEdit);
    grid.resize(width, 300);
    // The grid is never shown here, so resize alone delivers no event and the layout has to be
    // asked for.
    grid.relayout();
    QCOMPARE(grid.columns(), columns);
    // Fields fill the columns row by row.
    const QList<QWidget*> cells = grid.cellWidgets();
    for (int i = 0; i < cells.size(); ++i) {
        const GridPos p = positionOf(grid, cells[i]);
        // With three columns the fourth field (i = 3) lands in row 1, column 0.
        QCOMPARE(p.row, i / columns);
        QCOMPARE(p.col, columns == 1 ? 0 : i % columns);
        QCOMPARE(p.colSpan, 1);
    }
    // Columns in use share the width equally; the others up to the maximum must have stretch 0, or
    // they would take space while empty.
    for (int c = 0; c < grid.maximumColumns(); ++c)
        QCOMPARE(grid.gridLayout()->columnStretch(c), c < columns ? 1 : 0);
}

void TestFormLayouts::gridPlacement()
{
    ResponsiveFormGrid grid(220, 3);
    // Shown first, so that each resize reaches the grid at once and no relayout call is needed.
    grid.show();
    grid.resize(500, 300); // two columns
    auto* note = new QLabel("Spanning note");
    grid.addField("A", new QLineEdit);
    grid.addField("B", new QLineEdit, true);
    grid.addField("C", new QLineEdit);
    grid.addField("D", new QLineEdit);
    grid.addField("E", new QLineEdit);
    grid.addSpanningWidget(note);
    grid.addField("F", new QLineEdit);
    // Null fields and null widgets are ignored: nine calls leave seven cells.
    grid.addField("null", nullptr);
    grid.addSpanningWidget(nullptr);
    QCOMPARE(grid.columns(), 2);
    const QList<QWidget*> cells = grid.cellWidgets();
    QCOMPARE(cells.size(), 7);
    QCOMPARE(note->parentWidget(), &grid);

    struct Want { int row, col, span; };
    // B spans both columns and cannot sit beside A, so it starts row 1 and leaves the place after
    // A empty. C and D share row 2, E is alone in row 3 because the note needs all of row 4, and F
    // follows in row 5.
    const Want want[] = {{0, 0, 1}, {1, 0, 2}, {2, 0, 1}, {2, 1, 1}, {3, 0, 1}, {4, 0, 2}, {5, 0, 1}};
    for (int i = 0; i < cells.size(); ++i) {
        const GridPos p = positionOf(grid, cells[i]);
        QCOMPARE(p.row, want[i].row);
        QCOMPARE(p.col, want[i].col);
        QCOMPARE(p.colSpan, want[i].span);
    }

    // In one column every entry takes the whole row.
    grid.resize(200, 300);
    QCOMPARE(grid.columns(), 1);
    for (int i = 0; i < cells.size(); ++i) {
        const GridPos p = positionOf(grid, cells[i]);
        // Spanning or not, the seven entries take rows 0 to 6 in the order they were added.
        QCOMPARE(p.row, i);
        QCOMPARE(p.col, 0);
    }
}

void TestFormLayouts::gridLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("kind");
    // Empty means that the cell has no label at all, not one with an empty text.
    QTest::addColumn<QString>("shown");
    QTest::newRow("trailing colon dropped") << "Name:" << "edit" << "Name";
    QTest::newRow("trimmed") << "  Phone  " << "edit" << "Phone";
    QTest::newRow("only one colon dropped") << "Ratio::" << "edit" << "Ratio:";
    QTest::newRow("blank") << "   " << "edit" << "";
    // A check box or toggle shows its own text, so the label given with it is left out.
    QTest::newRow("check box") << "Taxable" << "check" << "";
    QTest::newRow("toggle") << "Active" << "toggle" << "";
}

void TestFormLayouts::gridLabels()
{
    QFETCH(QString, label);
    QFETCH(QString, kind);
    QFETCH(QString, shown);
    ResponsiveFormGrid grid(220, 2);
    // The casts give all three branches one type, which the conditional operator needs.
    QWidget* field = kind == "check" ? static_cast<QWidget*>(new QCheckBox("Taxable"))
                   : kind == "toggle" ? static_cast<QWidget*>(new ModernToggle("Active"))
                                      : static_cast<QWidget*>(new QLineEdit);
    grid.addField(label, field);
    // value(0) gives null for an empty list, so a missing cell fails the next check instead of
    // crashing the test.
    QWidget* cell = grid.cellWidgets().value(0);
    QVERIFY(cell);
    QCOMPARE(field->parentWidget(), cell);
    QCOMPARE(cell->objectName(), QString("TransparentWrap"));
    QLabel* l = fieldLabel(cell);
    if (shown.isEmpty()) {
        QVERIFY(!l);
    } else {
        QVERIFY(l);
        QCOMPARE(l->text(), shown);
        // Wrapping lets a long label break instead of forcing its column wider.
        QVERIFY(l->wordWrap());
    }
}

void TestFormLayouts::gridSameColumnsKeepsLayout()
{
    ResponsiveFormGrid grid(220, 3);
    grid.addField("A", new QLineEdit);
    grid.addField("B", new QLineEdit);
    grid.show();
    grid.resize(500, 200);
    QCOMPARE(grid.columns(), 2);
    // A rebuild resets the column stretches, so a marker stretch shows whether one happened.
    grid.gridLayout()->setColumnStretch(0, 7);
    // A third column would need 660 px, so the marker 7 must survive this resize.
    grid.resize(600, 200); // still two columns
    QCOMPARE(grid.columns(), 2);
    QCOMPARE(grid.gridLayout()->columnStretch(0), 7);
    grid.resize(700, 200);
    // At 700 px the count goes from two to three; the rebuild replaces the marker with the normal
    // stretch of 1.
    QCOMPARE(grid.gridLayout()->columnStretch(0), 1);
    QCOMPARE(grid.columns(), 3);
    QCOMPARE(positionOf(grid, grid.cellWidgets()[1]).col, 1);
    QCOMPARE(positionOf(grid, grid.cellWidgets()[1]).row, 0);
}

void TestFormLayouts::choiceRoomFollowsShownChoice_data()
{
    QTest::addColumn<int>("change");
    // Whether the shown text becomes the long one; only then may the box get wider.
    QTest::addColumn<bool>("grows");
    // Entries change with the box's signals blocked, as a refill does.
    QTest::newRow("a long entry added after the choice") << 0 << false;
    // The insertion moves the choice from index 0 to 1, but the shown text stays the short one.
    QTest::newRow("a long entry put before the choice") << 1 << false;
    QTest::newRow("the choice renamed long") << 2 << true;
    QTest::newRow("the choice removed, a long one next") << 3 << true;
}

void TestFormLayouts::choiceRoomFollowsShownChoice()
{
    QFETCH(int, change);
    QFETCH(bool, grows);
    const QString longText = QStringLiteral("Finished product with a name far longer than the first one");
    QComboBox box;
    box.addItem(QStringLiteral("Short"));
    ChoiceRoom::holdChoiceWhole(&box);
    // Taken after holdChoiceWhole, so it is the room held for the short text.
    const int before = box.minimumWidth();
    {
        // Blocks the box's signals until the end of this scope, so the width has to follow without
        // currentIndexChanged or the like.
        const QSignalBlocker blocked(&box);
        switch (change) {
        case 0: box.addItem(longText); break;
        case 1: box.insertItem(0, longText); break;
        case 2: box.setItemText(0, longText); break;
        // The long entry goes in before the first is removed, so the box is never empty and the
        // choice passes to the long one.
        default: box.addItem(longText); box.removeItem(0); break;
        }
    }
    QCOMPARE(box.currentText(), grows ? longText : QStringLiteral("Short"));
    // Measured from the text shown now; widthFor turns the bare text width into the width the
    // whole box needs. No events are processed in between, so the new minimum must already be in
    // place.
    const int needed = ChoiceRoom::widthFor(&box, box.fontMetrics().horizontalAdvance(box.currentText()));
    QVERIFY2(box.minimumWidth() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(box.minimumWidth()).arg(needed)));
    // A long entry that is merely in the list must not widen the box.
    if (!grows)
        QCOMPARE(box.minimumWidth(), before);
}

ZUVENIKA_TEST_MAIN(TestFormLayouts)
#include "tst_formlayouts.moc"
