// Bin locations of stock items (one map per tenant, also written by the item saves) and the order
// a picker walks the aisles in.
#include "store/families/FamilyOperations.h"
#include "store/families/stock/PickingListEntry.h"
#include "store/frame/FamilyMap.h"

#include <algorithm>

namespace zuvenika {

void VaultDatabase::setItemBinLocation(const QString& tenantId, const QString& itemId, const QString& binCode)
{
    if (itemId.trimmed().isEmpty())
        return;
    FamilyFrame::operation(*this, [&] {
        FamilyMap bins(*this, FamilyRegistry::itemBinLocations, tenantId);
        if (bins.unreadable())
            return false;
        // The id as the caller gave it: it names the item exactly.
        const QString code = binCode.trimmed();
        if (code.isEmpty())
            bins.remove(itemId);
        else
            bins.set(itemId, code);
        return bins.save(*this);
    });
}

bool VaultDatabase::setItemBinLocations(const QString& tenantId, const QList<std::pair<QString, QString>>& codes,
                                        QString* error)
{
    return FamilyFrame::operation(
        *this,
        [&] {
            FamilyMap bins(*this, FamilyRegistry::itemBinLocations, tenantId);
            if (bins.unreadable())
                return bins.refuseUnreadable(error);
            for (const auto& [itemId, binCode] : codes) {
                if (itemId.trimmed().isEmpty())
                    continue;
                const QString code = binCode.trimmed();
                if (code.isEmpty())
                    bins.remove(itemId);
                else
                    bins.set(itemId, code);
            }
            return bins.save(*this, error);
        },
        error);
}

std::vector<PickingListEntry> VaultDatabase::buildSortedPickingList(const std::vector<PickingListEntry>& entries)
{
    std::vector<PickingListEntry> sorted = entries;
    std::sort(sorted.begin(), sorted.end(), [](const PickingListEntry& a, const PickingListEntry& b) {
        const QString binA = a.binLocation.trimmed();
        const QString binB = b.binLocation.trimmed();
        if (binA.isEmpty() != binB.isEmpty())
            return binB.isEmpty(); // rows with a bin are walked first
        if (const int byBin = binA.compare(binB, Qt::CaseInsensitive))
            return byBin < 0;
        return a.itemName.compare(b.itemName, Qt::CaseInsensitive) < 0;
    });
    return sorted;
}

} // namespace zuvenika
