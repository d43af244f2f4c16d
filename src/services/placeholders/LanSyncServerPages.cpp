// Stand-ins for the LAN server's four web pages and the workshop board's figures until they are
// built: each says what it stands for. The pages carry no key.
#include "services/lan/LanSyncServer.h"

#include "store/settings/TenantConfig.h"

namespace zuvenika {

namespace {

QString standInPage(const TenantConfig& config, const QString& what)
{
    return QStringLiteral("<html><body><h2>%1</h2><p>%2: this page is not built yet.</p></body></html>")
        .arg(config.name.toHtmlEscaped(), what);
}

} // namespace

QString LanSyncServer::buildCompanionPage(const TenantConfig& config, const QString&)
{
    return standInPage(config, QStringLiteral("Phone Capture Companion"));
}

QString LanSyncServer::buildQueueDisplayPage(const TenantConfig& config, const QString&)
{
    return standInPage(config, QStringLiteral("Service Queue Display"));
}

QString LanSyncServer::buildKioskPage(const TenantConfig& config, const QString&)
{
    return standInPage(config, QStringLiteral("Self-Service Queue Kiosk"));
}

QString LanSyncServer::buildWorkshopBoardPage(const TenantConfig& config, const QString&)
{
    return standInPage(config, QStringLiteral("Workshop Board"));
}

QJsonObject LanSyncServer::buildWorkshopBoardSnapshot(VaultDatabase*)
{
    return {{"ok", true}, {"stand_in", "The workshop board's figures are not built yet."}};
}

} // namespace zuvenika
