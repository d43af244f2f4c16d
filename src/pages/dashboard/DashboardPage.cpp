/*
 * Shows the landing page: greeting, key figures, a sales chart, products running low and recent
 * documents, all drawn from the vault. Nothing is built in the constructor; the first paint queues
 * ensureBuilt, which lays out the widgets once and ends in refresh. Each refresh sets the rights
 * first, computes the metrics once and hands that one set to the cards, the chart and both tables,
 * so they agree with each other. Clicks either emit navigateRequested with a page key or act
 * through the vault, and actions bound to a right or a stored record check it again at the click,
 * because the drawn page may be out of date.
 */
#include "pages/dashboard/DashboardPage.h"

#include "core/AccessLevel.h"
#include "core/AppConstants.h"
#include "core/Clock.h"
#include "core/MoneyText.h"
#include "core/PermissionMatrix.h"
#include "dialogs/kpi/KpiDetailDialog.h"
#include "store/staff/ActionRights.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"
#include "store/workspace/DashboardMetrics.h"
#include "ui/UiKit.h"
#include "ui/tables/TableViewStack.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/CoalescedRefresh.h"
#include "ui/widgets/ElidedLabel.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "ui/widgets/RevenueChartWidget.h"
#include "ui/tables/RowsInView.h"

#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// About one frame on a 60 Hz screen.
constexpr int kBuildAfterFirstPaintMs = 16;

const QString kViewOnlyTip = QStringLiteral("View-only access for your current role");

// Makes an empty card and hands its column layout back through body, which must point to a
// variable of the caller. A minimumHeight of 0 leaves the card without a least height of its own.
QFrame* dashboardCard(QWidget* parent, int minimumHeight, int spacing, QVBoxLayout** body)
{
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("Card"));
    card->setMinimumHeight(minimumHeight);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 16, 20, 14);
    column->setSpacing(spacing);
    *body = column;
    return card;
}

// The row is returned without a parent, so the caller has to add it to the card's layout, which
// then owns it. It ends in a stretch: whatever is added later, such as the chart hint or "View
// All", lands at the right edge.
QHBoxLayout* cardHeader(QWidget* card, char32_t glyph, const QString& colour, const QString& title)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(IconFont::makeGlyphLabel(glyph, colour, 15, card));
    auto* label = new QLabel(title, card);
    label->setObjectName(QStringLiteral("SectionTitle"));
    row->addWidget(label);
    row->addStretch(1);
    return row;
}

// Starts with no rows; the fill methods set the count on each refresh. Editing is off because
// nothing here would carry a changed cell back to the vault.
QTableWidget* dashboardTable(QWidget* parent, const QStringList& headers)
{
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    UiKit::styleTable(table, 44);
    RowsInView::keep(table);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return table;
}

// The weight is on Qt's scale, where 400 is normal and 700 bold; callers use 600 and 700. The item
// has no owner until setItem gives it to a table.
QTableWidgetItem* boldItem(const QString& text, int weight)
{
    auto* item = new QTableWidgetItem(text);
    QFont font = item->font();
    font.setWeight(QFont::Weight(weight));
    item->setFont(font);
    return item;
}

// "Good morning" before noon, "Good afternoon" until five, "Good evening" after.
QString greetingFor(int hour)
{
    // Only the whole hour counts: 11:59 has hour 11 and is still morning, 17:00 has hour 17 and is
    // evening. The hours after midnight count as morning.
    if (hour < 12)
        return QStringLiteral("Good morning");
    if (hour < 17)
        return QStringLiteral("Good afternoon");
    return QStringLiteral("Good evening");
}

} // namespace

// Makes the scheduler and no page widgets, so the label, table and button members may not be used
// before ensureBuilt has run. Refreshes asked for by the scheduler go through refresh, which
// builds the page first if need be.
DashboardPage::DashboardPage(VaultDatabase* vault, SyncEngine* syncEngine, QWidget* parent)
    : QWidget(parent)
    , vault(vault)
    , syncEngine(syncEngine)
{
    scheduler = new CoalescedRefresh(this, vault, [this] { refresh(); });
}

void DashboardPage::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The landing page: the main window's first frames (it paints in more than one pass as it
    // opens) go out without waiting for the cards and tables, which follow one frame later.
    if (!built && !buildQueued) {
        // Further paints may come before the timer fires; the flag keeps them from queuing a
        // second build.
        buildQueued = true;
        // With the page as the timer's context object, the call is dropped if the page is
        // destroyed first. The flag is cleared before the visibility check, so a page hidden at
        // that moment can queue again at its next paint.
        QTimer::singleShot(kBuildAfterFirstPaintMs, this, [this] {
            buildQueued = false;
            // Left for another page meanwhile: built when it next paints (or is refreshed).
            if (isVisible())
                ensureBuilt();
        });
    }
}

void DashboardPage::ensureBuilt()
{
    // A second run would make every widget again and try to put another layout on the page, which
    // Qt refuses.
    if (built)
        return;
    // Set before the work, not after: the refresh at the end tests it, and with the flag still
    // false refresh and ensureBuilt would call each other without end.
    built = true;
    buildLayout();
    // Armed after the layout exists, since the scheduler's callback is a refresh that writes into
    // these widgets.
    scheduler->arm();
    // Built on a page already on show: its new children show at once, not a turn later.
    if (isVisible())
        findChild<QScrollArea*>()->show();
    refresh();
}

// Stacks header, figure cards, the chart beside the low stock card, and the recent card in one
// column inside a scroll area. The build methods it calls also set the members that refresh fills
// later.
void DashboardPage::buildLayout()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The page scrolls up and down but not sideways. With the resizable setting below, the content
    // follows the width of the view, so long texts have to shorten or stretch columns give way.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; border: none; }"));
    outer->addWidget(scroll);

    auto* wrap = new QWidget(scroll);
    wrap->setObjectName(QStringLiteral("TransparentWrap"));
    auto* column = new QVBoxLayout(wrap);
    column->setContentsMargins(28, 24, 28, 24);
    column->setSpacing(18);
    column->addWidget(buildHeader());
    column->addWidget(buildKpiRow());

    auto* middle = new QHBoxLayout;
    middle->setSpacing(16);
    // The stretch factors share the width 3 to 2: of 1000 pixels left after the spacing, the chart
    // gets 600 and the low stock card 400, as long as their least widths allow it.
    middle->addWidget(buildChartCard(), 3);
    middle->addWidget(buildLowStockCard(), 2);
    column->addLayout(middle, 1);
    column->addWidget(buildRecentCard(), 1);
    // Comes last, as QScrollArea wants the widget's layout in place before it takes the widget
    // over.
    scroll->setWidget(wrap);
}

// Builds the title row. Its two texts are placeholders until the first refresh, and three of its
// buttons are shown or hidden by applyRights; the refresh button stays for every role.
QWidget* DashboardPage::buildHeader()
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    row->addWidget(IconFont::makeBadge(0xF200, QStringLiteral("#4F46E5"), 46, header), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    greetingLabel = new ElidedLabel(QStringLiteral("Good day"), header);
    greetingLabel->setObjectName(QStringLiteral("Muted"));
    titleLabel = new ElidedLabel(QStringLiteral("Zuvenika Rovez"), header);
    titleLabel->setObjectName(QStringLiteral("PageTitle"));
    texts->addWidget(greetingLabel);
    texts->addWidget(titleLabel);
    // The names shorten with "…" (whole in the tool tip) before the buttons leave the page.
    row->addLayout(texts, 1);

    newSaleButton = UiKit::makeIconButton(header, QStringLiteral("  New Sale"), 0xF788, QStringLiteral("#FFFFFF"), 15);
    newSaleButton->setObjectName(QStringLiteral("AccentBtn"));
    newInvoiceButton = UiKit::makeIconButton(header, QStringLiteral("  New Invoice"), 0xF055, QStringLiteral("#FFFFFF"), 15);
    newInvoiceButton->setObjectName(QStringLiteral("PrimaryBtn"));
    productsButton = UiKit::makeIconButton(header, QStringLiteral("  Products"), 0xF468, QStringLiteral("#6366F1"), 14);
    refreshButton = UiKit::makeIconButton(header, QString(), 0xF2F1, QStringLiteral("#64748B"), 14,
                                          QStringLiteral("Refresh & sync latest updates"));
    refreshButton->setFixedWidth(40);
    for (QPushButton* b : {newSaleButton, newInvoiceButton, productsButton, refreshButton})
        row->addWidget(b, 0, Qt::AlignVCenter);
    // The page does not switch pages itself: it emits a key and leaves the change to whoever
    // listens. The three keys used here are also the names of the rights that applyRights looks
    // up.
    connect(newSaleButton, &QPushButton::clicked, this, [this] { emit navigateRequested(QStringLiteral("pos")); });
    connect(newInvoiceButton, &QPushButton::clicked, this,
            [this] { emit navigateRequested(QStringLiteral("documents")); });
    connect(productsButton, &QPushButton::clicked, this,
            [this] { emit navigateRequested(QStringLiteral("inventory")); });
    connect(refreshButton, &QPushButton::clicked, this, &DashboardPage::onRefreshClicked);
    return header;
}

QWidget* DashboardPage::buildKpiRow()
{
    // Makes one click handler for each card. The inner lambda keeps its own copy of mode, so it
    // stays valid after this function has returned.
    const auto open = [this](int mode) { return [this, mode] { openKpiDetail(mode); }; };
    // The addresses of the value labels are passed in so that the row can set these members;
    // refresh and the rights code write to them afterwards.
    kpiRow = UiKit::makeKpiRow(
        this, {{"TODAY'S SALES", "Paid sales & settled invoices today", 0xF555, "#10B981", &todayValue,
                open(KpiDetailDialog::TodaySales)},
               {"THIS MONTH", "Net sales this month, ex. VAT", 0xF571, "#4F46E5", &monthValue,
                open(KpiDetailDialog::MonthRevenue)},
               {"LOW ON STOCK", "Products ready to reorder", 0xF071, "#F59E0B", &lowStockValue,
                open(KpiDetailDialog::LowStock)},
               {"UNPAID INVOICES", "Awaiting customer payment", 0xF017, "#EF4444", &unpaidValue,
                open(KpiDetailDialog::UnpaidInvoices)}});
    return kpiRow;
}

// The card is kept in a member, unlike the two table cards, because applyRights hides it together
// with the figures. The hint is kept too, as refresh changes its text when currencies are
// converted or left out.
QWidget* DashboardPage::buildChartCard()
{
    QVBoxLayout* body = nullptr;
    chartCard = dashboardCard(this, 250, 8, &body);
    QHBoxLayout* header = cardHeader(chartCard, 0xE098, QStringLiteral("#059669"), QStringLiteral("Last 7 Days Sales"));
    chartHint = new QLabel(QStringLiteral("Hover any day for details"), chartCard);
    chartHint->setObjectName(QStringLiteral("Caption"));
    header->addWidget(chartHint);
    body->addLayout(header);
    chart = new RevenueChartWidget(chartCard);
    body->addWidget(chart, 1);
    return chartCard;
}

QWidget* DashboardPage::buildLowStockCard()
{
    QVBoxLayout* body = nullptr;
    // No height of its own (nor the recent card): its table asks for more, and a card's own least
    // height would let the page squeeze the table past the card's bottom.
    QFrame* card = dashboardCard(this, 0, 10, &body);
    body->addLayout(cardHeader(card, 0xF468, QStringLiteral("#D97706"), QStringLiteral("Items Running Low")));
    // Holds the table and the empty state in one place; fillLowStock has the stack settle on one
    // of them after each fill.
    lowStockStack = new TableViewStack(card);
    lowStockTable =
        dashboardTable(lowStockStack, {QStringLiteral("Product"), QStringLiteral("Remaining"), QStringLiteral("Restock")});
    // Rows are not selectable here, since the one thing to do with a row is its restock button.
    lowStockTable->setSelectionMode(QAbstractItemView::NoSelection);
    // The product name takes the width the other two columns leave, so it is the part that gets
    // cut on a narrow card.
    QHeaderView* h = lowStockTable->horizontalHeader();
    h->setSectionResizeMode(0, QHeaderView::Stretch);
    h->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    h->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    auto* empty = new EmptyStateWidget(0xF058, QStringLiteral("#10B981"), QStringLiteral("All stocked up!"),
                                       QStringLiteral("Every product in your catalog is above its reorder alert level."),
                                       QString(), lowStockStack);
    lowStockStack->setViews(lowStockTable, empty);
    body->addWidget(lowStockStack, 1);
    return card;
}

// Builds the list of the latest documents. A row opens a preview, "View All" goes to the documents
// page, and the button of the empty state leads to the point of sale.
QWidget* DashboardPage::buildRecentCard()
{
    QVBoxLayout* body = nullptr;
    QFrame* card = dashboardCard(this, 0, 10, &body);
    QHBoxLayout* header = cardHeader(card, 0xF543, QStringLiteral("#1D4ED8"), QStringLiteral("Recent Sales & Invoices"));
    viewAllButton = new QPushButton(QStringLiteral("View All"), card);
    viewAllButton->setObjectName(QStringLiteral("TableActionBtn"));
    viewAllButton->setCursor(Qt::PointingHandCursor);
    connect(viewAllButton, &QPushButton::clicked, this, [this] { emit navigateRequested(QStringLiteral("documents")); });
    header->addWidget(viewAllButton);
    body->addLayout(header);

    recentStack = new TableViewStack(card);
    recentTable = dashboardTable(recentStack, {QStringLiteral("Reference"), QStringLiteral("Type"), QStringLiteral("Customer"),
                                               QStringLiteral("Status"), QStringLiteral("Amount"), QStringLiteral("Date")});
    recentTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    recentTable->setCursor(Qt::PointingHandCursor);
    recentTable->setToolTip(QStringLiteral("Click any receipt or invoice row to preview or print"));
    QHeaderView* h = recentTable->horizontalHeader();
    // The customer, column 2, takes the spare width; the other columns are as wide as their
    // content.
    for (int c = 0; c < recentTable->columnCount(); ++c)
        h->setSectionResizeMode(c, c == 2 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    // The column is ignored: a click on any cell the table reports opens the document of that row.
    connect(recentTable, &QTableWidget::cellClicked, this, [this](int row, int) { openRecentRow(row); });
    auto* empty = new EmptyStateWidget(
        0xF543, QStringLiteral("#6366F1"), QStringLiteral("No sales or invoices yet"),
        QStringLiteral("Ring up your first customer at the Point of Sale or issue a new invoice to see recent "
                       "activity here."),
        QStringLiteral("Start a Sale"), recentStack);
    connect(empty, &EmptyStateWidget::actionClicked, this, [this] { emit navigateRequested(QStringLiteral("pos")); });
    recentStack->setViews(recentTable, empty);
    body->addWidget(recentStack, 1);
    return card;
}

// Redraws the whole page from the vault, building it first if needed. It is reached from the
// scheduler, the refresh button, a restock and the build itself.
void DashboardPage::refresh()
{
    if (!built) {
        ensureBuilt(); // the build ends in this refresh
        return;
    }
    // Tested before markFresh, so a refresh that finds no open vault does not count as one and
    // leaves the page as it was.
    if (!vault || !vault->isOpen())
        return;
    scheduler->markFresh();
    ++refreshes;
    // Must come before fillLowStock, which reads restockAllowed for each button it makes, and it
    // needs the widgets and the open vault checked above.
    applyRights();

    const TenantConfig config = vault->tenantConfig();
    const UserProfile profile = vault->userProfile();
    const QString tenantId = vault->currentTenantId();
    const DashboardMetrics metrics = vault->computeDashboardMetrics(tenantId);
    // A currency of blanks counts as none and falls back to the default; the chart and the hint
    // below use the result.
    const QString currency = config.base_currency.trimmed().isEmpty() ? AppConstants::defaultCurrency()
                                                                      : config.base_currency.trimmed();

    // The clock gives UTC; greeting and date are meant for the time of day at the shop, so both
    // use local time.
    const QDateTime now = Clock::nowUtc().toLocalTime();
    // The operator working now, not the owner signed in behind them.
    const QString operatorName = vault->activeOperatorName();
    // Without an operator name the line reads "Good morning, there".
    const QString name = operatorName.isEmpty() ? QStringLiteral("there") : operatorName;
    // The C locale keeps weekday and month names in English, like the rest of the page, whatever
    // the system language. The three parts go in with one arg call, so a name holding "%3" stays
    // as it is.
    greetingLabel->setText(QStringLiteral("%1, %2  ·  %3")
                               .arg(greetingFor(now.time().hour()), name,
                                    QLocale::c().toString(now.date(), QStringLiteral("dddd, d MMM yyyy"))));
    const QString business = config.name.trimmed().isEmpty() ? QStringLiteral("Zuvenika Rovez") : config.name.trimmed();
    // A blank branch leaves the business name alone, without a dangling dash.
    titleLabel->setText(profile.branch_name.trimmed().isEmpty()
                            ? business
                            : business + QStringLiteral(" — ") + profile.branch_name.trimmed());

    // The figures only for a role that may see them: their cards stay hidden and empty otherwise.
    if (ActionRights::allows(*vault, QStringLiteral("dashboard.figures"))) {
        // Each document's amounts in its own currency: converted at the rates the shop holds (the
        // caption says so), or each currency its own figure.
        const CurrencyTotal::RateOf rates = CurrencyTotal::ratesHeldBy(*vault);
        UiKit::showCardTotals(rates,
                              {{todayValue, &metrics.today_revenue, "Paid sales & settled invoices today"},
                               {monthValue, &metrics.month_revenue, "Net sales this month, ex. VAT", 0},
                               {unpaidValue, &metrics.outstanding_amount, "Awaiting customer payment"}});
        // One product reads "1 item", while 0 and 2 read "0 items" and "2 items".
        lowStockValue->setText(QString::number(metrics.low_stock_count)
                               + (metrics.low_stock_count == 1 ? QStringLiteral(" item") : QStringLiteral(" items")));
        // A bar is one figure: a day's sales in a currency without a rate are left out, and the hint
        // names that currency.
        RevenueChartWidget::Series series;
        // Gathers the currencies left out over all the days, each named once. If USD has no rate
        // and was taken on two days, both days report it but the hint names it a single time.
        QStringList leftOut;
        bool converted = false;
        for (const DashboardMetrics::DayRevenue& day : metrics.revenue_last_7_days) {
            QStringList dayLeftOut;
            series.append({day.day, day.revenue.inShopCurrency(rates, &dayLeftOut, &converted)});
            for (const QString& code : std::as_const(dayLeftOut))
                if (!leftOut.contains(code))
                    leftOut << code;
        }
        chart->setSeries(series, currency);
        QString hint = QStringLiteral("Hover any day for details");
        // A currency left out matters more than a conversion, since the bars are then incomplete:
        // the hint names it, and the conversion caption is used just when nothing is missing.
        if (!leftOut.isEmpty())
            hint = QStringLiteral("%1 only: %2 without a stored rate left out")
                       .arg(currency, leftOut.join(QStringLiteral(", ")));
        else
            hint = CurrencyTotal::captioned(hint, converted);
        chartHint->setText(hint);
    } else {
        // Hiding the cards is not enough: after a change of operator the labels would still hold
        // the figures drawn for the one before. The chart is emptied for the same reason.
        for (QLabel* value : {todayValue, monthValue, unpaidValue, lowStockValue})
            value->clear();
        chart->setSeries({}, currency);
    }

    fillLowStock(metrics, tenantId);
    fillRecent(metrics);
}

// Puts the active operator's rights onto the page. Called from refresh, which has made sure that
// the widgets exist and the vault is open; it checks neither itself.
void DashboardPage::applyRights()
{
    const PermissionMatrix rights = vault->activePermissions();
    // The comparisons below rely on AccessLevel being ordered, with Locked beneath ViewOnly and
    // ViewOnly beneath FullAccess.
    const auto level = [&](const char* key) { return rights.effectiveLevel(QString::fromLatin1(key)); };
    const bool kpis = ActionRights::allows(*vault, QStringLiteral("dashboard.figures"));
    kpiRow->setVisible(kpis);
    chartCard->setVisible(kpis);
    newSaleButton->setVisible(level("pos") > AccessLevel::Locked);
    // Both rights are needed: full access to invoices does not help while the documents page is
    // locked, and seeing that page is not enough to write an invoice.
    newInvoiceButton->setVisible(level("documents") >= AccessLevel::ViewOnly
                                 && level("documents.invoices") == AccessLevel::FullAccess);
    productsButton->setVisible(level("inventory") > AccessLevel::Locked);
    viewAllButton->setVisible(level("documents") > AccessLevel::Locked);
    // Just a note for the next fill: buttons already in the table do not change until fillLowStock
    // makes them again.
    restockAllowed = level("inventory.stock_adjust") == AccessLevel::FullAccess;
}

void DashboardPage::fillLowStock(const DashboardMetrics& metrics, const QString& tenantId)
{
    // Emptied first, so chips and buttons of earlier rows go together with the item ids their
    // clicks hold.
    lowStockTable->setRowCount(0);
    lowStockTable->setRowCount(int(metrics.low_stock_items.size()));
    for (int r = 0; r < lowStockTable->rowCount(); ++r) {
        const InventoryItem& item = metrics.low_stock_items.at(r);
        // The card is narrow beside the chart: a long name is cut there and shows whole on hover.
        QTableWidgetItem* name = boldItem(item.name, 600);
        name->setToolTip(item.name);
        lowStockTable->setItem(r, 0, name);
        // Six significant digits without trailing zeros: 12.0 with unit kg reads "12 kg", 2.50
        // reads "2.5 kg". The trim removes the blank left by an item without a unit.
        const QString remaining = QStringLiteral("%1 %2").arg(QString::number(item.stock_qty, 'g', 6), item.unit).trimmed();
        lowStockTable->setCellWidget(r, 1,
                                     IconFont::makePillChip(remaining, QStringLiteral("#D97706"),
                                                            QStringLiteral("rgba(245, 158, 11, 0.16)"), 0xF071, lowStockTable));
        lowStockTable->setCellWidget(r, 2, makeRestockCell(tenantId, item.id, item.name));
    }
    // Done after the loop, so the column is measured with all its buttons in place.
    lowStockTable->resizeColumnToContents(2);
    lowStockStack->syncState();
}

// Makes the cell with the "+10" button. Tenant, id and name are copied into the click handler,
// because the metrics they come from are gone once refresh returns; the click therefore acts on
// the tenant the row was drawn for.
QWidget* DashboardPage::makeRestockCell(const QString& tenantId, const QString& itemId, const QString& itemName)
{
    auto* cell = new QWidget(lowStockTable);
    cell->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(8, 3, 14, 3);
    auto* button = UiKit::makeIconButton(cell, QStringLiteral(" +10"), 0xF067, QStringLiteral("#059669"), 11);
    button->setObjectName(QStringLiteral("TableActionBtn"));
    button->setFixedHeight(28);
    button->setStyleSheet(
        QStringLiteral("QPushButton#TableActionBtn { padding: 2px 10px; font-size: 12px; font-weight: 700; }"));
    // Without the right the button stays visible but disabled, and its tool tip says why; Qt shows
    // tool tips on disabled widgets too.
    button->setEnabled(restockAllowed);
    button->setToolTip(restockAllowed ? QString() : kViewOnlyTip);
    connect(button, &QPushButton::clicked, this,
            [this, tenantId, itemId, itemName] { restockTen(tenantId, itemId, itemName); });
    row->addWidget(button);
    row->addStretch(1);
    return UiKit::polishTableActionCell(cell);
}

// Adds ten units to one item and redraws the page. An item at 3 goes to 13, and leaves the list if
// that is above its alert level.
void DashboardPage::restockTen(const QString& tenantId, const QString& itemId, const QString& itemName)
{
    if (!vault || !vault->isOpen())
        return;
    // The role may have lost the right since the button was drawn.
    if (vault->activePermissions().effectiveLevel(QStringLiteral("inventory.stock_adjust")) != AccessLevel::FullAccess)
        return;
    QString error;
    // The vault may fail without giving a reason, in which case a general sentence stands in.
    // After a failure the page is not redrawn, as nothing was stored.
    if (!vault->adjustStock(tenantId, itemId, 10, QString(), &error)) {
        UiKit::showToast(this, QStringLiteral("Not saved"),
                         error.isEmpty() ? QStringLiteral("The change could not be stored.") : error, true);
        return;
    }
    UiKit::showToast(this, QStringLiteral("Stock updated"), QStringLiteral("Added 10 units to ") + itemName);
    refresh();
}

void DashboardPage::fillRecent(const DashboardMetrics& metrics)
{
    recentTable->setRowCount(0);
    recentTable->setRowCount(int(metrics.recent_documents.size()));
    for (int r = 0; r < recentTable->rowCount(); ++r) {
        const FinancialDocument& doc = metrics.recent_documents.at(r);
        QTableWidgetItem* reference = boldItem(doc.doc_number, 700);
        // The row carries the document's id, not its number, and openRecentRow reads it from this
        // item; the id must stay on column 0.
        reference->setData(Qt::UserRole, doc.id);
        recentTable->setItem(r, 0, reference);

        // A stored type such as "credit_note" shows as "CREDIT NOTE".
        const QString type = doc.doc_type.toUpper().replace(u'_', u' ');
        recentTable->setCellWidget(r, 1,
                                   IconFont::makePillChip(type, QStringLiteral("#4F46E5"),
                                                          QStringLiteral("rgba(99, 102, 241, 0.13)"), 0, recentTable));
        recentTable->setItem(r, 2,
                             new QTableWidgetItem(doc.customer_name.trimmed().isEmpty() ? QStringLiteral("Walk-in Customer")
                                                                                         : doc.customer_name));
        // Starts as unpaid and is changed for "paid" and "void" alone, so a new status that needs
        // its own wording has to be added to the branches below.
        QString status = QStringLiteral("Unpaid");
        QString colour = QStringLiteral("#D97706");
        QString background = QStringLiteral("rgba(245, 158, 11, 0.16)");
        char32_t glyph = 0xF017;
        if (doc.status == QLatin1String("paid")) {
            status = QStringLiteral("Paid");
            colour = QStringLiteral("#059669");
            background = QStringLiteral("rgba(16, 185, 129, 0.16)");
            glyph = 0xF00C;
        } else if (doc.status == QLatin1String("void")) {
            status = QStringLiteral("Cancelled");
            colour = QStringLiteral("#DC2626");
            background = QStringLiteral("rgba(239, 68, 68, 0.15)");
        }
        recentTable->setCellWidget(r, 3, IconFont::makePillChip(status, colour, background, glyph, recentTable));
        // The amount keeps the document's own currency and is not converted, unlike the bars of
        // the chart.
        recentTable->setItem(r, 4, boldItem(moneyText(doc.grand_total, {doc.currency}), 700));
        // A time that cannot be parsed is shown as stored instead of leaving the cell empty; a
        // valid one is turned into local time.
        const QDateTime at = QDateTime::fromString(doc.created_at, Qt::ISODateWithMs);
        recentTable->setItem(r, 5,
                             new QTableWidgetItem(at.isValid() ? QLocale::c().toString(at.toLocalTime(), QStringLiteral("dd MMM, HH:mm"))
                                                               : doc.created_at));
    }
    recentStack->syncState();
}

void DashboardPage::openKpiDetail(int mode)
{
    // The cards are hidden without this right, but they follow the last refresh, so the right is
    // asked again at the click.
    if (!vault || !ActionRights::allows(*vault, QStringLiteral("dashboard.figures")))
        return;
    KpiDetailDialog dialog(KpiDetailDialog::Mode(mode), vault, syncEngine, this);
    // A signal tied to a signal: a page asked for inside the dialog goes out as this page's own
    // request. The dialog lives on the stack, and exec holds this method until it is closed.
    connect(&dialog, &KpiDetailDialog::navigateRequested, this, &DashboardPage::navigateRequested);
    dialog.exec();
}

void DashboardPage::openRecentRow(int row)
{
    // The click reports a row number, so the range and the item are checked before the id is read
    // from it.
    if (!vault || !vault->isOpen() || row < 0 || row >= recentTable->rowCount() || !recentTable->item(row, 0))
        return;
    const QString id = recentTable->item(row, 0)->data(Qt::UserRole).toString();
    if (id.isEmpty())
        return;
    // Read again from the vault by id, so the preview shows the document as it is stored now and
    // not as the list was drawn.
    FinancialDocument doc;
    if (!vault->findDocument(vault->currentTenantId(), id, &doc))
        return; // deleted since the list was drawn
    KpiDetailDialog::showDocumentPreview(this, vault, doc);
}

void DashboardPage::onRefreshClicked()
{
    // The page can run without a sync engine; then the click just redraws it from the vault.
    if (syncEngine)
        syncEngine->synchronizeNow();
    refresh();
    UiKit::showToast(this, QStringLiteral("Dashboard refreshed"), QStringLiteral("Checking for latest cloud updates."));
}

} // namespace zuvenika
