// The shift check-in: the mandatory start-up form closes only by clocking in or signing out
// (Escape, the window's close and "Y Report" are refused); "Clock In" opens the operator's shift
// with its float and pushes it when a sync engine is given; "Clock Out", "Sign Out" and "Y Report"
// are reported; the operator's five newest closed shifts are listed, and nobody else's.
#include "../mainwindow/CloudEngine.h"
#include "DialogButtons.h"
#include "GuidedShop.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "dialogs/ShiftCheckInDialog.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A shift of that person, opened and closed again.
AttendanceRecord closedShift(VaultCore& db, const QString& staffId, const QString& name)
{
    bool ok = false;
    const AttendanceRecord r = db.startShiftCheckIn(staffId, name, 0, &ok);
    if (!ok || !db.finishShiftCheckOut(r.id))
        return {};
    return r;
}

} // namespace

class TstShiftCheckIn : public QObject
{
    Q_OBJECT

private slots:
    void mandatoryFormRefusesToClose_data()
    {
        QTest::addColumn<QString>("attempt");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("window close") << "close";
        QTest::newRow("reject") << "reject";
        QTest::newRow("Y Report before clocking in") << "y report";
    }
    void mandatoryFormRefusesToClose()
    {
        QFETCH(QString, attempt);
        GuidedShop s;
        QVERIFY(s.open());
        const AttendanceRecord earlier = closedShift(s.db(), QString(), QStringLiteral("Amina Wanjiru"));
        ShiftCheckInDialog d(&s.whole(), nullptr, true);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.recentShifts().size(), 1);
        QVERIFY(!buttonTitled(&d, "Close")); // nothing to close it by
        if (attempt == "escape")
            QTest::keyClick(&d, Qt::Key_Escape);
        else if (attempt == "close")
            d.close();
        else if (attempt == "reject")
            d.reject();
        else {
            QPushButton* report = buttonTitled(&d, "Y Report");
            QVERIFY(report && !report->isEnabled());
            report->click();
        }
        QVERIFY(d.isVisible());
        QVERIFY(d.requestedYReportShiftId().isEmpty());
        QVERIFY(!s.db().activeShiftForSession(nullptr));
        // Clocking in is the way out.
        buttonTitled(&d, "Clock In")->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(s.db().hasCheckedInToday());
    }

    void clockInOpensTheShift_data()
    {
        QTest::addColumn<bool>("withEngine");
        QTest::newRow("no sync engine") << false;
        QTest::newRow("with a sync engine") << true;
    }
    void clockInOpensTheShift()
    {
        QFETCH(bool, withEngine);
        GuidedShop s;
        QVERIFY(s.open());
        CloudEngine cloud;
        if (withEngine)
            QVERIFY(cloud.start(s.db()));
        QVERIFY(!s.db().hasCheckedInToday());
        ShiftCheckInDialog d(&s.whole(), withEngine ? cloud.engine.get() : nullptr, true);
        d.findChild<QDoubleSpinBox*>(QStringLiteral("OpeningFloat"))->setValue(2500);
        buttonTitled(&d, "Clock In")->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.signOutRequested());
        QVERIFY(s.db().hasCheckedInToday());
        AttendanceRecord shift;
        QVERIFY(s.db().activeShiftForSession(&shift));
        QCOMPARE(shift.staff_name, QStringLiteral("Amina Wanjiru"));
        QCOMPARE(s.db().openingFloatAmount(), 2500.0);
        if (withEngine)
            QCOMPARE(cloud.arrived(StandInCloud::kPush, 1), 1); // the check-in went out at once
    }

    // Enter clocks in, whether the keyboard is on the Clock In button (where the form opens) or
    // in the float box after typing the float; the float typed is the one kept.
    void enterClocksIn_data()
    {
        QTest::addColumn<bool>("inTheFloat");
        QTest::newRow("on the button") << false;
        QTest::newRow("in the float box") << true;
    }
    void enterClocksIn()
    {
        QFETCH(bool, inTheFloat);
        GuidedShop s;
        QVERIFY(s.open());
        ShiftCheckInDialog d(&s.whole(), nullptr, true);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* floatBox = d.findChild<QDoubleSpinBox*>(QStringLiteral("OpeningFloat"));
        if (inTheFloat) {
            floatBox->setFocus(Qt::TabFocusReason);
            floatBox->selectAll();
            QTest::keyClicks(floatBox, QStringLiteral("1500"));
        }
        QTRY_VERIFY(d.focusWidget());
        QTest::keyClick(d.windowHandle(), Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(s.db().hasCheckedInToday());
        QCOMPARE(s.db().openingFloatAmount(), inTheFloat ? 1500.0 : 0.0);
    }

    void clockOutClosesTheShift()
    {
        GuidedShop s;
        QVERIFY(s.open());
        bool ok = false;
        s.db().startShiftCheckIn(QString(), QStringLiteral("Amina Wanjiru"), 1000, &ok);
        QVERIFY(ok);
        ShiftCheckInDialog d(&s.whole(), nullptr, false);
        QVERIFY(!buttonTitled(&d, "Clock In"));
        QVERIFY(!d.findChild<QDoubleSpinBox*>(QStringLiteral("OpeningFloat"))->isEnabled());
        buttonTitled(&d, "Clock Out")->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!s.db().activeShiftForSession(nullptr));
        QCOMPARE(d.recentShifts().size(), 0); // listed when the form opened: none was closed then
    }

    void signOutAndYReportAreReported_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<QString>("press");
        QTest::newRow("sign out, mandatory") << true << "Sign Out";
        QTest::newRow("sign out") << false << "Sign Out";
        QTest::newRow("Y report") << false << "Y Report";
    }
    void signOutAndYReportAreReported()
    {
        QFETCH(bool, mandatory);
        QFETCH(QString, press);
        GuidedShop s;
        QVERIFY(s.open());
        const AttendanceRecord earlier = closedShift(s.db(), QString(), QStringLiteral("Amina Wanjiru"));
        ShiftCheckInDialog d(&s.whole(), nullptr, mandatory);
        d.show();
        buttonTitled(&d, press)->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.signOutRequested(), press == QLatin1String("Sign Out"));
        QCOMPARE(d.requestedYReportShiftId(), press == QLatin1String("Y Report") ? earlier.id : QString());
        QVERIFY(!s.db().activeShiftForSession(nullptr)); // neither opens a shift
    }

    // The operator's own closed shifts, newest first and five at most; an open one and another
    // person's are not among them.
    void fiveNewestOwnClosedShifts()
    {
        GuidedShop s;
        QVERIFY(s.open());
        QVERIFY(s.operateWith({{"pos", 2}}, QStringLiteral("Brian Otieno")));
        const QString me = s.db().activeOperatorStaffId();
        QStringList mine;
        for (int i = 0; i < 7; ++i) {
            Clock::setFixedNow(QDateTime(QDate(2026, 3, 1 + i), QTime(6, 0), Qt::UTC));
            mine.prepend(closedShift(s.db(), me, QStringLiteral("Brian Otieno")).id);
            closedShift(s.db(), QString(), QStringLiteral("Esther Njeri"));
        }
        Clock::setFixedNow(QDateTime(QDate(2026, 3, 10), QTime(6, 0), Qt::UTC)); // the shop's today again
        bool ok = false;
        s.db().startShiftCheckIn(me, QStringLiteral("Brian Otieno"), 0, &ok);
        QVERIFY(ok);
        ShiftCheckInDialog d(&s.whole(), nullptr, false);
        QStringList listed;
        for (const AttendanceRecord& r : d.recentShifts())
            listed << r.id;
        QCOMPARE(listed, mine.mid(0, 5));
        const QList<QPushButton*> buttons = d.findChildren<QPushButton*>();
        QCOMPARE(std::count_if(buttons.begin(), buttons.end(),
                               [](QPushButton* b) { return b->text().trimmed() == QLatin1String("Y Report"); }),
                 5);
    }
};

ZUVENIKA_TEST_MAIN(TstShiftCheckIn)
#include "tst_shiftcheckin.moc"
