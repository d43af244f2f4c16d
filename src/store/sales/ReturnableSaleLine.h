#pragma once

namespace zuvenika {

// What one line of a sale can still bring back, as a return would credit it.
struct ReturnableSaleLine
{
    // Sold on the line less the earlier returns of its item, taken off the item's lines in order.
    double left = 0;
    // Paid per unit before tax: the line discount and the sale's own discounts shared in.
    double unit_price = 0;
};

} // namespace zuvenika
