/*
 * Reads one setting through VaultDatabase and compares it as exact text, so "True" or "1" switches
 * the host server off.
 */
#include "services/placeholders/EdgeEcosystemStore.h"

#include "store/VaultDatabase.h"

namespace zuvenika {

bool EdgeEcosystemStore::isHostServerEnabled(VaultDatabase* db)
{
    if (!db || !db->isOpen())
        return true;
    return db->getSecret(QStringLiteral("lan_host_server_enabled"), QStringLiteral("true")) == QLatin1String("true");
}

} // namespace zuvenika
