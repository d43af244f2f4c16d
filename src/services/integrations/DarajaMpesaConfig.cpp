#include "services/integrations/DarajaMpesaConfig.h"

#include "services/integrations/IntegrationGateway.h"

namespace zuvenika {

DarajaMpesaConfig::DarajaMpesaConfig() : callbackUrl(IntegrationGateway::defaultDarajaCallbackUrl()) {}

} // namespace zuvenika
