#include "store/settings/UserProfile.h"

#include "store/common/JsonFields.h"

#include <QJsonArray>
#include <QJsonObject>

namespace zuvenika {

UserProfile UserProfile::fromStoredJson(const QString& text)
{
    using namespace json;
    UserProfile p;
    if (text.isEmpty())
        return p;
    const QJsonObject o = parseObject(text);
    p.id = anyToText(o.value(QStringLiteral("id")));
    p.tenant_id = anyToText(o.value(QStringLiteral("tenant_id")));
    p.name = stringMember(o, "name").value_or(QStringLiteral("Business Owner"));
    p.email = stringMember(o, "email").value_or(QString());
    p.role = stringMember(o, "role").value_or(QStringLiteral("owner"));
    p.custom_role_id = stringMember(o, "custom_role_id").value_or(QString());
    p.custom_role_name = stringMember(o, "custom_role_name").value_or(QString());
    p.branch_id = anyToText(o.value(QStringLiteral("branch_id")));
    const QJsonValue branch = o.value(QStringLiteral("branch"));
    if (branch.isObject())
        p.branch_name = stringMember(branch.toObject(), "name").value_or(QString());
    else
        p.branch_name = stringMember(o, "branch_name").value_or(QString());
    const QJsonValue perms = o.value(QStringLiteral("permissions"));
    if (perms.isArray()) {
        for (const QJsonValue& v : perms.toArray())
            p.permissions.append(v.isString() ? v.toString() : QString());
    }
    return p;
}

QString UserProfile::toStoredJson() const
{
    QJsonArray perms;
    for (const QString& s : permissions)
        perms.append(s);
    return json::compact(QJsonObject{
        {"id", id},
        {"tenant_id", tenant_id},
        {"name", name},
        {"email", email},
        {"role", role},
        {"custom_role_id", custom_role_id},
        {"custom_role_name", custom_role_name},
        {"branch_id", branch_id},
        {"branch_name", branch_name},
        {"permissions", perms},
    });
}

} // namespace zuvenika
