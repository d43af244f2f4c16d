#pragma once

#include <QString>

namespace zuvenika {

// The WhatsApp Cloud API channel (setting "integration_whatsapp").
struct WhatsAppChannelConfig
{
    bool enabled = true;
    QString phoneNumberId;
    QString accessToken;
    QString businessPhone;
};

} // namespace zuvenika
