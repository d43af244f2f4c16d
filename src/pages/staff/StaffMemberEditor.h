#pragma once

#include "services/EmpNumberConfig.h"
#include "store/staff/StaffMember.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <array>
#include <utility>

#include <functional>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zuvenika {

class VaultDatabase;

// The modal editor of one team member (a null member adds one): identity, role and department
// (either can be created on the spot), card fields and photo, pay, and the sign-in credential.
// It checks its input and stores the member before it closes, so a refusal keeps what was typed;
// the page tells the outcome and opens the card studio when asked.
class StaffMemberEditor : public QDialog
{
    Q_OBJECT
public:
    enum class Outcome { Cancelled, Saved, Removed, MemberGone, NumberingSettings };

    // roleCreated is told the id of a role made here, so the roles tab can show it.
    StaffMemberEditor(VaultDatabase* db, const StaffMember* member, std::function<void(const QString&)> roleCreated,
                      QWidget* parent);

    Outcome outcome() const { return result; }
    // The member as stored by the save.
    const StaffMember& savedMember() const { return saved; }
    bool isNewMember() const { return isNew; }
    bool studioRequested() const { return openStudio; }

private:
    QWidget* buildPhotoColumn();
    void buildGrid(QGridLayout* grid);
    // buildGrid's steps: the inputs in the order the keyboard walks them, then their places, then
    // what follows what.
    std::array<QPushButton*, 3> buildIdentityFields();
    void buildContactFields();
    void buildTermsFields();
    void placeFields(QGridLayout* grid, const std::array<QPushButton*, 3>& buttons);
    void followInputs();
    QWidget* withButton(QWidget* field, QPushButton* button);
    void refreshPhoto();
    void uploadPhoto();
    void fillRoles(const QString& wanted);
    void fillDepartments(const QString& wanted);
    // Entries (name, id); the wanted text is selected, added with an empty id when not listed.
    static void fillList(QComboBox* box, const QList<std::pair<QString, QString>>& entries, const QString& wanted);
    void createRole();
    void createDepartment();
    void fillStaffId(bool forced);
    void trySave(bool thenStudio);
    void removeMember();
    // A write this editor offers, checked against the active rights when it runs.
    bool mayWrite(const char* key);
    void notSaved(const QString& storeError);
    void finish(Outcome outcome, int code);

    VaultDatabase* db = nullptr;
    std::function<void(const QString&)> roleCreated;
    QString tenant;
    StaffMember original;
    StaffMember saved;
    bool isNew = true;
    EmpNumberConfig numbering;
    QString photo;
    bool titleTyped = false;
    bool staffIdTyped = false;
    bool openStudio = false;
    Outcome result = Outcome::Cancelled;

    QLabel* photoPreview = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLineEdit* staffIdEdit = nullptr;
    QComboBox* roleBox = nullptr;
    QComboBox* departmentBox = nullptr;
    QLineEdit* titleEdit = nullptr;
    QLineEdit* branchEdit = nullptr;
    QLineEdit* phoneEdit = nullptr;
    QLineEdit* emailEdit = nullptr;
    QLineEdit* nationalIdEdit = nullptr;
    QComboBox* bloodBox = nullptr;
    QLineEdit* emergencyEdit = nullptr;
    QDateEdit* joinDate = nullptr;
    QDateEdit* expiryDate = nullptr;
    QDoubleSpinBox* salaryBox = nullptr;
    QDoubleSpinBox* commissionBox = nullptr;
    QComboBox* statusBox = nullptr;
    QLineEdit* pinEdit = nullptr;
};

} // namespace zuvenika
