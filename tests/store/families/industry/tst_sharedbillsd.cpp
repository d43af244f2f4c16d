// The families billed by a quantity at a rate plus a fee (QuantityRateAndFeeJobs.h): each bills
// its amount on one line at rate 0, an unpaid invoice on "Cash" or a paid receipt with the method
// given or its own fallback; a quantity below its floor bills the floor while the texts and the
// stored record keep what was entered, and the readers keep counts as stored; the first check wins
// over the gate; the filling batches count their numbers apart from the micro-plant batches that
// share their code; a document or list write that fails keeps nothing; the default records balance
// the books.
#include "CheckedRecords.h"
#include "LedgerBalances.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/industry/BottledWaterMicroPlantBatch.h"
#include "store/families/industry/QuantityRateAndFeeJobs.h"
#include "store/settings/TenantConfig.h"

#include <QJsonObject>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using RateFeeValues = QVariantMap; // field key -> value, set on the record as it stands

template <typename F>
void onRateAndFeeJob(const QString& family, F f)
{
    ZUVENIKA_VERIFIED_JOB("BTL-WTR", BottledWaterFillingBatch, kFillingBatchPolicy, verifyMicrobialZeroAndInvoiceWater,
                          getBottledWaterFillingBatches)
    ZUVENIKA_VERIFIED_JOB("EVN-AVP", ConcertStageRiggingOrder, kStageRiggingPolicy, certifyLoadAndBillStageRigging,
                          getConcertStageRiggingOrders)
    ZUVENIKA_VERIFIED_JOB("VET-EQN", LivestockVetVaccinationJob, kHerdVaccinationPolicy, verifyKvbAndBillLivestockVet,
                          getLivestockVetVaccinationJobs)
    ZUVENIKA_VERIFIED_JOB("WTR-DRL", BoreholeDrillingProject, kBoreholeProjectPolicy, verifyWraAndInvoiceBorehole,
                          getBoreholeDrillingProjects)
    ZUVENIKA_VERIFIED_JOB("CRB-MRV", CarbonCreditMrvBatch, kCarbonMrvPolicy, verifyMrvAndInvoiceCarbonOffsets,
                          getCarbonCreditMrvBatches)
    ZUVENIKA_VERIFIED_JOB("TRM-INS", ThermalBoilerLaggingProject, kBoilerLaggingPolicy,
                          certifyDoshAndInvoiceBoilerLagging, getThermalBoilerLaggingProjects)
    QFAIL(qPrintable("no family " + family));
}

} // namespace

class TstSharedBillsD : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 5, 12), QTime(10, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The defaults and the edge cases (the client named, the gate's evidence given): the document,
    // its one line, the notes, the line's name and the audit summary; what was entered is stored.
    void theWorkedExamplesBill_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<RateFeeValues>("values");
        QTest::addColumn<QString>("method"); // passed to a receipt's operation
        QTest::addColumn<QString>("paidBy"); // on the document
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("notes");   // found in the notes
        QTest::addColumn<QString>("line");    // found in the line's name
        QTest::addColumn<QString>("summary"); // found in the audit summary
        QTest::newRow("water: 500 cases at 320 and the stamp") << "BTL-WTR" << RateFeeValues{} << "" << "Cash" << 175000.0
            << "Bottled Water Batch BTL-WTR-0001 (500mL Still Spring Water · 24-Pack Shrink Cases · 500 cases · "
                   "0 CFU · KEBS REF-77)"
            << "BTL-WTR-0001 — Bottled Water Filling & KEBS Pallet Dispatch (500 cases)"
            << "Released BTL-WTR-0001 (Savannah Holdings · 0 CFU · REF-77 · KES 175000)";
        QTest::newRow("water: no cases bill one") << "BTL-WTR" << RateFeeValues{{"cases_produced", 0}} << "" << "Cash"
            << 15320.0 << " · 0 cases · 0 CFU · " << "(0 cases)" << "KES 15320)";
        QTest::newRow("water: a negative coliform count passes")
            << "BTL-WTR" << RateFeeValues{{"coliform_cfu_per_100ml", -2}} << "" << "Cash" << 175000.0 << "0 CFU"
            << "(500 cases)" << "KES 175000)";
        QTest::newRow("water: a fraction rounds in the summary")
            << "BTL-WTR" << RateFeeValues{{"cases_produced", 1}, {"price_per_case", 320.6},
                                          {"palletizing_and_kebs_stamp_fee", 0}}
            << "" << "Cash" << 320.6 << " · 1 cases · " << "(1 cases)" << "KES 321)";
        QTest::newRow("rigging: 3 days at 185,000 and the crew") << "EVN-AVP" << RateFeeValues{} << "" << "Bank Transfer"
            << 620000.0
            << "Concert Stage Rig EVN-AVP-0001 (12m Truss + Line-Array Audio + 24sqm P3 LED Wall · 3d · Safety "
                   "REF-77)"
            << "EVN-AVP-0001 — Stage Rigging, Audio & LED Wall Rental (3 days)"
            << "Certified EVN-AVP-0001 (Savannah Holdings · REF-77 · KES 620000)";
        QTest::newRow("rigging: no days bill one") << "EVN-AVP" << RateFeeValues{{"show_days_booked", 0}} << "" << "Bank Transfer"
            << 250000.0 << " · 0d · " << "(0 days)" << "KES 250000)";
        QTest::newRow("rigging: a negative crew fee counts 0, paid by M-Pesa")
            << "EVN-AVP" << RateFeeValues{{"generator_and_crew_fee", -65000}} << "M-Pesa" << "M-Pesa" << 555000.0
            << " · 3d · " << "(3 days)" << "KES 555000)";
        QTest::newRow("rigging: a method of one blank is kept") << "EVN-AVP" << RateFeeValues{} << " " << " " << 620000.0
            << "Safety REF-77)" << "(3 days)" << "KES 620000)";
        QTest::newRow("herd: 180 head at 450 and the callout") << "VET-EQN" << RateFeeValues{} << "" << "M-Pesa"
            << 95000.0
            << "Livestock Vet VET-EQN-0001 (FMD + Lumpy Skin Herd Vaccine · 2-8°C Cold-Box · 180 head · KVB REF-77)"
            << "VET-EQN-0001 — Herd Vaccination & Cold-Chain Callout (180 head)"
            << "Vaccinated VET-EQN-0001 (Savannah Holdings · REF-77 · KES 95000)";
        QTest::newRow("herd: none bills one") << "VET-EQN" << RateFeeValues{{"animals_vaccinated", 0}} << "" << "M-Pesa"
            << 14450.0 << " · 0 head · " << "(0 head)" << "KES 14450)";
        QTest::newRow("herd: one bills one") << "VET-EQN" << RateFeeValues{{"animals_vaccinated", 1}} << "Card" << "Card"
            << 14450.0 << " · 1 head · " << "(1 head)" << "KES 14450)";
        QTest::newRow("herd: minus three bills one") << "VET-EQN" << RateFeeValues{{"animals_vaccinated", -3}} << ""
            << "M-Pesa" << 14450.0 << " · -3 head · " << "(-3 head)" << "KES 14450)";
        QTest::newRow("borehole: 220 m at 7,500 and the survey") << "WTR-DRL" << RateFeeValues{} << "" << "Cash"
            << 1900000.0
            << "Borehole Drilling WTR-DRL-0001 (220m Drilled · Steel Casing · 12 m³/hr 24hr Yield · 220.0m · WRA "
                   "REF-77)"
            << "WTR-DRL-0001 — Borehole Drilling, Casing & 24hr Pump-Test (220.0m)"
            << "Commissioned WTR-DRL-0001 (Savannah Holdings · REF-77 · KES 1900000)";
        QTest::newRow("borehole: 4 m bill 10") << "WTR-DRL" << RateFeeValues{{"drilled_meters", 4}} << "" << "Cash"
            << 325000.0 << " · 4.0m · WRA" << "(4.0m)" << "KES 325000)";
        QTest::newRow("borehole: a negative rate leaves the survey") << "WTR-DRL" << RateFeeValues{{"rate_per_meter", -7500}}
            << "" << "Cash" << 250000.0 << "220.0m" << "(220.0m)" << "KES 250000)";
        QTest::newRow("carbon: 2,500 t at 1,400 and the audit") << "CRB-MRV" << RateFeeValues{} << "" << "Cash"
            << 3680000.0
            << "Carbon MRV CRB-MRV-0001 (2026 Kenya Clean-Cookstove Vintage · Verra VCS · 2500 tCO2e · Serial "
                   "REF-77)"
            << "CRB-MRV-0001 — Verified Carbon Offset Vintage & MRV Audit (2500 tCO2e)"
            << "Settled CRB-MRV-0001 (Savannah Holdings · REF-77 · KES 3680000)";
        QTest::newRow("carbon: 0.4 t bill a tonne")
            << "CRB-MRV" << RateFeeValues{{"verified_tonnes_co2e", 0.4}, {"mrv_audit_and_registry_fee", 0}} << ""
            << "Cash" << 1400.0 << " · 0 tCO2e · " << "(0 tCO2e)" << "KES 1400)";
        QTest::newRow("carbon: a fee of 0.02 alone")
            << "CRB-MRV" << RateFeeValues{{"price_per_tonne_co2e", 0}, {"mrv_audit_and_registry_fee", 0.02}} << ""
            << "Cash" << 0.02 << "2500 tCO2e" << "(2500 tCO2e)" << "KES 0)";
        QTest::newRow("lagging: 140 sqm at 6,500 and the hydro test") << "TRM-INS" << RateFeeValues{} << "" << "Cash"
            << 1100000.0
            << "Boiler Lagging TRM-INS-0001 (Rockwool 100mm + Aluminum Cladding + Firebrick Lining · 140.0 sqm · "
                   "DOSH REF-77)"
            << "TRM-INS-0001 — Steam Boiler Lagging & Refractory Lining (140.0 sqm)"
            << "Certified TRM-INS-0001 (Savannah Holdings · REF-77 · KES 1100000)";
        QTest::newRow("lagging: 0.5 sqm bill one") << "TRM-INS" << RateFeeValues{{"insulated_area_sqm", 0.5}} << ""
            << "Cash" << 196500.0 << " · 0.5 sqm · " << "(0.5 sqm)" << "KES 196500)";
        QTest::newRow("lagging: 12.34 sqm shown as 12.3") << "TRM-INS" << RateFeeValues{{"insulated_area_sqm", 12.34}}
            << "" << "Cash" << 270210.0 << " · 12.3 sqm · " << "(12.3 sqm)" << "KES 270210)";
    }
    void theWorkedExamplesBill()
    {
        QFETCH(QString, code);
        QFETCH(RateFeeValues, values);
        QFETCH(QString, method);
        QFETCH(QString, paidBy);
        QFETCH(double, amount);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        onRateAndFeeJob(code, [&]<typename P>(P) {
            checkWorkedBill<P>(db(), code, values, {method, paidBy, amount, 1.0, amount, notes, line, summary});
        });
    }

    // A refused record stores nothing and signals nothing; the first check is given before the
    // gate's; a record the gate refused bills with the gate off, and is stored as it was given.
    void refusalsStoreNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<RateFeeValues>("values");
        QTest::addColumn<bool>("byGate"); // else by the first check
        QTest::newRow("water: nothing to bill")
            << "BTL-WTR" << RateFeeValues{{"price_per_case", 0}, {"palletizing_and_kebs_stamp_fee", 0}} << false;
        QTest::newRow("water: a chain of blanks") << "BTL-WTR" << RateFeeValues{{"distributor_or_retail_chain", "  "}}
                                                  << false;
        QTest::newRow("water: 0.001 coliform") << "BTL-WTR" << RateFeeValues{{"coliform_cfu_per_100ml", 0.001}} << true;
        QTest::newRow("water: 3 coliform") << "BTL-WTR" << RateFeeValues{{"coliform_cfu_per_100ml", 3}} << true;
        QTest::newRow("water: a certificate of blanks") << "BTL-WTR" << RateFeeValues{{"kebs_batch_lab_cert_ref", "   "}}
                                                        << true;
        QTest::newRow("water: no chain and 3 coliform")
            << "BTL-WTR" << RateFeeValues{{"distributor_or_retail_chain", ""}, {"coliform_cfu_per_100ml", 3}} << false;
        QTest::newRow("rigging: load test not signed")
            << "EVN-AVP" << RateFeeValues{{"rigger_load_and_power_safe_signed", false}} << true;
        QTest::newRow("rigging: a certificate of blanks") << "EVN-AVP" << RateFeeValues{{"safety_cert_ref", " "}} << true;
        QTest::newRow("rigging: no rate and no crew")
            << "EVN-AVP" << RateFeeValues{{"rate_per_show_day", 0}, {"generator_and_crew_fee", 0}} << false;
        QTest::newRow("herd: vials not verified") << "VET-EQN" << RateFeeValues{{"cold_chain_vial_verified", false}}
                                                  << true;
        QTest::newRow("herd: a licence of blanks") << "VET-EQN" << RateFeeValues{{"kvb_vet_license_ref", "  "}} << true;
        QTest::newRow("herd: no fees")
            << "VET-EQN" << RateFeeValues{{"fee_per_head", -1}, {"vet_callout_and_cold_chain_fee", 0}} << false;
        QTest::newRow("borehole: no rate and no survey")
            << "WTR-DRL" << RateFeeValues{{"rate_per_meter", 0}, {"hydro_survey_and_pump_test_fee", 0}} << false;
        QTest::newRow("borehole: a client of blanks") << "WTR-DRL" << RateFeeValues{{"estate_or_farm_client", "   "}}
                                                      << false;
        QTest::newRow("borehole: permit not verified")
            << "WTR-DRL" << RateFeeValues{{"wra_permit_and_yield_log_verified", false}} << true;
        QTest::newRow("borehole: a permit of blanks") << "WTR-DRL" << RateFeeValues{{"wra_permit_number", "  "}} << true;
        QTest::newRow("carbon: a fee of exactly 0.01")
            << "CRB-MRV" << RateFeeValues{{"price_per_tonne_co2e", 0}, {"mrv_audit_and_registry_fee", 0.01}} << false;
        QTest::newRow("carbon: not verified") << "CRB-MRV"
                                              << RateFeeValues{{"independent_mrv_and_serial_retired", false}} << true;
        QTest::newRow("carbon: a serial of blanks") << "CRB-MRV" << RateFeeValues{{"verra_registry_serial_ref", " "}}
                                                    << true;
        QTest::newRow("lagging: certificate not verified")
            << "TRM-INS" << RateFeeValues{{"dosh_pressure_vessel_cert_verified", false}} << true;
        QTest::newRow("lagging: a certificate of blanks") << "TRM-INS" << RateFeeValues{{"dosh_boiler_cert_ref", "  "}}
                                                          << true;
        QTest::newRow("lagging: a negative rate and no fee")
            << "TRM-INS" << RateFeeValues{{"rate_per_sqm", -6500}, {"dosh_hydro_test_and_refractory_fee", 0}} << false;
    }
    void refusalsStoreNothing()
    {
        QFETCH(QString, code);
        QFETCH(RateFeeValues, values);
        QFETCH(bool, byGate);
        onRateAndFeeJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            R r = checkedRecord(P::policy(), values);
            const QJsonObject before = R::toJson(r);
            if (byGate)
                QVERIFY(!industry::passesGate(r));
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QVERIFY(!P::bill(db(), r, true, nullptr, &error));
            QCOMPARE(error, QString::fromUtf8(byGate ? P::policy().gate.text : P::policy().firstCheck));
            QCOMPARE(R::toJson(r), before);
            QCOMPARE(changed.count(), 0);
            QVERIFY(P::stored(db()).empty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
            if (!byGate) {
                // The first check holds with the gate off too.
                QVERIFY(!P::bill(db(), r, false, nullptr, &error));
                QVERIFY(P::stored(db()).empty());
                return;
            }
            FinancialDocument doc;
            QVERIFY2(P::bill(db(), r, false, &doc, &error), qPrintable(error));
            const QJsonObject stored = R::toJson(P::stored(db()).front());
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                QVERIFY2(stored.value(it.key()) == QJsonValue::fromVariant(it.value()), qPrintable(it.key()));
            QCOMPARE(stored.value("status").toString(), QString::fromUtf8(P::policy().spec.initialStatus));
            if (code == QLatin1String("BTL-WTR"))
                QVERIFY2(doc.notes.contains("0 CFU") && summariesOf(db(), QString::fromUtf8(P::policy().auditType)).join(u' ').contains("0 CFU"),
                         qPrintable(doc.notes));
        });
    }

    // The readers keep what is stored (counts too, never raised); a value of another kind, or a
    // count that is no whole number, reads the default; a flag is true only as a JSON true.
    void theReadersKeepWhatIsStored_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: the key left out
        QTest::addColumn<QVariant>("read");
        QTest::newRow("water: 0 cases as stored") << "BTL-WTR" << "cases_produced" << QVariant(0) << QVariant(0);
        QTest::newRow("water: -4 cases as stored") << "BTL-WTR" << "cases_produced" << QVariant(-4) << QVariant(-4);
        QTest::newRow("water: 2.5 cases read 500") << "BTL-WTR" << "cases_produced" << QVariant(2.5) << QVariant(500);
        QTest::newRow("water: 3e9 cases read 500") << "BTL-WTR" << "cases_produced" << QVariant(3e9) << QVariant(500);
        QTest::newRow("water: a negative count as stored")
            << "BTL-WTR" << "coliform_cfu_per_100ml" << QVariant(-1.5) << QVariant(-1.5);
        QTest::newRow("water: no count reads 0") << "BTL-WTR" << "coliform_cfu_per_100ml" << QVariant() << QVariant(0);
        QTest::newRow("rigging: 0 days as stored") << "EVN-AVP" << "show_days_booked" << QVariant(0) << QVariant(0);
        QTest::newRow("rigging: a flag stored as text reads false")
            << "EVN-AVP" << "rigger_load_and_power_safe_signed" << QVariant("true") << QVariant(false);
        QTest::newRow("rigging: a flag stored as 1 reads false")
            << "EVN-AVP" << "rigger_load_and_power_safe_signed" << QVariant(1) << QVariant(false);
        QTest::newRow("rigging: a true flag") << "EVN-AVP" << "rigger_load_and_power_safe_signed" << QVariant(true)
                                              << QVariant(true);
        QTest::newRow("herd: 0 animals as stored") << "VET-EQN" << "animals_vaccinated" << QVariant(0) << QVariant(0);
        QTest::newRow("herd: a licence stored as a number reads empty")
            << "VET-EQN" << "kvb_vet_license_ref" << QVariant(1142) << QVariant("");
        QTest::newRow("borehole: 4 m as stored") << "WTR-DRL" << "drilled_meters" << QVariant(4) << QVariant(4);
        QTest::newRow("carbon: 0.4 t as stored") << "CRB-MRV" << "verified_tonnes_co2e" << QVariant(0.4) << QVariant(0.4);
        QTest::newRow("lagging: 0.5 sqm as stored") << "TRM-INS" << "insulated_area_sqm" << QVariant(0.5) << QVariant(0.5);
    }
    void theReadersKeepWhatIsStored()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, read);
        onRateAndFeeJob(code, [&]<typename P>(P) {
            QCOMPARE(rereadKey<typename P::Record>(key, stored), QJsonValue::fromVariant(read));
        });
    }

    // A record that comes without a currency takes the tenant's base currency, or "KES" where the
    // tenant has none, before the document and the audit summary use it.
    void anEmptyCurrencyIsTheTenants_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("base"); // the tenant's
        QTest::addColumn<QString>("currency");
        QTest::newRow("water, in UGX") << "BTL-WTR" << "UGX" << "UGX";
        QTest::newRow("rigging, in UGX") << "EVN-AVP" << "UGX" << "UGX";
        QTest::newRow("carbon, no base currency") << "CRB-MRV" << "" << "KES";
        QTest::newRow("herd, no base currency") << "VET-EQN" << "" << "KES";
    }
    void anEmptyCurrencyIsTheTenants()
    {
        QFETCH(QString, code);
        QFETCH(QString, base);
        QFETCH(QString, currency);
        TenantConfig config = db().tenantConfig();
        config.base_currency = base;
        QVERIFY(db().saveTenantConfig(config));
        onRateAndFeeJob(code, [&]<typename P>(P) {
            auto r = checkedRecord(P::policy(), {});
            r.currency.clear();
            FinancialDocument doc;
            QString error;
            QVERIFY2(P::bill(db(), r, true, &doc, &error), qPrintable(error));
            QCOMPARE(r.currency, currency);
            QCOMPARE(doc.currency, currency);
            QCOMPARE(P::stored(db()).front().currency, currency);
            const QString summary = summariesOf(db(), QString::fromUtf8(P::policy().auditType)).join(u' ');
            QVERIFY2(summary.contains(" · " + currency + ' ' + QString::number(doc.grand_total, 'f', 0) + ')'),
                     qPrintable(summary));
        });
    }

    // The filling batches and the micro-plant batches share "BTL-WTR", each list keeping its own
    // count: a tenant's first filling batch is BTL-WTR-0001 beside a micro-plant BTL-WTR-0001.
    void twoFamiliesUnderOneCodeCountApart()
    {
        BottledWaterMicroPlantBatch plant;
        plant.ozone_micro_lab_passed = true;
        QString error;
        QVERIFY2(db().qcReleaseAndStockWaterBatch("", plant, true, &error), qPrintable(error));
        QCOMPARE(plant.batch_number, QStringLiteral("BTL-WTR-0001"));
        BottledWaterFillingBatch filled = checkedRecord(industry::kFillingBatchPolicy, {});
        QVERIFY2(db().verifyMicrobialZeroAndInvoiceWater("", filled, true, nullptr, &error), qPrintable(error));
        QCOMPARE(filled.filling_batch_number, QStringLiteral("BTL-WTR-0001"));
        BottledWaterMicroPlantBatch secondPlant;
        secondPlant.ozone_micro_lab_passed = true;
        QVERIFY2(db().qcReleaseAndStockWaterBatch("", secondPlant, true, &error), qPrintable(error));
        QCOMPARE(secondPlant.batch_number, QStringLiteral("BTL-WTR-0002"));
        BottledWaterFillingBatch secondFilled = checkedRecord(industry::kFillingBatchPolicy, {});
        QVERIFY(db().verifyMicrobialZeroAndInvoiceWater("", secondFilled, true, nullptr, &error));
        QCOMPARE(secondFilled.filling_batch_number, QStringLiteral("BTL-WTR-0002"));
        QCOMPARE(db().getBottledWaterFillingBatches("").size(), std::size_t(2));
        QCOMPARE(db().getBottledWaterBatches("").size(), std::size_t(2));
    }

    // A write that fails (the document's, or the list's after the document was saved) takes the
    // record, the document and the event with it, and signals nothing.
    void aFailedWriteKeepsNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("listWrite"); // else the document's
        QTest::addColumn<QString>("failure"); // the document's failure text
        const QList<std::pair<const char*, const char*>> families{
            {"BTL-WTR", "Failed to issue bottled water filling batch invoice."},
            {"EVN-AVP", "Failed to issue concert stage rigging receipt."},
            {"VET-EQN", "Failed to issue livestock veterinary receipt."},
            {"WTR-DRL", "Failed to issue borehole drilling handover invoice."},
            {"CRB-MRV", "Failed to issue carbon credit MRV settlement invoice."},
            {"TRM-INS", "Failed to issue thermal boiler lagging invoice."}};
        for (const auto& [code, failure] : families) {
            QTest::addRow("%s: the document", code) << code << false << failure;
            QTest::addRow("%s: the list", code) << code << true << failure;
        }
    }
    void aFailedWriteKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(bool, listWrite);
        QFETCH(QString, failure);
        onRateAndFeeJob(code, [&]<typename P>(P) {
            if (!listWrite) {
                QVERIFY(breakTable(t->dbPath(), "documents"));
                checkFailedBillKeepsNothing<P>(db(), checkedRecord(P::policy(), {}), failure);
                return;
            }
            const QString key = QLatin1String(P::policy().spec.family.prefix) + "t1";
            RawSqlite raw(t->dbPath());
            for (const char* on : {"INSERT", "UPDATE"})
                QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER fault_%1 BEFORE %1 ON secure_kv WHEN NEW.k = '%2' "
                                                "BEGIN SELECT RAISE(ABORT, 'fault'); END;")
                                     .arg(QLatin1String(on), key)));
            auto r = checkedRecord(P::policy(), {});
            FinancialDocument out;
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QVERIFY(!P::bill(db(), r, true, &out, &error));
            QVERIFY(!error.isEmpty());
            QVERIFY(out.id.isEmpty());
            QVERIFY((r.*(P::policy().document)).isEmpty());
            QCOMPARE(changed.count(), 0);
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
            QVERIFY(raw.exec("DROP TRIGGER fault_INSERT;") && raw.exec("DROP TRIGGER fault_UPDATE;"));
            QVERIFY(P::stored(db()).empty());
            // Once the list can be written again the same record bills as the first of the list.
            QVERIFY2(P::bill(db(), r, true, nullptr, &error), qPrintable(error));
            QCOMPARE(r.*(P::policy().spec.codec.number), code + "-0001");
            QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
        });
    }

    // Debits equal credits over the six default records (the client named, each gate's evidence
    // given, no method named): the invoices on receivables, the rigging receipt on the bank by its
    // fallback, the herd's on the M-Pesa till, sales taking all, and nothing else.
    void theSixDefaultRecordsBalanceTheBooks()
    {
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        double billed = 0;
        for (const char* code : {"BTL-WTR", "EVN-AVP", "VET-EQN", "WTR-DRL", "CRB-MRV", "TRM-INS"})
            onRateAndFeeJob(QLatin1String(code), [&]<typename P>(P) {
                auto r = checkedRecord(P::policy(), {});
                FinancialDocument doc;
                QString error;
                QVERIFY2(P::bill(db(), r, true, QString(), &doc, &error), qPrintable(error));
                billed += doc.grand_total;
            });
        QCOMPARE(billed, 7570000.0);
        QCOMPARE(nonZeroBalances(db(), "t1"),
                 QStringLiteral("1010=620000.00 1020=95000.00 1100=6855000.00 4000=7570000.00"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSharedBillsD)
#include "tst_sharedbillsd.moc"
