#pragma once

namespace zuvenika {

struct EquipmentRuntimeMeterLog;
struct WaterKioskAndBowserShiftLog;
struct BoreholeDrillingDepthJob;
struct PrepaidSubMeterTokenVend;
struct BulkTankDipReconciliation;
struct SerializedCylinderAssetRecord;
struct EquipmentAmcSlaContract;
struct SolarEpcCocProject;
struct EvBatterySwapStationLog;
struct FireSafetyServiceCertJob;
struct ColocationDataCenterLease;
struct GlassAluminumFabOrder;
struct EvChargingStationSession;
struct HvacPumpCommissioningJob;
struct SoftwareSprintUatMilestone;
struct RovezGridBessCommissionJob;
struct BiogasDigesterPlantProject;
struct WastewaterRoDesalPlantJob;
struct SmallHydroTurbineJob;
struct CryogenicGasIsoTankOrder;
struct BoreholeDrillingProject;
struct CarbonCreditMrvBatch;
struct FireSprinklerCommissionJob;
struct WindTurbineMaintenanceJob;

} // namespace zuvenika
