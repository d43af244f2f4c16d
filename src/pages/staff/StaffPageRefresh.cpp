// The team page's rights, figures and the shift, task and payroll rows; their row actions, the
// new-department prompt and the role preview.
#include "pages/staff/StaffPage.h"

#include "pages/staff/StaffRowParts.h"

#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/payroll/PayrollRecord.h"
#include "store/payroll/TaskItem.h"
#include "store/settings/TenantConfig.h"
#include "store/staff/AttendanceRecord.h"
#include "store/staff/Department.h"
#include "store/staff/StaffMember.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterRowWidgets.h"
#include "ui/registers/RegisterTableModel.h"
#include "ui/registers/RegisterTableView.h"
#include "ui/tables/TableViewStack.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/SmoothStackedWidget.h"

#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace zuvenika {

namespace {

// Loads the page's tables, figures and badges from the store and fits its controls to the active
// role's rights. applyPermissions reads one level per tab, shows or hides what depends on it and
// ends in refresh, which fills the tables and turns the fill methods' results into figures. The
// row buttons call clockOut, markTaskDone or exportPayslipPdf with a copy of their record. The two
// that write check the right again and reread the record by its id before changing it. The role
// preview works through the selector, which is set back to the stored choice when a change is
// refused.
const QLocale& staffEnglish()
{
    // A fixed English locale keeps the month names the same whatever language the system uses. The
    // static is built on the first call and reused for each row.
    static const QLocale locale(QLocale::English, QLocale::AnyScript, QLocale::AnyTerritory);
    return locale;
}

// Returns an invalid time when neither form can be read; the callers test for that and leave the
// cell unset.
QDateTime readIsoTime(const QString& text)
{
    QDateTime when = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!when.isValid())
        when = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    return when;
}

// Works on its own copy, so the caller's text keeps its case. "high" becomes "High", and an empty
// text is returned as it is.
QString firstUpper(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

// Takes the matrix from the caller so that a whole pass reads its levels from one snapshot, and
// returns an int to compare with int(AccessLevel).
int StaffPage::level(const PermissionMatrix& active, const char* key) const
{
    return int(active.effectiveLevel(QString::fromLatin1(key)));
}

// The fill methods must run before the figures are set, since their return values are the figures:
// open shifts, open tasks and the net pay total.
void StaffPage::refresh()
{
    ensureBuilt();
    if (!storeReady())
        return;
    // Counts the refreshes that got past the store test, not the calls.
    ++refreshCount;
    const QString tenant = core->currentTenantId();
    const QString currency = core->tenantConfig().base_currency;
    const PermissionMatrix active = core->activePermissions();
    const QList<StaffMember> staff = core->getStaffMembers(tenant);
    fillDirectory(staff, level(active, "staff.directory"), level(active, "staff.cards"));
    const int onShift = fillAttendance(tenant, level(active, "staff.attendance"));
    const int openTasks = fillTasks(tenant, level(active, "staff.tasks"));
    const double paid = fillPayroll(tenant, currency);
    // fillPayroll returns a sum of money, so the number of rows has to be read from the model,
    // after the fill.
    const int payrollRows = tables[Payroll]->model()->rowCount();

    kpiValues[0]->setText(QString::number(staff.size()));
    kpiValues[1]->setText(QString::number(onShift));
    kpiValues[2]->setText(QString::number(openTasks));
    kpiValues[3]->setText(currency + u' ' + StaffRowParts::englishFigure(paid, 0));
    // A zero gives an empty badge text. Directory and Roles do not go through this and show their
    // number even when it is 0.
    const auto badge = [](qsizetype n) { return n > 0 ? QString::number(n) : QString(); };
    segments->setSegmentBadge(Directory, QString::number(staff.size()));
    segments->setSegmentBadge(Cards, badge(staff.size()));
    segments->setSegmentBadge(Attendance, badge(onShift));
    segments->setSegmentBadge(Tasks, badge(openTasks));
    segments->setSegmentBadge(Payroll, badge(payrollRows));
    segments->setSegmentBadge(Roles, QString::number(core->getRoles(tenant).size()));
}

// Returns the number of open shifts among all the records read, whatever day they began.
int StaffPage::fillAttendance(const QString& tenant, int accessLevel)
{
    // Shared with the row builder, which keeps the list alive after this method has returned.
    auto records = std::make_shared<const QList<AttendanceRecord>>(core->getAttendances(tenant));
    int open = 0;
    for (const AttendanceRecord& r : *records)
        if (r.check_out.isEmpty())
            ++open;
    const bool mayWrite = accessLevel >= int(AccessLevel::FullAccess);
    tables[Attendance]->setRows(int(records->size()), [this, records, mayWrite](int i, RegisterRow& row) {
        const AttendanceRecord& r = records->at(i);
        row.setCell(0, r.staff_name);
        const QDateTime in = readIsoTime(r.check_in);
        // Shown in local time: a check-in stored as 06:30 UTC reads 09:30 at UTC+3. The format has
        // no year.
        if (in.isValid())
            row.setCell(1, staffEnglish().toString(in.toLocalTime(), QStringLiteral("dd MMM, HH:mm")));
        const bool onShift = r.check_out.isEmpty();
        if (onShift) {
            row.setCell(2, QStringLiteral("In progress"));
            row.setWidget(3, [] {
                return StaffRowParts::pillCell(QStringLiteral("On Shift"), "#059669", "rgba(16, 185, 129, 0.15)",
                                               0xF017);
            });
            // The record is copied into the factory and again into the click handler, as r is a
            // reference local to the row builder. Without full access the button stays in view but
            // disabled.
            row.setWidget(4, [this, r, mayWrite] {
                QWidget* cell = StaffRowParts::rowButtonCell();
                QPushButton* button =
                    StaffRowParts::addRowButton(cell, QStringLiteral(" Clock Out"), 0xF00C, "#4F46E5", 11);
                button->setEnabled(mayWrite);
                connect(button, &QPushButton::clicked, cell, [this, r] { clockOut(r); });
                return StaffRowParts::finishRowCell(cell);
            });
        } else {
            const QDateTime out = readIsoTime(r.check_out);
            // Only the time is shown for the end of a shift, so one that runs from 22:00 to 06:00
            // has its date in the check-in column alone.
            if (out.isValid())
                row.setCell(2, staffEnglish().toString(out.toLocalTime(), QStringLiteral("HH:mm")));
            row.setWidget(3, [] {
                return StaffRowParts::pillCell(QStringLiteral("Completed"), "#64748B", "rgba(100, 116, 139, 0.14)",
                                               0xF017);
            });
            row.setCell(4, QStringLiteral("—"));
        }
    });
    tableStacks[Attendance]->syncState();
    return open;
}

// Whatever status is not exactly "completed" counts as open, and the rows below use the same test,
// so the badge matches the rows that offer "Mark Done".
int StaffPage::fillTasks(const QString& tenant, int accessLevel)
{
    auto tasks = std::make_shared<const QList<TaskItem>>(core->getTasks(tenant));
    int open = 0;
    for (const TaskItem& t : *tasks)
        if (t.status != QLatin1String("completed"))
            ++open;
    const bool mayWrite = accessLevel >= int(AccessLevel::FullAccess);
    tables[Tasks]->setRows(int(tasks->size()), [this, tasks, mayWrite](int i, RegisterRow& row) {
        const TaskItem& t = tasks->at(i);
        row.setCell(0, t.title);
        row.setCell(1, t.staff_name);
        // Compared as stored, before the first letter is raised for the label. Priorities other
        // than "high" share one colour and differ by their text.
        const bool high = t.priority == QLatin1String("high");
        row.setWidget(2, [priority = firstUpper(t.priority), high] {
            return high ? StaffRowParts::pillCell(priority, "#DC2626", "rgba(239, 68, 68, 0.14)", 0)
                        : StaffRowParts::pillCell(priority, "#4F46E5", "rgba(99, 102, 241, 0.14)", 0);
        });
        if (t.status == QLatin1String("completed")) {
            row.setWidget(3, [] {
                return StaffRowParts::pillCell(QStringLiteral("Done"), "#059669", "rgba(16, 185, 129, 0.15)", 0xF00C);
            });
            row.setCell(4, QStringLiteral("—"));
        } else {
            row.setWidget(3, [] {
                return StaffRowParts::pillCell(QStringLiteral("Open"), "#D97706", "rgba(245, 158, 11, 0.15)", 0xF017);
            });
            row.setWidget(4, [this, t, mayWrite] {
                QWidget* cell = StaffRowParts::rowButtonCell();
                QPushButton* button =
                    StaffRowParts::addRowButton(cell, QStringLiteral(" Mark Done"), 0xF00C, "#10B981", 11);
                button->setEnabled(mayWrite);
                connect(button, &QPushButton::clicked, cell, [this, t] { markTaskDone(t); });
                return StaffRowParts::finishRowCell(cell);
            });
        }
    });
    tableStacks[Tasks]->syncState();
    return open;
}

// The total adds the net pay of all the records read, across their pay periods. The currency is a
// label put before the figures; no amount is converted.
double StaffPage::fillPayroll(const QString& tenant, const QString& currency)
{
    auto records = std::make_shared<const QList<PayrollRecord>>(core->getPayrollRecords(tenant));
    double total = 0;
    for (const PayrollRecord& r : *records)
        total += r.net_pay;
    tables[Payroll]->setRows(int(records->size()), [this, records, currency](int i, RegisterRow& row) {
        const PayrollRecord& r = records->at(i);
        row.setCell(0, r.pay_period);
        row.setCell(1, r.staff_name);
        row.setCell(2, StaffRowParts::englishFigure(r.basic_salary, 2));
        row.setCell(3, StaffRowParts::englishFigure(r.allowances, 2));
        row.setCell(4, StaffRowParts::englishFigure(r.deductions, 2));
        row.setStatusCell(5, currency + u' ' + StaffRowParts::englishFigure(r.net_pay, 2), QString());
        // The button has no level test of its own; exportPayslipPdf checks on click that payroll
        // may be viewed.
        row.setWidget(6, [this, r] {
            auto* cell = new QWidget;
            auto* box = new QHBoxLayout(cell);
            box->setContentsMargins(6, 4, 10, 4);
            auto* button = new QPushButton(QStringLiteral(" Payslip PDF"), cell);
            button->setObjectName(QStringLiteral("TableActionBtn"));
            button->setFixedHeight(28);
            button->setIcon(IconFont::icon(0xF1C1, QColor("#E11D48"), 11));
            button->setCursor(Qt::PointingHandCursor);
            connect(button, &QPushButton::clicked, cell, [this, r] { exportPayslipPdf(r); });
            box->addWidget(button);
            box->addStretch();
            return cell;
        });
    });
    tableStacks[Payroll]->syncState();
    return total;
}

// Run this when the active rights may have changed. It reads the levels once, then sets tabs,
// figures, buttons and columns from that array.
void StaffPage::applyPermissions()
{
    ensureBuilt();
    if (!storeReady())
        return;
    const PermissionMatrix active = core->activePermissions();
    // The order must be that of the tab constants, because the array is filled by position and
    // read by name, as in levels[Payroll].
    static constexpr const char* kSegmentKeys[TabCount] = {"staff.directory", "staff.cards",   "staff.attendance",
                                                           "staff.tasks",     "staff.payroll", "staff.roles"};
    int levels[TabCount];
    for (int i = 0; i < TabCount; ++i) {
        levels[i] = level(active, kSegmentKeys[i]);
        segments->setSegmentVisible(i, levels[i] > int(AccessLevel::Locked));
    }
    // With a single tab there is nothing to choose, so the bar is hidden.
    segments->setVisible(segments->visibleCount() > 1);
    // Taken from the bar after the tabs were shown or hidden, so that the page in view is the one
    // the bar has current.
    stack->setCurrentIndex(segments->currentIndex());
    // With every tab locked no page of the stack may show.
    stack->parentWidget()->setVisible(segments->visibleCount() > 0);
    const int full = int(AccessLevel::FullAccess);
    const int locked = int(AccessLevel::Locked);
    kpiCards[0]->setVisible(levels[Directory] > locked);
    kpiCards[1]->setVisible(levels[Attendance] > locked);
    kpiCards[2]->setVisible(levels[Tasks] > locked);
    kpiCards[3]->setVisible(levels[Payroll] > locked);

    verifyButton->setVisible(levels[Cards] > locked);
    // These buttons disappear below full access, while the shift, task and pay buttons further
    // down are merely disabled.
    for (QPushButton* b : {departmentButton, addMemberButton}) {
        b->setVisible(levels[Directory] == full);
        b->setEnabled(levels[Directory] == full);
    }
    clockInButton->setEnabled(levels[Attendance] == full);
    assignTaskButton->setEnabled(levels[Tasks] == full);
    recordPayButton->setEnabled(levels[Payroll] == full);
    // The empty states' actions follow their toolbar twins.
    static constexpr int kEmptyKeys[5] = {Directory, Directory, Attendance, Tasks, Payroll};
    // Entries 0 and 1 both follow the directory right. An empty state may have no action button,
    // hence the test for null.
    for (int i = 0; i < 5; ++i)
        if (QPushButton* action = emptyStates[std::size_t(i)]->action())
            action->setEnabled(levels[kEmptyKeys[i]] == full);

    QTableView* directory = tables[Directory]->view();
    // Salaries sit in the directory table but belong to payroll, so a role locked out of payroll
    // must not see column 4.
    directory->setColumnHidden(4, levels[Payroll] == locked);
    // The button column goes when neither of its buttons could be used. With a view-only directory
    // and cards above Locked it stays, for the card button.
    directory->setColumnHidden(6, levels[Directory] < full && levels[Cards] == locked);

    newRoleButton->setEnabled(levels[Roles] == full);
    copyRoleButton->setEnabled(levels[Roles] == full);
    // Full access to roles is not enough for these two: roleEditable also refuses a system role
    // and an empty selection.
    deleteRoleButton->setEnabled(roleEditable());
    saveRoleButton->setEnabled(roleEditable());
    // Only the owner's own session may preview another role. The selector shows the preview as
    // stored, also when it was ended elsewhere (the window's preview banner).
    previewSelector->setEnabled(core->isOwnerAccountSession());
    showStoredPreview();
    // Must come last: the row buttons take their enabled state when the rows are filled, so old
    // rows would keep the old rights.
    refresh();
}

// An empty error is replaced by a general sentence, so callers without a store message can call it
// with no text.
void StaffPage::notSaved(const QString& storeError)
{
    UiKit::showToast(this, QStringLiteral("Not saved"),
                     storeError.isEmpty() ? QStringLiteral("The change could not be stored.") : storeError, true);
}

// For a row that no longer matches the store. The list is reloaded first, so the message that it
// has been refreshed is true when it appears.
void StaffPage::staleRecord()
{
    refresh();
    UiKit::showToast(this, QStringLiteral("Record changed"),
                     QStringLiteral("This record changed since the list was shown; the list has been refreshed."),
                     true);
}

// Only the row's id is used to find the shift; the row's other fields may be out of date.
void StaffPage::clockOut(const AttendanceRecord& rowRecord)
{
    ensureBuilt();
    if (!storeReady() || !UiKit::writeAllowed(core->activePermissions(), QStringLiteral("staff.attendance"), this))
        return;
    AttendanceRecord stored;
    // A shift that is gone, or was closed since the list was filled, is not written again, so a
    // second click cannot replace the first check-out time.
    if (!core->findAttendance(core->currentTenantId(), rowRecord.id, &stored) || !stored.isOpen()) {
        staleRecord();
        return;
    }
    stored.check_out = StaffRowParts::utcNowToTheSecond();
    if (!core->upsertAttendance(stored, true)) {
        notSaved();
        return;
    }
    UiKit::showToast(this, QStringLiteral("Clocked out"), stored.staff_name);
}

void StaffPage::markTaskDone(const TaskItem& rowTask)
{
    ensureBuilt();
    if (!storeReady() || !UiKit::writeAllowed(core->activePermissions(), QStringLiteral("staff.tasks"), this))
        return;
    TaskItem stored;
    // A task completed elsewhere in the meantime keeps its own completion time: the row is treated
    // as stale and nothing is written.
    if (!core->findTask(core->currentTenantId(), rowTask.id, &stored) || stored.status == QLatin1String("completed")) {
        staleRecord();
        return;
    }
    // Status and time are changed on the stored record, so edits made to its other fields since
    // the list was filled are kept.
    stored.status = QStringLiteral("completed");
    stored.completed_at = StaffRowParts::utcNowToTheSecond();
    QString error;
    if (!core->upsertTask(stored, true, &error)) {
        notSaved(error);
        return;
    }
    UiKit::showToast(this, QStringLiteral("Task completed"), stored.title);
}

void StaffPage::promptNewDepartment()
{
    ensureBuilt();
    if (!storeReady() || !UiKit::writeAllowed(core->activePermissions(), QStringLiteral("staff.directory"), this))
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, QStringLiteral("New Department"),
                                               QStringLiteral("Department name:"), QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    // Cancelling and entering nothing but spaces both end here without a message.
    if (!ok || name.isEmpty())
        return;
    Department department;
    department.id = VaultCore::newUuid();
    department.tenant_id = core->currentTenantId();
    department.name = name;
    if (!core->upsertDepartment(department, true)) {
        notSaved();
        return;
    }
    UiKit::showToast(this, QStringLiteral("Department created"), name);
}

void StaffPage::showStoredPreview()
{
    // Without the blocker, setting the index would emit the change signal and run
    // previewRoleChosen as if the user had chosen.
    const QSignalBlocker quiet(previewSelector);
    // findData gives -1 when the stored role is not in the selector; max turns that into 0, the
    // "My Account Default" entry.
    previewSelector->setCurrentIndex(std::max(0, previewSelector->findData(core->roleOverrideId())));
}

void StaffPage::previewRoleChosen(int index)
{
    ensureBuilt();
    // A combo box reports -1 when it has no current entry, which is not a choice.
    if (index < 0 || !storeReady())
        return;
    const QString id = previewSelector->itemData(index).toString();
    // Choosing the role already previewed writes nothing and shows no message.
    if (id == core->roleOverrideId())
        return;
    const QString entry = previewSelector->itemText(index);
    // The owner test comes first, so for another session the store is not asked to change the
    // preview.
    if (!core->isOwnerAccountSession() || !core->setRoleOverrideId(id)) {
        // Back to the preview as stored, without asking again.
        showStoredPreview();
        UiKit::showToast(this, QStringLiteral("Preview not available"),
                         QStringLiteral("Only the business owner can preview another role."), true);
        return;
    }
    // The default entry carries an empty id, so an empty id here means that the preview has ended.
    UiKit::showToast(
        this, id.isEmpty() ? QStringLiteral("Restored account permissions") : QStringLiteral("Previewing as ") + entry,
        QStringLiteral("Sidebar menus, submenus, and View-Only controls updated live."));
}

} // namespace zuvenika
