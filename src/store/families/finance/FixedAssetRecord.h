#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One asset of the fixed-asset register, depreciated month by month into the ledger.
struct FixedAssetRecord
{
    FixedAssetRecord();

    QString id;
    QString tenant_id;
    QString asset_code; // "AST-0001"
    QString name;
    QString category;
    QString serial_number;
    QString purchase_date; // "yyyy-MM-dd"
    double purchase_cost;
    double salvage_value;
    int useful_life_months; // read as at least 1
    QString method;         // "straight_line" or "reducing_balance"
    double annual_rate_percent;
    double accumulated_depreciation;
    QString last_depreciated_ym; // "yyyy-MM" of the last month charged
    QString currency;
    QString status; // only "active" assets depreciate
    QString created_at;
};

FixedAssetRecord fixedAssetFromJson(const QJsonObject& obj);
QJsonObject fixedAssetToJson(const FixedAssetRecord& record);

} // namespace zuvenika
