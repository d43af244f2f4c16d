#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/CargoParcelWaybill.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDispatchWaybill)(const QString&, CargoParcelWaybill&, const QString&, FinancialDocument*,
                                                     QString*) = &TransportVault::dispatchCargoParcelWaybill;
inline bool (VaultDatabase::*const kMoveWaybill)(const QString&, const QString&, const QString&,
                                                 QString*) = &TransportVault::updateCargoWaybillStatus;

inline MemberRows cargoParcelWaybillRows()
{
    MemberRows m;
    m.families = {
        {"cargo_parcel_waybills_",
         industryFamilyCalling(industry::kCargoWaybillPolicy,
                               [](VaultDatabase& db, const QString& tenant, CargoParcelWaybill& w, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<TransportVault>(db).dispatchCargoParcelWaybill(tenant, w, "", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"cargo_parcel_waybills_", "origin_hub", "Nairobi CBD"},
        {"cargo_parcel_waybills_", "destination_hub", "Mombasa"},
        {"cargo_parcel_waybills_", "actual_weight_kg", 1},
        {"cargo_parcel_waybills_", "length_cm", 20},
        {"cargo_parcel_waybills_", "width_cm", 20},
        {"cargo_parcel_waybills_", "height_cm", 20},
        {"cargo_parcel_waybills_", "rate_per_chargeable_kg", 120},
        {"cargo_parcel_waybills_", "base_handling_fee", 150},
        {"cargo_parcel_waybills_", "status", "dispatched"},
    };
    m.names = named(&cargoParcelWaybillFromJson, &cargoParcelWaybillToJson, &TransportVault::getCargoParcelWaybills,
                    &cargoChargeableWeight, &cargoFreightAmount, kDispatchWaybill, kMoveWaybill);
    return m;
}

} // namespace zuvenika::test::conformance
