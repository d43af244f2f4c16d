// The EV charging, aviation handling and school bus desks of the sale screen on the real page and
// store: a charging session receipted on its energy and the idle minutes beyond the grace period;
// an aircraft's fuel, hangar and apron handling receipted by bank transfer once its flight plan is
// typed, the water test attested by the button; a termly bus pass whose trip mode sets both
// amounts, receipted by the mode of payment chosen and refused while the term is not paid in full.
#include "TestRegistry.h"
#include "DeskFormDriver.h"

#include "store/families/industry/ReceiptedCounterJobs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSpinBox>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kEvDeskTitle = QStringLiteral("EV Charging Station Fast-DC kWh Metering & Idle Overstay Penalty Desk (EVS-CHG)");
const QString kFboDeskTitle =
    QStringLiteral("Private Aviation FBO Jet-A1 Fuel Uplift, Hangar Parking & CAA Handling (AVI-FBO)");
const QString kBusDeskTitle = QStringLiteral("Private School Bus Transport Termly Route Pass & Boarding Gate (SCH-BUS)");

// A desk by its code: its title, its stored list's key and how the page opens it.
struct EabDesk
{
    QString title;
    QString key;
    void (PosPage::*open)();
};

EabDesk eabDesk(const QString& code)
{
    if (code == QLatin1String("EVS-CHG"))
        return {kEvDeskTitle, QStringLiteral("ev_charging_sessions_"), &PosPage::openEvChargingStationDialog};
    if (code == QLatin1String("AVI-FBO"))
        return {kFboDeskTitle, QStringLiteral("aviation_fbo_handling_tickets_"), &PosPage::openAviationFboHandlingDialog};
    return {kBusDeskTitle, QStringLiteral("school_bus_transport_passes_"), &PosPage::openSchoolBusTransportDialog};
}

void inEabDesk(PosFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const EabDesk desk = eabDesk(code);
    inDeskDialog(desk.title, act, [&f, desk] { (f.page().*desk.open)(); });
}

QString eabStored(PosFixture& f, const QString& code)
{
    return f.store().getSecret(eabDesk(code).key + PosFixture::kTenant);
}

// The newest stored record of the desk, as its list keeps it.
QJsonObject eabNewest(PosFixture& f, const QString& code)
{
    return QJsonDocument::fromJson(eabStored(f, code).toUtf8()).array().at(0).toObject();
}

// The school bus card's two lists, found by an entry each holds.
QComboBox* eabList(QDialog* d, const QString& entry)
{
    for (QComboBox* box : inputs<QComboBox>(d))
        if (box->findText(entry) >= 0)
            return box;
    return nullptr;
}

QComboBox* eabTripMode(QDialog* d)
{
    return eabList(d, QStringLiteral("One-Way Only"));
}

QComboBox* eabPaymentMode(QDialog* d)
{
    return eabList(d, QStringLiteral("M-Pesa"));
}

// Chooses the entries as a user does, one after another ("" chooses nothing).
void eabChoose(QComboBox* box, const QString& entry)
{
    if (box && !entry.isEmpty())
        box->setCurrentIndex(box->findText(entry));
}

// The stored members that `expected` names as "key=value", read back the same way (true/false for
// a flag, a number in its shortest form).
QStringList eabMembers(const QJsonObject& record, const QStringList& expected)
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

void eabCharge(VaultDatabase& db, const QString& tenant, double kwh, int idle, int grace = 10)
{
    EvChargingStationSession s;
    s.driver_or_fleet_rfid_tag = QStringLiteral("RFID-77A1 \u00B7 KDA 404E");
    s.kwh_energy_delivered = kwh;
    s.idle_overstay_minutes = idle;
    s.idle_grace_minutes = grace;
    QVERIFY(db.settleEvChargingSession(tenant, s, QStringLiteral("M-Pesa"), nullptr, nullptr));
}

void eabHandle(VaultDatabase& db, const QString& tenant, double litres, int nights)
{
    AviationFboGroundHandlingTicket t;
    t.aircraft_tail_and_operator = QStringLiteral("5Y-KQA \u00B7 Phoenix Aviation");
    t.jet_a1_liters_uplifted = litres;
    t.hangar_parking_nights = nights;
    t.fuel_water_test_passed = true;
    t.caa_flight_plan_clearance_ref = QStringLiteral("KCAA-FP-1");
    QVERIFY(db.clearAndBillAviationFboHandling(tenant, t, true, QStringLiteral("Bank Transfer"), nullptr, nullptr));
}

// A pass stored with the gate as asked: off, a part payment is kept with its balance pending.
void eabPass(VaultDatabase& db, const QString& tenant, const char* mode, double tariff, double paid, bool gate = true,
             const char* currency = "KES")
{
    SchoolBusTransportPass p;
    p.student_and_parent_name = QStringLiteral("Baraka Mwangi");
    p.trip_direction_mode = QString::fromUtf8(mode);
    p.two_way_term_tariff = p.one_way_term_tariff = tariff;
    p.amount_paid = paid;
    p.currency = QString::fromUtf8(currency);
    QVERIFY(db.issueSchoolBusPassAndVerifyBoarding(tenant, p, gate, QStringLiteral("M-Pesa"), nullptr, nullptr));
}

QString eabNewestReceipt(PosFixture& f)
{
    const auto docs = f.store().getNewestDocuments(PosFixture::kTenant, 1);
    return docs.isEmpty() ? QString() : docs.first().doc_number;
}

// One record of the desk at the form's defaults, its gate met.
void eabOneOfTheDefaults(VaultDatabase& db, const QString& code)
{
    if (code == QLatin1String("EVS-CHG"))
        eabCharge(db, PosFixture::kTenant, 48, 20);
    else if (code == QLatin1String("AVI-FBO"))
        eabHandle(db, PosFixture::kTenant, 1200, 2);
    else
        eabPass(db, PosFixture::kTenant, "two_way", 18000, 18000);
}

} // namespace

Q_DECLARE_METATYPE(EabSeed)

class TstPosEvAviationBusDesks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // The register's own texts from the stored record: the idle minutes billed only beyond the
    // grace period and never below 0, a negative amount counting as 0 in the fee while the cell
    // shows what is stored, the litres whole, the pass's mode as its key and its fee as paid, in
    // the record's own currency.
    void theRegisterReckonsFromTheStoredRecord_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<EabSeed>("seed");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("ev, the defaults")
            << "EVS-CHG" << EabSeed{[](VaultDatabase& db, const QString& t) { eabCharge(db, t, 48, 20); }}
            << QStringList{"48.0 kWh + 10m idle", "KES 2,410", "\u2713 <doc>"};
        QTest::newRow("ev, inside the grace period")
            << "EVS-CHG" << EabSeed{[](VaultDatabase& db, const QString& t) { eabCharge(db, t, 48, 5); }}
            << QStringList{"48.0 kWh + 0m idle", "KES 2,160", "\u2713 <doc>"};
        QTest::newRow("ev, no grace at all")
            << "EVS-CHG" << EabSeed{[](VaultDatabase& db, const QString& t) { eabCharge(db, t, 12.4, 20, 0); }}
            << QStringList{"12.4 kWh + 20m idle", "KES 1,058", "\u2713 <doc>"};
        QTest::newRow("ev, a negative energy")
            << "EVS-CHG" << EabSeed{[](VaultDatabase& db, const QString& t) { eabCharge(db, t, -5, 40); }}
            << QStringList{"-5.0 kWh + 30m idle", "KES 750", "\u2713 <doc>"};
        QTest::newRow("fbo, the defaults")
            << "AVI-FBO" << EabSeed{[](VaultDatabase& db, const QString& t) { eabHandle(db, t, 1200, 2); }}
            << QStringList{"1200L + 2n", "KES 308,000", "\u2713 <doc>"};
        QTest::newRow("fbo, litres rounded, no hangar")
            << "AVI-FBO" << EabSeed{[](VaultDatabase& db, const QString& t) { eabHandle(db, t, 850.6, 0); }}
            << QStringList{"851L + 0n", "KES 195,867", "\u2713 <doc>"};
        QTest::newRow("fbo, negative litres")
            << "AVI-FBO" << EabSeed{[](VaultDatabase& db, const QString& t) { eabHandle(db, t, -100, 2); }}
            << QStringList{"-100L + 2n", "KES 74,000", "\u2713 <doc>"};
        QTest::newRow("bus, one way paid above the tariff")
            << "SCH-BUS" << EabSeed{[](VaultDatabase& db, const QString& t) { eabPass(db, t, "one_way", 11000, 12500); }}
            << QStringList{"One way", "KES 12,500", "\u2713 Cleared \u00B7 <doc>"};
        QTest::newRow("bus, in the pass's own currency")
            << "SCH-BUS"
            << EabSeed{[](VaultDatabase& db, const QString& t) { eabPass(db, t, "two_way", 1234567.6, 1234567.6, true, "UGX"); }}
            << QStringList{"Two way", "UGX 1,234,568", "\u2713 Cleared \u00B7 <doc>"};
        // Stored by another till with the gate off: not shown as cleared.
        QTest::newRow("bus, a balance left pending")
            << "SCH-BUS" << EabSeed{[](VaultDatabase& db, const QString& t) { eabPass(db, t, "two_way", 18000, 15000, false); }}
            << QStringList{"Two way", "KES 15,000", "Balance Pending \u00B7 <doc>"};
    }
    void theRegisterReckonsFromTheStoredRecord()
    {
        QFETCH(QString, desk);
        QFETCH(EabSeed, seed);
        QFETCH(QStringList, cells);
        PosFixture f;
        QVERIFY(f.open());
        seed.put(f.store(), PosFixture::kTenant);
        const QString document = eabNewestReceipt(f);
        QVERIFY(document.startsWith(QStringLiteral("RCP-")));
        inEabDesk(f, desk, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(deskCellsFromAmounts(t), deskWithDocument(cells, document));
        });
    }

    // The form's worked values: the toast naming the record and its receipt, the receipt paid the
    // desk's way, the new record on row 0, only the first text emptied, the sample bay and route,
    // the typed flight plan and every number kept for the next one. The stored record holds what
    // was typed or chosen, the tariff entered for both modes, and the water test only from the
    // button that states it.
    void theFormsWorkedValuesAreStored_data()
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
        QTest::newRow("ev, the defaults")
            << "EVS-CHG" << QStringList{" RFID-77A1 \u00B7 KDA 404E  "} << "" << QList<double>{} << ""
            << QStringList{"EV Session Settled \u2014 EVS-CHG-0001", "Receipt <doc>"}
            << "RFID-77A1 \u00B7 KDA 404E \u00B7 Bay 02 \u00B7 CCS2 120kW Fast-DC"
            << QStringList{"48.0 kWh + 10m idle", "KES 2,410", "\u2713 <doc>"} << "M-Pesa" << 2410.0
            << QStringList{"kwh_energy_delivered=48", "idle_overstay_minutes=20", "tariff_per_kwh=45",
                           "idle_grace_minutes=10", "idle_penalty_per_minute=25"};
        QTest::newRow("ev, 5 idle minutes, bay typed")
            << "EVS-CHG" << QStringList{"Fleet 12", " Bay 05 \u00B7 CHAdeMO "} << "" << QList<double>{30.4, 5} << ""
            << QStringList{"EV Session Settled \u2014 EVS-CHG-0001", "Receipt <doc>"}
            << "Fleet 12 \u00B7 Bay 05 \u00B7 CHAdeMO" << QStringList{"30.4 kWh + 0m idle", "KES 1,368", "\u2713 <doc>"}
            << "M-Pesa" << 1368.0 << QStringList{"kwh_energy_delivered=30.4", "idle_overstay_minutes=5"};
        QTest::newRow("fbo, the defaults with a flight plan typed")
            << "AVI-FBO" << QStringList{"5Y-SAF \u00B7 Safarilink ", " KCAA-FP-2026-0093 "} << "" << QList<double>{} << ""
            << QStringList{"Aircraft Cleared \u2014 AVI-FBO-0001", "Receipt <doc>"}
            << "5Y-SAF \u00B7 Safarilink \u00B7 KCAA-FP-2026-0093"
            << QStringList{"1200L + 2n", "KES 308,000", "\u2713 <doc>"} << "Bank Transfer" << 308000.0
            << QStringList{"fuel_water_test_passed=true", "caa_flight_plan_clearance_ref=KCAA-FP-2026-0093",
                           "jet_a1_liters_uplifted=1200", "hangar_parking_nights=2"};
        QTest::newRow("fbo, no fuel, one night")
            << "AVI-FBO" << QStringList{"5H-TZA", "TCAA-FP-7"} << "" << QList<double>{0, 1} << ""
            << QStringList{"Aircraft Cleared \u2014 AVI-FBO-0001", "Receipt <doc>"} << "5H-TZA \u00B7 TCAA-FP-7"
            << QStringList{"0L + 1n", "KES 52,000", "\u2713 <doc>"} << "Bank Transfer" << 52000.0
            << QStringList{"fuel_water_test_passed=true", "jet_a1_liters_uplifted=0"};
        QTest::newRow("bus, two way by M-Pesa")
            << "SCH-BUS" << QStringList{"Wanjiru Kamau (Parent: Grace Kamau)"} << "" << QList<double>{} << ""
            << QStringList{"Bus Pass Cleared \u2014 SCH-BUS-0001", "Receipt <doc>"}
            << "Wanjiru Kamau (Parent: Grace Kamau) \u00B7 Zone B \u00B7 Karen-Langata Bus #03"
            << QStringList{"Two way", "KES 18,000", "\u2713 Cleared \u00B7 <doc>"} << "M-Pesa" << 18000.0
            << QStringList{"trip_direction_mode=two_way", "two_way_term_tariff=18000", "one_way_term_tariff=18000",
                           "amount_paid=18000", "term_label=Term 2 2026", "status=boarding_cleared"};
        QTest::newRow("bus, one way in cash")
            << "SCH-BUS" << QStringList{"Otieno Brian", " Zone D \u00B7 Rongai Bus #11 "} << "One-Way Only"
            << QList<double>{} << "Cash" << QStringList{"Bus Pass Cleared \u2014 SCH-BUS-0001", "Receipt <doc>"}
            << "Otieno Brian \u00B7 Zone D \u00B7 Rongai Bus #11"
            << QStringList{"One way", "KES 11,000", "\u2713 Cleared \u00B7 <doc>"} << "Cash" << 11000.0
            << QStringList{"trip_direction_mode=one_way", "two_way_term_tariff=11000", "one_way_term_tariff=11000",
                           "amount_paid=11000"};
        // The change is given back, not receipted: the pass keeps the amount handed over.
        QTest::newRow("bus, paid above an edited tariff by card")
            << "SCH-BUS" << QStringList{"Achieng Atieno"} << "" << QList<double>{16500, 20000} << "Card"
            << QStringList{"Bus Pass Cleared \u2014 SCH-BUS-0001", "Receipt <doc>"}
            << "Achieng Atieno \u00B7 Zone B \u00B7 Karen-Langata Bus #03"
            << QStringList{"Two way", "KES 20,000", "\u2713 Cleared \u00B7 <doc>"} << "Card" << 16500.0
            << QStringList{"two_way_term_tariff=16500", "one_way_term_tariff=16500", "amount_paid=20000"};
    }
    void theFormsWorkedValuesAreStored()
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
            QCOMPARE(shown, deskWithDocument(toast, receipt.doc_number));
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

    // Choosing a trip mode puts its standard term fee in both amounts, over whatever was typed;
    // choosing the mode already shown, or nothing at all, leaves the typed amounts alone, and so
    // does every later change typed after a choice. Each step is an entry chosen or "tariff/paid"
    // typed.
    void theTripModeSetsBothAmounts_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<double>>("amounts");
        QTest::newRow("opened, nothing chosen") << QStringList{} << QList<double>{18000, 18000};
        QTest::newRow("one way over typed amounts")
            << QStringList{"20000/5000", "One-Way Only"} << QList<double>{11000, 11000};
        QTest::newRow("back to two way over amounts typed")
            << QStringList{"One-Way Only", "12000/9000", "Two-Way (Morning & Evening)"} << QList<double>{18000, 18000};
        QTest::newRow("the mode already shown")
            << QStringList{"20000/5000", "Two-Way (Morning & Evening)"} << QList<double>{20000, 5000};
        QTest::newRow("typed after the choice")
            << QStringList{"One-Way Only", "10500/10000"} << QList<double>{10500, 10000};
    }
    void theTripModeSetsBothAmounts()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<double>, amounts);
        PosFixture f;
        QVERIFY(f.open());
        inEabDesk(f, QStringLiteral("SCH-BUS"), [&](QDialog* d) {
            QComboBox* mode = eabTripMode(d);
            QVERIFY(mode);
            QCOMPARE(mode->currentData().toString(), QStringLiteral("two_way"));
            for (const QString& step : steps) {
                if (step.contains(u'/'))
                    typeDeskNumbers(d, {step.section(u'/', 0, 0).toDouble(), step.section(u'/', 1, 1).toDouble()});
                else
                    eabChoose(mode, step);
            }
            QCOMPARE(deskNumbers(d), amounts);
        });
    }

    // What the store refuses is shown under the desk's title with the store's text, and changes
    // nothing: the list byte for byte, no document, audit row or change told, the row already
    // listed not refilled, every input as typed. The flight plan starts empty, its sample only a
    // hint, so an aircraft typed alone is not released.
    void aRefusalChangesNothing_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QStringList>("typedTexts");
        QTest::addColumn<QList<double>>("typedNumbers");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("ev, no tag")
            << "EVS-CHG" << QStringList{"  "} << QList<double>{}
            << QStringList{"EV Session Blocked", "Enter driver/fleet RFID tag and valid EV kWh session energy."};
        QTest::newRow("fbo, the flight plan left empty")
            << "AVI-FBO" << QStringList{"5Y-SAF"} << QList<double>{}
            << QStringList{"FBO Safety Blocked",
                           "Aviation FBO Safety Gate Blocked: Jet-A1 water-detection test pass and valid KCAA/CAA "
                           "flight-plan clearance reference are mandatory."};
        QTest::newRow("fbo, only blanks for a flight plan")
            << "AVI-FBO" << QStringList{"5Y-SAF", "   "} << QList<double>{}
            << QStringList{"FBO Safety Blocked",
                           "Aviation FBO Safety Gate Blocked: Jet-A1 water-detection test pass and valid KCAA/CAA "
                           "flight-plan clearance reference are mandatory."};
        QTest::newRow("fbo, no aircraft")
            << "AVI-FBO" << QStringList{" ", "KCAA-FP-1"} << QList<double>{0, 0}
            << QStringList{"FBO Safety Blocked", "Enter aircraft tail/operator and valid Jet-A1/hangar/handling tariff."};
        QTest::newRow("bus, 3,000 of the term unpaid")
            << "SCH-BUS" << QStringList{"Baraka Mwangi"} << QList<double>{18000, 15000}
            << QStringList{"Boarding Gate Blocked",
                           "School Bus Boarding Gate Blocked: Term transport balance KES 3000 remains unpaid."};
        QTest::newRow("bus, no student")
            << "SCH-BUS" << QStringList{""} << QList<double>{}
            << QStringList{"Boarding Gate Blocked", "Enter student/parent name and valid zone transport tariff."};
    }
    void aRefusalChangesNothing()
    {
        QFETCH(QString, desk);
        QFETCH(QStringList, typedTexts);
        QFETCH(QList<double>, typedNumbers);
        QFETCH(QStringList, toast);
        PosFixture f;
        QVERIFY(f.open());
        // One record of the desk listed first, so that a refill would show.
        eabOneOfTheDefaults(f.store(), desk);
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

    // A second press right after a success, the first text now empty, is the store's input check
    // under the desk's title: one record, one receipt.
    void aSecondPressIsRefused_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QStringList>("typedTexts");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("ev") << "EVS-CHG" << QStringList{"RFID-1"}
                            << QStringList{"EV Session Blocked",
                                           "Enter driver/fleet RFID tag and valid EV kWh session energy."};
        QTest::newRow("fbo") << "AVI-FBO" << QStringList{"5Y-SAF", "KCAA-FP-9"}
                             << QStringList{"FBO Safety Blocked",
                                            "Enter aircraft tail/operator and valid Jet-A1/hangar/handling tariff."};
        QTest::newRow("bus") << "SCH-BUS" << QStringList{"Baraka Mwangi"}
                             << QStringList{"Boarding Gate Blocked",
                                            "Enter student/parent name and valid zone transport tariff."};
    }
    void aSecondPressIsRefused()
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
};

ZUVENIKA_TEST_MAIN(TstPosEvAviationBusDesks)
#include "tst_posevaviationbusdesks.moc"
