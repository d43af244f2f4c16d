#pragma once

#include "store/staff/StaffMember.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QLineEdit;
class QVBoxLayout;

namespace zuvenika {

class VaultDatabase;

// Hands the desktop session to another person at the counter: a staff member with their login
// PIN, or the owner back with the screen-lock PIN; it also offers a full sign-out. Everything it
// decides by (staff list, whose session, who operates, the lock PIN) is read once, when it opens.
//
// Accepted means the store's operator has changed (the role preview is cleared with it). Wrong
// PINs count per target in the store: after five in a row the next attempt waits 30 s, and the
// wait doubles with every further wrong PIN, across dialogs and windows. Every refusal appends a
// warning audit event and every switch an info event; no PIN ever goes into one.
class SwitchOperatorDialog : public QDialog
{
    Q_OBJECT
public:
    // The data value of the owner's entry in the list.
    static inline const QString kOwnerEntry = QStringLiteral("__OWNER__");

    SwitchOperatorDialog(VaultDatabase* store, QWidget* parent = nullptr);

    // True when the dialog was closed by its sign-out button.
    bool signOutRequested() const { return signOut; }

private:
    // The badge and who is signed in; the list of whom to switch to and the PIN field; the row of
    // sign-out, cancel and switch.
    void buildHeader(QVBoxLayout* layout);
    void buildTargetFields();
    void buildButtons(QVBoxLayout* layout, bool anyTarget);
    void attemptSwitch();
    void switchToMember(const StaffMember& member);
    void clearRolePreview();
    // False (after telling why) while the target's wait after wrong PINs lasts.
    bool attemptAllowed(const QString& target, const QString& targetName);
    void countWrongPin(const QString& target, const QString& targetName, const QString& title, const QString& detail);
    void audit(const QString& type, const QString& severity, const QString& summary);

    VaultDatabase* store = nullptr;
    QList<StaffMember> staff;
    bool ownerSession = false;
    QString operatorStaffId;
    QString lockPinHash;
    QString ownerName;
    QString operatorName; // who hands the session over, for the audit log
    QComboBox* targetPicker = nullptr;
    QLineEdit* pinEdit = nullptr;
    bool signOut = false;
};

} // namespace zuvenika
