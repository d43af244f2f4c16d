// The team page as a user sees it in the window, at the window's own size and at 1366 x 768: the
// directory, the cards, the shifts and the roles tabs, for the owner and while the owner previews
// a shift cashier's role. Every row on screen has its pills and buttons; no shown button, list
// box, label or cell is cut short; every column of a shown table lies in its view, with no
// scrolling sideways. ZUVENIKA_SHOTS_OUT keeps the pictures.
#include "MainWindowTestAccess.h"
#include "ShotsOut.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

#include "core/CredentialCardRenderer.h"
#include "mainwindow/MainWindow.h"
#include "pages/staff/StaffPage.h"
#include "store/VaultCore.h"
#include "store/payroll/PayrollRecord.h"
#include "store/payroll/TaskItem.h"
#include "store/staff/AttendanceRecord.h"
#include "store/staff/StaffMember.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/SegmentedBar.h"

#include <QImage>
#include <QTableView>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Stores six staff members, each with one attendance record, one task and one payroll record
// joined to them by the new staff id. The running index n varies the records, so the tabs show
// different states side by side. The function returns void because QVERIFY leaves it with a bare
// return when a write fails.
void fillTeam(VaultCore& db)
{
    struct Person
    {
        const char* name;
        const char* id;
        const char* role;
        const char* position;
        const char* department;
        double salary;
        double commission;
        const char* status;
        bool photo;
    };
    // The fourth person has no number, role, position or department, so the tables and cards are
    // also drawn with blank fields. The statuses cover active, suspended and on leave.
    static const Person people[] = {
        {"Achieng Odhiambo", "EMP-0001", "Manager", "Branch Lead", "Operations", 85000, 0, "active", true},
        {"Baraka Mwangi", "EMP-0002", "Cashier", "Cashier", "Front Counter", 32000, 2.5, "active", false},
        {"Chebet Korir", "EMP-0003", "", "Driver", "Logistics", 28000, 0, "suspended", false},
        {"Daudi Kiprono", "", "", "", "", 18000, 0, "on_leave", false},
        {"Esther Wairimu", "EMP-0005", "Accountant", "Senior Accountant", "Finance", 120000, 0, "active", true},
        {"Faith Njoroge", "EMP-0006", "Storekeeper", "Stores Clerk", "Warehouse", 30000, 1.0, "active", false},
    };
    // One plain picture is encoded once, before the loop, and shared by the two people whose photo
    // flag is set; the others keep an empty photo field.
    QImage portrait(80, 100, QImage::Format_RGB32);
    portrait.fill(QColor("#0EA5E9"));
    const QString photo = CredentialCardRenderer::encodePassportPhoto(portrait);
    int n = 0;
    for (const Person& p : people) {
        StaffMember m;
        m.id = VaultCore::newUuid();
        m.tenant_id = WindowFixture::kTenantId;
        m.name = QString::fromUtf8(p.name);
        m.employee_id = QString::fromUtf8(p.id);
        m.role_name = QString::fromUtf8(p.role);
        m.position = QString::fromUtf8(p.position);
        m.department = QString::fromUtf8(p.department);
        m.basic_salary = p.salary;
        m.commission_rate = p.commission;
        m.status = QString::fromUtf8(p.status);
        // Only the fourth person's card is revoked, the same one who has no employee number.
        m.card_revoked = n == 3;
        if (p.photo)
            m.photo_base64 = photo;
        // The people at n = 0, 2 and 4 get a login password; adding 10 keeps the suffix at two
        // digits.
        if (n % 2 == 0)
            m.login_password = QStringLiteral("24%1").arg(n + 10);
        QVERIFY(db.upsertStaffMember(m, false));
        AttendanceRecord r;
        r.id = VaultCore::newUuid();
        r.tenant_id = WindowFixture::kTenantId;
        r.staff_member_id = m.id;
        r.staff_name = m.name;
        // Starting at 10 keeps the minutes at two digits without padding: n = 0 gives 05:10 and n
        // = 5 gives 05:15.
        r.check_in = QStringLiteral("2026-03-09T05:%1:00Z").arg(10 + n);
        // The people at n = 0 and 3 get no check-out, so open and finished shifts both appear.
        if (n % 3 != 0)
            r.check_out = QStringLiteral("2026-03-09T14:%1:00Z").arg(20 + n);
        QVERIFY(db.upsertAttendance(r, false));
        TaskItem t;
        t.id = VaultCore::newUuid();
        t.tenant_id = WindowFixture::kTenantId;
        t.staff_member_id = m.id;
        t.staff_name = m.name;
        t.title = QStringLiteral("Restock the dairy fridge and check expiry dates, aisle %1").arg(n + 1);
        // Priority turns on n modulo 2 and status on n modulo 3, so six tasks cover all four
        // pairs: n = 0 is high and completed, 1 medium and pending, 2 high and pending, 3 medium
        // and completed.
        t.priority = n % 2 == 0 ? QStringLiteral("high") : QStringLiteral("medium");
        t.status = n % 3 == 0 ? QStringLiteral("completed") : QStringLiteral("pending");
        QVERIFY(db.upsertTask(t, false));
        PayrollRecord pay;
        pay.id = VaultCore::newUuid();
        pay.tenant_id = WindowFixture::kTenantId;
        pay.staff_member_id = m.id;
        pay.staff_name = m.name;
        pay.pay_period = QStringLiteral("2026-02");
        pay.basic_salary = p.salary;
        pay.allowances = 2500;
        // Deductions are 18% of the salary alone, without the allowance. For 32000 they are 5760,
        // and the net pay is 32000 + 2500 - 5760 = 28740.
        pay.deductions = p.salary * 0.18;
        pay.net_pay = p.salary + 2500 - pay.deductions;
        QVERIFY(db.upsertPayrollRecord(pay, false));
        ++n;
    }
}

// A shift cashier: sees the team, runs shifts, reads tasks and roles; no cards or pay.
QString addShiftCashier(VaultCore& db)
{
    // Level 0 locks an area, 1 lets it be viewed and 2 gives full use. The 0 on the cards is why
    // the cashier's rows in pageAsShown_data leave that tab out.
    return WindowFixture::addRole(db, QStringLiteral("Shift Cashier"),
                                  {{"dashboard", 1},
                                   {"pos", 2},
                                   {"staff", 2},
                                   {"staff.directory", 1},
                                   {"staff.attendance", 2},
                                   {"staff.tasks", 1},
                                   {"staff.roles", 1},
                                   {"staff.cards", 0},
                                   {"staff.payroll", 0}});
}

// The rows on screen of the page's shown table that lack a widget where the first row has one.
int rowsWithoutWidgets(StaffPage* page)
{
    int missing = 0;
    for (QTableView* table : page->findChildren<QTableView*>()) {
        // Tables on the tabs not in front are skipped, and so are empty ones, which have no first
        // row to compare with.
        if (!table->isVisible() || table->model()->rowCount() == 0)
            continue;
        // Row 0 decides which columns count. If it has a button in a column, row 1 shows "—" there
        // and row 2 is blank without a widget, only row 2 adds to the result.
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            if (!table->indexWidget(table->model()->index(0, c)))
                continue;
            for (int r = 0; r < table->model()->rowCount(); ++r) {
                // visualRect answers in viewport coordinates, so it is compared with the
                // viewport's own rectangle. A row scrolled fully out of view is ignored, while one
                // partly in view is checked.
                const QRect cell = table->visualRect(table->model()->index(r, c));
                // A row without the widget shows a text there instead ("—" for no action).
                if (table->viewport()->rect().intersects(cell) && !table->indexWidget(table->model()->index(r, c))
                    && table->model()->index(r, c).data().toString().isEmpty())
                    ++missing;
            }
        }
    }
    return missing;
}

} // namespace

// Each data row builds its own shop and window, so the rows share only the theme, which is applied
// once before the first window exists.
class TstStaffShots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); }

    // Makes 2 viewers x 4 tabs x 2 sizes = 16 rows, named like "owner, cards, 1366x768".
    void pageAsShown_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QSize>("size");
        // The shift cashier has no cards tab: the tasks tab instead.
        const std::pair<const char*, int> ownerTabs[] = {{"directory", 0}, {"cards", 1}, {"shifts", 2}, {"roles", 5}};
        // The numbers are segment positions in the page's bar and stay the same for both viewers,
        // though the cashier's cards segment is hidden. Both lists must keep the same length,
        // since the conditional in the loop below can only yield one array type.
        const std::pair<const char*, int> cashierTabs[] = {{"directory", 0}, {"tasks", 3}, {"shifts", 2}, {"roles", 5}};
        for (const char* who : {"owner", "previewing shift cashier"})
            for (const auto& [tabName, tab] : (who[0] == 'o' ? ownerTabs : cashierTabs))
                for (const QSize& size : {QSize(1360, 860), QSize(1366, 768)})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3x%4")
                                                 .arg(QLatin1String(who), QLatin1String(tabName))
                                                 .arg(size.width())
                                                 .arg(size.height())))
                        << QString::fromLatin1(who) << tab << size;
    }
    void pageAsShown()
    {
        QFETCH(QString, who);
        QFETCH(int, tab);
        QFETCH(QSize, size);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        // Today's check-in is recorded before the window is made, so the mandatory shift dialog
        // does not open over the page at start-up.
        QVERIFY(f.checkedInToday());
        fillTeam(f.store());
        const QString cashier = addShiftCashier(f.store());
        QVERIFY(!cashier.isEmpty());
        // The preview is set before the window is built, so the window starts out with the
        // cashier's rights.
        if (who != QLatin1String("owner"))
            QVERIFY(f.store().setRoleOverrideId(cashier));
        MainWindow w(&f.whole(), nullptr, nullptr);
        w.resize(size);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.switchToPage(QStringLiteral("staff")));
        auto* page = w.findChild<StaffPage*>();
        QVERIFY(page);
        auto* bar = page->findChild<SegmentedBar*>();
        // The tab must be open to this viewer; otherwise the checks below would not be looking at
        // the tab the row names.
        QVERIFY(bar->isSegmentVisible(tab));
        bar->setCurrentIndex(tab);
        QTest::qWait(400); // the tab's fade and its first paint
        // Toasts are cleared after the wait, so that notices raised meanwhile do not cover the
        // page in the picture.
        WindowFixture::clearToasts(&w);
        QCOMPARE(rowsWithoutWidgets(page), 0);
        const QImage shot = grabAsShown(&w);
        QVERIFY(!shot.isNull());
        // The picture is saved before the layout checks, so a row that fails them still leaves its
        // image to look at. Spaces in the viewer's name become hyphens, as in
        // staff-previewing-shift-cashier-tab3-1366x768.png.
        QVERIFY(saveShotIfAsked(shot,
                                QStringLiteral("staff-%1-tab%2-%3x%4.png")
                                    .arg(QString(who).replace(u' ', u'-'))
                                    .arg(tab)
                                    .arg(size.width())
                                    .arg(size.height())));
        // Both helpers return an empty string when they find nothing, so comparing with one makes
        // a failure print what was found.
        QCOMPARE(firstCutControl(page), QString());
        QCOMPARE(firstColumnOutside(page), QString());
        QVERIFY(page->width() <= w.width());
    }
};

ZUVENIKA_TEST_MAIN(TstStaffShots)
#include "tst_staffshots.moc"
