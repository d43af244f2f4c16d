/*
 * Derives an item's stock states, stock value and row texts from the item and the arguments alone,
 * with the current day passed in and no state kept. The small yes-or-no rules are the base: the
 * stock-state filter, the product text, its colour and the price text call them instead of
 * repeating the conditions. Changing one rule therefore changes the filter and the row texts
 * together. Texts with a second line separate it by a line feed, the character ProductCellDelegate
 * splits at.
 */
#include "pages/inventory/ProductRowRules.h"

#include "core/MoneyText.h"
#include "store/items/InventoryItem.h"
#include "ui/QuantityText.h"

#include <QDate>
#include <QStringList>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr int kExpiryWindowDays = 30;
constexpr double kWholesaleFloor = 0.001;
constexpr double kPriceRangeEpsilon = 0.01;
constexpr int kVariantNamesShown = 3;

QString expiryDateText(const InventoryItem& item)
{
    // Ten characters hold a date such as 2030-05-31; anything after it, such as a time, is
    // dropped.
    return item.expiry_date.trimmed().left(10);
}

// The lowest variant price above 0 and the highest (each the item's own price when none fits).
std::pair<double, double> variantPriceRange(const InventoryItem& item)
{
    double lowest = 0;
    double highest = 0;
    // Marks whether lowest holds a real price yet; otherwise the starting 0 would win each
    // comparison. Prices 0, 8 and 5 give 5 and 8.
    bool anyPositive = false;
    for (const ProductVariant& v : item.variants) {
        if (v.unit_price > 0) {
            lowest = anyPositive ? std::min(lowest, v.unit_price) : v.unit_price;
            anyPositive = true;
        }
        highest = std::max(highest, v.unit_price);
    }
    // With no variant priced above 0 both ends become the item's price, so the range has no width
    // and priceText() shows a single price.
    if (!anyPositive)
        lowest = item.unit_price;
    if (!(highest > 0))
        highest = item.unit_price;
    return {lowest, highest};
}

QString wholeNumber(double value)
{
    return QString::number(value, 'f', 0);
}

} // namespace

bool ProductRowRules::isLow(const InventoryItem& item)
{
    // Stock equal to the threshold is low: 5 left with a threshold of 5 counts. An item whose
    // stock is not tracked is not low, whatever its quantity.
    return item.track_inventory && item.stock_qty <= item.low_stock_threshold;
}

bool ProductRowRules::isExpired(const InventoryItem& item, const QDate& today)
{
    // The day count is used only when there is a date. The expiry day itself counts as 0, so the
    // item is expired from the day after.
    return item.hasExpiryDate() && item.daysToExpiry(today) < 0;
}

bool ProductRowRules::isExpiring(const InventoryItem& item, const QDate& today)
{
    if (!item.hasExpiryDate())
        return false;
    const int days = item.daysToExpiry(today);
    return days >= 0 && days <= kExpiryWindowDays;
}

bool ProductRowRules::isNearExpiry(const InventoryItem& item, const QDate& today)
{
    // Covers expired and soon-to-expire items together: -3, 0 and 30 days pass, 31 does not.
    return item.hasExpiryDate() && item.daysToExpiry(today) <= kExpiryWindowDays;
}

bool ProductRowRules::hasWholesaleTier(const InventoryItem& item)
{
    // With a unit price of 10, a rate of 8 from 5 units is a tier; the same rate from 1 unit, or a
    // rate of 10, is not.
    return item.wholesale_price > kWholesaleFloor && item.wholesale_min_qty > 1
        && item.wholesale_price < item.unit_price;
}

bool ProductRowRules::passesStockState(const InventoryItem& item, const QString& state, const QDate& today)
{
    if (state == QLatin1String("variants"))
        return !item.variants.isEmpty();
    if (state == QLatin1String("low"))
        return isLow(item);
    if (state == QLatin1String("expiry"))
        return isNearExpiry(item, today);
    if (state == QLatin1String("wholesale"))
        return hasWholesaleTier(item);
    // The exact opposite of "low", so an item is in one of the two lists and not both; items
    // without stock tracking land here.
    if (state == QLatin1String("ok"))
        return !isLow(item);
    // The empty state and unknown ones filter nothing out.
    return true;
}

double ProductRowRules::stockValue(const InventoryItem& item)
{
    if (item.variants.isEmpty())
        return item.stock_qty * item.unit_price;
    // With variants the item's own quantity is ignored, and a variant without a price above 0 uses
    // the item's price. At an item price of 10, 3 pieces priced 0 and -2 pieces priced 8 give 3 *
    // 10 + 0 * 8 = 30.
    double sum = 0;
    for (const ProductVariant& v : item.variants)
        sum += std::max(v.stock_qty, 0.0) * (v.unit_price > 0 ? v.unit_price : item.unit_price);
    return sum;
}

QString ProductRowRules::productText(const InventoryItem& item, const QString& categoryPath, const QDate& today)
{
    QString first = item.name;
    // One tag at most follows the name, the most urgent first, so a batch number shows only when
    // the item is neither expired nor expiring.
    if (isExpired(item, today))
        first += QStringLiteral("  [EXPIRED %1]").arg(expiryDateText(item));
    else if (isExpiring(item, today))
        first += QStringLiteral("  [EXP %1d \u00B7 %2]").arg(item.daysToExpiry(today)).arg(expiryDateText(item));
    else if (!item.batch_number.trimmed().isEmpty())
        first += QStringLiteral("  [Batch %1]").arg(item.batch_number.trimmed());

    QStringList parts;
    if (!categoryPath.isEmpty())
        parts << categoryPath;
    if (!item.variants.isEmpty()) {
        QStringList names;
        // Five variants named S, M, L, XL and XXL give "5 variations (S, M, L, +2 more)".
        for (int i = 0; i < std::min<int>(kVariantNamesShown, int(item.variants.size())); ++i)
            names << item.variants.at(i).name;
        if (item.variants.size() > kVariantNamesShown)
            names << QStringLiteral("+%1 more").arg(item.variants.size() - kVariantNamesShown);
        parts << QStringLiteral("%1 variations (%2)").arg(item.variants.size()).arg(names.join(QStringLiteral(", ")));
    }
    // Serial tracking and warranty are joined first so that they count as one part of the detail
    // line.
    if (item.track_serials || item.warranty_months > 0) {
        QStringList tracking;
        if (item.track_serials)
            tracking << QStringLiteral("IMEI/Serial Tracked");
        if (item.warranty_months > 0)
            tracking << QStringLiteral("%1m Warranty").arg(item.warranty_months);
        parts << tracking.join(QStringLiteral(" \u00B7 "));
    }
    if (!item.bom_components.isEmpty())
        parts << QStringLiteral("Bundle / Recipe (%1 components)").arg(item.bom_components.size());
    if (!item.bin_location.trimmed().isEmpty())
        parts << QStringLiteral("Bin: ") + item.bin_location.trimmed();
    // Without details no line feed is added, and the delegate centres the name alone.
    if (parts.isEmpty())
        return first;
    return first + u'\n' + parts.join(QStringLiteral("  \u00B7  "));
}

QString ProductRowRules::productColour(const InventoryItem& item, const QDate& today)
{
    // The same tests in the same order as the tags in productText(), so the colour and the tag
    // agree.
    if (isExpired(item, today))
        return QStringLiteral("#DC2626");
    if (isExpiring(item, today))
        return QStringLiteral("#B45309");
    return {};
}

QString ProductRowRules::codeText(const InventoryItem& item)
{
    if (!item.sku.isEmpty() && !item.barcode.isEmpty())
        return item.sku + u'\n' + item.barcode;
    if (!item.sku.isEmpty())
        return item.sku;
    if (!item.barcode.isEmpty())
        return item.barcode;
    // Reached only when the item has neither a SKU nor a barcode of its own; the count then stands
    // in for them.
    if (!item.variants.isEmpty())
        return QStringLiteral("%1 variant SKUs").arg(item.variants.size());
    return QStringLiteral("\u2014");
}

QString ProductRowRules::stockText(const InventoryItem& item)
{
    return QuantityText::general(item.stock_qty) + u' ' + item.unit;
}

QString ProductRowRules::stockToolTip(const InventoryItem& item)
{
    return QStringLiteral("Low-stock alert threshold: %1 %2").arg(QuantityText::general(item.low_stock_threshold),
                                                                  item.unit);
}

QString ProductRowRules::priceText(const InventoryItem& item)
{
    QString text;
    bool ranged = false;
    if (!item.variants.isEmpty()) {
        const auto [lowest, highest] = variantPriceRange(item);
        // Variants that differ by no more than 0.01 are shown as one price. A range leaves out the
        // tax rate, which only the single-price form carries.
        if (highest - lowest > kPriceRangeEpsilon) {
            text = QStringLiteral("%1 %2 \u2013 %3").arg(item.currency, moneyText(lowest), moneyText(highest));
            ranged = true;
        }
    }
    if (!ranged)
        text = moneyText(item.unit_price, {.currency = item.currency})
            + (item.is_taxable ? QStringLiteral("  \u00B7 %1%").arg(wholeNumber(item.tax_rate))
                               : QStringLiteral("  \u00B7 0%"));
    // The second line has room for one note, and a wholesale tier takes precedence over the number
    // of variations.
    if (hasWholesaleTier(item))
        text +=
            QStringLiteral("\nW: %1 (%2+)").arg(moneyText(item.wholesale_price), wholeNumber(item.wholesale_min_qty));
    else if (!item.variants.isEmpty())
        text += QStringLiteral("\n%1 variations").arg(item.variants.size());
    return text;
}

QString ProductRowRules::priceToolTip(const InventoryItem& item)
{
    if (!hasWholesaleTier(item))
        return {};
    // The arguments are given in one call, which fills both uses of %1 with the currency and does
    // not expand a percent sign inside an inserted text again.
    return QStringLiteral("Retail: %1 %2  \u2022  Wholesale Rate: %1 %3 when buying %4+ %5")
        .arg(item.currency, moneyText(item.unit_price), moneyText(item.wholesale_price),
             wholeNumber(item.wholesale_min_qty), item.unit);
}

QString ProductRowRules::searchText(const InventoryItem& item, const QString& categoryPath)
{
    // Fields apart by a character no search field can hold, so a search never spans two.
    const QChar gap(0x1F);
    QString text = item.name + gap + item.sku + gap + item.barcode + gap + item.batch_number + gap + categoryPath;
    // Variant names and codes are included so that searching for one of them finds the item it
    // belongs to.
    for (const ProductVariant& v : item.variants)
        text += gap + v.name + gap + v.sku + gap + v.barcode;
    // A search term has to be lower-cased as well before it is looked up in this text.
    return text.toLower();
}

QString ProductRowRules::counted(int count, const QString& singular, const QString& plural)
{
    return QString::number(count) + u' ' + (count == 1 ? singular : plural);
}

} // namespace zuvenika
