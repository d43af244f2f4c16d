#include "store/families/warehouse/LandedCostLine.h"

#include "store/families/FamilyFields.h"

namespace zuvenika {

namespace {

using Line = LandedCostLine;
const json::FieldRow<Line> kLandedLineFields[] = {
    json::text("item_id", &Line::item_id),
    json::text("item_name", &Line::item_name),
    json::text("unit", &Line::unit, "pcs"),
    json::number("qty_received", &Line::qty_received, 1),
    json::number("fob_unit_cost", &Line::fob_unit_cost),
    json::number("weight_kg_per_unit", &Line::weight_kg_per_unit, 1),
    json::number("apportioned_overhead_total", &Line::apportioned_overhead_total),
    json::number("landed_unit_cost", &Line::landed_unit_cost),
};

} // namespace

LandedCostLine::LandedCostLine()
{
    json::setDefaults<Line>(*this, kLandedLineFields);
}

LandedCostLine landedCostLineFromJson(const QJsonObject& obj)
{
    LandedCostLine line;
    json::readRecord<Line>(obj, line, kLandedLineFields);
    return line;
}

QJsonObject landedCostLineToJson(const LandedCostLine& line)
{
    return json::writeRecord<Line>(line, kLandedLineFields);
}

} // namespace zuvenika
