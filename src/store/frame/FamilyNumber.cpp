#include "store/frame/FamilyNumber.h"

#include "store/VaultCore.h"

#include <QJsonArray>

namespace zuvenika {

FamilyNumber::FamilyNumber(const VaultCore& store, const FamilyDescriptor& family, const QString& tenantId)
    : frame(store, family, tenantId)
{
    if (frame.read() == FamilyFrame::State::Present)
        number = frame.document().array().at(0).toDouble();
}

bool FamilyNumber::write(VaultCore& writable, const FamilyDescriptor& family, const QString& key, double value,
                         QString* error)
{
    return writable.setSecret(key, QString::number(value, 'f', 2))
        || FamilyFrame::failSaving(error, QLatin1String(family.noun));
}

} // namespace zuvenika
