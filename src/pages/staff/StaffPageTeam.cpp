// The team page's member editor opener, the clock-in picker and the task dialog.
#include "pages/staff/StaffPage.h"

#include "pages/staff/StaffMemberEditor.h"
#include "pages/staff/StaffRowParts.h"

#include "core/Clock.h"
#include "core/CredentialOptions.h"
#include "store/VaultCore.h"
#include "store/payroll/TaskItem.h"
#include "store/staff/AttendanceRecord.h"
#include "store/staff/StaffMember.h"
#include "ui/UiKit.h"
#include "ui/forms/LineEditRoom.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

// Runs the member editor modally and acts on how it ended. A null member opens it for a new
// person, as staffOrEditor does. Nothing is stored here: the editor works on the database it is
// given, and this method reads only its outcome and the member it holds.
void StaffPage::openStaffDialog(const StaffMember* member)
{
    ensureBuilt();
    if (!storeReady() || !UiKit::writeAllowed(core->activePermissions(), QStringLiteral("staff.directory"), this))
        return;
    StaffMemberEditor editor(
        db, member, [this](const QString& roleId) { reloadRolesList(roleId); }, this);
    editor.exec();
    // A reference tied to the local editor, so it may be used up to the end of this method but not
    // kept beyond it.
    const StaffMember& saved = editor.savedMember();
    // Every outcome except Saved returns inside the switch, so the toast and the credential studio
    // below follow a save only.
    switch (editor.outcome()) {
    case StaffMemberEditor::Outcome::Cancelled:
        return;
    case StaffMemberEditor::Outcome::NumberingSettings:
        emit openNumberingSettingsRequested();
        return;
    case StaffMemberEditor::Outcome::MemberGone:
        staleRecord();
        return;
    case StaffMemberEditor::Outcome::Removed:
        UiKit::showToast(this, QStringLiteral("Team member removed"), saved.name);
        return;
    case StaffMemberEditor::Outcome::Saved:
        break;
    }
    // A member named Jane with employee number E-7 shows as "Jane · E-7"; without a number the
    // name stands alone, with no dangling dot.
    UiKit::showToast(this,
                     editor.isNewMember() ? QStringLiteral("Team member added") : QStringLiteral("Profile updated"),
                     saved.employee_id.isEmpty() ? saved.name : saved.name + QStringLiteral(" · ") + saved.employee_id);
    if (editor.studioRequested())
        openCredentialStudio(saved, int(CredentialType::StaffIdCard));
}

// Returns true when there is someone to pick. Otherwise it shows the hint and opens the editor for
// a new member, then returns false even if one was added there, because the caller's list was read
// earlier and is still empty. Callers must stop on false; the user starts the action again.
bool StaffPage::staffOrEditor(const QList<StaffMember>& staff, const QString& detail)
{
    if (!staff.isEmpty())
        return true;
    UiKit::showToast(this, QStringLiteral("Add a team member first"), detail, true);
    openStaffDialog(nullptr);
    return false;
}

// Each check ends the method before anything is written: store and permission, at least one
// member, a confirmed choice, then no open shift for that member. The attendance is stored last.
void StaffPage::clockInDialog()
{
    ensureBuilt();
    if (!storeReady() || !UiKit::writeAllowed(core->activePermissions(), QStringLiteral("staff.attendance"), this))
        return;
    const QString tenant = core->currentTenantId();
    const QList<StaffMember> staff = core->getStaffMembers(tenant);
    if (!staffOrEditor(staff, QStringLiteral("Create a staff profile before recording shifts.")))
        return;
    // Built in the order of the staff list and without dropping duplicates, so the row picked is
    // also the index into staff.
    QStringList names;
    for (const StaffMember& m : staff)
        names << m.name;
    QInputDialog picker(this);
    picker.setWindowTitle(QStringLiteral("Clock In"));
    picker.setLabelText(QStringLiteral("Select team member:"));
    picker.setComboBoxItems(names);
    picker.setComboBoxEditable(false);
    // first() needs a list that is not empty, which staffOrEditor has already ensured.
    picker.setTextValue(names.first());
    if (picker.exec() != QDialog::Accepted)
        return;
    // The member at the chosen place: two members may share a name.
    const QComboBox* choice = picker.findChild<QComboBox*>();
    // With Jane, Tom, Jane in the list, picking the last gives index 2, while a search by text
    // would give 0 and clock in the wrong person. The text search serves only when no combo box is
    // found in the picker.
    const int at = choice ? choice->currentIndex() : int(names.indexOf(picker.textValue()));
    // Both ways of finding the place give -1 for no match, and staff.at() must not be reached with
    // that.
    if (at < 0 || at >= staff.size())
        return;
    const StaffMember& member = staff.at(at);
    // Matched by member id, not by name, so an open shift of a namesake does not block this one.
    for (const AttendanceRecord& r : core->getAttendances(tenant))
        if (r.staff_member_id == member.id && r.isOpen()) {
            UiKit::showToast(this, QStringLiteral("Already on shift"),
                             QStringLiteral("%1 is clocked in since %2.")
                                 .arg(member.name, StaffRowParts::localShiftTime(r.check_in)),
                             true);
            return;
        }
    AttendanceRecord record;
    record.id = VaultCore::newUuid();
    record.tenant_id = tenant;
    record.staff_member_id = member.id;
    record.staff_name = member.name;
    record.check_in = StaffRowParts::utcNowToTheSecond();
    if (!core->upsertAttendance(record, true)) {
        notSaved();
        return;
    }
    UiKit::showToast(this, QStringLiteral("Clocked in"), member.name + QStringLiteral(" is now on shift"));
}

// Builds the task form on the stack and runs it modally. The task is stored from inside the Save
// handler while the form is still open, so an accepted result means the task is already in the
// store.
void StaffPage::addTaskDialog()
{
    ensureBuilt();
    if (!storeReady() || !UiKit::writeAllowed(core->activePermissions(), QStringLiteral("staff.tasks"), this))
        return;
    const QString tenant = core->currentTenantId();
    const QList<StaffMember> staff = core->getStaffMembers(tenant);
    if (!staffOrEditor(staff, QStringLiteral("Create a staff profile before assigning tasks.")))
        return;
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Assign Task"));
    dialog.setMinimumWidth(410);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(24, 22, 24, 20);
    layout->setSpacing(14);
    auto* form = new QFormLayout;
    form->setSpacing(10);
    auto* assignee = new QComboBox(&dialog);
    assignee->setObjectName(QStringLiteral("TaskAssignee"));
    // The id travels as item data and is read back on save, which keeps members with the same name
    // apart.
    for (const StaffMember& m : staff)
        assignee->addItem(m.name, m.id);
    auto* description = new QLineEdit(&dialog);
    description->setObjectName(QStringLiteral("TaskDescription"));
    description->setPlaceholderText(QStringLiteral("e.g. Count evening stock & restock shelves"));
    LineEditRoom::holdHintWhole(description);
    auto* priority = new QComboBox(&dialog);
    priority->setObjectName(QStringLiteral("TaskPriority"));
    priority->addItems({QStringLiteral("high"), QStringLiteral("medium"), QStringLiteral("low")});
    priority->setCurrentIndex(1);
    form->addRow(QStringLiteral("Assign To:"), assignee);
    form->addRow(QStringLiteral("Task Description *:"), description);
    form->addRow(QStringLiteral("Priority:"), priority);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Save)->setObjectName(QStringLiteral("PrimaryBtn"));
    layout->addWidget(buttons);
    // Only Cancel is wired straight to the dialog. Save goes through the handler below, which
    // calls accept() itself once the task is stored.
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Wide enough for the description's example to show whole.
    dialog.resize(std::max(500, dialog.sizeHint().width()), dialog.sizeHint().height());
    // Declared outside the handler so that the name is still there for the toast after the dialog
    // has closed. The handler captures by reference, which holds because exec() returns before
    // these locals go.
    QString assignedTo;
    // Checked and stored before the dialog closes, so a refusal keeps what was typed.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        // Trimmed before the check, so a description of spaces alone counts as empty.
        const QString title = description->text().trimmed();
        if (title.isEmpty()) {
            UiKit::showToast(&dialog, QStringLiteral("Task description required"),
                             QStringLiteral("Describe the task before saving."), true);
            return;
        }
        // One clock reading serves both times, so the due time is exactly one day after creation:
        // a task made at 09:15:00Z is due at 09:15:00Z the next day.
        const QDateTime now = Clock::nowUtc();
        TaskItem task;
        task.id = VaultCore::newUuid();
        task.tenant_id = tenant;
        task.staff_member_id = assignee->currentData().toString();
        task.staff_name = assignee->currentText();
        task.title = title;
        task.priority = priority->currentText();
        task.due_date = StaffRowParts::utcToTheSecond(now.addDays(1));
        task.created_at = StaffRowParts::utcToTheSecond(now);
        QString error;
        // A refusal is shown over the form, which stays open for another try.
        if (!core->upsertTask(task, true, &error)) {
            UiKit::showToast(&dialog, QStringLiteral("Not saved"),
                             error.isEmpty() ? QStringLiteral("The change could not be stored.") : error, true);
            return;
        }
        assignedTo = task.staff_name;
        dialog.accept();
    });
    if (dialog.exec() == QDialog::Accepted)
        UiKit::showToast(this, QStringLiteral("Task assigned"), assignedTo);
}

} // namespace zuvenika
