// Hospitality tabs: service spaces and their open bills, one JSON array per tenant in the
// key-value table. The built-in spaces stay virtual until the tenant's first change stores them.
#include "store/VaultDatabase.h"

#include "store/counter/HospitalityTab.h"
#include "store/common/JsonListSetting.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// Lines of one item at prices closer than this are the same line.
constexpr double kSamePriceTolerance = 0.005;
// A quantity this small is nothing left on a line.
constexpr double kSameQtyTolerance = 0.005;

JsonListSetting<HospitalityTab> storedTabs(const VaultDatabase& store, const QString& tenant)
{
    return {store, QStringLiteral("hospitality_tabs_") + tenant,
            [tenant](const QJsonObject& o) -> std::optional<HospitalityTab> {
                HospitalityTab tab = hospitalityTabFromJson(o, tenant);
                if (tab.id.isEmpty() || tab.space_name.isEmpty())
                    return std::nullopt;
                return tab;
            },
            hospitalityTabToJson};
}

// The built-in spaces until the tenant's first change stores its own list.
QList<HospitalityTab> spacesOf(const JsonListSetting<HospitalityTab>& list, const QString& tenant)
{
    return list.isStored() ? list.load() : defaultHospitalitySpaces(tenant);
}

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

void freeSpace(HospitalityTab& tab, const QString& now)
{
    tab.items.clear();
    tab.guest_name.clear();
    tab.guest_phone.clear();
    tab.waiter_name.clear();
    tab.status = hospitalityTabStatus(tab.items);
    tab.updated_at = now;
}

// The same goods at the same price, whatever was sent to the kitchen or noted since.
bool sameGoods(const HospitalityTabItem& a, const HospitalityTabItem& b)
{
    const bool sameItem = a.item_id.isEmpty() && b.item_id.isEmpty() ? a.name == b.name : a.item_id == b.item_id;
    return sameItem && std::abs(a.unit_price - b.unit_price) < kSamePriceTolerance;
}

// Each paid line comes off the first lines of the same goods, up to its quantity.
void takeOff(QList<HospitalityTabItem>& items, const QList<HospitalityTabItem>& paid)
{
    for (const HospitalityTabItem& sold : paid) {
        double left = sold.qty;
        for (HospitalityTabItem& line : items) {
            if (left <= kSameQtyTolerance)
                break;
            if (!sameGoods(line, sold))
                continue;
            const double take = std::min(line.qty, left);
            line.qty -= take;
            left -= take;
        }
    }
    items.removeIf([](const HospitalityTabItem& line) { return line.qty <= kSameQtyTolerance; });
}

bool sameLine(const HospitalityTabItem& a, const HospitalityTabItem& b)
{
    return !a.item_id.isEmpty() && a.item_id == b.item_id && a.kot_printed == b.kot_printed && a.notes == b.notes
           && std::abs(a.unit_price - b.unit_price) < kSamePriceTolerance;
}

} // namespace

QList<HospitalityTab> VaultDatabase::getHospitalityTabs(const QString& tenantId) const
{
    const QString tenant = tenantOr(tenantId);
    return spacesOf(storedTabs(*this, tenant), tenant);
}

bool VaultDatabase::upsertHospitalityTab(const QString& tenantId, const HospitalityTab& tab)
{
    if (tab.space_name.trimmed().isEmpty())
        return false;
    const QString tenant = tenantOr(tenantId);
    const auto list = storedTabs(*this, tenant);
    HospitalityTab copy = tab;
    copy.tenant_id = tenant;
    if (copy.id.isEmpty())
        copy.id = newUuid();
    copy.status = hospitalityTabStatus(copy.items);
    copy.updated_at = nowIsoUtc();
    return writeAndAnnounce(
        [&] {
            QList<HospitalityTab> spaces = spacesOf(list, tenant);
            const int at = firstIndexOf(spaces, copy.id);
            if (at >= 0)
                spaces[at] = copy;
            else
                spaces.append(copy);
            return list.save(*this, spaces);
        },
        DataChanged);
}

bool VaultDatabase::clearHospitalityTab(const QString& tenantId, const QString& tabId)
{
    return clearHospitalityTabLines(tenantId, tabId, {});
}

bool VaultDatabase::clearHospitalityTabLines(const QString& tenantId, const QString& tabId,
                                             const QList<HospitalityTabItem>& paid)
{
    const QString tenant = tenantOr(tenantId);
    const auto list = storedTabs(*this, tenant);
    return writeAndAnnounce(
        [&] {
            QList<HospitalityTab> spaces = spacesOf(list, tenant);
            const int at = firstIndexOf(spaces, tabId);
            if (at < 0)
                return false;
            HospitalityTab& tab = spaces[at];
            if (paid.isEmpty())
                tab.items.clear();
            else
                takeOff(tab.items, paid);
            const QString now = nowIsoUtc();
            if (tab.items.isEmpty())
                freeSpace(tab, now);
            tab.status = hospitalityTabStatus(tab.items);
            tab.updated_at = now;
            return list.save(*this, spaces);
        },
        DataChanged);
}

bool VaultDatabase::deleteHospitalitySpace(const QString& tenantId, const QString& spaceId)
{
    const QString tenant = tenantOr(tenantId);
    const auto list = storedTabs(*this, tenant);
    return writeAndAnnounce(
        [&] {
            QList<HospitalityTab> spaces = spacesOf(list, tenant);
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
            return list.save(*this, spaces);
        },
        DataChanged);
}

bool VaultDatabase::mergeHospitalityTabs(const QString& tenantId, const QString& sourceId, const QString& targetId)
{
    if (sourceId.isEmpty() || targetId.isEmpty() || sourceId == targetId)
        return false;
    const QString tenant = tenantOr(tenantId);
    const auto list = storedTabs(*this, tenant);
    return writeAndAnnounce(
        [&] {
            QList<HospitalityTab> spaces = spacesOf(list, tenant);
            const int from = lastIndexOf(spaces, sourceId);
            const int to = lastIndexOf(spaces, targetId);
            if (from < 0 || to < 0 || spaces.at(from).items.isEmpty())
                return false;
            HospitalityTab& source = spaces[from];
            HospitalityTab& target = spaces[to];
            for (const HospitalityTabItem& line : std::as_const(source.items)) {
                const auto same = std::find_if(target.items.begin(), target.items.end(),
                                               [&](const HospitalityTabItem& t) { return sameLine(line, t); });
                if (same != target.items.end())
                    same->qty += line.qty; // the target line keeps its own name, unit, tax rate and station
                else
                    target.items.append(line);
            }
            for (QString HospitalityTab::*member :
                 {&HospitalityTab::guest_name, &HospitalityTab::guest_phone, &HospitalityTab::waiter_name})
                if ((target.*member).isEmpty() && !(source.*member).isEmpty())
                    target.*member = source.*member;
            const QString now = nowIsoUtc();
            target.status = hospitalityTabStatus(target.items);
            target.updated_at = now;
            freeSpace(source, now);
            return list.save(*this, spaces);
        },
        DataChanged);
}

int VaultDatabase::markHospitalityTabKotPrinted(const QString& tenantId, const QString& tabId, const QString& station)
{
    const QString tenant = tenantOr(tenantId);
    const auto list = storedTabs(*this, tenant);
    QList<HospitalityTab> spaces = spacesOf(list, tenant);
    const int at = firstIndexOf(spaces, tabId);
    if (at < 0)
        return 0;
    const QString wanted = station.trimmed();
    int marked = 0;
    for (HospitalityTabItem& line : spaces[at].items) {
        if (line.kot_printed)
            continue;
        if (wanted.isEmpty() || wanted.compare(line.station, Qt::CaseInsensitive) == 0) {
            line.kot_printed = true;
            ++marked;
        }
    }
    if (marked == 0)
        return 0;
    spaces[at].updated_at = nowIsoUtc();
    return writeAndAnnounce([&] { return list.save(*this, spaces); }, DataChanged) ? marked : -1;
}

} // namespace zuvenika
