// VaultCore members: the checkout's pricing helpers: weighing-scale labels, the quantity an
// amount buys and customer tier prices. They keep nothing and write nothing.
// Included inside the class by store/VaultCore.h (in its public part); not a header of its own.

    // Reads a weighing-scale label: 12 or 13 decimal digits (any check digit is not verified), a
    // prefix of 20-24 for a weight in grams or 25-29 for a price in whole units, a five-digit item
    // code and a value of at least 1. The result is invalid when the text is not such a label.
    static DecodedScaleBarcode decodeScaleBarcode(const QString& code);
    // The cart line a scale label stands for: the first active item of the tenant in name order
    // whose trimmed SKU is the item code or the code without leading zeros, or ends in "-" and
    // either, or whose trimmed barcode is either. The quantity is the weight, or what the label's
    // price buys at the item's retail price with tax, to three decimals; a price label's line also
    // keeps the label price, which it is then charged exactly. False for an unread label, no
    // matching item, an item without a price (price labels) or a quantity of 0.0005 or less.
    bool matchScaleBarcodeToCartItem(const QString& tenantId, const QString& code, PosCartItem* line) const;
    // The quantity that `amount` buys at `unitPrice` (with the tax added when addTax and the rate is
    // above 0), to three decimals; 0 for no amount or no price.
    static double computeQtyForTargetBudget(double amount, double unitPrice, double taxRatePercent, bool addTax);
    // The unit price of `item` for `customer` buying `quantity`: from the item's base price (its
    // wholesale price once the quantity reaches the wholesale minimum), the distributor and trade
    // tiers take the wholesale price, and a tier discount (or the tier's own: distributor 10 and
    // trade 5 for items without a usable wholesale price, vip 5) comes off the retail price, at most
    // 90 %; the lower price wins. tierApplied (may be null): the price is more than 0.005 below the
    // base. For a cart line use cartLineForCustomer (store/sales/CartLine.h), which starts from the
    // line's own prices, its variant's included.
    static double computeCustomerTierUnitPrice(const InventoryItem& item, double quantity, const Customer& customer,
                                               bool* tierApplied);
