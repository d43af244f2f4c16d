/*
 * Derives a movement's label, severity and signed effect from its stored type. The direction is
 * tested in bringsCashIn alone and the other methods build on it, so they agree on what counts as
 * cash in.
 */
#include "store/families/counter/CashDrawerMovement.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(CashDrawerMovement, cashDrawerMovement, ZUVENIKA_CASH_DRAWER_MOVEMENT)

bool CashDrawerMovement::bringsCashIn() const
{
    return movement_type == QLatin1String(kCashIn);
}

QString CashDrawerMovement::referenceCode() const
{
    if (bringsCashIn())
        return QStringLiteral("FLOAT");
    return movement_type == QLatin1String(kPettyCash) ? QStringLiteral("PAYOUT") : QStringLiteral("DROP");
}

QString CashDrawerMovement::auditSeverity() const
{
    return bringsCashIn() ? QStringLiteral("info") : QStringLiteral("warning");
}

double CashDrawerMovement::drawerEffect() const
{
    // A safe drop of 500 gives -500, so adding up the effects gives the net change of the drawer.
    return bringsCashIn() ? amount : -amount;
}

} // namespace zuvenika
