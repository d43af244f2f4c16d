/*
 * Stores and restores an agent's referral using one field table for defaults, reading and writing.
 * A new record gets its starting values from the table, and a record read from JSON is built that
 * way before the object's values are applied.
 */
#include "store/families/suppliers/ExternalReferralPayout.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Agt = ExternalReferralPayout;
// The commission has no row because it is derived: a sale of 10000 at 5 percent earns 500, and 5
// percent withheld from that is 25. Both rates start at 5 here and in the header, so they must be
// changed together.
const json::FieldRow<Agt> kAgtFields[] = {
    json::text("id", &Agt::id),
    json::text("tenant_id", &Agt::tenant_id),
    json::text("referral_number", &Agt::referral_number),
    json::text("agent_name", &Agt::agent_name),
    json::text("agent_phone", &Agt::agent_phone),
    json::text("category_or_specialty", &Agt::category_or_specialty),
    json::text("client_or_invoice_ref", &Agt::client_or_invoice_ref),
    json::number("referred_sale_amount", &Agt::referred_sale_amount),
    json::number("commission_percent", &Agt::commission_percent, 5),
    json::number("withholding_tax_percent", &Agt::withholding_tax_percent, 5),
    json::text("status", &Agt::status, "unpaid"),
    json::text("payment_method", &Agt::payment_method, "M-Pesa"),
    json::text("expense_ref_number", &Agt::expense_ref_number),
    json::text("currency", &Agt::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Agt::created_at),
};

} // namespace

ExternalReferralPayout::ExternalReferralPayout()
{
    json::setDefaults<Agt>(*this, kAgtFields);
}

ExternalReferralPayout externalReferralPayoutFromJson(const QJsonObject& obj)
{
    ExternalReferralPayout r;
    json::readRecord<Agt>(obj, r, kAgtFields);
    return r;
}

QJsonObject externalReferralPayoutToJson(const ExternalReferralPayout& record)
{
    return json::writeRecord<Agt>(record, kAgtFields);
}

} // namespace zuvenika
