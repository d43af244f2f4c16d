#include "services/integrations/GatewayRequestDefaults.h"

#include "core/AppConstants.h"

#include <QNetworkRequest>

namespace zuvenika {

void applyGatewayRequestDefaults(QNetworkRequest& request, int timeoutMs)
{
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("User-Agent", QByteArray("ZuvenikaRovez-Desktop/") + AppConstants::kAppVersion);
    request.setRawHeader("Connection", "close");
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
}

} // namespace zuvenika
