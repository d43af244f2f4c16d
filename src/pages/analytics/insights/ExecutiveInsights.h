#pragma once

#include "store/reports/CategoryProfitMargin.h"
#include "store/reports/DeadStockItem.h"
#include "store/reports/StaffSalesLeaderboardEntry.h"

#include <QString>

#include <vector>

namespace zuvenika {

class VaultDatabase;

// The owner's three analyses of the current tenant as read at one moment: gross margin by stock
// category, sales by salesperson, and stock unsold for 60 days or more, with the currency and the
// business name they are shown under. The studio shows them; the board pack prints them.
class ExecutiveInsights
{
public:
    static constexpr int kDeadStockDays = 60;

    // Fresh from the store; an empty read when there is no store or it is not open.
    static ExecutiveInsights read(const VaultDatabase* vault);

    QString currency;     // the tenant's base currency, else the default
    QString businessName; // the tenant's name, else the suite's own
    std::vector<CategoryProfitMargin> categories;
    std::vector<StaffSalesLeaderboardEntry> staff;
    std::vector<DeadStockItem> deadStock;

    double totalRevenue() const;
    double totalGrossProfit() const;
    double deadStockCapital() const;

    // Money as both the studio and the board pack write it: "1,234.50", no currency.
    static QString amount(double value);
    // Units, stock and margins: one decimal, no grouping.
    static QString oneDecimal(double value);
    // "Never Sold (60d+)" for an item that never sold, else empty.
    static QString neverSoldText(const DeadStockItem& item);

    // The board pack as one HTML text; generatedAt is printed as given.
    QString boardPackHtml(const QString& generatedAt) const;
    // The board pack as an A4 PDF at path, written whole or not at all.
    bool writeBoardPack(const QString& path) const;
};

} // namespace zuvenika
