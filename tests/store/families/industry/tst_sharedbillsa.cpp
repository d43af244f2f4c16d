// The verify-and-bill service jobs and batches (GatedServiceAndBatchJobs.h): each bills its worked
// amount on one line at rate 0 (a counted quantity at its rate where it bills one), a paid receipt
// with the method given or the family's own fallback, or an unpaid invoice on "Cash"; a quantity
// below its floor bills the floor while the texts and the stored record keep what was entered; the
// first check wins over the gate; the readers raise what they raise; a document that cannot be
// saved keeps nothing.
#include "CheckedRecords.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/TextileDyeHouseMillBatch.h"
#include "store/families/industry/construction/OshSafetyTrainingCohort.h"
#include "store/families/industry/health/BiomedicalWasteAutoclaveLot.h"
#include "store/families/industry/health/EnvironmentalWaterLabOrder.h"
#include "store/families/industry/health/PackagingPrintRunOrder.h"
#include "store/families/industry/health/SportsAcademyEnrollment.h"
#include "store/families/industry/services/CpaAuditTaxEngagement.h"
#include "store/families/industry/transport/CarDealershipSalesDeal.h"
#include "store/families/industry/transport/FleetGpsSpeedGovernorOrder.h"
#include "store/frame/FamilyFields.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using SharedValues = QVariantMap; // field key -> value, set on the record as it stands

template <typename F>
void onSharedBillJob(const QString& family, F f)
{
    ZUVENIKA_VERIFIED_JOB("SPT-ACD", SportsAcademyEnrollment, kSportsAcademyPolicy, verifyMedicalAndEnrollAthlete,
                          getSportsAcademyEnrollments)
    ZUVENIKA_VERIFIED_JOB("BIO-WST", BiomedicalWasteAutoclaveLot, kBioWastePolicy,
                          verifySporeTestAndInvoiceBioWaste, getBiomedicalWasteLots)
    ZUVENIKA_VERIFIED_JOB("OSH-TRN", OshSafetyTrainingCohort, kOshTrainingPolicy, certifyCohortAndBillOshTraining,
                          getOshSafetyTrainingCohorts)
    ZUVENIKA_VERIFIED_JOB("CAR-DLR", CarDealershipSalesDeal, kCarDealPolicy, verifyNtsaAndReleaseVehicleDeal,
                          getCarDealershipDeals)
    ZUVENIKA_VERIFIED_JOB("TXT-DYE", TextileDyeHouseMillBatch, kDyeBatchPolicy, verifyColorfastAndInvoiceDyeBatch,
                          getTextileDyeHouseBatches)
    ZUVENIKA_VERIFIED_JOB("ENV-LAB", EnvironmentalWaterLabOrder, kWaterLabPolicy, verifyNemaLimitsAndInvoiceLab,
                          getEnvironmentalWaterLabOrders)
    ZUVENIKA_VERIFIED_JOB("GPS-GOV", FleetGpsSpeedGovernorOrder, kSpeedGovernorPolicy, sealGovernorAndBillTelematics,
                          getFleetGpsGovernorOrders)
    ZUVENIKA_VERIFIED_JOB("CPA-AUD", CpaAuditTaxEngagement, kAuditEngagementPolicy,
                          signIcpakAndBillAuditEngagement, getCpaAuditTaxEngagements)
    ZUVENIKA_VERIFIED_JOB("PKG-MNF", PackagingPrintRunOrder, kPrintRunPolicy, verifyFoodGradeAndInvoicePrintRun,
                          getPackagingPrintRunOrders)
    QFAIL(qPrintable("no family " + family));
}

} // namespace

class TstSharedBillsA : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 4, 7), QTime(10, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The worked values (the client named, the gate's evidence given): the document, its one line,
    // the notes, the line's name and the audit summary; what was entered is what is stored.
    void theWorkedExamplesBill_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<SharedValues>("values");
        QTest::addColumn<QString>("method"); // passed to a receipt's operation
        QTest::addColumn<QString>("paidBy"); // on the document
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("notes");   // found in the notes
        QTest::addColumn<QString>("line");    // found in the line's name
        QTest::addColumn<QString>("summary"); // found in the audit summary
        QTest::newRow("academy: the two fees") << "SPT-ACD" << SharedValues{} << "" << "M-Pesa" << 22500.0 << 1.0 << 22500.0
            << u8("Sports Academy SPT-ACD-0001 (U-14 Football & Swimming · Term 2 · Medical Waiver Signed)")
            << u8("SPT-ACD-0001 — Term Coaching & Training Kit (U-14 Football & Swimming · Term 2)")
            << u8("Enrolled SPT-ACD-0001 (Savannah Holdings · KES 22500)");
        QTest::newRow("academy: a term fee of 0.0101")
            << "SPT-ACD" << SharedValues{{"term_coaching_fee", 0.0101}, {"kit_and_jersey_bundle_fee", 0}} << "Card"
            << "Card" << 0.0101 << 1.0 << 0.0101 << "Medical Waiver Signed)" << "Training Kit" << "KES 0)";
        QTest::newRow("academy: a negative kit fee counts 0")
            << "SPT-ACD" << SharedValues{{"kit_and_jersey_bundle_fee", -900}} << " " << " " << 18000.0 << 1.0 << 18000.0
            << "Medical Waiver Signed)" << "Training Kit" << "KES 18000)";
        QTest::newRow("academy: no discipline") << "SPT-ACD" << SharedValues{{"discipline_and_age_group", ""}} << ""
            << "M-Pesa" << 22500.0 << 1.0 << 22500.0 << u8("SPT-ACD-0001 (Medical Waiver Signed)")
            << "Training Kit" << "KES 22500)";
        QTest::newRow("waste: 420 kg at 165") << "BIO-WST" << SharedValues{} << "" << "Cash" << 69300.0 << 420.0 << 165.0
            << u8("Biomedical Autoclave Manifest BIO-WST-0001 (Infectious Sharps & Red-Bag Waste · 18 Bins · 420 kg · "
                  "NEMA REF-77)")
            << u8("BIO-WST-0001 — Autoclave Treatment & NEMA Bio-Destruction (420 kg)")
            << u8("Cleared BIO-WST-0001 (Savannah Holdings · 420 kg · KES 69300)");
        QTest::newRow("waste: 0.4 kg bills 1 kg") << "BIO-WST" << SharedValues{{"gross_weight_kg", 0.4}} << "" << "Cash"
            << 165.0 << 1.0 << 165.0 << u8(" · 0 kg · NEMA") << "(0 kg)" << u8(" · 0 kg · KES 165)");
        QTest::newRow("training: 20 staff at 6,500") << "OSH-TRN" << SharedValues{} << "" << "M-Pesa" << 130000.0 << 20.0
            << 6500.0
            << u8("OSH Safety Training OSH-TRN-0001 (First-Aid, Fire Marshal & Forklift Ops · 20 Staff · 20 trainees "
                  "· Accred REF-77)")
            << u8("OSH-TRN-0001 — Accredited OSH & First-Aid Certification (20 staff)")
            << u8("Certified OSH-TRN-0001 (Savannah Holdings · 20 trainees · KES 130000)");
        QTest::newRow("training: none bills one") << "OSH-TRN" << SharedValues{{"trainees_certified_count", 0}} << "Cash"
            << "Cash" << 6500.0 << 1.0 << 6500.0 << u8(" · 0 trainees · ") << "(0 staff)"
            << u8(" · 0 trainees · KES 6500)");
        QTest::newRow("training: minus four bills one") << "OSH-TRN" << SharedValues{{"trainees_certified_count", -4}}
            << "" << "M-Pesa" << 6500.0 << 1.0 << 6500.0 << u8(" · -4 trainees · ") << "(-4 staff)" << "KES 6500)";
        QTest::newRow("vehicle: net of the trade-in") << "CAR-DLR" << SharedValues{} << "" << "Bank Transfer"
            << 3000000.0 << 1.0 << 3000000.0
            << u8("Showroom Vehicle Deal CAR-DLR-0001 (2020 Hybrid SUV · CH-HYB80-1142 · Trade-In 1200000 · NTSA "
                  "REF-77)")
            << u8("CAR-DLR-0001 — Vehicle Sale Net of Trade-In (2020 Hybrid SUV · CH-HYB80-1142)")
            << u8("Released CAR-DLR-0001 (Savannah Holdings · NTSA REF-77 · Net KES 3000000)");
        QTest::newRow("vehicle: a negative trade-in is ignored but shown")
            << "CAR-DLR" << SharedValues{{"trade_in_allowance_credit", -500000}} << "M-Pesa" << "M-Pesa" << 4200000.0
            << 1.0 << 4200000.0 << u8(" · Trade-In -500000 · ") << "Net of Trade-In" << "Net KES 4200000)";
        QTest::newRow("vehicle: a net just above 0.01")
            << "CAR-DLR" << SharedValues{{"vehicle_list_price", 1000.02}, {"trade_in_allowance_credit", 1000}} << ""
            << "Bank Transfer" << 1000.02 - 1000 << 1.0 << 1000.02 - 1000 << "Trade-In 1000 " << "Net of Trade-In"
            << "Net KES 0)";
        QTest::newRow("dye: 1,500 yd at 140") << "TXT-DYE" << SharedValues{} << "" << "Cash" << 210000.0 << 1500.0
            << 140.0
            << u8("Textile Dye Batch TXT-DYE-0001 (100% Combed Cotton Twill · Pantone 19-4052 Navy · 1500 yds · AATCC "
                  "Grade 4.5)")
            << u8("TXT-DYE-0001 — Fabric Dyeing & Colorfast Finishing (1500 yds)")
            << u8("Dispatched TXT-DYE-0001 (Savannah Holdings · Grade 4.5 · KES 210000)");
        QTest::newRow("dye: 4 yd bill 10") << "TXT-DYE" << SharedValues{{"yards_dyed_and_finished", 4}, {"rate_per_yard", 100}}
            << "" << "Cash" << 1000.0 << 10.0 << 100.0 << u8(" · 4 yds · ") << "(4 yds)" << "KES 1000)";
        QTest::newRow("dye: grade 4 passes, written 4.0")
            << "TXT-DYE" << SharedValues{{"aatcc_wash_colorfastness_grade", 4}} << "" << "Cash" << 210000.0 << 1500.0
            << 140.0 << "AATCC Grade 4.0)" << "(1500 yds)" << u8("Grade 4.0 · KES");
        QTest::newRow("lab: 6 samples at 8,500") << "ENV-LAB" << SharedValues{} << "" << "Cash" << 51000.0 << 6.0 << 8500.0
            << u8("Environmental Water Lab Cert ENV-LAB-0001 (Effluent Discharge & Borehole Potability · 6 Params · pH "
                  "7.2 · Signed REF-77)")
            << u8("ENV-LAB-0001 — Water & Effluent Lab Compliance Analysis (6 samples)")
            << u8("Certified ENV-LAB-0001 (Savannah Holdings · pH 7.2 · KES 51000)");
        QTest::newRow("lab: pH 6.5 passes") << "ENV-LAB" << SharedValues{{"measured_ph_level", 6.5}} << "" << "Cash"
            << 51000.0 << 6.0 << 8500.0 << u8("pH 6.5 · Signed") << "(6 samples)" << "pH 6.5";
        QTest::newRow("lab: pH 8.5 passes") << "ENV-LAB" << SharedValues{{"measured_ph_level", 8.5}} << "" << "Cash"
            << 51000.0 << 6.0 << 8500.0 << u8("pH 8.5 · Signed") << "(6 samples)" << "pH 8.5";
        QTest::newRow("lab: no samples bill one") << "ENV-LAB" << SharedValues{{"samples_analyzed_count", 0}} << "" << "Cash"
            << 8500.0 << 1.0 << 8500.0 << "pH 7.2" << "(0 samples)" << "KES 8500)";
        QTest::newRow("governor: fitting and telematics") << "GPS-GOV" << SharedValues{} << "" << "M-Pesa" << 36000.0
            << 1.0 << 36000.0 << u8("GPS & Speed-Governor GPS-GOV-0001 (KDN 408G Truck · 80kph Limiter + 4G GPS · NTSA REF-77)")
            << u8("GPS-GOV-0001 — NTSA Sealed Speed-Governor & 4G GPS Telematics")
            << u8("Sealed GPS-GOV-0001 (Savannah Holdings · REF-77 · KES 36000)");
        QTest::newRow("governor: a negative subscription counts 0")
            << "GPS-GOV" << SharedValues{{"annual_sim_telematics_sub_fee", -12000}} << "" << "M-Pesa" << 24000.0 << 1.0
            << 24000.0 << "NTSA REF-77)" << "Telematics" << "KES 24000)";
        QTest::newRow("audit: retainer and tax fee") << "CPA-AUD" << SharedValues{} << "" << "Bank Transfer" << 225000.0
            << 1.0 << 225000.0
            << u8("CPA Statutory Audit CPA-AUD-0001 (FY2025 Statutory Audit, iTax IT2C & Annual Returns · Partner REF-77)")
            << u8("CPA-AUD-0001 — Statutory Audit, Tax & Co-Sec Filing (FY2025 Statutory Audit, iTax IT2C & Annual "
                  "Returns)")
            << u8("Signed CPA-AUD-0001 (Savannah Holdings · REF-77 · KES 225000)");
        QTest::newRow("audit: a method of one blank is kept") << "CPA-AUD" << SharedValues{} << " " << " " << 225000.0
            << 1.0 << 225000.0 << "Partner REF-77)" << "Co-Sec Filing" << "KES 225000)";
        QTest::newRow("print run: 5,000 at 42 and the setup") << "PKG-MNF" << SharedValues{} << "" << "Cash" << 238000.0
            << 1.0 << 238000.0
            << u8("Packaging Print Run PKG-MNF-0001 (5-Ply Export Avocado Cartons · 4-Color Flexo · 5000 cartons · Cert "
                  "REF-77)")
            << u8("PKG-MNF-0001 — Food-Grade Carton/Label Print Run & Plates (5000 units)")
            << u8("Palletized PKG-MNF-0001 (Savannah Holdings · 5000 cartons · KES 238000)");
        QTest::newRow("print run: 50 units bill 100")
            << "PKG-MNF" << SharedValues{{"carton_units_ordered", 50}, {"unit_print_price", 10},
                                         {"flexo_plate_and_die_setup_fee", 0}}
            << "" << "Cash" << 1000.0 << 1.0 << 1000.0 << u8(" · 50 cartons · ") << "(50 units)"
            << u8(" · 50 cartons · KES 1000)");
        QTest::newRow("print run: no price leaves the setup")
            << "PKG-MNF" << SharedValues{{"unit_print_price", -3}} << "" << "Cash" << 28000.0 << 1.0 << 28000.0
            << "5000 cartons" << "(5000 units)" << "KES 28000)";
    }
    void theWorkedExamplesBill()
    {
        QFETCH(QString, code);
        QFETCH(SharedValues, values);
        QFETCH(QString, method);
        QFETCH(QString, paidBy);
        QFETCH(double, amount);
        QFETCH(double, quantity);
        QFETCH(double, price);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        onSharedBillJob(code, [&]<typename P>(P) {
            checkWorkedBill<P>(db(), code, values, {method, paidBy, amount, quantity, price, notes, line, summary});
        });
    }

    // A refused record stores nothing and signals nothing; the first check is given before the
    // gate's; a record the gate refused bills as it stands with the gate off.
    void refusalsStoreNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<SharedValues>("values");
        QTest::addColumn<bool>("byGate"); // else by the first check
        QTest::newRow("academy: a term fee of exactly 0.01")
            << "SPT-ACD" << SharedValues{{"term_coaching_fee", 0.01}, {"kit_and_jersey_bundle_fee", 0}} << false;
        QTest::newRow("academy: no fees") << "SPT-ACD"
                                          << SharedValues{{"term_coaching_fee", 0}, {"kit_and_jersey_bundle_fee", 0}}
                                          << false;
        QTest::newRow("academy: a name of blanks") << "SPT-ACD" << SharedValues{{"athlete_and_guardian_name", "   "}}
                                                   << false;
        QTest::newRow("academy: no waiver") << "SPT-ACD" << SharedValues{{"medical_fitness_and_waiver_signed", false}}
                                            << true;
        QTest::newRow("waste: a negative fee") << "BIO-WST" << SharedValues{{"treatment_fee_per_kg", -165}} << false;
        QTest::newRow("waste: spore test failed") << "BIO-WST" << SharedValues{{"autoclave_spore_test_passed", false}}
                                                  << true;
        QTest::newRow("waste: a certificate of blanks")
            << "BIO-WST" << SharedValues{{"nema_bio_destruction_cert_ref", "  "}} << true;
        QTest::newRow("training: a fee of 0") << "OSH-TRN" << SharedValues{{"fee_per_trainee", 0}} << false;
        QTest::newRow("training: practical failed") << "OSH-TRN" << SharedValues{{"practical_assessment_passed", false}}
                                                    << true;
        QTest::newRow("training: no accreditation") << "OSH-TRN" << SharedValues{{"nita_dosh_trainer_accred_ref", " "}}
                                                    << true;
        QTest::newRow("vehicle: trade-in equal to the price")
            << "CAR-DLR" << SharedValues{{"trade_in_allowance_credit", 4200000}} << false;
        QTest::newRow("vehicle: trade-in above the price")
            << "CAR-DLR" << SharedValues{{"trade_in_allowance_credit", 5000000}} << false;
        QTest::newRow("vehicle: a net of exactly 0.01")
            << "CAR-DLR" << SharedValues{{"vehicle_list_price", 0.01}, {"trade_in_allowance_credit", 0}} << false;
        QTest::newRow("vehicle: a buyer of blanks") << "CAR-DLR" << SharedValues{{"buyer_name_and_id", "  "}} << false;
        QTest::newRow("vehicle: logbook not verified")
            << "CAR-DLR" << SharedValues{{"ntsa_tims_logbook_verified", false}} << true;
        QTest::newRow("vehicle: no chassis inspection")
            << "CAR-DLR" << SharedValues{{"chassis_inspection_cert_ref", ""}} << true;
        QTest::newRow("vehicle: no buyer and no logbook")
            << "CAR-DLR" << SharedValues{{"buyer_name_and_id", ""}, {"ntsa_tims_logbook_verified", false}} << false;
        QTest::newRow("dye: grade 3.9") << "TXT-DYE" << SharedValues{{"aatcc_wash_colorfastness_grade", 3.9}} << true;
        QTest::newRow("dye: a negative rate") << "TXT-DYE" << SharedValues{{"rate_per_yard", -140}} << false;
        QTest::newRow("lab: pH 6.4") << "ENV-LAB" << SharedValues{{"measured_ph_level", 6.4}} << true;
        QTest::newRow("lab: pH 8.6") << "ENV-LAB" << SharedValues{{"measured_ph_level", 8.6}} << true;
        QTest::newRow("lab: over the discharge limit")
            << "ENV-LAB" << SharedValues{{"nema_effluent_limit_passed", false}} << true;
        QTest::newRow("lab: no chemist") << "ENV-LAB" << SharedValues{{"lead_chemist_sign_off_ref", " "}} << true;
        QTest::newRow("lab: a negative fee") << "ENV-LAB" << SharedValues{{"fee_per_sample_suite", -1}} << false;
        QTest::newRow("lab: no client and pH 9")
            << "ENV-LAB" << SharedValues{{"client_factory_or_estate", " "}, {"measured_ph_level", 9}} << false;
        QTest::newRow("governor: no fees")
            << "GPS-GOV" << SharedValues{{"hardware_fitting_fee", 0}, {"annual_sim_telematics_sub_fee", 0}} << false;
        QTest::newRow("governor: seal not verified") << "GPS-GOV" << SharedValues{{"ntsa_tamper_seal_verified", false}}
                                                     << true;
        QTest::newRow("governor: no calibration") << "GPS-GOV" << SharedValues{{"ntsa_calibration_cert_ref", "  "}}
                                                  << true;
        QTest::newRow("audit: negative fees")
            << "CPA-AUD" << SharedValues{{"audit_retainer_fee", -1}, {"tax_advisory_and_sec_fee", -1}} << false;
        QTest::newRow("audit: papers not cleared") << "CPA-AUD" << SharedValues{{"working_papers_cleared", false}} << true;
        QTest::newRow("audit: no partner") << "CPA-AUD" << SharedValues{{"icpak_partner_sign_off_ref", ""}} << true;
        QTest::newRow("print run: nothing to bill")
            << "PKG-MNF" << SharedValues{{"unit_print_price", 0}, {"flexo_plate_and_die_setup_fee", 0}} << false;
        QTest::newRow("print run: ink migration failed")
            << "PKG-MNF" << SharedValues{{"food_grade_migration_qc_passed", false}} << true;
        QTest::newRow("print run: no certificate") << "PKG-MNF" << SharedValues{{"brc_kebs_packaging_cert_ref", " "}}
                                                   << true;
    }
    void refusalsStoreNothing()
    {
        QFETCH(QString, code);
        QFETCH(SharedValues, values);
        QFETCH(bool, byGate);
        onSharedBillJob(code, [&]<typename P>(P) {
            checkRefusalStoresNothing<P>(db(), checkedRecord(P::policy(), values), byGate);
        });
    }

    // What the readers raise, and what they keep.
    void theReadersRaiseTheirCounts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: the key left out
        QTest::addColumn<double>("read");
        QTest::newRow("training: 0 reads 1") << "OSH-TRN" << "trainees_certified_count" << QVariant(0) << 1.0;
        QTest::newRow("training: -6 reads 1") << "OSH-TRN" << "trainees_certified_count" << QVariant(-6) << 1.0;
        QTest::newRow("training: 2.5 reads 20") << "OSH-TRN" << "trainees_certified_count" << QVariant(2.5) << 20.0;
        QTest::newRow("training: a text reads 20") << "OSH-TRN" << "trainees_certified_count" << QVariant("7") << 20.0;
        QTest::newRow("training: 3e9 reads 20") << "OSH-TRN" << "trainees_certified_count" << QVariant(3e9) << 20.0;
        QTest::newRow("lab: 0 reads 1") << "ENV-LAB" << "samples_analyzed_count" << QVariant(0) << 1.0;
        QTest::newRow("lab: no pH reads 7.2") << "ENV-LAB" << "measured_ph_level" << QVariant() << 7.2;
        QTest::newRow("print run: 50 reads 100") << "PKG-MNF" << "carton_units_ordered" << QVariant(50) << 100.0;
        QTest::newRow("print run: 100 reads 100") << "PKG-MNF" << "carton_units_ordered" << QVariant(100) << 100.0;
        QTest::newRow("print run: none reads 5000") << "PKG-MNF" << "carton_units_ordered" << QVariant() << 5000.0;
        QTest::newRow("waste: 0.4 kg as stored") << "BIO-WST" << "gross_weight_kg" << QVariant(0.4) << 0.4;
        QTest::newRow("dye: 4 yd as stored") << "TXT-DYE" << "yards_dyed_and_finished" << QVariant(4) << 4.0;
        QTest::newRow("dye: no grade reads 4.5") << "TXT-DYE" << "aatcc_wash_colorfastness_grade" << QVariant() << 4.5;
        QTest::newRow("vehicle: a negative trade-in as stored")
            << "CAR-DLR" << "trade_in_allowance_credit" << QVariant(-500) << -500.0;
    }
    void theReadersRaiseTheirCounts()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(double, read);
        onSharedBillJob(code, [&]<typename P>(P) {
            QCOMPARE(rereadKey<typename P::Record>(key, stored).toDouble(), read);
        });
    }

    // A document that cannot be saved takes the record and its event with it, and signals nothing.
    void aFailedDocumentKeepsNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("failure");
        QTest::newRow("academy") << "SPT-ACD" << "Failed to issue sports academy receipt.";
        QTest::newRow("waste") << "BIO-WST" << "Failed to issue biomedical waste invoice.";
        QTest::newRow("training") << "OSH-TRN" << "Failed to issue OSH safety training receipt.";
        QTest::newRow("vehicle") << "CAR-DLR" << "Failed to issue showroom vehicle receipt.";
        QTest::newRow("dye") << "TXT-DYE" << "Failed to issue textile dye-house invoice.";
        QTest::newRow("lab") << "ENV-LAB" << "Failed to issue environmental water lab invoice.";
        QTest::newRow("governor") << "GPS-GOV" << "Failed to issue GPS & speed-governor receipt.";
        QTest::newRow("audit") << "CPA-AUD" << "Failed to issue CPA audit engagement receipt.";
        QTest::newRow("print run") << "PKG-MNF" << "Failed to issue packaging print run invoice.";
    }
    void aFailedDocumentKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, failure);
        QVERIFY(breakTable(t->dbPath(), "documents"));
        onSharedBillJob(code, [&]<typename P>(P) {
            checkFailedBillKeepsNothing<P>(db(), checkedRecord(P::policy(), {}), failure);
        });
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSharedBillsA)
#include "tst_sharedbillsa.moc"
