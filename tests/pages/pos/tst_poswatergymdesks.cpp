// The water kiosk and gym pass desks of the sale screen on the real page and store: a kiosk shift
// reconciled from its meter, the bowser's bulk and the tap's jerrycans valued and receipted; a
// pass sold for thirty days, judged at the turnstile against today, frozen for a week and
// unfrozen, each change told only once the stored pass shows it.
#include "TestRegistry.h"
#include "PosFixture.h"
#include "../industry/IndustryDialogDriver.h"

#include "core/Clock.h"
#include "store/families/industry/GymCoworkAccessPass.h"
#include "store/families/industry/WaterKioskAndBowserShiftLog.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QSignalSpy>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kKioskTitle = QStringLiteral("Borehole Water Kiosk Tap & Bowser Bulk Tariff Reconciliation (WTR-KSK)");
const QString kGymTitle = QStringLiteral("Gym, Fitness & Co-Working Access Passes & Turnstile (GYM-ACC)");
const QString kWaterShiftKey = QStringLiteral("water_kiosk_shift_logs_") + PosFixture::kTenant;
const QString kGymPassKey = QStringLiteral("gym_cowork_access_passes_") + PosFixture::kTenant;
// Noon, so the local calendar date is the same in every time zone the tests run in.
const QDateTime kWaterGymNoon(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);

void inKiosk(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kKioskTitle, act, [&f] { f.page().openWaterKioskBowserDialog(); });
}

void inGym(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kGymTitle, act, [&f] { f.page().openGymCoworkPassesDialog(); });
}

// The shift's readings typed into the form row: opening, closing and the bowser's bulk.
void typeWaterShift(QDialog* d, double opening, double closing, double bowser)
{
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    boxes[0]->setValue(opening);
    boxes[1]->setValue(closing);
    boxes[2]->setValue(bowser);
}

QList<double> waterShiftInputs(QDialog* d)
{
    QList<double> out;
    for (QDoubleSpinBox* b : inputs<QDoubleSpinBox>(d))
        out << b->value();
    return out;
}

void enrolGymMember(QDialog* d, const QString& member)
{
    inputShowing(d, "Member / Co-Worker Name")->setText(member);
    press(d);
}

} // namespace

class TstPosWaterGymDesks : public QObject
{
    Q_OBJECT

private slots:
    void init() { Clock::setFixedNow(kWaterGymNoon); }
    void cleanup()
    {
        dropDeskAnswers();
        Clock::clearFixedNow();
    }

    // The meter's run split between the bowser's bulk and the tap's jerrycans (fifty to the cubic
    // metre, never fewer than none), valued at 5 a jerrycan and 180 a bowser cubic metre, receipted
    // in the shop's currency; the form keeps every reading for the next shift.
    void aShiftIsReconciledFromItsMeter_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<double>("opening");
        QTest::addColumn<double>("closing");
        QTest::addColumn<double>("bowser");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("remitted");
        QTest::newRow("tap and bowser") << "KES" << 1200.0 << 1230.0 << 10.0
                                        << "30.0 m\u00B3 (1000 \u00D7 20L + 10.0 m\u00B3 bowser)" << "KES 6,800";
        QTest::newRow("bowser beyond the meter") << "KES" << 1200.0 << 1205.0 << 8.0
                                                 << "5.0 m\u00B3 (0 \u00D7 20L + 8.0 m\u00B3 bowser)" << "KES 1,440";
        QTest::newRow("tap alone, large meter") << "UGX" << 1234567.0 << 1234597.5 << 0.0
                                                << "30.5 m\u00B3 (1525 \u00D7 20L + 0.0 m\u00B3 bowser)" << "UGX 7,625";
    }
    void aShiftIsReconciledFromItsMeter()
    {
        QFETCH(QString, currency);
        QFETCH(double, opening);
        QFETCH(double, closing);
        QFETCH(double, bowser);
        QFETCH(QString, volume);
        QFETCH(QString, remitted);
        PosFixture f;
        QVERIFY(f.open(currency));
        inKiosk(f, [&](QDialog* d) {
            QLineEdit* kiosk = inputShowing(d, "Kiosk / Tap Name");
            QCOMPARE(kiosk->text(), QStringLiteral("Kiosk #1 Community Tap"));
            typeWaterShift(d, opening, closing, bowser);
            const QList<double> typed = waterShiftInputs(d);
            const QStringList toast = press(d);
            const WaterKioskAndBowserShiftLog s = f.store().getWaterKioskShiftLogs(PosFixture::kTenant).at(0);
            QVERIFY(!s.receipt_doc_number.isEmpty());
            QCOMPARE(toast, (QStringList{"Shift Reconciled \u2014 WTR-KSK-0001", "Receipt " + s.receipt_doc_number}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(s.kiosk_20l_rate, 5.0);
            QCOMPARE(s.bowser_bulk_rate_per_cubic_m, 180.0);
            QCOMPARE(s.currency, currency);
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("WTR-KSK-0001"));
            QVERIFY(cellBold(t, 0, 0));
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Kiosk #1 Community Tap"));
            QCOMPARE(cellText(t, 0, 2), volume);
            QCOMPARE(cellText(t, 0, 3), remitted);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("\u2713 ") + s.receipt_doc_number);
            QCOMPARE(kiosk->text(), QStringLiteral("Kiosk #1 Community Tap"));
            QCOMPARE(waterShiftInputs(d), typed);
        });
    }

    // A closing reading that has not passed the opening is the store's refusal under the desk's
    // title: nothing stored, receipted or audited and no change told, the list and every input as
    // they were.
    void aMeterThatDidNotRunIsRefused_data()
    {
        QTest::addColumn<double>("closing");
        QTest::newRow("closing equal to opening") << 1200.0;
        QTest::newRow("closing below opening") << 1150.5;
    }
    void aMeterThatDidNotRunIsRefused()
    {
        QFETCH(double, closing);
        PosFixture f;
        QVERIFY(f.open());
        inKiosk(f, [&](QDialog* d) {
            press(d); // a shift of the defaults stored first
            const QString before = f.store().getSecret(kWaterShiftKey);
            QVERIFY(!before.isEmpty());
            inputShowing(d, "Kiosk / Tap Name")->setText(QStringLiteral("Kiosk #2 Market Tap"));
            typeWaterShift(d, 1200, closing, 4);
            const QList<double> typed = waterShiftInputs(d);
            const int documents = int(f.store().getNewestDocuments(PosFixture::kTenant, 100).size());
            const int audited = int(f.store().getSecurityAuditLog(PosFixture::kTenant, 100).size());
            QSignalSpy changed(&f.store(), &VaultDatabase::dataChanged);
            QCOMPARE(press(d), (QStringList{"Water Shift Blocked",
                                            "Closing borehole meter (m\u00B3) must exceed opening meter."}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(f.store().getSecret(kWaterShiftKey), before);
            QCOMPARE(changed.count(), 0);
            QCOMPARE(int(f.store().getNewestDocuments(PosFixture::kTenant, 100).size()), documents);
            QCOMPARE(int(f.store().getSecurityAuditLog(PosFixture::kTenant, 100).size()), audited);
            QVERIFY(documents >= 1 && audited >= 1); // the first shift's receipt and event are there
            QCOMPARE(rowCount(registerTable(d)), 1);
            QCOMPARE(inputShowing(d, "Kiosk / Tap Name")->text(), QStringLiteral("Kiosk #2 Market Tap"));
            QCOMPARE(waterShiftInputs(d), typed);
        });
    }

    // Sold for thirty days from today with the fee and the locker deposit on one receipt; the
    // turnstile admits it today and the row offers its freeze; the member is emptied for the next
    // sale, the locker and the amounts kept.
    void aPassIsSoldForThirtyDays_data()
    {
        QTest::addColumn<QString>("locker");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<QString>("memberLocker");
        QTest::addColumn<QString>("charged");
        QTest::newRow("the defaults") << "L-08" << 1000.0 << "Wanjiru Kamau \u00B7 Locker L-08" << "KES 7,500";
        QTest::newRow("no locker, no deposit") << "" << 0.0 << "Wanjiru Kamau \u00B7 Locker -" << "KES 6,500";
    }
    void aPassIsSoldForThirtyDays()
    {
        QFETCH(QString, locker);
        QFETCH(double, deposit);
        QFETCH(QString, memberLocker);
        QFETCH(QString, charged);
        PosFixture f;
        QVERIFY(f.open());
        inGym(f, [&](QDialog* d) {
            QLineEdit* lockerEdit = inputs<QLineEdit>(d)[1];
            QCOMPARE(lockerEdit->text(), QStringLiteral("L-08"));
            lockerEdit->setText(locker);
            const QList<QDoubleSpinBox*> amounts = inputs<QDoubleSpinBox>(d);
            QCOMPARE(amounts[0]->value(), 6500.0);
            amounts[1]->setValue(deposit);
            inputShowing(d, "Member / Co-Worker Name")->setText(QStringLiteral("  Wanjiru Kamau "));
            const QStringList toast = press(d);
            const GymCoworkAccessPass p = f.store().getGymCoworkAccessPasses(PosFixture::kTenant).at(0);
            QVERIFY(!p.receipt_doc_number.isEmpty());
            QCOMPARE(toast, (QStringList{"Access Pass Enrolled \u2014 GYM-ACC-0001", "Receipt " + p.receipt_doc_number}));
            QCOMPARE(p.expiry_date, QStringLiteral("2026-04-09"));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("GYM-ACC-0001"));
            QVERIFY(!cellBold(t, 0, 0));
            QCOMPARE(cellText(t, 0, 1), memberLocker);
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("2026-04-09"));
            QCOMPARE(cellText(t, 0, 3), charged);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("\u2713 OPEN (active)"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{"Freeze +7d"});
            QCOMPARE(inputShowing(d, "Member / Co-Worker Name")->text(), QString());
            QCOMPARE(lockerEdit->text(), locker);
            QCOMPARE(amounts[1]->value(), deposit);
        });
    }

    // A pass without a member's name is the store's refusal under the desk's title: nothing
    // stored, and every input (the blanks typed included) as it was.
    void aPassWithoutAMemberIsRefused_data()
    {
        QTest::addColumn<QString>("member");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks only") << "   ";
    }
    void aPassWithoutAMemberIsRefused()
    {
        QFETCH(QString, member);
        PosFixture f;
        QVERIFY(f.open());
        inGym(f, [&](QDialog* d) {
            enrolGymMember(d, QStringLiteral("Wanjiru Kamau"));
            const QString before = f.store().getSecret(kGymPassKey);
            inputShowing(d, "Member / Co-Worker Name")->setText(member);
            QCOMPARE(press(d), (QStringList{"Pass Blocked", "Enter member name and membership pass fee."}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(f.store().getSecret(kGymPassKey), before);
            QCOMPARE(rowCount(registerTable(d)), 1);
            QCOMPARE(inputShowing(d, "Member / Co-Worker Name")->text(), member);
            QCOMPARE(inputs<QLineEdit>(d)[1]->text(), QStringLiteral("L-08"));
        });
    }

    // A freeze adds its week and blocks the turnstile, which the toast tells as the turnstile's
    // own text, not a failure; the unfreeze opens it again, or, for a pass whose days ran out
    // meanwhile, marks it expired with the turnstile's reason. Each row is judged against today.
    void aPassIsFrozenAndUnfrozen_data()
    {
        QTest::addColumn<int>("daysLater"); // the desk opened this many days after the sale
        QTest::addColumn<QString>("gateBefore");
        QTest::addColumn<QString>("expiryFrozen");
        QTest::addColumn<QString>("gateAfter");
        QTest::addColumn<QString>("unfrozenDetail");
        QTest::newRow("in its days") << 0 << "\u2713 OPEN (active)" << "2026-04-16" << "\u2713 OPEN (active)"
                                     << "Turnstile Access Active";
        QTest::newRow("its days run out") << 40 << "\u26D4 BLOCKED (active)" << "2026-04-16"
                                          << "\u26D4 BLOCKED (expired)"
                                          << "Turnstile Gate Blocked: Access pass GYM-ACC-0001 expired on 2026-04-16.";
    }
    void aPassIsFrozenAndUnfrozen()
    {
        QFETCH(int, daysLater);
        QFETCH(QString, gateBefore);
        QFETCH(QString, expiryFrozen);
        QFETCH(QString, gateAfter);
        QFETCH(QString, unfrozenDetail);
        PosFixture f;
        QVERIFY(f.open());
        inGym(f, [&](QDialog* d) { enrolGymMember(d, QStringLiteral("Otieno Baraka")); });
        Clock::setFixedNow(kWaterGymNoon.addDays(daysLater));
        inGym(f, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 4), gateBefore);
            const QStringList frozen = pressRowReadToast(d, 0, 5, QStringLiteral("Freeze +7d"));
            QCOMPARE(frozen, (QStringList{"Pass Frozen +7 Days",
                                          "Turnstile Gate Blocked: Membership pass GYM-ACC-0001 is currently frozen."}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(cellText(t, 0, 2), expiryFrozen);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("\u26D4 BLOCKED (frozen)"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{"Unfreeze"});
            const QStringList unfrozen = pressRowReadToast(d, 0, 5, QStringLiteral("Unfreeze"));
            QCOMPARE(unfrozen, (QStringList{"Pass Unfrozen", unfrozenDetail}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(cellText(t, 0, 2), expiryFrozen);
            QCOMPARE(cellText(t, 0, 4), gateAfter);
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{"Freeze +7d"});
        });
        QCOMPARE(f.store().getGymCoworkAccessPasses(PosFixture::kTenant).at(0).freeze_days_applied, 7);
    }

    // A pass removed behind the desk is no freeze nor unfreeze to confirm: the record changed, the
    // list read again and nothing written.
    void aPassGoneBehindTheDeskIsNotSaved_data()
    {
        QTest::addColumn<bool>("frozenFirst");
        QTest::addColumn<QString>("button");
        QTest::newRow("freeze") << false << "Freeze +7d";
        QTest::newRow("unfreeze") << true << "Unfreeze";
    }
    void aPassGoneBehindTheDeskIsNotSaved()
    {
        QFETCH(bool, frozenFirst);
        QFETCH(QString, button);
        PosFixture f;
        QVERIFY(f.open());
        inGym(f, [&](QDialog* d) {
            enrolGymMember(d, QStringLiteral("Amina Hassan"));
            if (frozenFirst)
                pressRowReadToast(d, 0, 5, QStringLiteral("Freeze +7d"));
            QCOMPARE(rowButtonTexts(registerTable(d), 0, 5, false), QStringList{button});
            QVERIFY(f.store().setSecret(kGymPassKey, QStringLiteral("[]")));
            QCOMPARE(pressRowReadToast(d, 0, 5, button), recordChangedToast());
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(rowCount(registerTable(d)), 0);
        });
        QCOMPARE(f.store().getSecret(kGymPassKey), QStringLiteral("[]"));
    }

    // Over a store that is not open, the kiosk desk shows nothing; the pass desk asks only for a
    // store and opens on an empty list.
    void aClosedStoreOpensOnlyThePassDesk_data()
    {
        QTest::addColumn<bool>("gym");
        QTest::addColumn<bool>("opens");
        QTest::newRow("WTR-KSK") << false << false;
        QTest::newRow("GYM-ACC") << true << true;
    }
    void aClosedStoreOpensOnlyThePassDesk()
    {
        QFETCH(bool, gym);
        QFETCH(bool, opens);
        VaultDatabase closed;
        PosPage page(&closed, nullptr, nullptr, nullptr, nullptr);
        QString shown;
        int rows = -1;
        answerWhen<QDialog>([&](QDialog* d) {
            shown = d->windowTitle();
            rows = rowCount(registerTable(d));
            d->reject();
        });
        if (gym)
            page.openGymCoworkPassesDialog();
        else
            page.openWaterKioskBowserDialog();
        QCoreApplication::processEvents();
        dropDeskAnswers();
        QCOMPARE(shown, opens ? kGymTitle : QString());
        QCOMPARE(rows, opens ? 0 : -1);
    }
};

ZUVENIKA_TEST_MAIN(TstPosWaterGymDesks)
#include "tst_poswatergymdesks.moc"
