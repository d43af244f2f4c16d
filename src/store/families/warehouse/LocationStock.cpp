/*
 * Answers how much of an item each location holds, and changes those entries. The constructor
 * takes the parse cached by the frame or builds one from the stored object, and lookups read from
 * it without touching the JSON. The first change makes a private copy that lookups then see as
 * well; nothing reaches the store until save() writes the whole object.
 */
#include "store/families/warehouse/LocationStock.h"

#include "store/frame/FamilyRegistry.h"

#include <QJsonDocument>

#include <algorithm>

namespace zuvenika {

namespace {

// A quantity stored as text, such as "5", counts as 0, and so does -3.
double locationQuantity(const QJsonValue& v)
{
    return std::max(v.isDouble() ? v.toDouble() : 0.0, 0.0);
}

} // namespace

LocationStock::LocationStock(const VaultCore& store, const QString& tenantId)
    : frame(store, FamilyRegistry::warehouseStock, tenantId)
{
    frame.read();
    if (frame.cached()) {
        parsed = std::static_pointer_cast<const Parsed>(frame.cached());
        return;
    }
    auto fresh = std::make_shared<Parsed>(&frame.family());
    // In any other state the lookups stay empty and the empty parse is not handed to the cache.
    if (frame.state() == FamilyFrame::State::Present) {
        fresh->object = frame.document().object();
        for (auto loc = fresh->object.constBegin(); loc != fresh->object.constEnd(); ++loc) {
            // A location whose value is not an object holds nothing.
            const QJsonObject items = loc.value().toObject();
            QHash<QString, double>& held = fresh->byLocation[loc.key()];
            for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
                const double q = locationQuantity(it.value());
                held.insert(it.key(), q);
                // Adds the quantity after clamping, so a negative entry in one location cannot
                // reduce what the others hold.
                fresh->totals[it.key()] += q;
            }
        }
        frame.keep(fresh);
    }
    parsed = std::move(fresh);
}

// No entry and an entry of 0 are different answers: the first is nullopt, the second 0.
std::optional<double> LocationStock::entry(const QString& locationId, const QString& itemId) const
{
    const auto loc = parsed->byLocation.constFind(locationId);
    if (loc == parsed->byLocation.cend())
        return std::nullopt;
    const auto held = loc->constFind(itemId);
    return held == loc->cend() ? std::nullopt : std::optional<double>(*held);
}

double LocationStock::heldElsewhere(const QString& locationId, const QString& itemId) const
{
    // With 12 in total and 5 here the answer is 7; without an entry here it is the full 12. The
    // floor at 0 also absorbs a tiny negative remainder from floating-point subtraction.
    return std::max(parsed->totals.value(itemId) - entry(locationId, itemId).value_or(0), 0.0);
}

void LocationStock::set(const QString& locationId, const QString& itemId, double quantity)
{
    // The parse may be shared with the cache, so it is copied before the first edit. Later calls
    // go on editing the same copy.
    if (!changed) {
        frame.detach();
        changed = std::make_shared<Parsed>(*parsed);
        parsed = changed;
    }
    const double q = std::max(quantity, 0.0);
    // This is a copy of the location's object, so it must be inserted back below. A location that
    // is missing or not an object starts empty here.
    QJsonObject items = changed->object.value(locationId).toObject();
    items.insert(itemId, q);
    changed->object.insert(locationId, items);
    changed->byLocation[locationId].insert(itemId, q);
    recountTotal(itemId);
}

// Summed afresh, so the total equals what a reader of the stored text adds up.
void LocationStock::recountTotal(const QString& itemId)
{
    double total = 0;
    for (auto loc = changed->object.constBegin(); loc != changed->object.constEnd(); ++loc)
        total += locationQuantity(loc.value().toObject().value(itemId));
    changed->totals.insert(itemId, total);
}

bool LocationStock::save(VaultCore& writable, QString* error)
{
    // Checked before the no-change case, so an unreadable document fails even when nothing was
    // set, and is never overwritten by the few entries set on top of an empty parse.
    if (unreadable())
        return frame.refuseUnreadable(error);
    if (!changed)
        return true;
    return frame.write(writable, QJsonDocument(changed->object).toJson(QJsonDocument::Compact), changed, error);
}

} // namespace zuvenika
