/*
 * Supplies the building blocks of a record desk: heading, entry panel, table and close row, plus
 * the widgets that go into them. The section builders append to the desk's one layout, so the
 * order of the calls is the order on screen, and the close row comes last because it measures what
 * was added before it. For table rows, a cell is made first, buttons are put into it, and the
 * column is fitted once the rows are filled. Widgets get a Qt parent, which deletes them.
 */
#include "pages/pos/desks/PosRecordDeskParts.h"

#include "pages/pos/desks/PosDeskFrame.h"
#include "store/VaultDatabase.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"

#include <QColor>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

void PosRecordDeskParts::shell(PosDeskFrame& desk, int minWidth, int minHeight, const QString& heading)
{
    desk.dialog().setMinimumSize(minWidth, minHeight);
    // Opens wider than its minimum where the screen allows, so the stretching column shows whole.
    const QScreen* screen = desk.dialog().screen();
    const QSize room = screen ? screen->availableGeometry().size() : QSize(minWidth, minHeight);
    // With a minimum width of 780, a 1366 pixel wide screen gives 1080, a 1024 one gives 1024 and
    // a 700 one gives 780. The inner max keeps the upper bound from falling below the lower, which
    // std::clamp requires. Without a screen the desk opens at its minimum size.
    desk.dialog().resize(std::clamp(1080, minWidth, std::max(minWidth, room.width())),
                         std::clamp(minHeight + 40, minHeight, std::max(minHeight, room.height())));
    desk.layout()->setContentsMargins(24, 20, 24, 20);
    desk.layout()->setSpacing(12);
    auto* row = new QHBoxLayout;
    auto* title = new QLabel(heading, &desk.dialog());
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 800;"));
    row->addWidget(title);
    row->addStretch();
    desk.layout()->addLayout(row);
}

// Both out pointers are written unconditionally, so neither may be null. The rows come back empty
// for the caller to fill and belong to the panel's layout.
void PosRecordDeskParts::entryPanel(PosDeskFrame& desk, QHBoxLayout** first, QHBoxLayout** second)
{
    auto* panel = new QFrame(&desk.dialog());
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* box = new QVBoxLayout(panel);
    box->setContentsMargins(14, 12, 14, 12);
    box->setSpacing(8);
    *first = new QHBoxLayout;
    *second = new QHBoxLayout;
    box->addLayout(*first);
    box->addLayout(*second);
    desk.layout()->addWidget(panel);
}

QTableWidget* PosRecordDeskParts::table(PosDeskFrame& desk, const QStringList& columns, int rowHeight,
                                        int stretchColumn)
{
    auto* t = new QTableWidget(0, int(columns.size()), &desk.dialog());
    t->setHorizontalHeaderLabels(columns);
    UiKit::styleTable(t, rowHeight);
    t->horizontalHeader()->setSectionResizeMode(stretchColumn, QHeaderView::Stretch);
    // The stretch of 1 gives the table the spare height, as the other sections are added with
    // none.
    desk.layout()->addWidget(t, 1);
    return t;
}

void PosRecordDeskParts::warnWhenUnreadable(PosDeskFrame& desk, const QString& keyPrefix)
{
    if (!desk.store()->familyValueUnreadable(keyPrefix, desk.tenant()))
        return;
    QDialog* dialog = &desk.dialog();
    // The zero timer holds the toast back until the event loop runs, so a call made while the desk
    // is being built does not show it too early. With the dialog as context, the call is dropped
    // if the dialog is destroyed first; the lambda keeps copies and not the desk reference.
    QTimer::singleShot(0, dialog, [dialog, keyPrefix] {
        UiKit::showToast(dialog, QStringLiteral("Records unreadable"), keyPrefix, true);
    });
}

void PosRecordDeskParts::closeRow(PosDeskFrame& desk)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* close = new QPushButton(QStringLiteral("Close"), &desk.dialog());
    UiKit::markReadOnlyButton(close);
    QObject::connect(close, &QPushButton::clicked, &desk.dialog(), &QDialog::accept);
    row->addWidget(close);
    desk.layout()->addLayout(row);
    // The desk's own minimum never squeezes its controls below what they need.
    QDialog& d = desk.dialog();
    // Takes the larger of each dimension: a 780 x 540 minimum with contents needing 912 x 500
    // becomes 912 x 540. Sections added after this call are not counted.
    d.setMinimumSize(d.minimumSize().expandedTo(desk.layout()->minimumSize()));
    d.resize(d.size().expandedTo(d.minimumSize()));
}

QLineEdit* PosRecordDeskParts::field(QWidget* parent, const QString& placeholder, const QString& text)
{
    auto* e = new QLineEdit(text, parent);
    e->setPlaceholderText(placeholder);
    return e;
}

QDoubleSpinBox* PosRecordDeskParts::moneyBox(QWidget* parent, const QString& prefix, double max, double value)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setDecimals(2);
    // The range must be set before the value, because the spin box clamps to its current range:
    // under the default maximum of 99.99, a value of 250 would be cut. Values below zero become 0
    // and those above max become max.
    box->setRange(0, max);
    box->setPrefix(prefix);
    box->setValue(value);
    return box;
}

QPushButton* PosRecordDeskParts::primary(QWidget* parent, const QString& text, char32_t glyph)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("PrimaryBtn"));
    b->setCursor(Qt::PointingHandCursor);
    b->setIcon(IconFont::icon(glyph, QColor(Qt::white), 13));
    return b;
}

// The row must exist already. The table takes ownership of the item and deletes the one it
// replaces.
void PosRecordDeskParts::setText(QTableWidget* table, int row, int column, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    table->setItem(row, column, item);
}

QWidget* PosRecordDeskParts::actionCell(QTableWidget* table, int row, int column)
{
    auto* cell = new QWidget(table);
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
    table->setCellWidget(row, column, cell);
    return cell;
}

// Call this after the rows have their buttons, since it measures them. With a header hint of 60
// and cells of 120 and 96, the column becomes 128 wide; rows without a cell widget are skipped.
void PosRecordDeskParts::fitActions(QTableWidget* table, int column)
{
    int wide = table->horizontalHeader()->sectionSizeHint(column);
    for (int r = 0; r < table->rowCount(); ++r)
        if (QWidget* cell = table->cellWidget(r, column))
            wide = std::max(wide, cell->sizeHint().width() + 8);
    table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    table->horizontalHeader()->resizeSection(column, wide);
}

QPushButton* PosRecordDeskParts::rowButton(PosDeskFrame& desk, QWidget* cell, const QString& text, const char* role,
                                           bool changes)
{
    auto* b = new QPushButton(text, cell);
    b->setObjectName(QLatin1String(role));
    b->setCursor(Qt::PointingHandCursor);
    // Wrapping the literal makes this compare the text and not the two pointers.
    if (role == QLatin1String("PrimaryBtn"))
        b->setFixedHeight(28);
    if (changes)
        desk.restrict(b);
    else
        UiKit::markReadOnlyButton(b);
    // A cell from actionCell has a layout to place the button; in one without, the button is only
    // a child and the caller must position it.
    if (cell->layout())
        cell->layout()->addWidget(b);
    return b;
}

} // namespace zuvenika
