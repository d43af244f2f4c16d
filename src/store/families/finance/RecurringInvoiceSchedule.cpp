/*
 * Converts a recurring invoice schedule, including its list of billed lines, between the struct
 * and JSON. One table drives the defaults, the reading and the writing, so the three agree on
 * which members take part. Reading starts from a constructed schedule that already runs monthly
 * and is active.
 */
#include "store/families/finance/RecurringInvoiceSchedule.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Rec = RecurringInvoiceSchedule;
// The items row differs from the rest: the member and the two line converters are template
// arguments, so each DocumentLineItem goes through its own pair of functions, and a change to a
// line's JSON belongs there.
const json::FieldRow<Rec> kScheduleFields[] = {
    json::text("id", &Rec::id),
    json::text("tenant_id", &Rec::tenant_id),
    json::text("schedule_number", &Rec::schedule_number),
    json::text("customer_name", &Rec::customer_name),
    json::text("customer_phone", &Rec::customer_phone),
    json::text("customer_email", &Rec::customer_email),
    json::text("frequency", &Rec::frequency, "monthly"),
    json::text("next_run_date", &Rec::next_run_date),
    json::text("currency", &Rec::currency, AppConstants::kDefaultCurrency),
    json::text("notes", &Rec::notes),
    json::flag("is_active", &Rec::is_active, true),
    json::text("last_generated_doc_number", &Rec::last_generated_doc_number),
    json::whole("generated_count", &Rec::generated_count),
    json::text("created_at", &Rec::created_at),
    json::nested<Rec, DocumentLineItem, &Rec::items, documentLineFromJson, documentLineToJson>("items"),
};

} // namespace

RecurringInvoiceSchedule::RecurringInvoiceSchedule()
{
    json::setDefaults<Rec>(*this, kScheduleFields);
}

RecurringInvoiceSchedule recurringScheduleFromJson(const QJsonObject& obj)
{
    RecurringInvoiceSchedule r;
    json::readRecord<Rec>(obj, r, kScheduleFields);
    return r;
}

QJsonObject recurringScheduleToJson(const RecurringInvoiceSchedule& record)
{
    return json::writeRecord<Rec>(record, kScheduleFields);
}

} // namespace zuvenika
