#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One product line of an import shipment, with its share of the overheads once received.
struct LandedCostLine
{
    LandedCostLine();

    QString item_id;
    QString item_name;
    QString unit;
    double qty_received;
    double fob_unit_cost;
    double weight_kg_per_unit;         // below 0.001 counts as 0.001
    double apportioned_overhead_total; // for the whole line
    double landed_unit_cost;           // FOB cost plus the line's overhead per unit
};

LandedCostLine landedCostLineFromJson(const QJsonObject& obj);
QJsonObject landedCostLineToJson(const LandedCostLine& line);

} // namespace zuvenika
