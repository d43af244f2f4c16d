/*
 * Builds staff expense claims with their defaults and moves them to and from JSON. One field table
 * serves the constructor and both conversions, so a field is added to all three by adding its row.
 */
#include "store/families/ledgerops/StaffExpenseClaim.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using SEC = StaffExpenseClaim;
// A new claim starts as "submitted" under account "6300". The payment method, expense reference
// and reimbursement time have no default here. The keys must stay as they are for saved claims to
// be read back.
const json::FieldRow<SEC> kStaffExpenseClaimFields[] = {
    json::text("id", &SEC::id),
    json::text("tenant_id", &SEC::tenant_id),
    json::text("claim_number", &SEC::claim_number),
    json::text("staff_id", &SEC::staff_id),
    json::text("staff_name", &SEC::staff_name),
    json::text("category", &SEC::category, "Fuel & Field Transport"),
    json::text("expense_account_code", &SEC::expense_account_code, "6300"),
    json::number("amount", &SEC::amount),
    json::text("receipt_ref", &SEC::receipt_ref),
    json::text("notes", &SEC::notes),
    json::text("status", &SEC::status, "submitted"),
    json::text("payment_method", &SEC::payment_method),
    json::text("expense_ref_number", &SEC::expense_ref_number),
    json::text("currency", &SEC::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &SEC::created_at),
    json::text("reimbursed_at", &SEC::reimbursed_at),
};

} // namespace

StaffExpenseClaim::StaffExpenseClaim()
{
    json::setDefaults<SEC>(*this, kStaffExpenseClaimFields);
}

StaffExpenseClaim staffExpenseClaimFromJson(const QJsonObject& obj)
{
    // The claim holds the table's defaults before the object is read into it.
    StaffExpenseClaim r;
    json::readRecord<SEC>(obj, r, kStaffExpenseClaimFields);
    return r;
}

QJsonObject staffExpenseClaimToJson(const StaffExpenseClaim& record)
{
    return json::writeRecord<SEC>(record, kStaffExpenseClaimFields);
}

} // namespace zuvenika
