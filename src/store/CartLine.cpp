#include "store/CartLine.h"

#include "core/Clock.h"
#include "store/PosCartItem.h"

#include <QStringList>

namespace zuvenika {

namespace {

bool reaches(double qty, double minimum)
{
    return qty >= minimum - 0.000001;
}

// The item's own price rule, also used when the variant has no price of its own.
double itemPrice(const InventoryItem& item, double qty)
{
    if (item.wholesale_price > 0.001 && item.wholesale_min_qty > 1 && reaches(qty, item.wholesale_min_qty))
        return item.wholesale_price;
    return item.unit_price;
}

} // namespace

double cartLineUnitPrice(const PosCartItem& line)
{
    const InventoryItem& item = line.item;
    if (!line.variant_id.trimmed().isEmpty()) {
        for (const ProductVariant& v : item.variants) {
            if (v.id != line.variant_id)
                continue;
            if (v.wholesale_price > 0.001 && v.wholesale_min_qty > 1)
                return reaches(line.qty, v.wholesale_min_qty) ? v.wholesale_price : v.unit_price;
            if (v.unit_price > 0.0001) {
                if (item.wholesale_price > 0.001 && item.wholesale_price < v.unit_price && item.wholesale_min_qty > 1
                    && reaches(line.qty, item.wholesale_min_qty))
                    return item.wholesale_price;
                return v.unit_price;
            }
            break;
        }
    }
    return itemPrice(item, line.qty);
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
