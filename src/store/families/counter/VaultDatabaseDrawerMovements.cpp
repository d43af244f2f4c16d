// Cash drawer movements: every movement of drawer cash outside a sale, with its slip number and
// audit event, and the net of the open register period that the expected drawer cash adds.
#include "store/families/FamilyOperations.h"
#include "store/families/counter/CashDrawerMovement.h"

#include <QDateTime>

namespace zuvenika {

// Records cash put into or taken out of the drawer and nets those movements since the last
// closure. The movement type decides the slip prefix, the audit severity and the sign, while the
// stored amount stays positive. Recording writes an audit event in the same operation, and the net
// is worked out afresh from the stored movements on each call.
ZUVENIKA_RECORD_DEFINE(CashDrawerMovement, ZUVENIKA_CASH_DRAWER_MOVEMENT);

bool CashDrawerMovement::bringsCashIn() const
{
    return movement_type == QLatin1String(kCashIn);
}

// A type that is neither cash in nor petty cash falls through to DROP.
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

// The spec requires an amount above 0.005, so direction comes from the type alone: a cash-in of
// 500 counts +500, a petty cash payout of 200 counts -200.
double CashDrawerMovement::drawerEffect() const
{
    return bringsCashIn() ? amount : -amount;
}

namespace {

using DrawerMovements = FamilyList<CashDrawerMovement>;

// Text that does not parse gives an invalid time rather than an error, and the net below tests for
// that.
QDateTime drawerMovementTime(const QString& iso)
{
    return QDateTime::fromString(iso, Qt::ISODateWithMs);
}

} // namespace

// One counter for every type: DROP-0001, FLOAT-0002, PAYOUT-0003. The time is that of recording,
// whatever the caller gave.
const FamilySpec<CashDrawerMovement> kCashDrawerMovements{
    .family = FamilyRegistry::cashDrawerMovements,
    .createdNow = true,
    .codeOf = [](const CashDrawerMovement& m) { return m.referenceCode(); },
    .require = {{.above = {{&CashDrawerMovement::amount, 0.005}}}},
    .operatorName = &CashDrawerMovement::staff_name,
};

ZUVENIKA_FAMILY_GET(VaultCore::getCashDrawerMovements, kCashDrawerMovements);

bool VaultCore::recordCashDrawerMovement(const QString& tenantId, CashDrawerMovement& movement)
{
    return DrawerMovements::create(
        *this, kCashDrawerMovements, tenantId, movement, nullptr,
        {.step =
             [&](DrawerMovements& list, CashDrawerMovement& done) {
                 // A blank reason is replaced by the movement type in the audit text only; the
                 // record keeps what was entered.
                 const QString reason = done.reason.trimmed();
                 return appendSecurityAuditEvent(list.tenant(), done.movement_type, done.auditSeverity(),
                                                 QStringLiteral("%1 (%2 %3) — %4")
                                                     .arg(done.ref_number, done.currency,
                                                          QString::number(done.amount, 'f', 2),
                                                          reason.isEmpty() ? done.movement_type : reason),
                                                 done.staff_name);
             },
         .notice = [](const CashDrawerMovement& done) { return QStringLiteral("Recorded ") + done.ref_number; }});
}

double VaultCore::computeOpenPeriodCashMovementNet(const QString& tenantId) const
{
    const QString tenant = tenantOr(tenantId);
    // An invalid start, as when there is no readable closure time, makes the whole history count
    // as the open period.
    const QDateTime periodStart = drawerMovementTime(lastZClosureIso(tenant));
    double net = 0;
    for (const CashDrawerMovement& m : getCashDrawerMovements(tenant)) {
        const QDateTime at = drawerMovementTime(m.created_at);
        // A movement stamped exactly at the closure belongs to the closed period, while one
        // without a readable time is counted. With a closure at 18:00, a drop of 300 at 17:00 is
        // left out, and a float of 500 at 18:05 with a payout of 200 at 18:30 nets 300.
        if (!periodStart.isValid() || !at.isValid() || at > periodStart)
            net += m.drawerEffect();
    }
    return net;
}

} // namespace zuvenika
