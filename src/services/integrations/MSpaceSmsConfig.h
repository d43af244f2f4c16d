#pragma once

#include <QString>

namespace zuvenika {

// The SMS channel through MSpace (setting "integration_mspace_sms").
struct MSpaceSmsConfig
{
    bool enabled = true;
    QString username;
    QString senderId;
    QString apiKey;
};

} // namespace zuvenika
