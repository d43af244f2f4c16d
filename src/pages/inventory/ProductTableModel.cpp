/*
 * Serves the product table from the page's own item list without copying it: `rows` holds the
 * positions of the items that pass the current filter, and cells are looked up through it when a
 * view asks. A refresh runs setCatalog and then setFilter, since the first empties the rows and
 * the second fills them. Search texts and icons are cached by position in the item list or by
 * colour, so they outlive filter changes and are dropped with the next catalogue. The action
 * buttons are one shared value that setRights rebuilds.
 */
#include "pages/inventory/ProductTableModel.h"

#include "pages/inventory/ProductRowRules.h"
#include "pages/inventory/ProductStockChip.h"
#include "pages/pos/PaintedButtonRow.h"
#include "pages/pos/PosCellDelegate.h"
#include "store/items/Category.h"
#include "store/items/InventoryItem.h"
#include "store/VaultCore.h"
#include "ui/theme/Theme.h"
#include "ui/UiKit.h"

#include <QFont>

namespace zuvenika {

namespace {

constexpr const char* kViewOnlyTip = "View-only access for your current role";
constexpr int kThumbnailSize = 38;
const QString kDefaultTile = QStringLiteral("#4F46E5");

// Makes an icon-only button of 30 by 30, the height of the Restock button, so the buttons of a row
// line up. The id is one of the Button values.
PaintedButton squareButton(int id, char32_t glyph, const char* colour, const QString& tip, bool enabled)
{
    PaintedButton b;
    b.id = id;
    b.glyph = glyph;
    b.glyphColour = QString::fromLatin1(colour);
    b.glyphSize = 12;
    b.fixedWidth = 30;
    b.height = 30;
    b.enabled = enabled;
    b.toolTip = tip;
    return b;
}

QFont semiBold()
{
    QFont f;
    f.setWeight(QFont::DemiBold);
    return f;
}

} // namespace

ProductTableModel::ProductTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    // Gives the Actions column its buttons before the page passes any rights; until then only the
    // label button is enabled.
    setRights(false, false);
}

// Both lists are kept as pointers, so they must stay alive and unchanged until the next call; the
// two hashes are copied.
void ProductTableModel::setCatalog(const QList<InventoryItem>* items_, const QList<Category>* categories_,
                                   const QHash<QString, QString>& paths_, const QHash<QString, QString>& colours_,
                                   const QDate& today_)
{
    beginResetModel();
    items = items_;
    categories = categories_;
    paths = paths_;
    colours = colours_;
    today = today_;
    rows.clear();
    haystacks.clear();
    // One null icon per item, so iconOf can index by position without growing the vector. A null
    // item list gives no slots.
    pictureIcons.assign(items ? size_t(items->size()) : 0, QIcon());
    tileIcons.clear();
    endResetModel();
}

// Restock follows the first right, Edit and Remove follow the second, and the label button stays
// enabled under both. A disabled button says why in its tooltip.
void ProductTableModel::setRights(bool adjust, bool catalog)
{
    adjustFull = adjust;
    catalogFull = catalog;
    const QString viewOnly = QString::fromLatin1(kViewOnlyTip);
    PaintedButtonRow row;
    row.margins = QMargins(6, 4, 10, 4);
    row.spacing = 5;
    PaintedButton restock;
    restock.id = RestockButton;
    restock.text = QStringLiteral(" Restock");
    restock.glyph = 0xF067;
    restock.glyphColour = QStringLiteral("#059669");
    restock.glyphSize = 11;
    restock.height = 30;
    restock.enabled = adjustFull;
    restock.toolTip = adjustFull ? QString() : viewOnly;
    row.buttons << restock
                << squareButton(LabelButton, 0xF02A, "#0EA5E9",
                                QStringLiteral("Print Barcode Sticker / Supermarket Shelf Price Tag"), true)
                << squareButton(EditButton, 0xF044, "#6366F1", catalogFull ? QStringLiteral("Edit product") : viewOnly,
                                catalogFull)
                << squareButton(RemoveButton, 0xF2ED, "#EF4444",
                                catalogFull ? QStringLiteral("Remove product") : viewOnly, catalogFull);
    actionButtons = QVariant::fromValue(row);
    // Only the Actions column is announced as changed, which leaves the selection and the scroll
    // position alone, unlike a reset. With no rows the last index would be row -1, so nothing is
    // emitted.
    if (!rows.empty())
        emit dataChanged(index(0, ActionsColumn), index(int(rows.size()) - 1, ActionsColumn));
}

// Walks the whole item list and keeps the positions that pass all three tests. If items 0 to 4
// exist and only 1 and 4 pass, `rows` becomes {1, 4} and table row 1 shows item 4.
void ProductTableModel::setFilter(const QString& search, const QString& categoryId, const QString& state)
{
    beginResetModel();
    rows.clear();
    if (items) {
        // The texts are built at the first non-empty search. setCatalog clears them, so a
        // differing size means they belong to no current list; later searches reuse them.
        if (!search.isEmpty() && haystacks.size() != size_t(items->size())) {
            haystacks.clear();
            haystacks.reserve(size_t(items->size()));
            for (const InventoryItem& it : *items)
                haystacks.push_back(ProductRowRules::searchText(it, paths.value(it.category_id)));
        }
        // A blank category id skips the category test. Any other id makes the loop dereference
        // `categories`, so a catalogue with items needs its category list too.
        const bool anyCategory = categoryId.trimmed().isEmpty();
        for (int i = 0; i < items->size(); ++i) {
            const InventoryItem& it = items->at(i);
            if (!anyCategory && !VaultCore::categoryMatchesFilter(it.category_id, categoryId, *categories))
                continue;
            if (!ProductRowRules::passesStockState(it, state, today))
                continue;
            if (!search.isEmpty() && !haystacks[size_t(i)].contains(search))
                continue;
            rows.push_back(i);
        }
    }
    endResetModel();
}

// The pointer leads into the page's list, so it is good only until that list changes or is
// replaced.
const InventoryItem* ProductTableModel::itemAt(int row) const
{
    if (!items || row < 0 || size_t(row) >= rows.size())
        return nullptr;
    return &items->at(rows[size_t(row)]);
}

// The table is flat: a valid parent is a cell, and cells have no children.
int ProductTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

int ProductTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Makes icons on first use and keeps them. Items without a picture share one tile per colour, so
// 200 of them in 5 colours cost 5 icons.
QIcon ProductTableModel::iconOf(const InventoryItem& item, int position) const
{
    const QString colour = colours.value(item.category_id, kDefaultTile);
    if (item.image_data.isEmpty()) {
        QIcon& tile = tileIcons[colour];
        if (tile.isNull())
            tile = UiKit::makeProductThumbnailIcon(QString(), kThumbnailSize, colour);
        return tile;
    }
    // The slot is the item's position in the list, not its table row, so the picture stays with
    // its item when a filter moves the row.
    QIcon& picture = pictureIcons[size_t(position)];
    if (picture.isNull())
        picture = UiKit::makeProductThumbnailIcon(item.image_data, kThumbnailSize, colour);
    return picture;
}

QVariant ProductTableModel::productData(const InventoryItem& item, int position, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: // the whole text, which a narrow column cuts short
        return ProductRowRules::productText(item, paths.value(item.category_id), today);
    case Qt::DecorationRole:
        return iconOf(item, position);
    case Qt::FontRole:
        return semiBold();
    case Qt::ForegroundRole: {
        const QString colour = ProductRowRules::productColour(item, today);
        // An empty colour must become an invalid QVariant, which leaves the text in the view's own
        // colour.
        return colour.isEmpty() ? QVariant() : QVariant(QColor(Theme::readableAccent(colour)));
    }
    case Qt::UserRole:
        return item.id;
    default:
        return {};
    }
}

// Translates the table row into a list position first. Passing the row check means `rows` is not
// empty, which in turn means `items` is set.
QVariant ProductTableModel::data(const QModelIndex& cell, int role) const
{
    if (!cell.isValid() || size_t(cell.row()) >= rows.size())
        return {};
    const int position = rows[size_t(cell.row())];
    const InventoryItem& item = items->at(position);
    switch (cell.column()) {
    case ProductColumn:
        return productData(item, position, role);
    case CodeColumn:
        if (role == Qt::DisplayRole)
            return ProductRowRules::codeText(item);
        if (role == Qt::ForegroundRole)
            return Theme::textMuted();
        return {};
    case StockColumn:
        if (role == Qt::DisplayRole)
            return ProductRowRules::stockText(item);
        if (role == Qt::ToolTipRole)
            return ProductRowRules::stockToolTip(item);
        if (role == StockChipRole) {
            // One flag picks the text colour, the fill and the glyph together, so they agree. The
            // fill's alpha of 36 out of 255 is a tint of about 14 percent.
            const bool low = ProductRowRules::isLow(item);
            return QVariant::fromValue(ProductStockChip{
                ProductRowRules::stockText(item), low ? QColor(0xDC, 0x26, 0x26) : QColor(0x05, 0x96, 0x69),
                low ? QColor(239, 68, 68, 36) : QColor(16, 185, 129, 36), low ? char32_t(0xF071) : char32_t(0xF00C)});
        }
        return {};
    case PriceColumn:
        if (role == Qt::DisplayRole)
            return ProductRowRules::priceText(item);
        if (role == Qt::FontRole)
            return semiBold();
        if (role == Qt::ToolTipRole) {
            const QString tip = ProductRowRules::priceToolTip(item);
            // An invalid QVariant means no tooltip at all for this cell.
            return tip.isEmpty() ? QVariant() : QVariant(tip);
        }
        return {};
    case ActionsColumn:
        return role == PosCellDelegate::ButtonRowRole ? actionButtons : QVariant();
    default:
        return {};
    }
}

QVariant ProductTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const titles[ColumnCount] = {"Product", "Code / Barcode", "In Stock", "Price & Wholesale",
                                                    "Actions"};
    // The range check guards the array access, as the section number comes from the caller.
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(titles[section]) : QVariant();
}

Qt::ItemFlags ProductTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace zuvenika
