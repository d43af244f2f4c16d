#pragma once

#include <QString>

namespace zuvenika {

// The e-mail channel (setting "integration_email"). The sender name and address stay empty here;
// IntegrationGateway::loadEmailConfig fills them from the business profile before the stored record
// is read, and apiEndpoint starts as IntegrationGateway::defaultEmailEndpoint().
struct EmailChannelConfig
{
    EmailChannelConfig();

    bool enabled = true;
    QString provider = QStringLiteral("cloud_or_mspace");
    QString fromName;
    QString fromEmail;
    QString apiKey;
    QString apiEndpoint;
};

} // namespace zuvenika
