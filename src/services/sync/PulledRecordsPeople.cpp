// Departments, positions, roles, staff members and the staff's attendance, tasks, leave and pay as
// the cloud sends them.
#include "services/sync/PulledRecords.h"

#include "core/AppConstants.h"
#include "store/VaultCore.h"

namespace zuvenika {

namespace {

template <typename Record>
void fillPulledName(const PulledFields& f, Record& r)
{
    f.string("name", r.name);
}

// The keys every record of the staff's activity and pay starts with.
template <typename Record>
void fillPulledStaffRef(const PulledFields& f, Record& r)
{
    f.text("staff_member_id", r.staff_member_id);
    f.string("staff_name", r.staff_name);
}

void fillPulledStaff(const PulledFields& f, StaffMember& s)
{
    f.string("name", s.name);
    f.string("employee_id", s.employee_id);
    f.string("position", s.position);
    f.string("department", s.department);
    f.string("phone", s.phone);
    f.number("basic_salary", s.basic_salary, 0);
    f.string("salary_currency", s.salary_currency, AppConstants::defaultCurrency());
    f.string("status", s.status, QStringLiteral("active"));
    // A role id that is not a string reads empty, and the store keeps the local one.
    f.string("role_id", s.role_id);
    f.string("role_name", s.role_name);
    f.string("email", s.email);
    f.string("national_id", s.national_id);
    f.string("blood_group", s.blood_group);
    f.string("emergency_contact", s.emergency_contact);
    f.string("branch_location", s.branch_location);
    f.string("photo_base64", s.photo_base64);
    f.integer("card_version", s.card_version, 1);
    f.boolean("card_revoked", s.card_revoked, false);
    // An empty card serial or date would make the store issue a new card: a member stored here
    // keeps the card it has.
    for (const auto& [key, field] : {std::pair<const char*, QString*>{"join_date", &s.join_date},
                                     {"card_expiry_date", &s.card_expiry_date},
                                     {"card_serial", &s.card_serial}}) {
        QString pulled = *field;
        f.string(key, pulled);
        if (!f.existingRow() || !pulled.isEmpty())
            *field = pulled;
    }
}

} // namespace

void PulledRecords::addPeople(PullMappings& m)
{
    m.departments.find = storedRow(&VaultCore::findDepartment);
    m.departments.fill = fillPulledName<Department>;
    m.positions.find = storedRow(&VaultCore::findPosition);
    m.positions.fill = fillPulledName<Position>;

    m.roles.find = storedRow(&VaultCore::findRole);
    m.roles.fill = [](const PulledFields& f, RoleDefinition& r) {
        f.string("name", r.name);
        f.string("slug", r.slug);
        f.string("description", r.description);
        f.flag("is_system", r.is_system, false);
        f.string("permissions_json", r.permissions_json);
        // Without the cloud's time the store stamps the time of this write.
        r.updated_at.clear();
        f.string("updated_at", r.updated_at);
    };

    m.staff.find = storedRow(&VaultCore::findStaffMember);
    m.staff.fill = fillPulledStaff;

    m.attendances.find = storedRow(&VaultCore::findAttendance);
    m.attendances.fill = [](const PulledFields& f, AttendanceRecord& r) {
        fillPulledStaffRef(f, r);
        f.string("check_in", r.check_in);
        f.string("check_out", r.check_out);
        f.string("status", r.status, QStringLiteral("present"));
        f.string("approval_status", r.approval_status, QStringLiteral("approved"));
    };
    m.tasks.find = storedRow(&VaultCore::findTask);
    m.tasks.fill = [](const PulledFields& f, TaskItem& t) {
        fillPulledStaffRef(f, t);
        f.string("title", t.title);
        f.string("description", t.description);
        f.string("due_date", t.due_date);
        f.string("priority", t.priority, QStringLiteral("medium"));
        f.string("status", t.status, QStringLiteral("pending"));
        f.integer("sla_hours", t.sla_hours, 24);
        f.string("created_at", t.created_at);
        f.string("completed_at", t.completed_at);
    };
    m.leaveRequests.find = storedRow(&VaultCore::findLeaveRequest);
    m.leaveRequests.fill = [](const PulledFields& f, LeaveRequest& r) {
        fillPulledStaffRef(f, r);
        f.string("leave_type", r.leave_type);
        f.string("start_date", r.start_date);
        f.string("end_date", r.end_date);
        f.string("reason", r.reason);
        f.string("status", r.status, QStringLiteral("pending"));
    };
    m.payroll.find = storedRow(&VaultCore::findPayrollRecord);
    m.payroll.fill = [](const PulledFields& f, PayrollRecord& r) {
        fillPulledStaffRef(f, r);
        f.string("pay_period", r.pay_period);
        // Each figure as the cloud sent it: the net pay is not worked out again here.
        f.number("basic_salary", r.basic_salary, 0);
        f.number("allowances", r.allowances, 0);
        f.number("deductions", r.deductions, 0);
        f.number("net_pay", r.net_pay, 0);
        f.string("status", r.status, QStringLiteral("draft"));
        f.string("paid_at", r.paid_at);
    };
}

} // namespace zuvenika
