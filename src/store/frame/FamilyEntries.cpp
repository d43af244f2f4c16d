/*
 * Keeps a map family as one stored entry for each id, while still honouring a map stored whole
 * under the family key. Reads look in the whole map first and then under the id's own key. The
 * first change splits a whole map into entries and removes it, then writes the changed entry. The
 * family can also be taken out and put back as a single text, and text put back is stored whole
 * until the next change splits it.
 */
#include "store/frame/FamilyEntries.h"

#include "store/VaultCore.h"

#include <QJsonDocument>

namespace zuvenika {

FamilyEntries::FamilyEntries(const VaultCore& store, const FamilyDescriptor& family, const QString& tenantId)
    : store(store)
    , d(family)
    , whole(store, family, tenantId)
{
}

FamilyFrame::State FamilyEntries::read(const QString& id, QJsonObject* out) const
{
    using State = FamilyFrame::State;
    // With the whole map unreadable, it cannot be told whether it has a newer value for this id,
    // so the split entry is not offered in its place.
    if (whole.unreadable())
        return State::Unreadable;
    if (const auto it = whole.value().constFind(id); it != whole.value().constEnd()) {
        if (out)
            *out = it->toObject();
        return State::Present;
    }
    FamilyFrame own(store, d, tenant(), QString(), id);
    const State state = own.read();
    if (state != State::Present)
        return state;
    // The parsed object is kept with the entry, so a repeated read need not parse the text again.
    // The cast relies on read and write both keeping a Parsed for these keys.
    if (own.cached()) {
        if (out)
            *out = std::static_pointer_cast<const Parsed>(own.cached())->object;
        return state;
    }
    auto parsed = std::make_shared<Parsed>(&d);
    parsed->object = own.document().object();
    if (out)
        *out = parsed->object;
    own.keep(std::move(parsed));
    return state;
}

QJsonObject FamilyEntries::readAll() const
{
    QJsonObject all = whole.value();
    const FamilyFrame keys(store, d, tenant());
    for (const QString& id : keys.entryIds()) {
        QJsonObject entry;
        // An id in both places keeps the whole map's value, the same precedence as in read. An
        // entry that cannot be read is left out.
        if (!all.contains(id) && read(id, &entry) == FamilyFrame::State::Present)
            all.insert(id, entry);
    }
    return all;
}

bool FamilyEntries::set(VaultCore& writable, const QString& id, const QJsonObject& value, QString* error)
{
    return FamilyFrame::operation(
        writable,
        [&] {
            // Both the whole map and the id's own entry must be readable before anything is
            // written, so a value that cannot be read is refused and not overwritten.
            if (whole.unreadable())
                return whole.refuseUnreadable(error);
            FamilyFrame own(store, d, tenant(), QString(), id);
            if (own.read() == FamilyFrame::State::Unreadable)
                return own.refuseUnreadable(error);
            // The whole map is split first. In the other order, its old value for this id would be
            // written over the new one.
            return moveWhole(writable, error) && write(writable, id, value, error);
        },
        error);
}

// The whole map's entries go to keys of their own, over any split entry of the same id (a
// restored map is newer than what it replaces), and the whole map's key goes.
bool FamilyEntries::moveWhole(VaultCore& writable, QString* error)
{
    FamilyFrame wholeKey(store, d, tenant());
    if (wholeKey.read() == FamilyFrame::State::Absent)
        return true;
    const QJsonObject& map = whole.value();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        if (!write(writable, it.key(), it->toObject(), error))
            return false;
    // The whole map goes last, once every entry has been written; a failure above returns before
    // its key is removed.
    return wholeKey.remove(writable, error);
}

bool FamilyEntries::write(VaultCore& writable, const QString& id, const QJsonObject& value, QString* error)
{
    FamilyFrame own(store, d, tenant(), QString(), id);
    own.detach();
    auto parsed = std::make_shared<Parsed>(&d);
    parsed->object = value;
    return own.write(writable, QJsonDocument(value).toJson(QJsonDocument::Compact), std::move(parsed), error);
}

QString FamilyEntries::wholeText(const VaultCore& store, const FamilyDescriptor& family, const QString& tenantId)
{
    const FamilyFrame keys(store, family, tenantId);
    const FamilyEntries entries(store, family, tenantId);
    // With no split entries the stored text is handed over as it stands, and so is a whole map
    // that cannot be read, since it cannot be merged.
    if (keys.entryIds().isEmpty() || entries.whole.unreadable())
        return store.getSecret(keys.key(), QString());
    return QString::fromUtf8(QJsonDocument(entries.readAll()).toJson(QJsonDocument::Compact));
}

bool FamilyEntries::putWholeText(VaultCore& writable, const FamilyDescriptor& family, const QString& tenantId,
                                 const QString& text)
{
    return FamilyFrame::operation(writable, [&] {
        const FamilyFrame keys(writable, family, tenantId);
        // The split entries are removed first, or ids missing from the new text would live on:
        // with text holding only A, an old entry for B would still turn up in readAll.
        for (const QString& id : keys.entryIds()) {
            FamilyFrame own(writable, family, tenantId, QString(), id);
            if (!own.remove(writable, nullptr))
                return false;
        }
        return writable.setSecret(keys.key(), text);
    });
}

} // namespace zuvenika
