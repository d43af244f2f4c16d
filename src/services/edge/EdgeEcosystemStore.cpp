/*
 * Keeps the screens' display roles and the host settings in the store, the roles as one list and
 * each setting as a text under its own key. The setting functions check for an open store
 * themselves, while the list functions hand the store straight to the list object.
 */
#include "services/edge/EdgeEcosystemStore.h"

#include "core/Clock.h"
#include "services/edge/EdgeList.h"
#include "services/edge/EdgeStoreLock.h"
#include "store/VaultCore.h"

namespace zuvenika {

namespace {

const EdgeList<DisplayScreenMapping> kDisplayMappingList("edge_display_mappings", displayMappingFromJson,
                                                         displayMappingToJson);

const QString kHostServerKey = QStringLiteral("lan_host_server_enabled");
const QString kClientHostUrlKey = QStringLiteral("lan_client_host_url");
const QString kServicePointKey = QStringLiteral("lan_service_point_label");
const QString kDefaultServicePoint = QStringLiteral("Counter 1 (Main)");

bool edgeStoreOpen(const VaultCore* db)
{
    return db && db->isOpen();
}

} // namespace

QString EdgeEcosystemStore::localNow()
{
    // No zone is written: 12:00 UTC on a clock two hours ahead becomes "14:00:00".
    return Clock::nowUtc().toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

std::vector<DisplayScreenMapping> EdgeEcosystemStore::getDisplayMappings(VaultCore* db)
{
    return kDisplayMappingList.load(db);
}

void EdgeEcosystemStore::saveDisplayMappings(VaultCore* db, const std::vector<DisplayScreenMapping>& mappings)
{
    // Held until the function returns, so it covers the whole save.
    EdgeStoreLock lock;
    kDisplayMappingList.save(db, mappings);
}

bool EdgeEcosystemStore::isHostServerEnabled(VaultCore* db)
{
    if (!edgeStoreOpen(db))
        return true;
    // Only the exact text "true" counts as on; "TRUE" or "1" would read as off.
    return db->getSecret(kHostServerKey, QStringLiteral("true")) == QLatin1String("true");
}

void EdgeEcosystemStore::setHostServerEnabled(VaultCore* db, bool enabled)
{
    if (edgeStoreOpen(db))
        db->setSecret(kHostServerKey, enabled ? QStringLiteral("true") : QStringLiteral("false"));
}

QString EdgeEcosystemStore::clientHostUrl(VaultCore* db)
{
    if (!edgeStoreOpen(db))
        return QString();
    return db->getSecret(kClientHostUrlKey, QString()).trimmed();
}

void EdgeEcosystemStore::setClientHostUrl(VaultCore* db, const QString& url, const QString& servicePointLabel)
{
    if (!edgeStoreOpen(db))
        return;
    db->setSecret(kClientHostUrlKey, url.trimmed());
    // A blank label leaves the stored one as it was, so the URL can be changed or cleared alone.
    const QString label = servicePointLabel.trimmed();
    if (!label.isEmpty())
        db->setSecret(kServicePointKey, label);
}

QString EdgeEcosystemStore::localServicePointLabel(VaultCore* db)
{
    // A closed store, a missing label and a blank one all end in the default.
    const QString label = edgeStoreOpen(db) ? db->getSecret(kServicePointKey, QString()).trimmed() : QString();
    return label.isEmpty() ? kDefaultServicePoint : label;
}

} // namespace zuvenika
