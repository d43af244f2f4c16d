#pragma once

#include "store/families/warehouse/LandedCostLine.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace zuvenika {

// An import shipment received at FOB prices plus freight, duty and clearing, spread over its lines.
struct LandedCostShipment
{
    LandedCostShipment();

    QString id;
    QString tenant_id;
    QString shipment_number; // "LC-0001"
    QString supplier_name;
    QString allocation_basis; // "weight" spreads by line weight; anything else by FOB value
    double freight_cost;
    double customs_duty_cost;
    double clearing_and_insurance_cost;
    QList<LandedCostLine> lines;
    QString journal_number;
    QString currency;
    QString created_at;
};

LandedCostShipment landedCostShipmentFromJson(const QJsonObject& obj);
QJsonObject landedCostShipmentToJson(const LandedCostShipment& shipment);

} // namespace zuvenika
