/*
 * Answers the table view's requests for the cart's cells from the cart lines themselves: texts,
 * icons, colours and descriptions of the buttons to paint. setCart keeps a pointer to the page's
 * lines beside its own copies of the priced lines and the tier flags, and the other methods read
 * them by row number. The page's vector must therefore stay alive, and setCart must follow each
 * change to it, because rows are checked against the count stored then. Names, quantities and
 * stock are read from the cart's own line, while prices and totals go through soldLine.
 */
#include "pages/pos/CartTableModel.h"

#include "core/MoneyText.h"
#include "pages/pos/PaintedButtonRow.h"
#include "pages/pos/PosCellDelegate.h"
#include "store/sales/CartLine.h"
#include "store/sales/PosCartItem.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace zuvenika {

namespace {

// Narrow steps and quantity: the item's name beside them gets the cart's width.
constexpr int kCartStepWidth = 24;
// The 24px here repeats kCartStepWidth, which sets the same button's fixedWidth, so the two have
// to change together.
constexpr const char* kCartStepButtonStyle =
    "QPushButton#TableActionBtn { padding: 0px; border-radius: 7px; min-width: 24px; max-width: 24px; }";

PaintedButton cartStepButton(int id, char32_t glyph, const QString& colour)
{
    PaintedButton b;
    b.id = id;
    b.glyph = glyph;
    b.glyphColour = colour;
    b.glyphSize = 10;
    b.fixedWidth = kCartStepWidth;
    b.height = 28;
    b.styleSheet = QString::fromLatin1(kCartStepButtonStyle);
    return b;
}

// Built on the first call rather than at program start, since Qt fonts need the application
// object, then reused for each Qty cell. The weight matches the font-weight 800 in the quantity
// button's style; with a lighter font here the measured width would be too small for the figure
// drawn.
const QFontMetrics& cartQuantityMetrics()
{
    static const QFontMetrics metrics = [] {
        QFont f(IconFont::uiFontFamily());
        f.setPixelSize(13);
        f.setWeight(QFont::ExtraBold);
        return QFontMetrics(f);
    }();
    return metrics;
}

// What the shelf holds of the line's item (of its variant, for a variant line); none for an item
// whose stock is not counted.
std::optional<double> shelfStockOf(const PosCartItem& line)
{
    if (!line.item.track_inventory)
        return std::nullopt;
    // A variant id that is not among the item's variants falls through to the item's own stock.
    if (!line.variant_id.isEmpty())
        for (const ProductVariant& v : line.item.variants)
            if (v.id == line.variant_id)
                return v.stock_qty;
    return line.item.stock_qty;
}

} // namespace

CartTableModel::CartTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

CartTableModel::~CartTableModel() = default;

// Rows are announced as added or removed at the end, whichever line really changed. Removing the
// first of three lines is reported as row 2 going away, and the dataChanged below redraws the
// lines that moved up. The fields change between the begin and end calls, as Qt requires of a
// model. When not empty, priced_ and tierLowered need one entry per cart line, in cart order,
// because they are read by row. A null lines_ counts as an empty cart.
void CartTableModel::setCart(const std::vector<PosCartItem>* lines_, std::vector<PosCartItem> priced_,
                             std::vector<char> tierLowered, const QString& tierName_)
{
    // The old count comes from shownRows, not from the old vector: the page may pass the same
    // pointer again with its contents already changed.
    const int before = shownRows;
    const int after = lines_ ? int(lines_->size()) : 0;
    if (after > before)
        beginInsertRows(QModelIndex(), before, after - 1);
    else if (after < before)
        beginRemoveRows(QModelIndex(), after, before - 1);
    lines = lines_;
    priced = std::move(priced_);
    lowered = std::move(tierLowered);
    tierName = tierName_;
    shownRows = after;
    if (after > before)
        endInsertRows();
    else if (after < before)
        endRemoveRows();
    // Every line may have changed (a quantity, a tier, a removal above it): the rows on screen are
    // drawn again.
    if (after > 0)
        emit dataChanged(index(0, 0), index(after - 1, 3));
}

// Expects a row below shownRows; itemText and data check that before they call it.
const PosCartItem& CartTableModel::soldLine(int row) const
{
    return priced.empty() ? (*lines)[size_t(row)] : priced[size_t(row)];
}

int CartTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell of this flat table, and cells have no rows beneath them.
    return parent.isValid() ? 0 : shownRows;
}

int CartTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant CartTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList headers{QStringLiteral("Item"), QStringLiteral("Qty"), QStringLiteral("Subtotal"),
                                     QString()};
    return headers.value(section);
}

Qt::ItemFlags CartTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QString CartTableModel::quantityText(double qty)
{
    // The margin is half of the last decimal shown, so floating-point residue does not bring out
    // decimals: 2.0000001 reads "2", while 0.75 reads "0.750".
    return std::fabs(qty - std::round(qty)) > 0.0005 ? QString::number(qty, 'f', 3) : QString::number(qty, 'f', 0);
}

QString CartTableModel::itemText(int row) const
{
    if (row < 0 || row >= shownRows)
        return {};
    const PosCartItem& line = (*lines)[size_t(row)];
    const PosCartItem& sold = soldLine(row);
    QString text = cartLineDisplayName(line);
    // At most one price tag is added, and the tier's comes before wholesale. Whether wholesale
    // applies is asked of the cart's own line, but the price quoted is the sold line's, the one
    // the subtotal is worked out from.
    if (!lowered.empty() && lowered[size_t(row)])
        text += QStringLiteral("  [%1 @ %2]").arg(tierName, moneyText(cartLineUnitPrice(sold)));
    else if (cartLineWholesaleApplies(line))
        text += QStringLiteral("  [Wholesale @ %1]").arg(moneyText(cartLineUnitPrice(sold)));
    if (const QString shelf = shortOfStockText(row); !shelf.isEmpty())
        text += QStringLiteral("  [%1]").arg(shelf);
    // Serial numbers go on a line of their own and take the place of the warranty tag.
    if (!line.serial_numbers.isEmpty())
        text += QStringLiteral("\nSN/IMEI: ") + line.serial_numbers.join(QStringLiteral(", "));
    else if (line.item.warranty_months >= 1)
        text += QStringLiteral("  [%1m Warranty]").arg(line.item.warranty_months);
    return text;
}

// Adds up the whole cart on each call, so every line sharing a shelf gives the same answer. With
// lines of 2 and 1.5 against a stock of 3, wanted is 3.5 and both rows say "Only 3 in stock". The
// row must be one of the shown rows.
QString CartTableModel::shortOfStockText(int row) const
{
    const PosCartItem& line = (*lines)[size_t(row)];
    const std::optional<double> shelf = shelfStockOf(line);
    if (!shelf)
        return {};
    // Every line of the same item and variant draws on the same shelf.
    double wanted = 0;
    for (const PosCartItem& other : *lines)
        if (other.item.id == line.item.id && other.variant_id == line.variant_id)
            wanted += other.qty;
    // The margin absorbs rounding in the sum: 0.1 + 0.2 comes out slightly above 0.3 and must not
    // count as a shortage.
    if (wanted <= *shelf + 0.0005)
        return {};
    return *shelf > 0.0005 ? QStringLiteral("Only %1 in stock").arg(quantityText(*shelf)) : QStringLiteral("None in stock");
}

QIcon CartTableModel::iconOf(const PosCartItem& line) const
{
    // Items without an image share one icon, made when first needed. Both caches are mutable
    // because data, which is const, fills them.
    if (line.item.image_data.isEmpty()) {
        if (plainIcon.isNull())
            plainIcon = UiKit::makeProductThumbnailIcon(QString(), 28, QStringLiteral("#4F46E5"));
        return plainIcon;
    }
    // The hash of the image is part of the key, so a changed picture gets a new thumbnail although
    // the item id stays the same. setCart leaves the cache alone, so a line that leaves the cart
    // and returns finds its icon ready.
    const QString key = line.item.id + u'|' + QString::number(qHash(line.item.image_data));
    auto found = icons.constFind(key);
    if (found == icons.constEnd())
        found = icons.insert(key, UiKit::makeProductThumbnailIcon(line.item.image_data, 28, QStringLiteral("#4F46E5")));
    return found.value();
}

QVariant CartTableModel::data(const QModelIndex& cell, int role) const
{
    // Must come before the line is read, since the vector is indexed without a check of its own.
    if (!cell.isValid() || cell.row() >= shownRows)
        return {};
    const PosCartItem& line = (*lines)[size_t(cell.row())];
    QFont semiBold;
    semiBold.setWeight(QFont::DemiBold);
    switch (cell.column()) {
    case 0:
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return itemText(cell.row());
        case Qt::DecorationRole:
            return iconOf(line);
        case Qt::FontRole:
            return semiBold;
        case Qt::ForegroundRole:
            // A shortage outranks wholesale: a line that is both gets the shortage colour.
            if (!shortOfStockText(cell.row()).isEmpty())
                return QBrush(QColor(QStringLiteral("#B45309")));
            return cartLineWholesaleApplies(line) ? QVariant(QBrush(QColor(QStringLiteral("#059669")))) : QVariant();
        default:
            return {};
        }
    case 1:
        if (role == Qt::DisplayRole)
            return quantityText(line.qty);
        if (role == PosCellDelegate::ButtonRowRole) {
            PaintedButtonRow row;
            row.margins = QMargins(4, 4, 6, 4);
            row.spacing = 3;
            row.minCellWidth = 88;
            row.buttons << cartStepButton(Minus, 0xF068, QString());
            PaintedButton qty;
            qty.id = Quantity;
            // Set before the width, which is measured from it. A 10px figure gives max(28, 24) =
            // 28, a 40px one gives 54.
            qty.text = quantityText(line.qty);
            qty.objectName = QString();
            // As wide as its figure in the button's bold font, its padding and border.
            qty.fixedWidth = std::max(kCartStepWidth + 4, cartQuantityMetrics().horizontalAdvance(qty.text) + 14);
            qty.height = 28;
            qty.styleSheet = QStringLiteral("QPushButton { font-weight: 800; background: transparent; border: 1px dashed "
                                            "rgba(100,116,139,0.35); border-radius: 6px; padding: 0 4px; }");
            // A serial-tracked line counts its serials: no quantity is typed on it.
            qty.enabled = !line.item.track_serials;
            qty.toolTip = QStringLiteral("Click to enter exact weight / quantity OR sell by customer budget amount "
                                         "(e.g. KES 250 worth)");
            row.buttons << qty << cartStepButton(Plus, 0xF067, QStringLiteral("#4F46E5"));
            return QVariant::fromValue(row);
        }
        return {};
    case 2:
        // Taken from the sold line, so that a tier price shows in the subtotal too.
        if (role == Qt::DisplayRole)
            return moneyText(cartLineAmounts(soldLine(cell.row())).total());
        if (role == Qt::FontRole)
            return semiBold;
        return {};
    case 3:
        if (role == PosCellDelegate::ButtonRowRole) {
            PaintedButtonRow row;
            row.margins = QMargins(2, 4, 4, 4);
            // The 28 of the button plus the side margins of 2 and 4.
            row.minCellWidth = 34;
            PaintedButton remove;
            remove.id = Remove;
            remove.objectName = QStringLiteral("GhostIconBtn");
            remove.glyph = 0xF00D;
            remove.glyphColour = QStringLiteral("#EF4444");
            remove.glyphSize = 12;
            remove.fixedWidth = 28;
            remove.height = 28;
            row.buttons << remove;
            return QVariant::fromValue(row);
        }
        return {};
    default:
        return {};
    }
}

} // namespace zuvenika
