#pragma once

// The records of the warehouse families, declared for the store's class header; each is
// defined in its own header beside this one.
namespace zuvenika {

struct CustomerTradeInRecord;
struct LandedCostShipment;
struct OutgrowerProduceDelivery;
struct SupplierQcInspectionLot;
struct WarehouseLocation;

} // namespace zuvenika
