#pragma once
// WhatsApp switched on without its Cloud API keys, so a send opens the click-to-chat link, whose
// address is the customers fixture's stand-in (a RecordingUrlHandler takes the link).

#include "CustomersFixture.h"

#include "services/integrations/WhatsAppChannelConfig.h"

namespace zuvenika::test {

inline bool whatsAppByLink(CustomersFixture& f)
{
    if (!f.smsGateway() || !f.store().setSecret(QStringLiteral("whatsapp_chat_base_url"), f.peer.baseUrl() + QStringLiteral("/chat")))
        return false;
    WhatsAppChannelConfig wa;
    wa.enabled = true;
    return f.smsGateway()->saveWhatsAppConfig(wa);
}

} // namespace zuvenika::test
