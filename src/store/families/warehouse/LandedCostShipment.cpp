/*
 * Reads and writes a whole import shipment, its lines included, as one JSON object. The field
 * table drives the defaults, the reading and the writing, and its nested row passes each line to
 * the line type's own conversion functions. The shipment therefore needs no knowledge of a line's
 * fields.
 */
#include "store/families/warehouse/LandedCostShipment.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using LandedShip = LandedCostShipment;
// The three cost rows are summed into one overhead when the shipment is received. With 100, 50 and
// 50 there are 200 to spread, so by value two lines worth 600 and 200 take 150 and 50. The journal
// number is filled in by that same receipt.
const json::FieldRow<LandedShip> kShipmentFields[] = {
    json::text("id", &LandedShip::id),
    json::text("tenant_id", &LandedShip::tenant_id),
    json::text("shipment_number", &LandedShip::shipment_number),
    json::text("supplier_name", &LandedShip::supplier_name),
    json::text("allocation_basis", &LandedShip::allocation_basis, "value"),
    json::number("freight_cost", &LandedShip::freight_cost),
    json::number("customs_duty_cost", &LandedShip::customs_duty_cost),
    json::number("clearing_and_insurance_cost", &LandedShip::clearing_and_insurance_cost),
    // A line that is not an object keeps its place as a line of defaults.
    json::nestedInPlace<LandedShip, LandedCostLine, &LandedShip::lines, landedCostLineFromJson, landedCostLineToJson>(
        "lines"),
    json::text("journal_number", &LandedShip::journal_number),
    json::text("currency", &LandedShip::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &LandedShip::created_at),
};

} // namespace

LandedCostShipment::LandedCostShipment()
{
    json::setDefaults<LandedShip>(*this, kShipmentFields);
}

LandedCostShipment landedCostShipmentFromJson(const QJsonObject& obj)
{
    LandedCostShipment shipment;
    json::readRecord<LandedShip>(obj, shipment, kShipmentFields);
    return shipment;
}

QJsonObject landedCostShipmentToJson(const LandedCostShipment& shipment)
{
    return json::writeRecord<LandedShip>(shipment, kShipmentFields);
}

} // namespace zuvenika
