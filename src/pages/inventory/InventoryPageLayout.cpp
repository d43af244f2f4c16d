// The page's widgets: the header and its buttons, the KPI cards and the card with the filters and
// the product table; the KPI clicks and the row buttons.
#include "pages/inventory/InventoryPage.h"
#include "store/items/InventoryItem.h"

#include "core/AccessLevel.h"
#include "core/PermissionMatrix.h"
#include "dialogs/kpi/KpiDetailDialog.h"
#include "pages/inventory/ProductCellDelegate.h"
#include "pages/inventory/ProductTableModel.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/tables/RowsInView.h"
#include "ui/tables/TableViewStack.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/EmptyStateWidget.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// Builds the page from top to bottom and routes its clicks. The three build methods each append to
// pageColumn, so their call order is the order on screen, and they leave the widgets in members
// that the refresh later fills, shows or hides. A change in the search box or in either combo runs
// applyFilters(), which hands all three values to the model. A click on a row's button travels
// from the delegate to onRowButton(), which picks the action. The KPI handlers either set a filter
// or open a detail dialog.
struct HeaderButton
{
    // Read as UTF-8, like the tooltip, which may hold characters such as the arrow in the
    // Categories row; the colour is read as Latin-1.
    const char* text;
    char32_t glyph;
    const char* colour; // empty: the muted text colour
    const char* toolTip;
    // Null when the click is wired outside the loop, as for Labels, whose opener takes an argument
    // that this pointer type cannot carry.
    void (InventoryPage::*onClick)();
};

// Shared by the table style and the fixed vertical header, so both agree on one height.
constexpr int kRowHeight = 54;

} // namespace

void InventoryPage::buildHeader()
{
    // Filled in by makePageHeader() with the layout that takes the buttons.
    QHBoxLayout* actions = nullptr;
    QWidget* header = UiKit::makePageHeader(
        QStringLiteral("Products & Stock"),
        QStringLiteral("Manage categories & subcategories, variable products (sizes/colors/packs), wholesale tiers & "
                       "barcodes"),
        0xF468, QStringLiteral("#4F46E5"), this, &actions);
    static const HeaderButton buttons[] = {
        {"  Categories", 0xF5FD, "#6366F1",
         "Manage Product Categories & Nested Subcategories (Parent \u203A Subcategory)",
         &InventoryPage::openCategoryDialog},
        {"  Labels", 0xF02A, "#4F46E5",
         "Open Barcode Sticker & Supermarket Shelf Price-Tag Studio (Thermal Roll & A4 Sheets)", nullptr},
        {"  Auto-Reorder", 0xF201, "#D97706",
         "Rovez Reorder Forecasting (30-Day Sales Velocity & Days of Stock Remaining) + 1-Click Auto-LPO Generator",
         &InventoryPage::openReorderForecastDialog},
        {"  Tools", 0xF1DE, "", "", nullptr},
    };
    // Runs parallel to the button table by index: buttons[2], Auto-Reorder, lands in
    // reorderButton. A row added or moved above needs the same change here, or a member gets the
    // wrong button or the loop reads past the end.
    QPushButton** kept[] = {&categoriesButton, &labelsButton, &reorderButton, &toolsButton};
    for (size_t i = 0; i < std::size(buttons); ++i) {
        const HeaderButton& spec = buttons[i];
        auto* b = new QPushButton(QString::fromUtf8(spec.text), header);
        const QColor colour = *spec.colour ? QColor(QString::fromLatin1(spec.colour)) : Theme::textMuted();
        b->setIcon(IconFont::icon(spec.glyph, colour, 13));
        b->setToolTip(QString::fromUtf8(spec.toolTip));
        b->setCursor(Qt::PointingHandCursor);
        if (spec.onClick)
            connect(b, &QPushButton::clicked, this, spec.onClick);
        actions->addWidget(b);
        *kept[i] = b;
    }
    // Comes after the loop, which is what sets toolsButton.
    buildToolsMenu();
    // Null opens the studio without a chosen product; a row's label button passes its item
    // instead.
    connect(labelsButton, &QPushButton::clicked, this, [this] { openBarcodeStudioDialog(nullptr); });
    addProductButton = new QPushButton(QStringLiteral("  Add Product"), header);
    addProductButton->setObjectName(QStringLiteral("PrimaryBtn"));
    addProductButton->setIcon(IconFont::icon(0xF067, Qt::white, 14));
    addProductButton->setCursor(Qt::PointingHandCursor);
    connect(addProductButton, &QPushButton::clicked, this, [this] { openItemDialog(nullptr); });
    actions->addWidget(addProductButton);
    pageColumn->addWidget(header);
}

void InventoryPage::buildKpiRow()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    row->addWidget(UiKit::makeKpiCard(QStringLiteral("TOTAL PRODUCTS"), QStringLiteral("Active items in your catalog"),
                                      0xF468, QStringLiteral("#4F46E5"), &totalProductsValue, this,
                                      [this] { onKpiTotalProducts(); }),
                   1);
    // Kept in a member, unlike the other cards, because applyRights() hides it and updateKpis()
    // rewrites its caption.
    stockValueCard = UiKit::makeKpiCard(QStringLiteral("STOCK VALUE"), QStringLiteral("Current stock at selling price"),
                                        0xF54E, QStringLiteral("#10B981"), &stockValueValue, this,
                                        [this] { onKpiStockValue(); });
    row->addWidget(stockValueCard, 1);
    row->addWidget(UiKit::makeKpiCard(QStringLiteral("LOW STOCK ALERTS"),
                                      QStringLiteral("Items at or below reorder alert"), 0xF071,
                                      QStringLiteral("#F59E0B"), &lowStockValue, this, [this] { onKpiLowStock(); }),
                   1);
    row->addWidget(UiKit::makeKpiCard(QStringLiteral("BATCH / EXPIRY ALERTS"),
                                      QStringLiteral("Expiring \u2264 30 days or expired"), 0xF017,
                                      QStringLiteral("#DC2626"), &expiryValue, this, [this] { onKpiExpiry(); }),
                   1);
    // Runs once all four cards are in the row.
    UiKit::wrapKpiCardTexts(row);
    pageColumn->addLayout(row);
}

void InventoryPage::buildTableCard()
{
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("Card"));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(14);

    auto* filters = new QHBoxLayout;
    filters->setSpacing(10);
    searchEdit = new QLineEdit(card);
    searchEdit->setPlaceholderText(QStringLiteral("Search by product name, code, or barcode..."));
    searchEdit->setClearButtonEnabled(true);
    IconFont::attachLeadingIcon(searchEdit, 0xF002, QColor(QStringLiteral("#64748B")));
    categoryFilter = new QComboBox(card);
    categoryFilter->setMinimumWidth(190);
    // Stands alone until rebuildCategoryFilter() clears the combo and fills it with the tenant's
    // categories.
    categoryFilter->addItem(QStringLiteral("All Categories"), QString());
    stockStateFilter = new QComboBox(card);
    stockStateFilter->setMinimumWidth(210);
    // The data, not the text, is what applyFilters() passes on and what onKpiExpiry() looks up, so
    // a label can be reworded freely but its key cannot.
    for (const auto& [text, data] : stockStates())
        stockStateFilter->addItem(text, data);
    filters->addWidget(searchEdit, 1);
    filters->addWidget(categoryFilter);
    filters->addWidget(stockStateFilter);
    layout->addLayout(filters);
    // Connected only after the combos hold their first entries. Adding the first entry changes the
    // current index, and applyFilters() would then use a model that is not created until further
    // down.
    connect(searchEdit, &QLineEdit::textChanged, this, &InventoryPage::applyFilters);
    connect(categoryFilter, &QComboBox::currentIndexChanged, this, &InventoryPage::applyFilters);
    connect(stockStateFilter, &QComboBox::currentIndexChanged, this, &InventoryPage::applyFilters);

    tableStack = new TableViewStack(card);
    table = new QTableView(tableStack);
    model = new ProductTableModel(this);
    table->setModel(model);
    UiKit::styleTable(table, kRowHeight);
    RowsInView::keep(table);
    table->setIconSize(QSize(38, 38));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No sideways scrolling is needed for the width: the stretched product column takes whatever
    // the other columns leave.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    QHeaderView* h = table->horizontalHeader();
    h->setMinimumSectionSize(76);
    // Sizes to the rows on show only, so a long catalogue is never measured whole.
    h->setResizeContentsPrecision(0);
    h->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all sections, which would overwrite it, and needs the model set so
    // that the column exists.
    h->setSectionResizeMode(ProductTableModel::ProductColumn, QHeaderView::Stretch);
    delegate = new ProductCellDelegate(table);
    table->setItemDelegate(delegate);
    // The buttons are drawn by the delegate and are not widgets, so a click arrives as a model
    // index with a button number.
    connect(delegate, &PosCellDelegate::buttonClicked, this, &InventoryPage::onRowButton);

    auto* empty = new EmptyStateWidget(
        0xF468, QStringLiteral("#4F46E5"), QStringLiteral("No products in your catalog yet"),
        QStringLiteral("Add your first product or import a CSV spreadsheet to track stock levels and start selling."),
        QStringLiteral("Add First Product"), tableStack);
    // The same action as the header's Add Product; applyRights() hides both together.
    connect(empty, &EmptyStateWidget::actionClicked, this, [this] { openItemDialog(nullptr); });
    // The stack chooses between the two views when applyFilters() calls syncState().
    tableStack->setViews(table, empty);
    layout->addWidget(tableStack, 1);
    pageColumn->addWidget(card, 1);
}

void InventoryPage::onKpiTotalProducts()
{
    showAllStock();
    UiKit::showToast(this, QStringLiteral("Showing full catalog"), QStringLiteral("Displaying all active products."));
}

void InventoryPage::onKpiStockValue()
{
    if (!db)
        return;
    const PermissionMatrix rights = core->activePermissions();
    // The same three keys, in the same order, as applyRights() uses to show the card. Change both
    // together, or a visible card would ignore its click. Full catalogue access is enough alone;
    // otherwise viewing either revenue or financial reports will do.
    const bool allowed = rights.effectiveLevel(QStringLiteral("inventory.catalog")) == AccessLevel::FullAccess
        || rights.effectiveLevel(QStringLiteral("analytics.revenue")) >= AccessLevel::ViewOnly
        || rights.effectiveLevel(QStringLiteral("reports.financial")) >= AccessLevel::ViewOnly;
    if (!allowed)
        return;
    KpiDetailDialog dialog(KpiDetailDialog::Mode::InventoryValuation, db, nullptr, this);
    dialog.exec();
}

void InventoryPage::onKpiLowStock()
{
    if (!db)
        return;
    KpiDetailDialog dialog(KpiDetailDialog::Mode::LowStock, db, nullptr, this);
    // The dialog's string argument is dropped: any navigation request from it ends in this page's
    // low-stock filter.
    connect(&dialog, &KpiDetailDialog::navigateRequested, this, [this](const QString&) { filterToLowStock(); });
    dialog.exec();
}

void InventoryPage::onKpiExpiry()
{
    // The combo is null until the page is built, and this handler reads it directly.
    ensureBuilt();
    // Setting the index emits currentIndexChanged, which runs applyFilters(); if the entry is
    // already current, nothing is emitted and the rows already match.
    if (const int at = stockStateFilter->findData(QStringLiteral("expiry")); at >= 0)
        stockStateFilter->setCurrentIndex(at);
    UiKit::showToast(this, QStringLiteral("FEFO Expiry Filter"),
                     QStringLiteral("Showing near-expiry (\u2264 30 days) and expired batches."));
}

void InventoryPage::onRowButton(const QModelIndex& index, int button)
{
    // The index counts the rows on show, after filtering, so the model must translate it; it is
    // not a position in items.
    const InventoryItem* shown = model->itemAt(index.row());
    if (!shown)
        return;
    // The row's copy: the list may be rebuilt while a dialog of the action is open.
    const InventoryItem item = *shown;
    switch (button) {
    case ProductTableModel::RestockButton:
        restockItem(item);
        break;
    case ProductTableModel::LabelButton:
        openBarcodeStudioDialog(&item);
        break;
    case ProductTableModel::EditButton:
        // The address is that of the local copy, which outlives the modal editor even if the list
        // is refreshed under it.
        openItemDialog(&item);
        break;
    case ProductTableModel::RemoveButton:
        removeItem(item);
        break;
    default:
        break;
    }
}

} // namespace zuvenika
