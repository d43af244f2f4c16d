#include "services/integrations/EmailChannelConfig.h"

#include "services/integrations/IntegrationGateway.h"

namespace zuvenika {

EmailChannelConfig::EmailChannelConfig() : apiEndpoint(IntegrationGateway::defaultEmailEndpoint()) {}

} // namespace zuvenika
