/*
 * Builds the attendance log and the payroll schedule of a tenant, then the tiles from the sums the
 * two loops leave behind. Attendance is limited to the report's dates by the local day of
 * check-in, while the payroll records go in as the store returns them. Hours are taken between UTC
 * times, so a clock change during a shift does not alter them. The helpers write times and hours
 * digit by digit because a log can be long, and hand over to Qt for values outside the range they
 * cover.
 */
#include "services/reports/StaffRegisterBody.h"

#include "core/Clock.h"
#include "services/reports/RegisterTimeReader.h"
#include "services/reports/ReportBuildContext.h"
#include "services/reports/TypesetDocument.h"
#include "store/VaultCore.h"
#include "store/payroll/PayrollRecord.h"
#include "store/staff/AttendanceRecord.h"
#include "store/staff/StaffMember.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <iterator>

namespace zuvenika {

namespace {

constexpr int kStaffLogLeft = 129;  // left, vertically centred
constexpr int kStaffLogRight = 130; // right, vertically centred

// "dd MMM yyyy, HH:mm" as the English locale writes it, made without reading the pattern again for
// each of a long log's times.
QString registerStamp(const RegisterTimeReader::LocalTime& at, const QLocale& english)
{
    // Indexed by month - 1, so the time passed in must be a valid one with a month from 1 to 12.
    static const char16_t* const months[] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                             u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
    const int year = at.year, month = at.month, day = at.day;
    // The code below writes exactly four year digits, so other years go through the locale. The
    // fields are local already; labelling them UTC keeps QDateTime from moving an hour that a
    // clock change skips.
    if (year < 1000 || year > 9999)
        return english.toString(QDateTime(at.date, QTime(at.hour, at.minute, at.second, at.msec), Qt::UTC),
                                QStringLiteral("dd MMM yyyy, HH:mm"));
    // Exactly the length of "07 Mar 2025, 09:05", with no terminator.
    char16_t text[18];
    // Writes two places and pads with a zero; the value has to lie between 0 and 99.
    const auto twoDigits = [&text](int at, int value) {
        text[at] = char16_t(u'0' + value / 10);
        text[at + 1] = char16_t(u'0' + value % 10);
    };
    twoDigits(0, day);
    text[2] = u' ';
    const char16_t* const monthName = months[month - 1];
    text[3] = monthName[0];
    text[4] = monthName[1];
    text[5] = monthName[2];
    text[6] = u' ';
    // The year goes in as two pairs: 2025 gives 20 and 25.
    twoDigits(7, year / 100);
    twoDigits(9, year % 100);
    text[11] = u',';
    text[12] = u' ';
    twoDigits(13, at.hour);
    text[15] = u':';
    twoDigits(16, at.minute);
    // The length is passed because the buffer has no terminator; QString copies the characters, so
    // the local buffer may go.
    return QString(reinterpret_cast<const QChar*>(text), 18);
}

QString hoursText(double hours)
{
    return QString::number(hours, 'f', 2) + QStringLiteral(" h");
}

// hoursText(seconds / 3600.0) written from the whole seconds: the hundredths of an hour are
// seconds / 36 rounded. Only a remainder of exactly 18 is a half, where the binary value of the
// hours decides, so that one (and a figure too long for the buffer) goes through hoursText.
QString shiftHoursText(qint64 seconds)
{
    // A billion hours. Just below it the rounding can still reach 1000000000.00, which with " h"
    // takes 15 of the 16 places in the buffer.
    constexpr qint64 kMostSecondsByHand = 3600LL * 1000000000LL;
    // A half is for example 18 seconds, 0.005 hours. Negative seconds also leave here, as the
    // digits below are made for values from zero up.
    if (seconds < 0 || seconds % 36 == 18 || seconds >= kMostSecondsByHand)
        return hoursText(double(seconds) / 3600.0);
    char16_t text[16];
    // Filled from the back, since division by ten yields the last digit first.
    char16_t* end = text + std::size(text);
    *--end = u'h';
    *--end = u' ';
    // Adding 18, half of 36, rounds to the nearest hundredth: 29,130 seconds give 29,148 / 36 =
    // 809, written "8.09 h".
    qint64 rest = (seconds + 18) / 36;
    *--end = char16_t(u'0' + rest % 10);
    rest /= 10;
    *--end = char16_t(u'0' + rest % 10);
    rest /= 10;
    *--end = u'.';
    // Runs at least once, so that less than an hour still has a digit before the point: 0 seconds
    // give "0.00 h".
    do {
        *--end = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    return QString(reinterpret_cast<const QChar*>(end), text + std::size(text) - end);
}

} // namespace

// The context's store must be set, and d should come in without tables: they are appended, while
// the tiles are replaced.
void StaffRegisterBody::fill(const ReportBuildContext& context, TypesetDocument& d)
{
    const QString dayPattern = QStringLiteral("dd MMM yyyy");
    d.reference = QStringLiteral("HR-ATT");
    d.badgeText = QStringLiteral("STAFF ATTENDANCE & PAYROLL REGISTER");
    d.title = QStringLiteral("Staff Shift Check-In / Check-Out & Payroll Report");
    d.subtitle =
        QStringLiteral("Complete daily login shift attendance log, hours worked, and salary disbursements.");
    d.periodText = QStringLiteral("%1  to  %2")
                       .arg(context.english.toString(context.from, dayPattern),
                            context.english.toString(context.to, dayPattern));

    const VaultCore& store = *context.store;
    // Counts the staff the store returns, whatever the report's dates.
    const qsizetype headcount = store.getStaffMembers(context.tenantId).size();
    const QList<AttendanceRecord> shifts = store.getAttendanceLog(context.tenantId);
    const QList<PayrollRecord> payroll = store.getPayrollRecords(context.tenantId);
    // Read once, so that all open shifts are measured to the same moment.
    const QDateTime now = Clock::nowUtc();
    const qint64 nowMSecs = now.toMSecsSinceEpoch();
    RegisterTimeReader times;

    ReportTable log;
    log.section = QStringLiteral("§ 1");
    log.title = QStringLiteral("Daily Login Check-In & Check-Out Attendance Log");
    // Positional values in the order title, weight, alignment, monospace. The weights add up to
    // 8.4, so the name column takes 2.4 / 8.4, about 29% of the width.
    log.columns = {{QStringLiteral("Employee Name"), 2.4, kStaffLogLeft, false},
                   {QStringLiteral("Check-In Timestamp"), 1.8, kStaffLogLeft, true},
                   {QStringLiteral("Check-Out Timestamp"), 1.8, kStaffLogLeft, true},
                   {QStringLiteral("Duration"), 1.2, kStaffLogRight, true},
                   {QStringLiteral("Status"), 1.2, kStaffLogRight, false}};
    // Room for every shift and the total row; shifts outside the period leave some of it unused.
    log.rows.reserve(shifts.size() + 1);
    double totalHours = 0;
    int onShift = 0;
    // The stored status words repeat down a long log: each is upper-cased once, then shared. So do
    // the names and the durations: each row shares the text of the first with the same one, so a
    // long log keeps a few hundred such texts instead of one of each per row.
    QString status, statusShown;
    QHash<QString, QString> names;
    // No row has negative seconds, so -1 makes the first one write its text.
    qint64 lastSeconds = -1;
    QString lastHours;
    for (const AttendanceRecord& a : shifts) {
        // A check-in that does not read belongs to every period: such a record is never hidden.
        // Durations are taken between the stored times; only the shown times and days are local.
        const RegisterTimeReader::LocalTime checkIn = times.read(a.check_in);
        // Only the check-in day decides: a night shift begun on the last day counts with all its
        // hours, one begun the evening before the first day is left out, even if still open.
        if (checkIn.valid && (checkIn.date < context.from || checkIn.date > context.to))
            continue;
        // An empty or blank check-out makes a shift open; the stored status is not asked.
        const bool open = QStringView(a.check_out).trimmed().isEmpty();
        const RegisterTimeReader::LocalTime end = open ? RegisterTimeReader::LocalTime() : times.read(a.check_out);
        const bool endRead = open ? now.isValid() : end.valid;
        // An unreadable time at either end, or an end before the check-in, gives 0 seconds, so the
        // row stays in the log and adds nothing to the total.
        const qint64 endMSecs = open ? nowMSecs : end.utcMSecs;
        // Whole seconds between the two, as QDateTime::secsTo counts them.
        const qint64 seconds = checkIn.valid && endRead ? std::max<qint64>((endMSecs - checkIn.utcMSecs) / 1000, 0) : 0;
        const double hours = double(seconds) / 3600.0;
        // Open shifts print a fixed text and leave the remembered word alone, so the next closed
        // shift can still reuse it.
        if (!open && a.status != status) {
            status = a.status;
            statusShown = status.toUpper();
        }
        auto name = names.constFind(a.staff_name);
        if (name == names.cend())
            name = names.insert(a.staff_name, a.staff_name);
        // Only the row before is remembered, so equal durations share their text when they follow
        // each other.
        if (seconds != lastSeconds) {
            lastSeconds = seconds;
            lastHours = shiftHoursText(seconds);
        }
        log.rows << ReportTableRow{
            .cells = {*name, checkIn.valid ? registerStamp(checkIn, context.english) : QString(),
                      open ? QStringLiteral("Active Shift") : (end.valid ? registerStamp(end, context.english) : QString()),
                      lastHours, open ? QStringLiteral("ON DUTY") : statusShown},
            .style = ReportRowStyle::Normal,
            .indent = 0};
        // Sums the unrounded hours, so the total can differ from the printed rows: three shifts of
        // 1,000 seconds print 0.28 each but total 0.83.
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
    // One more than the records, for the total row.
    pay.rows.reserve(payroll.size() + 1);
    double netTotal = 0;
    for (const PayrollRecord& p : payroll) {
        pay.rows << ReportTableRow{.cells = {p.pay_period, p.staff_name, context.bare(p.basic_salary),
                                             context.bare(p.allowances), context.bare(p.deductions),
                                             context.bare(p.net_pay)},
                                   .style = ReportRowStyle::Normal,
                                   .indent = 0};
        // Adds the net pay as stored; it is not worked out again from basic pay, allowances and
        // deductions.
        netTotal += p.net_pay;
    }
    // Stands even when there are no payslips; the empty cells keep the sum under the net pay
    // column.
    pay.rows << ReportTableRow{.cells = {QStringLiteral("Total Net Payroll Disbursed"), QString(), QString(), QString(),
                                         QString(), context.cur(netTotal)},
                               .style = ReportRowStyle::GrandTotal,
                               .indent = 0};
    d.tables << pay;

    // The hours come from the same sum as the log's total, here with one decimal instead of two.
    // The payslips are counted from the records, because the table also holds the total row.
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
    // Taken from d as the caller left it, so preparedBy has to be set before this call.
    d.preparerName = d.preparedBy;
    d.reviewerCaption = QStringLiteral("Managing Director Approval");
}

} // namespace zuvenika
