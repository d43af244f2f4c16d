// The air waybill, marina berth, lodge folio, EV charging, aviation handling, school bus, roadside
// tow and donor ledger families: each receipts its worked amount (the insurer's tow on an unpaid
// invoice) on lines at rate 0, a line too small to show still counted; the texts show what was
// entered while the amounts use the clamped values; a part payment or a pledge alone is stored
// without a document; a record nobody checked never passes; the books balance over the lot.
#include "../StockFamilyChecks.h"
#include "CheckedRecords.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/industry/construction/ChurchNgoDonorLedgerEntry.h"
#include "store/families/industry/energy/EvChargingStationSession.h"
#include "store/families/industry/hospitality/SafariLodgeGuestFolio.h"
#include "store/families/industry/transport/AirFreightAwbShipment.h"
#include "store/families/industry/transport/AviationFboGroundHandlingTicket.h"
#include "store/families/industry/transport/MarinaYachtBerthStay.h"
#include "store/families/industry/transport/RoadsideTowRecoveryDispatch.h"
#include "store/families/industry/transport/SchoolBusTransportPass.h"
#include "store/frame/FamilyFields.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <cmath>
#include <type_traits>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using CounterValues = QVariantMap; // field key -> value, set on the record as it stands (no reader clamps)

template <typename R, const industry::Policy<R>& Policy, auto Op,
          std::vector<R> (VaultDatabase::*Get)(const QString&) const>
using CounterJob = VerifiedJob<R, Policy, Op, Get>;
#define ZUVENIKA_COUNTER_JOB(code, R, policy, op, getter) \
    if (family == QLatin1String(code)) \
        return f(CounterJob<R, industry::policy, &VaultDatabase::op, &VaultDatabase::getter>{});

template <typename F>
void onCounterJob(const QString& family, F f)
{
    ZUVENIKA_COUNTER_JOB("AIR-AWB", AirFreightAwbShipment, kAirWaybillPolicy, screenAndBillAirFreightAwb,
                         getAirFreightAwbShipments)
    ZUVENIKA_COUNTER_JOB("MAR-BRH", MarinaYachtBerthStay, kMarinaBerthPolicy, settleMarinaBerthAndClearDeparture,
                         getMarinaYachtBerthStays)
    ZUVENIKA_COUNTER_JOB("LDG-SAF", SafariLodgeGuestFolio, kLodgeFolioPolicy, settleSafariLodgeFolio,
                         getSafariLodgeFolios)
    ZUVENIKA_COUNTER_JOB("EVS-CHG", EvChargingStationSession, kEvChargingPolicy, settleEvChargingSession,
                         getEvChargingSessions)
    ZUVENIKA_COUNTER_JOB("AVI-FBO", AviationFboGroundHandlingTicket, kFboHandlingPolicy,
                         clearAndBillAviationFboHandling, getAviationFboTickets)
    ZUVENIKA_COUNTER_JOB("SCH-BUS", SchoolBusTransportPass, kSchoolBusPolicy, issueSchoolBusPassAndVerifyBoarding,
                         getSchoolBusTransportPasses)
    ZUVENIKA_COUNTER_JOB("TOW-RCV", RoadsideTowRecoveryDispatch, kTowRecoveryPolicy, dispatchAndBillTowRecovery,
                         getRoadsideTowDispatches)
    ZUVENIKA_COUNTER_JOB("CHR-DNR", ChurchNgoDonorLedgerEntry, kDonorLedgerPolicy, recordDonorContributionOrPledge,
                         getChurchNgoDonorEntries)
    QFAIL(qPrintable("no family " + family));
}
#undef ZUVENIKA_COUNTER_JOB

template <typename P>
typename P::Record counterRecord(const CounterValues& values, bool evidence = true)
{
    return checkedRecord(P::policy(), values, evidence);
}

QString counterSummary(const VaultDatabase& db, const char* type)
{
    QStringList summaries;
    for (const SecurityAuditEvent& e : db.getSecurityAuditLog("t1", 20))
        if (e.event_type == QLatin1String(type))
            summaries << e.summary;
    return summaries.join(" | ");
}

// A document's lines as "quantity@price|...".
QString counterLines(const FinancialDocument& doc)
{
    QStringList out;
    for (const DocumentLineItem& item : doc.line_items)
        out << QString::number(item.quantity, 'g', 12) + '@' + QString::number(item.unit_price, 'g', 12);
    return out.join('|');
}

} // namespace

class TstReceiptedCounterJobs : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void theWorkedExamplesAreReceipted_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<CounterValues>("values");
        QTest::addColumn<bool>("gate");
        QTest::addColumn<QString>("method");  // passed
        QTest::addColumn<QString>("paidBy");  // written on the document
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("lines");   // quantity@price|...
        QTest::addColumn<QString>("status");  // the record's; empty: the list's one status
        QTest::addColumn<QString>("notes");   // found in the notes
        QTest::addColumn<QString>("line");    // found in the first line's name
        QTest::addColumn<QString>("summary"); // found in the audit summary
        const auto row = [](const char* name) { return &QTest::newRow(name); };
        *row("awb: the volumetric 24 kg") << "AIR-AWB" << CounterValues{} << true << "" << "M-Pesa" << 24960.0
                                          << "1@24960" << ""
                                          << QString::fromUtf8("Air Freight AWB AIR-AWB-0001 (NBO -> LHR · Express "
                                                               "Commercial Sample · Chg Wt 24.0 kg · X-Ray Cleared)")
                                          << QString::fromUtf8("AIR-AWB-0001 — Air Freight Chargeable 24.0 kg + Fuel & "
                                                               "Security")
                                          << QString::fromUtf8("Cleared AIR-AWB-0001 (24.0 kg chargeable · KES 24960)");
        *row("awb: 30 kg actual") << "AIR-AWB" << CounterValues{{"actual_gross_weight_kg", 30}} << true << "Cash"
                                  << "Cash" << 30825.0 << "1@30825" << "" << "Chg Wt 30.0 kg" << "30.0 kg"
                                  << "KES 30825)";
        *row("awb: fuel 80 as 50") << "AIR-AWB" << CounterValues{{"fuel_surcharge_percent", 80}} << true << ""
                                   << "M-Pesa" << 32100.0 << "1@32100" << "" << "24.0 kg" << "24.0 kg" << "KES 32100)";
        *row("awb: fuel below 0 as 0") << "AIR-AWB" << CounterValues{{"fuel_surcharge_percent", -5}} << true << ""
                                       << "M-Pesa" << 21900.0 << "1@21900" << "" << "24.0 kg" << "24.0 kg"
                                       << "KES 21900)";
        *row("awb: the fee alone") << "AIR-AWB"
                                   << CounterValues{{"actual_gross_weight_kg", 0}, {"length_cm", 0},
                                                    {"rate_per_chargeable_kg", 0}}
                                   << true << "" << "M-Pesa" << 1500.0 << "1@1500" << "" << "Chg Wt 0.0 kg" << "0.0 kg"
                                   << "KES 1500)";
        *row("berth: 42 ft, 5 nights") << "MAR-BRH" << CounterValues{} << true << "" << "M-Pesa" << 48450.0
                                       << "1@48450" << ""
                                       << QString::fromUtf8("Marina Berth & Shore Power MAR-BRH-0001 (Kilifi Pier A · "
                                                            "Slip 08 · 42ft × 5n · Clearance REF-77)")
                                       << QString::fromUtf8("MAR-BRH-0001 — Yacht Mooring, Shore Power (150 kWh) & "
                                                            "Slipway")
                                       << QString::fromUtf8("Cleared MAR-BRH-0001 (Savannah Holdings · KES 48450)");
        *row("berth: 0 nights bill one") << "MAR-BRH" << CounterValues{{"mooring_nights", 0}} << true << "" << "M-Pesa"
                                         << 28290.0 << "1@28290" << "" << QString::fromUtf8("42ft × 0n") << "Slipway"
                                         << "KES 28290)";
        *row("berth: half a foot bills one") << "MAR-BRH" << CounterValues{{"vessel_length_overall_ft", 0.5}} << true
                                             << "" << "M-Pesa" << 23850.0 << "1@23850" << "" << QString::fromUtf8(" × 5n")
                                             << "Slipway" << "KES 23850)";
        *row("berth: the haul-out alone") << "MAR-BRH"
                                          << CounterValues{{"rate_per_foot_per_night", 0}, {"shore_power_kwh_used", 0}}
                                          << true << "" << "M-Pesa" << 18000.0 << "1@18000" << "" << "Clearance REF-77"
                                          << "(0 kWh)" << "KES 18000)";
        *row("berth: a blank clearance, gate off")
            << "MAR-BRH" << CounterValues{{"harbor_master_clearance_ref", "  "}} << false << "" << "M-Pesa" << 48450.0
            << "1@48450" << "" << QString::fromUtf8("42ft × 5n)") << "Slipway" << "KES 48450)";
        *row("lodge: three lines") << "LDG-SAF" << CounterValues{} << true << "" << "M-Pesa" << 185000.0
                                   << "1@135000|1@36000|1@14000" << ""
                                   << QString::fromUtf8("Safari Lodge Guest Folio LDG-SAF-0001 (Mara River Luxury Tent "
                                                        "#06 · 2A/1C × 3n)")
                                   << QString::fromUtf8("LDG-SAF-0001 — Half-Board Sharing Accommodation (Mara River "
                                                        "Luxury Tent #06)")
                                   << QString::fromUtf8("Settled LDG-SAF-0001 (Savannah Holdings · KES 185000)");
        *row("lodge: extras of 0.01 counted without a line")
            << "LDG-SAF" << CounterValues{{"game_drive_and_bush_dinner_extras", 0.01}} << true << "" << "M-Pesa"
            << 171000.01 << "1@135000|1@36000" << "" << "2A/1C" << "Accommodation" << "KES 171000)";
        *row("lodge: 0 adults, 0 nights bill one each")
            << "LDG-SAF" << CounterValues{{"adult_guests_count", 0}, {"nights_stayed", 0}} << true << "" << "M-Pesa"
            << 49000.0 << "1@27000|1@8000|1@14000" << "" << QString::fromUtf8("0A/1C × 0n") << "Accommodation"
            << "KES 49000)";
        *row("lodge: negative children count 0")
            << "LDG-SAF" << CounterValues{{"child_guests_count", -2}} << true << "" << "M-Pesa" << 146000.0
            << "1@108000|1@24000|1@14000" << "" << QString::fromUtf8("2A/-2C × 3n") << "Accommodation" << "KES 146000)";
        *row("lodge: no levy, no extras") << "LDG-SAF"
                                          << CounterValues{{"conservancy_park_levy_per_person_night", 0},
                                                           {"game_drive_and_bush_dinner_extras", 0}}
                                          << true << "Card" << "Card" << 135000.0 << "1@135000" << "" << "3n)"
                                          << "Accommodation" << "KES 135000)";
        *row("lodge: the extras alone") << "LDG-SAF"
                                        << CounterValues{{"adult_per_night_sharing_rate", 0}, {"child_per_night_rate", 0},
                                                         {"conservancy_park_levy_per_person_night", 0},
                                                         {"game_drive_and_bush_dinner_extras", 500}}
                                        << true << "" << "M-Pesa" << 500.0 << "1@0|1@500" << "" << "3n)"
                                        << "Accommodation" << "KES 500)";
        *row("charging: kWh and idle lines") << "EVS-CHG" << CounterValues{} << true << "" << "M-Pesa" << 2410.0
                                             << "48@45|10@25" << ""
                                             << QString::fromUtf8("EV Fast-Charge Session EVS-CHG-0001 (Bay 02 · CCS2 "
                                                                  "120kW Fast-DC · 48.0 kWh · 10 billable idle min)")
                                             << QString::fromUtf8("EVS-CHG-0001 — EV DC Energy Delivered (Bay 02 · CCS2 "
                                                                  "120kW Fast-DC)")
                                             << QString::fromUtf8("Settled EVS-CHG-0001 (48.0 kWh · KES 2410)");
        *row("charging: within the grace") << "EVS-CHG" << CounterValues{{"idle_overstay_minutes", 8}} << true << ""
                                           << "M-Pesa" << 2160.0 << "48@45" << "" << "0 billable idle min"
                                           << "Energy Delivered" << "KES 2160)";
        *row("charging: a penalty too small for a line")
            << "EVS-CHG" << CounterValues{{"idle_penalty_per_minute", 0.001}} << true << "" << "M-Pesa" << 2160.01
            << "48@45" << "" << "10 billable idle min" << "Energy Delivered" << "KES 2160)";
        *row("charging: idle minutes alone") << "EVS-CHG"
                                             << CounterValues{{"kwh_energy_delivered", 0}, {"idle_overstay_minutes", 15}}
                                             << true << "" << "M-Pesa" << 125.0 << "0@45|5@25" << "" << "0.0 kWh"
                                             << "Energy Delivered" << "(0.0 kWh · KES 125)";
        *row("charging: a negative grace bills every minute")
            << "EVS-CHG" << CounterValues{{"idle_grace_minutes", -5}} << true << "" << "M-Pesa" << 2660.0
            << "48@45|20@25" << "" << "20 billable idle min" << "Energy Delivered" << "KES 2660)";
        *row("aviation: by bank transfer") << "AVI-FBO" << CounterValues{} << true << "" << "Bank Transfer" << 308000.0
                                           << "1@308000" << ""
                                           << QString::fromUtf8("Aviation FBO Ground Handling AVI-FBO-0001 (CAA REF-77 · "
                                                                "1200L Jet-A1 · 2n Hangar)")
                                           << QString::fromUtf8("AVI-FBO-0001 — Jet-A1 Fuel Uplift, Hangar & VIP Apron "
                                                                "Handling")
                                           << QString::fromUtf8("Cleared AVI-FBO-0001 (Savannah Holdings · CAA REF-77 · "
                                                                "KES 308000)");
        *row("aviation: cash") << "AVI-FBO" << CounterValues{} << true << "Cash" << "Cash" << 308000.0 << "1@308000"
                               << "" << "2n Hangar" << "Handling" << "KES 308000)";
        *row("aviation: 1200.6 litres") << "AVI-FBO" << CounterValues{{"jet_a1_liters_uplifted", 1200.6}} << true << ""
                                        << "Bank Transfer" << 308117.0 << "1@308117" << "" << "1201L Jet-A1"
                                        << "Handling" << "KES 308117)";
        *row("aviation: -3 nights bill none") << "AVI-FBO" << CounterValues{{"hangar_parking_nights", -3}} << true << ""
                                              << "Bank Transfer" << 264000.0 << "1@264000" << "" << "-3n Hangar"
                                              << "Handling" << "KES 264000)";
        *row("aviation: fuel only") << "AVI-FBO"
                                    << CounterValues{{"hangar_parking_nights", 0}, {"vip_apron_handling_fee", 0}}
                                    << true << "" << "Bank Transfer" << 234000.0 << "1@234000" << "" << "0n Hangar"
                                    << "Handling" << "KES 234000)";
        *row("bus: paid in full") << "SCH-BUS" << CounterValues{} << true << "" << "M-Pesa" << 18000.0 << "1@18000"
                                  << "boarding_cleared"
                                  << QString::fromUtf8("School Bus Term Pass SCH-BUS-0001 (Zone B · Karen-Langata Bus "
                                                       "#03 · Term 2 2026 · two_way)")
                                  << QString::fromUtf8("SCH-BUS-0001 — School Bus Termly Pass (Zone B · Karen-Langata "
                                                       "Bus #03)")
                                  << QString::fromUtf8("Cleared SCH-BUS-0001 (Savannah Holdings · Zone B · "
                                                       "Karen-Langata Bus #03)");
        *row("bus: one way, the change not receipted")
            << "SCH-BUS" << CounterValues{{"trip_direction_mode", "one_way"}} << true << "" << "M-Pesa" << 11000.0
            << "1@11000" << "boarding_cleared" << QString::fromUtf8("Term 2 2026 · one_way)") << "Termly Pass"
            << "Cleared SCH-BUS-0001";
        *row("bus: One_Way is two-way") << "SCH-BUS" << CounterValues{{"trip_direction_mode", "One_Way"}} << true << ""
                                        << "M-Pesa" << 18000.0 << "1@18000" << "boarding_cleared" << "One_Way)"
                                        << "Termly Pass" << "Cleared SCH-BUS-0001";
        *row("bus: a leading blank is two-way")
            << "SCH-BUS" << CounterValues{{"trip_direction_mode", " one_way"}} << true << "" << "M-Pesa" << 18000.0
            << "1@18000" << "boarding_cleared" << QString::fromUtf8("·  one_way)") << "Termly Pass"
            << "Cleared SCH-BUS-0001";
        *row("bus: half a cent short passes") << "SCH-BUS" << CounterValues{{"amount_paid", 17999.995}} << true << ""
                                              << "M-Pesa" << 17999.995 << "1@17999.995" << "boarding_cleared"
                                              << "two_way)" << "Termly Pass" << "Cleared SCH-BUS-0001";
        *row("bus: a part payment, gate off") << "SCH-BUS" << CounterValues{{"amount_paid", 10000}} << false << ""
                                              << "M-Pesa" << 10000.0 << "1@10000" << "balance_pending" << "two_way)"
                                              << "Termly Pass" << "Cleared SCH-BUS-0001";
        *row("tow: the insurer invoiced") << "TOW-RCV" << CounterValues{} << true << "Cash" << "Insurer Rescue Claim"
                                          << 22000.0 << "1@22000" << ""
                                          << QString::fromUtf8("Roadside Flatbed Recovery TOW-RCV-0001 (KDL 712M · Mai "
                                                               "Mahiu Escarpment · 55.0 km)")
                                          << QString::fromUtf8("TOW-RCV-0001 — Flatbed Hook-Up, Winch & Loaded Tow (55.0 "
                                                               "km)")
                                          << QString::fromUtf8("Recovered TOW-RCV-0001 (KDL 712M · Mai Mahiu Escarpment · "
                                                               "KES 22000)");
        *row("tow: another case receipted") << "TOW-RCV" << CounterValues{{"settlement_mode", "Insurer_claim_invoice"}}
                                            << true << "" << "M-Pesa" << 22000.0 << "1@22000" << "" << "55.0 km"
                                            << "(55.0 km)" << "KES 22000)";
        *row("tow: a trailing blank receipted") << "TOW-RCV"
                                                << CounterValues{{"settlement_mode", "insurer_claim_invoice "}} << true
                                                << "" << "M-Pesa" << 22000.0 << "1@22000" << "" << "55.0 km"
                                                << "(55.0 km)" << "KES 22000)";
        *row("tow: cash, 12.34 km") << "TOW-RCV"
                                    << CounterValues{{"settlement_mode", "cash_receipt"}, {"loaded_tow_distance_km", 12.34}}
                                    << true << "Cash" << "Cash" << 13468.0 << "1@13468" << "" << "12.3 km)" << "(12.3 km)"
                                    << "KES 13468)";
        *row("tow: negative fees count 0") << "TOW-RCV"
                                           << CounterValues{{"base_hookup_fee", -100}, {"winch_extraction_fee", -1}}
                                           << true << "" << "Insurer Rescue Claim" << 11000.0 << "1@11000" << ""
                                           << "55.0 km" << "(55.0 km)" << "KES 11000)";
        *row("donor: a gift towards a pledge") << "CHR-DNR" << CounterValues{} << true << "" << "M-Pesa" << 40000.0
                                               << "1@40000" << "pledge_active"
                                               << QString::fromUtf8("Tax-Exempt Donor Receipt CHR-DNR-0001 (Building "
                                                                    "Fund Pledge · Restricted Fund)")
                                               << QString::fromUtf8("CHR-DNR-0001 — Building Fund Pledge Contribution "
                                                                    "(Tax-Exempt)")
                                               << QString::fromUtf8("Logged CHR-DNR-0001 (Building Fund Pledge · Given "
                                                                    "40000 · Bal 60000)");
        *row("donor: the certificate set") << "CHR-DNR" << CounterValues{{"tax_exempt_cert_ref", "KRA-X1"}} << true
                                           << "Cheque" << "Cheque" << 40000.0 << "1@40000" << "pledge_active"
                                           << QString::fromUtf8("(Building Fund Pledge · Restricted Fund · Cert KRA-X1)")
                                           << "Contribution" << "Bal 60000)";
        *row("donor: half a cent short fulfils")
            << "CHR-DNR" << CounterValues{{"pledged_amount", 1000}, {"amount_given_to_date", 999.995}} << true << ""
            << "M-Pesa" << 999.995 << "1@999.995" << "pledge_fulfilled" << "Restricted Fund" << "Contribution"
            << "Bal 0)";
        *row("donor: a gift with no pledge") << "CHR-DNR"
                                             << CounterValues{{"pledged_amount", 0}, {"amount_given_to_date", 5000},
                                                              {"restricted_fund", false}}
                                             << true << "" << "M-Pesa" << 5000.0 << "1@5000" << "pledge_fulfilled"
                                             << "(Building Fund Pledge · Unrestricted Fund)" << "Contribution"
                                             << "Given 5000 · Bal 0)";
    }
    void theWorkedExamplesAreReceipted()
    {
        QFETCH(QString, code);
        QFETCH(CounterValues, values);
        QFETCH(bool, gate);
        QFETCH(QString, method);
        QFETCH(QString, paidBy);
        QFETCH(double, total);
        QFETCH(QString, lines);
        QFETCH(QString, status);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        onCounterJob(code, [&]<typename P>(P) {
            auto r = counterRecord<P>(values);
            FinancialDocument out;
            QString error;
            QVERIFY2(P::bill(db(), r, gate, method, &out, &error), qPrintable(error));
            QCOMPARE(r.*(P::policy().spec.codec.number), code + "-0001");
            QCOMPARE(r.status, status.isEmpty() ? QString::fromUtf8(P::policy().spec.initialStatus) : status);
            const QList<FinancialDocument> docs = db().getDocuments("t1", QString());
            QCOMPARE(docs.size(), 1);
            const FinancialDocument& doc = docs.front();
            QCOMPARE(doc.doc_number, out.doc_number);
            QCOMPARE(r.*(P::policy().document), doc.doc_number);
            const bool insurer = paidBy == QLatin1String("Insurer Rescue Claim");
            QCOMPARE(doc.doc_type, QString::fromLatin1(insurer ? "invoice" : "receipt"));
            QCOMPARE(doc.status, QString::fromLatin1(insurer ? "unpaid" : "paid"));
            QCOMPARE(doc.payment_method, paidBy);
            QCOMPARE(doc.customer_name, QStringLiteral("Savannah Holdings"));
            QCOMPARE(doc.grand_total, total);
            QCOMPARE(doc.subtotal, total);
            QCOMPARE(doc.tax_total, 0.0);
            QCOMPARE(counterLines(doc), lines);
            double sum = 0;
            for (const DocumentLineItem& item : doc.line_items) {
                QCOMPARE(item.tax_rate, 0.0);
                sum += item.quantity * item.unit_price;
            }
            // A line left out for its size is at most a cent.
            QVERIFY2(total - sum >= -1e-9 && total - sum <= 0.01 + 1e-9, qPrintable(QString::number(sum)));
            QVERIFY2(doc.notes.contains(notes), qPrintable(doc.notes));
            QVERIFY2(doc.line_items.front().name.contains(line), qPrintable(doc.line_items.front().name));
            const QString audited = counterSummary(db(), P::policy().auditType);
            QVERIFY2(audited.contains(summary), qPrintable(audited));
            // The stored record keeps what was entered, not what was billed.
            const auto kept = P::stored(db());
            QCOMPARE(kept.size(), std::size_t(1));
            using R = typename P::Record;
            QCOMPARE(R::toJson(kept.front()), R::toJson(R::fromJson(R::toJson(r))));
        });
    }

    // A part payment of nothing, or a pledge with nothing given: stored and audited, no document,
    // the out-document untouched.
    void aRecordWithNothingReceivedIsKeptWithoutAReceipt_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<CounterValues>("values");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("summary");
        QTest::newRow("bus: paid 0") << "SCH-BUS" << CounterValues{{"amount_paid", 0}} << "balance_pending"
                                     << "Cleared SCH-BUS-0001 (Savannah Holdings";
        QTest::newRow("bus: paid a cent") << "SCH-BUS" << CounterValues{{"amount_paid", 0.01}} << "balance_pending"
                                          << "Cleared SCH-BUS-0001 (Savannah Holdings";
        QTest::newRow("donor: a pledge alone") << "CHR-DNR"
                                               << CounterValues{{"pledged_amount", 50000}, {"amount_given_to_date", 0}}
                                               << "pledge_active" << "Given 0 · Bal 50000)";
        QTest::newRow("donor: a negative gift") << "CHR-DNR"
                                                << CounterValues{{"pledged_amount", 1000}, {"amount_given_to_date", -100}}
                                                << "pledge_active" << "Given 0 · Bal 1000)";
    }
    void aRecordWithNothingReceivedIsKeptWithoutAReceipt()
    {
        QFETCH(QString, code);
        QFETCH(CounterValues, values);
        QFETCH(QString, status);
        QFETCH(QString, summary);
        onCounterJob(code, [&]<typename P>(P) {
            auto r = counterRecord<P>(values);
            FinancialDocument out;
            out.doc_number = QStringLiteral("UNTOUCHED");
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QVERIFY2(P::bill(db(), r, false, QString(), &out, &error), qPrintable(error));
            QCOMPARE(out.doc_number, QStringLiteral("UNTOUCHED"));
            QVERIFY(out.id.isEmpty());
            QVERIFY((r.*(P::policy().document)).isEmpty());
            QCOMPARE(r.status, status);
            QCOMPARE(changed.count(), 1);
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            const auto kept = P::stored(db());
            QCOMPARE(kept.size(), std::size_t(1));
            QCOMPARE(kept.front().status, status);
            QVERIFY2(counterSummary(db(), P::policy().auditType).contains(summary),
                     qPrintable(counterSummary(db(), P::policy().auditType)));
        });
    }

    // A refused record stores nothing; the first check comes before the gate; a record the gate
    // refused is receipted as it stands with the gate off.
    void refusalsStoreNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<CounterValues>("values");
        QTest::addColumn<bool>("byGate"); // else by the first check
        QTest::addColumn<QString>("error");
        const QString awb = "Enter shipper/consignee name and valid cargo weight/dimensions.";
        const QString lodge = "Enter guest name/origin and valid safari lodge room/conservancy tariff.";
        const QString fbo = "Enter aircraft tail/operator and valid Jet-A1/hangar/handling tariff.";
        const QString tow = "Enter vehicle owner/insurer and valid hook-up / tow distance tariff.";
        QTest::newRow("awb: nothing to bill") << "AIR-AWB"
                                              << CounterValues{{"actual_gross_weight_kg", 0}, {"length_cm", 0},
                                                               {"rate_per_chargeable_kg", 0}, {"security_screening_fee", 0}}
                                              << false << awb;
        QTest::newRow("awb: not X-rayed") << "AIR-AWB" << CounterValues{{"xray_security_cleared", false}} << true
                                          << QString::fromUtf8(industry::kAirWaybillPolicy.gate.text);
        QTest::newRow("berth: a clearance of blanks") << "MAR-BRH" << CounterValues{{"harbor_master_clearance_ref", "   "}}
                                                      << true << QString::fromUtf8(industry::kMarinaBerthPolicy.gate.text);
        QTest::newRow("berth: no vessel") << "MAR-BRH" << CounterValues{{"vessel_name_and_captain", " "}} << false
                                          << "Enter vessel/captain name and valid berth/slipway tariff.";
        QTest::newRow("lodge: nothing to bill") << "LDG-SAF"
                                                << CounterValues{{"adult_per_night_sharing_rate", 0},
                                                                 {"child_per_night_rate", 0},
                                                                 {"conservancy_park_levy_per_person_night", 0},
                                                                 {"game_drive_and_bush_dinner_extras", 0}}
                                                << false << lodge;
        QTest::newRow("lodge: a guest of spaces") << "LDG-SAF" << CounterValues{{"guest_name_and_origin", "   "}} << false
                                                  << lodge;
        QTest::newRow("charging: 0.0002 kWh") << "EVS-CHG"
                                              << CounterValues{{"kwh_energy_delivered", 0.0002}, {"idle_overstay_minutes", 0}}
                                              << false << "Enter driver/fleet RFID tag and valid EV kWh session energy.";
        QTest::newRow("aviation: a fee of 0.01 alone")
            << "AVI-FBO"
            << CounterValues{{"jet_a1_liters_uplifted", 0}, {"hangar_parking_nights", 0}, {"vip_apron_handling_fee", 0.01}}
            << false << fbo;
        QTest::newRow("aviation: a clearance of spaces") << "AVI-FBO" << CounterValues{{"caa_flight_plan_clearance_ref", "  "}}
                                                         << true << QString::fromUtf8(industry::kFboHandlingPolicy.gate.text);
        QTest::newRow("aviation: water test failed") << "AVI-FBO" << CounterValues{{"fuel_water_test_passed", false}}
                                                     << true << QString::fromUtf8(industry::kFboHandlingPolicy.gate.text);
        QTest::newRow("aviation: no aircraft and a failed test")
            << "AVI-FBO" << CounterValues{{"aircraft_tail_and_operator", " "}, {"fuel_water_test_passed", false}} << false
            << fbo;
        QTest::newRow("bus: a balance of 8000") << "SCH-BUS" << CounterValues{{"amount_paid", 10000}} << true
                                                << "School Bus Boarding Gate Blocked: Term transport balance KES 8000 "
                                                   "remains unpaid.";
        QTest::newRow("bus: a balance in dollars") << "SCH-BUS"
                                                   << CounterValues{{"amount_paid", 0}, {"currency", "USD"},
                                                                    {"two_way_term_tariff", 140.6}}
                                                   << true
                                                   << "School Bus Boarding Gate Blocked: Term transport balance USD 141 "
                                                      "remains unpaid.";
        QTest::newRow("bus: no one-way tariff") << "SCH-BUS"
                                                << CounterValues{{"trip_direction_mode", "one_way"},
                                                                 {"one_way_term_tariff", 0}}
                                                << false << "Enter student/parent name and valid zone transport tariff.";
        QTest::newRow("bus: no student and a balance") << "SCH-BUS"
                                                       << CounterValues{{"student_and_parent_name", ""}, {"amount_paid", 0}}
                                                       << false
                                                       << "Enter student/parent name and valid zone transport tariff.";
        QTest::newRow("tow: nothing to bill") << "TOW-RCV"
                                              << CounterValues{{"base_hookup_fee", 0}, {"winch_extraction_fee", 0},
                                                               {"loaded_tow_distance_km", 0}}
                                              << false << tow;
        QTest::newRow("tow: exactly a cent") << "TOW-RCV"
                                             << CounterValues{{"base_hookup_fee", 0.01}, {"winch_extraction_fee", 0},
                                                              {"loaded_tow_distance_km", 0}}
                                             << false << tow;
        QTest::newRow("donor: a cent with no pledge")
            << "CHR-DNR" << CounterValues{{"pledged_amount", 0}, {"amount_given_to_date", 0.01}} << false
            << "Enter donor/member name and valid contribution or pledge amount.";
    }
    void refusalsStoreNothing()
    {
        QFETCH(QString, code);
        QFETCH(CounterValues, values);
        QFETCH(bool, byGate);
        QFETCH(QString, error);
        onCounterJob(code, [&]<typename P>(P) {
            auto r = counterRecord<P>(values);
            const auto before = r;
            if (byGate)
                QVERIFY(!industry::passesGate(r));
            QString why;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QVERIFY(!P::bill(db(), r, true, QString(), nullptr, &why));
            QCOMPARE(why, error);
            using R = typename P::Record;
            QCOMPARE(R::toJson(r), R::toJson(before)); // refused before anything is filled in
            QCOMPARE(changed.count(), 0);
            QVERIFY(P::stored(db()).empty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
            if (!byGate)
                return;
            auto unchecked = counterRecord<P>(values);
            QVERIFY2(P::bill(db(), unchecked, false, QString(), nullptr, &why), qPrintable(why));
            QCOMPARE(P::stored(db()).size(), std::size_t(1));
        });
    }

    // The families with a gate flag or reference: a record nobody checked is refused, the same
    // record checked is receipted; stored without the keys it reads unchecked.
    void aRecordNobodyCheckedIsRefused_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("amount");
        QTest::newRow("awb") << "AIR-AWB" << 24960.0;
        QTest::newRow("berth") << "MAR-BRH" << 48450.0;
        QTest::newRow("aviation") << "AVI-FBO" << 308000.0;
    }
    void aRecordNobodyCheckedIsRefused()
    {
        QFETCH(QString, code);
        QFETCH(double, amount);
        onCounterJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const auto& gate = P::policy().gate;
            R bare = counterRecord<P>({}, false);
            QString error;
            QVERIFY(!P::bill(db(), bare, true, QString(), nullptr, &error));
            QCOMPARE(error, QString::fromUtf8(gate.text));
            QVERIFY(P::stored(db()).empty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());

            R checked = counterRecord<P>({});
            FinancialDocument doc;
            QVERIFY2(P::bill(db(), checked, true, QString(), &doc, &error), qPrintable(error));
            QCOMPARE(doc.grand_total, amount);

            QJsonObject written = R::toJson(checked);
            for (const json::FieldRow<R>& row : R::fieldTable())
                if ((gate.flag && row.flag == gate.flag) || (gate.reference && row.text == gate.reference))
                    written.remove(QLatin1String(row.key));
            const R read = R::fromJson(written);
            if (gate.flag)
                QVERIFY(!(read.*(gate.flag)));
            if (gate.reference)
                QVERIFY((read.*(gate.reference)).isEmpty());
            QVERIFY(!industry::passesGate(read));
        });
    }

    // What the readers raise, and what they keep.
    void theReadersClampTheirCounts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: the key left out
        QTest::addColumn<double>("read");
        QTest::newRow("berth: 0 nights read 1") << "MAR-BRH" << "mooring_nights" << QVariant(0) << 1.0;
        QTest::newRow("berth: no nights read 5") << "MAR-BRH" << "mooring_nights" << QVariant() << 5.0;
        QTest::newRow("berth: length as stored") << "MAR-BRH" << "vessel_length_overall_ft" << QVariant(0.5) << 0.5;
        QTest::newRow("lodge: 0 adults read 1") << "LDG-SAF" << "adult_guests_count" << QVariant(0) << 1.0;
        QTest::newRow("lodge: -1 child reads 0") << "LDG-SAF" << "child_guests_count" << QVariant(-1) << 0.0;
        QTest::newRow("lodge: 0 nights read 1") << "LDG-SAF" << "nights_stayed" << QVariant(0) << 1.0;
        QTest::newRow("charging: -5 idle minutes read 0") << "EVS-CHG" << "idle_overstay_minutes" << QVariant(-5) << 0.0;
        QTest::newRow("charging: -1 grace reads 0") << "EVS-CHG" << "idle_grace_minutes" << QVariant(-1) << 0.0;
        QTest::newRow("aviation: -3 nights read 0") << "AVI-FBO" << "hangar_parking_nights" << QVariant(-3) << 0.0;
        QTest::newRow("aviation: no nights read 2") << "AVI-FBO" << "hangar_parking_nights" << QVariant() << 2.0;
        QTest::newRow("awb: no X-ray key reads false") << "AIR-AWB" << "xray_security_cleared" << QVariant() << 0.0;
        QTest::newRow("awb: a text flag reads false") << "AIR-AWB" << "xray_security_cleared" << QVariant("true") << 0.0;
        QTest::newRow("aviation: no water test reads false") << "AVI-FBO" << "fuel_water_test_passed" << QVariant() << 0.0;
        QTest::newRow("bus: paid as stored") << "SCH-BUS" << "amount_paid" << QVariant(-5) << -5.0;
        QTest::newRow("donor: restricted unless stored") << "CHR-DNR" << "restricted_fund" << QVariant() << 1.0;
    }
    void theReadersClampTheirCounts()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(double, read);
        onCounterJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            QJsonObject obj = R::toJson(counterRecord<P>({}));
            if (stored.isValid())
                obj.insert(key, QJsonValue::fromVariant(stored));
            else
                obj.remove(key);
            const QJsonValue v = R::toJson(R::fromJson(obj)).value(key);
            QCOMPARE(v.isBool() ? double(v.toBool()) : v.toDouble(), read);
        });
    }

    // A document that cannot be saved takes the record and its event with it.
    void aFailedDocumentKeepsNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("failure");
        QTest::newRow("awb") << "AIR-AWB" << "Failed to issue air freight AWB receipt.";
        QTest::newRow("berth") << "MAR-BRH" << "Failed to issue marina berth departure receipt.";
        QTest::newRow("lodge") << "LDG-SAF" << "Failed to issue safari lodge guest folio receipt.";
        QTest::newRow("charging") << "EVS-CHG" << "Failed to issue EV charging station receipt.";
        QTest::newRow("aviation") << "AVI-FBO" << "Failed to issue aviation FBO handling receipt.";
        QTest::newRow("bus") << "SCH-BUS" << "Failed to issue school bus pass receipt.";
        QTest::newRow("tow") << "TOW-RCV" << "Failed to issue roadside recovery billing document.";
        QTest::newRow("donor") << "CHR-DNR" << "Failed to issue tax-exempt donor receipt.";
    }
    void aFailedDocumentKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, failure);
        QVERIFY(breakTable(t->dbPath(), "documents"));
        onCounterJob(code, [&]<typename P>(P) {
            auto r = counterRecord<P>({});
            FinancialDocument out;
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QVERIFY(!P::bill(db(), r, true, QString(), &out, &error));
            QCOMPARE(error, failure);
            QVERIFY(out.id.isEmpty());
            QVERIFY((r.*(P::policy().document)).isEmpty());
            QCOMPARE(changed.count(), 0);
            QVERIFY(P::stored(db()).empty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
        });
    }

    // The default records, each with an empty payment method: the receipts land on the money
    // account of their method, the insurer's invoice on receivables, all of it on sales.
    void theDocumentsBalanceTheBooks()
    {
        struct Posted
        {
            const char* code;
            double amount;
            const char* account;
        };
        const Posted posted[] = {
            {"AIR-AWB", 24960, "1020"}, {"MAR-BRH", 48450, "1020"},  {"LDG-SAF", 185000, "1020"},
            {"EVS-CHG", 2410, "1020"},  {"AVI-FBO", 308000, "1010"}, {"SCH-BUS", 18000, "1020"},
            {"TOW-RCV", 22000, "1100"}, {"CHR-DNR", 40000, "1020"},
        };
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        QHash<QString, double> expected;
        double sales = 0;
        for (const Posted& p : posted)
            onCounterJob(QLatin1String(p.code), [&]<typename P>(P) {
                auto r = counterRecord<P>({});
                FinancialDocument doc;
                QVERIFY(P::bill(db(), r, true, QString(), &doc, nullptr));
                QCOMPARE(doc.grand_total, p.amount);
                expected[QLatin1String(p.account)] += p.amount;
                sales += p.amount;
            });
        // The counter jobs are services but the EV charge, which sells energy.
        expected.insert("4000", 2410);
        expected.insert("4100", sales - 2410);
        TrialBalanceCheck check;
        QHash<QString, double> balances;
        for (const LedgerAccount& a : db().computeChartOfAccountsWithBalances("t1", &check))
            balances.insert(a.code, a.balance);
        QCOMPARE(expected.value("1020"), 318820.0);
        for (auto it = balances.cbegin(); it != balances.cend(); ++it)
            QVERIFY2(std::abs(it.value() - expected.value(it.key())) < 0.005,
                     qPrintable(it.key() + ": " + QString::number(it.value(), 'f', 2)));
        QCOMPARE(balances.value("2100"), 0.0);
        QVERIFY(check.balanced());
        QVERIFY(check.missing_codes.isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstReceiptedCounterJobs)
#include "tst_receiptedcounterjobs.moc"
