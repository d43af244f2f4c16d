#pragma once

#include "core/PermissionMatrix.h"
#include "core/RoleDefinition.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace zuvenika {

class EmptyStateWidget;
class RegisterRowWidgets;
class SegmentedBar;
class SmoothStackedWidget;
class TableViewStack;
class VaultCore;
class VaultDatabase;
struct AttendanceRecord;
struct PayrollRecord;
struct StaffMember;
struct TaskItem;

// The team page (page key "staff"): header, four KPI cards and six tabs (directory, ID and
// business cards, shifts, daily tasks, payroll, roles), each tab shown by its staff.* right, and
// the host of the staff dialogs and HR registers, one operation each.
//
// The class is split over several source files by area: StaffPage.cpp (construction, the tab
// pages), StaffPageRefresh.cpp (rights, figures, the shift, task and payroll rows, their row
// actions, the department prompt, the role preview), StaffPageDirectory.cpp (the directory and
// card rows, the credential dialogs, the card sheet), StaffPageRoles.cpp (the roles editor),
// StaffPageTeam.cpp (the member editor, clock-in and tasks), StaffPagePayroll.cpp (the payroll
// run, the payslip, the statutory remittances) and StaffPageRegisters.cpp (the HR registers:
// advances, quotas, claims, the shift cash count and the welfare passbook).
class StaffPage : public QWidget
{
    Q_OBJECT
public:
    StaffPage(VaultDatabase* db, QWidget* parent = nullptr);
    ~StaffPage() override;

    // Credentials (StaffPageDirectory.cpp).
    void openCredentialVerifier();
    void openCredentialStudio(const StaffMember& member, int type);
    void batchExportTeamSheetPdf(int type);
    static QPixmap makeStaffAvatar(const StaffMember& member);

    // The staff member editor; a null member adds a new one.
    void openStaffDialog(const StaffMember* member);

    // The roles editor (StaffPageRoles.cpp).
    void createNewRoleDialog();
    void duplicateSelectedRole();
    void deleteSelectedRole();
    void onSelectedRoleChanged(int row);
    void saveSelectedRolePermissions();
    void reloadRolesList(const QString& selectId);
    void populateMatrixTableFromCurrent();

    // Shifts, tasks, payroll and the HR registers.
    void clockInDialog();
    void addTaskDialog();
    void openShiftCashCountDialog();
    void runPayrollDialog();
    void exportPayslipPdf(const PayrollRecord& record);
    void openStatutoryRemittanceDialog();
    void openStaffAdvancesDialog();
    void openSalesQuotasDialog();
    void openStaffExpenseClaimsDialog();
    void openChamaWelfareLedgerDialog();

    // Row actions (StaffPageRefresh.cpp): each acts on the stored record, read again by id.
    void clockOut(const AttendanceRecord& rowRecord);
    void markTaskDone(const TaskItem& rowTask);
    void promptNewDepartment();
    // The "Test Workspace As:" selector's choice.
    void previewRoleChosen(int index);

signals:
    void openNumberingSettingsRequested();

public slots:
    void refresh();
    void applyPermissions();

protected:
    void setVisible(bool visible) override;

private:
    friend class StaffPageTestAccess;

    // The page is built when it first shows or is first used, so signing in does not wait for it.
    void ensureBuilt();
    void buildContent();
    bool built = false;

    enum Tab { Directory, Cards, Attendance, Tasks, Payroll, Roles, TabCount };

    bool storeReady() const;
    // One refresh per turn of the event loop however many changes the store announces in it.
    void scheduleRefresh();
    void buildHeader(QLayout* page);
    void buildKpis(QLayout* page);
    void buildTabs(QLayout* page);
    QWidget* buildTablePage(int tab);
    void offerEmptyAction(EmptyStateWidget* empty, int tab);
    QWidget* buildRolesPage();
    // Its parts: the banner with the role to test the workspace as, the list of roles with its
    // buttons.
    QFrame* buildRolesBanner(QWidget* page);
    QVBoxLayout* buildRoleListColumn(QWidget* page);
    void fillDirectory(const QList<StaffMember>& staff, int directoryLevel, int cardsLevel);
    int fillAttendance(const QString& tenant, int level);
    int fillTasks(const QString& tenant, int level);
    double fillPayroll(const QString& tenant, const QString& currency);
    // The level of a staff.* key in the active matrix.
    int level(const PermissionMatrix& active, const char* key) const;
    bool roleEditable() const;
    // The preview selector on the stored preview, its signals blocked.
    void showStoredPreview();
    void onLevelChosen(const QString& key, int index);
    void setWorkingLevels(AccessLevel level);
    // A store write that did not report success.
    void notSaved(const QString& storeError = QString());
    // A row's record is gone or changed: refreshed, then the warning.
    void staleRecord();
    // True with members to choose from; else the warning with detail and the new-member editor.
    bool staffOrEditor(const QList<StaffMember>& staff, const QString& detail);
    // The payroll tab's registers and files open unless its key is locked ("Restricted").
    bool payrollVisible();

    VaultDatabase* db = nullptr;

    VaultCore* core = nullptr; // the same store, as the core face this page reads
    std::array<QFrame*, 4> kpiCards{};
    std::array<QLabel*, 4> kpiValues{};
    QPushButton* verifyButton = nullptr;
    QPushButton* departmentButton = nullptr;
    QPushButton* advancesButton = nullptr;
    QPushButton* addMemberButton = nullptr;
    QPushButton* clockInButton = nullptr;
    QPushButton* assignTaskButton = nullptr;
    QPushButton* recordPayButton = nullptr;
    SegmentedBar* segments = nullptr;
    SmoothStackedWidget* stack = nullptr;
    // The five tables (directory, cards, attendance, tasks, payroll) and their stacks.
    std::array<RegisterRowWidgets*, 5> tables{};
    std::array<TableViewStack*, 5> tableStacks{};
    std::array<EmptyStateWidget*, 5> emptyStates{};

    QList<RoleDefinition> roles;
    RoleDefinition selectedRole;
    PermissionMatrix workingMatrix;
    bool fillingMatrix = false;
    QListWidget* roleList = nullptr;
    QLineEdit* roleName = nullptr;
    QLineEdit* roleDescription = nullptr;
    QTableWidget* matrixTable = nullptr;
    QComboBox* previewSelector = nullptr;
    QPushButton* newRoleButton = nullptr;
    QPushButton* copyRoleButton = nullptr;
    QPushButton* deleteRoleButton = nullptr;
    QPushButton* saveRoleButton = nullptr;
    QPushButton* allViewOnlyButton = nullptr;
    QPushButton* unlockAllButton = nullptr;

    bool refreshPending = false;
    int refreshCount = 0; // refreshes run, for the burst benchmark and tests
};

} // namespace zuvenika
