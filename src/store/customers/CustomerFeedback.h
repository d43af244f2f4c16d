#pragma once

#include <QString>

namespace zuvenika {

// A message received from a customer and the business's reply. Who wrote, how to reach them, the
// message and the reply are stored encrypted; the classification stays readable.
struct CustomerFeedback
{
    QString id;
    QString tenant_id;
    QString customer_id;
    QString customer_name;
    QString customer_phone;
    QString customer_email;
    QString channel = QStringLiteral("sms");
    QString direction = QStringLiteral("inbound");
    QString sentiment = QStringLiteral("neutral");
    int rating = 5;
    QString message;
    QString reply_text;
    QString replied_at;
    QString created_at;
};

} // namespace zuvenika
