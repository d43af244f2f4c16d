// The order a picker walks the aisles in: the slip's lines sorted by bin, read from nothing stored.
#include "store/VaultCore.h"
#include "store/reports/PickingListEntry.h"

#include <algorithm>

namespace zuvenika {

std::vector<PickingListEntry> VaultCore::buildSortedPickingList(const std::vector<PickingListEntry>& entries)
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
