#pragma once

#include <QString>

namespace zuvenika {

// One promotional broadcast to a group of customers with its delivery counts. The message is
// stored encrypted.
struct CampaignRecord
{
    QString id;
    QString tenant_id;
    QString title;
    QString channel = QStringLiteral("sms");
    QString audience = QStringLiteral("all");
    QString message;
    int total_recipients = 0;
    int delivered_count = 0;
    int failed_count = 0;
    QString status = QStringLiteral("sent");
    QString created_at;
};

} // namespace zuvenika
