#pragma once

#include <QString>

namespace zuvenika {

// One shift of one person: open while check_out is blank.
struct AttendanceRecord
{
    QString id;
    QString tenant_id;
    QString staff_member_id;
    QString staff_name;
    QString check_in;  // ISO 8601 date-time
    QString check_out; // same form; empty while the shift is open
    QString status = QStringLiteral("present");
    QString approval_status = QStringLiteral("approved");

    bool isOpen() const { return check_out.trimmed().isEmpty(); }
};

} // namespace zuvenika
