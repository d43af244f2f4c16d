// Clocking a team member in and assigning a task: the member chosen by place, an open shift
// refused, the task dialog's check, the stored times, and the road to the editor when the team
// is empty.
#include "StaffFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/families/ledgerops/StatutoryRemittanceVoucher.h"
#include "pages/staff/StaffMemberEditor.h"
#include "ui/theme/Theme.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Answers the clock-in picker with the entry at index; notes its title, label and entries.
void pickClockIn(StaffFixture& f, int index, QString* seen)
{
    // The handler runs after this helper has returned, so index and seen are captured by value.
    // The string behind seen must outlive the picker.
    f.whenShown<QInputDialog>([index, seen](QInputDialog* d) {
        // Read before the choice is made. Title, label and entries are joined with bars, the
        // entries themselves with commas, as in "Clock In|Select team
        // member:|Achieng,Otieno,Otieno".
        if (seen)
            *seen = d->windowTitle() + u'|' + d->labelText() + u'|' + d->comboBoxItems().join(u',');
        // Chosen by place because two entries can carry the same text, which a choice by name
        // could not tell apart.
        d->findChild<QComboBox*>()->setCurrentIndex(index);
        d->accept();
    });
}

} // namespace

// Drives the staff page's dialogs and checks the toasts and the stored records. Each test opens
// its own StaffFixture, so no rows carry over. A handler is armed first, then the page method is
// called, and the results the handler copied out are compared afterwards. The fixed time in Clock
// is the state shared between tests.
class TstStaffShiftsTasks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); }
    // Qt Test runs this after each data row, even one that failed and returned early, so a time
    // fixed by one row does not reach the next.
    void cleanup() { Clock::clearFixedNow(); }

    // The pick counts places in the sorted list: 0 is Achieng, 1 and 2 are the two Otienos.
    void clockIn_data()
    {
        QTest::addColumn<int>("pick");
        QTest::addColumn<bool>("firstOnShift"); // the first Otieno has an open shift already
        QTest::addColumn<QString>("status");    // both Otienos'
        QTest::addColumn<QStringList>("toast");
        // One in each row: a successful clock-in adds the single open shift, while a refused one
        // leaves the seeded shift and adds no second.
        QTest::addColumn<int>("opened"); // of the member at pick: open shifts afterwards
        QTest::newRow("second of two with one name")
            << 2 << false << "active" << QStringList{"Clocked in", "Otieno is now on shift"} << 1;
        // The toast gives the start in Nairobi time, three hours ahead of UTC: the seeded 05:15Z
        // reads as 08:15.
        QTest::newRow("the first, already on shift")
            << 1 << true << "active" << QStringList{"Already on shift", "Otieno is clocked in since 10 Mar, 08:15."}
            << 1;
        // Tells a choice by place from one by name: looking up "Otieno" could find the first, who
        // is on shift, and wrongly refuse the second.
        QTest::newRow("second while the first is on shift")
            << 2 << true << "active" << QStringList{"Clocked in", "Otieno is now on shift"} << 1;
        // Suspension does not stop a clock-in; the outcome is the same as for an active member.
        QTest::newRow("a suspended member")
            << 2 << false << "suspended" << QStringList{"Clocked in", "Otieno is now on shift"} << 1;
    }
    void clockIn()
    {
        QFETCH(int, pick);
        QFETCH(bool, firstOnShift);
        QFETCH(QString, status);
        QFETCH(QStringList, toast);
        QFETCH(int, opened);
        StaffFixture f;
        QVERIFY(f.open());
        f.member(QStringLiteral("Achieng"));
        for (int i = 0; i < 2; ++i)
            f.member(QStringLiteral("Otieno"), [&](StaffMember& m) { m.status = status; });
        // The store's name order puts the two Otienos after Achieng; which is first is the store's.
        const QList<StaffMember> listed = f.store().getStaffMembers(StaffFixture::kTenant);
        // Both references point into listed, which must stay alive to the end of the test. From
        // here on members are told apart by id, since the names are equal.
        const StaffMember& atOne = listed.at(1);
        const StaffMember& atPick = listed.at(pick);
        // Only the start of the shift is filled in, so isOpen() counts the record as an open
        // shift.
        if (firstOnShift) {
            AttendanceRecord open;
            open.id = VaultCore::newUuid();
            open.tenant_id = StaffFixture::kTenant;
            open.staff_member_id = atOne.id;
            open.staff_name = atOne.name;
            open.check_in = QStringLiteral("2026-03-10T05:15:00Z"); // 08:15 in Nairobi
            QVERIFY(f.store().upsertAttendance(open, false));
        }
        // Filled by the picker's handler; it stays empty if the picker never appears, and the
        // comparison below then fails.
        QString seen;
        pickClockIn(f, pick, &seen);
        f.page().clockInDialog();
        QCOMPARE(seen, QStringLiteral("Clock In|Select team member:|Achieng,Otieno,Otieno"));
        QCOMPARE(f.toasts(), toast);
        // Counted from the store by member id, so a shift written to the wrong Otieno is not taken
        // for the right one.
        int open = 0;
        QString checkIn;
        for (const AttendanceRecord& r : f.store().getAttendances(StaffFixture::kTenant))
            if (r.staff_member_id == atPick.id && r.isOpen()) {
                // With one open shift expected, checkIn is the start of that shift; the count is
                // compared before the time is used.
                ++open;
                checkIn = r.check_in;
            }
        QCOMPARE(open, opened);
        // The other Otieno is left as it was.
        const StaffMember& other = listed.at(pick == 1 ? 2 : 1);
        int otherOpen = 0;
        for (const AttendanceRecord& r : f.store().getAttendances(StaffFixture::kTenant))
            otherOpen += r.staff_member_id == other.id && r.isOpen();
        // Only when the second is picked and the first was seeded does the other have a shift:
        // pick 2 leaves the first Otieno's one open. With pick 1 the other is the second Otieno,
        // who has none.
        QCOMPARE(otherOpen, firstOnShift && pick == 2 ? 1 : 0);
        // A refused row would hold the seeded 05:15Z here, so only a new shift's time is compared.
        // This test sets no clock itself: the expected 06:00Z rests on the time StaffFixture
        // leaves in force.
        if (toast.value(0) == QLatin1String("Clocked in"))
            QCOMPARE(checkIn, QStringLiteral("2026-03-10T06:00:00Z"));
    }

    // Each due time is the creation time plus 24 hours, in UTC, whatever the priority.
    void assignTask_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("priority");
        QTest::addColumn<QString>("due");
        // 23:30 UTC is already 02:30 the next day in Nairobi, so a due date counted from the local
        // day would come out differently.
        QTest::newRow("23:30 UTC, high") << "2026-03-10T23:30:00Z"
                                         << "high"
                                         << "2026-03-11T23:30:00Z";
        // Same moment as the row above with another priority: the due time must not move.
        QTest::newRow("23:30 UTC, low") << "2026-03-10T23:30:00Z"
                                        << "low"
                                        << "2026-03-11T23:30:00Z";
        // Adding 24 hours has to roll from 31 March to 1 April and keep the five seconds.
        QTest::newRow("month's end") << "2026-03-31T10:00:05Z"
                                     << "medium"
                                     << "2026-04-01T10:00:05Z";
    }
    void assignTask()
    {
        QFETCH(QString, now);
        QFETCH(QString, priority);
        QFETCH(QString, due);
        StaffFixture f;
        QVERIFY(f.open());
        f.member(QStringLiteral("Achieng"));
        const StaffMember otieno = f.member(QStringLiteral("Otieno"));
        // Replaces the time in force and must come before the dialog is opened, because the task's
        // creation and due times are reckoned from it.
        Clock::setFixedNow(QDateTime::fromString(now, Qt::ISODate));
        // The type QDialog fits many windows, so the title is checked before the fields are looked
        // up.
        f.whenShown<QDialog>([&](QDialog* d) {
            if (d->windowTitle() != QLatin1String("Assign Task"))
                return;
            auto* who = d->findChild<QComboBox*>(QStringLiteral("TaskAssignee"));
            // The entry's data is the member's id, so the choice does not depend on the order of
            // the list.
            who->setCurrentIndex(who->findData(otieno.id));
            // The blanks around the text must be gone from the stored title.
            d->findChild<QLineEdit*>(QStringLiteral("TaskDescription"))->setText(QStringLiteral("  Restock dairy "));
            auto* level = d->findChild<QComboBox*>(QStringLiteral("TaskPriority"));
            level->setCurrentIndex(level->findText(priority));
            // Clicking Save, rather than accepting the dialog directly, sends the input through
            // the dialog's own check.
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        });
        f.page().addTaskDialog();
        QCOMPARE(f.toasts(), (QStringList{"Task assigned", "Otieno"}));
        const QList<TaskItem> tasks = f.store().getTasks(StaffFixture::kTenant);
        QCOMPARE(tasks.size(), 1);
        const TaskItem& t = tasks.first();
        // The text typed as the description is stored as the task's title; its description field
        // stays empty.
        QCOMPARE(t.title, QStringLiteral("Restock dairy"));
        QCOMPARE(t.description, QString());
        QCOMPARE(t.staff_member_id, otieno.id);
        QCOMPARE(t.priority, priority);
        QCOMPARE(t.status, QStringLiteral("pending"));
        // Agrees with the due time: now plus these 24 hours gives due.
        QCOMPARE(t.sla_hours, 24);
        QCOMPARE(t.created_at, now);
        QCOMPARE(t.due_date, due);
    }

    // A blank description keeps the dialog open with its toast and stores nothing.
    void blankTaskKeepsTheDialogOpen()
    {
        StaffFixture f;
        QVERIFY(f.open());
        f.member(QStringLiteral("Otieno"));
        QStringList shown;
        bool stayed = false;
        // Everything about the dialog is noted in locals while it is open and compared after
        // addTaskDialog has returned.
        f.whenShown<QDialog>([&](QDialog* d) {
            // Three blanks rather than an empty text, so the check has to trim before it tests for
            // emptiness.
            d->findChild<QLineEdit*>(QStringLiteral("TaskDescription"))->setText(QStringLiteral("   "));
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
            // An accepted dialog would already be hidden at this point.
            stayed = d->isVisible();
            // This toast belongs to the dialog, not to the page, which is why the page's own list
            // is expected to be empty at the end.
            shown = toastTextsOn(d);
            // The refused save left the dialog open, so it has to be closed here.
            d->reject();
        });
        f.page().addTaskDialog();
        QVERIFY(stayed);
        QCOMPARE(shown, (QStringList{"Task description required", "Describe the task before saving."}));
        QVERIFY(f.store().getTasks(StaffFixture::kTenant).isEmpty());
        QCOMPARE(f.toasts(), QStringList());
    }

    // Each dialog checks its key when it runs: view-only refuses the write ("Restricted"); a
    // locked payroll key keeps its registers and payslips shut.
    void dialogsCheckTheirKey_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("key");
        // Cast to AccessLevel in the test: 0 is locked, 1 is view-only.
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("detail");
        const QString viewOnly = QStringLiteral("Your role can view these records but not change them.");
        const QString shut = QStringLiteral("Your current role cannot open this register.");
        QTest::newRow("member editor") << "editor"
                                       << "staff.directory" << 1 << viewOnly;
        QTest::newRow("clock in") << "clock in"
                                  << "staff.attendance" << 1 << viewOnly;
        QTest::newRow("task") << "task"
                              << "staff.tasks" << 1 << viewOnly;
        QTest::newRow("payroll run") << "payroll"
                                     << "staff.payroll" << 1 << viewOnly;
        // View-only is enough to open this register, so the refusal comes from its record button;
        // the locked row below never gets that far.
        QTest::newRow("remittance, payroll view-only") << "remittance"
                                                       << "staff.payroll" << 1 << viewOnly;
        QTest::newRow("remittance, payroll locked") << "remittance"
                                                    << "staff.payroll" << 0 << shut;
        QTest::newRow("payslip, payroll locked") << "payslip"
                                                 << "staff.payroll" << 0 << shut;
    }
    void dialogsCheckTheirKey()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, key);
        QFETCH(int, level);
        QFETCH(QString, detail);
        StaffFixture f;
        QVERIFY(f.open());
        // Member and payroll record are stored before the operator's right is narrowed, so the
        // dialogs have something to work on and a refusal is not due to an empty team.
        f.member(QStringLiteral("Otieno"), [](StaffMember& m) { m.basic_salary = 50000; });
        PayrollRecord pay;
        pay.id = VaultCore::newUuid();
        pay.tenant_id = StaffFixture::kTenant;
        pay.staff_name = QStringLiteral("Otieno");
        pay.pay_period = QStringLiteral("2026-03");
        pay.basic_salary = 50000;
        pay.net_pay = 39029.15;
        QVERIFY(f.store().upsertPayrollRecord(pay, false));
        QVERIFY(f.operateAs({{key, AccessLevel(level)}}));
        // Compared again at the end, so the check holds whatever number of shifts the fixture
        // starts with.
        const int shifts = f.store().getAttendances(StaffFixture::kTenant).size();
        QStringList opened;
        QStringList inside;
        // Only the remittance register opens, view-only: its record button is refused there.
        f.whenShown<QDialog>([&](QDialog* d) {
            // Noted first, so a dialog that should have been refused still shows up in opened.
            opened << d->windowTitle();
            // A dialog without a button of this name is simply closed.
            if (auto* record = d->findChild<QPushButton*>(QStringLiteral("PrimaryBtn"))) {
                record->click();
                inside = toastTextsOn(d);
            }
            d->reject();
        });
        if (dialog == QLatin1String("editor"))
            f.page().openStaffDialog(nullptr);
        else if (dialog == QLatin1String("clock in"))
            f.page().clockInDialog();
        else if (dialog == QLatin1String("task"))
            f.page().addTaskDialog();
        else if (dialog == QLatin1String("payroll"))
            f.page().runPayrollDialog();
        else if (dialog == QLatin1String("remittance"))
            f.page().openStatutoryRemittanceDialog();
        else
            f.page().exportPayslipPdf(pay);
        // Runs the event loop briefly so that a dialog shown late still reaches the handler before
        // opened is checked.
        QTest::qWait(30);
        if (dialog == QLatin1String("remittance") && level == 1) {
            QCOMPARE(opened.size(), 1);
            QCOMPARE(inside, (QStringList{"Restricted", detail}));
            QVERIFY(f.store().getStatutoryRemittanceVouchers(StaffFixture::kTenant).empty());
        } else {
            // A refused action shows no dialog at all, and the warning appears on the page.
            QCOMPARE(opened, QStringList());
            QCOMPARE(f.toasts(), (QStringList{"Restricted", detail}));
        }
        QCOMPARE(f.store().getAttendances(StaffFixture::kTenant).size(), shifts);
        QVERIFY(f.store().getTasks(StaffFixture::kTenant).isEmpty());
        // The one record is the seeded one: the refused payroll run added nothing.
        QCOMPARE(f.store().getPayrollRecords(StaffFixture::kTenant).size(), 1);
    }

    // With no members both send the user to the editor, after the warning.
    void noMembersOpenTheEditor_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("detail");
        QTest::newRow("clock in") << "clock in"
                                  << "Create a staff profile before recording shifts.";
        QTest::newRow("task") << "task"
                              << "Create a staff profile before assigning tasks.";
        QTest::newRow("payroll") << "payroll"
                                 << "Create a staff profile before recording payroll.";
    }
    void noMembersOpenTheEditor()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, detail);
        StaffFixture f;
        QVERIFY(f.open());
        // Empties the team, whatever members the fixture opened with.
        for (const StaffMember& m : f.store().getStaffMembers(StaffFixture::kTenant))
            QVERIFY(f.store().deleteStaffMember(StaffFixture::kTenant, m.id));
        QString editorTitle;
        QStringList toastsThen;
        // Waits for the editor's own type, so another dialog cannot pass for it.
        f.whenShown<StaffMemberEditor>([&](StaffMemberEditor* d) {
            editorTitle = d->windowTitle();
            // Read while the editor is open, which proves that the warning came before it and not
            // after it closed.
            toastsThen = f.toasts();
            d->reject();
        });
        if (dialog == QLatin1String("clock in"))
            f.page().clockInDialog();
        else if (dialog == QLatin1String("task"))
            f.page().addTaskDialog();
        else
            f.page().runPayrollDialog();
        // Stays empty, and so fails, if the editor never opened.
        QCOMPARE(editorTitle, QStringLiteral("Add Team Member"));
        QCOMPARE(toastsThen, (QStringList{"Add a team member first", detail}));
        QVERIFY(f.store().getAttendances(StaffFixture::kTenant).isEmpty());
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in this .cpp.
ZUVENIKA_TEST_MAIN(TstStaffShiftsTasks)
#include "tst_staffshiftstasks.moc"
