#include "services/placeholders/LanSyncServer.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

bool LanSyncServer::startSucceeds = false;
quint16 LanSyncServer::startPort = 0;

LanSyncServer::LanSyncServer(VaultDatabase* store, QObject* parent)
    : QObject(parent)
    , store(store)
{
    PlaceholderCalls::record(QStringLiteral("LanSyncServer::LanSyncServer()"));
}

bool LanSyncServer::start(quint16 port)
{
    PlaceholderCalls::record(QStringLiteral("LanSyncServer::start(%1)").arg(port));
    if (listening)
        return true;
    if (!startSucceeds)
        return false;
    listening = true;
    listeningPort = startPort ? startPort : port;
    return true;
}

quint16 LanSyncServer::port() const
{
    return listening ? listeningPort : kDefaultPort;
}

void LanSyncServer::stop()
{
    PlaceholderCalls::record(QStringLiteral("LanSyncServer::stop()"));
    listening = false;
}

} // namespace zuvenika
