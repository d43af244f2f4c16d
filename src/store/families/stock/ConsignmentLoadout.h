#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// Goods on consignment: taken out by an agent or van ("outward_agent"), or left in the shop by a
// supplier (any other direction), and settled at reconciliation.
#define ZUVENIKA_CONSIGNMENT_LOADOUT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, consignment_number) /* "CSG-0001" */ \
    F(Text, direction, "outward_agent") \
    F(Text, party_name) \
    F(Text, party_phone) \
    F(Text, vehicle_or_route) \
    F(Text, item_id) \
    F(Text, item_name) \
    F(Text, unit, "pcs") \
    F(Number, loaded_qty) \
    F(Number, returned_qty) \
    F(Number, sold_qty) \
    F(Number, unit_price) /* selling price outward, supplier cost inward */ \
    F(Number, cash_remitted) \
    F(Number, shortage_amount) \
    F(Text, status, "dispatched") /* "dispatched", then "reconciled" */ \
    F(Text, settlement_doc_number) \
    ZUVENIKA_FAMILY_STAMPS(F) \
    F(Text, reconciled_at)
ZUVENIKA_FAMILY_RECORD(ConsignmentLoadout, consignmentLoadoutFromJson, consignmentLoadoutToJson,
                       ZUVENIKA_CONSIGNMENT_LOADOUT, kConsignmentLoadouts);

} // namespace zuvenika
