#pragma once

#include "store/items/InventoryItem.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>

#include <vector>

namespace zuvenika {

struct Category;

// The rows of the product table: the items of the last refresh that pass the search, category and
// stock-state filters, in store order, with the columns "Product", "Code / Barcode", "In Stock",
// "Price & Wholesale" and "Actions". Rows hold positions in the page's item list; their texts,
// icons and buttons are made only when a row is drawn, so a long catalogue costs its visible rows.
class ProductTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ProductColumn, CodeColumn, StockColumn, PriceColumn, ActionsColumn, ColumnCount };
    enum Button { RestockButton = 1, LabelButton, EditButton, RemoveButton };
    static constexpr int StockChipRole = Qt::UserRole + 50;

    explicit ProductTableModel(QObject* parent = nullptr);

    // The items and categories of a refresh (kept by the page) with the category paths and
    // colours by id; the rows are dropped until the next filter, as they point into the list.
    void setCatalog(const QList<InventoryItem>* items, const QList<Category>* categories,
                    const QHash<QString, QString>& paths, const QHash<QString, QString>& colours, const QDate& today);
    void setRights(bool adjustFull, bool catalogFull);
    // search: trimmed and lower-cased; categoryId and state: the filters' data.
    void setFilter(const QString& search, const QString& categoryId, const QString& state);

    // The item shown in that row; null outside.
    const InventoryItem* itemAt(int row) const;
    QString categoryPathOf(const InventoryItem& item) const { return paths.value(item.category_id); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QVariant productData(const InventoryItem& item, int position, int role) const;
    QIcon iconOf(const InventoryItem& item, int position) const;

    const QList<InventoryItem>* items = nullptr;
    const QList<Category>* categories = nullptr;
    QHash<QString, QString> paths;
    QHash<QString, QString> colours;
    QDate today;
    bool adjustFull = false;
    bool catalogFull = false;
    std::vector<int> rows;
    QVariant actionButtons; // the same four buttons on every row, made when the rights change
    // Lower-cased search texts per item, made at the first search after a refresh.
    mutable std::vector<QString> haystacks;
    mutable std::vector<QIcon> pictureIcons;
    mutable QHash<QString, QIcon> tileIcons;
};

} // namespace zuvenika
