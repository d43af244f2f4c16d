#pragma once

namespace zuvenika {

// The totals of a cart as sold: sums of the lines' rounded amounts, then the promotion and the
// loyalty discount (each in cents) taken off. Every figure is a whole number of cents.
struct CartTotals
{
    double itemsNet = 0;      // the lines' nets
    double itemsTax = 0;      // the lines' taxes
    double subtotal = 0;      // the net of what is charged: grandTotal - tax
    double tax = 0;           // the lines' taxes less the share the promotion and loyalty take off
    double lineDiscounts = 0; // the lines' own discounts
    double gross = 0;         // itemsNet + itemsTax
    double promotion = 0;     // 0 .. gross
    double loyalty = 0;       // 0 .. what the promotion leaves
    double grandTotal = 0;    // gross - promotion - loyalty, never below 0
    double allDiscounts = 0;  // lineDiscounts + promotion + loyalty
};

} // namespace zuvenika
