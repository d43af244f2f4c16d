/*
 * Shows the three analyses as tables behind a tab bar and exports them as a PDF on request. The
 * constructor builds everything once: header, tabs, one filled table for each list, then the
 * footer. The tabs and the stacked pages are linked by position alone, so both must be added in
 * the same order. The dialog reads nothing from the store: the figures arrive with the
 * constructor, and so does the function that writes the pack, which is called only after the user
 * has picked a path.
 */
#include "pages/analytics/insights/ExecutiveInsightsDialog.h"

#include "core/Clock.h"
#include "services/printing/WrittenFileOpener.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/SmoothStackedWidget.h"

#include <QBrush>
#include <QColor>
#include <QDate>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace zuvenika {

namespace {

// Red marks both a negative gross profit and the capital tied up in dead stock.
const QColor kProfitGreen(QStringLiteral("#059669"));
const QColor kLossRed(QStringLiteral("#DC2626"));

// The cell is created without an owner; the table takes it over in setItem and deletes it later.
// The default colour is invalid on purpose, which leaves the text in the table's own colour.
QTableWidgetItem* studioCell(const QString& text, bool bold = false, const QColor& colour = QColor())
{
    auto* item = new QTableWidgetItem(text);
    if (bold) {
        QFont font = item->font();
        font.setWeight(QFont::Bold);
        item->setFont(font);
    }
    if (colour.isValid())
        item->setForeground(QBrush(colour));
    return item;
}

} // namespace

// The parameter writePack has the same name as the member. In the initialiser the outer name is
// the member and the inner one the parameter, which is moved from, so nothing should use the
// parameter afterwards.
ExecutiveInsightsDialog::ExecutiveInsightsDialog(const ExecutiveInsights& insights, PackWriter writePack,
                                                 QWidget* parent)
    : QDialog(parent)
    , data(insights)
    , writePack(std::move(writePack))
{
    setObjectName(QStringLiteral("ExecutiveInsightsDialog"));
    setWindowTitle(QStringLiteral("Executive Profit Margins, Staff Leaderboard & Dead-Stock Studio"));
    setMinimumSize(960, 640);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 20, 24, 20);
    root->setSpacing(14);
    root->addWidget(buildHeader());

    // Segment order is page order: categories 0, staff 1, dead stock 2. The counts in the labels
    // are fixed here, which is enough because the lists do not change while the dialog is open.
    tabs = new SegmentedBar(this);
    tabs->setObjectName(QStringLiteral("InsightsTabs"));
    tabs->addSegment(QStringLiteral("Gross Margin by Category (%1)").arg(data.categories.size()), 0xF200,
                     QColor(QStringLiteral("#7C3AED")));
    tabs->addSegment(QStringLiteral("Staff Sales Leaderboard (%1)").arg(data.staff.size()), 0xF559,
                     QColor(QStringLiteral("#059669")));
    tabs->addSegment(QStringLiteral("Dead Stock 60d+ (%1)").arg(data.deadStock.size()), 0xF071,
                     QColor(QStringLiteral("#DC2626")));
    root->addWidget(tabs);

    stack = new SmoothStackedWidget(this);
    QTableWidget* categories =
        newTable({QStringLiteral("Category"), QStringLiteral("Units Sold"), QStringLiteral("Settled Revenue"),
                  QStringLiteral("COGS"), QStringLiteral("Gross Profit"), QStringLiteral("Margin %")});
    categories->setObjectName(QStringLiteral("CategoryMarginsTable"));
    fillCategories(categories);
    QTableWidget* staff =
        newTable({QStringLiteral("Rank & Staff Member"), QStringLiteral("Receipts"), QStringLiteral("Sales Volume"),
                  QStringLiteral("Average Basket"), QStringLiteral("Commission Earned")});
    staff->setObjectName(QStringLiteral("StaffLeaderboardTable"));
    fillStaff(staff);
    QTableWidget* dead = newTable({QStringLiteral("Product & SKU"), QStringLiteral("Stock On Hand"),
                                   QStringLiteral("Capital Tied Up (At Cost)"), QStringLiteral("Days Unsold")});
    dead->setObjectName(QStringLiteral("DeadStockTable"));
    fillDeadStock(dead);
    // Adding the tables in this order gives them the page numbers that the segments send. Swapping
    // two of them would show the wrong table under a tab without any error.
    for (QTableWidget* table : {categories, staff, dead})
        stack->addWidget(table);
    root->addWidget(stack, 1);
    // The segment's index goes straight to the stack, with no mapping between the two.
    connect(tabs, &SegmentedBar::currentChanged, stack, &SmoothStackedWidget::setCurrentIndexSmooth);

    auto* footer = new QHBoxLayout;
    footer->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    // Push buttons in a dialog are auto-default unless told otherwise, and pressing Enter would
    // then close the window.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    footer->addWidget(close);
    root->addLayout(footer);
    // The size starts from what the layout asks for, at least 1080 by 680 and at most 1366 by 768.
    // A hint of 900 by 700 opens at 1080 by 700, and one of 1500 by 900 at 1366 by 768. The user
    // can still shrink it to the minimum set above.
    resize(sizeHint().expandedTo(QSize(1080, 680)).boundedTo(QSize(1366, 768)));
}

// Builds the top strip of glyph, title with caption, and export button. The texts take all the
// spare width and wrap, so a narrow window makes them taller instead of pushing the button out.
QWidget* ExecutiveInsightsDialog::buildHeader()
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    row->addWidget(IconFont::makeGlyphLabel(0xF521, QStringLiteral("#7C3AED"), 44, header), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* title =
        new QLabel(QStringLiteral("Executive Margin-by-Category, Staff Leaderboard & Dead-Stock Studio"), header);
    title->setObjectName(QStringLiteral("SectionTitle"));
    title->setWordWrap(true);
    texts->addWidget(title);
    auto* caption = new QLabel(QStringLiteral("Audit real gross profit margins by product line, rank top cashiers & "
                                              "sales reps, identify capital tied up in 60+ day dead stock, and export "
                                              "a 1-click Board Pack PDF."),
                               header);
    caption->setObjectName(QStringLiteral("Caption"));
    caption->setWordWrap(true);
    texts->addWidget(caption);
    row->addLayout(texts, 1);
    auto* exportButton = UiKit::makeIconButton(header, QStringLiteral("  Export Executive Board Pack PDF"), 0xF1C1,
                                               QStringLiteral("#FFFFFF"), 13);
    exportButton->setObjectName(QStringLiteral("PrimaryBtn"));
    // As with Close, Enter must not set this off, or a stray key press would start an export.
    exportButton->setAutoDefault(false);
    UiKit::markReadOnlyButton(exportButton);
    connect(exportButton, &QPushButton::clicked, this, &ExecutiveInsightsDialog::exportBoardPack);
    row->addWidget(exportButton, 0, Qt::AlignVCenter);
    return header;
}

// Returns an empty table with the headings in place; the fill methods set the row count
// themselves. The number of columns follows the list of headings, so a new heading needs a
// matching setItem in the fill method.
QTableWidget* ExecutiveInsightsDialog::newTable(const QStringList& columns)
{
    auto* table = new QTableWidget(0, int(columns.size()), this);
    table->setHorizontalHeaderLabels(columns);
    UiKit::styleTable(table, 44);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView* head = table->horizontalHeader();
    // The order of these two calls matters: the first sets every column to fit its contents, the
    // second then lets column 0 take the remaining width. The other way round, the stretch would
    // be overwritten.
    head->setSectionResizeMode(QHeaderView::ResizeToContents);
    head->setSectionResizeMode(0, QHeaderView::Stretch);
    return table;
}

void ExecutiveInsightsDialog::fillCategories(QTableWidget* table) const
{
    const QString cur = data.currency + u' ';
    // The rows must exist before the cells are set, since a table widget does not place an item
    // outside its current size. An empty list leaves just the headings.
    table->setRowCount(int(data.categories.size()));
    for (int r = 0; r < table->rowCount(); ++r) {
        const CategoryProfitMargin& c = data.categories[size_t(r)];
        table->setItem(r, 0, studioCell(c.category, true));
        table->setItem(r, 1, studioCell(ExecutiveInsights::oneDecimal(c.quantity)));
        table->setItem(r, 2, studioCell(cur + ExecutiveInsights::amount(c.revenue)));
        table->setItem(r, 3, studioCell(cur + ExecutiveInsights::amount(c.cost)));
        // Only a profit below zero turns red; exactly zero is still green.
        table->setItem(
            r, 4, studioCell(cur + ExecutiveInsights::amount(c.profit), true, c.profit < 0 ? kLossRed : kProfitGreen));
        // The margin is printed as a percentage already: 25 shows as "25.0%", with no scaling
        // here.
        table->setItem(r, 5, studioCell(ExecutiveInsights::oneDecimal(c.marginPercent) + u'%'));
    }
}

void ExecutiveInsightsDialog::fillStaff(QTableWidget* table) const
{
    const QString cur = data.currency + u' ';
    table->setRowCount(int(data.staff.size()));
    for (int r = 0; r < table->rowCount(); ++r) {
        const StaffSalesLeaderboardEntry& s = data.staff[size_t(r)];
        // The rank is the row number plus one, the same rule as in the board pack, so screen and
        // paper number the staff alike. Sorting the list in one place only would make them differ.
        table->setItem(r, 0, studioCell(QStringLiteral("#%1  %2").arg(QString::number(r + 1), s.salesperson), true));
        table->setItem(r, 1, studioCell(QString::number(s.salesCount)));
        table->setItem(r, 2, studioCell(cur + ExecutiveInsights::amount(s.salesTotal)));
        table->setItem(r, 3, studioCell(cur + ExecutiveInsights::amount(s.averageSale)));
        table->setItem(r, 4, studioCell(cur + ExecutiveInsights::amount(s.commission)));
    }
}

void ExecutiveInsightsDialog::fillDeadStock(QTableWidget* table) const
{
    const QString cur = data.currency + u' ';
    table->setRowCount(int(data.deadStock.size()));
    for (int r = 0; r < table->rowCount(); ++r) {
        const DeadStockItem& d = data.deadStock[size_t(r)];
        // Empty for an item that has sold, in which case the last column shows its day count.
        const QString never = ExecutiveInsights::neverSoldText(d);
        // The code in brackets is left out when there is none, so no empty "[]" follows the name.
        table->setItem(r, 0, studioCell(d.sku.isEmpty() ? d.name : d.name + QStringLiteral(" [") + d.sku + u']'));
        table->setItem(r, 1, studioCell(ExecutiveInsights::oneDecimal(d.quantity) + u' ' + d.unit));
        table->setItem(r, 2, studioCell(cur + ExecutiveInsights::amount(d.stockValue), true, kLossRed));
        table->setItem(r, 3, studioCell(never.isEmpty() ? QStringLiteral("%1 days").arg(d.daysSinceLastSale) : never));
    }
}

// The day is written year first, so packs saved in one folder sort by date. Two exports on the
// same day are offered the same name.
QString ExecutiveInsightsDialog::proposedFileName()
{
    return QStringLiteral("ZuvenikaRovez_Executive_Board_Pack_") + Clock::today().toString(Qt::ISODate)
        + QStringLiteral(".pdf");
}

void ExecutiveInsightsDialog::exportBoardPack()
{
    const QString path = RegisterDialog::askSavePath(this, QStringLiteral("Export Executive Board Pack PDF"),
                                                     proposedFileName(), QStringLiteral("PDF Document (*.pdf)"));
    // An empty path means no file was chosen, so the method ends without writing or showing a
    // message.
    if (path.isEmpty())
        return;
    // A missing writer is handled like a failed write, and the test comes first so that an empty
    // one is never called. The message shows the path, so the user can see which file was not
    // written.
    if (!writePack || !writePack(path)) {
        UiKit::showToast(this, QStringLiteral("File not saved"), path, true);
        return;
    }
    // Reached only after the writer has reported success, so a file that failed to be written is
    // not opened.
    WrittenFileOpener::open(path);
    UiKit::showToast(this, QStringLiteral("Executive Board Pack Exported"), path);
}

} // namespace zuvenika
