/*
 * Maps a post-dated cheque to and from JSON through a single row table, which also gives a newly
 * built cheque its starting values. Because reading constructs the cheque before it applies the
 * JSON object, the defaults are in place first. Renaming a key in the table changes reading and
 * writing at once, and cheques stored under the old key would no longer match it.
 */
#include "store/families/finance/PostDatedChequeRecord.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Pdc = PostDatedChequeRecord;
// A cheque built without a direction counts as a customer's: clearing and bouncing compare with
// exactly "incoming_customer" and treat other text as a supplier's cheque.
const json::FieldRow<Pdc> kChequeFields[] = {
    json::text("id", &Pdc::id),
    json::text("tenant_id", &Pdc::tenant_id),
    json::text("pdc_number", &Pdc::pdc_number),
    json::text("direction", &Pdc::direction, "incoming_customer"),
    json::text("party_id", &Pdc::party_id),
    json::text("party_name", &Pdc::party_name),
    json::text("party_phone", &Pdc::party_phone),
    json::text("bank_name", &Pdc::bank_name),
    json::text("cheque_number", &Pdc::cheque_number),
    json::text("maturity_date", &Pdc::maturity_date),
    json::number("amount", &Pdc::amount),
    json::number("bounce_fee", &Pdc::bounce_fee),
    json::text("currency", &Pdc::currency, AppConstants::kDefaultCurrency),
    json::text("status", &Pdc::status, "pending"),
    json::text("linked_doc_number", &Pdc::linked_doc_number),
    json::text("notes", &Pdc::notes),
    json::text("created_at", &Pdc::created_at),
    json::text("updated_at", &Pdc::updated_at),
};

} // namespace

PostDatedChequeRecord::PostDatedChequeRecord()
{
    json::setDefaults<Pdc>(*this, kChequeFields);
}

PostDatedChequeRecord postDatedChequeFromJson(const QJsonObject& obj)
{
    PostDatedChequeRecord r;
    json::readRecord<Pdc>(obj, r, kChequeFields);
    return r;
}

QJsonObject postDatedChequeToJson(const PostDatedChequeRecord& record)
{
    return json::writeRecord<Pdc>(record, kChequeFields);
}

} // namespace zuvenika
