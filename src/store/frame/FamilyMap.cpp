#include "store/frame/FamilyMap.h"

#include <QJsonDocument>

namespace zuvenika {

FamilyMap::FamilyMap(const VaultCore& store, const FamilyDescriptor& family, const QString& tenantId,
                     const QString& month)
    : frame(store, family, tenantId, month)
{
    frame.read();
    if (frame.cached()) {
        map = std::make_shared<Parsed>(*std::static_pointer_cast<const Parsed>(frame.cached()));
        return;
    }
    map = std::make_shared<Parsed>(&family);
    if (frame.state() == FamilyFrame::State::Present) {
        map->object = frame.document().object();
        frame.keep(std::make_shared<Parsed>(*map));
    }
}

void FamilyMap::set(const QString& key, const QJsonValue& v)
{
    map->object.insert(key, v);
}

void FamilyMap::remove(const QString& key)
{
    map->object.remove(key);
}

bool FamilyMap::save(VaultCore& writable, QString* error)
{
    if (unreadable())
        return frame.refuseUnreadable(error);
    frame.detach();
    return frame.write(writable, QJsonDocument(map->object).toJson(QJsonDocument::Compact), map, error);
}

} // namespace zuvenika
