#include "store/customers/CustomerMembershipPass.h"

#include "core/AppConstants.h"
#include "core/Clock.h"
#include "store/common/StoredDate.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Pass = CustomerMembershipPass;
const json::FieldRow<Pass> kPassFields[] = {
    json::text("id", &Pass::id),
    json::text("tenant_id", &Pass::tenant_id),
    json::text("pass_number", &Pass::pass_number),
    json::text("customer_id", &Pass::customer_id),
    json::text("customer_name", &Pass::customer_name),
    json::text("customer_phone", &Pass::customer_phone),
    json::text("plan_name", &Pass::plan_name),
    json::text("billing_cycle", &Pass::billing_cycle, "monthly"),
    json::number("fee_amount", &Pass::fee_amount),
    json::text("start_date", &Pass::start_date),
    json::text("expiry_date", &Pass::expiry_date),
    json::whole("visits_remaining", &Pass::visits_remaining, -1),
    json::text("status", &Pass::status, "active"),
    json::text("last_receipt_number", &Pass::last_receipt_number),
    json::text("currency", &Pass::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Pass::created_at),
};

} // namespace

CustomerMembershipPass::CustomerMembershipPass()
{
    json::setDefaults<Pass>(*this, kPassFields);
}

int CustomerMembershipPass::daysLeft(const QDate& from) const
{
    return daysUntilStoredDate(expiry_date, from, -999);
}

int CustomerMembershipPass::daysLeft() const
{
    return daysLeft(Clock::today());
}

bool CustomerMembershipPass::isActiveOn(const QDate& today) const
{
    // "expired" needs no test of its own: the check-in that sets it leaves 0 visits.
    return status != QLatin1String("cancelled") && visits_remaining != 0 && daysLeft(today) >= 0;
}

CustomerMembershipPass customerMembershipPassFromJson(const QJsonObject& obj)
{
    CustomerMembershipPass pass;
    json::readRecord<Pass>(obj, pass, kPassFields);
    return pass;
}

QJsonObject customerMembershipPassToJson(const CustomerMembershipPass& pass)
{
    return json::writeRecord<Pass>(pass, kPassFields);
}

} // namespace zuvenika
