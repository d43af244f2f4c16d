#pragma once
// The inventory page's members as its tests read and set them (the page keeps them private).

#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/ProductCellDelegate.h"
#include "pages/inventory/ProductTableModel.h"
#include "ui/tables/TableViewStack.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace zuvenika {

class InventoryPageTestAccess
{
public:
    explicit InventoryPageTestAccess(InventoryPage& page)
        : p(page)
    {
        p.ensureBuilt(); // the page makes its content on first show or use; a test reads it at once
    }

    QLineEdit* searchEdit() const { return p.searchEdit; }
    QComboBox* categoryFilter() const { return p.categoryFilter; }
    QComboBox* stockStateFilter() const { return p.stockStateFilter; }
    QTableView* table() const { return p.table; }
    ProductTableModel* model() const { return p.model; }
    ProductCellDelegate* delegate() const { return p.delegate; }
    TableViewStack* tableStack() const { return p.tableStack; }
    QFrame* stockValueCard() const { return p.stockValueCard; }
    QLabel* totalProductsValue() const { return p.totalProductsValue; }
    QLabel* stockValueValue() const { return p.stockValueValue; }
    QLabel* lowStockValue() const { return p.lowStockValue; }
    QLabel* expiryValue() const { return p.expiryValue; }
    QPushButton* categoriesButton() const { return p.categoriesButton; }
    QPushButton* labelsButton() const { return p.labelsButton; }
    QPushButton* reorderButton() const { return p.reorderButton; }
    QPushButton* toolsButton() const { return p.toolsButton; }
    QPushButton* addProductButton() const { return p.addProductButton; }
    int refreshes() const { return p.refreshes; }
    // The import and export once their file is chosen.
    void importFrom(const QString& path) { p.importFromFile(path); }
    void exportTo(const QString& path) { p.exportToFile(path); }
    void clickKpi(int card)
    {
        switch (card) {
        case 0: p.onKpiTotalProducts(); break;
        case 1: p.onKpiStockValue(); break;
        case 2: p.onKpiLowStock(); break;
        default: p.onKpiExpiry(); break;
        }
    }

    // The names of the listed rows, in order.
    QStringList rowNames() const
    {
        QStringList names;
        for (int r = 0; r < p.model->rowCount(); ++r)
            names << p.model->itemAt(r)->name;
        return names;
    }

    // Puts a search text and the "wholesale" state in, so a test can tell whether a preset ran.
    void markFilters()
    {
        p.searchEdit->setText(QStringLiteral("marked"));
        p.stockStateFilter->setCurrentIndex(p.stockStateFilter->findData(QStringLiteral("wholesale")));
    }
    // What the filters show since markFilters(): "low" or "all" after the presets (search cleared,
    // every category, that stock state), "untouched" when nothing reset them.
    QString preset() const
    {
        const QString state = p.stockStateFilter->currentData().toString();
        if (p.searchEdit->text() == QLatin1String("marked") && state == QLatin1String("wholesale"))
            return QStringLiteral("untouched");
        if (!p.searchEdit->text().isEmpty() || p.categoryFilter->currentIndex() != 0)
            return QStringLiteral("mixed");
        if (state == QLatin1String("low"))
            return QStringLiteral("low");
        return state.isEmpty() ? QStringLiteral("all") : QStringLiteral("mixed");
    }

private:
    InventoryPage& p;
};

} // namespace zuvenika
