#pragma once

#include "store/items/InventoryItem.h"

#include <QString>
#include <QStringList>

namespace zuvenika {

// One line of a point-of-sale cart: a copy of the item taken when the line was made.
struct PosCartItem
{
    InventoryItem item;
    double qty = 1;
    double discount_percent = 0;
    QString variant_id;
    QString variant_name;
    QStringList serial_numbers;
    // A line read from a price-embedded weighing-scale label: the amount the label charges (tax
    // included) and the quantity it stands for. While the line keeps that quantity it costs exactly
    // the label's amount (cartLineUnitPrice); both are 0 on every other line.
    double label_price = 0;
    double label_qty = 0;
    // Above 0 on the copy that cartLineForCustomer makes for a customer's price tier: the unit price
    // that copy is sold at. The item copy keeps its own prices, so the sale never passes a tier
    // price on as the item's price.
    double tier_unit_price = 0;
};

} // namespace zuvenika
