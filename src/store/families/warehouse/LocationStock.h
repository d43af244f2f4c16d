#pragma once

#include "store/frame/FamilyFrame.h"

#include <QHash>
#include <QJsonObject>

#include <memory>
#include <optional>

namespace zuvenika {

// The stock per location of one tenant: one JSON object of location ids, each an object of item
// ids and quantities. Kept parsed into lookups by the family frame, so a table that reads every
// cell does not parse or scan the object again; changed in place and written whole.
class LocationStock
{
public:
    LocationStock(const VaultCore& store, const QString& tenantId);

    const QString& tenant() const { return frame.tenant(); }
    FamilyFrame& scope() { return frame; }
    bool unreadable() const { return frame.state() == FamilyFrame::State::Unreadable; }
    bool refuseUnreadable(QString* error) const { return frame.refuseUnreadable(error); }

    // The location's own entry for the item, when it has one: never below 0, 0 for a non-number.
    std::optional<double> entry(const QString& locationId, const QString& itemId) const;
    // What the other locations' entries hold of the item together.
    double heldElsewhere(const QString& locationId, const QString& itemId) const;

    // Gives the location an entry for the item (never below 0).
    void set(const QString& locationId, const QString& itemId, double quantity);
    bool save(VaultCore& writable, QString* error = nullptr);

private:
    struct Parsed final : FamilyCached
    {
        using FamilyCached::FamilyCached;
        QJsonObject object; // as stored, for writing back
        QHash<QString, QHash<QString, double>> byLocation;
        QHash<QString, double> totals; // of each item over every location
    };
    void recountTotal(const QString& itemId);

    FamilyFrame frame;
    std::shared_ptr<const Parsed> parsed; // shared with the cache until changed
    std::shared_ptr<Parsed> changed;
};

} // namespace zuvenika
