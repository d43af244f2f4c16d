#pragma once

#include <QString>

namespace zuvenika {

// A task assigned to a staff member. Marking it done is the caller's: status "completed" and a
// completion time are written together.
struct TaskItem
{
    QString id;
    QString tenant_id;
    QString staff_member_id;
    QString staff_name;
    QString title;
    QString description;
    QString due_date;
    QString priority = QStringLiteral("medium");
    QString status = QStringLiteral("pending");
    int sla_hours = 24;
    QString created_at;
    QString completed_at;
};

} // namespace zuvenika
