#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// A cheque dated ahead: received from a customer to settle a debt, or written to a supplier. It is
// cleared (the money posted) or bounced when it matures.
struct PostDatedChequeRecord
{
    PostDatedChequeRecord();

    QString id;
    QString tenant_id;
    QString pdc_number; // "PDC-0001"
    QString direction;  // "incoming_customer"; any other text is a cheque to a supplier
    QString party_id;
    QString party_name;
    QString party_phone;
    QString bank_name;
    QString cheque_number;
    QString maturity_date; // "yyyy-MM-dd"
    double amount;
    double bounce_fee;
    QString currency;
    QString status; // "pending", "cleared", "bounced" (the register also shows "banked")
    QString linked_doc_number;
    QString notes;
    QString created_at;
    QString updated_at;
};

PostDatedChequeRecord postDatedChequeFromJson(const QJsonObject& obj);
QJsonObject postDatedChequeToJson(const PostDatedChequeRecord& record);

} // namespace zuvenika
