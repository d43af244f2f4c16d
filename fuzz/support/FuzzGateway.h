#pragma once

#include "CannedNetwork.h"
#include "FuzzCloud.h"
#include "FuzzStore.h"

#include "services/integrations/IntegrationGateway.h"

namespace zuvenika::fuzz {

// The integrations gateway of a fuzz target: Paystack and Daraja set up with checked credentials
// and pointed at this computer, a cloud session for the managed gateway, the given M-Pesa provider
// active, and every request answered in process.
class FuzzGateway
{
public:
    explicit FuzzGateway(const QString& provider);

    // Every request, direct or through the cloud, gets `reply`; only Daraja's sign-in always
    // grants a token, so the request after it is reached.
    void answer(const FuzzReply& reply);
    // Asks the customer's phone for the PIN through the active provider, until the outcome.
    void prompt();
    // Asks whoever issued the reference whether it is paid, until the outcome.
    void verify(const QString& reference);

private:
    FuzzStore store;
    FuzzCloud cloud;
    IntegrationGateway gateway;
    CannedNetwork* direct = nullptr; // owned by the gateway
};

} // namespace zuvenika::fuzz
