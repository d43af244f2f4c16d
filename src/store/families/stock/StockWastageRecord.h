#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One write-off of stock that expired, broke, spoiled or went missing, valued at cost.
struct StockWastageRecord
{
    StockWastageRecord();

    QString id;
    QString tenant_id;
    QString wastage_number; // "WST-0001"
    QString item_id;
    QString item_name;
    QString sku;
    QString unit;
    double qty_written_off;
    double unit_cost;
    double total_cost_value;
    QString reason_category; // "expired", "breakage", "spoilage_kitchen", "damaged_transit", "shrinkage"
    QString notes;
    QString approved_by;
    QString journal_number;
    QString currency;
    QString created_at;
};

StockWastageRecord stockWastageRecordFromJson(const QJsonObject& obj);
QJsonObject stockWastageRecordToJson(const StockWastageRecord& record);

} // namespace zuvenika
