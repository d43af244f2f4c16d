/*
 * Hands the running session to another staff member or back to the owner. The constructor takes a
 * snapshot of the staff, the owner's PIN hash and the current operator, and fills the target list
 * from it. For a target with a PIN, attemptSwitch() keeps a fixed order: check the waiting time,
 * verify the PIN, clear the failure count, end a role preview, change the operator, write the
 * audit event, accept. The failure count is kept in the store under a key for the target, so
 * reopening the dialog does not reset it.
 */
#include "dialogs/SwitchOperatorDialog.h"

#include "core/AttemptBackoff.h"
#include "store/engine/CryptoVault.h"
#include "store/settings/SettingKeys.h"
#include "store/settings/UserProfile.h"
#include "store/VaultDatabase.h"
#include "ui/forms/FormEnterKey.h"
#include "ui/theme/IconFont.h"
#include "ui/UiKit.h"

#include <QColor>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// Wrong PINs per target: five free, then 30 s, doubling up to an hour.
constexpr AttemptBackoff::Policy kWrongPinBackoff{5, 30, 3600};

// The employee id, when there is one, tells apart people with the same name and role: name "Ann",
// id "E7" and role "Cashier" give "Ann (E7) — Cashier", and without the id "Ann — Cashier".
QString entryText(const StaffMember& m)
{
    const QString role = m.roleText();
    if (!m.employee_id.isEmpty())
        return QStringLiteral("%1 (%2) — %3").arg(m.name, m.employee_id, role);
    return QStringLiteral("%1 — %2").arg(m.name, role);
}

QString waitText(int seconds, const QString& targetName)
{
    return QStringLiteral("Too many wrong PINs for %1. Wait %2 seconds before trying again.")
        .arg(targetName)
        .arg(seconds);
}

} // namespace

SwitchOperatorDialog::SwitchOperatorDialog(VaultDatabase* store, QWidget* parent)
    : QDialog(parent)
    , store(store)
{
    // Everything later checks work with is read once here, so a change to the staff or a PIN made
    // while the dialog is open is not noticed. An empty operatorStaffId stands for the owner
    // operating in person.
    if (store) {
        staff = store->getStaffMembers(store->currentTenantId());
        ownerSession = store->isOwnerAccountSession();
        operatorStaffId = store->activeOperatorStaffId();
        lockPinHash = store->getSecret(SettingKeys::vaultPinHash, QString());
        ownerName = store->userProfile().name.trimmed();
        operatorName = store->activeOperatorDisplayName();
    }
    // Covers both a missing store and a blank profile name, as the name appears in the list, the
    // messages and the audit text.
    if (ownerName.isEmpty())
        ownerName = QStringLiteral("Business Owner");

    setWindowTitle(QStringLiteral("Switch Active User / Staff Operator"));
    auto* layout = new QVBoxLayout(this);
    // At least 470 wide with its margins and never narrower than its rows: a minimum width set on the dialog itself
    // would override the layout's and cut the buttons and the list short.
    layout->addStrut(470 - 48);
    layout->setContentsMargins(24, 22, 24, 20);
    layout->setSpacing(14);

    buildHeader(layout);
    buildTargetFields();
    // The picker has to be filled before this line: its count decides whether the form and the
    // "Switch User" button exist at all.
    const bool anyTarget = targetPicker->count() > 0;
    if (!anyTarget) {
        auto* note =
            new QLabel(QStringLiteral("To switch directly between counter staff on this computer, add your team "
                                      "members with a Login PIN in Team & Payroll, or click 'Sign Out' below "
                                      "to sign in with another account."),
                       this);
        note->setObjectName(QStringLiteral("Muted"));
        note->setWordWrap(true);
        layout->addWidget(note);
        // Both widgets are children of the dialog but in no layout in this case, so unless hidden
        // they would be drawn over the other content at the top left corner.
        targetPicker->hide();
        pinEdit->hide();
    } else {
        auto* form = new QFormLayout;
        form->setSpacing(10);
        form->addRow(QStringLiteral("Switch To:"), targetPicker);
        form->addRow(QStringLiteral("PIN / Password:"), pinEdit);
        layout->addLayout(form);
    }

    buildButtons(layout, anyTarget);
    // Return belongs to the PIN field alone: no button may take it as the dialog's default.
    FormEnterKey::clearButtonDefaults(this);
    if (anyTarget)
        pinEdit->setFocus();
}

// Relies on operatorName from the constructor. Names are shown as plain text, so that one
// resembling markup appears literally.
void SwitchOperatorDialog::buildHeader(QVBoxLayout* layout)
{
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(IconFont::makeBadge(0xF0C0, QStringLiteral("#1D4ED8"), 42, this));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new QLabel(QStringLiteral("Active Session & Role Switcher"), this);
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 800;"));
    auto* signedIn = new QLabel(QStringLiteral("Signed in as: %1  ·  Active Role: %2")
                                    .arg(operatorName, store ? store->activeRoleDisplayName() : QString()),
                                this);
    signedIn->setObjectName(QStringLiteral("Muted"));
    signedIn->setTextFormat(Qt::PlainText);
    signedIn->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(signedIn);
    header->addLayout(texts, 1);
    layout->addLayout(header);
}

// Each entry carries its target as item data: kOwnerEntry for the owner, the staff id for a
// member. attemptSwitch() goes by that data and not by the text.
void SwitchOperatorDialog::buildTargetFields()
{
    targetPicker = new QComboBox(this);
    // Sized by counting characters, not by measuring every entry's width: a business may list thousands.
    targetPicker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The owner is offered only when someone else operates the owner's session and a screen lock
    // PIN exists to check against. With the owner already operating, the entry would lead nowhere.
    if (ownerSession && !operatorStaffId.isEmpty() && !lockPinHash.isEmpty())
        targetPicker->addItem(QStringLiteral("%1 — Owner / Administrator (Screen Lock PIN)").arg(ownerName),
                              kOwnerEntry);
    for (const StaffMember& m : std::as_const(staff))
        if (m.isInGoodStanding() && m.id != operatorStaffId)
            targetPicker->addItem(entryText(m), m.id);
    // The longest entry's length in characters (cheap to count), within bounds.
    int longest = 32;
    for (int i = 0; i < targetPicker->count(); ++i)
        longest = qMax(longest, int(targetPicker->itemText(i).size()));
    // The length stays between 32 and 60 characters: a longest entry of 20 gives 32, one of 45
    // gives 45 and one of 75 gives 60.
    targetPicker->setMinimumContentsLength(qMin(longest, 60));

    pinEdit = new QLineEdit(this);
    pinEdit->setEchoMode(QLineEdit::Password);
    pinEdit->setPlaceholderText(QStringLiteral("Enter Staff Login PIN (or Screen Lock PIN for Owner)"));
    IconFont::attachLeadingIcon(pinEdit, 0xF023, QColor(QStringLiteral("#64748B")));
}

void SwitchOperatorDialog::buildButtons(QVBoxLayout* layout, bool anyTarget)
{
    auto* buttons = new QHBoxLayout;
    auto* signOutButton = new QPushButton(QStringLiteral("  Sign Out to Login Screen"), this);
    signOutButton->setObjectName(QStringLiteral("DangerBtn"));
    signOutButton->setIcon(IconFont::icon(0xF2F5, QColor(QStringLiteral("#EF4444")), 13));
    // Sign out and Cancel both end in a rejection, so signOut is what tells them apart.
    connect(signOutButton, &QPushButton::clicked, this, [this] {
        signOut = true;
        reject();
    });
    buttons->addWidget(signOutButton);
    buttons->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    if (anyTarget) {
        auto* switchButton = new QPushButton(QStringLiteral("  Switch User"), this);
        switchButton->setObjectName(QStringLiteral("PrimaryBtn"));
        switchButton->setIcon(IconFont::icon(0xF00C, Qt::white, 13));
        connect(switchButton, &QPushButton::clicked, this, &SwitchOperatorDialog::attemptSwitch);
        // Return goes through the button's click, so the key and the mouse take the same path into
        // attemptSwitch().
        connect(pinEdit, &QLineEdit::returnPressed, switchButton, &QPushButton::click);
        buttons->addWidget(switchButton);
    }
    layout->addLayout(buttons);
}

// The owner is checked against the screen lock PIN, a member against their own login PIN. A wrong
// or missing PIN leaves the dialog open and the operator unchanged.
void SwitchOperatorDialog::attemptSwitch()
{
    if (!store)
        return;
    const QString target = targetPicker->currentData().toString();
    const QString pin = pinEdit->text().trimmed();

    if (target == kOwnerEntry) {
        // Asked before the PIN is verified: during a waiting time even the right PIN is turned
        // away, so an attempt then reveals nothing about it.
        if (!attemptAllowed(target, ownerName))
            return;
        if (!CryptoVault::verifyPin(pin, lockPinHash)) {
            countWrongPin(
                target, ownerName, QStringLiteral("Invalid Owner PIN"),
                QStringLiteral("Enter your Screen Lock PIN, or use Sign Out to sign in with email & password."));
            return;
        }
        // A correct PIN wipes the stored failures, which is why they count only wrong PINs in a
        // row.
        store->removeSecret(SettingKeys::operatorSwitchBackoff(target));
        clearRolePreview();
        // An empty id makes the owner the operator again.
        store->setActiveOperatorStaffId(QString());
        audit(QStringLiteral("operator_switched"), QStringLiteral("info"),
              QStringLiteral("Session handed back from %1 to the owner %2").arg(operatorName, ownerName));
        accept();
        return;
    }

    // The pointer refers into the staff member list, which this class leaves unchanged after the
    // constructor. A target that is not in the list ends the attempt without a message.
    const StaffMember* member = nullptr;
    for (const StaffMember& m : std::as_const(staff))
        if (m.id == target)
            member = &m;
    if (!member)
        return;
    // Three cases follow. With a PIN set, it must match, whoever operates now. Without one, the
    // switch goes through if the owner operates their own session, and whatever is in the PIN
    // field is ignored. Without one and with anybody else operating, it is refused.
    if (!member->login_pin_hash.trimmed().isEmpty()) {
        if (!attemptAllowed(target, member->name))
            return;
        if (!VaultDatabase::verifyStaffCredential(pin, member->login_pin_hash)) {
            countWrongPin(target, member->name, QStringLiteral("Incorrect Staff PIN"),
                          QStringLiteral("Please enter ") + member->name + QStringLiteral("'s valid Login PIN."));
            return;
        }
        store->removeSecret(SettingKeys::operatorSwitchBackoff(target));
    } else if (!ownerSession || !operatorStaffId.isEmpty()) {
        // Only the owner, operating the session in person, may hand it to someone without a PIN.
        audit(QStringLiteral("operator_switch_failed"), QStringLiteral("warning"),
              QStringLiteral("Operator switch from %1 to %2 refused: no Login PIN is set")
                  .arg(operatorName, member->name));
        UiKit::showToast(this, QStringLiteral("PIN Not Configured"),
                         member->name
                             + QStringLiteral(" does not have a Login PIN set yet. Ask the Owner to set one in Team & "
                                              "Payroll."),
                         true);
        return;
    }
    switchToMember(*member);
}

// Expects the checks in attemptSwitch() to have passed. operatorName still holds the name from
// when the dialog opened, so the event names the outgoing operator even though the store has
// already switched.
void SwitchOperatorDialog::switchToMember(const StaffMember& member)
{
    clearRolePreview();
    store->setActiveOperatorStaffId(member.id);
    audit(QStringLiteral("operator_switched"), QStringLiteral("info"),
          QStringLiteral("Active operator switched from %1 to %2").arg(operatorName, member.name));
    accept();
}

// Runs before the operator changes, so that the new operator does not start under a previewed
// role.
void SwitchOperatorDialog::clearRolePreview()
{
    // Only when one is on: every change of the preview re-applies the rights to the whole window,
    // and the change of operator that follows does so anyway.
    if (!store->roleOverrideId().isEmpty())
        store->setRoleOverrideId(QString());
}

// Returns true when no wait is left. A refusal is audited as well but does not add to the
// failures, so pressing the button during the wait does not lengthen it.
bool SwitchOperatorDialog::attemptAllowed(const QString& target, const QString& targetName)
{
    const int wait =
        AttemptBackoff(kWrongPinBackoff, store->getSecret(SettingKeys::operatorSwitchBackoff(target))).secondsToWait();
    if (wait <= 0)
        return true;
    audit(QStringLiteral("operator_switch_failed"), QStringLiteral("warning"),
          QStringLiteral("Operator switch from %1 to %2 refused: too many wrong PINs, next attempt in %3 s")
              .arg(operatorName, targetName)
              .arg(wait));
    UiKit::showToast(this, QStringLiteral("Too Many Wrong PINs"), waitText(wait, targetName), true);
    // The old entry is selected so that the next typing replaces it.
    pinEdit->selectAll();
    pinEdit->setFocus();
    return false;
}

// The count is read afresh from the store, raised by one and written back before anything is
// shown. The title and detail passed in appear only while no wait applies; once one does, the
// waiting message takes their place.
void SwitchOperatorDialog::countWrongPin(const QString& target, const QString& targetName, const QString& title,
                                         const QString& detail)
{
    AttemptBackoff backoff(kWrongPinBackoff, store->getSecret(SettingKeys::operatorSwitchBackoff(target)));
    const int wait = backoff.recordFailure();
    store->setSecret(SettingKeys::operatorSwitchBackoff(target), backoff.toJson());
    QString summary = QStringLiteral("Operator switch from %1 to %2 refused: wrong PIN (%3 in a row)")
                          .arg(operatorName, targetName)
                          .arg(backoff.failures());
    // For example, a third failure without a wait ends in "wrong PIN (3 in a row)"; with a wait of
    // 30 the text goes on with "; next attempt in 30 s".
    if (wait > 0)
        summary += QStringLiteral("; next attempt in %1 s").arg(wait);
    audit(QStringLiteral("operator_switch_failed"), QStringLiteral("warning"), summary);
    if (wait > 0)
        UiKit::showToast(this, QStringLiteral("Too Many Wrong PINs"), waitText(wait, targetName), true);
    else
        UiKit::showToast(this, title, detail, true);
    pinEdit->selectAll();
    pinEdit->setFocus();
}

// Every event is recorded under operatorName, the person operating when the dialog opened, and not
// under the target. It uses the store unchecked, which attemptSwitch() allows for by returning
// early without one.
void SwitchOperatorDialog::audit(const QString& type, const QString& severity, const QString& summary)
{
    store->appendSecurityAuditEvent(QString(), type, severity, summary, operatorName);
}

} // namespace zuvenika
