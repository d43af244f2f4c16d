#include "store/families/counter/LayawayRecord.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

#include <algorithm>

namespace zuvenika {

namespace {

using Lpp = LayawayRecord;
const json::FieldRow<Lpp> kLayawayFields[] = {
    json::text("id", &Lpp::id),
    json::text("tenant_id", &Lpp::tenant_id),
    json::text("plan_number", &Lpp::plan_number),
    json::text("customer_id", &Lpp::customer_id),
    json::text("customer_name", &Lpp::customer_name),
    json::text("customer_phone", &Lpp::customer_phone),
    json::text("currency", &Lpp::currency, AppConstants::kDefaultCurrency),
    json::number("total_amount", &Lpp::total_amount),
    json::number("amount_paid", &Lpp::amount_paid),
    json::text("status", &Lpp::status, "active"),
    json::text("due_date", &Lpp::due_date),
    json::text("completed_doc_number", &Lpp::completed_doc_number),
    json::text("notes", &Lpp::notes),
    json::text("created_at", &Lpp::created_at),
    json::text("updated_at", &Lpp::updated_at),
    json::nested<Lpp, DocumentLineItem, &Lpp::items, documentLineFromJson, documentLineToJson>("items"),
    json::nested<Lpp, LayawayPayment, &Lpp::payments, layawayPaymentFromJson, layawayPaymentToJson>("payments"),
};

} // namespace

LayawayRecord::LayawayRecord()
{
    json::setDefaults<Lpp>(*this, kLayawayFields);
}

double LayawayRecord::balance() const
{
    if (status == QLatin1String("completed") || status == QLatin1String("cancelled"))
        return 0;
    return std::max(0.0, total_amount - amount_paid);
}

LayawayRecord layawayRecordFromJson(const QJsonObject& obj)
{
    LayawayRecord r;
    json::readRecord<Lpp>(obj, r, kLayawayFields);
    return r;
}

QJsonObject layawayRecordToJson(const LayawayRecord& record)
{
    return json::writeRecord<Lpp>(record, kLayawayFields);
}

} // namespace zuvenika
