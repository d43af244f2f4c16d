// Bin locations of stock items (one map per tenant, also written by the item saves).
#include "store/families/FamilyOperations.h"
#include "store/frame/FamilyMap.h"

namespace zuvenika {

void VaultCore::setItemBinLocation(const QString& tenantId, const QString& itemId, const QString& binCode)
{
    if (itemId.trimmed().isEmpty())
        return;
    setItemBinLocations(tenantId, {{itemId, binCode}});
}

bool VaultCore::setItemBinLocations(const QString& tenantId, const QList<std::pair<QString, QString>>& codes,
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
                // The id as the caller gave it: it names the item exactly.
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

} // namespace zuvenika
