// The battery swap, land survey, cold storage, calibration, seedling, fire safety and grain silo
// families: each invoices its worked amount once its gate is met, on lines that add up to the
// total at rate 0; a count or tonnage below its floor bills the floor while the texts show what
// was entered; the first check wins over the gate; a record nobody checked never passes; the
// readers raise what they raise; the books balance over the seven invoices.
#include "../StockFamilyChecks.h"
#include "CheckedRecords.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/SeedlingNurseryTrayBatch.h"
#include "store/families/industry/construction/ColdStoragePalletBillingLog.h"
#include "store/families/industry/construction/LandSurveyDeedPlanJob.h"
#include "store/families/industry/energy/EvBatterySwapStationLog.h"
#include "store/families/industry/energy/FireSafetyServiceCertJob.h"
#include "store/families/industry/health/GrainSiloConditioningLot.h"
#include "store/families/industry/health/MetrologyCalibrationCertJob.h"
#include "store/frame/FamilyFields.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <cmath>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using JobValues = QVariantMap; // field key -> value, set on the record as it stands (no reader clamps)

template <typename R, const industry::Policy<R>& Policy, auto Op,
          std::vector<R> (VaultDatabase::*Get)(const QString&) const>
using InvoicedJob = VerifiedJob<R, Policy, Op, Get>;
#define ZUVENIKA_INVOICED_JOB(code, R, policy, op, getter) \
    if (family == QLatin1String(code)) \
        return f(InvoicedJob<R, industry::policy, &VaultDatabase::op, &VaultDatabase::getter>{});

template <typename F>
void onInvoicedJob(const QString& family, F f)
{
    ZUVENIKA_INVOICED_JOB("EVB-SWP", EvBatterySwapStationLog, kBatterySwapPolicy, verifySohAndInvoiceBatterySwap,
                          getEvBatterySwapLogs)
    ZUVENIKA_INVOICED_JOB("GIS-SRV", LandSurveyDeedPlanJob, kLandSurveyPolicy, certifyBeaconsAndInvoiceSurvey,
                          getLandSurveyDeedJobs)
    ZUVENIKA_INVOICED_JOB("CLD-PLT", ColdStoragePalletBillingLog, kColdStoragePolicy, verifyCoreTempAndBillColdStorage,
                          getColdStoragePalletLogs)
    ZUVENIKA_INVOICED_JOB("MTR-CAL", MetrologyCalibrationCertJob, kCalibrationPolicy, certifyIso17025AndInvoice,
                          getMetrologyCalibrationJobs)
    ZUVENIKA_INVOICED_JOB("NRS-GRW", SeedlingNurseryTrayBatch, kNurseryTrayPolicy, certifyPhytoAndInvoiceSeedlings,
                          getSeedlingNurseryBatches)
    ZUVENIKA_INVOICED_JOB("FIR-EXT", FireSafetyServiceCertJob, kFireSafetyPolicy, certifyFireSafetyAndInvoice,
                          getFireSafetyServiceJobs)
    ZUVENIKA_INVOICED_JOB("GRN-SLO", GrainSiloConditioningLot, kGrainSiloPolicy, verifyLabAndBillGrainSiloLot,
                          getGrainSiloConditioningLots)
    QFAIL(qPrintable("no family " + family));
}
#undef ZUVENIKA_INVOICED_JOB

template <typename P>
typename P::Record invoicedRecord(const JobValues& values, bool evidence = true)
{
    return checkedRecord(P::policy(), values, evidence);
}

QString invoicedSummary(const VaultDatabase& db, const char* type)
{
    QStringList summaries;
    for (const SecurityAuditEvent& e : db.getSecurityAuditLog("t1", 20))
        if (e.event_type == QLatin1String(type))
            summaries << e.summary;
    return summaries.size() == 1 ? summaries.front() : summaries.join(" | ");
}

} // namespace

class TstInvoicedSiteAndLabJobs : public QObject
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

    void theWorkedExamplesBill_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<JobValues>("values");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("notes");   // found in the notes
        QTest::addColumn<QString>("line");    // found in the line's name
        QTest::addColumn<QString>("summary"); // found in the audit summary
        QTest::newRow("swaps: 30 at 250") << "EVB-SWP" << JobValues{} << 7500.0 << 30.0 << 250.0
                                          << QString::fromUtf8("E-Mobility Battery Swap Sub EVB-SWP-0001 (Pack "
                                                               "LFP-72V-PACK-8812 · SOH 92% · 30 swaps)")
                                          << QString::fromUtf8("EVB-SWP-0001 — Fleet Battery Swaps (30 swaps · Pack "
                                                               "LFP-72V-PACK-8812)")
                                          << QString::fromUtf8("Dispatched EVB-SWP-0001 (LFP-72V-PACK-8812 · SOH 92% · "
                                                               "KES 7500)");
        QTest::newRow("swaps: health of 70 passes")
            << "EVB-SWP" << JobValues{{"measured_soh_percent", 70}} << 7500.0 << 30.0 << 250.0
            << QString::fromUtf8("SOH 70% · 30 swaps") << "(30 swaps" << "SOH 70%";
        QTest::newRow("swaps: none bills one") << "EVB-SWP" << JobValues{{"swaps_billed_count", 0}} << 250.0 << 1.0
                                               << 250.0 << "0 swaps)" << "(0 swaps " << "KES 250)";
        QTest::newRow("swaps: minus three bills one") << "EVB-SWP" << JobValues{{"swaps_billed_count", -3}} << 250.0
                                                      << 1.0 << 250.0 << "-3 swaps)" << "(-3 swaps " << "KES 250)";
        QTest::newRow("survey: 5 acres") << "GIS-SRV" << JobValues{} << 115000.0 << 1.0 << 115000.0
                                         << QString::fromUtf8("Cadastral Land Survey GIS-SRV-0001 (LR 100/2000 · Kiambu "
                                                              "· 5.0 Acres · 5.0 acres · ISK REF-77)")
                                         << QString::fromUtf8("GIS-SRV-0001 — Cadastral Survey, Beacons & Deed Plan (LR "
                                                              "100/2000 · Kiambu · 5.0 Acres)")
                                         << QString::fromUtf8("Certified GIS-SRV-0001 (Savannah Holdings · 5.0 acres · "
                                                              "KES 115000)");
        QTest::newRow("survey: no acres bill a tenth")
            << "GIS-SRV" << JobValues{{"acres_surveyed", 0}, {"mutation_and_deed_plan_fee", 0}} << 1800.0 << 1.0
            << 1800.0 << QString::fromUtf8(" · 0.0 acres · ") << "Deed Plan" << QString::fromUtf8(" · 0.0 acres · KES 1800)");
        QTest::newRow("survey: 2.5 acres") << "GIS-SRV" << JobValues{{"acres_surveyed", 2.5}} << 70000.0 << 1.0 << 70000.0
                                           << QString::fromUtf8(" · 2.5 acres · ") << "Deed Plan" << "KES 70000)";
        QTest::newRow("survey: a negative flat fee counts 0")
            << "GIS-SRV" << JobValues{{"mutation_and_deed_plan_fee", -500}} << 90000.0 << 1.0 << 90000.0 << "5.0 acres"
            << "Deed Plan" << "KES 90000)";
        QTest::newRow("cold store: 12 pallets for 14 days")
            << "CLD-PLT" << JobValues{} << 85100.0 << 1.0 << 85100.0
            << QString::fromUtf8("Blast-Freezer Storage CLD-PLT-0001 (Frozen Tilapia Fillets · Chamber B-2 · 12 "
                                 "pallets × 14 days · Core -20.5°C)")
            << QString::fromUtf8("CLD-PLT-0001 — Cold-Storage Pallet-Days & Blast Freeze (Frozen Tilapia Fillets · "
                                 "Chamber B-2)")
            << QString::fromUtf8("Verified CLD-PLT-0001 (Savannah Holdings · Core -20.5°C · KES 85100)");
        QTest::newRow("cold store: no pallets, no days")
            << "CLD-PLT" << JobValues{{"pallets_stored_count", 0}, {"days_in_cold_storage", 0}} << 9950.0 << 1.0
            << 9950.0 << QString::fromUtf8("0 pallets × 0 days") << "Blast Freeze" << "KES 9950)";
        QTest::newRow("cold store: the fee alone") << "CLD-PLT" << JobValues{{"rate_per_pallet_day", 0}} << 9500.0 << 1.0
                                                   << 9500.0 << "12 pallets" << "Blast Freeze" << "KES 9500)";
        QTest::newRow("cold store: -18.0 passes")
            << "CLD-PLT" << JobValues{{"core_temp_celsius", -18.0}} << 85100.0 << 1.0 << 85100.0
            << QString::fromUtf8("Core -18.0°C)") << "Blast Freeze" << QString::fromUtf8("Core -18.0°C");
        QTest::newRow("calibration: 5 at 6,500")
            << "MTR-CAL" << JobValues{} << 32500.0 << 5.0 << 6500.0
            << QString::fromUtf8("ISO-17025 Calibration MTR-CAL-0001 (Lab Analytical Balance · SN-44120 · 5 "
                                 "instruments · Ref REF-77)")
            << QString::fromUtf8("MTR-CAL-0001 — Traceable Instrument Calibration (5 units)")
            << QString::fromUtf8("Certified MTR-CAL-0001 (Savannah Holdings · Ref REF-77 · KES 32500)");
        QTest::newRow("calibration: none bills one") << "MTR-CAL" << JobValues{{"instruments_calibrated_count", 0}}
                                                     << 6500.0 << 1.0 << 6500.0 << "0 instruments" << "(0 units)"
                                                     << "KES 6500)";
        QTest::newRow("seedlings: 200 trays at 350")
            << "NRS-GRW" << JobValues{} << 70000.0 << 200.0 << 350.0
            << QString::fromUtf8("Nursery Seedling Dispatch NRS-GRW-0001 (Hass Avocado Grafted & F1 Tomato Trays · "
                                 "200 trays · KEPHIS REF-77)")
            << QString::fromUtf8("NRS-GRW-0001 — Certified Disease-Free Seedling Trays (200 trays)")
            << QString::fromUtf8("Cleared NRS-GRW-0001 (Savannah Holdings · 200 trays · KES 70000)");
        QTest::newRow("seedlings: none bills one") << "NRS-GRW" << JobValues{{"trays_propagated_count", 0}} << 350.0
                                                   << 1.0 << 350.0 << "0 trays" << "(0 trays)" << "0 trays · KES 350)";
        QTest::newRow("fire safety: 24 units at 1,800")
            << "FIR-EXT" << JobValues{} << 43200.0 << 24.0 << 1800.0
            << QString::fromUtf8("Fire Suppression Cert FIR-EXT-0001 (24x 9kg CO2/DCP Extinguishers & Hose Reels · 24 "
                                 "units · Cert REF-77)")
            << QString::fromUtf8("FIR-EXT-0001 — Fire Extinguisher & Hydrant Servicing (24 units)")
            << QString::fromUtf8("Certified FIR-EXT-0001 (Savannah Holdings · REF-77 · KES 43200)");
        QTest::newRow("fire safety: none bills one") << "FIR-EXT" << JobValues{{"cylinders_serviced_count", 0}} << 1800.0
                                                     << 1.0 << 1800.0 << "0 units" << "(0 units)" << "KES 1800)";
        QTest::newRow("grain: 80 t at 1,600")
            << "GRN-SLO" << JobValues{} << 128000.0 << 80.0 << 1600.0
            << QString::fromUtf8("Grain Silo Lot GRN-SLO-0001 (Grade-1 White Maize · Silo Tower S-03 · 80.0 MT · "
                                 "Moist 12.8% · Aflatoxin 4.2 ppb)")
            << QString::fromUtf8("GRN-SLO-0001 — Grain Silo Drying, Conditioning & Lab QC (80.0 MT)")
            << QString::fromUtf8("Cleared GRN-SLO-0001 (Savannah Holdings · 4.2 ppb · KES 128000)");
        QTest::newRow("grain: both limits pass")
            << "GRN-SLO" << JobValues{{"aflatoxin_ppb_level", 10.0}, {"final_moisture_percent", 13.5}} << 128000.0
            << 80.0 << 1600.0 << QString::fromUtf8("Moist 13.5% · Aflatoxin 10.0 ppb") << "(80.0 MT)" << "10.0 ppb";
        QTest::newRow("grain: 0.2 t bills half a ton")
            << "GRN-SLO" << JobValues{{"metric_tons_conditioned", 0.2}} << 800.0 << 0.5 << 1600.0
            << QString::fromUtf8(" · 0.2 MT · Moist 12.8% · ") << "(0.2 MT)" << "KES 800)";
    }
    void theWorkedExamplesBill()
    {
        QFETCH(QString, code);
        QFETCH(JobValues, values);
        QFETCH(double, amount);
        QFETCH(double, quantity);
        QFETCH(double, price);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        onInvoicedJob(code, [&]<typename P>(P) {
            auto r = invoicedRecord<P>(values);
            QVERIFY(industry::passesGate(r));
            FinancialDocument out;
            QString error;
            QVERIFY2(P::bill(db(), r, true, &out, &error), qPrintable(error));
            QCOMPARE(r.*(P::policy().spec.codec.number), code + "-0001");
            QCOMPARE(r.status, QString::fromUtf8(P::policy().spec.initialStatus));
            const QList<FinancialDocument> docs = db().getDocuments("t1", QString());
            QCOMPARE(docs.size(), 1);
            const FinancialDocument& doc = docs.front();
            QCOMPARE(doc.doc_number, out.doc_number);
            QCOMPARE(r.*(P::policy().document), doc.doc_number);
            QCOMPARE(doc.doc_type, QStringLiteral("invoice"));
            QCOMPARE(doc.status, QStringLiteral("unpaid"));
            QCOMPARE(doc.payment_method, QStringLiteral("Cash"));
            QCOMPARE(doc.customer_name, QStringLiteral("Savannah Holdings"));
            QCOMPARE(doc.grand_total, amount);
            QCOMPARE(doc.subtotal, amount);
            QCOMPARE(doc.tax_total, 0.0);
            QCOMPARE(doc.line_items.size(), 1);
            const DocumentLineItem& item = doc.line_items.front();
            QCOMPARE(item.quantity, quantity);
            QCOMPARE(item.unit_price, price);
            QCOMPARE(item.tax_rate, 0.0);
            QCOMPARE(item.quantity * item.unit_price, doc.grand_total);
            QCOMPARE(item.unit, QString::fromUtf8(P::policy().lines[0].unit));
            QVERIFY2(doc.notes.contains(notes), qPrintable(doc.notes));
            QVERIFY2(item.name.contains(line), qPrintable(item.name));
            const QString audited = invoicedSummary(db(), P::policy().auditType);
            QVERIFY2(audited.contains(summary), qPrintable(audited));
            for (const QString& text : {doc.notes, item.name, audited})
                QVERIFY2(!text.contains(QLatin1String("%%")), qPrintable(text));
            // The stored record keeps what was entered, not what was billed.
            const auto kept = P::stored(db());
            QCOMPARE(kept.size(), std::size_t(1));
            using R = typename P::Record;
            QCOMPARE(R::toJson(kept.front()), R::toJson(R::fromJson(R::toJson(r))));
            // The second is numbered on and listed first.
            auto second = invoicedRecord<P>(values);
            QVERIFY(P::bill(db(), second, true, nullptr, &error));
            QCOMPARE(second.*(P::policy().spec.codec.number), code + "-0002");
            QCOMPARE(P::stored(db()).front().id, second.id);
        });
    }

    // A refused record stores nothing; the first check is given before the gate's; a record the
    // gate refused is billed as it stands with the gate off.
    void refusalsStoreNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<JobValues>("values");
        QTest::addColumn<bool>("byGate"); // else by the first check
        QTest::newRow("swaps: health of 69.99") << "EVB-SWP" << JobValues{{"measured_soh_percent", 69.99}} << true;
        QTest::newRow("swaps: health of 40") << "EVB-SWP" << JobValues{{"measured_soh_percent", 40}} << true;
        QTest::newRow("swaps: 4 at 0.0025") << "EVB-SWP" << JobValues{{"swaps_billed_count", 4}, {"fee_per_swap", 0.0025}}
                                            << false;
        QTest::newRow("swaps: a negative fee") << "EVB-SWP" << JobValues{{"fee_per_swap", -250}} << false;
        QTest::newRow("swaps: no account and a weak pack")
            << "EVB-SWP" << JobValues{{"rider_or_fleet_account", " "}, {"measured_soh_percent", 40}} << false;
        QTest::newRow("survey: beacons not verified") << "GIS-SRV" << JobValues{{"beacons_verified_cleared", false}} << true;
        QTest::newRow("survey: a surveyor of spaces") << "GIS-SRV" << JobValues{{"licensed_surveyor_isk_ref", "   "}}
                                                      << true;
        QTest::newRow("survey: nothing to bill")
            << "GIS-SRV" << JobValues{{"survey_fee_per_acre", 0}, {"mutation_and_deed_plan_fee", 0}} << false;
        QTest::newRow("survey: no owner and no sign-off")
            << "GIS-SRV" << JobValues{{"land_owner_or_developer", ""}, {"beacons_verified_cleared", false}} << false;
        QTest::newRow("cold store: -17.9") << "CLD-PLT" << JobValues{{"core_temp_celsius", -17.9}} << true;
        QTest::newRow("cold store: +4.0") << "CLD-PLT" << JobValues{{"core_temp_celsius", 4.0}} << true;
        QTest::newRow("cold store: negative rate, no fee")
            << "CLD-PLT" << JobValues{{"rate_per_pallet_day", -450}, {"blast_freeze_cycle_fee", 0}} << false;
        QTest::newRow("cold store: a client of blanks") << "CLD-PLT" << JobValues{{"exporter_or_food_client", "  "}}
                                                        << false;
        QTest::newRow("calibration: out of tolerance")
            << "MTR-CAL" << JobValues{{"calibration_tolerance_passed", false}} << true;
        QTest::newRow("calibration: a blank reference") << "MTR-CAL" << JobValues{{"kebs_nist_traceability_ref", " "}}
                                                        << true;
        QTest::newRow("calibration: a negative fee") << "MTR-CAL" << JobValues{{"fee_per_instrument", -1}} << false;
        QTest::newRow("seedlings: quarantined") << "NRS-GRW" << JobValues{{"disease_free_qc_passed", false}} << true;
        QTest::newRow("seedlings: no certificate") << "NRS-GRW" << JobValues{{"kephis_phyto_cert_ref", ""}} << true;
        QTest::newRow("seedlings: a price of 0") << "NRS-GRW" << JobValues{{"price_per_tray", 0}} << false;
        QTest::newRow("fire safety: pressure test failed")
            << "FIR-EXT" << JobValues{{"hydrostatic_pressure_passed", false}} << true;
        QTest::newRow("fire safety: no certificate") << "FIR-EXT" << JobValues{{"county_fire_cert_ref", " "}} << true;
        QTest::newRow("fire safety: a fee of 0.01") << "FIR-EXT"
                                                    << JobValues{{"cylinders_serviced_count", 1},
                                                              {"service_refill_fee_per_unit", 0.01}}
                                                    << false;
        QTest::newRow("grain: aflatoxin 10.1") << "GRN-SLO" << JobValues{{"aflatoxin_ppb_level", 10.1}} << true;
        QTest::newRow("grain: moisture 13.6") << "GRN-SLO" << JobValues{{"final_moisture_percent", 13.6}} << true;
        QTest::newRow("grain: 25 ppb") << "GRN-SLO" << JobValues{{"aflatoxin_ppb_level", 25}} << true;
        QTest::newRow("grain: a rate of 0") << "GRN-SLO" << JobValues{{"drying_and_handling_per_ton", 0}} << false;
    }
    void refusalsStoreNothing()
    {
        QFETCH(QString, code);
        QFETCH(JobValues, values);
        QFETCH(bool, byGate);
        onInvoicedJob(code, [&]<typename P>(P) {
            auto r = invoicedRecord<P>(values);
            if (byGate)
                QVERIFY(!industry::passesGate(r));
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QVERIFY(!P::bill(db(), r, true, nullptr, &error));
            QCOMPARE(error, QString::fromUtf8(byGate ? P::policy().gate.text : P::policy().firstCheck));
            QVERIFY(error.contains(QLatin1String(byGate ? "Gate Blocked:" : "Enter ")));
            QCOMPARE(changed.count(), 0);
            QVERIFY(P::stored(db()).empty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
            if (!byGate)
                return;
            auto unchecked = invoicedRecord<P>(values);
            QVERIFY2(P::bill(db(), unchecked, false, nullptr, &error), qPrintable(error));
            QCOMPARE(P::stored(db()).front().status, QString::fromUtf8(P::policy().spec.initialStatus));
        });
    }

    // The families whose gate is a flag and a sign-off: a record nobody checked is refused, the
    // same record checked bills its worked amount; stored without its keys it reads unchecked; with
    // the gate off it bills without any sample reference put in.
    void aRecordNobodyCheckedIsRefused_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("amount");
        QTest::newRow("survey") << "GIS-SRV" << 115000.0;
        QTest::newRow("calibration") << "MTR-CAL" << 32500.0;
        QTest::newRow("seedlings") << "NRS-GRW" << 70000.0;
        QTest::newRow("fire safety") << "FIR-EXT" << 43200.0;
    }
    void aRecordNobodyCheckedIsRefused()
    {
        QFETCH(QString, code);
        QFETCH(double, amount);
        onInvoicedJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const auto& gate = P::policy().gate;
            R bare = invoicedRecord<P>({}, false);
            QString error;
            QVERIFY(!P::bill(db(), bare, true, nullptr, &error));
            QCOMPARE(error, QString::fromUtf8(gate.text));
            QVERIFY(P::stored(db()).empty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());

            R checked = invoicedRecord<P>({});
            FinancialDocument doc;
            QVERIFY2(P::bill(db(), checked, true, &doc, &error), qPrintable(error));
            QCOMPARE(doc.grand_total, amount);

            QJsonObject written = R::toJson(checked);
            for (const json::FieldRow<R>& row : R::fieldTable())
                if (row.flag == gate.flag || row.text == gate.reference)
                    written.remove(QLatin1String(row.key));
            const R read = R::fromJson(written);
            QVERIFY(!(read.*(gate.flag)));
            QVERIFY((read.*(gate.reference)).isEmpty());
            QVERIFY(!industry::passesGate(read));

            R unchecked = invoicedRecord<P>({}, false);
            FinancialDocument billed;
            QVERIFY(P::bill(db(), unchecked, false, &billed, &error));
            QCOMPARE(billed.grand_total, amount);
            QVERIFY(!QString::fromUtf8(gate.sample).isEmpty());
            QVERIFY2(!billed.notes.contains(QString::fromUtf8(gate.sample)), qPrintable(billed.notes));
            QVERIFY((P::stored(db()).front().*(gate.reference)).isEmpty());
        });
    }

    // What the readers raise, and what they keep.
    void theReadersRaiseTheirCounts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: the key left out
        QTest::addColumn<double>("read");
        QTest::newRow("swaps: 1 reads 1") << "EVB-SWP" << "swaps_billed_count" << QVariant(1) << 1.0;
        QTest::newRow("swaps: 0 reads 1") << "EVB-SWP" << "swaps_billed_count" << QVariant(0) << 1.0;
        QTest::newRow("swaps: none reads 30") << "EVB-SWP" << "swaps_billed_count" << QVariant() << 30.0;
        QTest::newRow("swaps: health unbounded") << "EVB-SWP" << "measured_soh_percent" << QVariant(140) << 140.0;
        QTest::newRow("cold store: 0 pallets read 1") << "CLD-PLT" << "pallets_stored_count" << QVariant(0) << 1.0;
        QTest::newRow("cold store: -3 pallets read 1") << "CLD-PLT" << "pallets_stored_count" << QVariant(-3) << 1.0;
        QTest::newRow("cold store: 0 days read 1") << "CLD-PLT" << "days_in_cold_storage" << QVariant(0) << 1.0;
        QTest::newRow("cold store: no core temperature") << "CLD-PLT" << "core_temp_celsius" << QVariant() << -20.5;
        QTest::newRow("survey: acres as stored") << "GIS-SRV" << "acres_surveyed" << QVariant(0) << 0.0;
        QTest::newRow("calibration: 0 reads 1") << "MTR-CAL" << "instruments_calibrated_count" << QVariant(0) << 1.0;
        QTest::newRow("seedlings: -2 reads 1") << "NRS-GRW" << "trays_propagated_count" << QVariant(-2) << 1.0;
        QTest::newRow("fire safety: 0 reads 1") << "FIR-EXT" << "cylinders_serviced_count" << QVariant(0) << 1.0;
        QTest::newRow("grain: tons as stored") << "GRN-SLO" << "metric_tons_conditioned" << QVariant(0.2) << 0.2;
    }
    void theReadersRaiseTheirCounts()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(double, read);
        onInvoicedJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            QJsonObject obj = R::toJson(R());
            if (stored.isValid())
                obj.insert(key, QJsonValue::fromVariant(stored));
            else
                obj.remove(key);
            QCOMPARE(R::toJson(R::fromJson(obj)).value(key).toDouble(), read);
        });
    }

    // An invoice that cannot be saved takes the record and its event with it.
    void aFailedInvoiceKeepsNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("failure");
        QTest::newRow("swaps") << "EVB-SWP" << "Failed to issue battery-swap fleet invoice.";
        QTest::newRow("survey") << "GIS-SRV" << "Failed to issue cadastral survey invoice.";
        QTest::newRow("cold store") << "CLD-PLT" << "Failed to issue cold-storage pallet invoice.";
        QTest::newRow("calibration") << "MTR-CAL" << "Failed to issue ISO-17025 calibration invoice.";
        QTest::newRow("seedlings") << "NRS-GRW" << "Failed to issue seedling nursery invoice.";
        QTest::newRow("fire safety") << "FIR-EXT" << "Failed to issue fire safety compliance invoice.";
        QTest::newRow("grain") << "GRN-SLO" << "Failed to issue grain silo conditioning invoice.";
    }
    void aFailedInvoiceKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, failure);
        QVERIFY(breakTable(t->dbPath(), "documents"));
        onInvoicedJob(code, [&]<typename P>(P) {
            auto r = invoicedRecord<P>({});
            FinancialDocument out;
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QVERIFY(!P::bill(db(), r, true, &out, &error));
            QCOMPARE(error, failure);
            QVERIFY(out.id.isEmpty());
            QVERIFY((r.*(P::policy().document)).isEmpty());
            QCOMPARE(changed.count(), 0);
            QVERIFY(P::stored(db()).empty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
        });
    }

    // The seven default invoices post to receivables and sales alone, and the books balance.
    void theInvoicesBalanceTheBooks()
    {
        const std::pair<const char*, double> invoices[] = {{"EVB-SWP", 7500},  {"GIS-SRV", 115000}, {"CLD-PLT", 85100},
                                                           {"MTR-CAL", 32500}, {"NRS-GRW", 70000},  {"FIR-EXT", 43200},
                                                           {"GRN-SLO", 128000}};
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        double total = 0;
        for (const auto& [code, amount] : invoices)
            onInvoicedJob(QLatin1String(code), [&]<typename P>(P) {
                auto r = invoicedRecord<P>({});
                FinancialDocument doc;
                QVERIFY(P::bill(db(), r, true, &doc, nullptr));
                QCOMPARE(doc.grand_total, amount);
                total += amount;
            });
        TrialBalanceCheck check;
        QHash<QString, double> balances;
        for (const LedgerAccount& a : db().computeChartOfAccountsWithBalances("t1", &check))
            balances.insert(a.code, a.balance);
        QCOMPARE(balances.value("1100"), total);
        // The jobs are services, their revenue service revenue; the nursery's seedlings are goods.
        QCOMPARE(balances.value("4000"), 70000.0);
        QCOMPARE(balances.value("4100"), total - 70000);
        QCOMPARE(balances.value("2100"), 0.0);
        for (auto it = balances.cbegin(); it != balances.cend(); ++it)
            if (!QStringList{"1100", "4000", "4100"}.contains(it.key()))
                QVERIFY2(std::abs(it.value()) < 0.005, qPrintable(it.key()));
        QVERIFY(check.balanced());
        QVERIFY(check.missing_codes.isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstInvoicedSiteAndLabJobs)
#include "tst_invoicedsiteandlabjobs.moc"
