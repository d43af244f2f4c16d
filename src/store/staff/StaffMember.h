#pragma once

#include "core/AppConstants.h"

#include <QString>

class QJsonObject;

namespace zuvenika {

// A person working for a tenant: employee record, role, ID-card identity and login credential.
struct StaffMember
{
    QString id;
    QString tenant_id;
    QString name;
    QString employee_id;
    QString position;
    QString department;
    QString phone;
    double basic_salary = 0.0;
    QString salary_currency = AppConstants::defaultCurrency();
    QString status = QStringLiteral("active"); // "active", "on_leave", "suspended", "inactive"
    QString role_id;
    QString role_name;
    QString email;
    QString national_id;
    QString blood_group;
    QString emergency_contact;
    QString branch_location;
    QString join_date;        // "yyyy-MM-dd", also the card's issue date
    QString card_expiry_date; // "yyyy-MM-dd"
    QString photo_base64;
    QString card_serial;
    int card_version = 1;
    bool card_revoked = false;
    QString login_pin_hash;  // one-way credential; empty: cannot sign in
    QString login_password;  // a typed PIN handed to the save to be hashed; never stored or synced
    double commission_rate = 0.0;

    // Active, card not revoked: the member may hold rights and sign in (with a credential).
    bool isInGoodStanding() const;
    // The role text: the role name, or the position when there is none.
    QString roleText() const;

    // The synced form: contact, role and card fields. Never the national id, emergency contact,
    // photo, commission or any credential.
    QJsonObject toSyncJson() const;
};

} // namespace zuvenika
