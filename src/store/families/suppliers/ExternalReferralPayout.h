#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One sale an outside agent brought in, with the agent's commission; the commission itself is
// derived from the sale and the rates whenever it is needed.
struct ExternalReferralPayout
{
    ExternalReferralPayout();

    QString id;
    QString tenant_id;
    QString referral_number; // "AGT-0001"
    QString agent_name;
    QString agent_phone;
    QString category_or_specialty;
    QString client_or_invoice_ref;
    double referred_sale_amount;
    double commission_percent;      // of the sale
    double withholding_tax_percent; // of the commission
    QString status;                 // "unpaid", "paid"
    QString payment_method;
    QString expense_ref_number;
    QString currency;
    QString created_at;
};

ExternalReferralPayout externalReferralPayoutFromJson(const QJsonObject& obj);
QJsonObject externalReferralPayoutToJson(const ExternalReferralPayout& record);

} // namespace zuvenika
