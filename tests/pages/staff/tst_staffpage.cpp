// The team page's shell: its texts, the KPI figures and segment badges, the gates of the staff
// keys, the shift and task row actions on the stored records, the department prompt, refused
// writes, the role preview and one refresh for a burst of store changes.
#include "ModalDriver.h"
#include "RawSqlite.h"
#include "StaffFixture.h"
#include "TestRegistry.h"

#include "CallLog.h"
#include "store/staff/Department.h"
#include "ui/theme/Theme.h"

#include <QInputDialog>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Reads the titles from the model, not the view, so a column the view hides is still in the list.
// The order is the model's column order.
QStringList staffColumnTitles(QTableView* table)
{
    QStringList out;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        out << table->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

// "staff.attendance=1,staff.cards=0" as levels.
QMap<QString, AccessLevel> staffLevelsFrom(const QString& text)
{
    // An empty text gives an empty map, since SkipEmptyParts drops the blank piece. A pair must
    // hold "=", because kv.at(1) needs a second part. The example above gives staff.attendance
    // level 1 and staff.cards level 0, which the gate rows call view-only and locked. The number
    // is cast unchecked, and a key named twice keeps its last level.
    QMap<QString, AccessLevel> out;
    for (const QString& pair : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList kv = pair.split(u'=');
        out.insert(kv.at(0), AccessLevel(kv.at(1).toInt()));
    }
    return out;
}

// Which of these are shown: "1" shown, "0" hidden, one a widget.
QString staffShown(std::initializer_list<const QWidget*> widgets)
{
    // isVisibleTo asks whether the widget would show once its window does, so the answer doesn't
    // depend on the window being on screen. A widget inside a hidden parent reads "0". The
    // pointers must not be null here, unlike in staffEnabled.
    QString out;
    for (const QWidget* w : widgets)
        out += w->isVisibleTo(w->window()) ? u'1' : u'0';
    return out;
}

// One digit a widget, in the order given: "1" for enabled. A null pointer reads "0", the same as a
// disabled widget, and so does a widget whose parent is disabled.
QString staffEnabled(std::initializer_list<const QWidget*> widgets)
{
    QString out;
    for (const QWidget* w : widgets)
        out += w && w->isEnabled() ? u'1' : u'0';
    return out;
}

// One digit a segment, in index order, so "110111" says that segment 2 is hidden and the other
// five are shown.
QString staffSegmentsShown(const SegmentedBar* bar)
{
    QString out;
    for (int i = 0; i < bar->segmentCount(); ++i)
        out += bar->isSegmentVisible(i) ? u'1' : u'0';
    return out;
}

// Runs one of the page's writes by its name in the tables below.
void runStaffWrite(StaffPage& page, const QString& write, const AttendanceRecord& shift, const TaskItem& task)
{
    // Calls the page's methods directly, so the state of their buttons plays no part. The copy,
    // save and delete of a role take no argument and work on the selected role, so the caller
    // selects one first. A name not matched above the last else runs the delete: a new write needs
    // its own branch before it.
    if (write == QLatin1String("clock out"))
        page.clockOut(shift);
    else if (write == QLatin1String("mark done"))
        page.markTaskDone(task);
    else if (write == QLatin1String("department"))
        page.promptNewDepartment();
    else if (write == QLatin1String("new role"))
        page.createNewRoleDialog();
    else if (write == QLatin1String("copy role"))
        page.duplicateSelectedRole();
    else if (write == QLatin1String("save role"))
        page.saveSelectedRolePermissions();
    else
        page.deleteSelectedRole();
}

// The page's writes: the right each checks and the table it writes.
void addStaffWrites()
{
    // Shared by two tests: writesCheckTheirKey fetches "write" and "key",
    // refusedWritesShowNotSaved fetches "write" and "table". The values under "write" must match
    // the names compared in runStaffWrite, while the row tag is free text: the row tagged "new
    // department" runs "department".
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("table");
    QTest::newRow("clock out") << "clock out"
                               << "staff.attendance"
                               << "attendances";
    QTest::newRow("mark done") << "mark done"
                               << "staff.tasks"
                               << "tasks";
    QTest::newRow("new department") << "department"
                                    << "staff.directory"
                                    << "departments";
    QTest::newRow("new role") << "new role"
                              << "staff.roles"
                              << "roles";
    QTest::newRow("copy role") << "copy role"
                               << "staff.roles"
                               << "roles";
    QTest::newRow("save role") << "save role"
                               << "staff.roles"
                               << "roles";
    QTest::newRow("delete role") << "delete role"
                                 << "staff.roles"
                                 << "roles";
}

} // namespace

// Each test builds its own StaffFixture as a local, so what one row seeds is gone before the next.
// Qt Test pairs a slot with the _data slot of the same name and runs it once for each row. The
// tests reach the page's inner widgets through T and the page's own methods through f.page().
class TstStaffPage : public QObject
{
    Q_OBJECT
    using T = StaffPageTestAccess;

private slots:
    // Runs once, before the first test, so the pages built later get the themed application.
    void initTestCase() { Theme::apply(*qApp, false); }
    // Runs before each data row too. The tests that expect no "StaffPage::" entry in the log rely
    // on it, as an entry left by an earlier row would fail them.
    void init() { CallLog::clear(); }

    void texts_data()
    {
        // "part" is a kind, or a kind with an index after it, such as "toolbar 3". The texts are
        // compared whole and in order, leading spaces included. "&&" is how Qt writes a plain
        // ampersand in a button's text, so it stands doubled in the buttons and single in the
        // segment labels.
        QTest::addColumn<QString>("part");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("header buttons") << "header"
                                        << QStringList{"  Verify QR", "  + Dept", "  Advances && Loans",
                                                       "  Team Member"};
        QTest::newRow("segments") << "segments"
                                  << QStringList{
                                         "Team Directory", "ID & Business Cards", "Shifts & Attendance", "Daily Tasks",
                                         "Payroll",        "Roles & Permissions"};
        QTest::newRow("directory toolbar")
            << "toolbar 0" << QStringList{"  Sales Quotas && Bonus", "  Staff Expense Claims && Petty Imprest (CLM)"};
        QTest::newRow("cards toolbar") << "toolbar 1"
                                       << QStringList{"  Batch Export Team Job IDs (A4 PDF)",
                                                      "  Batch Export Business Cards (A4 PDF)",
                                                      "  Verify Scanned Card"};
        QTest::newRow("shifts toolbar") << "toolbar 2"
                                        << QStringList{"  Shift Cash-Count Sheet (CSH-CNT)", "  Clock In Team Member"};
        QTest::newRow("tasks toolbar") << "toolbar 3"
                                       << QStringList{"  Welfare && Chama Shares (CHM)", "  Assign Task"};
        QTest::newRow("payroll toolbar") << "toolbar 4"
                                         << QStringList{"  Statutory Remittance && P9 Cards (PAY-REM)",
                                                        "  Record Salary Payment"};
        QTest::newRow("directory columns")
            << "columns 0" << QStringList{"Staff ID",       "Team Member", "Role & Title", "Department",
                                          "Monthly Salary", "Status",      "Actions"};
        QTest::newRow("card columns") << "columns 1" << QStringList{"Team Member", "Staff ID", "Card Serial & Rev",
                                                                    "Valid Until", "Photo",    "Design & Print Cards"};
        QTest::newRow("shift columns") << "columns 2"
                                       << QStringList{"Team Member", "Clocked In", "Clocked Out", "Shift Status",
                                                      "Action"};
        QTest::newRow("task columns") << "columns 3"
                                      << QStringList{"Task", "Assigned To", "Priority", "Status", "Action"};
        QTest::newRow("payroll columns") << "columns 4"
                                         << QStringList{"Month",      "Team Member", "Base Salary", "Allowances",
                                                        "Deductions", "Net Pay",     "Payslip"};
        // One entry a table, written "title|action". The action's leading spaces are trimmed
        // before the comparison, unlike those of the toolbar buttons.
        QTest::newRow("empty states") << "empty"
                                      << QStringList{"No team members yet|Add First Team Member",
                                                     "Add a team member to issue credentials|Add Team Member",
                                                     "No shifts recorded yet|Clock In Team Member",
                                                     "No tasks assigned yet|Assign First Task",
                                                     "No payroll entries yet|Record Salary Payment"};
        QTest::newRow("roles page") << "roles"
                                    << QStringList{" + New Role",
                                                   " Copy",
                                                   "All View-Only",
                                                   "Unlock All",
                                                   "  Save Role Permissions",
                                                   "Menu / Submenu Feature",
                                                   "What It Controls",
                                                   "Access Permission",
                                                   "My Account Default"};
    }
    void texts()
    {
        QFETCH(QString, part);
        QFETCH(QStringList, texts);
        StaffFixture f;
        QVERIFY(f.open());
        T& a = f.a();
        QStringList got;
        // An unknown part falls through to the last branch, which reads the roles page.
        if (part == QLatin1String("header")) {
            for (QPushButton* b : {a.verifyButton(), a.departmentButton(), a.advancesButton(), a.addMemberButton()})
                got << b->text();
        } else if (part == QLatin1String("segments")) {
            for (int i = 0; i < a.segments()->segmentCount(); ++i)
                got << a.segments()->segmentLabel(i);
        } else if (part.startsWith(QLatin1String("toolbar"))) {
            // "toolbar " and "columns " are both eight characters long, so mid(8) leaves the
            // index: "toolbar 3" gives 3.
            QWidget* tab = a.stack()->widget(part.mid(8).toInt());
            // Direct children only: buttons that sit deeper, inside the tab's child widgets, stay
            // out of the list. They come in the tab's child order, which the expected texts
            // follow.
            for (QPushButton* b : tab->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
                got << b->text();
        } else if (part.startsWith(QLatin1String("columns"))) {
            // The index becomes a T::Table by a cast, so the numbers in the "columns" rows must
            // follow the order of that enum.
            got = staffColumnTitles(a.view(T::Table(part.mid(8).toInt())));
        } else if (part == QLatin1String("empty")) {
            // Walks the enum as integers from Directory to Payroll, so its values must be
            // consecutive. The expected texts give the order: directory, cards, attendance, tasks,
            // payroll.
            for (int t = T::Directory; t <= T::Payroll; ++t)
                got << a.emptyState(T::Table(t))->titleText()->text() + u'|'
                        + a.emptyState(T::Table(t))->action()->text().trimmed();
        } else {
            // Nine texts in all: five buttons, the three headers of the matrix, then the first
            // entry of the preview selector, which stands for no preview.
            got << a.newRoleButton()->text() << a.copyRoleButton()->text() << a.allViewOnlyButton()->text()
                << a.unlockAllButton()->text() << a.saveRoleButton()->text();
            for (int c = 0; c < 3; ++c)
                got << a.matrixTable()->horizontalHeaderItem(c)->text();
            got << a.previewSelector()->itemText(0);
        }
        QCOMPARE(got, texts);
    }

    void figuresAndBadges_data()
    {
        // "shop" names what the test seeds, not a shop of the store. The "badges" lists hold five
        // entries, for the segments before the roles. In these rows a zero shows as "0" on the
        // directory badge and as an empty text on the other four.
        QTest::addColumn<QString>("shop");
        QTest::addColumn<QStringList>("kpis");
        QTest::addColumn<QStringList>("badges"); // the roles badge is checked apart
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("row");       // the first row's texts, "" for none
        QTest::addColumn<QStringList>("cells"); // the pills and buttons of its widget cells
        // This name matches no seeding branch, so nothing is stored. The empty "row" sends the
        // test to check the empty state of all five tables instead of a first row.
        QTest::newRow("empty tenant") << "empty" << QStringList{"0", "0", "0", "KES 0"}
                                      << QStringList{"0", "", "", "", ""} << int(T::Directory) << QString()
                                      << QStringList();
        // Status and Actions hold widgets, so their texts in the row are empty and the row ends in
        // "||". The pill and the two buttons are listed in the cells instead.
        QTest::newRow("an inactive member counts")
            << "inactive" << QStringList{"1", "0", "0", "KES 0"} << QStringList{"1", "1", "", "", ""}
            << int(T::Directory) << "—|  Wanjiru Kamau|Staff|General|KES 0.00||"
            << QStringList{"Inactive", " Edit", " ID && Cards"};
        // The page compares the status by exact case: "Completed" still counts in the KPI and the
        // badge, shows the "Open" pill and offers Mark Done. The next row, in lower case, has none
        // of these.
        QTest::newRow("Completed with a capital C is open")
            << "Completed" << QStringList{"0", "0", "1", "KES 0"} << QStringList{"0", "", "", "1", ""} << int(T::Tasks)
            << "Restock the shelves|Achieng Odhiambo|||" << QStringList{"Medium", "Open", " Mark Done"};
        // A finished task has "—" as the text of its action cell in place of the button. The row
        // action tests look for that same dash.
        QTest::newRow("a completed task is done")
            << "completed" << QStringList{"0", "0", "0", "KES 0"} << QStringList{"0", "", "", "", ""} << int(T::Tasks)
            << "Restock the shelves|Achieng Odhiambo|||—" << QStringList{"High", "Done"};
        // 1,234,567.891 is stored. The KPI rounds it up to 1,234,568, while the row keeps two
        // decimals, 1,234,567.89, so the rounding belongs to the card alone.
        QTest::newRow("payroll total rounds to the shilling")
            << "big pay" << QStringList{"0", "0", "0", "KES 1,234,568"} << QStringList{"0", "", "", "", "1"}
            << int(T::Payroll) << "2026-02|Otieno|1,234,567.89|0.00|0.00|KES 1,234,567.89|"
            << QStringList{" Payslip PDF"};
        // Half a shilling rounds up on the card: 1,234.50 in the row, 1,235 in the KPI.
        QTest::newRow("net pay in its row")
            << "small pay" << QStringList{"0", "0", "0", "KES 1,235"} << QStringList{"0", "", "", "", "1"}
            << int(T::Payroll) << "2026-02|Otieno|1,234.50|0.00|0.00|KES 1,234.50|" << QStringList{" Payslip PDF"};
        // Times are stored in UTC and shown three hours ahead: 05:15Z reads 08:15. In the next row
        // the check-out at 13:40Z reads 16:40, without its date.
        QTest::newRow("an open shift") << "open shift" << QStringList{"0", "1", "0", "KES 0"}
                                       << QStringList{"0", "", "1", "", ""} << int(T::Attendance)
                                       << "Otieno|10 Mar, 08:15|In progress||" << QStringList{"On Shift", " Clock Out"};
        QTest::newRow("a closed shift") << "closed shift" << QStringList{"0", "0", "0", "KES 0"}
                                        << QStringList{"0", "", "", "", ""} << int(T::Attendance)
                                        << "Otieno|10 Mar, 08:15|16:40||—" << QStringList{"Completed"};
        // "this morning" can't be read as a time, so the Clocked In cell stays empty. The shift
        // still counts as open in the KPI and the badge, and can be clocked out.
        QTest::newRow("an unreadable check-in leaves its cell empty")
            << "bad check-in" << QStringList{"0", "1", "0", "KES 0"} << QStringList{"0", "", "1", "", ""}
            << int(T::Attendance) << "Otieno||In progress||" << QStringList{"On Shift", " Clock Out"};
    }
    void figuresAndBadges()
    {
        QFETCH(QString, shop);
        QFETCH(QStringList, kpis);
        QFETCH(QStringList, badges);
        QFETCH(int, table);
        QFETCH(QString, row);
        QFETCH(QStringList, cells);
        StaffFixture f;
        QVERIFY(f.open());
        // The comparison without case takes both "Completed" and "completed", and the name itself
        // is passed on as the task's status. Only the exact lower-case name gets the high
        // priority, which tells the two rows' pills apart.
        if (shop == QLatin1String("inactive"))
            f.member(QStringLiteral("Wanjiru Kamau"), [](StaffMember& m) { m.status = QStringLiteral("inactive"); });
        else if (shop.compare(QLatin1String("completed"), Qt::CaseInsensitive) == 0)
            f.task(QStringLiteral("Restock the shelves"), shop,
                   shop == QLatin1String("completed") ? QStringLiteral("high") : QStringLiteral("medium"));
        else if (shop == QLatin1String("big pay"))
            f.pay(QStringLiteral("Otieno"), QStringLiteral("2026-02"), 1234567.891);
        else if (shop == QLatin1String("small pay"))
            f.pay(QStringLiteral("Otieno"), QStringLiteral("2026-02"), 1234.5);
        else if (shop == QLatin1String("open shift"))
            f.shift(QStringLiteral("Otieno"), QStringLiteral("2026-03-10T05:15:00Z"));
        else if (shop == QLatin1String("closed shift"))
            f.shift(QStringLiteral("Otieno"), QStringLiteral("2026-03-10T05:15:00Z"),
                    QStringLiteral("2026-03-10T13:40:00Z"));
        else if (shop == QLatin1String("bad check-in"))
            f.shift(QStringLiteral("Otieno"), QStringLiteral("this morning"));
        T& a = f.a();
        QCOMPARE(a.kpiValues(), kpis);
        QStringList got = a.badges();
        // takeLast() also removes the roles badge, which leaves the five entries that the next
        // line compares. Its figure is checked against the store's own count of roles, so the
        // table needn't know how many roles a new tenant has.
        QCOMPARE(got.takeLast(), QString::number(f.store().getRoles(StaffFixture::kTenant).size()));
        QCOMPARE(got, badges);
        const auto t = T::Table(table);
        // With no row expected, every table from Directory to Payroll must show its empty state,
        // not just the one named in the row.
        if (row.isEmpty()) {
            for (int i = T::Directory; i <= T::Payroll; ++i)
                QVERIFY2(a.showsEmptyState(T::Table(i)), qPrintable(QString::number(i)));
            return;
        }
        QVERIFY(!a.showsEmptyState(t));
        QCOMPARE(a.rows(t), 1);
        QCOMPARE(a.rowText(t, 0), row);
        QStringList widgets;
        // Gathers the texts of the row's widget cells from all columns. Both lists are sorted
        // before they are compared, so the order of pills and buttons across the row is not
        // checked.
        for (int c = 0; c < a.model(t)->columnCount(); ++c)
            widgets << a.cellTexts(t, 0, c);
        std::sort(widgets.begin(), widgets.end());
        std::sort(cells.begin(), cells.end());
        QCOMPARE(widgets, cells);
    }

    void gates_data()
    {
        // "levels" sets just the keys it names; the expected values show the rest at full access.
        // The other columns are strings of "1" and "0" in the order their comments give. With
        // "staff.attendance=0", "110111" hides segment 2, "1011" hides card 1 and "011" disables
        // Clock In.
        QTest::addColumn<QString>("levels");
        QTest::addColumn<QString>("segments"); // shown segments
        QTest::addColumn<bool>("bar");
        QTest::addColumn<QString>("kpis");       // shown cards
        QTest::addColumn<QString>("header");     // Verify QR, + Dept, Team Member shown
        QTest::addColumn<QString>("toolbar");    // Clock In, Assign Task, Record Salary Payment enabled
        QTest::addColumn<QString>("columns");    // Monthly Salary and Actions shown
        QTest::addColumn<QString>("rowActions"); // Clock Out enabled, Edit enabled, ID & Cards present
        // The empty text is replaced by "staff.roles=2" in the test, so this row too runs under a
        // role made for it.
        QTest::newRow("full access") << ""
                                     << "111111" << true << "1111"
                                     << "111"
                                     << "111"
                                     << "11"
                                     << "111";
        // View-only keeps the attendance segment and its card. What goes is the use of Clock In
        // and of the row's Clock Out, both still there but disabled.
        QTest::newRow("attendance view-only") << "staff.attendance=1"
                                              << "111111" << true << "1111"
                                              << "111"
                                              << "011"
                                              << "11"
                                              << "011";
        QTest::newRow("attendance locked") << "staff.attendance=0"
                                           << "110111" << true << "1011"
                                           << "111"
                                           << "011"
                                           << "11"
                                           << "011";
        // Only staff.tasks is left. One segment needs no bar, so the bar is hidden while the
        // content stays, and Assign Task is the one toolbar button of the three still enabled.
        QTest::newRow("one key left")
            << "staff.directory=0,staff.cards=0,staff.attendance=0,staff.payroll=0,staff.roles=0"
            << "000100" << false << "0010"
            << "000"
            << "010"
            << "00"
            << "000";
        // Verify QR goes with the cards key, + Dept and Team Member with the directory key. With
        // cards locked and editing not allowed, the directory has no row action left and its
        // Actions column is hidden.
        QTest::newRow("directory view-only, cards locked") << "staff.directory=1,staff.cards=0"
                                                           << "101111" << true << "1111"
                                                           << "000"
                                                           << "111"
                                                           << "10"
                                                           << "100";
        // The counterpart of the row above: view-only cards are enough for Verify QR and for the
        // ID & Cards button, so the Actions column is back although Edit stays disabled.
        QTest::newRow("cards view-only") << "staff.directory=1,staff.cards=1"
                                         << "111111" << true << "1111"
                                         << "100"
                                         << "111"
                                         << "11"
                                         << "101";
        // With no segment left, the bar, the four cards and the container around the stack are all
        // hidden.
        QTest::newRow("every staff key locked")
            << "staff.directory=0,staff.cards=0,staff.attendance=0,staff.tasks=0,staff.payroll=0,staff.roles=0"
            << "000000" << false << "0000"
            << "000"
            << "000"
            << "00"
            << "000";
        // The payroll key reaches beyond its own segment: it also hides the fourth KPI card and
        // the directory's Monthly Salary column.
        QTest::newRow("payroll locked") << "staff.payroll=0"
                                        << "111101" << true << "1110"
                                        << "111"
                                        << "110"
                                        << "01"
                                        << "111";
    }
    void gates()
    {
        QFETCH(QString, levels);
        QFETCH(QString, segments);
        QFETCH(bool, bar);
        QFETCH(QString, kpis);
        QFETCH(QString, header);
        QFETCH(QString, toolbar);
        QFETCH(QString, columns);
        QFETCH(QString, rowActions);
        StaffFixture f;
        QVERIFY(f.open());
        // The open shift gives the attendance table a first row with a Clock Out button, which the
        // row action check below reads at every level.
        f.shift(QStringLiteral("Otieno"), QStringLiteral("2026-03-10T05:15:00Z"));
        // Brian, who operates the shop, is the directory's one member.
        QVERIFY(f.operateAs(staffLevelsFrom(levels.isEmpty() ? QStringLiteral("staff.roles=2") : levels)));
        T& a = f.a();
        f.page().show();
        QCOMPARE(staffSegmentsShown(a.segments()), segments);
        QCOMPARE(a.segments()->isVisibleTo(&f.page()), bar);
        // The container is shown exactly when at least one segment is.
        QCOMPARE(a.stack()->parentWidget()->isVisibleTo(&f.page()), segments.contains(u'1'));
        // While a segment is shown, the stack and the bar point at the same index and that index
        // is a visible segment. With just staff.tasks left, the current one therefore has to be 3,
        // not the hidden 0. With none shown there is nothing to agree on, so the check is skipped.
        if (segments.contains(u'1')) {
            QCOMPARE(a.stack()->currentIndex(), a.segments()->currentIndex());
            QVERIFY(a.segments()->isSegmentVisible(a.segments()->currentIndex()));
        }
        QCOMPARE(staffShown({a.kpiCard(0), a.kpiCard(1), a.kpiCard(2), a.kpiCard(3)}), kpis);
        QCOMPARE(staffShown({a.verifyButton(), a.departmentButton(), a.addMemberButton()}), header);
        // Checked without a column of its own: this button stays shown in every row, also with the
        // six staff keys locked.
        QVERIFY(a.advancesButton()->isVisibleTo(&f.page()));
        QCOMPARE(staffEnabled({a.clockInButton(), a.assignTaskButton(), a.recordPayButton()}), toolbar);
        // Columns 4 and 6 of the directory are Monthly Salary and Actions. The question is about
        // hidden columns, so the digits are turned round to read "1" for shown.
        QCOMPARE(QString(a.view(T::Directory)->isColumnHidden(4) ? u'0' : u'1')
                     + (a.view(T::Directory)->isColumnHidden(6) ? u'0' : u'1'),
                 columns);
        QString rows;
        // Clock Out and Edit are used without a null check: they must exist in row 0 at every
        // level, at most disabled, even when their segment or column is hidden. ID & Cards may be
        // missing altogether, so its line tests the pointer instead.
        rows += a.cellButton(T::Attendance, 0, 4, QStringLiteral(" Clock Out"))->isEnabled() ? u'1' : u'0';
        rows += a.cellButton(T::Directory, 0, 6, QStringLiteral(" Edit"))->isEnabled() ? u'1' : u'0';
        rows += a.cellButton(T::Directory, 0, 6, QStringLiteral(" ID && Cards")) ? u'1' : u'0';
        QCOMPARE(rows, rowActions);
        // The empty states' actions follow their toolbar twins.
        QCOMPARE(staffEnabled({a.emptyState(T::Attendance)->action(), a.emptyState(T::Tasks)->action(),
                               a.emptyState(T::Payroll)->action()}),
                 toolbar);
    }

    void kpiCardClicks_data()
    {
        // Card and segment indexes differ: card 3 leads to segment 4 (payroll) and card 1 to
        // segment 2 (shifts). In the last row segment 2 is hidden, so the click leaves the current
        // segment at 0.
        QTest::addColumn<QString>("levels");
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("segment"); // current afterwards
        QTest::newRow("payroll card") << "staff.roles=2" << 3 << 4;
        QTest::newRow("shifts card") << "staff.roles=2" << 1 << 2;
        QTest::newRow("card of a hidden segment") << "staff.attendance=0" << 1 << 0;
    }
    void kpiCardClicks()
    {
        QFETCH(QString, levels);
        QFETCH(int, card);
        QFETCH(int, segment);
        StaffFixture f;
        QVERIFY(f.open());
        QVERIFY(f.operateAs(staffLevelsFrom(levels)));
        T& a = f.a();
        f.page().show();
        // The start must be segment 0, or the last row could not show that the click changed
        // nothing.
        QCOMPARE(a.segments()->currentIndex(), 0);
        QTest::mouseClick(a.kpiCard(card), Qt::LeftButton);
        QCOMPARE(a.segments()->currentIndex(), segment);
    }

    // An empty state's action below its level opens nothing, nor does its toolbar twin's opener
    // run by another road.
    void emptyStateActionsBelowTheirLevel_data()
    {
        // The cards table's empty state adds a team member, so the key that guards it is
        // staff.directory, not staff.cards.
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("key");
        QTest::newRow("add first member") << int(T::Cards) << "staff.directory";
        QTest::newRow("clock in") << int(T::Attendance) << "staff.attendance";
        QTest::newRow("assign task") << int(T::Tasks) << "staff.tasks";
        QTest::newRow("record pay") << int(T::Payroll) << "staff.payroll";
    }
    void emptyStateActionsBelowTheirLevel()
    {
        QFETCH(int, table);
        QFETCH(QString, key);
        StaffFixture f;
        QVERIFY(f.open());
        QVERIFY(f.operateAs({{key, AccessLevel::ViewOnly}}));
        T& a = f.a();
        // Emits the signal itself, because at this level the action's button is disabled and a
        // click on it would do nothing. This way the handler's own check is what gets tested.
        emit a.emptyState(T::Table(table))->actionClicked();
        QCOMPARE(CallLog::matching(QStringLiteral("StaffPage::")), QStringList());
        // The toast list holds a title and then its text. value(0) gives an empty string when
        // there was no toast, so the comparison fails in the normal way instead of reading past
        // the end.
        QCOMPARE(f.toasts().value(0), QStringLiteral("Restricted"));
    }

    // Every write checks its key when it runs, also when reached with its button disabled.
    void writesCheckTheirKey_data() { addStaffWrites(); }
    void writesCheckTheirKey()
    {
        QFETCH(QString, write);
        QFETCH(QString, key);
        StaffFixture f;
        QVERIFY(f.open());
        const AttendanceRecord shift = f.shift(QStringLiteral("Otieno"), QStringLiteral("2026-03-10T05:15:00Z"));
        const TaskItem task = f.task(QStringLiteral("Count the float"));
        QVERIFY(f.operateAs({{key, AccessLevel::ViewOnly}}));
        T& a = f.a();
        // The test's own role is custom: selected, it would be editable with full access.
        QVERIFY(a.selectRole(QStringLiteral("Staff Test Role")));
        QVERIFY(!a.selectedRole().is_system);
        // Counted before the write, so that a role created or deleted despite the key shows up as
        // a difference at the end.
        const int roles = f.store().getRoles(StaffFixture::kTenant).size();
        // A refused write must stop before it asks anything. Should a dialog open after all, it is
        // noted and rejected at once, so that the test fails instead of waiting on a modal dialog.
        bool asked = false;
        f.whenShown<QDialog>([&](QDialog* d) {
            asked = true;
            d->reject();
        });
        runStaffWrite(f.page(), write, shift, task);
        // Lets the event loop run for a moment, so a dialog that opens after the call has returned
        // is noticed too.
        QTest::qWait(30);
        QVERIFY(!asked);
        QCOMPARE(f.toasts().value(0), QStringLiteral("Restricted"));
        // Reads the records back from the store, not from the page: the shift must still be open,
        // the task still "pending" and the number of roles the same.
        AttendanceRecord storedShift;
        QVERIFY(f.store().findAttendance(StaffFixture::kTenant, shift.id, &storedShift));
        QVERIFY(storedShift.isOpen());
        TaskItem storedTask;
        QVERIFY(f.store().findTask(StaffFixture::kTenant, task.id, &storedTask));
        QCOMPARE(storedTask.status, QStringLiteral("pending"));
        QCOMPARE(f.store().getRoles(StaffFixture::kTenant).size(), roles);
    }

    // Clock Out and Mark Done change the stored record once; a record closed or gone meanwhile
    // stops the action with "Record changed" and the list refreshed.
    void rowActionsOnTheStoredRecord_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("meanwhile");
        // Two actions by three events give six rows, tagged for example "clock out, gone".
        for (const char* action : {"clock out", "mark done"})
            for (const char* meanwhile : {"nothing", "closed", "gone"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(action), QLatin1String(meanwhile))))
                    << QString::fromLatin1(action) << QString::fromLatin1(meanwhile);
    }
    void rowActionsOnTheStoredRecord()
    {
        QFETCH(QString, action);
        QFETCH(QString, meanwhile);
        StaffFixture f;
        QVERIFY(f.open());
        // The shift and the task are both stored in every row; this flag chooses which table,
        // button and record the rest of the test looks at.
        const bool shifts = action == QLatin1String("clock out");
        const AttendanceRecord shift = f.shift(QStringLiteral("Otieno"), QStringLiteral("2026-03-10T05:15:00Z"));
        const TaskItem task = f.task(QStringLiteral("Count the float"));
        T& a = f.a();
        f.page().show();
        const T::Table table = shifts ? T::Attendance : T::Tasks;
        // The action column is number 4 in both tables. The button is fetched before the record is
        // changed below, so the click acts on what the list showed earlier.
        QPushButton* button =
            a.cellButton(table, 0, 4, shifts ? QStringLiteral(" Clock Out") : QStringLiteral(" Mark Done"));
        QVERIFY(button);
        // The closing time, 05:50, differs on purpose from the 06:00 that a successful Clock Out
        // writes. A click that overwrote the stored shift would be seen in the check further down.
        if (meanwhile == QLatin1String("closed")) {
            AttendanceRecord closed = shift;
            closed.check_out = QStringLiteral("2026-03-10T05:50:00Z");
            TaskItem done = task;
            done.status = QStringLiteral("completed");
            QVERIFY(shifts ? f.store().upsertAttendance(closed, false) : f.store().upsertTask(done, false));
        } else if (meanwhile == QLatin1String("gone")) {
            // Deletes through a separate connection and not through the store, so the page gets no
            // signal from the store about it and finds out when the button is clicked.
            RawSqlite raw(f.dbPath());
            QVERIFY(raw.exec(shifts ? QStringLiteral("DELETE FROM attendances") : QStringLiteral("DELETE FROM tasks")));
        }
        // Taken after the record was changed, so the higher count checked below comes from the
        // click.
        const int before = a.refreshCount();
        button->click();
        if (meanwhile == QLatin1String("nothing")) {
            QCOMPARE(f.toasts(),
                     shifts ? (QStringList{"Clocked out", "Otieno"})
                            : (QStringList{"Task completed", "Count the float"}));
            if (shifts) {
                // The clock-out time is compared with a fixed value, so the test depends on the
                // fixture's clock standing at 06:00Z. Clocking out writes check_out and leaves
                // check_in and status as they were stored.
                AttendanceRecord stored;
                QVERIFY(f.store().findAttendance(StaffFixture::kTenant, shift.id, &stored));
                QCOMPARE(stored.check_out, QStringLiteral("2026-03-10T06:00:00Z"));
                QCOMPARE(stored.check_in, shift.check_in);
                QCOMPARE(stored.status, shift.status);
            } else {
                // Marking done sets the status and, from the same clock, completed_at. The title
                // must come through the write unchanged.
                TaskItem stored;
                QVERIFY(f.store().findTask(StaffFixture::kTenant, task.id, &stored));
                QCOMPARE(stored.status, QStringLiteral("completed"));
                QCOMPARE(stored.completed_at, QStringLiteral("2026-03-10T06:00:00Z"));
                QCOMPARE(stored.title, task.title);
            }
            // The page refreshes after a store change in a later turn of the event loop, so the
            // row is read after settle(). The dash at its end shows that the button is gone.
            f.settle();
            QCOMPARE(a.rowText(table, 0).endsWith(QStringLiteral("—")), true);
            return;
        }
        QCOMPARE(f.toasts(),
                 (QStringList{"Record changed",
                              "This record changed since the list was shown; the list has been refreshed."}));
        // Read without settle() in between: on a changed record the action refreshes the list
        // itself, before it returns, and doesn't leave it to the deferred refresh.
        QVERIFY(a.refreshCount() > before);
        if (meanwhile == QLatin1String("closed")) {
            AttendanceRecord stored;
            // For a task !shifts is true and these two lines pass without a lookup. For a shift,
            // the stored time must still be the 05:50 set meanwhile.
            QVERIFY(!shifts || f.store().findAttendance(StaffFixture::kTenant, shift.id, &stored));
            QVERIFY(!shifts || stored.check_out == QStringLiteral("2026-03-10T05:50:00Z"));
            QCOMPARE(a.rowText(table, 0).endsWith(QStringLiteral("—")), true);
        } else {
            // The deleted record was the table's only row, so the refreshed list is empty.
            QCOMPARE(a.rows(table), 0);
        }
    }

    void departmentPrompt_data()
    {
        // "toast" also decides the outcome in the store: an empty list means no department was
        // added. The name is trimmed, so "  Bakery  " is stored as "Bakery" and a name of spaces
        // counts as none, confirmed or not.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("named") << "  Bakery  " << true << QStringList{"Department created", "Bakery"};
        QTest::newRow("blank") << "   " << true << QStringList();
        QTest::newRow("empty") << "" << true << QStringList();
        QTest::newRow("cancelled") << "Bakery" << false << QStringList();
    }
    void departmentPrompt()
    {
        QFETCH(QString, typed);
        QFETCH(bool, confirmed);
        QFETCH(QStringList, toast);
        StaffFixture f;
        QVERIFY(f.open());
        T& a = f.a();
        const int before = f.store().getDepartments(StaffFixture::kTenant).size();
        QString title;
        // Has to be in place before the click: the dialog is opened, filled and closed within it,
        // and the title is compared straight afterwards. A prompt that never opened leaves the
        // title empty and fails there.
        f.whenShown<QInputDialog>([&](QInputDialog* d) {
            title = d->windowTitle() + u'|' + d->labelText();
            d->setTextValue(typed);
            confirmed ? d->accept() : d->reject();
        });
        a.departmentButton()->click();
        QCOMPARE(title, QStringLiteral("New Department|Department name:"));
        QCOMPARE(f.toasts(), toast);
        const QList<Department> after = f.store().getDepartments(StaffFixture::kTenant);
        // One department more when a toast is expected, otherwise the same number as before.
        QCOMPARE(after.size(), before + (toast.isEmpty() ? 0 : 1));
        if (!toast.isEmpty())
            QVERIFY(std::any_of(after.cbegin(), after.cend(), [](const Department& d) { return d.name == "Bakery"; }));
    }

    // With the store refusing, "Not saved" shows instead of each confirmation.
    void refusedWritesShowNotSaved_data() { addStaffWrites(); }
    void refusedWritesShowNotSaved()
    {
        QFETCH(QString, write);
        QFETCH(QString, table);
        StaffFixture f;
        QVERIFY(f.open());
        const AttendanceRecord shift = f.shift(QStringLiteral("Otieno"), QStringLiteral("2026-03-10T05:15:00Z"));
        const TaskItem task = f.task(QStringLiteral("Count the float"));
        // The copy, save and delete rows need a selected role to work on. It is stored before the
        // triggers exist, as they would refuse this insert as well.
        RoleDefinition custom;
        custom.id = VaultCore::newUuid();
        custom.tenant_id = StaffFixture::kTenant;
        custom.name = QStringLiteral("Night Guard");
        custom.slug = QStringLiteral("night_guard");
        custom.permissions_json = PermissionMatrix().toJsonString();
        QVERIFY(f.store().upsertRole(custom, false));
        T& a = f.a();
        QVERIFY(a.selectRole(QStringLiteral("Night Guard")));
        {
            // The triggers become part of the database file, so they also apply to the store's
            // connection. For the roles table the UPDATE one reads "refuse_UPDATE BEFORE UPDATE ON
            // roles", and RAISE(ABORT) makes the statement fail. The block ends the extra
            // connection's life before the page writes.
            RawSqlite raw(f.dbPath());
            for (const char* when : {"INSERT", "UPDATE", "DELETE"})
                QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON %2 BEGIN SELECT "
                                                "RAISE(ABORT, 'disk full'); END;")
                                     .arg(QLatin1String(when), table)));
        }
        // Confirms the department prompt with a valid name, so that the write gets as far as the
        // store. For the other writes this answer may go unused.
        f.whenShown<QInputDialog>([](QInputDialog* d) {
            d->setTextValue(QStringLiteral("Bakery"));
            d->accept();
        });
        // Without a Yes the deletion would end at its question and never reach the refusing table.
        answerMessageBox(&f.page(), QStringLiteral("DeleteRoleQuestion"), QMessageBox::Yes, nullptr);
        // Typed after the role was selected, so it differs from the stored "Night Guard". A form
        // reloaded after the refused write would show the old name again.
        a.roleName()->setText(QStringLiteral("Night Watch"));
        runStaffWrite(f.page(), write, shift, task);
        QCOMPARE(a.roleName()->text(), QStringLiteral("Night Watch")); // kept, to try again
        // The title is fixed; of the text below it the test asks just that there is one, not its
        // wording.
        const QStringList toasts = f.toasts();
        QCOMPARE(toasts.value(0), QStringLiteral("Not saved"));
        QVERIFY(!toasts.value(1).isEmpty());
    }

    // Only the owner previews a role; a staff session's forced preview is refused.
    void preview()
    {
        StaffFixture f;
        QVERIFY(f.open());
        // Full access everywhere except a locked payroll, so the payroll segment, index 4, tells
        // whether the preview is in force: hidden during it, shown before and after.
        PermissionMatrix cashier(AccessLevel::FullAccess);
        cashier.setLevel(QStringLiteral("staff.payroll"), AccessLevel::Locked, false);
        RoleDefinition role;
        role.id = VaultCore::newUuid();
        role.tenant_id = StaffFixture::kTenant;
        role.name = QStringLiteral("Till Cashier");
        role.slug = QStringLiteral("till_cashier");
        role.permissions_json = cashier.toJsonString();
        QVERIFY(f.store().upsertRole(role, false));
        T& a = f.a();
        // The role's entry has to be in the selector for findData() below, so the list is reloaded
        // here and not left to a later refresh.
        f.page().reloadRolesList(QString());
        QVERIFY(a.previewSelector()->isEnabled());
        QVERIFY(a.segments()->isSegmentVisible(4));
        // findData() gives -1 for a missing role, and index 0 is "My Account Default", so a usable
        // entry is above 0.
        const int entry = a.previewSelector()->findData(role.id);
        QVERIFY(entry > 0);
        a.previewSelector()->setCurrentIndex(entry);
        QCOMPARE(f.toasts(),
                 (QStringList{"Previewing as Till Cashier",
                              "Sidebar menus, submenus, and View-Only controls updated live."}));
        QCOMPARE(f.store().roleOverrideId(), role.id);
        QVERIFY(!a.segments()->isSegmentVisible(4));
        // The same role again: nothing.
        f.clearToasts();
        // Called directly, since setting the selector to the index it already has emits no signal.
        f.page().previewRoleChosen(entry);
        QCOMPARE(f.toasts(), QStringList());
        // The first entry ends the preview: the store's override is an empty id again and the
        // payroll segment returns.
        a.previewSelector()->setCurrentIndex(0);
        QCOMPARE(f.toasts().value(0), QStringLiteral("Restored account permissions"));
        QCOMPARE(f.store().roleOverrideId(), QString());
        QVERIFY(a.segments()->isSegmentVisible(4));
        // A preview started or ended elsewhere shows in the selector, without a toast.
        f.clearToasts();
        // Here the change starts in the store and the selector follows it. Were that update
        // handled like a user's choice, the toast list checked at the end would not be empty.
        QVERIFY(f.store().setRoleOverrideId(role.id));
        QCOMPARE(a.previewSelector()->currentIndex(), entry);
        QVERIFY(f.store().setRoleOverrideId(QString()));
        QCOMPARE(a.previewSelector()->currentText(), QStringLiteral("My Account Default"));
        QCOMPARE(f.toasts(), QStringList());
    }

    void previewRefusedInAStaffSession()
    {
        StaffFixture f;
        QVERIFY(f.open());
        // Signed in with a manager's account, not the owner's.
        UserProfile manager = f.store().userProfile();
        // The account's role is what makes this a staff session; isOwnerAccountSession() confirms
        // it before the selector is looked at.
        manager.role = QStringLiteral("manager");
        QVERIFY(f.store().saveUserProfile(manager));
        QVERIFY(!f.store().isOwnerAccountSession());
        T& a = f.a();
        QVERIFY(!a.previewSelector()->isEnabled());
        // Kept to compare the whole permission matrix afterwards, not just the override id.
        const PermissionMatrix before = f.store().activePermissions();
        // The last entry, so the forced choice is a role and not the default at index 0.
        const int entry = a.previewSelector()->count() - 1;
        {
            // Moves the selector without its signal, so the handler runs once, by the direct call
            // below. The blocker ends with the block, and signals work again from there.
            const QSignalBlocker quiet(a.previewSelector());
            a.previewSelector()->setCurrentIndex(entry);
        }
        f.page().previewRoleChosen(entry);
        QCOMPARE(f.toasts(),
                 (QStringList{"Preview not available", "Only the business owner can preview another role."}));
        // The refusal also puts the selector back to the account's default, so it doesn't name a
        // role that isn't in force.
        QCOMPARE(a.previewSelector()->currentIndex(), 0);
        QCOMPARE(f.store().roleOverrideId(), QString());
        QVERIFY(f.store().activePermissions() == before);
    }

    // A burst of store changes in one turn of the event loop refreshes the page once.
    void burstOfChangesRefreshesOnce()
    {
        StaffFixture f;
        QVERIFY(f.open());
        T& a = f.a();
        const int before = a.refreshCount();
        // The loop never returns to the event loop, so the count has not moved right after it.
        // settle() lets the deferred refresh run, and the hundred signals add one to the count,
        // not a hundred.
        for (int i = 0; i < 100; ++i)
            emit f.store().dataChanged();
        QCOMPARE(a.refreshCount(), before);
        f.settle();
        QCOMPARE(a.refreshCount(), before + 1);
    }

    // The page's register openers open their own registers: none stands in any more.
    void noStandInOpeners()
    {
        StaffFixture f;
        QVERIFY(f.open());
        f.member(QStringLiteral("Achieng Odhiambo"));
        int shown = 0;
        // The openers are taken as member pointers, so one added here must be a void method
        // without arguments, and the count of 3 below must grow with the list.
        for (void (StaffPage::*opener)() : {&StaffPage::openSalesQuotasDialog, &StaffPage::openStaffExpenseClaimsDialog,
                                            &StaffPage::openShiftCashCountDialog}) {
            // Set again before each opener is called. Rejecting the dialog lets the opener return,
            // and the counter records that a real dialog came up.
            f.whenShown<QDialog>([&shown](QDialog* d) {
                ++shown;
                d->reject();
            });
            (f.page().*opener)();
        }
        QCOMPARE(shown, 3);
        // An opener that merely logged its call would leave an entry under "StaffPage::", so the
        // list has to be empty.
        QCOMPARE(CallLog::matching(QStringLiteral("StaffPage::")), QStringList());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it, as the last line does.
ZUVENIKA_TEST_MAIN(TstStaffPage)
#include "tst_staffpage.moc"
