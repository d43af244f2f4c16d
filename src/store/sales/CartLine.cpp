#include "store/sales/CartLine.h"

#include "core/Clock.h"
#include "core/Rounding.h"
#include "store/customers/Customer.h"
#include "store/sales/DecodedScaleBarcode.h"
#include "store/sales/PosCartItem.h"
#include "store/VaultCore.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// The three prices a line is sold by.
struct CartLinePrices
{
    double retail = 0;
    double wholesale = 0;
    double wholesaleMin = 0;
};

// A variant with a wholesale price of its own is sold by its own prices (by the item's retail price
// while it has none of its own); a variant with only a price of its own still gets the item's
// wholesale price when that is lower; a variant without a price is sold as the item.
CartLinePrices cartLinePricesOf(const PosCartItem& line)
{
    const InventoryItem& item = line.item;
    if (!line.variant_id.trimmed().isEmpty()) {
        for (const ProductVariant& v : item.variants) {
            if (v.id != line.variant_id)
                continue;
            if (v.wholesale_price > 0.001 && v.wholesale_min_qty > 1)
                return {v.unit_price > 0.0001 ? v.unit_price : item.unit_price, v.wholesale_price, v.wholesale_min_qty};
            if (v.unit_price > 0.0001)
                return {v.unit_price, item.wholesale_price < v.unit_price ? item.wholesale_price : 0.0,
                        item.wholesale_min_qty};
            break;
        }
    }
    return {item.unit_price, item.wholesale_price, item.wholesale_min_qty};
}

double cartLinePriceAt(const CartLinePrices& prices, double qty)
{
    if (prices.wholesale > 0.001 && prices.wholesaleMin > 1 && qty >= prices.wholesaleMin - 0.000001)
        return prices.wholesale;
    return prices.retail;
}

// What the line's tax adds to its net amount, as the sale commit adds it.
double cartLineTaxFactor(const InventoryItem& item)
{
    return 1.0 + (item.is_taxable ? item.tax_rate / 100.0 : 0.0);
}

} // namespace

bool cartLineLabelPriced(const PosCartItem& line)
{
    return line.label_price > 0.0001 && line.qty > 0.0005 && std::fabs(line.qty - line.label_qty) <= 0.0005
        && cartLineTaxFactor(line.item) > 0.0001;
}

double cartLineUnitPrice(const PosCartItem& line)
{
    if (cartLineLabelPriced(line))
        return line.label_price / cartLineTaxFactor(line.item) / line.qty;
    if (line.tier_unit_price > 0)
        return line.tier_unit_price;
    return cartLinePriceAt(cartLinePricesOf(line), line.qty);
}

bool cartLineWholesaleApplies(const PosCartItem& line)
{
    if (cartLineLabelPriced(line) || line.tier_unit_price > 0)
        return false;
    const CartLinePrices prices = cartLinePricesOf(line);
    return prices.wholesale > 0.001 && prices.wholesaleMin > 1 && line.qty >= prices.wholesaleMin - 0.000001;
}

InventoryItem cartLinePricedItem(const PosCartItem& line)
{
    const CartLinePrices prices = cartLinePricesOf(line);
    InventoryItem item = line.item;
    item.unit_price = prices.retail;
    item.wholesale_price = prices.wholesale;
    item.wholesale_min_qty = prices.wholesaleMin;
    return item;
}

PosCartItem cartLineForCustomer(const PosCartItem& line, const Customer& customer, bool* tierApplied)
{
    bool lowered = false;
    if (tierApplied)
        *tierApplied = false;
    if (cartLineLabelPriced(line) || line.tier_unit_price > 0)
        return line;
    const double tierPrice =
        VaultCore::computeCustomerTierUnitPrice(cartLinePricedItem(line), line.qty, customer, &lowered);
    if (!(tierPrice < cartLineUnitPrice(line)))
        return line;
    if (tierApplied)
        *tierApplied = lowered;
    PosCartItem held = line;
    held.tier_unit_price = tierPrice;
    return held;
}

namespace {

// The most one line amount or a cart's sum may come to, in cents: ten trillion and a thousand
// trillion. A corrupt quantity or price is held at these, so no sum of cents overflows.
constexpr double kMaxLineCents = 1e15;
constexpr qint64 kMaxCartCents = 100'000'000'000'000'000;

// Whole cents of an amount, halves away from zero; an amount that is no number counts nothing.
qint64 cartLineCents(double amount)
{
    if (!std::isfinite(amount))
        return 0;
    const double cents = std::clamp(roundHalfAwayFromZero(amount, 2) * 100, -kMaxLineCents, kMaxLineCents);
    return qint64(std::llround(cents));
}

// A running sum of line cents, held within what a cart can hold.
void addCartCents(qint64& sum, qint64 cents)
{
    sum = std::clamp<qint64>(sum + cents, -kMaxCartCents, kMaxCartCents);
}

double cartLineMoney(qint64 cents)
{
    return double(cents) / 100.0;
}

} // namespace

CartLineAmounts cartLineAmounts(const PosCartItem& line)
{
    const double rawGross = line.qty * cartLineUnitPrice(line);
    const double rawNet = rawGross * (1.0 - line.discount_percent / 100.0);
    const double rate = line.item.is_taxable ? line.item.tax_rate : 0.0;
    const qint64 net = cartLineCents(rawNet);
    const qint64 discount = cartLineCents(rawGross - rawNet);
    CartLineAmounts amounts;
    amounts.net = cartLineMoney(net);
    amounts.discount = cartLineMoney(discount);
    amounts.gross = cartLineMoney(net + discount);
    amounts.tax = cartLineMoney(cartLineCents(rawNet * rate / 100.0));
    return amounts;
}

CartTotals cartTotalsOf(const std::vector<PosCartItem>& lines, double promotion, double loyalty)
{
    qint64 subtotal = 0, tax = 0, discounts = 0;
    for (const PosCartItem& line : lines) {
        const CartLineAmounts a = cartLineAmounts(line);
        addCartCents(subtotal, cartLineCents(a.net));
        addCartCents(tax, cartLineCents(a.tax));
        addCartCents(discounts, cartLineCents(a.discount));
    }
    const qint64 gross = subtotal + tax;
    const qint64 promo = std::clamp<qint64>(cartLineCents(std::isfinite(promotion) ? promotion : 0), 0,
                                            std::max<qint64>(gross, 0));
    const qint64 remaining = std::max<qint64>(gross - promo, 0);
    const qint64 points = std::clamp<qint64>(cartLineCents(std::isfinite(loyalty) ? loyalty : 0), 0, remaining);
    const qint64 total = std::max<qint64>(remaining - points, 0);
    // A discount off the gross takes its own share of tax with it: spread over the lines by their
    // gross amounts, whatever their rates, it leaves tax in the proportion the total keeps.
    const qint64 taxKept = gross > 0 && total < gross
        ? qint64(std::llround(double(tax) * double(total) / double(gross)))
        : std::min(tax, total);
    CartTotals totals;
    totals.itemsNet = cartLineMoney(subtotal);
    totals.itemsTax = cartLineMoney(tax);
    totals.subtotal = cartLineMoney(total - taxKept);
    totals.tax = cartLineMoney(taxKept);
    totals.lineDiscounts = cartLineMoney(discounts);
    totals.gross = cartLineMoney(gross);
    totals.promotion = cartLineMoney(promo);
    totals.loyalty = cartLineMoney(points);
    totals.grandTotal = cartLineMoney(total);
    totals.allDiscounts = cartLineMoney(discounts + promo + points);
    return totals;
}

bool cartLineFromScaleLabel(const DecodedScaleBarcode& label, const InventoryItem& item, PosCartItem* line)
{
    if (!label.valid)
        return false;
    const double qty = label.priceEmbedded
        ? VaultCore::computeQtyForTargetBudget(label.price, item.unit_price, item.tax_rate, item.is_taxable)
        : label.weightKg;
    if (qty <= 0.0005)
        return false;
    if (line) {
        *line = PosCartItem();
        line->item = item;
        line->qty = qty;
        if (label.priceEmbedded) {
            line->label_price = label.price;
            line->label_qty = qty;
        }
    }
    return true;
}

bool cartLineTakesScaleLine(const PosCartItem& existing, const PosCartItem& scanned)
{
    return existing.item.id == scanned.item.id && existing.variant_id.isEmpty() && existing.serial_numbers.isEmpty()
        && cartLineLabelPriced(existing) == cartLineLabelPriced(scanned);
}

void mergeScaleLineInto(PosCartItem& existing, const PosCartItem& scanned)
{
    const bool byLabel = cartLineLabelPriced(existing) && cartLineLabelPriced(scanned);
    existing.qty = roundHalfAwayFromZero(existing.qty + scanned.qty, 3);
    if (byLabel) {
        existing.label_price += scanned.label_price;
        existing.label_qty = existing.qty;
    } else {
        existing.label_price = 0;
        existing.label_qty = 0;
    }
}

InventoryItem unstockedCartItem(const QString& id, const QString& name, const QString& unit)
{
    InventoryItem item;
    item.id = id;
    item.name = name;
    item.unit = unit;
    item.track_inventory = false;
    return item;
}

QString cartLineDisplayName(const PosCartItem& line)
{
    const QString variant = line.variant_name.trimmed();
    if (variant.isEmpty() || line.item.name.contains(variant, Qt::CaseInsensitive))
        return line.item.name;
    return line.item.name + QStringLiteral(" (") + variant + u')';
}

QString cartLineDocumentDescription(const PosCartItem& line)
{
    QStringList parts;
    if (!line.serial_numbers.isEmpty())
        parts << QStringLiteral("SN/IMEI: ") + line.serial_numbers.join(QStringLiteral(", "));
    if (line.item.warranty_months > 0)
        parts << QStringLiteral("%1m Warranty exp %2")
                     .arg(line.item.warranty_months)
                     .arg(Clock::today().addMonths(line.item.warranty_months).toString(QStringLiteral("yyyy-MM-dd")));
    const QString name = cartLineDisplayName(line);
    if (parts.isEmpty())
        return name;
    return name + QStringLiteral(" [") + parts.join(QStringLiteral(" \u2022 ")) + u']';
}

} // namespace zuvenika
