#pragma once

#include "CannedNetwork.h"

#include "services/ApiClient.h"

#include <QString>

namespace zuvenika {
class VaultCore;
}

namespace zuvenika::fuzz {

// The cloud client of a fuzz target: signed in to the cloud with a session token, at an https
// address on this computer, and every request answered in process by its canned network.
class FuzzCloud
{
public:
    static inline const QString kToken = QStringLiteral("cloud-session-fuzz-4d2c");

    explicit FuzzCloud(VaultCore& db);

    ApiClient& client() { return api; }
    CannedNetwork& network() { return *canned; }
    // Every request of the path ending in `path` gets `reply`; any other request a 503.
    void answer(const QString& path, const FuzzReply& reply);

private:
    ApiClient api;
    CannedNetwork* canned = nullptr; // owned by the client
};

} // namespace zuvenika::fuzz
