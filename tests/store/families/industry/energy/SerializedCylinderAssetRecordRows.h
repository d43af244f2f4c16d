#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/SerializedCylinderAssetRecord.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kRegisterVessel)(const QString&, SerializedCylinderAssetRecord&,
                                                    QString*) = &EnergyVault::registerSerializedCylinderVessel;
inline bool (VaultDatabase::*const kMoveVessel)(const QString&, const QString&, const QString&, const QString&,
                                                QString*) = &EnergyVault::dispatchOrReturnCylinderVessel;

inline MemberRows serializedCylinderAssetRecordRows()
{
    MemberRows m;
    m.families = {
        {"serialized_cylinder_fleet_",
         industryFamilyWithoutDocument(industry::kCylinderFleetPolicy,
                                       [](VaultDatabase& db, const QString& tenant, SerializedCylinderAssetRecord& v,
                                          QString* error) { return faceOf<EnergyVault>(db).registerSerializedCylinderVessel(tenant, v, error); })},
    };
    m.outsideDefaults = {
        {"serialized_cylinder_fleet_", "vessel_type", "50kg Commercial LPG Cylinder"},
        {"serialized_cylinder_fleet_", "current_custody_holder", "Depot Refill Floor"},
        {"serialized_cylinder_fleet_", "status", "at_depot_full"},
    };
    m.names = named(&serializedCylinderAssetRecordFromJson, &serializedCylinderAssetRecordToJson,
                    &EnergyVault::getSerializedCylinderFleet, &SerializedCylinderAssetRecord::last_hydro_cert_ref,
                    kRegisterVessel, kMoveVessel);
    return m;
}

} // namespace zuvenika::test::conformance
