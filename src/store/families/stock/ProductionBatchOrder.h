#pragma once

#include "store/items/BomComponent.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace zuvenika {

// One executed production batch: the raw materials it consumed and what a unit of it cost.
struct ProductionBatchOrder
{
    ProductionBatchOrder();

    QString id;
    QString tenant_id;
    QString batch_number; // "MFG-0001"
    QString finished_item_id;
    QString finished_item_name;
    QString unit;
    double planned_qty;
    double raw_material_cost;
    double labour_overhead_cost;
    double computed_unit_cost;
    QString currency;
    QString status; // always "completed" once stored
    QString notes;
    QString created_at;
    QList<BomComponent> components;
};

ProductionBatchOrder productionBatchOrderFromJson(const QJsonObject& obj);
QJsonObject productionBatchOrderToJson(const ProductionBatchOrder& record);

} // namespace zuvenika
