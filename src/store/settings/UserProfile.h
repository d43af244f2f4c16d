#pragma once

#include <QString>
#include <QStringList>

namespace zuvenika {

// The account signed in on this desktop, stored as JSON under "user_profile".
struct UserProfile
{
    QString id;
    QString tenant_id;
    QString name;
    QString email;
    QString role = QStringLiteral("owner");
    QString custom_role_id;
    QString custom_role_name;
    QString branch_id;
    QString branch_name;
    QStringList permissions;

    static UserProfile fromStoredJson(const QString& text);
    QString toStoredJson() const;
};

} // namespace zuvenika
