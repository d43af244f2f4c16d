#pragma once

#include <QString>

namespace zuvenika {

struct Customer;
struct InventoryItem;
struct PosCartItem;

// Price and names of one cart line, from the line and its item copy only (no store access). The
// screen and the sale commit price every line with these same functions.

// The unit price charged: the variant's or the item's, with the wholesale price once the line
// quantity reaches the wholesale minimum (a minimum of 1 or less switches wholesale off); a tier
// price where cartLineForCustomer set one. A line priced by a scale label is charged the label's
// amount: its unit price is that amount, before tax, spread over the label's quantity.
double cartLineUnitPrice(const PosCartItem& line);
// Whether a price-embedded scale label fixes the line's amount: it does while the line still holds
// the quantity read from the label (a quantity changed by hand is priced as any other line).
bool cartLineLabelPriced(const PosCartItem& line);
// The item as this line is priced: retail price, wholesale price and minimum are the line's
// variant's where the variant has its own, so a tier price starts from what the line really sells
// at (VaultDatabase::computeCustomerTierUnitPrice takes this item).
InventoryItem cartLinePricedItem(const PosCartItem& line);
// The line as sold to a matched customer: a copy held at the customer's tier price (its
// tier_unit_price) when that is below the line's own unit price, else the line unchanged; a
// label-priced line is never changed. Made afresh from the cart's line whenever it is priced (a
// later quantity change needs a new tier price), for the screen and for the cart the sale commits
// alike. tierApplied (may be null): whether the tier lowered the price by more than 0.005 (the
// line's tier tag).
PosCartItem cartLineForCustomer(const PosCartItem& line, const Customer& customer, bool* tierApplied);

// Whether a scanned scale-label line joins an existing line instead of starting its own: the same
// item, the existing line without variant and serial numbers, and both priced the same way (both
// by their labels, or both by the item's price), so a label's amount is never lost in a merge.
bool cartLineTakesScaleLine(const PosCartItem& existing, const PosCartItem& scanned);
// Adds a scanned scale-label line to an existing one: the quantities add up, rounded to three
// decimals, and for label-priced lines so do the label amounts.
void mergeScaleLineInto(PosCartItem& existing, const PosCartItem& scanned);

// The item name, with " (variant)" appended when the name does not already hold it.
QString cartLineDisplayName(const PosCartItem& line);
// The description written on a sale document: the display name plus serials and warranty.
QString cartLineDocumentDescription(const PosCartItem& line);

} // namespace zuvenika
