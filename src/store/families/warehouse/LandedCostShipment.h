#pragma once

#include "store/families/warehouse/LandedCostLine.h"
#include "store/frame/FamilySpec.h"

namespace zuvenika {

// An import shipment received at FOB prices plus freight, duty and clearing, spread over its lines.
#define ZUVENIKA_LANDED_COST_SHIPMENT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, shipment_number) /* "LC-0001" */ \
    F(Text, supplier_name) \
    F(Text, allocation_basis, "value") /* "weight" spreads by line weight; anything else by FOB value */ \
    F(Number, freight_cost) \
    F(Number, customs_duty_cost) \
    F(Number, clearing_and_insurance_cost) \
    /* A line that is not an object keeps its place as a line of defaults. */ \
    F(Slots, lines, LandedCostLine, landedCostLineFromJson, landedCostLineToJson) \
    F(Text, journal_number) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(LandedCostShipment, landedCostShipmentFromJson, landedCostShipmentToJson,
                       ZUVENIKA_LANDED_COST_SHIPMENT, kLandedCostShipments);

} // namespace zuvenika
