// The KPI detail dialog: its header for the mode, the tiles, the searchable table and the footer;
// one store read per turn of the event loop however many changes arrive in it; the search over
// what was read.
#include "dialogs/kpi/KpiDetailDialog.h"

#include "core/AccessLevel.h"
#include "core/AppConstants.h"
#include "core/Clock.h"
#include "core/PermissionMatrix.h"
#include "dialogs/kpi/DocumentPreviewDialog.h"
#include "dialogs/kpi/KpiBreakdown.h"
#include "dialogs/kpi/KpiDetailTableModel.h"
#include "store/VaultDatabase.h"
#include "store/ledger/ProfitFigures.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"
#include "ui/tables/TableViewStack.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/EmptyStateWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// A tile's figure in the theme's text colour, at the size given.
QString figureStyle(int pixels)
{
    // The colour is read from the theme at each call, so a style built later takes the colour of
    // that moment.
    return QStringLiteral("QLabel { color: %1; font-size: %2px; font-weight: 800; border: none; "
                          "background: transparent; }")
        .arg(Theme::textPrimary().name())
        .arg(pixels);
}

// The fixed texts and colours of one mode, kept as plain literals so the table below can be
// constexpr; configureModeMetadata turns them into Qt strings.
struct ModeLook
{
    const char* title;
    const char* subtitle; // after the date for modes 0 and 1
    const char* accent;
    char32_t glyph;
    // A page name, optionally followed by a colon and a view of that page. applyRights uses the
    // part before the colon, while navigateRequested sends the whole key.
    const char* navigationKey;
    // This becomes the text of a button, where Qt reads a single ampersand as a shortcut mark, so
    // a visible one is written twice.
    const char* navigationLabel;
};

// The table is indexed directly by the mode's value, so its rows must stay in the order of the
// Mode enum, and a new mode needs its row at the matching place.
constexpr ModeLook kModeLooks[] = {
    {"Today's Sales Breakdown", "  ·  Paid POS sales & settled invoices today", "#10B981", 0xF555, "documents:paid",
     "Open Sales && Invoices"},
    {"This Month's Revenue Breakdown", "  ·  All paid receipts & settled invoices this calendar month", "#4F46E5",
     0xF571, "documents:paid", "Open Sales && Invoices"},
    {"Low-Stock & Reorder Breakdown", "Active products at or below their reorder alert threshold", "#F59E0B", 0xF071,
     "inventory:low", "Open Products && Stock"},
    {"Unpaid Invoices Breakdown", "Open draft & sent customer invoices awaiting settlement", "#EF4444", 0xF017,
     "documents:unpaid", "Open Unpaid Invoices"},
    {"All Paid Sales & Settled Invoices", "Complete history of collected counter sales and paid customer invoices",
     "#10B981", 0xF51E, "documents:paid", "Open Sales && Invoices"},
    {"VAT & Tax Collected Breakdown", "Output VAT of the sales, settled or not, less input VAT of the bills", "#4F46E5",
     0xF19C, "reports", "Open Reports Center"},
    {"Inventory Valuation & Profit Margin",
     "Item-by-item buying cost, retail value, and estimated gross profit on current stock", "#0EA5E9", 0xF54E,
     "inventory:all", "Open Products && Stock"},
};

QPushButton* headerButton(const QString& text, char32_t glyph, const QColor& colour, int size, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setIcon(IconFont::icon(glyph, colour, size));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

KpiDetailDialog::KpiDetailDialog(Mode mode, VaultDatabase* vault, SyncEngine* syncEngine, QWidget* parent)
    : QDialog(parent)
    , mode(mode)
    , vault(vault)
    , core(vault)
    , syncEngine(syncEngine)
    , lastRead(std::make_unique<KpiBreakdown>())
{
    // This runs before the builders because they read the title, accent colour, badge glyph and
    // navigation key that it sets.
    configureModeMetadata();
    setWindowTitle(titleText + QStringLiteral(" — Zuvenika Rovez"));
    resize(1100, 660);
    setMinimumSize(900, 520);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 20, 24, 18);
    root->setSpacing(16);
    buildHeader(root);
    buildTiles(root);
    buildCard(root);
    buildFooter(root);

    refreshTimer = new QTimer(this);
    // An interval of zero fires once control is back in the event loop. Ten changes announced in
    // one turn therefore lead to one read.
    refreshTimer->setSingleShot(true);
    refreshTimer->setInterval(0);
    connect(refreshTimer, &QTimer::timeout, this, &KpiDetailDialog::refresh);
    // Without a vault the dialog still opens, with its placeholder tiles and no signals to follow.
    if (vault) {
        connect(core, &VaultCore::dataChanged, this, &KpiDetailDialog::scheduleRefresh);
        connect(vault, &VaultDatabase::permissionsChanged, this, &KpiDetailDialog::scheduleRefresh);
    }
    // The first read is made directly and not through the timer, so the dialog has its figures
    // before it is shown. It has to follow the builders, since it writes into their tiles, table
    // and labels.
    refresh();
}

KpiDetailDialog::~KpiDetailDialog()
{
    // The table goes after this class's members: nothing it does on its way out may reach them.
    table->removeEventFilter(this);
    table->viewport()->removeEventFilter(this);
    // Cuts both of the scroll bar's connections to fillShownRows, which could otherwise still run
    // while the table is torn down.
    table->verticalScrollBar()->disconnect(this);
}

void KpiDetailDialog::configureModeMetadata()
{
    // Guards the table lookup below. A mode outside the range leaves the texts and the navigation
    // key empty, and buildHeader then adds no navigation button.
    if (mode < TodaySales || mode > InventoryValuation)
        return;
    const ModeLook& look = kModeLooks[mode];
    titleText = QString::fromUtf8(look.title);
    subtitleText = QString::fromUtf8(look.subtitle);
    // The subtitles of these two modes begin with a spaced dot, so the date or month put in front
    // reads as one line with them.
    if (mode == TodaySales)
        subtitleText.prepend(Clock::today().toString(QStringLiteral("dddd, d MMMM yyyy")));
    else if (mode == MonthRevenue)
        subtitleText.prepend(Clock::today().toString(QStringLiteral("MMMM yyyy")));
    accentColor = QString::fromLatin1(look.accent);
    badgeGlyph = look.glyph;
    navigationKey = QString::fromLatin1(look.navigationKey);
    navigationLabel = QString::fromUtf8(look.navigationLabel);
}

void KpiDetailDialog::buildHeader(QVBoxLayout* root)
{
    auto* header = new QHBoxLayout;
    header->setSpacing(14);
    header->addWidget(IconFont::makeBadge(badgeGlyph, accentColor, 44, this));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new QLabel(titleText, this);
    title->setObjectName(QStringLiteral("PageTitle"));
    auto* subtitle = new QLabel(subtitleText, this);
    subtitle->setObjectName(QStringLiteral("Muted"));
    subtitle->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    header->addLayout(texts, 1);

    QPushButton* csv =
        headerButton(QStringLiteral("  Export CSV"), 0xF6DD, QColor(QStringLiteral("#059669")), 14, this);
    QPushButton* pdf = headerButton(QStringLiteral("  Save PDF"), 0xF1C1, QColor(QStringLiteral("#EF4444")), 14, this);
    connect(csv, &QPushButton::clicked, this, &KpiDetailDialog::exportCsv);
    connect(pdf, &QPushButton::clicked, this, &KpiDetailDialog::exportPdfReport);
    header->addWidget(csv, 0, Qt::AlignVCenter);
    header->addWidget(pdf, 0, Qt::AlignVCenter);
    // The button exists only for a mode with somewhere to go, so code that uses navigationButton
    // must test the pointer first, as applyRights does.
    if (!navigationKey.isEmpty()) {
        navigationButton = headerButton(QStringLiteral("  ") + navigationLabel, 0xF08E, QColor(Qt::white), 13, this);
        navigationButton->setObjectName(QStringLiteral("PrimaryBtn"));
        connect(navigationButton, &QPushButton::clicked, this, [this] {
            // The request is sent before the dialog closes, so a directly connected receiver gets
            // the key while the dialog is still open.
            emit navigateRequested(navigationKey);
            accept();
        });
        header->addWidget(navigationButton, 0, Qt::AlignVCenter);
    }
    root->addLayout(header);
}

void KpiDetailDialog::buildTiles(QVBoxLayout* root)
{
    // The theme's colours as the dialog opens; a theme switched while it is open reaches the next one.
    const bool dark = Theme::isDark();
    const QString background = dark ? QStringLiteral("#1E293B") : QStringLiteral("#F8FAFC");
    const QString border = dark ? QStringLiteral("#334155") : QStringLiteral("#E2E8F0");
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    // Each tile starts with dashes and is filled by setStatTile after the first successful read;
    // if the store is not open, the dashes stay.
    for (StatTile& tile : statTiles) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("KpiStatTile"));
        // The style names the frame by its object name, so the border and background are not
        // applied to the labels inside it.
        frame->setStyleSheet(
            QStringLiteral("#KpiStatTile { background-color: %1; border: 1px solid %2; border-radius: 12px; }")
                .arg(background, border));
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(14, 11, 14, 11);
        column->setSpacing(3);
        tile.eyebrow = new QLabel(QStringLiteral("—"), frame);
        tile.eyebrow->setObjectName(QStringLiteral("Eyebrow"));
        tile.value = new QLabel(QStringLiteral("—"), frame);
        tile.value->setStyleSheet(figureStyle(17));
        // Records the size the style was built with. setStatTile compares against it and sets a
        // new style only when the size changes.
        tile.value->setProperty("figurePixels", 17);
        tile.caption = new QLabel(frame);
        tile.caption->setObjectName(QStringLiteral("Caption"));
        for (QLabel* l : {tile.eyebrow, tile.caption})
            l->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
        // By default a QLabel guesses whether its text is markup. Plain text shows every character
        // of a figure or caption as it stands.
        for (QLabel* l : {tile.eyebrow, tile.value, tile.caption})
            l->setTextFormat(Qt::PlainText);
        tile.caption->setWordWrap(true);
        column->addWidget(tile.eyebrow);
        column->addWidget(tile.value);
        column->addWidget(tile.caption);
        row->addWidget(frame, 1);
    }
    root->addLayout(row);
}

void KpiDetailDialog::buildCard(QVBoxLayout* root)
{
    const bool inventory = isInventoryMode(mode);
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("Card"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(18, 16, 18, 14);
    column->setSpacing(12);

    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(12);
    searchEdit = new QLineEdit(card);
    searchEdit->setPlaceholderText(
        inventory ? QStringLiteral("Filter by product name, SKU code, or barcode...")
                  : QStringLiteral("Filter by receipt/invoice number, customer name, or payment method..."));
    IconFont::attachLeadingIcon(searchEdit, 0xF002, QColor(QStringLiteral("#64748B")));
    // A keystroke filters the records already held in lastRead; the store is not read for it.
    connect(searchEdit, &QLineEdit::textChanged, this, &KpiDetailDialog::applySearch);
    countLabel = new QLabel(QStringLiteral("0 records"), card);
    countLabel->setObjectName(QStringLiteral("Caption"));
    searchRow->addWidget(searchEdit, 1);
    searchRow->addWidget(countLabel);
    column->addLayout(searchRow);

    model = new KpiDetailTableModel(mode, this);
    tableStack = new TableViewStack(card);
    table = new QTableView(tableStack);
    table->setObjectName(QStringLiteral("KpiDetailTable"));
    table->setModel(model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The same height goes to styleTable and to the fixed vertical header below, so the two have
    // to agree.
    const int rowHeight = inventory ? 50 : 48;
    UiKit::styleTable(table, rowHeight);
    if (inventory)
        table->setIconSize(QSize(34, 34));
    // Rows of one height; the columns other than the stretching one are as wide as the rows on
    // screen need (fitColumns), so a long list is never measured row by row.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    QHeaderView* header = table->horizontalHeader();
    // Exactly the column named by the model takes up the spare width; the others keep whatever
    // width is set for them.
    for (int c = 0; c < KpiDetailTableModel::ColumnCount; ++c)
        header->setSectionResizeMode(c, c == model->stretchColumn() ? QHeaderView::Stretch : QHeaderView::Fixed);
    // Only document rows open a preview, so the hand cursor and the double-click belong to those
    // modes alone.
    if (!inventory) {
        table->viewport()->setCursor(Qt::PointingHandCursor);
        connect(table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { previewRow(index.row()); });
    }
    // Only the rows on screen carry chips and buttons; scrolling or resizing brings them to more.
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, &KpiDetailDialog::fillShownRows);
    // The range changes when rows are added or removed or the table's height changes, which can
    // bring other rows into view without the scroll position moving. Listening to the value alone
    // would miss that.
    connect(table->verticalScrollBar(), &QScrollBar::rangeChanged, this, &KpiDetailDialog::fillShownRows);
    // The table and its viewport receive their events separately, so both are watched. The
    // destructor takes both filters off again.
    table->installEventFilter(this);
    table->viewport()->installEventFilter(this);

    auto* empty = new EmptyStateWidget(
        inventory ? 0xF058 : 0xF543, accentColor,
        inventory ? QStringLiteral("No matching products") : QStringLiteral("No matching transactions"),
        inventory
            ? QStringLiteral("All stocked items look healthy or no items matched your search filter.")
            : QStringLiteral("Transactions matching this metric will appear here automatically as you record sales."),
        QString(), tableStack);
    tableStack->setViews(table, empty);
    column->addWidget(tableStack, 1);
    root->addWidget(card, 1);
}

void KpiDetailDialog::buildFooter(QVBoxLayout* root)
{
    auto* footer = new QHBoxLayout;
    auto* hint = new QLabel(
        isInventoryMode(mode)
            ? QStringLiteral("Stock quantities and valuations reflect live local catalog records.")
            : QStringLiteral(
                "Tip: Double-click any row or click View to preview, print, or save the full receipt / invoice."),
        this);
    hint->setObjectName(QStringLiteral("Caption"));
    hint->setWordWrap(true);
    auto* done = new QPushButton(QStringLiteral("Done"), this);
    done->setMinimumWidth(96);
    done->setCursor(Qt::PointingHandCursor);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    footer->addWidget(hint, 1);
    footer->addWidget(done);
    root->addLayout(footer);
}

void KpiDetailDialog::setStatTile(int index, const QString& label, const QString& value, const QString& caption)
{
    // An index without a tile is ignored, so the call is harmless for any number.
    if (index < 0 || index >= int(statTiles.size()))
        return;
    statTiles[index].eyebrow->setText(label.toUpper());
    // A figure for each currency, a line each, in a smaller face: the tile grows by as little as
    // it can, so the table keeps its rows in view.
    QLabel* figure = statTiles[index].value;
    // A line break means one line for each currency: "KES 1,200" alone is set at 17 pixels, while
    // "KES 1,200" above "UGX 54,000" is set at 14.
    const int pixels = value.contains(u'\n') ? 14 : 17;
    if (figure->property("figurePixels").toInt() != pixels) {
        figure->setProperty("figurePixels", pixels);
        figure->setStyleSheet(figureStyle(pixels));
    }
    figure->setText(value);
    statTiles[index].caption->setText(caption);
}

void KpiDetailDialog::scheduleRefresh()
{
    // A read already waiting will cover this change too, so the running timer is left alone and
    // not started again.
    if (!refreshTimer->isActive())
        refreshTimer->start();
}

void KpiDetailDialog::applyRights()
{
    // The rights are read anew on each successful refresh, and permissionsChanged schedules one,
    // so a change of rights reaches an open dialog.
    const PermissionMatrix rights = core->activePermissions();
    paymentsAllowed = rights.effectiveLevel(QStringLiteral("documents.payments")) >= AccessLevel::FullAccess;
    stockAdjustAllowed = rights.effectiveLevel(QStringLiteral("inventory.stock_adjust")) >= AccessLevel::FullAccess;
    if (navigationButton) {
        // "documents:paid" gives "documents", and a key without a colon, such as "reports", gives
        // itself. The button is hidden when the user may not view that page and comes back when
        // the right does.
        const QString page = navigationKey.section(u':', 0, 0);
        navigationButton->setVisible(rights.effectiveLevel(page) >= AccessLevel::ViewOnly);
    }
}

void KpiDetailDialog::refresh()
{
    // Whatever asked for it, this read covers the changes announced so far.
    refreshTimer->stop();
    // With no vault, or a closed one, nothing is touched: the tiles and rows keep what they last
    // showed.
    if (!vault || !core->isOpen())
        return;
    const TenantConfig tenant = core->tenantConfig();
    // A tenant without a base currency falls back to the application's default, so the totals are
    // never built on an empty code.
    tenantCurrency = tenant.base_currency.isEmpty() ? AppConstants::defaultCurrency() : tenant.base_currency;
    tenantId = core->currentTenantId();
    ++storeReads;
    columnsMayShrink = true;
    // The rights are settled before applySearch, at the end, fills the rows again, so the row
    // widgets are made after the flags are up to date.
    applyRights();
    if (isInventoryMode(mode)) {
        // The low-stock mode gets its selection from the store, since ofItems does not filter; the
        // valuation mode takes the wider list.
        const QList<InventoryItem> items =
            mode == LowStock ? core->getLowStockItems(tenantId) : core->getInventoryItems(tenantId, true);
        *lastRead = KpiBreakdown::ofItems(mode, items, tenantCurrency, CurrencyTotal::ratesHeldBy(*vault));
        freshRead = true;
    } else {
        const QDate today = Clock::today();
        QList<FinancialDocument> documents;
        if (mode == TodaySales || mode == MonthRevenue) {
            // Only the period's documents are read and decrypted: no other counts in these modes.
            const QDate from = mode == TodaySales ? today : QDate(today.year(), today.month(), 1);
            // The store is asked for what lies after a moment, so the moment is one millisecond
            // before local midnight and a document made exactly at midnight is included. It is
            // converted to UTC for the query: in a UTC+3 zone this gives 20:59:59.999 of the day
            // before.
            const QDateTime justBefore = QDateTime(from, QTime(0, 0)).addMSecs(-1);
            const QString since = justBefore.toUTC().toString(Qt::ISODateWithMs);
            // Today's money includes payments on older invoices, so that mode also needs documents
            // created earlier but paid since; the month's revenue goes by creation time alone. The
            // breakdown still applies its own test to whatever comes back.
            documents = mode == TodaySales ? core->getDocumentsCreatedOrPaidAfter(tenantId, since)
                                           : core->getDocumentsCreatedAfter(tenantId, since);
        } else {
            documents = core->getDocuments(tenantId, QString());
        }
        // The VAT figure of the statements over all the books: the bills' input VAT taken off (the
        // documents read once, for the list; their share of the books from the kept totals).
        const double inputVat = mode == TaxCollected
            ? core->computeProfitFiguresFromKeptTotals(tenantId, QDate(1, 1, 1), QDate(9999, 12, 31)).within.inputVat
            : 0.0;
        *lastRead = KpiBreakdown::ofDocuments(mode, documents, tenantCurrency, today, inputVat,
                                              CurrencyTotal::ratesHeldBy(*vault));
        freshRead = true;
    }
    // The tiles describe everything selected and are written only here; typing in the search box
    // changes the rows and the count but not these figures.
    for (int i = 0; i < int(lastRead->tiles.size()); ++i)
        setStatTile(i, lastRead->tiles[i].label, lastRead->tiles[i].value, lastRead->tiles[i].caption);
    // The search is applied again with the text now in the box, so a refresh caused by a change
    // elsewhere keeps the user's filter.
    applySearch();
}

void KpiDetailDialog::applySearch()
{
    if (!vault || !core->isOpen())
        return;
    // The matching methods expect the text trimmed and in lower case. A box holding only spaces
    // becomes empty here and shows all records.
    const QString needle = searchEdit->text().trimmed().toLower();
    // The size of the whole selection before the search, for the "of" part of the count, as in
    // "Showing 3 of 40 documents".
    const qsizetype all = lastRead->selectedCount();
    if (isInventoryMode(mode)) {
        rowItems = lastRead->matchingItems(needle);
        // The last argument tells the model whether these are records it has been given before,
        // merely filtered again, or the result of a new read.
        model->setItems(rowItems, tenantCurrency, CurrencyTotal::ratesHeldBy(*vault), !freshRead);
        countLabel->setText(QStringLiteral("Showing %1 of %2 %3")
                                .arg(rowItems.size())
                                .arg(all)
                                .arg(mode == LowStock ? QStringLiteral("items") : QStringLiteral("products")));
    } else {
        rowDocuments = lastRead->matchingDocuments(needle);
        model->setDocuments(rowDocuments, tenantCurrency, !freshRead);
        countLabel->setText(QStringLiteral("Showing %1 of %2 documents").arg(rowDocuments.size()).arg(all));
    }
    // Cleared only after the model has been told, so the next keystroke counts as a new filter
    // over the same read until refresh sets the flag again.
    freshRead = false;
    // The row widgets were made for the previous rows, and the same positions may now hold other
    // records. They are removed first, then the view is brought up to date, and only then are the
    // visible rows filled.
    dropRowWidgets();
    tableStack->syncState();
    fillShownRows();
}

void KpiDetailDialog::showDocumentPreview(QWidget* parent, VaultDatabase* vault, const FinancialDocument& doc)
{
    if (!vault)
        return;
    // The preview lives on the stack and exec() returns only when it is closed, so this call
    // blocks its caller until then and the dialog is destroyed on return.
    DocumentPreviewDialog preview(vault, doc, parent);
    preview.exec();
}

} // namespace zuvenika
