/*
 * Judges a member's standing, picks the role text to show and builds the JSON form for sync, each
 * from the member's own fields alone, without reading or changing the store.
 */
#include "store/staff/StaffMember.h"

#include <QJsonObject>

namespace zuvenika {

bool StaffMember::isInGoodStanding() const
{
    return status.compare(QLatin1String("active"), Qt::CaseInsensitive) == 0 && !card_revoked;
}

QString StaffMember::roleText() const
{
    // Spaces alone count as blank: a role_name of "  " gives position, while " Cashier " comes
    // back with its spaces.
    return role_name.trimmed().isEmpty() ? position : role_name;
}

QJsonObject StaffMember::toSyncJson() const
{
    return QJsonObject{
        {"name", name},
        {"employee_id", employee_id},
        {"position", position},
        {"role_id", role_id},
        {"role_name", role_name},
        {"department", department},
        {"phone", phone},
        {"email", email},
        {"blood_group", blood_group},
        {"branch_location", branch_location},
        {"join_date", join_date},
        {"card_expiry_date", card_expiry_date},
        {"card_serial", card_serial},
        {"status", status},
        {"salary_currency", salary_currency},
        {"card_version", card_version},
        {"card_revoked", card_revoked},
        {"basic_salary", basic_salary},
    };
}

} // namespace zuvenika
