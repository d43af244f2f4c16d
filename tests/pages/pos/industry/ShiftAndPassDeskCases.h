#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The water kiosk and gym pass desks of the sale screen on the real page and store: a kiosk shift
// reconciled from its meter, the bowser's bulk and the tap's jerrycans valued and receipted; a
// pass sold for thirty days, judged at the turnstile against today, frozen for a week and
// unfrozen, each change told only once the stored pass shows it.
#include "../../industry/IndustryDialogDriver.h"
#include "../PosFixture.h"
#include "core/Clock.h"
#include "store/VaultDatabase.h"
#include "store/families/industry/energy/WaterKioskAndBowserShiftLog.h"
#include "store/families/industry/hospitality/GymCoworkAccessPass.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QSignalSpy>
#include <QtTest/QTest>

namespace zuvenika::test::shift_pass_cases {

inline const QString kKioskTitle = QStringLiteral("Borehole Water Kiosk Tap & Bowser Bulk Tariff Reconciliation (WTR-KSK)");

inline const QString kGymTitle = QStringLiteral("Gym, Fitness & Co-Working Access Passes & Turnstile (GYM-ACC)");

inline const QString kWaterShiftKey = QStringLiteral("water_kiosk_shift_logs_") + PosFixture::kTenant;

inline const QString kGymPassKey = QStringLiteral("gym_cowork_access_passes_") + PosFixture::kTenant;

// Noon, so the local calendar date is the same in every time zone the tests run in.
inline const QDateTime kWaterGymNoon(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);

inline void inKiosk(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kKioskTitle, act, [&f] { f.page().openWaterKioskBowserDialog(); });
}

inline void inGym(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kGymTitle, act, [&f] { f.page().openGymCoworkPassesDialog(); });
}

// The shift's readings typed into the form row: opening, closing and the bowser's bulk.
inline void typeWaterShift(QDialog* d, double opening, double closing, double bowser)
{
    const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
    boxes[0]->setValue(opening);
    boxes[1]->setValue(closing);
    boxes[2]->setValue(bowser);
}

inline QList<double> waterShiftInputs(QDialog* d)
{
    QList<double> out;
    for (QDoubleSpinBox* b : inputs<QDoubleSpinBox>(d))
        out << b->value();
    return out;
}

inline void enrolGymMember(QDialog* d, const QString& member)
{
    inputShowing(d, "Member / Co-Worker Name")->setText(member);
    press(d);
}

inline void aClosedStoreOpensOnlyThePassDesk_columns()
{
    QTest::addColumn<bool>("gym");
    QTest::addColumn<bool>("opens");
}

inline void aClosedStoreOpensOnlyThePassDesk()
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
} // namespace zuvenika::test::shift_pass_cases
