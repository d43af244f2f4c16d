#pragma once

// The records of the stock families, declared for the store's class header; each is
// defined in its own header beside this one.
namespace zuvenika {

struct ConsignmentLoadout;
struct ProductKitBundle;
struct ProductionBatchOrder;
struct StockWastageRecord;
struct SupplierPurchaseReturn;

} // namespace zuvenika
