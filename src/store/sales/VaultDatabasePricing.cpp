// The checkout's pricing helpers: weighing-scale labels, the quantity an amount buys and customer
// tier prices.
#include "store/VaultCore.h"

#include "core/Rounding.h"
#include "store/sales/CartLine.h"
#include "store/customers/Customer.h"
#include "store/sales/DecodedScaleBarcode.h"
#include "store/items/InventoryItem.h"
#include "store/sales/PosCartItem.h"
#include "store/common/StatementGuard.h"

#include <QChar>

#include <algorithm>

namespace zuvenika {

namespace {

// The SKU may equal either form of the code or end in it after a hyphen, while the barcode must
// equal it. Label code 00420 matches the SKUs "420", "00420" and "MEAT-420", but not "1420",
// because the hyphen is part of the suffix tested.
bool scaleLabelNamesItem(const QString& storedSku, const QString& storedBarcode, const QString& itemCode,
                         const QString& shortCode)
{
    const QString sku = storedSku.trimmed();
    const QString barcode = storedBarcode.trimmed();
    return sku == itemCode || sku == shortCode || sku.endsWith(u'-' + itemCode) || sku.endsWith(u'-' + shortCode)
        || barcode == itemCode || barcode == shortCode;
}

} // namespace

// Reads two prefix digits, five of item code and five of value; a thirteenth digit is not used.
// "2000420012503" gives prefix 20, item 00420 and value 01250, so 1.25 kg; with prefix 25 the same
// value is a price of 1250.
DecodedScaleBarcode VaultCore::decodeScaleBarcode(const QString& code)
{
    DecodedScaleBarcode label;
    // Counted in characters, not UTF-16 units: a digit outside the basic plane is one position.
    const QList<uint> points = code.trimmed().toUcs4();
    if (points.size() != 12 && points.size() != 13)
        return label;
    QString digits;
    digits.reserve(points.size());
    for (const uint point : points) {
        const char32_t c = char32_t(point);
        if (!QChar::isDigit(c))
            return label;
        // Digits of other scripts are turned into ASCII, so the number parsing below and the
        // comparison with stored codes see one form.
        digits.append(QChar(u'0' + QChar::digitValue(c)));
    }
    const int prefix = digits.left(2).toInt();
    if (prefix < 20 || prefix > 29)
        return label;
    label.itemCode = digits.mid(2, 5);
    const int value = digits.mid(7, 5).toInt();
    // The item code is already set when a zero value is refused, so callers must test valid, not
    // whether itemCode is filled.
    if (value < 1)
        return label;
    label.valid = true;
    label.priceEmbedded = prefix >= 25;
    if (label.priceEmbedded)
        label.price = value;
    else
        label.weightKg = value / 1000.0;
    return label;
}

bool VaultCore::matchScaleBarcodeToCartItem(const QString& tenantId, const QString& code, PosCartItem* line) const
{
    const DecodedScaleBarcode label = decodeScaleBarcode(code);
    if (!label.valid)
        return false;
    const QString tenant = tenantOr(tenantId);
    const QString shortCode = label.shortItemCode();
    InventoryItem item;
    {
        QMutexLocker lock(&mutex);
        if (!db)
            return false;
        // Only rows whose codes hold the short code can match (it is part of every form tested), so
        // SQLite narrows the walk; the exact tests then run in the catalogue's name order.
        StatementGuard q(db,
                         "SELECT id, sku, barcode FROM inventory_items WHERE tenant_id = ? AND is_active = 1 "
                         "AND (instr(sku, ?) > 0 OR instr(barcode, ?) > 0) ORDER BY name ASC;");
        q.bindAll(tenant, shortCode, shortCode);
        QString itemId;
        // Stops at the first exact match, so when several active items fit the label, the first by
        // name is taken.
        while (itemId.isEmpty() && q.next())
            if (scaleLabelNamesItem(q.text(1), q.text(2), label.itemCode, shortCode))
                itemId = q.text(0);
        if (itemId.isEmpty() || !findInventoryItem(tenant, itemId, &item))
            return false;
    }
    return cartLineFromScaleLabel(label, item, line);
}

// Divides the amount by the unit price, with tax added when asked: 10 at 2.50 plus 20% tax is 10 /
// 3.00, so 3.333. Rounding goes to the nearest thousandth, so the quantity can cost slightly more
// than the amount: 20 / 3.00 gives 6.667.
double VaultCore::computeQtyForTargetBudget(double amount, double unitPrice, double taxRatePercent, bool addTax)
{
    // Written as negated comparisons so that NaN is refused too; a price near zero would otherwise
    // give a huge quantity.
    if (!(amount > 0) || !(unitPrice > 0.0001))
        return 0;
    const double price = addTax && taxRatePercent > 0 ? unitPrice * (1 + taxRatePercent / 100) : unitPrice;
    return roundHalfAwayFromZero(amount / price, 3);
}

double VaultCore::computeCustomerTierUnitPrice(const InventoryItem& item, double quantity, const Customer& customer,
                                               bool* tierApplied)
{
    if (tierApplied)
        *tierApplied = false;
    const double retail = item.unit_price;
    const double wholesale = item.wholesale_price;
    // The wholesale price is open to any customer who reaches a minimum above 1. The small
    // tolerance lets a quantity such as 11.9999999, left by floating-point sums, still reach a
    // minimum of 12.
    const double base = wholesale > 0.001 && item.wholesale_min_qty > 1 && quantity >= item.wholesale_min_qty - 0.000001
        ? wholesale
        : retail;
    const bool ownDiscount = customer.tier_discount_percent > 0.005;
    if (!ownDiscount && (customer.price_tier == QLatin1String("retail") || customer.price_tier.trimmed().isEmpty()))
        return base;

    const QString tier = customer.price_tier.trimmed().toLower();
    const bool tradeTier = tier == QLatin1String("distributor") || tier == QLatin1String("trade");
    double candidate = base;
    // Trade tiers get the wholesale price at any quantity, without reaching the minimum.
    if (tradeTier && wholesale > 0.001 && wholesale < base)
        candidate = wholesale;

    const bool usableWholesale = wholesale > 0.001 && wholesale < retail;
    // The customer's own percentage replaces the tier's. The 10 and 5 percent of the trade tiers
    // stand in only when the item has no wholesale price below retail.
    double percent = 0;
    if (ownDiscount)
        percent = customer.tier_discount_percent;
    else if (tier == QLatin1String("distributor"))
        percent = usableWholesale ? 0 : 10;
    else if (tier == QLatin1String("trade"))
        percent = usableWholesale ? 0 : 5;
    else if (tier == QLatin1String("vip"))
        percent = 5;
    // The percentage comes off retail, not off the base, and never raises the price. With retail
    // 100 and a wholesale base of 80, a vip's 5% gives 95, so 80 stays; an own discount of 25%
    // gives 75. Percentages above 90 count as 90.
    if (percent > 0)
        candidate = std::min(candidate, retail * (1 - std::min(percent, 90.0) / 100));

    // Reported only when the tier beats the base by more than half a cent, so a customer who
    // merely reached the wholesale quantity is not shown as having a tier price.
    if (tierApplied)
        *tierApplied = candidate + 0.005 < base;
    return std::max(candidate, 0.0);
}

} // namespace zuvenika
