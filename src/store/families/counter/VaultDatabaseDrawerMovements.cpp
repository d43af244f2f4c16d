// Cash drawer movements: every movement of drawer cash outside a sale, with its slip number and
// audit event, and the net of the open register period that the expected drawer cash adds.
#include "store/VaultDatabase.h"

#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/settings/TenantConfig.h"

#include <QDateTime>

namespace zuvenika {

namespace {

const FamilyCodec<CashDrawerMovement> kDrawerMovementCodec{cashDrawerMovementFromJson, cashDrawerMovementToJson,
                                                           &CashDrawerMovement::id, &CashDrawerMovement::ref_number};
using DrawerMovements = FamilyList<CashDrawerMovement>;

QDateTime drawerMovementTime(const QString& iso)
{
    return QDateTime::fromString(iso, Qt::ISODateWithMs);
}

} // namespace

std::vector<CashDrawerMovement> VaultDatabase::getCashDrawerMovements(const QString& tenantId) const
{
    return DrawerMovements::get(*this, FamilyRegistry::cashDrawerMovements, kDrawerMovementCodec, tenantId);
}

bool VaultDatabase::recordCashDrawerMovement(const QString& tenantId, CashDrawerMovement& movement)
{
    if (!(movement.amount > 0.005))
        return false;
    CashDrawerMovement done = movement;
    QString summary;
    const bool saved = writeAndAnnounce(
        [&] {
            DrawerMovements list(*this, FamilyRegistry::cashDrawerMovements, kDrawerMovementCodec, tenantId);
            if (list.unreadable())
                return false;
            // One counter for every type: DROP-0001, FLOAT-0002, PAYOUT-0003.
            list.stamp(done, done.referenceCode());
            done.tenant_id = list.tenant();
            if (done.currency.isEmpty()) {
                done.currency = tenantConfig().base_currency;
                if (done.currency.isEmpty())
                    done.currency = QStringLiteral("KES");
            }
            if (done.staff_name.trimmed().isEmpty())
                done.staff_name = activeOperatorDisplayName();
            // The time of recording, whatever the caller gave.
            done.created_at = nowIsoUtc();
            list.insertFront(done);
            if (!list.save(*this))
                return false;
            const QString reason = done.reason.trimmed();
            summary = QStringLiteral("Recorded ") + done.ref_number;
            return appendSecurityAuditEvent(
                list.tenant(), done.movement_type, done.auditSeverity(),
                QStringLiteral("%1 (%2 %3) — %4")
                    .arg(done.ref_number, done.currency, QString::number(done.amount, 'f', 2),
                         reason.isEmpty() ? done.movement_type : reason),
                done.staff_name);
        },
        DataChanged, summary);
    if (saved)
        movement = done;
    return saved;
}

double VaultDatabase::computeOpenPeriodCashMovementNet(const QString& tenantId) const
{
    const QString tenant = tenantOr(tenantId);
    const QDateTime periodStart = drawerMovementTime(lastZClosureIso(tenant));
    double net = 0;
    for (const CashDrawerMovement& m : getCashDrawerMovements(tenant)) {
        const QDateTime at = drawerMovementTime(m.created_at);
        if (!periodStart.isValid() || !at.isValid() || at > periodStart)
            net += m.drawerEffect();
    }
    return net;
}

} // namespace zuvenika
