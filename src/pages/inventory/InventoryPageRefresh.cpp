// The refresh: the rights and what they gate, the category filter, the KPI values over every
// active item, and the rows the three filters leave.
#include "pages/inventory/InventoryPage.h"
#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/items/InventoryItem.h"

#include "core/AccessLevel.h"
#include "core/Clock.h"
#include "core/PermissionMatrix.h"
#include "dialogs/pos/PosMoneyText.h"
#include "pages/inventory/ProductRowRules.h"
#include "pages/inventory/ProductTableModel.h"
#include "store/VaultCore.h"
#include "store/counter/CurrencyTotal.h"
#include "ui/tables/TableViewStack.h"
#include "ui/widgets/EmptyStateWidget.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace zuvenika {

namespace {

// Reloads the page from the store and narrows what is shown. refresh() applies the rights, reads
// the categories and items into members, and hands the model pointers to those lists, so the lists
// may not be replaced while the model still holds them. The KPI values are counted over the whole
// list, whereas applyFilters() only changes which rows the model shows and reads nothing from the
// store. It can therefore run alone on each keystroke.
int inventoryLevel(const PermissionMatrix& rights, const char* key)
{
    return int(rights.effectiveLevel(QString::fromLatin1(key)));
}

// Held as an int to compare directly with what inventoryLevel() returns.
constexpr int kInventoryFull = int(AccessLevel::FullAccess);

} // namespace

void InventoryPage::refresh()
{
    ensureBuilt();
    if (!db || !core->isOpen())
        return;
    // This run covers any refresh still waiting on the timer or on the page being shown, so both
    // are cancelled; otherwise the same load would be repeated.
    refreshTimer->stop();
    refreshWhenShown = false;
    ++refreshes;
    applyRights();
    tenant = core->currentTenantId();
    // The rows point into the lists: they go before the lists are replaced.
    model->setCatalog(nullptr, nullptr, {}, {}, QDate());
    // Both lists must be loaded before rebuildCategoryFilter(), which gives the model their
    // addresses. applyFilters() comes last because the combo's signals are blocked during the
    // rebuild, so a lost selection reaches the model only through it.
    categories = core->getCategories(tenant);
    items = core->getInventoryItems(tenant, true);
    rebuildCategoryFilter();
    updateKpis();
    applyFilters();
}

void InventoryPage::applyRights()
{
    const PermissionMatrix rights = core->activePermissions();
    const int categoriesLevel = inventoryLevel(rights, "inventory.categories");
    const int catalogLevel = inventoryLevel(rights, "inventory.catalog");
    const int adjustLevel = inventoryLevel(rights, "inventory.stock_adjust");
    // Each further key is read only when the earlier ones do not already allow it.
    const bool stockValueShown = catalogLevel == kInventoryFull || inventoryLevel(rights, "analytics.revenue") >= 1
        || inventoryLevel(rights, "reports.financial") >= 1;

    stockValueCard->setVisible(stockValueShown);
    categoriesButton->setVisible(categoriesLevel >= 1);
    categoriesButton->setEnabled(categoriesLevel >= 1);
    reorderButton->setVisible(adjustLevel == kInventoryFull);
    reorderButton->setEnabled(adjustLevel == kInventoryFull);
    addProductButton->setVisible(catalogLevel == kInventoryFull);
    addProductButton->setEnabled(catalogLevel == kInventoryFull);
    // The empty catalogue's own Add button is the same action.
    if (QPushButton* addFirst = tableStack->emptyStateWidget()->action())
        addFirst->setVisible(catalogLevel == kInventoryFull);
    // Hidden only when neither right is full. With full stock adjustment but view-only catalogue
    // access the column stays, and setRights() below tells the model which of the two is held.
    table->setColumnHidden(ProductTableModel::ActionsColumn,
                           catalogLevel < kInventoryFull && adjustLevel < kInventoryFull);
    model->setRights(adjustLevel == kInventoryFull, catalogLevel == kInventoryFull);

    // The kept Tools entries; the accounting-package and export entries, once shown, are always usable.
    const auto offer = [](QAction* entry, bool on) {
        // Disabled as well as hidden, because a hidden action and an enabled one are separate
        // states.
        entry->setVisible(on);
        entry->setEnabled(on);
    };
    offer(categoriesAction, categoriesLevel >= 1);
    offer(stockTakeAction, adjustLevel == kInventoryFull);
    offer(transferAction, adjustLevel == kInventoryFull);
    offer(importAction, categoriesLevel == kInventoryFull);
    // The accounting package's import and export carry the books, not only the catalogue.
    quickBooksAction->setVisible(inventoryLevel(rights, "accounting.quickbooks") == kInventoryFull);
    exportAction->setVisible(categoriesLevel >= 1);
}

void InventoryPage::rebuildCategoryFilter()
{
    QHash<QString, QString> paths;
    QHash<QString, QString> colours;
    // Read before clear(), which drops the selection together with its data.
    const QString chosen = categoryFilter->currentData().toString();
    // Without the block, clearing and refilling would run applyFilters() several times against a
    // half-built list.
    categoryFilter->blockSignals(true);
    categoryFilter->clear();
    categoryFilter->addItem(QStringLiteral("All Categories"), QString());
    for (const Category& c : std::as_const(categories)) {
        const QString path = VaultCore::formatCategoryPath(c, categories);
        // A top-level category shows its bare name; a child is indented and shows its full path,
        // so two children with the same name under different parents can be told apart.
        categoryFilter->addItem(c.parent_id.trimmed().isEmpty() ? c.name : QStringLiteral("   \u21B3 ") + path, c.id);
        paths.insert(c.id, path);
        if (!c.color.isEmpty())
            colours.insert(c.id, c.color);
    }
    // Restores the choice by id, so it survives a rename or a new order. If the category is gone,
    // the combo stays on All Categories.
    if (const int at = categoryFilter->findData(chosen); at >= 0 && !chosen.isEmpty())
        categoryFilter->setCurrentIndex(at);
    categoryFilter->blockSignals(false);
    // The model gets pointers to the page's own lists, but the paths and colours by id. Today's
    // date goes along, so expiry is judged against the day of this refresh.
    model->setCatalog(&items, &categories, paths, colours, Clock::today());
}

void InventoryPage::updateKpis()
{
    const QDate today = Clock::today();
    // Each item's value in its own currency: amounts of two currencies are never added as numbers.
    CurrencyTotal value(PosMoneyText::baseCurrency(db));
    int low = 0;
    int expiring = 0;
    for (const InventoryItem& it : std::as_const(items)) {
        // Grouped by the item's currency; the conversion, if any, happens once in shown().
        value.add(ProductRowRules::stockValue(it), it.currency);
        low += ProductRowRules::isLow(it) ? 1 : 0;
        expiring += ProductRowRules::isNearExpiry(it, today) ? 1 : 0;
    }
    totalProductsValue->setText(QString::number(items.size()));
    const CurrencyTotal::Shown shown = value.shown(*db);
    stockValueValue->setText(shown.text);
    // The caption has no member, so it is found by object name. Both texts are set each time, as
    // an earlier refresh may have left the converted one.
    if (auto* caption = stockValueCard->findChild<QLabel*>(QStringLiteral("Caption")))
        caption->setText(shown.converted ? QStringLiteral("At selling price, ") + CurrencyTotal::convertedCaption()
                                         : QStringLiteral("Current stock at selling price"));
    lowStockValue->setText(ProductRowRules::counted(low, QStringLiteral("item"), QStringLiteral("items")));
    expiryValue->setText(ProductRowRules::counted(expiring, QStringLiteral("batch"), QStringLiteral("batches")));
}

void InventoryPage::applyFilters()
{
    ensureBuilt();
    // The search text is trimmed and lowered here: "  Milk " reaches the model as "milk".
    model->setFilter(searchEdit->text().trimmed().toLower(), categoryFilter->currentData().toString(),
                     stockStateFilter->currentData().toString());
    // Must follow setFilter(), since the rows left decide what the stack shows.
    tableStack->syncState();
}

} // namespace zuvenika
