/*
 * Gives the energy sector's record types a common base header, which the record headers include
 * before they define their fields. It ties each type to EnergyVault by name alone, so it needs no
 * definition of that class.
 */
#pragma once

#include "store/families/industry/IndustryPolicy.h"
#include "store/frame/RecordFace.h"

namespace zuvenika {

// A forward declaration is enough here; the source files that define the vault's members include
// EnergyOperations.h themselves.
class EnergyVault;

// The sector's records, each defined in its own header here (on the policy frame included above),
// each listed and written by EnergyVault.
ZUVENIKA_FACE_RECORD(EnergyVault, EquipmentRuntimeMeterLog);
ZUVENIKA_FACE_RECORD(EnergyVault, WaterKioskAndBowserShiftLog);
ZUVENIKA_FACE_RECORD(EnergyVault, BoreholeDrillingDepthJob);
// The type name must match the one its own header passes to the record macro.
ZUVENIKA_FACE_RECORD(EnergyVault, PrepaidSubMeterTokenVend);
ZUVENIKA_FACE_RECORD(EnergyVault, BulkTankDipReconciliation);
ZUVENIKA_FACE_RECORD(EnergyVault, SerializedCylinderAssetRecord);
ZUVENIKA_FACE_RECORD(EnergyVault, EquipmentAmcSlaContract);
ZUVENIKA_FACE_RECORD(EnergyVault, SolarEpcCocProject);
ZUVENIKA_FACE_RECORD(EnergyVault, EvBatterySwapStationLog);
ZUVENIKA_FACE_RECORD(EnergyVault, FireSafetyServiceCertJob);
ZUVENIKA_FACE_RECORD(EnergyVault, ColocationDataCenterLease);
ZUVENIKA_FACE_RECORD(EnergyVault, GlassAluminumFabOrder);
ZUVENIKA_FACE_RECORD(EnergyVault, EvChargingStationSession);
ZUVENIKA_FACE_RECORD(EnergyVault, HvacPumpCommissioningJob);
ZUVENIKA_FACE_RECORD(EnergyVault, SoftwareSprintUatMilestone);
ZUVENIKA_FACE_RECORD(EnergyVault, RovezGridBessCommissionJob);
ZUVENIKA_FACE_RECORD(EnergyVault, BiogasDigesterPlantProject);
ZUVENIKA_FACE_RECORD(EnergyVault, WastewaterRoDesalPlantJob);
ZUVENIKA_FACE_RECORD(EnergyVault, SmallHydroTurbineJob);
ZUVENIKA_FACE_RECORD(EnergyVault, CryogenicGasIsoTankOrder);
// A separate type from BoreholeDrillingDepthJob above, despite the similar name; the two entries
// are not interchangeable.
ZUVENIKA_FACE_RECORD(EnergyVault, BoreholeDrillingProject);
ZUVENIKA_FACE_RECORD(EnergyVault, CarbonCreditMrvBatch);
ZUVENIKA_FACE_RECORD(EnergyVault, FireSprinklerCommissionJob);
ZUVENIKA_FACE_RECORD(EnergyVault, WindTurbineMaintenanceJob);

} // namespace zuvenika
