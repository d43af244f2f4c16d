// Drip irrigation, sworn translation, mineral assay, biogas plants, charter flights and dialysis
// sessions: each bills its worked amount on one line at rate 0, an unpaid invoice on "Cash" or a
// paid receipt (the method given, else its own fallback); a quantity below its floor bills the
// floor while the texts, the stored array and the getter keep what was entered, counts included;
// the first check wins over the gate; a document or a list that cannot be saved keeps nothing; the
// six default records balance the books.
#include "IndustryJobValues.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "core/MoneyText.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/SignedOffProjectsAndSessions.h"
#include "store/frame/FamilyFields.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

template <typename F>
void onSignedOffJob(const QString& family, F f)
{
    ZUVENIKA_VERIFIED_JOB("IRR-DRP", PrecisionDripIrrigationProject, kDripIrrigationPolicy,
                          verifyUniformityAndInvoiceIrrigation, getPrecisionDripIrrigationProjects)
    ZUVENIKA_VERIFIED_JOB("TRN-CRT", SwornTranslationNotaryJob, kSwornTranslationPolicy,
                          certifyNotaryAndBillTranslation, getSwornTranslationNotaryJobs)
    ZUVENIKA_VERIFIED_JOB("ASY-LAB", MineralAssayLabBatch, kMineralAssayPolicy, certifyAssayAndInvoiceMinerals,
                          getMineralAssayLabBatches)
    ZUVENIKA_VERIFIED_JOB("BIO-GAS", BiogasDigesterPlantProject, kBiogasPlantPolicy,
                          certifyPressureAndInvoiceBiogasPlant, getBiogasDigesterPlantProjects)
    ZUVENIKA_VERIFIED_JOB("AVN-CHT", CharterAviationFlightJob, kCharterFlightPolicy, clearKcaaAndBillCharterFlight,
                          getCharterAviationFlightJobs)
    ZUVENIKA_VERIFIED_JOB("CLN-HPR", DialysisInfusionSessionJob, kDialysisSessionPolicy,
                          verifyRxVitalsAndBillTherapySession, getDialysisInfusionSessionJobs)
    QFAIL(qPrintable("no family " + family));
}

const QStringList kSignedOffCodes{"IRR-DRP", "TRN-CRT", "ASY-LAB", "BIO-GAS", "AVN-CHT", "CLN-HPR"};

// The record a desk sends: the client named, the sign-off flag set and its reference typed (with
// evidence), then the row's values.
template <typename P>
typename P::Record signedOffRecord(const JobValues& values, bool evidence = true)
{
    return jobRecord<P>(QStringLiteral("Rift Agro Holdings"), QStringLiteral("REF-35"), values, evidence);
}

QString signedOffList(VaultDatabase& db, const char* prefix)
{
    return db.getSecret(QLatin1String(prefix) + "t1");
}

} // namespace

class TstSharedBillsC : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 5, 11), QTime(8, 30), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void theWorkedExamplesBill_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<JobValues>("values");
        QTest::addColumn<QString>("method"); // as passed (a receipt's)
        QTest::addColumn<QString>("paidBy"); // as the document holds it
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("summary");
        const auto u = [](const char* s) { return QString::fromUtf8(s); };
        QTest::newRow("drip: five acres and the injector")
            << "IRR-DRP" << JobValues{} << "" << "Cash" << 820000.0
            << u("Precision Drip Irrigation IRR-DRP-0001 (5-Acre Drip Laterals + Venturi Fertigation Injector · 5.0 "
                 "ac · DU 93.5%)")
            << u("IRR-DRP-0001 — Drip Laterals & Fertigation Handover (5.0 ac · DU 93.5%)")
            << u("Commissioned IRR-DRP-0001 (Rift Agro Holdings · DU 93.5% · KES 820000)");
        QTest::newRow("drip: 0.1 acres bill a quarter and show 0.1")
            << "IRR-DRP" << JobValues{{"irrigated_acres", 0.1}} << "" << "Cash" << 131250.0
            << u("Precision Drip Irrigation IRR-DRP-0001 (5-Acre Drip Laterals + Venturi Fertigation Injector · 0.1 "
                 "ac · DU 93.5%)")
            << u("IRR-DRP-0001 — Drip Laterals & Fertigation Handover (0.1 ac · DU 93.5%)")
            << u("Commissioned IRR-DRP-0001 (Rift Agro Holdings · DU 93.5% · KES 131250)");
        QTest::newRow("drip: a uniformity of exactly 85 passes")
            << "IRR-DRP" << JobValues{{"emitter_uniformity_percent", 85.0}} << "" << "Cash" << 820000.0
            << u("Precision Drip Irrigation IRR-DRP-0001 (5-Acre Drip Laterals + Venturi Fertigation Injector · 5.0 "
                 "ac · DU 85.0%)")
            << u("IRR-DRP-0001 — Drip Laterals & Fertigation Handover (5.0 ac · DU 85.0%)")
            << u("Commissioned IRR-DRP-0001 (Rift Agro Holdings · DU 85.0% · KES 820000)");
        QTest::newRow("drip: a uniformity of 90 shows 90.0 and one per-cent sign")
            << "IRR-DRP" << JobValues{{"emitter_uniformity_percent", 90}} << "" << "Cash" << 820000.0
            << u("Precision Drip Irrigation IRR-DRP-0001 (5-Acre Drip Laterals + Venturi Fertigation Injector · 5.0 "
                 "ac · DU 90.0%)")
            << u("IRR-DRP-0001 — Drip Laterals & Fertigation Handover (5.0 ac · DU 90.0%)")
            << u("Commissioned IRR-DRP-0001 (Rift Agro Holdings · DU 90.0% · KES 820000)");
        QTest::newRow("translation: 3,500 words and the stamp")
            << "TRN-CRT" << JobValues{} << "" << "M-Pesa" << 75000.0
            << u("Sworn Translation TRN-CRT-0001 (French -> English · High Court Affidavit + Apostille · 3500 words · "
                 "Seal REF-35)")
            << u("TRN-CRT-0001 — Sworn Translation & Notary Apostille (3500 words)")
            << u("Notarized TRN-CRT-0001 (Rift Agro Holdings · REF-35 · KES 75000)");
        QTest::newRow("translation: no words bill one and show 0")
            << "TRN-CRT" << JobValues{{"word_count", 0}} << "" << "M-Pesa" << 12018.0
            << u("Sworn Translation TRN-CRT-0001 (French -> English · High Court Affidavit + Apostille · 0 words · "
                 "Seal REF-35)")
            << u("TRN-CRT-0001 — Sworn Translation & Notary Apostille (0 words)")
            << u("Notarized TRN-CRT-0001 (Rift Agro Holdings · REF-35 · KES 12018)");
        QTest::newRow("assay: twelve samples and the certificate")
            << "ASY-LAB" << JobValues{} << "" << "Cash" << 127000.0
            << u("Mineral Assay ASY-LAB-0001 (Gold Doré Bar · Fire-Assay + ICP-OES 99.4% Au · 12 samples · Assayer "
                 "REF-35)")
            << u("ASY-LAB-0001 — Fire-Assay & Bullion Purity Certificate (12 samples)")
            << u("Certified ASY-LAB-0001 (Rift Agro Holdings · REF-35 · KES 127000)");
        QTest::newRow("assay: no samples bill one and show 0")
            << "ASY-LAB" << JobValues{{"samples_assayed", 0}} << "" << "Cash" << 33500.0
            << u("Mineral Assay ASY-LAB-0001 (Gold Doré Bar · Fire-Assay + ICP-OES 99.4% Au · 0 samples · Assayer "
                 "REF-35)")
            << u("ASY-LAB-0001 — Fire-Assay & Bullion Purity Certificate (0 samples)")
            << u("Certified ASY-LAB-0001 (Rift Agro Holdings · REF-35 · KES 33500)");
        QTest::newRow("assay: a negative sample fee bills the certificate alone")
            << "ASY-LAB" << JobValues{{"fee_per_sample", -8500}} << "" << "Cash" << 25000.0
            << u("Mineral Assay ASY-LAB-0001 (Gold Doré Bar · Fire-Assay + ICP-OES 99.4% Au · 12 samples · Assayer "
                 "REF-35)")
            << u("ASY-LAB-0001 — Fire-Assay & Bullion Purity Certificate (12 samples)")
            << u("Certified ASY-LAB-0001 (Rift Agro Holdings · REF-35 · KES 25000)");
        QTest::newRow("biogas: 120 m³ and the genset")
            << "BIO-GAS" << JobValues{} << "" << "Cash" << 2420000.0
            << u("Biogas Plant BIO-GAS-0001 (120 m³ Fixed-Dome Digester + 30kW Methane CHP Genset · 120.0 m³ · NEMA "
                 "REF-35)")
            << u("BIO-GAS-0001 — Biogas Digester & CHP Commissioning (120.0 m³)")
            << u("Commissioned BIO-GAS-0001 (Rift Agro Holdings · REF-35 · KES 2420000)");
        QTest::newRow("biogas: 3 m³ bill five and show 3.0")
            << "BIO-GAS" << JobValues{{"digester_volume_m3", 3}} << "" << "Cash" << 752500.0
            << u("Biogas Plant BIO-GAS-0001 (120 m³ Fixed-Dome Digester + 30kW Methane CHP Genset · 3.0 m³ · NEMA "
                 "REF-35)")
            << u("BIO-GAS-0001 — Biogas Digester & CHP Commissioning (3.0 m³)")
            << u("Commissioned BIO-GAS-0001 (Rift Agro Holdings · REF-35 · KES 752500)");
        QTest::newRow("biogas: 12.34 m³ bill as entered and show 12.3")
            << "BIO-GAS" << JobValues{{"digester_volume_m3", 12.34}} << "" << "Cash" << 858930.0
            << u("Biogas Plant BIO-GAS-0001 (120 m³ Fixed-Dome Digester + 30kW Methane CHP Genset · 12.3 m³ · NEMA "
                 "REF-35)")
            << u("BIO-GAS-0001 — Biogas Digester & CHP Commissioning (12.3 m³)")
            << u("Commissioned BIO-GAS-0001 (Rift Agro Holdings · REF-35 · KES 858930)");
        QTest::newRow("biogas: a fee of 0.02 alone is billed")
            << "BIO-GAS" << JobValues{{"cost_per_cubic_meter", 0}, {"chp_genset_and_scrubber_fee", 0.02}} << ""
            << "Cash" << 0.02
            << u("Biogas Plant BIO-GAS-0001 (120 m³ Fixed-Dome Digester + 30kW Methane CHP Genset · 120.0 m³ · NEMA "
                 "REF-35)")
            << u("BIO-GAS-0001 — Biogas Digester & CHP Commissioning (120.0 m³)")
            << u("Commissioned BIO-GAS-0001 (Rift Agro Holdings · REF-35 · KES 0)");
        QTest::newRow("charter: 3.5 hours and the fees, by bank transfer")
            << "AVN-CHT" << JobValues{} << "" << "Bank Transfer" << 375000.0
            << u("Charter Flight AVN-CHT-0001 (5Y-BSK Cessna Caravan · Wilson -> Maasai Mara · 3.5 hrs · CRS REF-35)")
            << u("AVN-CHT-0001 — Charter Block Hours & Landing Fees (3.5 hrs)")
            << u("Cleared AVN-CHT-0001 (Rift Agro Holdings · REF-35 · KES 375000)");
        QTest::newRow("charter: 0.2 hours bill half an hour and show 0.2")
            << "AVN-CHT" << JobValues{{"block_flight_hours", 0.2}} << "" << "Bank Transfer" << 90000.0
            << u("Charter Flight AVN-CHT-0001 (5Y-BSK Cessna Caravan · Wilson -> Maasai Mara · 0.2 hrs · CRS REF-35)")
            << u("AVN-CHT-0001 — Charter Block Hours & Landing Fees (0.2 hrs)")
            << u("Cleared AVN-CHT-0001 (Rift Agro Holdings · REF-35 · KES 90000)");
        QTest::newRow("charter: a negative landing fee counts as 0, M-Pesa named")
            << "AVN-CHT" << JobValues{{"landing_and_navigation_fees", -42500}} << "M-Pesa" << "M-Pesa" << 332500.0
            << u("Charter Flight AVN-CHT-0001 (5Y-BSK Cessna Caravan · Wilson -> Maasai Mara · 3.5 hrs · CRS REF-35)")
            << u("AVN-CHT-0001 — Charter Block Hours & Landing Fees (3.5 hrs)")
            << u("Cleared AVN-CHT-0001 (Rift Agro Holdings · REF-35 · KES 332500)");
        QTest::newRow("dialysis: three sessions and the lab")
            << "CLN-HPR" << JobValues{} << "" << "M-Pesa" << 44000.0
            << u("Dialysis/Infusion CLN-HPR-0001 (Hemodialysis 4hr + High-Flux Dialyzer + Electrolytes · 3 sessions · "
                 "Rx REF-35)")
            << u("CLN-HPR-0001 — Dialysis/HBOT Sessions & Consumables (3x)")
            << u("Billed CLN-HPR-0001 (Rift Agro Holdings · REF-35 · KES 44000)");
        for (const int sessions : {0, -2, 1}) {
            QTest::addRow("dialysis: %d sessions bill one", sessions)
                << "CLN-HPR" << JobValues{{"sessions_billed", sessions}} << "" << "M-Pesa" << 19000.0
                << u("Dialysis/Infusion CLN-HPR-0001 (Hemodialysis 4hr + High-Flux Dialyzer + Electrolytes · %1 "
                     "sessions · Rx REF-35)").arg(sessions)
                << u("CLN-HPR-0001 — Dialysis/HBOT Sessions & Consumables (%1x)").arg(sessions)
                << u("Billed CLN-HPR-0001 (Rift Agro Holdings · REF-35 · KES 19000)");
        }
        QTest::newRow("dialysis: a fraction rounds in the summary, a blank method kept")
            << "CLN-HPR" << JobValues{{"fee_per_session", 12500.4}} << " " << " " << 44001.2
            << u("Dialysis/Infusion CLN-HPR-0001 (Hemodialysis 4hr + High-Flux Dialyzer + Electrolytes · 3 sessions · "
                 "Rx REF-35)")
            << u("CLN-HPR-0001 — Dialysis/HBOT Sessions & Consumables (3x)")
            << u("Billed CLN-HPR-0001 (Rift Agro Holdings · REF-35 · KES 44001)");
    }
    void theWorkedExamplesBill()
    {
        QFETCH(QString, code);
        QFETCH(JobValues, values);
        QFETCH(QString, method);
        QFETCH(QString, paidBy);
        QFETCH(double, amount);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        onSignedOffJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const bool receipt = P::policy().variant == industry::Variant::Receipt;
            auto r = signedOffRecord<P>(values);
            const QJsonObject entered = R::toJson(r);
            FinancialDocument doc;
            billFirstRecord<P>(db(), r, method, code, &doc);
            if (QTest::currentTestFailed())
                return;
            checkOneLineDocument(doc, receipt, paidBy, QStringLiteral("Rift Agro Holdings"), amount, 1, amount,
                                 P::policy().lines[0].unit);
            QCOMPARE(doc.notes, notes);
            QCOMPARE(doc.line_items.front().name, line);
            QCOMPARE(summariesOf(db(), QString::fromUtf8(P::policy().auditType)), QStringList{summary});
            // The array and the getter keep what was entered, a count below its floor included.
            const QJsonArray stored = QJsonDocument::fromJson(signedOffList(db(), P::policy().spec.family.prefix).toUtf8())
                                          .array();
            QCOMPARE(stored.size(), 1);
            for (const QString& key : values.keys())
                QCOMPARE(stored.at(0).toObject().value(key), entered.value(key));
            QCOMPARE(stored.at(0).toObject(), R::toJson(r));
            const auto kept = P::stored(db());
            QCOMPARE(kept.size(), std::size_t(1));
            QCOMPARE(R::toJson(kept.front()), R::toJson(r));
        });
    }

    // A refused record stores nothing and is left as it came; the first check is given before the
    // gate's; a record the gate refused is billed as it stands with the gate off.
    void refusalsStoreNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<JobValues>("values");
        QTest::addColumn<bool>("byGate"); // else by the first check
        QTest::newRow("drip: uniformity 84.9") << "IRR-DRP" << JobValues{{"emitter_uniformity_percent", 84.9}} << true;
        QTest::newRow("drip: 93.5 without the agronomist")
            << "IRR-DRP" << JobValues{{"agronomist_handover_signed", false}} << true;
        QTest::newRow("drip: no cost and no injector")
            << "IRR-DRP" << JobValues{{"cost_per_acre", 0}, {"fertigation_injector_fee", 0}} << false;
        QTest::newRow("drip: no client and low uniformity")
            << "IRR-DRP" << JobValues{{"farm_or_greenhouse_client", ""}, {"emitter_uniformity_percent", 40}} << false;
        QTest::newRow("translation: not verified, the seal given")
            << "TRN-CRT" << JobValues{{"notary_apostille_verified", false}} << true;
        QTest::newRow("translation: verified, a seal of blanks")
            << "TRN-CRT" << JobValues{{"sworn_translator_seal_ref", "   "}} << true;
        QTest::newRow("assay: the seal broken, the sign-off given")
            << "ASY-LAB" << JobValues{{"chain_of_custody_seal_intact", false}} << true;
        QTest::newRow("assay: intact, a sign-off of blanks")
            << "ASY-LAB" << JobValues{{"chief_assayer_sign_off_ref", "  "}} << true;
        QTest::newRow("biogas: a fee of exactly 0.01 alone")
            << "BIO-GAS" << JobValues{{"cost_per_cubic_meter", 0}, {"chp_genset_and_scrubber_fee", 0.01}} << false;
        QTest::newRow("biogas: a client of blanks") << "BIO-GAS"
                                                    << JobValues{{"farm_or_agro_industrial_client", "   "}} << false;
        QTest::newRow("biogas: the leak test failed, the reference given")
            << "BIO-GAS" << JobValues{{"nema_gas_leak_pressure_passed", false}} << true;
        QTest::newRow("biogas: passed, a reference of blanks")
            << "BIO-GAS" << JobValues{{"nema_commissioning_ref", " "}} << true;
        QTest::newRow("charter: release not signed")
            << "AVN-CHT" << JobValues{{"kcaa_release_to_service_signed", false}} << true;
        QTest::newRow("charter: a flight plan of blanks")
            << "AVN-CHT" << JobValues{{"kcaa_crs_and_flight_plan_ref", "  "}} << true;
        QTest::newRow("dialysis: vitals not cleared")
            << "CLN-HPR" << JobValues{{"specialist_rx_and_vitals_cleared", false}} << true;
        QTest::newRow("dialysis: a prescription of blanks") << "CLN-HPR" << JobValues{{"nephrologist_rx_ref", "   "}}
                                                            << true;
        QTest::newRow("dialysis: no fee and no lab, vitals not cleared")
            << "CLN-HPR"
            << JobValues{{"fee_per_session", 0}, {"lab_and_consumables_fee", 0}, {"specialist_rx_and_vitals_cleared", false}}
            << false;
    }
    void refusalsStoreNothing()
    {
        QFETCH(QString, code);
        QFETCH(JobValues, values);
        QFETCH(bool, byGate);
        onSignedOffJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            auto r = signedOffRecord<P>(values);
            const QJsonObject before = R::toJson(r);
            if (byGate)
                QVERIFY(!industry::passesGate(r));
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QVERIFY(!P::bill(db(), r, true, nullptr, &error));
            QCOMPARE(error, QString::fromUtf8(byGate ? P::policy().gate.text : P::policy().firstCheck));
            QCOMPARE(R::toJson(r), before);
            QCOMPARE(changed.count(), 0);
            QVERIFY(signedOffList(db(), P::policy().spec.family.prefix).isEmpty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
            auto unchecked = signedOffRecord<P>(values);
            const bool billed = P::bill(db(), unchecked, false, nullptr, &error);
            QCOMPARE(billed, byGate);
            if (!byGate) {
                QCOMPARE(error, QString::fromUtf8(P::policy().firstCheck));
                return;
            }
            // With the gate off the record is stored as entered, its sign-off unchanged.
            const auto kept = P::stored(db());
            QCOMPARE(kept.size(), std::size_t(1));
            for (const QString& key : values.keys())
                QCOMPARE(R::toJson(kept.front()).value(key), before.value(key));
        });
    }

    // The readers keep a count as stored, below its floor too; a value that is not a whole JSON
    // number within 32 bits, or none, reads the default.
    void theReadersKeepWhatIsStored_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: the key left out
        QTest::addColumn<double>("read");
        QTest::newRow("translation: 0 words") << "TRN-CRT" << "word_count" << QVariant(0) << 0.0;
        QTest::newRow("translation: -4 words") << "TRN-CRT" << "word_count" << QVariant(-4) << -4.0;
        QTest::newRow("translation: 2.5 words") << "TRN-CRT" << "word_count" << QVariant(2.5) << 3500.0;
        QTest::newRow("translation: words as text") << "TRN-CRT" << "word_count" << QVariant("20") << 3500.0;
        QTest::newRow("translation: past 32 bits") << "TRN-CRT" << "word_count" << QVariant(4294967296.0) << 3500.0;
        QTest::newRow("translation: no words") << "TRN-CRT" << "word_count" << QVariant() << 3500.0;
        QTest::newRow("assay: 0 samples") << "ASY-LAB" << "samples_assayed" << QVariant(0) << 0.0;
        QTest::newRow("dialysis: -2 sessions") << "CLN-HPR" << "sessions_billed" << QVariant(-2) << -2.0;
        QTest::newRow("dialysis: no sessions") << "CLN-HPR" << "sessions_billed" << QVariant() << 3.0;
        QTest::newRow("drip: 0.1 acres") << "IRR-DRP" << "irrigated_acres" << QVariant(0.1) << 0.1;
        QTest::newRow("drip: no uniformity") << "IRR-DRP" << "emitter_uniformity_percent" << QVariant() << 93.5;
        QTest::newRow("biogas: a negative volume") << "BIO-GAS" << "digester_volume_m3" << QVariant(-3) << -3.0;
        QTest::newRow("charter: 0.2 hours") << "AVN-CHT" << "block_flight_hours" << QVariant(0.2) << 0.2;
    }
    void theReadersKeepWhatIsStored()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(double, read);
        onSignedOffJob(code, [&]<typename P>(P) { QCOMPARE(readBack<typename P::Record>(key, stored), read); });
    }

    // The writer's keys in the members' order: the translation's seal before its verification, the
    // irrigation project with no reference.
    void theWriterKeepsTheMembersOrder_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("own"); // between the client and the document's number
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("document");
        QTest::newRow("drip") << "IRR-DRP"
                              << QStringList{"drip_line_and_fertigation_spec", "irrigated_acres", "cost_per_acre",
                                             "fertigation_injector_fee", "emitter_uniformity_percent",
                                             "agronomist_handover_signed"}
                              << "irrigation_project_number" << "farm_or_greenhouse_client" << "invoice_doc_number";
        QTest::newRow("translation") << "TRN-CRT"
                                     << QStringList{"language_pair_and_doc_spec", "word_count", "rate_per_word",
                                                    "notary_apostille_stamp_fee", "sworn_translator_seal_ref",
                                                    "notary_apostille_verified"}
                                     << "translation_job_number" << "client_or_law_firm" << "receipt_doc_number";
        QTest::newRow("assay") << "ASY-LAB"
                               << QStringList{"mineral_and_method_spec", "samples_assayed", "fee_per_sample",
                                              "bullion_cert_and_seal_fee", "chain_of_custody_seal_intact",
                                              "chief_assayer_sign_off_ref"}
                               << "assay_batch_number" << "miner_or_bullion_client" << "invoice_doc_number";
        QTest::newRow("biogas") << "BIO-GAS"
                                << QStringList{"digester_dome_and_chp_spec", "digester_volume_m3",
                                               "cost_per_cubic_meter", "chp_genset_and_scrubber_fee",
                                               "nema_gas_leak_pressure_passed", "nema_commissioning_ref"}
                                << "digester_project_number" << "farm_or_agro_industrial_client"
                                << "invoice_doc_number";
        QTest::newRow("charter") << "AVN-CHT"
                                 << QStringList{"aircraft_tail_and_route_spec", "block_flight_hours",
                                                "rate_per_block_hour", "landing_and_navigation_fees",
                                                "kcaa_release_to_service_signed", "kcaa_crs_and_flight_plan_ref"}
                                 << "charter_flight_number" << "passenger_or_safari_operator" << "receipt_doc_number";
        QTest::newRow("dialysis") << "CLN-HPR"
                                  << QStringList{"therapy_and_consumables_spec", "sessions_billed", "fee_per_session",
                                                 "lab_and_consumables_fee", "specialist_rx_and_vitals_cleared",
                                                 "nephrologist_rx_ref"}
                                  << "session_job_number" << "patient_or_medical_panel_name" << "receipt_doc_number";
    }
    void theWriterKeepsTheMembersOrder()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, own);
        QFETCH(QString, number);
        QFETCH(QString, client);
        QFETCH(QString, document);
        onSignedOffJob(code, [&]<typename P>(P) {
            checkBilledOnceKeyOrder<typename P::Record>(number, client, own, document);
        });
    }

    // A document that cannot be saved takes the record and its event with it.
    void aFailedDocumentKeepsNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("failure");
        QTest::newRow("drip") << "IRR-DRP" << "Failed to issue drip irrigation handover invoice.";
        QTest::newRow("translation") << "TRN-CRT" << "Failed to issue sworn translation receipt.";
        QTest::newRow("assay") << "ASY-LAB" << "Failed to issue mineral assay lab invoice.";
        QTest::newRow("biogas") << "BIO-GAS" << "Failed to issue biogas digester commissioning invoice.";
        QTest::newRow("charter") << "AVN-CHT" << "Failed to issue charter aviation receipt.";
        QTest::newRow("dialysis") << "CLN-HPR" << "Failed to issue dialysis/infusion therapy receipt.";
    }
    void aFailedDocumentKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, failure);
        QVERIFY(breakTable(t->dbPath(), "documents"));
        onSignedOffJob(code, [&]<typename P>(P) { checkFailedBillKeepsNothing<P>(db(), signedOffRecord<P>({}), failure); });
    }

    // The list's own write made to fail after the document and the event: the whole bill is undone,
    // so no document, no event and no signal are left behind, and no copy is handed out.
    void aFailedListWriteKeepsNothing_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : kSignedOffCodes)
            QTest::newRow(qPrintable(code)) << code;
    }
    void aFailedListWriteKeepsNothing()
    {
        QFETCH(QString, code);
        onSignedOffJob(code, [&]<typename P>(P) {
            const QString key = QLatin1String(P::policy().spec.family.prefix) + "t1";
            RawSqlite raw(t->dbPath());
            for (const char* when : {"INSERT", "UPDATE"})
                QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER list_fault_%1 BEFORE %1 ON secure_kv WHEN NEW.k = '%2' "
                                                "BEGIN SELECT RAISE(ABORT, 'fault'); END;")
                                     .arg(QLatin1String(when), key)));
            auto r = signedOffRecord<P>({});
            FinancialDocument out;
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QSignalSpy committed(&db(), &VaultDatabase::vaultCommitted);
            QVERIFY(!P::bill(db(), r, true, &out, &error));
            QVERIFY(!error.isEmpty());
            QVERIFY(out.id.isEmpty());
            QCOMPARE(changed.count(), 0);
            QCOMPARE(committed.count(), 0);
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
            QVERIFY(P::stored(db()).empty());
        });
    }

    // Debits equal credits over the six default records (each signed off, no method named): the
    // translation and dialysis receipts on the M-Pesa till, the charter receipt at the bank, the
    // three invoices owed on receivables, sales taking all, no tax and no other account moved.
    void theSixDefaultRecordsBalanceTheBooks()
    {
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        for (const QString& code : kSignedOffCodes)
            onSignedOffJob(code, [&]<typename P>(P) {
                auto r = signedOffRecord<P>({});
                QString error;
                QVERIFY2(P::bill(db(), r, true, nullptr, &error), qPrintable(code + ": " + error));
            });
        const QHash<QString, double> expected{
            {"1020", 119000}, {"1010", 375000}, {"1100", 3367000}, {"4000", 3861000}};
        TrialBalanceCheck check;
        const QList<LedgerAccount> accounts = db().computeChartOfAccountsWithBalances("t1", &check);
        for (const LedgerAccount& a : accounts)
            QVERIFY2(std::abs(a.balance - expected.value(a.code)) < 0.005,
                     qPrintable(a.code + " holds " + moneyText(a.balance, {.decimals = 2})));
        QCOMPARE(balanceOf(accounts, "2100"), 0.0);
        QVERIFY2(check.balanced(), qPrintable(QString::number(check.difference, 'f', 2)));
        QVERIFY(check.missing_codes.isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSharedBillsC)
#include "tst_sharedbillsc.moc"
