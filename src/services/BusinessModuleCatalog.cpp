// The tenant's active module packs and the industry-module switch, kept in the settings table.
#include "services/BusinessModuleCatalog.h"

#include "store/VaultCore.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zuvenika {

namespace {

// Both setting names are stored data: changing either text would make choices already saved under
// the old name read as the defaults.
const QString kActiveKey = QStringLiteral("active_business_modules");
const QString kVerticalsKey = QStringLiteral("enterprise_verticals_enabled");
// The fallback is appended directly, without passing keepKnown, so this text must stay equal to
// the id of a catalogue pack.
const QString kGeneral = QStringLiteral("general");

bool storeUsable(const VaultCore* store) { return store && store->isOpen(); }

// Keeps a trimmed id when it names a catalogue pack exactly and is not in the list yet.
void keepKnown(QStringList& list, const QString& raw)
{
    // A JSON element that is not a string arrives here as empty text and is dropped. Matching is
    // case-sensitive after trimming: " retail_shop " is kept, "Retail_Shop" is not.
    const QString id = raw.trimmed();
    if (!id.isEmpty() && BusinessModuleCatalog::findPack(id) && !list.contains(id))
        list.append(id);
}

} // namespace

const BusinessModulePack* BusinessModuleCatalog::findPack(const QString& id)
{
    // The address returned points into the static list behind allPacks, which is const and lives
    // until the program ends, so callers may keep it and must not delete it.
    for (const BusinessModulePack& p : allPacks()) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

QStringList BusinessModuleCatalog::activePackIds(VaultCore* store)
{
    QStringList ids;
    if (storeUsable(store)) {
        const QString text = store->getSecret(kActiveKey).trimmed();
        if (!text.isEmpty()) {
            const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
            // Text that is not valid JSON parses to a null document, which is no array, so a
            // damaged setting falls through to "general" below.
            if (doc.isArray()) {
                for (const QJsonValue& v : doc.array())
                    keepKnown(ids, v.toString());
            }
        }
    }
    if (ids.isEmpty())
        ids.append(kGeneral);
    return ids;
}

bool BusinessModuleCatalog::saveActivePackIds(VaultCore* store, const QStringList& ids)
{
    if (!storeUsable(store))
        return false;
    QStringList kept;
    // Filtering before the write as well as after the read keeps unknown ids and repeats out of
    // the setting.
    for (const QString& id : ids)
        keepKnown(kept, id);
    if (kept.isEmpty())
        kept.append(kGeneral);
    const QByteArray json = QJsonDocument(QJsonArray::fromStringList(kept)).toJson(QJsonDocument::Compact);
    return store->setSecret(kActiveKey, QString::fromUtf8(json));
}

bool BusinessModuleCatalog::isPackActive(VaultCore* store, const QString& id)
{
    return activePackIds(store).contains(id);
}

bool BusinessModuleCatalog::setPackActive(VaultCore* store, const QString& id, bool on)
{
    if (!storeUsable(store) || !findPack(id))
        return false;
    // The change starts from the effective list, not the raw setting. With nothing stored,
    // switching "auto_garage" on therefore saves ["general","auto_garage"].
    QStringList ids = activePackIds(store);
    if (on) {
        if (!ids.contains(id))
            ids.append(id);
    } else {
        ids.removeAll(id);
    }
    return saveActivePackIds(store, ids); // an emptied list is stored as "general" alone
}

bool BusinessModuleCatalog::isEnterpriseVerticalsEnabled(VaultCore* store)
{
    return storeUsable(store) && store->getSecret(kVerticalsKey, QStringLiteral("false")) == QLatin1String("true");
}

bool BusinessModuleCatalog::setEnterpriseVerticalsEnabled(VaultCore* store, bool on)
{
    if (!storeUsable(store))
        return false;
    return store->setSecret(kVerticalsKey, on ? QStringLiteral("true") : QStringLiteral("false"));
}

QList<BusinessModuleShortcut> BusinessModuleCatalog::activeShortcuts(VaultCore* store)
{
    const QStringList active = activePackIds(store);
    QList<BusinessModuleShortcut> out;
    QStringList seen;
    // Walking the catalogue instead of the active list makes the order independent of the order in
    // which packs were switched on.
    for (const BusinessModulePack& p : allPacks()) {
        if (!active.contains(p.id))
            continue;
        for (const BusinessModuleShortcut& m : p.modules) {
            if (seen.contains(m.key))
                continue;
            seen.append(m.key);
            out.append(m);
        }
    }
    return out;
}

QString BusinessModuleCatalog::activeSummaryText(VaultCore* store)
{
    const QStringList active = activePackIds(store);
    QStringList parts;
    for (const BusinessModulePack& p : allPacks()) {
        if (active.contains(p.id))
            parts.append(p.title);
    }
    // This switch is separate from the pack list, so its text is added last and has no catalogue
    // row.
    if (isEnterpriseVerticalsEnabled(store))
        parts.append(QStringLiteral("Advanced Enterprise Verticals (200+ Packs)"));
    return parts.join(QStringLiteral(", "));
}

} // namespace zuvenika
