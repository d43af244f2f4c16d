#pragma once

#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kSerializedCylinderAssetRecordAtDepotFull[] = "at_depot_full";
inline constexpr char kSerializedCylinderAssetRecordHydroQuarantine[] = "hydro_quarantine";
inline constexpr char kSerializedCylinderAssetRecordWithCustomer[] = "with_customer";

// A returnable pressure vessel (gas cylinder, keg, drum, IBC tote) by its stamped serial: who holds
// it and when its hydrostatic test falls due. A vessel whose test has passed or cannot be read stays
// at the depot.
#define ZUVENIKA_SERIALIZED_CYLINDER_ASSET_RECORD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, cylinder_code) /* "CYL-FLT-0001" */ \
    F(Text, stamped_serial_number) /* trimmed, upper case */ \
    F(Text, vessel_type, "50kg Commercial LPG Cylinder") \
    F(Text, current_custody_holder, "Depot Refill Floor") \
    F(Text, next_hydro_test_date) /* "yyyy-MM-dd" */ \
    F(Text, last_hydro_cert_ref) /* the test certificate of the last re-certification */ \
    F(Text, status, kSerializedCylinderAssetRecordAtDepotFull) /* "hydro_quarantine", "with_customer" */ \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(SerializedCylinderAssetRecord, serializedCylinderAssetRecordFromJson,
                       serializedCylinderAssetRecordToJson, ZUVENIKA_SERIALIZED_CYLINDER_ASSET_RECORD,
                       kSerializedCylinderFleet, kCylinderFleetPolicy);

} // namespace zuvenika
