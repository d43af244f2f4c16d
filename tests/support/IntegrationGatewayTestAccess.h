#pragma once
// The integrations gateway's network manager as tests reach it.

#include "services/integrations/IntegrationGateway.h"

#include <QNetworkAccessManager>

#include <memory>

namespace zuvenika {

class IntegrationGatewayTestAccess
{
public:
    // Sends every later direct request through `replacement`; call it while no request is open.
    static void replaceNetwork(IntegrationGateway& gateway, std::unique_ptr<QNetworkAccessManager> replacement)
    {
        gateway.nam = std::move(replacement);
    }
};

} // namespace zuvenika
