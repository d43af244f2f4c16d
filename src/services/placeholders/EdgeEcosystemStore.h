#pragma once

namespace zuvenika {

class VaultDatabase;

// Stands in for the edge-device store (cameras, sensors, queue tickets, terminals, cluster
// changes) until it is built; it has only the host-server switch, which it reads as the real one
// will.
class EdgeEcosystemStore
{
public:
    EdgeEcosystemStore() = delete;

    // The setting lan_host_server_enabled (default "true") is exactly "true"; also true without an
    // open store.
    static bool isHostServerEnabled(VaultDatabase* db);
};

} // namespace zuvenika
