/*
 * Turns an outwork order into JSON and back through a single table of fields. The constructor, the
 * reader and the writer all walk that table, so the key names, the defaults and the set of stored
 * fields cannot drift apart between them. Reading starts from a record that already holds the
 * defaults.
 */
#include "store/families/suppliers/ExternalOutworkOrder.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Ow = ExternalOutworkOrder;
// A member without a row here would be neither read nor written. The defaults repeat those in the
// header's field list, such as sent_out for the status, so a change to one belongs in both.
const json::FieldRow<Ow> kOwFields[] = {
    json::text("id", &Ow::id),
    json::text("tenant_id", &Ow::tenant_id),
    json::text("outwork_number", &Ow::outwork_number),
    json::text("linked_job_number", &Ow::linked_job_number),
    json::text("customer_name", &Ow::customer_name),
    json::text("customer_phone", &Ow::customer_phone),
    json::text("specialist_vendor_name", &Ow::specialist_vendor_name),
    json::text("item_or_work_description", &Ow::item_or_work_description),
    json::number("vendor_cost", &Ow::vendor_cost),
    json::number("customer_charge", &Ow::customer_charge),
    json::text("expected_return_date", &Ow::expected_return_date),
    json::text("status", &Ow::status, "sent_out"),
    json::text("bill_ref_number", &Ow::bill_ref_number),
    json::text("currency", &Ow::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Ow::created_at),
    json::text("returned_at", &Ow::returned_at),
};

} // namespace

ExternalOutworkOrder::ExternalOutworkOrder()
{
    json::setDefaults<Ow>(*this, kOwFields);
}

ExternalOutworkOrder externalOutworkOrderFromJson(const QJsonObject& obj)
{
    ExternalOutworkOrder r;
    json::readRecord<Ow>(obj, r, kOwFields);
    return r;
}

QJsonObject externalOutworkOrderToJson(const ExternalOutworkOrder& record)
{
    return json::writeRecord<Ow>(record, kOwFields);
}

} // namespace zuvenika
