#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The EV charging, aviation handling and school bus desks of the sale screen on the real page and
// store: a charging session receipted on its energy and the idle minutes beyond the grace period;
// an aircraft's fuel, hangar and apron handling receipted by bank transfer once its flight plan is
// typed, the water test attested by the button; a termly bus pass whose trip mode sets both
// amounts, receipted by the mode of payment chosen and refused while the term is not paid in full.
#include "../DeskFormDriver.h"
#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/counter/FxRate.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/EvChargingStationSession.h"
#include "store/families/industry/transport/AviationFboGroundHandlingTicket.h"
#include "store/families/industry/transport/SchoolBusTransportPass.h"
#include "store/families/industry/transport/TransportVault.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSpinBox>
#include <QtTest/QTest>

namespace zuvenika::test::metered_trip_cases {

inline const QString kEvDeskTitle = QStringLiteral("EV Charging Station Fast-DC kWh Metering & Idle Overstay Penalty Desk (EVS-CHG)");

inline const QString kFboDeskTitle =
    QStringLiteral("Private Aviation FBO Jet-A1 Fuel Uplift, Hangar Parking & CAA Handling (AVI-FBO)");

inline const QString kBusDeskTitle = QStringLiteral("Private School Bus Transport Termly Route Pass & Boarding Gate (SCH-BUS)");

// A desk by its code: its title, its stored list's key and how the page opens it.
struct EabDesk
{
    QString title;
    QString key;
    void (PosPage::*open)();
};

inline EabDesk eabDesk(const QString& code)
{
    if (code == QLatin1String("EVS-CHG"))
        return {kEvDeskTitle, QStringLiteral("ev_charging_sessions_"), &PosPage::openEvChargingStationDialog};
    if (code == QLatin1String("AVI-FBO"))
        return {kFboDeskTitle, QStringLiteral("aviation_fbo_handling_tickets_"), &PosPage::openAviationFboHandlingDialog};
    return {kBusDeskTitle, QStringLiteral("school_bus_transport_passes_"), &PosPage::openSchoolBusTransportDialog};
}

inline void inEabDesk(PosFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const EabDesk desk = eabDesk(code);
    inDeskDialog(desk.title, act, [&f, desk] { (f.page().*desk.open)(); });
}

inline QString eabStored(PosFixture& f, const QString& code)
{
    return f.store().getSecret(eabDesk(code).key + PosFixture::kTenant);
}

// The newest stored record of the desk, as its list keeps it.
inline QJsonObject eabNewest(PosFixture& f, const QString& code)
{
    return QJsonDocument::fromJson(eabStored(f, code).toUtf8()).array().at(0).toObject();
}

// The school bus card's two lists, found by an entry each holds.
inline QComboBox* eabList(QDialog* d, const QString& entry)
{
    for (QComboBox* box : inputs<QComboBox>(d))
        if (box->findText(entry) >= 0)
            return box;
    return nullptr;
}

inline QComboBox* eabTripMode(QDialog* d)
{
    return eabList(d, QStringLiteral("One-Way Only"));
}

inline QComboBox* eabPaymentMode(QDialog* d)
{
    return eabList(d, QStringLiteral("M-Pesa"));
}

// Chooses the entries as a user does, one after another ("" chooses nothing).
inline void eabChoose(QComboBox* box, const QString& entry)
{
    if (box && !entry.isEmpty())
        box->setCurrentIndex(box->findText(entry));
}

// The stored members that `expected` names as "key=value", read back the same way (true/false for
// a flag, a number in its shortest form).
inline QStringList eabMembers(const QJsonObject& record, const QStringList& expected)
{
    QStringList out;
    for (const QString& named : expected) {
        const QString key = named.section(u'=', 0, 0);
        const QJsonValue v = record.value(key);
        const QString text = v.isBool()     ? QString::fromLatin1(v.toBool() ? "true" : "false")
            : v.isDouble()                 ? QString::number(v.toDouble())
                                           : v.toString();
        out << key + u'=' + text;
    }
    return out;
}

// A record put straight into the store, the way another till or an older version left it.
struct EabSeed
{
    void (*put)(VaultDatabase& db, const QString& tenant) = nullptr;
};

inline void eabCharge(VaultDatabase& db, const QString& tenant, double kwh, int idle, int grace = 10)
{
    EvChargingStationSession s;
    s.driver_or_fleet_rfid_tag = QStringLiteral("RFID-77A1 \u00B7 KDA 404E");
    s.kwh_energy_delivered = kwh;
    s.idle_overstay_minutes = idle;
    s.idle_grace_minutes = grace;
    QVERIFY(faceOf<EnergyVault>(db).settleEvChargingSession(tenant, s, QStringLiteral("M-Pesa"), nullptr, nullptr));
}

inline void eabHandle(VaultDatabase& db, const QString& tenant, double litres, int nights)
{
    AviationFboGroundHandlingTicket t;
    t.aircraft_tail_and_operator = QStringLiteral("5Y-KQA \u00B7 Phoenix Aviation");
    t.jet_a1_liters_uplifted = litres;
    t.hangar_parking_nights = nights;
    t.fuel_water_test_passed = true;
    t.caa_flight_plan_clearance_ref = QStringLiteral("KCAA-FP-1");
    QVERIFY(faceOf<TransportVault>(db).clearAndBillAviationFboHandling(tenant, t, true, QStringLiteral("Bank Transfer"),
                                                                       nullptr, nullptr));
}

// A pass stored with the gate as asked: off, a part payment is kept with its balance pending.
inline void eabPass(VaultDatabase& db, const QString& tenant, const char* mode, double tariff, double paid, bool gate = true,
             const char* currency = "KES")
{
    SchoolBusTransportPass p;
    p.student_and_parent_name = QStringLiteral("Baraka Mwangi");
    p.trip_direction_mode = QString::fromUtf8(mode);
    p.two_way_term_tariff = p.one_way_term_tariff = tariff;
    p.amount_paid = paid;
    p.currency = QString::fromUtf8(currency);
    // A pass in another currency is sold at a rate held for it.
    if (p.currency != QLatin1String("KES"))
        QVERIFY(db.upsertFxRate(FxRate{p.currency, QStringLiteral("KES"), 0.035, QString()}));
    QVERIFY(faceOf<TransportVault>(db).issueSchoolBusPassAndVerifyBoarding(tenant, p, gate, QStringLiteral("M-Pesa"),
                                                                           nullptr, nullptr));
}

inline QString eabNewestReceipt(PosFixture& f)
{
    const auto docs = f.store().getNewestDocuments(PosFixture::kTenant, 1);
    return docs.isEmpty() ? QString() : docs.first().doc_number;
}

// One record of the desk at the form's defaults, its gate met.
inline void eabOneOfTheDefaults(VaultDatabase& db, const QString& code)
{
    if (code == QLatin1String("EVS-CHG"))
        eabCharge(db, PosFixture::kTenant, 48, 20);
    else if (code == QLatin1String("AVI-FBO"))
        eabHandle(db, PosFixture::kTenant, 1200, 2);
    else
        eabPass(db, PosFixture::kTenant, "two_way", 18000, 18000);
}

inline void theRegisterReckonsFromTheStoredRecord_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<EabSeed>("seed");
    QTest::addColumn<QStringList>("cells");
}

inline void theRegisterReckonsFromTheStoredRecord()
{
    QFETCH(QString, desk);
    QFETCH(EabSeed, seed);
    QFETCH(QStringList, cells);
    PosFixture f;
    QVERIFY(f.open());
    seed.put(f.whole(), PosFixture::kTenant);
    const QString document = eabNewestReceipt(f);
    QVERIFY(document.startsWith(QStringLiteral("RCP-")));
    inEabDesk(f, desk, [&](QDialog* d) {
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(deskCellsFromAmounts(t), deskWithDocument(cells, document));
    });
}
inline void theFormsWorkedValuesAreStored_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QStringList>("typedTexts");
    QTest::addColumn<QString>("tripMode");
    QTest::addColumn<QList<double>>("typedNumbers");
    QTest::addColumn<QString>("paymentMode");
    QTest::addColumn<QStringList>("toast");
    QTest::addColumn<QString>("joined");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("paidBy");
    QTest::addColumn<double>("receiptTotal");
    QTest::addColumn<QStringList>("stored");
}

inline void theFormsWorkedValuesAreStored()
{
    QFETCH(QString, desk);
    QFETCH(QStringList, typedTexts);
    QFETCH(QString, tripMode);
    QFETCH(QList<double>, typedNumbers);
    QFETCH(QString, paymentMode);
    QFETCH(QStringList, toast);
    QFETCH(QString, joined);
    QFETCH(QStringList, cells);
    QFETCH(QString, paidBy);
    QFETCH(double, receiptTotal);
    QFETCH(QStringList, stored);
    PosFixture f;
    QVERIFY(f.open());
    inEabDesk(f, desk, [&](QDialog* d) {
        typeDeskTexts(d, typedTexts);
        eabChoose(eabTripMode(d), tripMode);
        typeDeskNumbers(d, typedNumbers);
        eabChoose(eabPaymentMode(d), paymentMode);
        const QStringList textsBefore = deskTexts(d);
        const QList<double> numbers = deskNumbers(d);
        const QStringList shown = press(d);
        QTableView* t = registerTable(d);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        const auto docs = f.store().getNewestDocuments(PosFixture::kTenant, 1);
        QCOMPARE(docs.size(), 1);
        const FinancialDocument& receipt = docs.first();
        QCOMPARE(shown, withReceiptNotice(deskWithDocument(toast, receipt.doc_number), receipt.doc_number));
        QCOMPARE(receipt.payment_method, paidBy);
        QCOMPARE(receipt.grand_total, receiptTotal);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, 0), toast[0].mid(toast[0].indexOf(u'\u2014') + 2));
        QCOMPARE(cellText(t, 0, 1), joined);
        QCOMPARE(deskCellsFromAmounts(t), deskWithDocument(cells, receipt.doc_number));
        QStringList textsAfter = textsBefore;
        textsAfter[0].clear();
        QCOMPARE(deskTexts(d), textsAfter);
        QCOMPARE(deskNumbers(d), numbers);
        const QJsonObject record = eabNewest(f, desk);
        QCOMPARE(eabMembers(record, stored), stored);
    });
}
inline void aRefusalChangesNothing_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QStringList>("typedTexts");
    QTest::addColumn<QList<double>>("typedNumbers");
    QTest::addColumn<QStringList>("toast");
}

inline void aRefusalChangesNothing()
{
    QFETCH(QString, desk);
    QFETCH(QStringList, typedTexts);
    QFETCH(QList<double>, typedNumbers);
    QFETCH(QStringList, toast);
    PosFixture f;
    QVERIFY(f.open());
    // One record of the desk listed first, so that a refill would show.
    eabOneOfTheDefaults(f.whole(), desk);
    inEabDesk(f, desk, [&](QDialog* d) {
        QCOMPARE(inputs<QLineEdit>(d)[0]->text(), QString());
        if (desk == QLatin1String("AVI-FBO")) {
            QLineEdit* plan = inputs<QLineEdit>(d)[1];
            QCOMPARE(plan->text(), QString());
            QCOMPARE(plan->placeholderText(), QStringLiteral("KCAA-FP-2026-771"));
        }
        typeDeskTexts(d, typedTexts);
        typeDeskNumbers(d, typedNumbers);
        DeskUntouched untouched(f, d, eabDesk(desk).key + PosFixture::kTenant);
        QCOMPARE(press(d), toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        untouched.verify();
    });
}
inline void aSecondPressIsRefused_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QStringList>("typedTexts");
    QTest::addColumn<QStringList>("toast");
}

inline void aSecondPressIsRefused()
{
    QFETCH(QString, desk);
    QFETCH(QStringList, typedTexts);
    QFETCH(QStringList, toast);
    PosFixture f;
    QVERIFY(f.open());
    inEabDesk(f, desk, [&](QDialog* d) {
        typeDeskTexts(d, typedTexts);
        press(d);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        const QString once = eabStored(f, desk);
        QCOMPARE(press(d), toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(eabStored(f, desk), once);
        QCOMPARE(rowCount(registerTable(d)), 1);
    });
    QCOMPARE(f.store().getNewestDocuments(PosFixture::kTenant, 100).size(), 1);
}
} // namespace zuvenika::test::metered_trip_cases
