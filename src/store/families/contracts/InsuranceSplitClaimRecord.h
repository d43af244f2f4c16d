#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One service billed in two parts: the client's co-pay on a paid receipt and the rest on an
// invoice to the insurer or panel, settled when the insurer pays.
struct InsuranceSplitClaimRecord
{
    InsuranceSplitClaimRecord();

    QString id;
    QString tenant_id;
    QString claim_number; // "CLM-INS-0001"
    QString patient_or_client_name;
    QString member_policy_number;
    QString insurer_panel_name; // a stored claim without one reads "SHA"
    QString service_summary;
    double gross_bill_amount;
    double client_copay_amount;
    QString copay_payment_method;
    QString copay_receipt_number;
    QString panel_invoice_id;
    QString panel_invoice_number;
    QString status; // "submitted" or "settled"
    QString settled_at;
    QString settlement_ref;
    QString currency;
    QString created_at;
};

InsuranceSplitClaimRecord insuranceSplitClaimRecordFromJson(const QJsonObject& obj);
QJsonObject insuranceSplitClaimRecordToJson(const InsuranceSplitClaimRecord& claim);

} // namespace zuvenika
