#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One payment towards a layaway plan: the deposit or an instalment.
struct LayawayPayment
{
    LayawayPayment();

    QString id;
    double amount;
    QString method; // "M-Pesa" when none was given
    QString reference;
    QString paid_at;
};

LayawayPayment layawayPaymentFromJson(const QJsonObject& obj);
QJsonObject layawayPaymentToJson(const LayawayPayment& payment);

} // namespace zuvenika
