#include "store/families/counter/CashDrawerMovement.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Mov = CashDrawerMovement;
const json::FieldRow<Mov> kDrawerMovementFields[] = {
    json::text("id", &Mov::id),
    json::text("tenant_id", &Mov::tenant_id),
    json::text("ref_number", &Mov::ref_number),
    json::text("movement_type", &Mov::movement_type, Mov::kSafeDrop),
    json::number("amount", &Mov::amount),
    json::text("currency", &Mov::currency, AppConstants::kDefaultCurrency),
    json::text("reason", &Mov::reason),
    json::text("staff_name", &Mov::staff_name),
    json::text("created_at", &Mov::created_at),
};

} // namespace

CashDrawerMovement::CashDrawerMovement()
{
    json::setDefaults<Mov>(*this, kDrawerMovementFields);
}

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
    return bringsCashIn() ? amount : -amount;
}

CashDrawerMovement cashDrawerMovementFromJson(const QJsonObject& obj)
{
    CashDrawerMovement m;
    json::readRecord<Mov>(obj, m, kDrawerMovementFields);
    return m;
}

QJsonObject cashDrawerMovementToJson(const CashDrawerMovement& movement)
{
    return json::writeRecord<Mov>(movement, kDrawerMovementFields);
}

} // namespace zuvenika
