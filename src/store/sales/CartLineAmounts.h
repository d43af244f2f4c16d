#pragma once

namespace zuvenika {

// What one cart line costs, in money: each figure rounded to cents (halves away from zero), so the
// screen, the stored sale and the receipt show the same cents. gross = net + discount.
struct CartLineAmounts
{
    double gross = 0;    // quantity x unit price, before the line discount
    double discount = 0; // the line discount
    double net = 0;      // after the line discount, before tax
    double tax = 0;      // on the net amount before it was rounded, at the item's rate when taxable
    double total() const { return net + tax; }
};

} // namespace zuvenika
