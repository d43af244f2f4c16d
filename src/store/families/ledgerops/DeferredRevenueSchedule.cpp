#include "store/families/ledgerops/DeferredRevenueSchedule.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

#include <algorithm>

namespace zuvenika {

namespace {

using DRS = DeferredRevenueSchedule;
const json::FieldRow<DRS> kDeferredRevenueScheduleFields[] = {
    json::text("id", &DRS::id),
    json::text("tenant_id", &DRS::tenant_id),
    json::text("schedule_number", &DRS::schedule_number),
    json::text("customer_name", &DRS::customer_name),
    json::text("retainer_description", &DRS::retainer_description),
    json::number("total_retainer_amount", &DRS::total_retainer_amount),
    json::whole("term_months", &DRS::term_months, 12, 1),
    json::whole("recognized_months", &DRS::recognized_months, 0, 0),
    json::number("recognized_amount", &DRS::recognized_amount),
    json::text("payment_method", &DRS::payment_method, "Bank Transfer"),
    json::text("start_date", &DRS::start_date),
    json::text("receipt_doc_number", &DRS::receipt_doc_number),
    json::text("last_recognized_journal_number", &DRS::last_recognized_journal_number),
    json::text("status", &DRS::status, "active"),
    json::text("currency", &DRS::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &DRS::created_at),
};

} // namespace

DeferredRevenueSchedule::DeferredRevenueSchedule()
{
    json::setDefaults<DRS>(*this, kDeferredRevenueScheduleFields);
}

double DeferredRevenueSchedule::remainingUnearned() const
{
    return std::max(total_retainer_amount - recognized_amount, 0.0);
}

double DeferredRevenueSchedule::nominalMonthlySlice() const
{
    return total_retainer_amount / std::max(term_months, 1);
}

DeferredRevenueSchedule deferredRevenueScheduleFromJson(const QJsonObject& obj)
{
    DeferredRevenueSchedule r;
    json::readRecord<DRS>(obj, r, kDeferredRevenueScheduleFields);
    return r;
}

QJsonObject deferredRevenueScheduleToJson(const DeferredRevenueSchedule& record)
{
    return json::writeRecord<DRS>(record, kDeferredRevenueScheduleFields);
}

} // namespace zuvenika
