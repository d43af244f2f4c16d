#pragma once

#include "pages/pos/CatalogSearchIndex.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QTimer>

#include <vector>

namespace zuvenika {

struct Category;
struct InventoryItem;

// The rows of the sale screen's catalogue: the items of the catalogue that pass the search text and
// category filter, in catalogue order, with the four columns "Product", "In Stock", "Price" and the
// Add / Options button. Rows hold positions in the catalogue; their texts are made when a row is
// shown. A filter finds its first screenful at once and the rest in steps on later turns of the
// event loop (filterFinished once all are found), so typing never waits for a long catalogue.
class CatalogTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Column 0: the item id (Qt::UserRole).
    static constexpr int AddButton = 1;

    explicit CatalogTableModel(QObject* parent = nullptr);

    // The catalogue and its look-ups (both kept by the page); the rows are dropped until the next
    // filter, as they point into the catalogue.
    void setCatalog(const QList<InventoryItem>* items, const CatalogSearchIndex* searchIndex);
    void setFilter(const QString& text, const QString& categoryId, const QList<Category>& categories);
    // Whether the Add buttons work (full access to checkout); redraws them.
    void setAddAllowed(bool allowed);

    bool isComplete() const { return query.isComplete(); }
    // Finds the rest of the rows now.
    void finish();
    // The catalogue position shown in that row; -1 outside.
    int itemAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // What a row shows of an item.
    static QString productText(const InventoryItem& item);
    // Whether the item's product text has a line of tags below its name.
    static bool hasTags(const InventoryItem& item);
    static QString productToolTip(const InventoryItem& item);
    static QString stockText(const InventoryItem& item);
    static bool stockIsLow(const InventoryItem& item);
    static QString priceText(const InventoryItem& item);
    static QString priceToolTip(const InventoryItem& item);
    // The item's own wholesale rate counts: above 0.001, below the unit price, from more than 1 unit.
    static bool wholesaleRateApplies(const InventoryItem& item);

signals:
    void filterFinished();

private:
    void continueFilter();
    QIcon iconOf(int position) const;

    const QList<InventoryItem>* items = nullptr;
    const CatalogSearchIndex* searchIndex = nullptr;
    CatalogSearchIndex::Query query;
    std::vector<int> rows;
    bool addAllowed = true;
    QTimer continuation;
    mutable std::vector<QIcon> icons;
    mutable QIcon plainIcon;
};

} // namespace zuvenika
