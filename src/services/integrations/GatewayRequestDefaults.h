#pragma once

class QNetworkRequest;

namespace zuvenika {

// What every direct request of the integrations gateway to an outside service carries: HTTP/1.1
// only, the client's User-Agent, "Connection: close" and the operation's transfer time-out. A
// redirect is never followed, so a key sent with the request cannot end up at another address.
// Content type, "Accept" and the credential headers are each operation's own, set before this.
void applyGatewayRequestDefaults(QNetworkRequest& request, int timeoutMs);

} // namespace zuvenika
