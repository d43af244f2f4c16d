#pragma once

#include "store/sales/CartLineAmounts.h"
#include "store/sales/CartTotals.h"

#include <QString>

#include <vector>

namespace zuvenika {

struct Customer;
struct DecodedScaleBarcode;
struct InventoryItem;
struct PosCartItem;

// Price and names of one cart line, from the line and its item copy only (no store access). The
// screen and the sale commit price every line with these same functions.

// The unit price charged: the variant's or the item's, with the wholesale price once the line
// quantity reaches the wholesale minimum (a minimum of 1 or less switches wholesale off); a tier
// price where cartLineForCustomer set one. A line priced by a scale label is charged the label's
// amount: its unit price is that amount, before tax, spread over the label's quantity.
double cartLineUnitPrice(const PosCartItem& line);
// Whether cartLineUnitPrice takes a wholesale price for the line: the variant's own from its minimum,
// or the item's (below the variant's price, for a variant line) from the item's minimum. Never for a
// line priced by a scale label or held at a tier price.
bool cartLineWholesaleApplies(const PosCartItem& line);
// Whether a price-embedded scale label fixes the line's amount: it does while the line still holds
// the quantity read from the label (a quantity changed by hand is priced as any other line).
bool cartLineLabelPriced(const PosCartItem& line);
// The item as this line is priced: retail price, wholesale price and minimum are the line's
// variant's where the variant has its own, so a tier price starts from what the line really sells
// at (VaultCore::computeCustomerTierUnitPrice takes this item).
InventoryItem cartLinePricedItem(const PosCartItem& line);
// The line as sold to a matched customer: a copy held at the customer's tier price (its
// tier_unit_price) when that is below the line's own unit price, else the line unchanged; a
// label-priced line is never changed. Made afresh from the cart's line whenever it is priced (a
// later quantity change needs a new tier price), for the screen and for the cart the sale commits
// alike. tierApplied (may be null): whether the tier lowered the price by more than 0.005 (the
// line's tier tag).
PosCartItem cartLineForCustomer(const PosCartItem& line, const Customer& customer, bool* tierApplied);

// What the line costs as it stands (price it for the customer first, cartLineForCustomer): net,
// discount and tax each rounded to cents; the tax is worked out from the net before rounding, so a
// price label's net and tax add up to the label's amount.
CartLineAmounts cartLineAmounts(const PosCartItem& line);
// The totals of lines as sold: the sums of their rounded amounts, then `promotion` (held within
// 0 .. the gross total) and `loyalty` (within what the promotion leaves), both rounded to cents.
// Both come off tax included: the tax charged is the lines' tax in the proportion the total keeps
// of the gross, and subtotal + tax is the total to the cent.
// The sale screen and the sale commit both total a cart with this, so the cashier's total is the
// stored one.
CartTotals cartTotalsOf(const std::vector<PosCartItem>& lines, double promotion, double loyalty);

// The cart line a read scale label makes of `item`: the label's weight, or the quantity its price
// buys at the item's retail price with tax (three decimals), a price label's line keeping the label
// price it is then charged exactly. False for an unread label, a price label of an item without a
// price, or a quantity of 0.0005 or less.
bool cartLineFromScaleLabel(const DecodedScaleBarcode& label, const InventoryItem& item, PosCartItem* line);

// Whether a scanned scale-label line joins an existing line instead of starting its own: the same
// item, the existing line without variant and serial numbers, and both priced the same way (both
// by their labels, or both by the item's price), so a label's amount is never lost in a merge.
bool cartLineTakesScaleLine(const PosCartItem& existing, const PosCartItem& scanned);
// Adds a scanned scale-label line to an existing one: the quantities add up, rounded to three
// decimals, and for label-priced lines so do the label amounts.
void mergeScaleLineInto(PosCartItem& existing, const PosCartItem& scanned);

// The item of a line the stock does not hold (a booked service, a tab's line whose item is gone):
// named as given and never counted off the stock.
InventoryItem unstockedCartItem(const QString& id, const QString& name, const QString& unit);

// The item name, with " (variant)" appended when the name does not already hold it.
QString cartLineDisplayName(const PosCartItem& line);
// The description written on a sale document: the display name plus serials and warranty.
QString cartLineDocumentDescription(const PosCartItem& line);

} // namespace zuvenika
