// Hospitality tabs: service spaces and their open bills, one family list per tenant. The built-in
// spaces stay virtual until the tenant's first change stores them.
#include "store/VaultCore.h"

#include "store/common/JsonFields.h"
#include "store/counter/HospitalityTab.h"
#include "store/counter/ParkedCartSummary.h"
#include "store/sales/PosCartItem.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// Lines of one item at prices closer than this are the same line.
constexpr double kSamePriceTolerance = 0.005;
// A quantity this small is nothing left on a line.
constexpr double kSameQtyTolerance = 0.005;

using Tabs = FamilyList<HospitalityTab>;
// A space without its id or name is not listed, and so not written back; one stored without its
// tenant takes the list's.
const FamilySpec<HospitalityTab> kTabs{
    .family = FamilyRegistry::hospitalityTabs,
    .codec = {.read = [](const QJsonObject& o) { return hospitalityTabFromJson(o, QString()); },
              .write = hospitalityTabToJson,
              .id = &HospitalityTab::id,
              .accepts = [](const HospitalityTab& t) { return !t.id.isEmpty() && !t.space_name.isEmpty(); },
              .readsTenant = &HospitalityTab::tenant_id},
};

// The built-in spaces until the tenant's first change stores its own list.
void builtInUntilStored(Tabs& spaces)
{
    if (spaces.absent())
        for (const HospitalityTab& tab : defaultHospitalitySpaces(spaces.tenant()))
            spaces.append(tab);
}

int lastIndexOf(const Tabs& spaces, const QString& id)
{
    for (int i = int(spaces.records().size()) - 1; i >= 0; --i)
        if (spaces.records()[std::size_t(i)].id == id)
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

QList<HospitalityTab> VaultCore::getHospitalityTabs(const QString& tenantId) const
{
    const Tabs stored(*this, kTabs, tenantId);
    if (stored.absent())
        return defaultHospitalitySpaces(stored.tenant());
    return QList<HospitalityTab>(stored.records().begin(), stored.records().end());
}

bool VaultCore::upsertHospitalityTab(const QString& tenantId, const HospitalityTab& tab)
{
    if (tab.space_name.trimmed().isEmpty())
        return false;
    HospitalityTab copy = tab;
    if (copy.id.isEmpty())
        copy.id = newUuid();
    copy.status = hospitalityTabStatus(copy.items);
    copy.updated_at = nowIsoUtc();
    return FamilyFrame::operation(*this, [&] {
        Tabs spaces(*this, kTabs, tenantId);
        builtInUntilStored(spaces);
        copy.tenant_id = spaces.tenant();
        spaces.place(copy, Tabs::Place::PutLast);
        return spaces.save(*this);
    });
}

bool VaultCore::clearHospitalityTab(const QString& tenantId, const QString& tabId)
{
    return clearHospitalityTabLines(tenantId, tabId, {});
}

bool VaultCore::clearHospitalityTabLines(const QString& tenantId, const QString& tabId,
                                         const QList<HospitalityTabItem>& paid)
{
    return FamilyFrame::operation(*this, [&] {
        Tabs spaces(*this, kTabs, tenantId);
        builtInUntilStored(spaces);
        const int at = spaces.indexOf(tabId);
        if (at < 0)
            return false;
        HospitalityTab& tab = spaces.edit(std::size_t(at));
        if (paid.isEmpty())
            tab.items.clear();
        else
            takeOff(tab.items, paid);
        const QString now = nowIsoUtc();
        if (tab.items.isEmpty())
            freeSpace(tab, now);
        tab.status = hospitalityTabStatus(tab.items);
        tab.updated_at = now;
        return spaces.save(*this);
    });
}

bool VaultCore::deleteHospitalitySpace(const QString& tenantId, const QString& spaceId)
{
    return FamilyFrame::operation(*this, [&] {
        Tabs spaces(*this, kTabs, tenantId);
        builtInUntilStored(spaces);
        bool found = false;
        for (const HospitalityTab& tab : spaces.records()) {
            if (tab.id != spaceId)
                continue;
            if (!tab.items.isEmpty())
                return false; // an open bill is never thrown away with its space
            found = true;
        }
        if (!found)
            return false;
        spaces.removeIf([&](const HospitalityTab& tab) { return tab.id == spaceId; });
        return spaces.save(*this);
    });
}

bool VaultCore::mergeHospitalityTabs(const QString& tenantId, const QString& sourceId, const QString& targetId)
{
    if (sourceId.isEmpty() || targetId.isEmpty() || sourceId == targetId)
        return false;
    // A bill that a held cart, or the sale in the cart, is settling stays where it is: moved, its
    // lines would be billed once by that sale and again from the other tab.
    const auto billsSource = [&](const QString& cartJson) {
        return json::parseObject(cartJson).value(QLatin1String("hospitality_tab")).toObject().value(QLatin1String("id"))
            == sourceId;
    };
    QJsonObject inCart;
    loadPosCartDraft(nullptr, nullptr, nullptr, &inCart);
    if (inCart.value(QLatin1String("id")).toString() == sourceId)
        return false;
    for (const ParkedCartSummary& parked : getParkedPosCarts(tenantId))
        if (billsSource(parked.cart_json))
            return false;
    return FamilyFrame::operation(*this, [&] {
        Tabs spaces(*this, kTabs, tenantId);
        builtInUntilStored(spaces);
        const int from = lastIndexOf(spaces, sourceId);
        const int to = lastIndexOf(spaces, targetId);
        if (from < 0 || to < 0 || spaces.records()[std::size_t(from)].items.isEmpty())
            return false;
        HospitalityTab& source = spaces.edit(std::size_t(from));
        HospitalityTab& target = spaces.edit(std::size_t(to));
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
        return spaces.save(*this);
    });
}

int VaultCore::markHospitalityTabKotPrinted(const QString& tenantId, const QString& tabId, const QString& station)
{
    const QString wanted = station.trimmed();
    const auto due = [&](const HospitalityTabItem& line) {
        return !line.kot_printed && (wanted.isEmpty() || wanted.compare(line.station, Qt::CaseInsensitive) == 0);
    };
    int marked = 0;
    const bool saved = FamilyFrame::operation(*this, [&] {
        Tabs spaces(*this, kTabs, tenantId);
        builtInUntilStored(spaces);
        const int at = spaces.indexOf(tabId);
        if (at < 0)
            return true;
        const QList<HospitalityTabItem>& lines = spaces.records()[std::size_t(at)].items;
        if (std::none_of(lines.begin(), lines.end(), due))
            return true; // nothing to mark: nothing is written
        HospitalityTab& tab = spaces.edit(std::size_t(at));
        for (HospitalityTabItem& line : tab.items) {
            if (due(line)) {
                line.kot_printed = true;
                ++marked;
            }
        }
        tab.updated_at = nowIsoUtc();
        return spaces.save(*this);
    });
    return saved ? marked : -1;
}

} // namespace zuvenika
