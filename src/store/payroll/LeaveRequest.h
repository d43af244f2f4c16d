#pragma once

#include <QString>

namespace zuvenika {

// A staff member's request for leave. Once saved, only its status and reason change.
struct LeaveRequest
{
    QString id;
    QString tenant_id;
    QString staff_member_id;
    QString staff_name;
    QString leave_type;
    QString start_date;
    QString end_date;
    QString reason;
    QString status = QStringLiteral("pending");
};

} // namespace zuvenika
