// The widgets of the documents page: header and its buttons, the segment bar, the four tiles and
// the card with the filters and the list.
#include "pages/documents/DocumentsPage.h"

#include "pages/documents/DocumentListModel.h"
#include "ui/tables/CellWidgets.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/tables/TableViewStack.h"
#include "ui/UiKit.h"
#include "ui/tables/RowsInView.h"
#include "ui/widgets/ScrollingPage.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

namespace {

// One entry of the segment bar. Its place in kSegments is its identity: the bar reports only an
// index, and rebuildNow and openNewDocumentDialog turn that index into document types.
struct Segment
{
    const char* label;
    // Code point of the entry's glyph in the icon font.
    char32_t glyph;
    // Hex colour text, turned into a QColor when buildContent adds the segment.
    const char* accent;
};

// The order is a contract with segmentHolds and typeOfSegment, which count from 0 in the same
// order. Index 3, "LPOs", lists purchase_order rows and starts a new document as purchase_order;
// index 7, "Statements", lists financial_statement rows but starts a new document as an invoice.
// Moving or inserting an entry means changing both functions too.
constexpr Segment kSegments[] = {
    {"All Docs", 0xF5FD, "#4F46E5"},       {"Invoices", 0xF571, "#2563EB"},    {"Receipts", 0xF543, "#059669"},
    {"LPOs", 0xF0D1, "#D97706"},           {"Quotations", 0xF15C, "#0284C7"},  {"Delivery & GRN", 0xF468, "#0D9488"},
    {"Credit / Debit", 0xF2EA, "#E11D48"}, {"Statements", 0xF24E, "#7C3AED"},
};

// One line of a filter box: the text shown and the key kept behind it as item data. Rebuilding the
// list reads the key alone, so a label can be reworded freely.
struct FilterEntry
{
    const char* label;
    // An empty key means no restriction by this filter.
    const char* key;
};

// Apart from the empty first entry, the keys are doc_type values and must match them letter for
// letter. A chosen type replaces the segment instead of narrowing it: with "Receipts" on show and
// "quote" picked here, the list holds quotations.
constexpr FilterEntry kTypeEntries[] = {
    {"All Submenu Types", ""},
    {"Tax Invoices (INV)", "invoice"},
    {"Proforma Invoices (PRF)", "proforma_invoice"},
    {"Sales Receipts (RCP)", "receipt"},
    {"Payment Vouchers (PV)", "payment_voucher"},
    {"Purchase Orders (LPO)", "purchase_order"},
    {"Quotations / Estimates (QUO)", "quote"},
    {"Delivery Notes (DLV)", "delivery_note"},
    {"Goods Received Notes (GRN)", "grn"},
    {"Credit Notes (CRN)", "credit_note"},
    {"Debit Notes (DBN)", "debit_note"},
    {"Financial Statements (TB / BS / P&L)", "financial_statement"},
};

// These keys are not compared with the stored status directly. "paid" keeps what
// DocumentRowLook::settledForFiltering calls settled; "unpaid" keeps what is neither settled nor
// void, so an unsettled void document appears under "All Statuses" alone.
constexpr FilterEntry kStatusEntries[] = {
    {"All Statuses", ""},
    {"Paid / Finalized", "paid"},
    {"Open / Sent / Pending", "unpaid"},
};

// Fills a filter box from one of the tables above; N comes from the array itself, so a new entry
// needs no count changed. The minimum width is not set here but left to fitToWidth, which runs
// again whenever the page is rebuilt.
template <size_t N>
QComboBox* makeFilter(const FilterEntry (&entries)[N], const QString& objectName, int minWidth, int shownEntries,
                      QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    // As wide as its first entries need (the type filter: "all"), leaving the room to the search;
    // the open list shows the longer ones whole.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The first item added becomes the current one, so a box starts on its entry with the empty
    // key. Nothing is connected yet, so filling it starts no refresh.
    for (const FilterEntry& e : entries)
        box->addItem(QString::fromUtf8(e.label), QString::fromLatin1(e.key));
    // Both numbers travel with the box as properties; fitToWidth reads them back by these exact
    // names, and a misspelt name would silently read as 0.
    box->setProperty("shownEntries", shownEntries);
    box->setProperty("leastWidth", minWidth);
    // The open list takes the width of its longest entry, which may be much wider than the closed
    // box.
    box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + 24);
    return box;
}

} // namespace

// Shared by the header and the filter row. An empty object name, a glyph of 0 or an empty tool tip
// leaves that part unset. The caller connects the button and places it in a layout.
QPushButton* DocumentsPage::makeButton(const QString& text, const QString& objectName, char32_t glyph,
                                       const QColor& colour, int glyphSize, QWidget* parent, const QString& toolTip)
{
    auto* b = new QPushButton(text, parent);
    if (!objectName.isEmpty())
        b->setObjectName(objectName);
    if (glyph)
        b->setIcon(IconFont::icon(glyph, colour, glyphSize));
    b->setCursor(Qt::PointingHandCursor);
    if (!toolTip.isEmpty())
        b->setToolTip(toolTip);
    return b;
}

// Builds the page from top to bottom and keeps the layouts that fitToWidth later moves widgets
// between. It puts no data in: the figures and rows come from rebuildNow.
void DocumentsPage::buildContent()
{
    // On a low window the page scrolls; its list keeps five rows.
    QVBoxLayout* layout = ScrollingPage::column(this);
    pageColumn = layout;
    layout->setContentsMargins(28, 22, 28, 22);
    layout->setSpacing(14);
    layout->addWidget(buildHeader());
    // A spare line under the header, holding only a stretch until fitToWidth moves the header
    // buttons here on a narrow page. The stretch comes first and so pushes them to the right edge.
    actionsBelowRow = new QHBoxLayout;
    actionsBelowRow->setContentsMargins(0, 0, 0, 0);
    actionsBelowRow->addStretch();
    layout->addLayout(actionsBelowRow);

    segmentBar = new SegmentedBar(this);
    segmentBar->setObjectName(QStringLiteral("DocumentSegments"));
    for (const Segment& s : kSegments)
        segmentBar->addSegment(QString::fromUtf8(s.label), s.glyph, QColor(QLatin1String(s.accent)));
    // Connected after the segments are added, so a signal sent while adding them cannot reach the
    // page before its tiles and list exist.
    connect(segmentBar, &SegmentedBar::currentChanged, this, &DocumentsPage::onSegmentChanged);
    layout->addWidget(segmentBar);

    layout->addWidget(buildTiles());
    // The list card alone has a stretch factor, so spare height goes to the rows.
    layout->addWidget(buildListCard(), 1);
}

// UiKit::makePageHeader hands back the header and, through headerActionsSlot, the layout beside
// the title where the buttons go.
QWidget* DocumentsPage::buildHeader()
{
    QWidget* header = UiKit::makePageHeader(
        QStringLiteral("Documents & LPOs Center"),
        QStringLiteral("Generate, search & reprint Invoices, Receipts, LPOs (Local Purchase Orders), Quotations, "
                       "Delivery Notes, Trial Balance & Balance Sheet"),
        0xF571, QStringLiteral("#4F46E5"), this, &headerActionsSlot);
    // The four buttons share one holder so that fitToWidth can measure them by one size hint and
    // move them in one step.
    headerActions = new QWidget(header);
    auto* actions = new QHBoxLayout(headerActions);
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(8);
    headerActionsSlot->addWidget(headerActions);
    // The header buttons are members because applyRights shows and enables them only for a role
    // with full access to documents.invoices.
    recurringButton = makeButton(
        QStringLiteral("  Recurring"), QString(), 0xF021, QColor(0x7C3AED), 13, headerActions,
        QStringLiteral("Manage automated Recurring Retainer Invoices (Weekly, Monthly, Quarterly, Annual)"));
    newLpoButton = makeButton(QStringLiteral("  + New LPO"), QString(), 0xF0D1, QColor(0xD97706), 14, headerActions,
                              QStringLiteral("Generate an official Local Purchase Order (LPO) for a supplier/vendor"));
    statementButton = makeButton(
        QStringLiteral("  + Trial Balance / Balance Sheet"), QString(), 0xF24E, QColor(0x059669), 14, headerActions,
        QStringLiteral("Generate, verify & archive an official Trial Balance, Balance Sheet, or P&L Statement"));
    primaryButton = makeButton(QStringLiteral("  New Invoice / Document"), QStringLiteral("PrimaryBtn"), 0xF067,
                               Qt::white, 14, headerActions);
    connect(recurringButton, &QPushButton::clicked, this, &DocumentsPage::openRecurringInvoicesDialog);
    // A named type is passed on to the editor together with a flag saying it was asked for,
    // whatever segment is on show.
    connect(newLpoButton, &QPushButton::clicked, this,
            [this] { openNewDocumentDialog(QStringLiteral("purchase_order")); });
    connect(statementButton, &QPushButton::clicked, this, &DocumentsPage::openGenerateStatementDialog);
    // The empty type lets the segment decide: on "Receipts", index 2, the editor starts on a
    // receipt.
    connect(primaryButton, &QPushButton::clicked, this, [this] { openNewDocumentDialog(QString()); });
    for (QPushButton* b : {recurringButton, newLpoButton, statementButton, primaryButton})
        actions->addWidget(b);
    return header;
}

// Each tile hands back its value label through a pointer, and rebuildNow writes the figures into
// those labels. A click runs the tile's own lambda.
QWidget* DocumentsPage::buildTiles()
{
    auto* row = new QWidget(this);
    auto* tiles = new QHBoxLayout(row);
    tiles->setContentsMargins(0, 0, 0, 0);
    tiles->setSpacing(14);
    // Kept as a member, unlike the other three cards, because applyRights hides it from roles
    // without a right to revenue figures.
    paidCard = UiKit::makeKpiCard(QStringLiteral("PAID & RECEIPTS"), QStringLiteral("Settled revenue collected"),
                                  0xF058, QStringLiteral("#10B981"), &paidValue, row,
                                  [this] { openPaidSalesDetail(); });
    QFrame* open = UiKit::makeKpiCard(QStringLiteral("OPEN INVOICES"), QStringLiteral("Unpaid & partial invoices"),
                                      0xF017, QStringLiteral("#F59E0B"), &openValue, row,
                                      [this] { showOpenInvoices(); });
    QFrame* orders = UiKit::makeKpiCard(QStringLiteral("LPOs & QUOTES"), QStringLiteral("Active LPOs & client quotes"),
                                        0xF0D1, QStringLiteral("#D97706"), &ordersValue, row,
                                        [this] { showOrdersAndQuotes(); });
    QFrame* archived = UiKit::makeKpiCard(QStringLiteral("ARCHIVED DOCS"), QStringLiteral("Searchable reprint history"),
                                          0xF571, QStringLiteral("#4F46E5"), &archivedValue, row,
                                          [this] { showArchive(); });
    // fitToWidth walks this list to decide on the "Details" hints, so a new tile belongs here as
    // well as in the row.
    kpiCards = {paidCard, open, orders, archived};
    for (QFrame* card : std::as_const(kpiCards))
        tiles->addWidget(card, 1);
    return row;
}

// Builds the filter line, the table and its empty state. The search box starts in the filter line,
// and fitToWidth may lift it into the row above.
QFrame* DocumentsPage::buildListCard()
{
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("Card"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(12);

    auto* filters = new QHBoxLayout;
    filters->setSpacing(10);
    searchEdit = new QLineEdit(card);
    searchEdit->setObjectName(QStringLiteral("DocumentSearch"));
    searchEdit->setPlaceholderText(QStringLiteral("Search past documents by number (INV, LPO, QUO, TB, BS), customer, "
                                                  "supplier, notes, or amount..."));
    searchEdit->setClearButtonEnabled(true);
    IconFont::attachLeadingIcon(searchEdit, 0xF002, QColor(0x64748B));
    // The type box is sized for its first entry alone, the status box for all three of its
    // entries.
    typeFilter = makeFilter(kTypeEntries, QStringLiteral("DocumentTypeFilter"), 195, 1, card);
    statusFilter = makeFilter(kStatusEntries, QStringLiteral("DocumentStatusFilter"), 175, 3, card);
    // In a button's text a doubled ampersand draws as one; a single one would be taken as a
    // shortcut mark. The tool tips need no doubling.
    QPushButton* rfq = makeButton(QStringLiteral("  Supplier RFQ && Bids"), QString(), 0xF24E, QColor(0x0284C7), 13,
                                  card,
                                  QStringLiteral("Request-for-Quotation & Multi-Vendor Bid Comparison Matrix (RFQ-XXXX) "
                                                 "with 1-Click Winning LPO Generation"));
    QPushButton* projects = makeButton(QStringLiteral("  Projects && Retention"), QString(), 0xF1AD, QColor(0x7C3AED),
                                       13, card,
                                       QStringLiteral("Multi-Milestone Project Progress Billing (IPC Invoices), 5%–10% "
                                                      "Retention Ledger & Release Certificates (PRJ-XXXX)"));
    // The search and both filters lead to the same refresh, as the rows depend on all three
    // together.
    connect(searchEdit, &QLineEdit::textChanged, this, &DocumentsPage::refresh);
    connect(typeFilter, &QComboBox::currentIndexChanged, this, &DocumentsPage::refresh);
    connect(statusFilter, &QComboBox::currentIndexChanged, this, &DocumentsPage::refresh);
    connect(rfq, &QPushButton::clicked, this, &DocumentsPage::openSupplierRfqMatrixDialog);
    connect(projects, &QPushButton::clicked, this, &DocumentsPage::openProjectContractsDialog);
    // Added to the column before the filter line, so it lies above it. It is empty until the
    // search box moves in.
    searchAboveRow = new QHBoxLayout;
    searchAboveRow->setContentsMargins(0, 0, 0, 0);
    column->addLayout(searchAboveRow);
    filterRow = filters;
    filters->addWidget(searchEdit, 1);
    filters->addWidget(typeFilter);
    filters->addWidget(statusFilter);
    // With the search box in this line, its stretch of 1 takes the spare width and this spacer
    // gets none. Once the box has moved up, the spacer expands and keeps the two buttons at the
    // right.
    filters->addStretch(0);
    filters->addWidget(rfq);
    filters->addWidget(projects);
    column->addLayout(filters);

    // The page owns the model, since setModel does not take ownership.
    model = new DocumentListModel(this);
    tableStack = new TableViewStack(card);
    table = new QTableView(tableStack);
    table->setObjectName(QStringLiteral("DocumentTable"));
    table->setModel(model);
    UiKit::styleTable(table, 48);
    RowsInView::keep(table);
    // A double click opens the row through onRowDoubleClicked, so it must not start a cell editor.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->viewport()->setCursor(Qt::PointingHandCursor);
    // Rows of one fixed height and columns measured on the rows on screen: a long list is never
    // measured row by row.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(48);
    QHeaderView* header = table->horizontalHeader();
    header->setMinimumSectionSize(50);
    header->setResizeContentsPrecision(0);
    // PartyDate takes whatever width the other columns leave, so the table fills its card.
    for (int c = 0; c < DocumentListModel::ColumnCount; ++c)
        header->setSectionResizeMode(c, c == DocumentListModel::PartyDate ? QHeaderView::Stretch
                                                                          : QHeaderView::ResizeToContents);
    connect(table, &QTableView::doubleClicked, this, &DocumentsPage::onRowDoubleClicked);
    // Only the rows on screen carry chips and buttons; scrolling or resizing brings them to more.
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, &DocumentsPage::fillShownRows);
    // The range changes when the table's height or its number of rows does, even if the scroll
    // position stays put.
    connect(table->verticalScrollBar(), &QScrollBar::rangeChanged, this, &DocumentsPage::fillShownRows);
    // Rows filled while the table was hidden (the page built or refreshed out of sight, the empty
    // state on show) got nothing: the table's own show fills them.
    table->installEventFilter(this);

    auto* empty = new EmptyStateWidget(
        0xF571, QStringLiteral("#6366F1"), QStringLiteral("No matching documents in this submenu yet"),
        QStringLiteral("Create an Invoice, LPO (Local Purchase Order), Quotation, Delivery Note, or archive a Trial "
                       "Balance / Balance Sheet snapshot."),
        QStringLiteral("Create Document / LPO"), tableStack);
    connect(empty, &EmptyStateWidget::actionClicked, this, [this] { openNewDocumentDialog(QString()); });
    // rebuildNow calls syncState after each change of rows, so the stack can follow the new row
    // count.
    tableStack->setViews(table, empty);
    column->addWidget(tableStack, 1);
    return card;
}

// Settles what depends on the page's width, and can be called repeatedly because each move happens
// only when needed. rebuildNow calls it after applyRights, as hidden buttons and a hidden tile
// change the room required.
void DocumentsPage::fitToWidth()
{
    if (!built)
        return;
    // The room of the page's column, with a scroll bar's width kept for when it scrolls.
    const QMargins m = pageColumn->contentsMargins();
    // With a width of 1300, side margins of 28 and a scroll bar of 16, the room is 1228. Reserving
    // the bar at all times keeps the layout from flipping when it appears.
    const int room = width() - m.left() - m.right() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);

    // The header buttons stay beside the title while the title and they fit on one line.
    auto* title = findChild<QLabel*>(QStringLiteral("PageTitle"));
    // A title 400 wide and buttons 700 wide need 44 + 14 + 400 + 14 + 700 = 1172, so they stay on
    // one line in a room of 1228 and part below 1172.
    const int besideNeeds = 44 + 14 + (title ? title->sizeHint().width() : 0) + 14 + headerActions->sizeHint().width();
    const bool below = room < besideNeeds;
    QHBoxLayout* target = below ? actionsBelowRow : headerActionsSlot;
    // Nothing moves if the target row already holds the buttons.
    if (target->indexOf(headerActions) < 0) {
        (below ? headerActionsSlot : actionsBelowRow)->removeWidget(headerActions);
        target->addWidget(headerActions);
    }

    // The filters are as wide as their first entries need in the font the style sheet gave them.
    for (QComboBox* box : {typeFilter, statusFilter}) {
        int widest = 0;
        for (int i = 0; i < std::min(box->property("shownEntries").toInt(), box->count()); ++i)
            widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
        // A text 130 wide gives 230; one 80 wide gives 180, which the least width of 195 for the
        // type box overrides.
        box->setMinimumWidth(std::max(box->property("leastWidth").toInt(), widest + 100)); // padding and arrow
    }

    // The search gets a line of its own when the filters and buttons would leave it too little.
    const bool searchAbove = room - 40 < 1260;
    QHBoxLayout* searchTarget = searchAbove ? searchAboveRow : filterRow;
    // A room of 1228 leaves 1188, under 1260, so the search goes above; from a room of 1300 it
    // stays in line. Back in the filter line it must be inserted at 0 to stand before the filters.
    if (searchTarget->indexOf(searchEdit) < 0) {
        (searchAbove ? filterRow : searchAboveRow)->removeWidget(searchEdit);
        if (searchAbove)
            searchAboveRow->addWidget(searchEdit, 1);
        else
            filterRow->insertWidget(0, searchEdit, 1);
    }

    // The tiles keep their "Details" hint (the text and its chevron) while every caption on show
    // still fits beside it; they all drop it together, so the row reads alike.
    QList<QWidget*> hints;
    bool hintsFit = true;
    for (QFrame* card : std::as_const(kpiCards)) {
        auto* top = card->layout() && card->layout()->count() ? card->layout()->itemAt(0)->layout() : nullptr;
        // Relies on the card's first item being a row with the caption at 0 and the hint's two
        // parts at 1 and 2. A card built otherwise is skipped.
        if (!top || top->count() < 4 || !top->itemAt(0)->widget())
            continue;
        QWidget* caption = top->itemAt(0)->widget();
        caption->ensurePolished(); // its look (and width) comes from the style sheet
        int needed = caption->sizeHint().width();
        // Size hints are measured rather than actual widths, so hints already hidden still count
        // and can return when there is room.
        for (int i = 1; i <= 2; ++i)
            if (QWidget* w = top->itemAt(i)->widget()) {
                w->ensurePolished();
                needed += w->sizeHint().width() + top->spacing();
                hints << w;
            }
        const QMargins cm = card->layout()->contentsMargins();
        // A card 300 wide with margins of 16 and a spacing of 8 has 300 - 32 - 34 - 2 - 16 = 216.
        // A hidden card's hints join the list, but its width has no say.
        const int cardRoom = card->width() - cm.left() - cm.right() - 34 - 2 - 2 * top->spacing();
        if (!card->isHidden() && needed > cardRoom)
            hintsFit = false;
    }
    for (QWidget* w : std::as_const(hints))
        w->setVisible(hintsFit);

    // Row buttons with words need a wide table; on a narrower one they show their glyphs (their
    // tool tips still say what they do).
    const bool compact = table->viewport()->width() < 1180;
    // Acts only when the width crosses the limit. The old buttons are given back and the record of
    // filled rows is cleared before fillShownRows runs, with compactRows already switched for the
    // new ones.
    if (compact != compactRows) {
        compactRows = compact;
        for (int row : std::as_const(rowsWithWidgets))
            CellWidgets::giveBack(table, model->index(row, DocumentListModel::Actions));
        rowsWithWidgets.clear();
        fillShownRows();
    }
}

} // namespace zuvenika
