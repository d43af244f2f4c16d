#include "store/families/warehouse/LandedCostShipment.h"

#include "store/families/FamilyFields.h"

namespace zuvenika {

namespace {

using Ship = LandedCostShipment;
const json::FieldRow<Ship> kShipmentFields[] = {
    json::text("id", &Ship::id),
    json::text("tenant_id", &Ship::tenant_id),
    json::text("shipment_number", &Ship::shipment_number),
    json::text("supplier_name", &Ship::supplier_name),
    json::text("allocation_basis", &Ship::allocation_basis, "value"),
    json::number("freight_cost", &Ship::freight_cost),
    json::number("customs_duty_cost", &Ship::customs_duty_cost),
    json::number("clearing_and_insurance_cost", &Ship::clearing_and_insurance_cost),
    // A line that is not an object keeps its place as a line of defaults.
    json::nestedInPlace<Ship, LandedCostLine, &Ship::lines, landedCostLineFromJson, landedCostLineToJson>("lines"),
    json::text("journal_number", &Ship::journal_number),
    json::text("currency", &Ship::currency, "KES"),
    json::text("created_at", &Ship::created_at),
};

} // namespace

LandedCostShipment::LandedCostShipment()
{
    json::setDefaults<Ship>(*this, kShipmentFields);
}

LandedCostShipment landedCostShipmentFromJson(const QJsonObject& obj)
{
    LandedCostShipment shipment;
    json::readRecord<Ship>(obj, shipment, kShipmentFields);
    return shipment;
}

QJsonObject landedCostShipmentToJson(const LandedCostShipment& shipment)
{
    return json::writeRecord<Ship>(shipment, kShipmentFields);
}

} // namespace zuvenika
