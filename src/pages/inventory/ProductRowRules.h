#pragma once

#include <QString>

class QDate;

namespace zuvenika {

struct InventoryItem;

// What the product table, the KPI cards and the stock-state filter read of an item: the stock
// states and the texts of a row. One set of rules for all three, so a count and its list agree.
class ProductRowRules
{
public:
    ProductRowRules() = delete;

    // Tracked stock at or below its alert threshold.
    static bool isLow(const InventoryItem& item);
    static bool isExpired(const InventoryItem& item, const QDate& today);
    // Expiring within 30 days, today included (not yet expired).
    static bool isExpiring(const InventoryItem& item, const QDate& today);
    static bool isNearExpiry(const InventoryItem& item, const QDate& today);
    // A wholesale rate that is real: above 0.001, below the unit price, from more than one unit.
    static bool hasWholesaleTier(const InventoryItem& item);
    // Whether the item is listed under that stock-state filter data ("", "variants", "low",
    // "expiry", "wholesale", "ok").
    static bool passesStockState(const InventoryItem& item, const QString& state, const QDate& today);
    // Stock at selling price: per variant (stock never below 0) when the item has variants.
    static double stockValue(const InventoryItem& item);

    // Column texts. categoryPath is the item's category as the filter shows it (empty: none).
    static QString productText(const InventoryItem& item, const QString& categoryPath, const QDate& today);
    // "#DC2626" expired, "#B45309" expiring, else empty (the default colour).
    static QString productColour(const InventoryItem& item, const QDate& today);
    static QString codeText(const InventoryItem& item);
    static QString stockText(const InventoryItem& item);
    static QString stockToolTip(const InventoryItem& item);
    static QString priceText(const InventoryItem& item);
    static QString priceToolTip(const InventoryItem& item);
    // The lower-cased texts a search looks in, one after the other.
    static QString searchText(const InventoryItem& item, const QString& categoryPath);

    // "1 item", "0 items", "2 batches".
    static QString counted(int count, const QString& singular, const QString& plural);
};

} // namespace zuvenika
