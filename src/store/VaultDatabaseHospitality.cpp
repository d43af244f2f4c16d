// Hospitality tabs: service spaces and their open bills, one JSON array per tenant in the
// key-value table. The built-in spaces stay virtual until the tenant's first change stores them.
#include "store/VaultDatabase.h"

#include "store/HospitalityTab.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace zuvenika {

namespace {

// Lines of one item at prices closer than this are the same line.
constexpr double kSamePriceTolerance = 0.005;

// The tenant id is part of the key, so each tenant has a single text value holding its whole list.
// A change to one space therefore reads the full list, edits it in memory and writes all of it
// back.
QString tabsKey(const QString& tenant)
{
    return QStringLiteral("hospitality_tabs_") + tenant;
}

// An empty list is stored as the text [] and not as empty text, a difference getHospitalityTabs
// relies on.
QString storedForm(const QList<HospitalityTab>& spaces)
{
    QJsonArray arr;
    for (const HospitalityTab& tab : spaces)
        arr.append(hospitalityTabToJson(tab));
    return QString::fromUtf8(QJsonDocument(arr).toJson(QJsonDocument::Compact));
}

// Returns -1 when no space has the id, so callers test the result before indexing.
int firstIndexOf(const QList<HospitalityTab>& spaces, const QString& id)
{
    for (int i = 0; i < spaces.size(); ++i)
        if (spaces.at(i).id == id)
            return i;
    return -1;
}

int lastIndexOf(const QList<HospitalityTab>& spaces, const QString& id)
{
    for (int i = int(spaces.size()) - 1; i >= 0; --i)
        if (spaces.at(i).id == id)
            return i;
    return -1;
}

// Ends the bill but keeps the space itself, with its id and name. The items go first because the
// status is worked out from them. The time is passed in so that a merge can stamp both spaces
// alike.
void freeSpace(HospitalityTab& tab, const QString& now)
{
    tab.items.clear();
    tab.guest_name.clear();
    tab.guest_phone.clear();
    tab.waiter_name.clear();
    tab.status = hospitalityTabStatus(tab.items);
    tab.updated_at = now;
}

bool sameLine(const HospitalityTabItem& a, const HospitalityTabItem& b)
{
    return !a.item_id.isEmpty() && a.item_id == b.item_id && a.kot_printed == b.kot_printed && a.notes == b.notes
           && std::abs(a.unit_price - b.unit_price) < kSamePriceTolerance;
}

} // namespace

// Empty text means nothing was ever stored, and the built-in spaces are returned. A stored []
// gives an empty list instead, so deleting the last space does not bring the built-in ones back.
// Entries without an id or a space name are dropped here, and so disappear from storage at the
// next save.
QList<HospitalityTab> VaultDatabase::getHospitalityTabs(const QString& tenantId) const
{
    const QString tenant = tenantId.isEmpty() ? currentTenantId() : tenantId;
    const QString text = getSecret(tabsKey(tenant)).trimmed();
    if (text.isEmpty())
        return defaultHospitalitySpaces(tenant);
    QList<HospitalityTab> out;
    const QJsonArray arr = QJsonDocument::fromJson(text.toUtf8()).array();
    for (const QJsonValue& v : arr) {
        HospitalityTab tab = hospitalityTabFromJson(v.toObject(), tenant);
        if (!tab.id.isEmpty() && !tab.space_name.isEmpty())
            out.append(tab);
    }
    return out;
}

// Replaces the whole space with the same id, or appends a new one; fields are not merged with the
// stored ones. A blank space name is refused, and an empty id gets a new one.
bool VaultDatabase::upsertHospitalityTab(const QString& tenantId, const HospitalityTab& tab)
{
    if (tab.space_name.trimmed().isEmpty())
        return false;
    const QString tenant = tenantId.isEmpty() ? currentTenantId() : tenantId;
    QList<HospitalityTab> spaces = getHospitalityTabs(tenant);
    HospitalityTab copy = tab;
    copy.tenant_id = tenant;
    if (copy.id.isEmpty())
        copy.id = newUuid();
    // Worked out from the items, so whatever status the caller passed in is ignored.
    copy.status = hospitalityTabStatus(copy.items);
    copy.updated_at = nowIsoUtc();
    const int at = firstIndexOf(spaces, copy.id);
    if (at >= 0)
        spaces[at] = copy;
    else
        spaces.append(copy);
    if (!setSecret(tabsKey(tenant), storedForm(spaces)))
        return false;
    emit dataChanged();
    return true;
}

// Returns false for an unknown id. A space that is already free is still stamped and saved, and
// counts as success.
bool VaultDatabase::clearHospitalityTab(const QString& tenantId, const QString& tabId)
{
    const QString tenant = tenantId.isEmpty() ? currentTenantId() : tenantId;
    QList<HospitalityTab> spaces = getHospitalityTabs(tenant);
    const int at = firstIndexOf(spaces, tabId);
    if (at < 0)
        return false;
    freeSpace(spaces[at], nowIsoUtc());
    if (!setSecret(tabsKey(tenant), storedForm(spaces)))
        return false;
    emit dataChanged();
    return true;
}

// Looks at every entry with this id before removing any, because the removal below takes out all
// of them and one open bill among them must block it.
bool VaultDatabase::deleteHospitalitySpace(const QString& tenantId, const QString& spaceId)
{
    const QString tenant = tenantId.isEmpty() ? currentTenantId() : tenantId;
    QList<HospitalityTab> spaces = getHospitalityTabs(tenant);
    bool found = false;
    for (const HospitalityTab& tab : std::as_const(spaces)) {
        if (tab.id != spaceId)
            continue;
        if (!tab.items.isEmpty())
            return false; // an open bill is never thrown away with its space
        found = true;
    }
    if (!found)
        return false;
    spaces.removeIf([&](const HospitalityTab& tab) { return tab.id == spaceId; });
    if (!setSecret(tabsKey(tenant), storedForm(spaces)))
        return false;
    emit dataChanged();
    return true;
}

// Moves the source's bill onto the target and leaves the source as a free space. Nothing is stored
// until both are changed, so a failed save leaves the stored bills as they were.
bool VaultDatabase::mergeHospitalityTabs(const QString& tenantId, const QString& sourceId, const QString& targetId)
{
    // Merging a space with itself would add its lines to themselves and then clear them, losing
    // the bill.
    if (sourceId.isEmpty() || targetId.isEmpty() || sourceId == targetId)
        return false;
    const QString tenant = tenantId.isEmpty() ? currentTenantId() : tenantId;
    QList<HospitalityTab> spaces = getHospitalityTabs(tenant);
    const int from = lastIndexOf(spaces, sourceId);
    const int to = lastIndexOf(spaces, targetId);
    if (from < 0 || to < 0 || spaces.at(from).items.isEmpty())
        return false;
    // Both references point into the list, so it must not grow or shrink until the merge is
    // finished.
    HospitalityTab& source = spaces[from];
    HospitalityTab& target = spaces[to];

    // A source line with 2 of an item and a matching target line with 3 become one line of 5.
    // Lines just appended are searched as well, so equal lines within the source also collapse
    // into one. The search starts afresh for each line because appending can invalidate iterators.
    for (const HospitalityTabItem& line : std::as_const(source.items)) {
        const auto same = std::find_if(target.items.begin(), target.items.end(),
                                       [&](const HospitalityTabItem& t) { return sameLine(line, t); });
        if (same != target.items.end())
            same->qty += line.qty; // the target line keeps its own name, unit, tax rate and station
        else
            target.items.append(line);
    }
    // The target's own guest and waiter details win; only its empty fields are filled. This has to
    // come before the source is freed, which clears them.
    for (QString HospitalityTab::*member : {&HospitalityTab::guest_name, &HospitalityTab::guest_phone,
                                            &HospitalityTab::waiter_name})
        if ((target.*member).isEmpty() && !(source.*member).isEmpty())
            target.*member = source.*member;
    const QString now = nowIsoUtc();
    target.status = hospitalityTabStatus(target.items);
    target.updated_at = now;
    freeSpace(source, now);

    if (!setSecret(tabsKey(tenant), storedForm(spaces)))
        return false;
    emit dataChanged();
    return true;
}

// Returns the number of lines newly marked, 0 when the space is unknown or nothing matched, and -1
// when the change could not be saved.
int VaultDatabase::markHospitalityTabKotPrinted(const QString& tenantId, const QString& tabId, const QString& station)
{
    const QString tenant = tenantId.isEmpty() ? currentTenantId() : tenantId;
    QList<HospitalityTab> spaces = getHospitalityTabs(tenant);
    const int at = firstIndexOf(spaces, tabId);
    if (at < 0)
        return 0;
    const QString wanted = station.trimmed();
    int marked = 0;
    for (HospitalityTabItem& line : spaces[at].items) {
        if (line.kot_printed)
            continue;
        // An empty station marks the lines of every station. Otherwise case is ignored, so " Bar "
        // matches a line for "bar".
        if (wanted.isEmpty() || wanted.compare(line.station, Qt::CaseInsensitive) == 0) {
            line.kot_printed = true;
            ++marked;
        }
    }
    // With nothing marked, the list is not rewritten, the time stays and no change is signalled.
    if (marked == 0)
        return 0;
    spaces[at].updated_at = nowIsoUtc();
    if (!setSecret(tabsKey(tenant), storedForm(spaces)))
        return -1;
    emit dataChanged();
    return marked;
}

} // namespace zuvenika
