#pragma once

#include <QString>

namespace zuvenika {

// Stands in for the SMS channel settings (setting integration_mspace_sms) until the integrations
// gateway is built.
struct MSpaceSmsConfig
{
    bool enabled = true;
    QString username;
    QString senderId;
    QString apiKey;
};

} // namespace zuvenika
