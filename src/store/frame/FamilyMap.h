#pragma once

#include "store/frame/FamilyFrame.h"

#include <QJsonObject>

namespace zuvenika {

// A map family's value (a JSON object keyed by an id) for one tenant, read once and written whole.
class FamilyMap
{
public:
    FamilyMap(const VaultCore& store, const FamilyDescriptor& family, const QString& tenantId,
              const QString& month = QString());

    const QString& tenant() const { return frame.tenant(); }
    bool unreadable() const { return frame.state() == FamilyFrame::State::Unreadable; }
    bool refuseUnreadable(QString* error) const { return frame.refuseUnreadable(error); }
    const QJsonObject& value() const { return map->object; }
    void set(const QString& key, const QJsonValue& v);
    void remove(const QString& key);
    bool save(VaultCore& writable, QString* error = nullptr);

private:
    struct Parsed final : FamilyCached
    {
        using FamilyCached::FamilyCached;
        QJsonObject object;
    };

    FamilyFrame frame;
    std::shared_ptr<Parsed> map;
};

} // namespace zuvenika
