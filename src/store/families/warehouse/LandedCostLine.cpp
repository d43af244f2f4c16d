/*
 * Converts one shipment line to and from JSON, with a single field table behind the constructor,
 * the reader and the writer. The shipment's own table calls the two conversion functions for its
 * nested lines.
 */
#include "store/families/warehouse/LandedCostLine.h"

#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using LandedLine = LandedCostLine;
// The last two rows hold results that the shipment's receipt works out and overwrites: 10 units at
// FOB 50 with 150 of overhead give a landed unit cost of 50 + 150 / 10 = 65.
const json::FieldRow<LandedLine> kLandedLineFields[] = {
    json::text("item_id", &LandedLine::item_id),
    json::text("item_name", &LandedLine::item_name),
    json::text("unit", &LandedLine::unit, "pcs"),
    json::number("qty_received", &LandedLine::qty_received, 1),
    json::number("fob_unit_cost", &LandedLine::fob_unit_cost),
    json::number("weight_kg_per_unit", &LandedLine::weight_kg_per_unit, 1),
    json::number("apportioned_overhead_total", &LandedLine::apportioned_overhead_total),
    json::number("landed_unit_cost", &LandedLine::landed_unit_cost),
};

} // namespace

LandedCostLine::LandedCostLine()
{
    json::setDefaults<LandedLine>(*this, kLandedLineFields);
}

LandedCostLine landedCostLineFromJson(const QJsonObject& obj)
{
    LandedCostLine line;
    json::readRecord<LandedLine>(obj, line, kLandedLineFields);
    return line;
}

QJsonObject landedCostLineToJson(const LandedCostLine& line)
{
    return json::writeRecord<LandedLine>(line, kLandedLineFields);
}

} // namespace zuvenika
