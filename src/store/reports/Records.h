#pragma once

// The rows of the reports, declared for the store's class header; each is defined in its own
// header beside this one.
namespace zuvenika {

struct CategoryProfitMargin;
struct DeadStockItem;
struct DuePaymentReminder;
struct PickingListEntry;
struct ReorderForecastItem;
struct StaffSalesLeaderboardEntry;

} // namespace zuvenika
