#include "services/reports/StaffRegisterBody.h"

#include "core/Clock.h"
#include "services/reports/ReportBuildContext.h"
#include "services/reports/TypesetDocument.h"
#include "store/VaultDatabase.h"
#include "store/payroll/PayrollRecord.h"
#include "store/staff/AttendanceRecord.h"
#include "store/staff/StaffMember.h"

#include <QDateTime>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr int kStaffLogLeft = 129;  // left, vertically centred
constexpr int kStaffLogRight = 130; // right, vertically centred

QDateTime registerTimeOf(const QString& iso)
{
    return QDateTime::fromString(iso.trimmed(), Qt::ISODateWithMs).toLocalTime();
}

QString hoursText(double hours)
{
    return QString::number(hours, 'f', 2) + QStringLiteral(" h");
}

} // namespace

void StaffRegisterBody::fill(const ReportBuildContext& context, TypesetDocument& d)
{
    const QString dayPattern = QStringLiteral("dd MMM yyyy");
    const QString timePattern = QStringLiteral("dd MMM yyyy, HH:mm");
    d.reference = QStringLiteral("HR-ATT");
    d.badgeText = QStringLiteral("STAFF ATTENDANCE & PAYROLL REGISTER");
    d.title = QStringLiteral("Staff Shift Check-In / Check-Out & Payroll Report");
    d.subtitle =
        QStringLiteral("Complete daily login shift attendance log, hours worked, and salary disbursements.");
    d.periodText = QStringLiteral("%1  to  %2")
                       .arg(context.english.toString(context.from, dayPattern),
                            context.english.toString(context.to, dayPattern));

    const VaultDatabase& store = *context.store;
    const qsizetype headcount = store.getStaffMembers(context.tenantId).size();
    const QList<AttendanceRecord> shifts = store.getAttendances(context.tenantId);
    const QList<PayrollRecord> payroll = store.getPayrollRecords(context.tenantId);
    const QDateTime now = Clock::nowUtc().toLocalTime();

    ReportTable log;
    log.section = QStringLiteral("§ 1");
    log.title = QStringLiteral("Daily Login Check-In & Check-Out Attendance Log");
    log.columns = {{QStringLiteral("Employee Name"), 2.4, kStaffLogLeft, false},
                   {QStringLiteral("Check-In Timestamp"), 1.8, kStaffLogLeft, true},
                   {QStringLiteral("Check-Out Timestamp"), 1.8, kStaffLogLeft, true},
                   {QStringLiteral("Duration"), 1.2, kStaffLogRight, true},
                   {QStringLiteral("Status"), 1.2, kStaffLogRight, false}};
    double totalHours = 0;
    int onShift = 0;
    for (const AttendanceRecord& a : shifts) {
        // A check-in that does not read belongs to every period: such a record is never hidden.
        const QDateTime checkIn = registerTimeOf(a.check_in);
        if (checkIn.isValid() && (checkIn.date() < context.from || checkIn.date() > context.to))
            continue;
        const bool open = a.check_out.trimmed().isEmpty();
        const QDateTime end = open ? now : registerTimeOf(a.check_out);
        const double hours =
            checkIn.isValid() && end.isValid() ? std::max(double(checkIn.secsTo(end)) / 3600.0, 0.0) : 0.0;
        log.rows << ReportTableRow{
            .cells = {a.staff_name, checkIn.isValid() ? context.english.toString(checkIn, timePattern) : QString(),
                      open ? QStringLiteral("Active Shift")
                           : (end.isValid() ? context.english.toString(end, timePattern) : QString()),
                      hoursText(hours), open ? QStringLiteral("ON DUTY") : a.status.toUpper()},
            .style = ReportRowStyle::Normal,
            .indent = 0};
        totalHours += hours;
        onShift += open ? 1 : 0;
    }
    log.rows << ReportTableRow{.cells = {QStringLiteral("Total Logged Shift Hours"), QString(), QString(),
                                         hoursText(totalHours), QString()},
                               .style = ReportRowStyle::Subtotal,
                               .indent = 0};
    d.tables << log;

    ReportTable pay;
    pay.section = QStringLiteral("§ 2");
    pay.title = QStringLiteral("Payroll Disbursement Schedule");
    pay.columns = {{QStringLiteral("Pay Period"), 1.3, kStaffLogLeft, true},
                   {QStringLiteral("Employee Name"), 2.2, kStaffLogLeft, false},
                   {QStringLiteral("Basic Pay"), 1.4, kStaffLogRight, true},
                   {QStringLiteral("Allowances"), 1.3, kStaffLogRight, true},
                   {QStringLiteral("Deductions"), 1.3, kStaffLogRight, true},
                   {QStringLiteral("Net Pay (") + context.currency + u')', 1.5, kStaffLogRight, true}};
    pay.rows.reserve(payroll.size() + 1);
    double netTotal = 0;
    for (const PayrollRecord& p : payroll) {
        pay.rows << ReportTableRow{.cells = {p.pay_period, p.staff_name, context.bare(p.basic_salary),
                                             context.bare(p.allowances), context.bare(p.deductions),
                                             context.bare(p.net_pay)},
                                   .style = ReportRowStyle::Normal,
                                   .indent = 0};
        netTotal += p.net_pay;
    }
    pay.rows << ReportTableRow{.cells = {QStringLiteral("Total Net Payroll Disbursed"), QString(), QString(), QString(),
                                         QString(), context.cur(netTotal)},
                               .style = ReportRowStyle::GrandTotal,
                               .indent = 0};
    d.tables << pay;

    d.tiles = {
        {.caption = QStringLiteral("TEAM HEADCOUNT"),
         .valueText = QString::number(headcount),
         .note = QStringLiteral("Registered employees"),
         .positive = false,
         .alert = false},
        {.caption = QStringLiteral("CURRENTLY ON SHIFT"),
         .valueText = QString::number(onShift),
         .note = QStringLiteral("Clocked in right now"),
         .positive = onShift > 0,
         .alert = false},
        {.caption = QStringLiteral("TOTAL LOGGED HOURS"),
         .valueText = QString::number(totalHours, 'f', 1) + QStringLiteral(" hrs"),
         .note = QStringLiteral("In selected period"),
         .positive = false,
         .alert = false},
        {.caption = QStringLiteral("NET PAYROLL RECORDED"),
         .valueText = context.cur(netTotal),
         .note = QStringLiteral("%1 payslips").arg(payroll.size()),
         .positive = false,
         .alert = false},
    };

    d.preparerCaption = QStringLiteral("HR / Operations Officer");
    d.preparerName = d.preparedBy;
    d.reviewerCaption = QStringLiteral("Managing Director Approval");
}

} // namespace zuvenika
