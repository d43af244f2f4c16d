#pragma once
// The cloud client's network manager as tests reach it.

#include "services/ApiClient.h"

#include <QNetworkAccessManager>

namespace zuvenika {

class ApiClientTestAccess
{
public:
    // Sends every later request through `replacement` (taken over as the client's child); the
    // client's own manager goes with the requests it still holds.
    static void replaceNetwork(ApiClient& client, QNetworkAccessManager* replacement)
    {
        delete client.nam;
        replacement->setParent(&client);
        client.nam = replacement;
    }
};

} // namespace zuvenika
