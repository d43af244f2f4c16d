// The staff attendance and payroll register: which shifts the period lists, their hours (open
// shifts up to now, a check-out before the check-in never negative, a check-in that does not read
// always listed at no hours), the payroll schedule of every period, the tiles and the chart.
#include "SalesReportCells.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/payroll/PayrollRecord.h"
#include "store/staff/StaffMember.h"

#include <QTest>

using namespace zuvenika;
using test::RegisterShop;

namespace {

// The id is made from the name alone, so a second shift for the same person in one shop would
// share it; give each shift its own name. The hours tests need no staff member behind the record.
void clockShift(RegisterShop& s, const QString& name, const QString& checkIn, const QString& checkOut,
                const QString& status = QStringLiteral("present"))
{
    // An empty or blank check-out is passed on as it is, since that is how the tests describe an
    // open shift.
    AttendanceRecord a;
    a.id = QStringLiteral("att-") + name;
    a.tenant_id = QString::fromLatin1(RegisterShop::kTenant);
    a.staff_member_id = QStringLiteral("staff-") + name;
    a.staff_name = name;
    a.check_in = checkIn;
    a.check_out = checkOut;
    a.status = status;
    QVERIFY(s.store().upsertAttendance(a, false));
}

// The id joins name and period, which leaves room for one payslip per person and month.
void payslip(RegisterShop& s, const QString& period, const QString& name, double basic, double allowances,
             double deductions)
{
    PayrollRecord p;
    p.id = QStringLiteral("pay-") + name + period;
    p.tenant_id = QString::fromLatin1(RegisterShop::kTenant);
    p.staff_name = name;
    p.pay_period = period;
    p.basic_salary = basic;
    p.allowances = allowances;
    p.deductions = deductions;
    // Net pay is worked out here so that the parts and the total agree: 30,000 + 2,000 − 4,200 =
    // 27,800.
    p.net_pay = basic + allowances - deductions;
    QVERIFY(s.store().upsertPayrollRecord(p, false));
}

// The register of 1 to 10 Mar 2026, built at the shop's clock (10 Mar 2026, 14:05:09 local).
TypesetDocument marchRegister(RegisterShop& s)
{
    return test::salesReport(s, ReportKind::StaffPayrollRegister, QDate(2026, 3, 1), QDate(2026, 3, 10));
}

} // namespace

// Each test fills a new shop and reads the built document: table 0 is the attendance log, table 1
// the payroll schedule. The period limits the first but not the second, so a change to the date
// filter has to keep the two apart.
class TestStaffRegister : public QObject
{
    Q_OBJECT

private slots:
    void attendanceRows_data()
    {
        QTest::addColumn<QString>("checkIn");
        QTest::addColumn<QString>("checkOut");
        QTest::addColumn<QStringList>("cells"); // empty: not listed
        QTest::addColumn<int>("onShift");
        QTest::addColumn<QString>("hoursTile");

        QTest::newRow("7 h 30 min")
            << "2026-03-09T05:00:00Z" << "2026-03-09T12:30:00Z"
            << QStringList{"Grace Akinyi", "09 Mar 2026, 08:00", "09 Mar 2026, 15:30", "7.50 h", "PRESENT"} << 0
            << "7.5 hrs";
        // 23:55 to 08:05 local is 8 h 10 min, or 8.1667 hours: the table rounds to 8.17 and the
        // tile to 8.2. The check-in day decides the listing, and the times are shown in local
        // time.
        QTest::newRow("over midnight")
            << "2026-03-01T20:55:00Z" << "2026-03-02T05:05:00Z"
            << QStringList{"Grace Akinyi", "01 Mar 2026, 23:55", "02 Mar 2026, 08:05", "8.17 h", "PRESENT"} << 0
            << "8.2 hrs";
        // The check-out is two spaces, which must read as none. From 05:00:00Z to 11:05:09Z is
        // 6.0858 hours, shown as 6.09 and 6.1, and the status becomes ON DUTY although "present"
        // is stored.
        QTest::newRow("an open shift counts up to now")
            << "2026-03-10T05:00:00Z" << "  "
            << QStringList{"Grace Akinyi", "10 Mar 2026, 08:00", "Active Shift", "6.09 h", "ON DUTY"} << 1
            << "6.1 hrs";
        // Being open does not bring an older shift into the period, and it is left out of the
        // on-shift count too.
        QTest::newRow("an open shift begun before the period")
            << "2026-02-27T05:00:00Z" << "" << QStringList() << 0 << "0.0 hrs";
        QTest::newRow("a shift after the period") << "2026-03-11T05:00:00Z" << "2026-03-11T06:00:00Z"
                                                  << QStringList() << 0 << "0.0 hrs";
        // Without a start there is no date to filter by and nothing to measure from, so the row is
        // kept with an empty start cell and adds nothing to the total.
        QTest::newRow("a blank check-in is listed at no hours")
            << "" << "2026-03-05T10:00:00Z"
            << QStringList{"Grace Akinyi", "", "05 Mar 2026, 13:00", "0.00 h", "PRESENT"} << 0 << "0.0 hrs";
        QTest::newRow("an unreadable check-in is listed at no hours")
            << "yesterday morning" << "2026-03-05T10:00:00Z"
            << QStringList{"Grace Akinyi", "", "05 Mar 2026, 13:00", "0.00 h", "PRESENT"} << 0 << "0.0 hrs";
        // The difference is minus two hours; it is held at zero, so it cannot lower the total of
        // other shifts.
        QTest::newRow("a check-out before the check-in")
            << "2026-03-08T10:00:00Z" << "2026-03-08T08:00:00Z"
            << QStringList{"Grace Akinyi", "08 Mar 2026, 13:00", "08 Mar 2026, 11:00", "0.00 h", "PRESENT"} << 0
            << "0.0 hrs";
        // The same times as in the long-period test below, where the range begins on 1 January and
        // the shift is listed.
        QTest::newRow("a closed shift before the period")
            << "2026-01-05T00:00:00Z" << "2026-02-25T10:30:00Z" << QStringList() << 0 << "0.0 hrs";
    }

    void attendanceRows()
    {
        QFETCH(QString, checkIn);
        QFETCH(QString, checkOut);
        QFETCH(QStringList, cells);
        QFETCH(int, onShift);
        QFETCH(QString, hoursTile);
        RegisterShop s;
        QVERIFY(s.open());
        clockShift(s, "Grace Akinyi", checkIn, checkOut);
        const TypesetDocument d = marchRegister(s);
        QCOMPARE(d.reference, QStringLiteral("HR-ATT"));
        QCOMPARE(d.periodText, QStringLiteral("01 Mar 2026  to  10 Mar 2026"));
        QCOMPARE(d.tables.size(), 2);
        const ReportTable& log = d.tables.at(0);
        // The subtotal row is there even when no shift is listed, hence one row for an empty log
        // and two for a single shift.
        QCOMPARE(log.rows.size(), cells.isEmpty() ? 1 : 2);
        if (!cells.isEmpty())
            QCOMPARE(log.rows.first().cells, cells);
        QCOMPARE(log.rows.last().style, ReportRowStyle::Subtotal);
        QCOMPARE(log.rows.last().cells.value(0), QStringLiteral("Total Logged Shift Hours"));
        // With one shift at most, the total must repeat that shift's hours.
        QCOMPARE(log.rows.last().cells.value(3), cells.isEmpty() ? QStringLiteral("0.00 h") : cells.value(3));
        QCOMPARE(test::tileOf(d, "CURRENTLY ON SHIFT").valueText, QString::number(onShift));
        // The tile is marked positive only while somebody is on shift.
        QCOMPARE(test::tileOf(d, "CURRENTLY ON SHIFT").positive, onShift > 0);
        QCOMPARE(test::tileOf(d, "TOTAL LOGGED HOURS").valueText, hoursTile);
    }

    void longPeriodTotalsInTheTableAndTheTile()
    {
        RegisterShop s;
        QVERIFY(s.open());
        // 1,234.5 hours: 51 days and 10 h 30 min.
        clockShift(s, "Grace Akinyi", "2026-01-05T00:00:00Z", "2026-02-25T10:30:00Z");
        // Starts the range on 1 January, as marchRegister would leave this shift out. Hours carry
        // no thousands separator, unlike the money columns, so the text is 1234.50 and not
        // 1,234.50.
        const TypesetDocument d =
            test::salesReport(s, ReportKind::StaffPayrollRegister, QDate(2026, 1, 1), QDate(2026, 3, 10));
        QCOMPARE(d.tables.at(0).rows.first().cells.value(3), QStringLiteral("1234.50 h"));
        QCOMPARE(d.tables.at(0).rows.last().cells.value(3), QStringLiteral("1234.50 h"));
        QCOMPARE(test::tileOf(d, "TOTAL LOGGED HOURS").valueText, QStringLiteral("1234.5 hrs"));
    }

    void openShiftGrowsWhenBuiltAgain()
    {
        RegisterShop s;
        QVERIFY(s.open());
        clockShift(s, "Brian Otieno", "2026-03-10T05:00:00Z", "");
        QCOMPARE(marchRegister(s).tables.at(0).rows.first().cells.value(3), QStringLiteral("6.09 h"));
        // One hour later the open shift has run 7.0858 hours, shown as 7.09 in the table and 7.1
        // in the tile. The shop is the same, so the growth can come only from the clock.
        Clock::setFixedNow(RegisterShop::now().addSecs(3600));
        const TypesetDocument later = marchRegister(s);
        // Set back before any comparison can fail and return, as the fixed time outlives this
        // test.
        Clock::setFixedNow(RegisterShop::now());
        QCOMPARE(later.tables.at(0).rows.first().cells.value(3), QStringLiteral("7.09 h"));
        QCOMPARE(test::tileOf(later, "TOTAL LOGGED HOURS").valueText, QStringLiteral("7.1 hrs"));
    }

    void payrollSchedule_data()
    {
        QTest::addColumn<bool>("withPay");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("note");
        QTest::newRow("no payroll records") << false << "KES 0.00" << "0 payslips";
        // 27,800 + 34,499.50 = 62,299.50. The November 2025 payslip lies outside the March range
        // but is still listed and counted.
        QTest::newRow("pay periods in and outside the report period") << true << "KES 62,299.50" << "2 payslips";
    }

    void payrollSchedule()
    {
        QFETCH(bool, withPay);
        QFETCH(QString, total);
        QFETCH(QString, note);
        RegisterShop s;
        QVERIFY(s.open());
        // Three members but payslips for two at most, so the headcount of 3 in both rows shows
        // that it comes from the staff list and not from payroll.
        for (const char* name : {"Grace Akinyi", "Brian Otieno", "Mary Wambui"}) {
            StaffMember m;
            m.tenant_id = QString::fromLatin1(RegisterShop::kTenant);
            m.name = QString::fromLatin1(name);
            QVERIFY(s.store().upsertStaffMember(m, false));
        }
        if (withPay) {
            payslip(s, "2026-03", "Grace Akinyi", 30000, 2000, 4200);
            payslip(s, "2025-11", "Brian Otieno", 35000, 0, 500.5);
        }
        const TypesetDocument d = marchRegister(s);
        const ReportTable& pay = d.tables.at(1);
        QCOMPARE(pay.columns.last().title, QStringLiteral("Net Pay (KES)"));
        // The cells are gathered into one list so that a single comparison checks the number of
        // rows, their order and their text.
        QList<QStringList> rows;
        for (const ReportTableRow& row : pay.rows)
            rows << row.cells;
        QList<QStringList> wanted;
        // The newer pay period comes first; the total row closes the table and is the only row
        // when there is no payroll.
        if (withPay)
            wanted << QStringList{"2026-03", "Grace Akinyi", "30,000.00", "2,000.00", "4,200.00", "27,800.00"}
                   << QStringList{"2025-11", "Brian Otieno", "35,000.00", "0.00", "500.50", "34,499.50"};
        wanted << QStringList{"Total Net Payroll Disbursed", "", "", "", "", total};
        QCOMPARE(rows, wanted);
        QCOMPARE(pay.rows.last().style, ReportRowStyle::GrandTotal);
        const ReportSummaryTile tile = test::tileOf(d, "NET PAYROLL RECORDED");
        QCOMPARE(tile.valueText, total);
        QCOMPARE(tile.note, note);
        QCOMPARE(test::tileOf(d, "TEAM HEADCOUNT").valueText, QStringLiteral("3"));
        QCOMPARE(d.preparerCaption, QStringLiteral("HR / Operations Officer"));
        // The register is signed by whoever prepared it, unlike the Y-report, which names the
        // shift's operator.
        QCOMPARE(d.preparerName, d.preparedBy);
        QCOMPARE(d.reviewerCaption, QStringLiteral("Managing Director Approval"));
    }

    // Slices and tiles share order and text, so a tile that is added, moved or worded differently
    // changes the chart as well.
    void chartComesFromTheTiles()
    {
        RegisterShop s;
        QVERIFY(s.open());
        clockShift(s, "Grace Akinyi", "2026-03-09T05:00:00Z", "2026-03-09T12:30:00Z");
        const TypesetDocument d = marchRegister(s);
        QCOMPARE(d.chartSlices.size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(d.chartSlices.at(i).amountText, d.tiles.at(i).valueText);
    }
};

ZUVENIKA_TEST_MAIN(TestStaffRegister)
#include "tst_staffregister.moc"
