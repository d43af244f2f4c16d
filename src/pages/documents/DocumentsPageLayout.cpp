// The widgets of the documents page: header and its buttons, the segment bar, the four tiles and
// the card with the filters and the list.
#include "pages/documents/DocumentsPage.h"

#include "pages/documents/DocumentListModel.h"
#include "ui/EmptyStateWidget.h"
#include "ui/IconFont.h"
#include "ui/SegmentedBar.h"
#include "ui/TableViewStack.h"
#include "ui/UiKit.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

struct Segment
{
    const char* label;
    char32_t glyph;
    const char* accent;
};

constexpr Segment kSegments[] = {
    {"All Docs", 0xF5FD, "#4F46E5"},       {"Invoices", 0xF571, "#2563EB"},    {"Receipts", 0xF543, "#059669"},
    {"LPOs", 0xF0D1, "#D97706"},           {"Quotations", 0xF15C, "#0284C7"},  {"Delivery & GRN", 0xF468, "#0D9488"},
    {"Credit / Debit", 0xF2EA, "#E11D48"}, {"Statements", 0xF24E, "#7C3AED"},
};

struct FilterEntry
{
    const char* label;
    const char* key;
};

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

constexpr FilterEntry kStatusEntries[] = {
    {"All Statuses", ""},
    {"Paid / Finalized", "paid"},
    {"Open / Sent / Pending", "unpaid"},
};

template <size_t N>
QComboBox* makeFilter(const FilterEntry (&entries)[N], const QString& objectName, int minWidth, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setMinimumWidth(minWidth);
    for (const FilterEntry& e : entries)
        box->addItem(QString::fromUtf8(e.label), QString::fromLatin1(e.key));
    return box;
}

} // namespace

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

void DocumentsPage::buildContent()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 22, 28, 22);
    layout->setSpacing(14);
    layout->addWidget(buildHeader());

    segmentBar = new SegmentedBar(this);
    segmentBar->setObjectName(QStringLiteral("DocumentSegments"));
    for (const Segment& s : kSegments)
        segmentBar->addSegment(QString::fromUtf8(s.label), s.glyph, QColor(QLatin1String(s.accent)));
    connect(segmentBar, &SegmentedBar::currentChanged, this, &DocumentsPage::onSegmentChanged);
    layout->addWidget(segmentBar);

    layout->addWidget(buildTiles());
    layout->addWidget(buildListCard(), 1);
}

QWidget* DocumentsPage::buildHeader()
{
    QHBoxLayout* actions = nullptr;
    QWidget* header = UiKit::makePageHeader(
        QStringLiteral("Documents & LPOs Center"),
        QStringLiteral("Generate, search & reprint Invoices, Receipts, LPOs (Local Purchase Orders), Quotations, "
                       "Delivery Notes, Trial Balance & Balance Sheet"),
        0xF571, QStringLiteral("#4F46E5"), this, &actions);
    recurringButton = makeButton(
        QStringLiteral("  Recurring"), QString(), 0xF021, QColor(0x7C3AED), 13, header,
        QStringLiteral("Manage automated Recurring Retainer Invoices (Weekly, Monthly, Quarterly, Annual)"));
    newLpoButton = makeButton(QStringLiteral("  + New LPO"), QString(), 0xF0D1, QColor(0xD97706), 14, header,
                              QStringLiteral("Generate an official Local Purchase Order (LPO) for a supplier/vendor"));
    statementButton = makeButton(
        QStringLiteral("  + Trial Balance / Balance Sheet"), QString(), 0xF24E, QColor(0x059669), 14, header,
        QStringLiteral("Generate, verify & archive an official Trial Balance, Balance Sheet, or P&L Statement"));
    primaryButton = makeButton(QStringLiteral("  + New Invoice / Document"), QStringLiteral("PrimaryBtn"), 0xF067,
                               Qt::white, 14, header);
    connect(recurringButton, &QPushButton::clicked, this, &DocumentsPage::openRecurringInvoicesDialog);
    connect(newLpoButton, &QPushButton::clicked, this,
            [this] { openNewDocumentDialog(QStringLiteral("purchase_order")); });
    connect(statementButton, &QPushButton::clicked, this, &DocumentsPage::openGenerateStatementDialog);
    connect(primaryButton, &QPushButton::clicked, this, [this] { openNewDocumentDialog(QString()); });
    for (QPushButton* b : {recurringButton, newLpoButton, statementButton, primaryButton})
        actions->addWidget(b);
    return header;
}

QWidget* DocumentsPage::buildTiles()
{
    auto* row = new QWidget(this);
    auto* tiles = new QHBoxLayout(row);
    tiles->setContentsMargins(0, 0, 0, 0);
    tiles->setSpacing(14);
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
    for (QFrame* card : {paidCard, open, orders, archived})
        tiles->addWidget(card, 1);
    return row;
}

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
    typeFilter = makeFilter(kTypeEntries, QStringLiteral("DocumentTypeFilter"), 195, card);
    statusFilter = makeFilter(kStatusEntries, QStringLiteral("DocumentStatusFilter"), 175, card);
    QPushButton* rfq = makeButton(QStringLiteral("  Supplier RFQ && Bids"), QString(), 0xF24E, QColor(0x0284C7), 13,
                                  card,
                                  QStringLiteral("Request-for-Quotation & Multi-Vendor Bid Comparison Matrix (RFQ-XXXX) "
                                                 "with 1-Click Winning LPO Generation"));
    QPushButton* projects = makeButton(QStringLiteral("  Projects && Retention"), QString(), 0xF1AD, QColor(0x7C3AED),
                                       13, card,
                                       QStringLiteral("Multi-Milestone Project Progress Billing (IPC Invoices), 5%–10% "
                                                      "Retention Ledger & Release Certificates (PRJ-XXXX)"));
    connect(searchEdit, &QLineEdit::textChanged, this, &DocumentsPage::refresh);
    connect(typeFilter, &QComboBox::currentIndexChanged, this, &DocumentsPage::refresh);
    connect(statusFilter, &QComboBox::currentIndexChanged, this, &DocumentsPage::refresh);
    connect(rfq, &QPushButton::clicked, this, &DocumentsPage::openSupplierRfqMatrixDialog);
    connect(projects, &QPushButton::clicked, this, &DocumentsPage::openProjectContractsDialog);
    filters->addWidget(searchEdit, 1);
    filters->addWidget(typeFilter);
    filters->addWidget(statusFilter);
    filters->addWidget(rfq);
    filters->addWidget(projects);
    column->addLayout(filters);

    model = new DocumentListModel(this);
    table = new QTableView(card);
    table->setObjectName(QStringLiteral("DocumentTable"));
    table->setModel(model);
    UiKit::styleTable(table, 48);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->viewport()->setCursor(Qt::PointingHandCursor);
    // Rows of one fixed height and columns measured on the rows on screen: a long list is never
    // measured row by row.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(48);
    QHeaderView* header = table->horizontalHeader();
    header->setMinimumSectionSize(50);
    header->setResizeContentsPrecision(0);
    for (int c = 0; c < DocumentListModel::ColumnCount; ++c)
        header->setSectionResizeMode(c, c == DocumentListModel::PartyDate ? QHeaderView::Stretch
                                                                          : QHeaderView::ResizeToContents);
    connect(table, &QTableView::doubleClicked, this, &DocumentsPage::onRowDoubleClicked);
    // Only the rows on screen carry chips and buttons; scrolling or resizing brings them to more.
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, &DocumentsPage::fillShownRows);
    connect(table->verticalScrollBar(), &QScrollBar::rangeChanged, this, &DocumentsPage::fillShownRows);

    auto* empty = new EmptyStateWidget(
        0xF571, QStringLiteral("#6366F1"), QStringLiteral("No matching documents in this submenu yet"),
        QStringLiteral("Create an Invoice, LPO (Local Purchase Order), Quotation, Delivery Note, or archive a Trial "
                       "Balance / Balance Sheet snapshot."),
        QStringLiteral("Create Document / LPO"), card);
    connect(empty, &EmptyStateWidget::actionClicked, this, [this] { openNewDocumentDialog(QString()); });
    tableStack = new TableViewStack(table, empty, card);
    column->addWidget(tableStack, 1);
    return card;
}

} // namespace zuvenika
