#pragma once
// The cylinder fleet, runtime meter and weighbridge registers' shared fixture on the real inventory
// page; each register's cases in its own file.
#include "../../industry/IndustryDialogDriver.h"
#include "../InventoryFixture.h"

#include "core/Clock.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/WeighbridgeTonnageTicket.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/EquipmentRuntimeMeterLog.h"
#include "store/families/industry/energy/SerializedCylinderAssetRecord.h"
#include "store/frame/FamilyList.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/registers/RegisterFormDialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QScopeGuard>
#include <QtTest/QTest>

namespace zuvenika::test::crw {

using CrwVessel = SerializedCylinderAssetRecord;

const QString kCrwFleetTitle = QStringLiteral("Cylinder / Drum / IBC Tote Serialized Fleet & Hydro-Test Gate (CYL-FLT)");
const QString kCrwMeterTitle =
    QStringLiteral("Borehole / Solar / Generator Preventive Runtime Hours & Service Meter (GEN-HRS)");
const QString kCrwWeighTitle = QStringLiteral("Quarry, Sand, Ballast & Concrete Weighbridge Tonnage Ticket (WBR-TON)");
const QString kCrwRecertify = QStringLiteral("Re-Certify +5y");
const QString kCrwDispatch = QStringLiteral("Dispatch Client");
const QString kCrwReturn = QStringLiteral("Return Depot");
constexpr int kCrwExpiry = 4;
constexpr int kCrwAction = 5;
const QColor kCrwRed(QStringLiteral("#DC2626"));
const QColor kCrwGreen(QStringLiteral("#059669"));

inline QString crwDay(int fromToday)
{
    return Clock::today().addDays(fromToday).toString(QStringLiteral("yyyy-MM-dd"));
}

// A date of the data rows: "@-3" is three days before the shop's today (its clock is set once the
// shop opens), any other text is stored as written.
inline QString crwDateOf(const QString& text)
{
    return text.startsWith(u'@') ? crwDay(text.mid(1).toInt()) : text;
}

inline QString crwFiveYearsOn()
{
    return Clock::today().addYears(5).toString(QStringLiteral("yyyy-MM-dd"));
}

inline CrwVessel crwVessel(InventoryFixture& f)
{
    const auto fleet = faceOf<EnergyVault>(f.whole()).getSerializedCylinderFleet(InventoryFixture::kTenant);
    return fleet.empty() ? CrwVessel() : fleet.front();
}

inline QString crwFleet(InventoryFixture& f)
{
    return f.store().getSecret(QStringLiteral("serialized_cylinder_fleet_") + InventoryFixture::kTenant);
}

// Changes the stored vessel as another till would, behind the open register's back.
inline void crwChangeElsewhere(InventoryFixture& f, const std::function<void(CrwVessel&)>& change)
{
    QString error;
    QVERIFY2(FamilyList<CrwVessel>::update(f.store(), kSerializedCylinderFleet, InventoryFixture::kTenant,
                                        crwVessel(f).id, nullptr, &error,
                                        {.step = [&](FamilyList<CrwVessel>&, CrwVessel& v) {
                                            change(v);
                                            return true;
                                        }}),
             qPrintable(error));
}

// Registers a vessel from the form with its test date `fromToday` days on.
inline QStringList crwRegister(QDialog* d, const QString& serial, int fromToday)
{
    inputs<QLineEdit>(d).value(0)->setText(serial);
    d->findChild<QDateEdit*>()->setDate(Clock::today().addDays(fromToday));
    return press(d);
}

inline QStringList crwButtons(QDialog* d)
{
    return rowButtonTexts(registerTable(d), 0, kCrwAction, true);
}

inline QStringList crwPress(QDialog* d, const QString& button)
{
    clearToastsOn(d->window());
    if (!pressRowButton(registerTable(d), 0, kCrwAction, button, true))
        return {QStringLiteral("no button ") + button};
    QCoreApplication::processEvents();
    return toastTextsOn(d->window());
}

inline void inRegister(const QString& title, InventoryFixture& f, const std::function<void(QDialog*)>& act,
                       void (InventoryPage::*open)())
{
    inDeskDialog(title, act, [&f, open] { (f.page().*open)(); });
}

} // namespace zuvenika::test::crw
