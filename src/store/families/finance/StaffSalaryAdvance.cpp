/*
 * Gives a staff advance its starting values and carries it to and from JSON, with one row table
 * behind all three jobs. The reader returns a fresh record by value, defaulted and then filled
 * from the object, and the writer leaves its argument unchanged. No amounts are checked against
 * each other here.
 */
#include "store/families/finance/StaffSalaryAdvance.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Adv = StaffSalaryAdvance;
// A new advance starts as an active "salary_advance", so code that creates a staff loan has to set
// advance_type itself.
const json::FieldRow<Adv> kAdvanceFields[] = {
    json::text("id", &Adv::id),
    json::text("tenant_id", &Adv::tenant_id),
    json::text("advance_number", &Adv::advance_number),
    json::text("staff_id", &Adv::staff_id),
    json::text("staff_name", &Adv::staff_name),
    json::text("advance_type", &Adv::advance_type, "salary_advance"),
    json::number("principal_amount", &Adv::principal_amount),
    json::number("monthly_installment", &Adv::monthly_installment),
    json::number("amount_recovered", &Adv::amount_recovered),
    json::text("currency", &Adv::currency, AppConstants::kDefaultCurrency),
    json::text("payment_method", &Adv::payment_method, "M-Pesa"),
    json::text("status", &Adv::status, "active"),
    json::text("notes", &Adv::notes),
    json::text("created_at", &Adv::created_at),
};

} // namespace

StaffSalaryAdvance::StaffSalaryAdvance()
{
    json::setDefaults<Adv>(*this, kAdvanceFields);
}

StaffSalaryAdvance staffSalaryAdvanceFromJson(const QJsonObject& obj)
{
    StaffSalaryAdvance r;
    json::readRecord<Adv>(obj, r, kAdvanceFields);
    return r;
}

QJsonObject staffSalaryAdvanceToJson(const StaffSalaryAdvance& record)
{
    return json::writeRecord<Adv>(record, kAdvanceFields);
}

} // namespace zuvenika
