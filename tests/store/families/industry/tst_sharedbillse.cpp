// Prosthetic fittings, safari itineraries, galvanized steel, exported honey, forensic engagements
// and dry-dock haul-outs: each bills its worked amount on one line of quantity 1 at rate 0, an
// unpaid invoice ("Cash") or a paid receipt (the method given, else its own fallback); a count or
// quantity below its floor bills the floor while the texts and the stored record keep what was
// entered; a measured gate passes at its bound and blocks just past it on the value as stored; the
// first check wins over the gate; a document or audit event that cannot be saved keeps nothing; the
// honey export batches are a list apart from the bottled honey batches.
#include "CheckedRecords.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/industry/ApiaryHoneyExtractionBatch.h"
#include "store/families/industry/CertifiedFitAndDockJobs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using FitValues = QVariantMap; // field key -> value, set on the record as it stands

template <typename F>
void onFitAndDockJob(const QString& family, F f)
{
    ZUVENIKA_VERIFIED_JOB("ORT-PRS", ProstheticsOrthoticsCase, kOrthoticsCasePolicy, approveFitAndBillOrthotics,
                          getProstheticsOrthoticsCases)
    ZUVENIKA_VERIFIED_JOB("TRV-SAF", SafariTourItineraryBooking, kSafariItineraryPolicy, clearKatoAndBillSafariTour,
                          getSafariTourItineraryBookings)
    ZUVENIKA_VERIFIED_JOB("GLV-CTN", HotDipGalvanizingBatch, kGalvanizingBatchPolicy,
                          verifyMicronsAndInvoiceGalvanizing, getHotDipGalvanizingBatches)
    ZUVENIKA_VERIFIED_JOB("APY-HNY", ApiaryHoneyExportBatch, kHoneyExportPolicy, verifyMoistureAndInvoiceHoney,
                          getApiaryHoneyExtractionBatches)
    ZUVENIKA_VERIFIED_JOB("FRN-LIT", ForensicLitigationEngagement, kForensicEngagementPolicy,
                          fileAffidavitAndBillForensic, getForensicLitigationEngagements)
    ZUVENIKA_VERIFIED_JOB("MRN-YCT", YachtSlipwayDryDockJob, kDryDockJobPolicy, certifyKmaAndBillDryDock,
                          getYachtSlipwayDryDockJobs)
    QFAIL(qPrintable("no family " + family));
}

const char* const kFitAndDockCodes[] = {"ORT-PRS", "TRV-SAF", "GLV-CTN", "APY-HNY", "FRN-LIT", "MRN-YCT"};

QString fitText(const char* text)
{
    return QString::fromUtf8(text);
}

void workedColumns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<FitValues>("values");
    QTest::addColumn<bool>("gate");      // the switch as passed
    QTest::addColumn<QString>("method"); // passed to a receipt's operation
    QTest::addColumn<QString>("paidBy"); // on the document
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("notes");   // found in the notes
    QTest::addColumn<QString>("line");    // found in the line's name
    QTest::addColumn<QString>("summary"); // found in the audit summary
}

} // namespace

class TstSharedBillsE : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->store(); }

    // One worked row: the record as a desk sends it (client named, flag set, reference typed, then
    // the row's values) billed once; its one document, line, notes and audit summary; the stored
    // object holds every value as entered.
    void billsAsWorked()
    {
        QFETCH(QString, code);
        QFETCH(FitValues, values);
        QFETCH(bool, gate);
        QFETCH(QString, method);
        QFETCH(QString, paidBy);
        QFETCH(double, amount);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        onFitAndDockJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            const bool receipt = policy.variant == industry::Variant::Receipt;
            R r = checkedRecord(policy, values);
            if (gate)
                QVERIFY(industry::passesGate(r));
            FinancialDocument out;
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QVERIFY2(P::bill(db(), r, gate, method, &out, &error), qPrintable(error));
            QCOMPARE(changed.count(), 1);
            QCOMPARE(r.*(policy.spec.codec.number), code + "-0001");
            QCOMPARE(r.status, QString::fromUtf8(policy.spec.initialStatus));
            const QList<FinancialDocument> docs = db().getDocuments("t1", QString());
            QCOMPARE(docs.size(), 1);
            const FinancialDocument& doc = docs.front();
            QCOMPARE(doc.doc_number, out.doc_number);
            QCOMPARE(r.*(policy.document), doc.doc_number);
            checkOneLineDocument(doc, receipt, paidBy, QStringLiteral("Savannah Holdings"), amount, 1.0, amount,
                                 policy.lines[0].unit);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(doc.notes.contains(notes), qPrintable(doc.notes));
            QVERIFY2(doc.line_items.front().name.contains(line), qPrintable(doc.line_items.front().name));
            const QStringList audited = summariesOf(db(), QString::fromUtf8(policy.auditType));
            QCOMPARE(audited.size(), 1);
            QVERIFY2(audited.front().contains(summary), qPrintable(audited.front()));
            const QJsonArray stored =
                QJsonDocument::fromJson(db().getSecret(QLatin1String(policy.spec.family.prefix) + "t1").toUtf8())
                    .array();
            QCOMPARE(stored.size(), 1);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                QVERIFY2(stored.at(0).toObject().value(it.key()) == QJsonValue::fromVariant(it.value()),
                         qPrintable(it.key()));
            QCOMPARE(stored.at(0).toObject(), R::toJson(r));
        });
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 5, 11), QTime(8, 30), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The fittings, the safari itineraries and the galvanized steel.
    void theFittingsToursAndCoatingsBill_data()
    {
        workedColumns();
        QTest::newRow("prosthetics: one device and the fitting")
            << "ORT-PRS" << FitValues{} << true << "" << "M-Pesa" << 210000.0
            << fitText("Prosthetics Case ORT-PRS-0001 (Below-Knee Carbon Socket + Dynamic Foot + Alignment · Sign-Off "
                  "REF-77)")
            << fitText("ORT-PRS-0001 — Custom Prosthetic/Orthotic Fabrication & Fit Trial (1x)")
            << fitText("Dispensed ORT-PRS-0001 (Savannah Holdings · REF-77 · KES 210000)");
        QTest::newRow("prosthetics: 0 devices bill one and show 0x")
            << "ORT-PRS" << FitValues{{"devices_fabricated", 0}} << true << "Cash" << "Cash" << 210000.0
            << fitText(" · Sign-Off REF-77)") << "(0x)" << "KES 210000)";
        QTest::newRow("prosthetics: -2 devices bill one and show -2x")
            << "ORT-PRS" << FitValues{{"devices_fabricated", -2}} << true << "" << "M-Pesa" << 210000.0
            << "Sign-Off REF-77)" << "(-2x)" << "KES 210000)";
        QTest::newRow("prosthetics: three devices")
            << "ORT-PRS" << FitValues{{"devices_fabricated", 3}} << true << " " << " " << 580000.0
            << "Sign-Off REF-77)" << "(3x)" << "KES 580000)";
        QTest::newRow("prosthetics: gate off, the trial not passed")
            << "ORT-PRS" << FitValues{{"clinical_fit_trial_passed", false}} << false << "" << "M-Pesa" << 210000.0
            << "Sign-Off REF-77)" << "(1x)" << "KES 210000)";
        QTest::newRow("safari: eight travellers and the vehicle")
            << "TRV-SAF" << FitValues{} << true << "" << "Bank Transfer" << 1320000.0
            << fitText("Safari Itinerary TRV-SAF-0001 (6-Day Mara + Amboseli Luxury Camps + KWS Park Passes · 8 pax · KATO "
                  "REF-77)")
            << fitText("TRV-SAF-0001 — Multi-Camp Safari Package & Park Passes (8 pax)")
            << fitText("Confirmed TRV-SAF-0001 (Savannah Holdings · REF-77 · KES 1320000)");
        QTest::newRow("safari: 0 travellers bill one and show 0 pax")
            << "TRV-SAF" << FitValues{{"travelers_count", 0}} << true << "Cash" << "Cash" << 305000.0
            << fitText(" · 0 pax · KATO REF-77)") << "(0 pax)" << "KES 305000)";
        QTest::newRow("safari: a negative package price bills the vehicle")
            << "TRV-SAF" << FitValues{{"package_fee_per_traveler", -145000}} << true << "M-Pesa" << "M-Pesa"
            << 160000.0 << " · 8 pax · " << "(8 pax)" << "KES 160000)";
        QTest::newRow("galvanizing: 18.5 t and the pickling")
            << "GLV-CTN" << FitValues{} << true << "" << "Cash" << 1300000.0
            << fitText("Hot-Dip Galvanizing GLV-CTN-0001 (Transmission Tower Angles · ISO-1461 Hot-Dip Zinc · 18.5 MT · "
                  "96.0 um · REF-77)")
            << fitText("GLV-CTN-0001 — Hot-Dip Zinc Galvanizing & Passivation (18.5 MT · 96.0 um)")
            << fitText("Dispatched GLV-CTN-0001 (Savannah Holdings · 96.0 um · KES 1300000)");
        QTest::newRow("galvanizing: 0.2 t bill half a tonne and show 0.2 MT")
            << "GLV-CTN" << FitValues{{"metric_tonnes_coated", 0.2}} << true << "" << "Cash" << 76000.0
            << fitText(" · 0.2 MT · 96.0 um · REF-77)") << "(0.2 MT · 96.0 um)" << "KES 76000)";
        QTest::newRow("galvanizing: a coating of 85.0 passes")
            << "GLV-CTN" << FitValues{{"zinc_coating_microns", 85}} << true << "" << "Cash" << 1300000.0
            << fitText(" · 85.0 um · REF-77)") << "(18.5 MT · 85.0 um)" << fitText(" · 85.0 um · KES 1300000)");
        QTest::newRow("galvanizing: gate off, 40 um billed and shown 40.0")
            << "GLV-CTN" << FitValues{{"zinc_coating_microns", 40}} << false << "" << "Cash" << 1300000.0
            << fitText(" · 40.0 um · REF-77)") << "(18.5 MT · 40.0 um)"
            << fitText("(Savannah Holdings · 40.0 um · KES 1300000)");
        QTest::newRow("galvanizing: a fraction of a shilling rounds in the summary")
            << "GLV-CTN" << FitValues{{"metric_tonnes_coated", 1}, {"rate_per_metric_tonne", 68000.6}} << true << ""
            << "Cash" << 110000.6 << fitText(" · 1.0 MT · ") << "(1.0 MT · 96.0 um)" << "KES 110001)";
    }
    void theFittingsToursAndCoatingsBill() { billsAsWorked(); }

    // The exported honey, the forensic engagements and the dry-dock haul-outs.
    void theHoneyForensicAndDryDockJobsBill_data()
    {
        workedColumns();
        QTest::newRow("honey: 400 kg and the lab fee")
            << "APY-HNY" << FitValues{} << true << "" << "Cash" << 358000.0
            << fitText("Apiary Honey APY-HNY-0001 (Baringo Acacia Raw Honey · 25kg Food-Grade Drums · 400.0kg · 17.6% H2O · "
                  "REF-77)")
            << fitText("APY-HNY-0001 — Raw Honey Extraction & KEBS Lab Batch (400.0 kg)")
            << fitText("Dispatched APY-HNY-0001 (Savannah Holdings · 17.6% H2O · KES 358000)");
        QTest::newRow("honey: 0.5 kg bill one and show 0.5")
            << "APY-HNY" << FitValues{{"net_kilograms_packed", 0.5}} << true << "" << "Cash" << 18850.0
            << fitText(" · 0.5kg · 17.6% H2O · REF-77)") << "(0.5 kg)" << "KES 18850)";
        QTest::newRow("honey: a moisture of 20.0 passes")
            << "APY-HNY" << FitValues{{"moisture_percent", 20}} << true << "" << "Cash" << 358000.0
            << fitText(" · 20.0% H2O · REF-77)") << "(400.0 kg)" << fitText(" · 20.0% H2O · KES 358000)");
        QTest::newRow("honey: gate off, 25.0 % billed and shown")
            << "APY-HNY" << FitValues{{"moisture_percent", 25}} << false << "" << "Cash" << 358000.0
            << fitText(" · 25.0% H2O · REF-77)") << "(400.0 kg)" << fitText(" · 25.0% H2O · KES 358000)");
        QTest::newRow("forensic: 45 hours and the court fee")
            << "FRN-LIT" << FitValues{} << true << "" << "Bank Transfer" << 750000.0
            << fitText("Forensic Case FRN-LIT-0001 (Commercial Court Tracing Audit + Expert Witness Testimony · 45.0 hrs · "
                  "Filing REF-77)")
            << fitText("FRN-LIT-0001 — Forensic Audit & Expert-Witness Affidavit (45.0 hrs)")
            << fitText("Settled FRN-LIT-0001 (Savannah Holdings · REF-77 · KES 750000)");
        QTest::newRow("forensic: 0.5 hours bill one and show 0.5")
            << "FRN-LIT" << FitValues{{"forensic_hours_billed", 0.5}} << true << "Cash" << "Cash" << 134000.0
            << fitText(" · 0.5 hrs · Filing REF-77)") << "(0.5 hrs)" << "KES 134000)";
        QTest::newRow("forensic: gate off, the affidavit unsigned and kept so")
            << "FRN-LIT" << FitValues{{"engagement_and_affidavit_signed", false}} << false << "" << "Bank Transfer"
            << 750000.0 << "Filing REF-77)" << "(45.0 hrs)" << "KES 750000)";
        QTest::newRow("dry dock: 7 days and the antifouling")
            << "MRN-YCT" << FitValues{} << true << "" << "Bank Transfer" << 480000.0
            << fitText("Boatyard Dry-Dock MRN-YCT-0001 (18m Catamaran · Slipway Haul-Out + Copper Antifouling · 7d · KMA "
                  "REF-77)")
            << fitText("MRN-YCT-0001 — Slipway Haul-Out & Hull Antifouling (7 days)")
            << fitText("Relaunched MRN-YCT-0001 (Savannah Holdings · REF-77 · KES 480000)");
        QTest::newRow("dry dock: 0 days bill one and show 0")
            << "MRN-YCT" << FitValues{{"slipway_days_occupied", 0}} << true << "" << "Bank Transfer" << 228000.0
            << fitText(" · 0d · KMA REF-77)") << "(0 days)" << "KES 228000)";
        QTest::newRow("dry dock: -3 days bill one and show -3")
            << "MRN-YCT" << FitValues{{"slipway_days_occupied", -3}} << true << "M-Pesa" << "M-Pesa" << 228000.0
            << fitText(" · -3d · ") << "(-3 days)" << "KES 228000)";
    }
    void theHoneyForensicAndDryDockJobsBill() { billsAsWorked(); }

    // A refused record stores nothing and signals nothing; the first check is given before the
    // gate's; a measured value just past its bound blocks though it shows as the bound; a record
    // the gate refused bills as it stands with the gate off.
    void refusalsStoreNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<FitValues>("values");
        QTest::addColumn<bool>("byGate"); // else by the first check
        QTest::newRow("prosthetics: no fees") << "ORT-PRS"
                                              << FitValues{{"unit_fabrication_fee", 0},
                                                           {"gait_trial_and_physio_fitting_fee", 0}}
                                              << false;
        QTest::newRow("prosthetics: fees of exactly 0.01")
            << "ORT-PRS" << FitValues{{"unit_fabrication_fee", 0.01}, {"gait_trial_and_physio_fitting_fee", 0}}
            << false;
        QTest::newRow("prosthetics: a patient of blanks and no trial")
            << "ORT-PRS" << FitValues{{"patient_or_rehab_center", "   "}, {"clinical_fit_trial_passed", false}}
            << false;
        QTest::newRow("prosthetics: the trial not passed") << "ORT-PRS"
                                                           << FitValues{{"clinical_fit_trial_passed", false}} << true;
        QTest::newRow("prosthetics: a sign-off of blanks") << "ORT-PRS"
                                                           << FitValues{{"prosthetist_sign_off_ref", "   "}} << true;
        QTest::newRow("safari: no package and no vehicle")
            << "TRV-SAF" << FitValues{{"package_fee_per_traveler", 0}, {"conservancy_and_vehicle_fee", 0}} << false;
        QTest::newRow("safari: the bond not valid") << "TRV-SAF" << FitValues{{"kato_bond_and_tra_license_valid", false}}
                                                    << true;
        QTest::newRow("safari: no clearance") << "TRV-SAF" << FitValues{{"tra_kato_clearance_ref", ""}} << true;
        QTest::newRow("galvanizing: 84.99 um") << "GLV-CTN" << FitValues{{"zinc_coating_microns", 84.99}} << true;
        QTest::newRow("galvanizing: 120 um without a certificate")
            << "GLV-CTN" << FitValues{{"zinc_coating_microns", 120}, {"iso1461_qc_cert_ref", "  "}} << true;
        QTest::newRow("galvanizing: no rate and no pickling")
            << "GLV-CTN" << FitValues{{"rate_per_metric_tonne", 0}, {"acid_pickle_and_passivation_fee", 0}} << false;
        QTest::newRow("galvanizing: a client of blanks and a thin coat")
            << "GLV-CTN" << FitValues{{"steel_fabricator_client", " "}, {"zinc_coating_microns", 10}} << false;
        QTest::newRow("honey: 20.1 % moisture") << "APY-HNY" << FitValues{{"moisture_percent", 20.1}} << true;
        QTest::newRow("honey: 20.04 % shows 20.0 and blocks") << "APY-HNY" << FitValues{{"moisture_percent", 20.04}}
                                                              << true;
        QTest::newRow("honey: a certificate of blanks") << "APY-HNY"
                                                        << FitValues{{"antibiotic_free_kebs_cert_ref", "   "}} << true;
        QTest::newRow("honey: no price and no lab fee")
            << "APY-HNY" << FitValues{{"price_per_kilogram", 0}, {"filtering_and_kebs_lab_fee", 0}} << false;
        QTest::newRow("forensic: the affidavit not signed")
            << "FRN-LIT" << FitValues{{"engagement_and_affidavit_signed", false}} << true;
        QTest::newRow("forensic: a filing of blanks") << "FRN-LIT" << FitValues{{"court_affidavit_filing_ref", "  "}}
                                                      << true;
        QTest::newRow("forensic: no rate and no court fee")
            << "FRN-LIT" << FitValues{{"hourly_partner_rate", 0}, {"court_appearance_and_report_fee", 0}} << false;
        QTest::newRow("dry dock: the survey not signed") << "MRN-YCT" << FitValues{{"kma_hull_survey_signed", false}}
                                                         << true;
        QTest::newRow("dry dock: a seaworthiness of blanks") << "MRN-YCT"
                                                             << FitValues{{"kma_seaworthiness_ref", " "}} << true;
        QTest::newRow("dry dock: negative rate and fee")
            << "MRN-YCT" << FitValues{{"daily_haul_out_rate", -42000}, {"antifoul_paint_and_anodes_fee", -1}} << false;
    }
    void refusalsStoreNothing()
    {
        QFETCH(QString, code);
        QFETCH(FitValues, values);
        QFETCH(bool, byGate);
        onFitAndDockJob(code, [&]<typename P>(P) {
            checkRefusalStoresNothing<P>(db(), checkedRecord(P::policy(), values), byGate);
            if (!byGate || QTest::currentTestFailed())
                return;
            const QJsonObject kept = P::Record::toJson(P::stored(db()).front());
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                QVERIFY2(kept.value(it.key()) == QJsonValue::fromVariant(it.value()), qPrintable(it.key()));
        });
    }

    // The readers keep a stored count as it is (only the bill raises it); a count that is not a
    // whole JSON number, or a flag that is not a JSON boolean, reads its default.
    void theReadersKeepWhatWasStored_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: the key left out
        QTest::addColumn<QVariant>("read");
        QTest::newRow("prosthetics: 0 devices read 0") << "ORT-PRS" << "devices_fabricated" << QVariant(0) << QVariant(0);
        QTest::newRow("prosthetics: no devices read 1") << "ORT-PRS" << "devices_fabricated" << QVariant() << QVariant(1);
        QTest::newRow("safari: -2 travellers read -2") << "TRV-SAF" << "travelers_count" << QVariant(-2) << QVariant(-2);
        QTest::newRow("safari: 2.5 travellers read 8") << "TRV-SAF" << "travelers_count" << QVariant(2.5) << QVariant(8);
        QTest::newRow("dry dock: 0 days read 0") << "MRN-YCT" << "slipway_days_occupied" << QVariant(0) << QVariant(0);
        QTest::newRow("dry dock: no days read 7") << "MRN-YCT" << "slipway_days_occupied" << QVariant() << QVariant(7);
        QTest::newRow("dry dock: days as text read 7")
            << "MRN-YCT" << "slipway_days_occupied" << QVariant("3") << QVariant(7);
        QTest::newRow("dry dock: past 32 bits reads 7")
            << "MRN-YCT" << "slipway_days_occupied" << QVariant(4294967296.0) << QVariant(7);
        QTest::newRow("dry dock: a survey flag as text reads unsigned")
            << "MRN-YCT" << "kma_hull_survey_signed" << QVariant("true") << QVariant(false);
        QTest::newRow("dry dock: no survey flag reads unsigned")
            << "MRN-YCT" << "kma_hull_survey_signed" << QVariant() << QVariant(false);
        QTest::newRow("galvanizing: 0.2 t as stored") << "GLV-CTN" << "metric_tonnes_coated" << QVariant(0.2)
                                                      << QVariant(0.2);
        QTest::newRow("galvanizing: no coating reads 96") << "GLV-CTN" << "zinc_coating_microns" << QVariant()
                                                          << QVariant(96);
        QTest::newRow("honey: no moisture reads 17.6") << "APY-HNY" << "moisture_percent" << QVariant() << QVariant(17.6);
        QTest::newRow("forensic: -4 hours as stored") << "FRN-LIT" << "forensic_hours_billed" << QVariant(-4)
                                                      << QVariant(-4);
    }
    void theReadersKeepWhatWasStored()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, read);
        onFitAndDockJob(code, [&]<typename P>(P) {
            QCOMPARE(rereadKey<typename P::Record>(key, stored), QJsonValue::fromVariant(read));
        });
    }

    // A document that cannot be saved takes the record and its event with it.
    void aFailedDocumentKeepsNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("failure");
        QTest::newRow("prosthetics") << "ORT-PRS" << "Failed to issue prosthetics/orthotics receipt.";
        QTest::newRow("safari") << "TRV-SAF" << "Failed to issue safari tour itinerary receipt.";
        QTest::newRow("galvanizing") << "GLV-CTN" << "Failed to issue hot-dip galvanizing batch invoice.";
        QTest::newRow("honey") << "APY-HNY" << "Failed to issue apiary honey batch invoice.";
        QTest::newRow("forensic") << "FRN-LIT" << "Failed to issue forensic litigation receipt.";
        QTest::newRow("dry dock") << "MRN-YCT" << "Failed to issue boatyard dry-dock receipt.";
    }
    void aFailedDocumentKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, failure);
        QVERIFY(breakTable(t->dbPath(), "documents"));
        onFitAndDockJob(code, [&]<typename P>(P) {
            checkFailedBillKeepsNothing<P>(db(), checkedRecord(P::policy(), {}), failure);
        });
    }

    // An audit event that cannot be written takes the saved document and the record with it, and
    // nothing is signalled.
    void aFailedAuditKeepsNothing_data()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : kFitAndDockCodes)
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void aFailedAuditKeepsNothing()
    {
        QFETCH(QString, code);
        QVERIFY(breakTable(t->dbPath(), "security_audit_log"));
        onFitAndDockJob(code, [&]<typename P>(P) {
            auto r = checkedRecord(P::policy(), {});
            FinancialDocument out;
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QSignalSpy committed(&db(), &VaultDatabase::vaultCommitted);
            QVERIFY(!P::bill(db(), r, true, &out, &error));
            QVERIFY(!error.isEmpty());
            QVERIFY(out.id.isEmpty());
            QVERIFY((r.*(P::policy().document)).isEmpty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QVERIFY(P::stored(db()).empty());
            QCOMPARE(changed.count(), 0);
            QCOMPARE(committed.count(), 0);
        });
    }

    // The export batches keep their own list: billing one leaves the bottled honey batches and
    // their key untouched, and the export getter reads only its key.
    void theExportBatchesAreNotTheBottledBatches()
    {
        ApiaryHoneyExportBatch batch = checkedRecord(industry::kHoneyExportPolicy, {});
        QString error;
        QVERIFY2(db().verifyMoistureAndInvoiceHoney("", batch, true, nullptr, &error), qPrintable(error));
        QVERIFY(!db().getSecret("apiary_honey_extraction_batches_t1").isEmpty());
        QVERIFY(db().getSecret("apiary_honey_batches_t1").isEmpty());
        QVERIFY(db().getApiaryHoneyBatches("").empty());
        QCOMPARE(db().getApiaryHoneyExtractionBatches("").size(), std::size_t(1));
        QCOMPARE(FamilyRegistry::familyOfKey("apiary_honey_extraction_batches_t1"),
                 &FamilyRegistry::apiaryHoneyExportBatches);
        QCOMPARE(FamilyRegistry::familyOfKey("apiary_honey_batches_t1"), &FamilyRegistry::apiaryHoneyBatches);
    }

    // Debits equal credits over the six default records (each checked and signed, no method
    // named): the M-Pesa till takes the fitting, the bank the safari, forensic and dry-dock
    // receipts, receivables the two invoices, sales all six, and nothing else moves.
    void theSixDefaultRecordsBalanceTheBooks()
    {
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        for (const char* code : kFitAndDockCodes)
            onFitAndDockJob(QString::fromLatin1(code), [&]<typename P>(P) {
                auto r = checkedRecord(P::policy(), {});
                QString error;
                QVERIFY2(P::bill(db(), r, true, QString(), nullptr, &error), qPrintable(error));
            });
        const QHash<QString, double> expected{
            {"1020", 210000}, {"1010", 1320000 + 750000 + 480000}, {"1100", 1300000 + 358000}, {"4000", 4418000}};
        checkBooksHold(db(), expected);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSharedBillsE)
#include "tst_sharedbillse.moc"
