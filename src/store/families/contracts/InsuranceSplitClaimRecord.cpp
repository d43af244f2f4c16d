#include "store/families/contracts/InsuranceSplitClaimRecord.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Clm = InsuranceSplitClaimRecord;
const json::FieldRow<Clm> kClaimFields[] = {
    json::text("id", &Clm::id),
    json::text("tenant_id", &Clm::tenant_id),
    json::text("claim_number", &Clm::claim_number),
    json::text("patient_or_client_name", &Clm::patient_or_client_name),
    json::text("member_policy_number", &Clm::member_policy_number),
    json::text("insurer_panel_name", &Clm::insurer_panel_name),
    json::text("service_summary", &Clm::service_summary),
    json::number("gross_bill_amount", &Clm::gross_bill_amount),
    json::number("client_copay_amount", &Clm::client_copay_amount),
    json::text("copay_payment_method", &Clm::copay_payment_method, "M-Pesa"),
    json::text("copay_receipt_number", &Clm::copay_receipt_number),
    json::text("panel_invoice_id", &Clm::panel_invoice_id),
    json::text("panel_invoice_number", &Clm::panel_invoice_number),
    json::text("status", &Clm::status, "submitted"),
    json::text("settled_at", &Clm::settled_at),
    json::text("settlement_ref", &Clm::settlement_ref),
    json::text("currency", &Clm::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Clm::created_at),
};

} // namespace

InsuranceSplitClaimRecord::InsuranceSplitClaimRecord()
{
    json::setDefaults<Clm>(*this, kClaimFields);
}

InsuranceSplitClaimRecord insuranceSplitClaimRecordFromJson(const QJsonObject& obj)
{
    InsuranceSplitClaimRecord r;
    // A claim stored without its insurer reads as one on the public scheme.
    r.insurer_panel_name = QStringLiteral("SHA");
    json::readRecord<Clm>(obj, r, kClaimFields);
    return r;
}

QJsonObject insuranceSplitClaimRecordToJson(const InsuranceSplitClaimRecord& claim)
{
    return json::writeRecord<Clm>(claim, kClaimFields);
}

} // namespace zuvenika
