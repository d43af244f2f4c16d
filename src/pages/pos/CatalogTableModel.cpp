/*
 * Shows the matches of one catalogue search as table rows, found in batches so that the event loop
 * can run in between. setFilter starts a query and fills the first rows at once; a zero-interval
 * timer then calls continueFilter until the query is complete, unless finish fetches the rest in
 * one go. The rows are positions in the item list, and cell contents are worked out from the item
 * when the view asks. The list and the index are borrowed: they must belong together and stay
 * alive and unchanged until setCatalog is called again.
 */
#include "pages/pos/CatalogTableModel.h"

#include "core/MoneyText.h"
#include "pages/pos/PaintedButtonRow.h"
#include "pages/pos/PaintedChip.h"
#include "pages/pos/PosCellDelegate.h"
#include "store/items/Category.h"
#include "store/items/InventoryItem.h"
#include "ui/UiKit.h"

#include <QFont>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zuvenika {

namespace {

// The first step of a filter fills more than a screen; each later step visits this many items.
constexpr int kCatalogFirstRows = 80;
// Counts candidates tested, not matches found, so a step stays short even when hardly anything
// matches.
constexpr int kCatalogStepVisits = 2048;

constexpr const char* kCatalogViewOnlyTip = "View-only access for your current role";

// Gives the fewest digits that read back as the same number, so 12.5 shows as "12.5" without
// trailing zeros.
QString catalogShortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QFont catalogSemiBold()
{
    QFont f;
    f.setWeight(QFont::DemiBold);
    return f;
}

} // namespace

CatalogTableModel::CatalogTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    // Single shot, so a further step runs only when the previous one asked for it. An interval of
    // 0 lets events already waiting be handled first.
    continuation.setSingleShot(true);
    continuation.setInterval(0);
    connect(&continuation, &QTimer::timeout, this, &CatalogTableModel::continueFilter);
}

// The old query points into the previous index, so it is dropped and its timer stopped before
// anything else can advance it. The table stays empty until setFilter is called. Icons get one
// empty place per item, since iconOf looks them up by catalogue position.
void CatalogTableModel::setCatalog(const QList<InventoryItem>* items_, const CatalogSearchIndex* index_)
{
    beginResetModel();
    continuation.stop();
    items = items_;
    searchIndex = index_;
    query = CatalogSearchIndex::Query();
    rows.clear();
    icons.assign(items ? size_t(items->size()) : 0, QIcon());
    endResetModel();
}

// The first step ends at 80 matches or 2048 candidates, whichever comes first, and its rows are
// part of the model reset. Without a catalogue the default query counts as complete, so
// filterFinished follows at once.
void CatalogTableModel::setFilter(const QString& text, const QString& categoryId, const QList<Category>& categories)
{
    beginResetModel();
    continuation.stop();
    rows.clear();
    if (searchIndex && items) {
        query = searchIndex->startQuery(text, categoryId, categories);
        query.advance(kCatalogStepVisits, kCatalogFirstRows, rows);
    } else {
        query = CatalogSearchIndex::Query();
    }
    endResetModel();
    // Only after endResetModel, so that whoever receives the signal sees the finished rows. The
    // signal can thus arrive before setFilter returns.
    if (query.isComplete())
        emit filterFinished();
    else
        continuation.start();
}

// Matches are collected in a separate list because Qt wants the range of new rows announced before
// they are stored. With 80 rows present and 30 found, rows 80 to 109 are announced.
void CatalogTableModel::continueFilter()
{
    std::vector<int> found;
    query.advance(kCatalogStepVisits, std::numeric_limits<int>::max(), found);
    // A step may find nothing, and an insertion of no rows must not be announced: its last row
    // would come before its first.
    if (!found.empty()) {
        beginInsertRows(QModelIndex(), int(rows.size()), int(rows.size() + found.size()) - 1);
        rows.insert(rows.end(), found.begin(), found.end());
        endInsertRows();
    }
    if (query.isComplete())
        emit filterFinished();
    else
        continuation.start();
}

// For a caller that needs every match now. An already complete query returns without a second
// filterFinished.
void CatalogTableModel::finish()
{
    if (query.isComplete())
        return;
    // Otherwise the pending timer would run continueFilter on a completed query and emit
    // filterFinished again.
    continuation.stop();
    std::vector<int> found;
    while (!query.isComplete())
        query.advance(std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), found);
    if (!found.empty()) {
        beginInsertRows(QModelIndex(), int(rows.size()), int(rows.size() + found.size()) - 1);
        rows.insert(rows.end(), found.begin(), found.end());
        endInsertRows();
    }
    emit filterFinished();
}

void CatalogTableModel::setAddAllowed(bool allowed)
{
    if (allowed == addAllowed)
        return;
    addAllowed = allowed;
    // Only the button column depends on the permission, so the other cells are not redrawn.
    if (!rows.empty())
        emit dataChanged(index(0, 3), index(int(rows.size()) - 1, 3));
}

// Turns a table row into a catalogue position, or -1 when the row is not shown or there is no
// catalogue. data relies on this as its only range check.
int CatalogTableModel::itemAt(int row) const
{
    if (row < 0 || size_t(row) >= rows.size())
        return -1;
    const int position = rows[size_t(row)];
    return items && position < items->size() ? position : -1;
}

int CatalogTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

int CatalogTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant CatalogTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList headers{QStringLiteral("Product"), QStringLiteral("In Stock"), QStringLiteral("Price"),
                                     QString()};
    return headers.value(section);
}

Qt::ItemFlags CatalogTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// Thumbnails are made when a cell first asks for one, so items that are not displayed cost
// nothing. The position can serve as key because setCatalog empties the cache together with the
// list.
QIcon CatalogTableModel::iconOf(int position) const
{
    const InventoryItem& item = items->at(position);
    if (item.image_data.isEmpty()) {
        if (plainIcon.isNull())
            plainIcon = UiKit::makeProductThumbnailIcon(QString(), 36, QStringLiteral("#4F46E5"));
        return plainIcon;
    }
    QIcon& icon = icons[size_t(position)];
    if (icon.isNull())
        icon = UiKit::makeProductThumbnailIcon(item.image_data, 36, QStringLiteral("#4F46E5"));
    return icon;
}

QVariant CatalogTableModel::data(const QModelIndex& cell, int role) const
{
    // An invalid cell and a row out of range both end up as -1 and give no data.
    const int position = cell.isValid() ? itemAt(cell.row()) : -1;
    if (position < 0)
        return {};
    const InventoryItem& item = items->at(position);
    switch (cell.column()) {
    case 0:
        switch (role) {
        case Qt::DisplayRole:
            return productText(item);
        case Qt::DecorationRole:
            return iconOf(position);
        case Qt::ToolTipRole: {
            const QString tip = productToolTip(item);
            return tip.isEmpty() ? QVariant() : QVariant(tip);
        }
        case Qt::FontRole:
            return catalogSemiBold();
        case Qt::UserRole:
            return item.id;
        default:
            return {};
        }
    case 1:
        if (role == Qt::DisplayRole)
            return stockText(item);
        if (role == PosCellDelegate::ChipRole) {
            const bool low = stockIsLow(item);
            return QVariant::fromValue(PaintedChip{stockText(item),
                                                   low ? QStringLiteral("#DC2626") : QStringLiteral("#059669"),
                                                   low ? QStringLiteral("rgba(239, 68, 68, 0.14)")
                                                       : QStringLiteral("rgba(16, 185, 129, 0.14)")});
        }
        return {};
    case 2:
        switch (role) {
        case Qt::DisplayRole:
            return priceText(item);
        case Qt::ToolTipRole: {
            const QString tip = priceToolTip(item);
            // An invalid QVariant tells the view that there is no tooltip, as opposed to an empty
            // one.
            return tip.isEmpty() ? QVariant() : QVariant(tip);
        }
        case Qt::FontRole:
            return catalogSemiBold();
        default:
            return {};
        }
    case 3:
        if (role == PosCellDelegate::ButtonRowRole) {
            PaintedButtonRow row;
            // Slim margins: the product names beside it get the room.
            row.margins = QMargins(4, 4, 6, 4);
            row.alignment = Qt::AlignRight | Qt::AlignVCenter;
            PaintedButton add;
            add.id = AddButton;
            // An item with variants offers a choice instead of a direct add; the button id is the
            // same in both cases.
            const bool options = !item.variants.isEmpty();
            add.text = options ? QStringLiteral(" Options") : QStringLiteral(" Add");
            add.glyph = options ? 0xF5FD : 0xF067;
            add.glyphColour = QStringLiteral("#4F46E5");
            add.glyphSize = 11;
            add.minWidth = 84;
            add.height = 30;
            add.enabled = addAllowed;
            // The tip explains a disabled button, so it is set only when adding is not allowed.
            add.toolTip = addAllowed ? QString() : QString::fromLatin1(kCatalogViewOnlyTip);
            row.buttons << add;
            return QVariant::fromValue(row);
        }
        if (role == Qt::ToolTipRole && !addAllowed)
            return QString::fromLatin1(kCatalogViewOnlyTip);
        return {};
    default:
        return {};
    }
}

// Must test the same conditions as productText, so that it is true exactly when that text gets a
// line of tags.
bool CatalogTableModel::hasTags(const InventoryItem& item)
{
    return !item.variants.isEmpty() || item.track_serials || item.warranty_months > 0 || !item.bom_components.isEmpty()
        || !item.bin_location.trimmed().isEmpty();
}

QString CatalogTableModel::productText(const InventoryItem& item)
{
    QStringList tags;
    if (!item.variants.isEmpty())
        tags << QStringLiteral("%1 options").arg(item.variants.size());
    if (item.track_serials)
        tags << QStringLiteral("IMEI/SN");
    if (item.warranty_months > 0)
        tags << QStringLiteral("%1m warranty").arg(item.warranty_months);
    if (!item.bom_components.isEmpty())
        tags << QStringLiteral("Bundle");
    if (!item.bin_location.trimmed().isEmpty())
        tags << QStringLiteral("Bin: ") + item.bin_location;
    if (tags.isEmpty())
        return item.name;
    return item.name + u'\n' + tags.join(QStringLiteral(" \u00B7 "));
}

QString CatalogTableModel::productToolTip(const InventoryItem& item)
{
    QString tip = item.name; // the whole name, where a narrow column elides it
    if (!item.sku.isEmpty())
        tip += QStringLiteral("  \u2022  SKU: ") + item.sku;
    else if (!item.barcode.isEmpty())
        tip += QStringLiteral("  \u2022  Barcode: ") + item.barcode;
    // The tags too: below a name of two lines, a long line of them is cut at its end.
    const QString text = productText(item);
    // The tags are found by the line break productText puts before them; mid keeps that break, so
    // they start a new line in the tip as well.
    const qsizetype tags = text.indexOf(u'\n');
    if (tags >= 0)
        tip += text.mid(tags);
    return tip;
}

QString CatalogTableModel::stockText(const InventoryItem& item)
{
    return catalogShortest(item.stock_qty) + u' ' + item.unit;
}

// Stock equal to the threshold already counts as low, and an item whose stock is not counted is
// not low at any figure.
bool CatalogTableModel::stockIsLow(const InventoryItem& item)
{
    return item.track_inventory && item.stock_qty <= item.low_stock_threshold;
}

// All three must hold: a wholesale price is set, it starts above a quantity of 1, and it is lower
// than the unit price. With a unit price of 100, a rate of 90 from 12 applies, while 90 from 1 or
// 110 from 12 does not.
bool CatalogTableModel::wholesaleRateApplies(const InventoryItem& item)
{
    return item.wholesale_price > 0.001 && item.wholesale_min_qty > 1 && item.wholesale_price < item.unit_price;
}

// With variants, the item's own price gives way to a range when their prices differ by more than
// 0.01. Variants at 0, 150 and 200 show 150 to 200, because a price of zero is left out of the
// lowest.
QString CatalogTableModel::priceText(const InventoryItem& item)
{
    QString text = moneyText(item.unit_price, {.currency = item.currency});
    if (!item.variants.isEmpty()) {
        double lowest = std::numeric_limits<double>::infinity();
        double highest = -std::numeric_limits<double>::infinity();
        for (const ProductVariant& v : item.variants) {
            if (v.unit_price > 0)
                lowest = std::min(lowest, v.unit_price);
            highest = std::max(highest, v.unit_price);
        }
        // Still infinite when no variant has a price above zero; the item's own price then stands
        // in, here and for the highest, and no range is shown.
        if (!std::isfinite(lowest))
            lowest = item.unit_price;
        if (!(highest > 0))
            highest = item.unit_price;
        if (highest - lowest > 0.01)
            text = QStringLiteral("%1 %2\u2013%3").arg(item.currency, moneyText(lowest), moneyText(highest));
    }
    // Goes on a second line below either form of the price.
    if (wholesaleRateApplies(item))
        text += QStringLiteral("\nW: %1 (%2+)")
                    .arg(moneyText(item.wholesale_price), QString::number(item.wholesale_min_qty, 'f', 0));
    return text;
}

QString CatalogTableModel::priceToolTip(const InventoryItem& item)
{
    // An empty text makes data report no tooltip for the price cell.
    if (!wholesaleRateApplies(item))
        return {};
    return QStringLiteral("Wholesale / Carton Rate: %1 %2 automatically applied at %3+ %4")
        .arg(item.currency, moneyText(item.wholesale_price), QString::number(item.wholesale_min_qty, 'f', 0),
             item.unit);
}

} // namespace zuvenika
