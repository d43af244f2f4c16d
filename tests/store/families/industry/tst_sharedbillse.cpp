// Prosthetic fittings, safari itineraries, galvanized steel, exported honey, forensic engagements,
// dry-dock haul-outs, oil mill batches, fibre links, seed lots, armoured escorts, desalination
// plants, asphalt sections, flour batches, IVF cycles and transformer services: each bills its
// worked amount on one line of quantity 1 at rate 0, an unpaid invoice on "Cash" or a paid receipt
// (the method given, else its own fallback); a count or quantity below its floor bills the floor
// while the texts, the stored list and the getter keep what was entered; a measured gate is tested
// on the value as stored, passing at its bound and blocking just past it though it shows as the
// bound; with the switch off a value past its bound bills as typed; the first check wins over the
// gate; the readers keep the counts as stored; a document or an audit event that cannot be saved
// keeps nothing; the honey export batches are a list apart from the bottled honey batches; the
// default records balance the books.
#include "IndustryJobValues.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/ApiaryHoneyExportBatch.h"
#include "store/families/industry/agro/ApiaryHoneyExtractionBatch.h"
#include "store/families/industry/agro/CertifiedHybridSeedLot.h"
#include "store/families/industry/agro/EdibleOilMillBatch.h"
#include "store/families/industry/agro/FortifiedFlourMillBatch.h"
#include "store/families/industry/agro/HvTransformerServiceJob.h"
#include "store/families/industry/construction/AsphaltRoadPavingSection.h"
#include "store/families/industry/construction/HotDipGalvanizingBatch.h"
#include "store/families/industry/construction/SafariTourItineraryBooking.h"
#include "store/families/industry/energy/WastewaterRoDesalPlantJob.h"
#include "store/families/industry/health/IvfFertilityCycleCase.h"
#include "store/families/industry/health/ProstheticsOrthoticsCase.h"
#include "store/families/industry/services/FiberOpticOspLinkJob.h"
#include "store/families/industry/transport/ArmoredVipCitAssignment.h"
#include "store/families/industry/transport/ForensicLitigationEngagement.h"
#include "store/families/industry/transport/YachtSlipwayDryDockJob.h"

#include <QJsonObject>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Turns a family code known only at run time into a compile-time type: the line whose code matches
// calls f with a tag P standing for the record type, policy, billing call and getter named on that
// line. The slots below pass a templated lambda and read P::Record and P::policy() from it. A new
// family needs its line here before a row in any table can name its code.
template <typename F>
void onFitDockOrMeasuredJob(const QString& family, F f)
{
    // Each line gives the code, the record type, the policy, the billing call and the getter. The
    // QFAIL at the end catches whatever falls through, so a misspelt code fails its row instead of
    // passing with nothing run. The honey line pairs the export record with a getter named for
    // extraction batches; that getter reads the export list, so it must not be swapped for
    // getApiaryHoneyBatches, which reads the bottled one.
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
    ZUVENIKA_VERIFIED_JOB("OIL-MIL", EdibleOilMillBatch, kOilMillPolicy, verifyPeroxideAndInvoiceOilMill,
                          getEdibleOilMillBatches)
    ZUVENIKA_VERIFIED_JOB("FBR-OSP", FiberOpticOspLinkJob, kFiberLinkPolicy, verifyOtdrAndBillFiberOsp,
                          getFiberOpticOspLinkJobs)
    ZUVENIKA_VERIFIED_JOB("SED-HYB", CertifiedHybridSeedLot, kSeedLotPolicy, verifyGerminationAndInvoiceSeeds,
                          getCertifiedHybridSeedLots)
    ZUVENIKA_VERIFIED_JOB("VIP-CIT", ArmoredVipCitAssignment, kVipEscortPolicy, clearPsraAndBillVipEscort,
                          getArmoredVipCitAssignments)
    ZUVENIKA_VERIFIED_JOB("STP-DES", WastewaterRoDesalPlantJob, kRoPlantPolicy, verifyTdsAndInvoiceRoStpPlant,
                          getWastewaterRoDesalPlantJobs)
    ZUVENIKA_VERIFIED_JOB("RDW-ASP", AsphaltRoadPavingSection, kAsphaltPavingPolicy, verifyCompactionAndInvoiceAsphalt,
                          getAsphaltRoadPavingSections)
    ZUVENIKA_VERIFIED_JOB("FRT-FLR", FortifiedFlourMillBatch, kFlourMillPolicy, verifyFortificationAndInvoiceFlour,
                          getFortifiedFlourMillBatches)
    ZUVENIKA_VERIFIED_JOB("IVF-CLN", IvfFertilityCycleCase, kIvfCyclePolicy, verifyWitnessAndBillIvfCycle,
                          getIvfFertilityCycleCases)
    ZUVENIKA_VERIFIED_JOB("TRF-HVT", HvTransformerServiceJob, kHvTransformerPolicy, verifyBdvAndBillHvTransformer,
                          getHvTransformerServiceJobs)
    QFAIL(qPrintable("no family " + family));
}

// These six codes feed the audit rows of the failed-save table and the first balance row. Adding
// or dropping one changes the total and the account balances expected there, 4418000 for the six
// as they stand.
const QStringList kFitAndDockCodes{"ORT-PRS", "TRV-SAF", "GLV-CTN", "APY-HNY", "FRN-LIT", "MRN-YCT"};
// The order matters: aFailedSaveKeepsNothing_data pairs these nine codes by index with its list of
// failure texts, so a code inserted here needs its text inserted at the same place there. The
// second balance row bills the same nine, for 19630000 in all.
const QStringList kMillAndPlantCodes{"OIL-MIL", "FBR-OSP", "SED-HYB", "VIP-CIT", "STP-DES",
                                     "RDW-ASP", "FRT-FLR", "IVF-CLN", "TRF-HVT"};

} // namespace

// Each test is a pair of slots: Qt Test runs the one ending in _data once to fill a table, then
// runs its partner once for each row. A row names its family by code and the partner reaches the
// typed record through onFitDockOrMeasuredJob, so one test body serves fifteen record types. The
// fixture is the only state, and it is rebuilt for each row.
class TstSharedBillsE : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Good only between init and cleanup. The _data slots run before init, when t is still empty,
    // so they must not call this. The reference must not be kept past the row either, as cleanup
    // destroys the fixture.
    VaultDatabase& db() { return t->store(); }

private slots:
    // Qt Test calls this before each row, not once per class. That is why the expected texts can
    // count on numbers such as ORT-PRS-0001: no row sees a record billed by another one.
    void init()
    {
        // A fixed moment in UTC is passed in, so the rows do not depend on the day or the time
        // zone they are run in.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 5, 11), QTime(8, 30), Qt::UTC));
        // If the store cannot be opened, this fails in init and Qt Test does not go on to the
        // row's test body. The user opened here is the t1 that appears in the document query and
        // in the stored keys further down.
        QVERIFY(t->openAs("t1"));
    }
    // Runs after a row that failed as well, so a broken table or a half-finished bill goes away
    // with its fixture and does not reach the next row.
    void cleanup() { t.reset(); }

    // The worked examples (the client named, the gate's evidence given, the switch as the row
    // passes it): the defaults, the floors billed while the texts show what was entered, each
    // measured bound passing, and with the switch off a value past its bound billed as typed; the
    // one document, its line, notes and audit summary; what was entered is stored and read back;
    // a second bill is numbered on.
    void theWorkedExamplesBill_data()
    {
        // The rows below follow the order of these columns: the code, the values changed from the
        // default record, the method asked for, the method expected, the amount, three expected
        // texts and the gate switch. The first row of a family spells its texts out in full; later
        // rows give only the fragment their case changes, such as "(0x)".
        workedBillColumns();
        QTest::newRow("prosthetics: one device and the fitting")
            << "ORT-PRS" << JobValues{} << ""
            << "M-Pesa" << 210000.0
            << u8("Prosthetics Case ORT-PRS-0001 (Below-Knee Carbon Socket + Dynamic Foot + Alignment · Sign-Off "
                  "REF-77)")
            << u8("ORT-PRS-0001 — Custom Prosthetic/Orthotic Fabrication & Fit Trial (1x)")
            << u8("Dispensed ORT-PRS-0001 (Savannah Holdings · REF-77 · KES 210000)") << true << false;
        // The amount is the floored count times the fee plus the fitting: the rows for one and
        // three devices differ by 370000, so a device costs 185000 and the fitting 25000. Here 0
        // is raised to 1, giving 185000 + 25000 = 210000, while "(0x)" shows that the raised count
        // never reaches the text.
        QTest::newRow("prosthetics: 0 devices bill one and show 0x")
            << "ORT-PRS" << JobValues{{"devices_fabricated", 0}} << "Cash"
            << "Cash" << 210000.0 << u8(" · Sign-Off REF-77)") << "(0x)"
            << "KES 210000)" << true << false;
        // Without the floor this would come to -2 × 185000 + 25000 = -345000. The floor gives
        // 210000, the same as for 0 and for 1.
        QTest::newRow("prosthetics: -2 devices bill one and show -2x")
            << "ORT-PRS" << JobValues{{"devices_fabricated", -2}} << ""
            << "M-Pesa" << 210000.0 << "Sign-Off REF-77)"
            << "(-2x)"
            << "KES 210000)" << true << false;
        // 3 × 185000 + 25000 = 580000. The method is a single blank, which is not empty, so it is
        // kept as given and the M-Pesa fallback is not used. References and client names are
        // treated differently: there a text of blanks counts as missing.
        QTest::newRow("prosthetics: three devices") << "ORT-PRS" << JobValues{{"devices_fabricated", 3}} << " "
                                                    << " " << 580000.0 << "Sign-Off REF-77)"
                                                    << "(3x)"
                                                    << "KES 580000)" << true << false;
        // The same record with the switch on is refused in the refusal table. Here the failed
        // trial changes neither the amount nor the texts, so the switch decides only whether the
        // bill goes through.
        QTest::newRow("prosthetics: gate off, the trial not passed")
            << "ORT-PRS" << JobValues{{"clinical_fit_trial_passed", false}} << ""
            << "M-Pesa" << 210000.0 << "Sign-Off REF-77)"
            << "(1x)"
            << "KES 210000)" << false << false;
        // 8 × 145000 + 160000 = 1320000. With no method given the receipt takes this family's own
        // fallback, Bank Transfer, where prosthetics takes M-Pesa.
        QTest::newRow("safari: eight travellers and the vehicle")
            << "TRV-SAF" << JobValues{} << ""
            << "Bank Transfer" << 1320000.0
            << u8("Safari Itinerary TRV-SAF-0001 (6-Day Mara + Amboseli Luxury Camps + KWS Park Passes · 8 pax · KATO "
                  "REF-77)")
            << u8("TRV-SAF-0001 — Multi-Camp Safari Package & Park Passes (8 pax)")
            << u8("Confirmed TRV-SAF-0001 (Savannah Holdings · REF-77 · KES 1320000)") << true << false;
        // One traveller is billed: 145000 + 160000 = 305000. The text still says 0 pax, and the
        // given "Cash" replaces the Bank Transfer fallback.
        QTest::newRow("safari: 0 travellers bill one and show 0 pax")
            << "TRV-SAF" << JobValues{{"travelers_count", 0}} << "Cash"
            << "Cash" << 305000.0 << u8(" · 0 pax · KATO REF-77)") << "(0 pax)"
            << "KES 305000)" << true << false;
        // A negative price counts as 0 and is not taken off the vehicle fee: 8 × -145000 + 160000
        // would be -1000000, but the bill is the vehicle's 160000 alone. The head count stays at 8
        // in both texts.
        QTest::newRow("safari: a negative package price bills the vehicle")
            << "TRV-SAF" << JobValues{{"package_fee_per_traveler", -145000}} << "M-Pesa"
            << "M-Pesa" << 160000.0 << " · 8 pax · "
            << "(8 pax)"
            << "KES 160000)" << true << false;
        // 18.5 × 68000 + 42000 = 1300000. In the families gated on a measurement the audit summary
        // shows the measured value, here 96.0 um, where the others show the reference.
        QTest::newRow("galvanizing: 18.5 t and the pickling")
            << "GLV-CTN" << JobValues{} << ""
            << "Cash" << 1300000.0
            << u8("Hot-Dip Galvanizing GLV-CTN-0001 (Transmission Tower Angles · ISO-1461 Hot-Dip Zinc · 18.5 MT · "
                  "96.0 um · REF-77)")
            << u8("GLV-CTN-0001 — Hot-Dip Zinc Galvanizing & Passivation (18.5 MT · 96.0 um)")
            << u8("Dispatched GLV-CTN-0001 (Savannah Holdings · 96.0 um · KES 1300000)") << true << false;
        // The floor is half a tonne here, not 1: 0.5 × 68000 + 42000 = 76000. Billing the 0.2 as
        // entered would give 55600, and a floor of 1 would give 110000.
        QTest::newRow("galvanizing: 0.2 t bill half a tonne and show 0.2 MT")
            << "GLV-CTN" << JobValues{{"metric_tonnes_coated", 0.2}} << ""
            << "Cash" << 76000.0 << u8(" · 0.2 MT · 96.0 um · REF-77)") << "(0.2 MT · 96.0 um)"
            << "KES 76000)" << true << false;
        // The lower bound is inclusive. Together with the 84.99 row in the refusal table this pins
        // the comparison from both sides, so turning it into a strict one fails here.
        QTest::newRow("galvanizing: a coating of 85.0 passes")
            << "GLV-CTN" << JobValues{{"zinc_coating_microns", 85}} << ""
            << "Cash" << 1300000.0 << u8(" · 85.0 um · REF-77)") << "(18.5 MT · 85.0 um)"
            << u8(" · 85.0 um · KES 1300000)") << true << false;
        // 40 is far below the 85 the gate asks for, and it is billed at the full 1300000. The
        // texts show the thin coat as it is and do not lift it to the bound.
        QTest::newRow("galvanizing: gate off, 40 um billed and shown 40.0")
            << "GLV-CTN" << JobValues{{"zinc_coating_microns", 40}} << ""
            << "Cash" << 1300000.0 << u8(" · 40.0 um · REF-77)") << "(18.5 MT · 40.0 um)"
            << u8("(Savannah Holdings · 40.0 um · KES 1300000)") << false << false;
        // 1 × 68000.6 + 42000 = 110000.6. The document keeps the fraction and only the audit
        // summary rounds to whole shillings, to 110001. Rounding the amount before it is posted
        // would fail the amount column.
        QTest::newRow("galvanizing: a fraction of a shilling rounds in the summary")
            << "GLV-CTN" << JobValues{{"metric_tonnes_coated", 1}, {"rate_per_metric_tonne", 68000.6}} << ""
            << "Cash" << 110000.6 << u8(" · 1.0 MT · ") << "(1.0 MT · 96.0 um)"
            << "KES 110001)" << true << false;

        // 400 × 850 + 18000 = 358000. The moisture and the weight are both shown to one decimal,
        // but the weight is joined to its unit in one text, "400.0kg", and set apart in the other,
        // "400.0 kg".
        QTest::newRow("honey: 400 kg and the lab fee")
            << "APY-HNY" << JobValues{} << ""
            << "Cash" << 358000.0
            << u8("Apiary Honey APY-HNY-0001 (Baringo Acacia Raw Honey · 25kg Food-Grade Drums · 400.0kg · 17.6% H2O · "
                  "REF-77)")
            << u8("APY-HNY-0001 — Raw Honey Extraction & KEBS Lab Batch (400.0 kg)")
            << u8("Dispatched APY-HNY-0001 (Savannah Holdings · 17.6% H2O · KES 358000)") << true << false;
        // 0.5 kg is raised to 1: 850 + 18000 = 18850. Billed as entered it would be 18425.
        QTest::newRow("honey: 0.5 kg bill one and show 0.5")
            << "APY-HNY" << JobValues{{"net_kilograms_packed", 0.5}} << ""
            << "Cash" << 18850.0 << u8(" · 0.5kg · 17.6% H2O · REF-77)") << "(0.5 kg)"
            << "KES 18850)" << true << false;
        // Moisture has an upper bound, the other way round from the zinc coating: 20 itself passes
        // and anything above it blocks.
        QTest::newRow("honey: a moisture of 20.0 passes")
            << "APY-HNY" << JobValues{{"moisture_percent", 20}} << ""
            << "Cash" << 358000.0 << u8(" · 20.0% H2O · REF-77)") << "(400.0 kg)" << u8(" · 20.0% H2O · KES 358000)")
            << true << false;
        // Past the upper bound by 5 points, yet the price stays at 358000: the measurement has no
        // part in the amount, only in the gate and in the texts.
        QTest::newRow("honey: gate off, 25.0 % billed and shown")
            << "APY-HNY" << JobValues{{"moisture_percent", 25}} << ""
            << "Cash" << 358000.0 << u8(" · 25.0% H2O · REF-77)") << "(400.0 kg)" << u8(" · 25.0% H2O · KES 358000)")
            << false << false;
        // 45 × 14000 + 120000 = 750000.
        QTest::newRow("forensic: 45 hours and the court fee")
            << "FRN-LIT" << JobValues{} << ""
            << "Bank Transfer" << 750000.0
            << u8("Forensic Case FRN-LIT-0001 (Commercial Court Tracing Audit + Expert Witness Testimony · 45.0 hrs · "
                  "Filing REF-77)")
            << u8("FRN-LIT-0001 — Forensic Audit & Expert-Witness Affidavit (45.0 hrs)")
            << u8("Settled FRN-LIT-0001 (Savannah Holdings · REF-77 · KES 750000)") << true << false;
        // Hours have a floor of 1 as well: 14000 + 120000 = 134000, where half an hour as entered
        // would come to 127000.
        QTest::newRow("forensic: 0.5 hours bill one and show 0.5")
            << "FRN-LIT" << JobValues{{"forensic_hours_billed", 0.5}} << "Cash"
            << "Cash" << 134000.0 << u8(" · 0.5 hrs · Filing REF-77)") << "(0.5 hrs)"
            << "KES 134000)" << true << false;
        QTest::newRow("forensic: gate off, the affidavit unsigned and kept so")
            << "FRN-LIT" << JobValues{{"engagement_and_affidavit_signed", false}} << ""
            << "Bank Transfer" << 750000.0 << "Filing REF-77)"
            << "(45.0 hrs)"
            << "KES 750000)" << false << false;
        // 7 × 42000 + 186000 = 480000. One text shortens the days to "7d" and the other writes "(7
        // days)", so a change of wording has to be made in both columns.
        QTest::newRow("dry dock: 7 days and the antifouling")
            << "MRN-YCT" << JobValues{} << ""
            << "Bank Transfer" << 480000.0
            << u8("Boatyard Dry-Dock MRN-YCT-0001 (18m Catamaran · Slipway Haul-Out + Copper Antifouling · 7d · KMA "
                  "REF-77)")
            << u8("MRN-YCT-0001 — Slipway Haul-Out & Hull Antifouling (7 days)")
            << u8("Relaunched MRN-YCT-0001 (Savannah Holdings · REF-77 · KES 480000)") << true << false;
        // One day is billed: 42000 + 186000 = 228000.
        QTest::newRow("dry dock: 0 days bill one and show 0")
            << "MRN-YCT" << JobValues{{"slipway_days_occupied", 0}} << ""
            << "Bank Transfer" << 228000.0 << u8(" · 0d · KMA REF-77)") << "(0 days)"
            << "KES 228000)" << true << false;
        // Three negative days taken as they stand would cut the bill to 60000, an amount that
        // still looks plausible. The floor brings it to 228000, and the texts keep -3.
        QTest::newRow("dry dock: -3 days bill one and show -3")
            << "MRN-YCT" << JobValues{{"slipway_days_occupied", -3}} << "M-Pesa"
            << "M-Pesa" << 228000.0 << u8(" · -3d · ") << "(-3 days)"
            << "KES 228000)" << true << false;

        // 15 × 92000 + 30000 = 1410000. The peroxide value appears in all three texts.
        QTest::newRow("oil: 15 drums and the lab fee")
            << "OIL-MIL" << JobValues{} << ""
            << "Cash" << 1410000.0
            << u8("Cold-Press Oil OIL-MIL-0001 (Extra-Virgin Cold-Press Avocado Oil · 200L Steel Drums · 15 drums · PV "
                  "4.2 meq · REF-77)")
            << u8("OIL-MIL-0001 — Cold-Press Edible Oil Export Drums (15x · PV 4.2 meq)")
            << u8("Dispatched OIL-MIL-0001 (Savannah Holdings · PV 4.2 meq · KES 1410000)") << true << false;
        // 92000 + 30000 = 122000 for the single drum that the floor bills.
        QTest::newRow("oil: no drums bill one and show 0")
            << "OIL-MIL" << JobValues{{"drums_packed", 0}} << ""
            << "Cash" << 122000.0 << u8(" · 0 drums · ") << "(0x · PV 4.2 meq)"
            << "KES 122000)" << true << false;
        // The count is printed with its sign. Unfloored, -3 drums would give -246000, so this row
        // would show a floor that caught only 0.
        QTest::newRow("oil: a negative count bills one and shows it")
            << "OIL-MIL" << JobValues{{"drums_packed", -3}} << ""
            << "Cash" << 122000.0 << u8(" · -3 drums · ") << "(-3x · "
            << "KES 122000)" << true << false;
        // Peroxide has an upper bound that includes 10.0 itself. The refusal table has 10.1 on the
        // other side of it.
        QTest::newRow("oil: a peroxide value of 10.0 passes")
            << "OIL-MIL" << JobValues{{"peroxide_value_meq_per_kg", 10.0}} << ""
            << "Cash" << 1410000.0 << u8(" · PV 10.0 meq · REF-77)") << "PV 10.0 meq)"
            << "PV 10.0 meq" << true << false;
        QTest::newRow("oil: 12.0 billed with the switch off")
            << "OIL-MIL" << JobValues{{"peroxide_value_meq_per_kg", 12.0}} << ""
            << "Cash" << 1410000.0 << "PV 12.0 meq"
            << "PV 12.0 meq)"
            << "PV 12.0 meq" << false << false;
        // 2400 × 650 + 140000 = 1700000. The 2.4km in the text belongs to the description and is
        // not worked out from the metres; the 2400m after it is the entered length.
        QTest::newRow("fibre: 2,400 m and splicing, by bank transfer")
            << "FBR-OSP" << JobValues{} << ""
            << "Bank Transfer" << 1700000.0
            << u8("Fiber OSP FBR-OSP-0001 (96-Core Armored Duct · 2.4km Trench + 48 Fusion Splices · 2400m · OTDR 0.22 "
                  "dB/km · REF-77)")
            << u8("FBR-OSP-0001 — Underground Fiber Trenching & Fusion Splicing (2400m)")
            << u8("Handed over FBR-OSP-0001 (Savannah Holdings · 0.22 dB/km · KES 1700000)") << true << false;
        // Trenching has a floor of 10 m: 10 × 650 + 140000 = 146500. The 4 m entered would come to
        // 142600.
        QTest::newRow("fibre: 4 m bill 10 and show 4") << "FBR-OSP" << JobValues{{"trenched_meters", 4}} << "Cash"
                                                       << "Cash" << 146500.0 << u8(" · 4m · OTDR") << "(4m)"
                                                       << "KES 146500)" << true << false;
        // 12.4 is above the floor, so the fraction is billed: 12.4 × 650 + 140000 = 148060. The
        // texts round to whole metres and show 12; billing the rounded figure would give 147800.
        QTest::newRow("fibre: 12.4 m bill 12.4 and show 12, a method of one blank kept")
            << "FBR-OSP" << JobValues{{"trenched_meters", 12.4}} << " "
            << " " << 148060.0 << u8(" · 12m · ") << "(12m)"
            << "KES 148060)" << true << false;
        QTest::newRow("fibre: an attenuation of 0.35 passes")
            << "FBR-OSP" << JobValues{{"otdr_attenuation_db_per_km", 0.35}} << ""
            << "Bank Transfer" << 1700000.0 << "OTDR 0.35 dB/km"
            << "(2400m)" << u8("· 0.35 dB/km ·") << true << false;
        // Attenuation is printed to two decimals, so 0.5 becomes 0.50. The other measured values
        // here are printed to one decimal or, for the plant's TDS, to none.
        QTest::newRow("fibre: 0.5 billed with the switch off, shown 0.50")
            << "FBR-OSP" << JobValues{{"otdr_attenuation_db_per_km", 0.5}} << ""
            << "Bank Transfer" << 1700000.0 << "OTDR 0.50 dB/km"
            << "(2400m)" << u8("· 0.50 dB/km ·") << false << false;
        // 2500 × 560 + 80000 = 1480000. The germination bound is a lower one, so the 92.5 of the
        // default record passes the 85.0 it asks for.
        QTest::newRow("seed: 2,500 packets and the tags")
            << "SED-HYB" << JobValues{} << ""
            << "Cash" << 1480000.0
            << u8("Hybrid Seed Lot SED-HYB-0001 (H614D Highland Maize Hybrid · 2kg Dressed Bags · 2500 pkts · Germ "
                  "92.5% "
                  "· REF-77)")
            << u8("SED-HYB-0001 — Certified Hybrid Seed Lot (2500 packets · 92.5% Germ)")
            << u8("Dispatched SED-HYB-0001 (Savannah Holdings · 92.5% Germ · KES 1480000)") << true << false;
        // One packet and the tags: 560 + 80000 = 80560.
        QTest::newRow("seed: no packets bill one and show 0")
            << "SED-HYB" << JobValues{{"packets_dispatched", 0}} << ""
            << "Cash" << 80560.0 << u8(" · 0 pkts · ") << "(0 packets · "
            << "KES 80560)" << true << false;
        QTest::newRow("seed: a germination of 85.0 passes")
            << "SED-HYB" << JobValues{{"germination_rate_percent", 85.0}} << ""
            << "Cash" << 1480000.0 << "Germ 85.0% "
            << "85.0% Germ)" << u8("· 85.0% Germ ·") << true << false;
        QTest::newRow("seed: 70.0 billed with the switch off")
            << "SED-HYB" << JobValues{{"germination_rate_percent", 70.0}} << ""
            << "Cash" << 1480000.0 << "Germ 70.0% "
            << "70.0% Germ)"
            << "70.0% Germ" << false << false;
        // 5 × 64000 + 45000 = 365000. This gate rests on a flag and a reference with no
        // measurement, so the summary shows the reference.
        QTest::newRow("escort: five shifts and the insurance, by bank transfer")
            << "VIP-CIT" << JobValues{} << ""
            << "Bank Transfer" << 365000.0
            << u8("Armored Escort VIP-CIT-0001 (B6 Armored Land Cruiser + 4 PSRA Close-Protection Guards · 5 shifts · "
                  "PSRA REF-77)")
            << u8("VIP-CIT-0001 — Armored VIP / CIT Escort & Vault Insurance (5 shifts)")
            << u8("Cleared VIP-CIT-0001 (Savannah Holdings · REF-77 · KES 365000)") << true << false;
        // One shift is billed: 64000 + 45000 = 109000.
        QTest::newRow("escort: no shifts bill one and show 0")
            << "VIP-CIT" << JobValues{{"escort_shifts_billed", 0}} << ""
            << "Bank Transfer" << 109000.0 << u8(" · 0 shifts · ") << "(0 shifts)"
            << "KES 109000)" << true << false;
        // A rate of 0 is accepted as long as the other fee leaves something to bill: 5 × 0 +
        // 45000. The refusal table has the case where both are 0.
        QTest::newRow("escort: no rate bills the insurance")
            << "VIP-CIT" << JobValues{{"rate_per_shift", 0}} << "M-Pesa"
            << "M-Pesa" << 45000.0 << "5 shifts"
            << "(5 shifts)"
            << "KES 45000)" << true << false;
        QTest::newRow("escort: not briefed, billed with the switch off")
            << "VIP-CIT" << JobValues{{"psra_licensed_and_briefed", false}} << ""
            << "Bank Transfer" << 365000.0 << "PSRA REF-77)"
            << "(5 shifts)"
            << "KES 365000)" << false << false;
        // 100 × 32000 + 450000 = 3650000. Capacity and TDS are both shown without decimals, which
        // makes the rounding rows below necessary.
        QTest::newRow("plant: 100 m³/day and the skid")
            << "STP-DES" << JobValues{} << ""
            << "Cash" << 3650000.0
            << u8("RO/STP Plant STP-DES-0001 (100 m³/day Brackish RO Skid + MBBR Wastewater STP · 100 m3/d · TDS 280 "
                  "ppm "
                  "· REF-77)")
            << u8("STP-DES-0001 — RO Desalination & Wastewater STP Plant (100 m3/day · 280 ppm)")
            << u8("Commissioned STP-DES-0001 (Savannah Holdings · 280 ppm · KES 3650000)") << true << false;
        // The floor is 5 m³ a day: 5 × 32000 + 450000 = 610000, where 2 as entered would give
        // 514000.
        QTest::newRow("plant: a capacity of 2 bills 5 and shows 2")
            << "STP-DES" << JobValues{{"capacity_m3_per_day", 2}} << ""
            << "Cash" << 610000.0 << u8(" · 2 m3/d · ") << "(2 m3/day · "
            << "KES 610000)" << true << false;
        // 7.6 × 32000 + 450000 = 693200, although the texts round the capacity to 8. Working from
        // the displayed 8 would give 706000, so the amount has to come from the stored value.
        QTest::newRow("plant: 7.6 bills 7.6 and shows 8") << "STP-DES" << JobValues{{"capacity_m3_per_day", 7.6}} << ""
                                                          << "Cash" << 693200.0 << u8(" · 8 m3/d · ") << "(8 m3/day · "
                                                          << "KES 693200)" << true << false;
        QTest::newRow("plant: a TDS of 500 passes") << "STP-DES" << JobValues{{"permeate_tds_ppm", 500}} << ""
                                                    << "Cash" << 3650000.0 << "TDS 500 ppm"
                                                    << "500 ppm)" << u8("· 500 ppm ·") << true << false;
        QTest::newRow("plant: 900 billed with the switch off")
            << "STP-DES" << JobValues{{"permeate_tds_ppm", 900}} << ""
            << "Cash" << 3650000.0 << "TDS 900 ppm"
            << "900 ppm)" << u8("· 900 ppm ·") << false << false;
        // 3200 × 2400 + 320000 = 8000000, the largest single bill in this table.
        QTest::newRow("asphalt: 3,200 sqm and the markings")
            << "RDW-ASP" << JobValues{} << ""
            << "Cash" << 8000000.0
            << u8("Asphalt Paving RDW-ASP-0001 (50mm Hot-Mix Asphalt Concrete + Thermoplastic Markings · 3200 sqm · "
                  "MDD "
                  "98.6% · REF-77)")
            << u8("RDW-ASP-0001 — Hot-Mix Asphalt Paving & Road Marking (3200 sqm · 98.6% MDD)")
            << u8("Billed RDW-ASP-0001 (Savannah Holdings · 98.6% MDD · KES 8000000)") << true << false;
        // The floor is 10 sqm: 10 × 2400 + 320000 = 344000. The 6 entered would give 334400.
        QTest::newRow("asphalt: 6 sqm bill 10 and show 6") << "RDW-ASP" << JobValues{{"paved_area_sqm", 6}} << ""
                                                           << "Cash" << 344000.0 << u8(" · 6 sqm · ") << "(6 sqm · "
                                                           << "KES 344000)" << true << false;
        // Compaction has a lower bound of 98.0, which passes. The default of 98.6 is not far above
        // it, so a raised bound would soon break the default rows too.
        QTest::newRow("asphalt: a compaction of 98.0 passes")
            << "RDW-ASP" << JobValues{{"compaction_mdd_percent", 98.0}} << ""
            << "Cash" << 8000000.0 << "MDD 98.0% "
            << "98.0% MDD)" << u8("· 98.0% MDD ·") << true << false;
        QTest::newRow("asphalt: 95.0 billed with the switch off")
            << "RDW-ASP" << JobValues{{"compaction_mdd_percent", 95}} << ""
            << "Cash" << 8000000.0 << "MDD 95.0% "
            << "95.0% MDD)" << u8("· 95.0% MDD ·") << false << false;
        // 25 × 82000 + 50000 = 2100000. The gate here is the assay flag and the lot reference, so
        // there is no measured value in the texts.
        QTest::newRow("flour: 25 t and the premix")
            << "FRT-FLR" << JobValues{} << ""
            << "Cash" << 2100000.0
            << u8("Fortified Flour FRT-FLR-0001 (Grade-1 Fortified Wheat Flour · 24kg Bales · Vitamin-A/Iron · 25.0 MT "
                  "· REF-77)")
            << u8("FRT-FLR-0001 — Fortified Flour Mill Batch & KEBS Assay (25.0 MT)")
            << u8("Dispatched FRT-FLR-0001 (Savannah Holdings · REF-77 · KES 2100000)") << true << false;
        // The floor for flour is a whole tonne, 82000 + 50000 = 132000, unlike the half tonne for
        // galvanizing. The two limits must not be merged because both count tonnes.
        QTest::newRow("flour: 0.4 t bill one and show 0.4")
            << "FRT-FLR" << JobValues{{"metric_tonnes_milled", 0.4}} << ""
            << "Cash" << 132000.0 << u8(" · 0.4 MT · ") << "(0.4 MT)"
            << "KES 132000)" << true << false;
        // 12.24 × 82000 + 50000 = 1053680. The displayed 12.2 would give 1050400, so a bill built
        // from the text fails this row.
        QTest::newRow("flour: 12.24 t bill as they stand and show 12.2")
            << "FRT-FLR" << JobValues{{"metric_tonnes_milled", 12.24}} << ""
            << "Cash" << 1053680.0 << u8(" · 12.2 MT · ") << "(12.2 MT)"
            << "KES 1053680)" << true << false;
        QTest::newRow("flour: the assay not passed, billed with the switch off")
            << "FRT-FLR" << JobValues{{"vitamin_a_and_iron_assay_passed", false}} << ""
            << "Cash" << 2100000.0 << "25.0 MT"
            << "(25.0 MT)"
            << "REF-77" << false << false;
        // 1 × 420000 + 85000 = 505000. The only one of these nine families whose fallback is
        // M-Pesa, which is why it alone lands on account 1020 in the balance test.
        QTest::newRow("ivf: one cycle and the lab, by M-Pesa")
            << "IVF-CLN" << JobValues{} << ""
            << "M-Pesa" << 505000.0
            << u8("IVF Cycle IVF-CLN-0001 (ICSI Stimulation Cycle + Blastocyst Culture + Cryo Storage · Witness "
                  "REF-77)")
            << u8("IVF-CLN-0001 — IVF Stimulation, Embryology Lab & Cryo (1 cycle)")
            << u8("Settled IVF-CLN-0001 (Savannah Holdings · REF-77 · KES 505000)") << true << false;
        // 3 × 420000 + 85000 = 1345000. The unit is not put in the plural: the text reads "(3
        // cycle)".
        QTest::newRow("ivf: three cycles") << "IVF-CLN" << JobValues{{"cycles_billed", 3}} << "Cash"
                                           << "Cash" << 1345000.0 << "Witness REF-77)"
                                           << "(3 cycle)"
                                           << "KES 1345000)" << true << false;
        QTest::newRow("ivf: no cycles bill one and show 0") << "IVF-CLN" << JobValues{{"cycles_billed", 0}} << ""
                                                            << "M-Pesa" << 505000.0 << "Witness REF-77)"
                                                            << "(0 cycle)"
                                                            << "KES 505000)" << true << false;
        // 1800 × 160 + 132000 = 420000.
        QTest::newRow("transformer: 1,800 L and the tests, by bank transfer")
            << "TRF-HVT" << JobValues{} << ""
            << "Bank Transfer" << 420000.0
            << u8("HV Transformer TRF-HVT-0001 (2.5 MVA 33/11kV Transformer · Vacuum Oil Dehydration + Bushings · "
                  "1800L · BDV 68.5 kV · REF-77)")
            << u8("TRF-HVT-0001 — HV Transformer Oil Dehydration & BDV Test (1800L · 68.5 kV)")
            << u8("Energized TRF-HVT-0001 (Savannah Holdings · 68.5 kV · KES 420000)") << true << false;
        // The floor is 50 litres, the highest in this table: 50 × 160 + 132000 = 140000, against
        // 135200 for the 20 entered.
        QTest::newRow("transformer: 20 L bill 50 and show 20")
            << "TRF-HVT" << JobValues{{"oil_liters_filtered", 20}} << ""
            << "Bank Transfer" << 140000.0 << u8(" · 20L · ") << "(20L · 68.5 kV)"
            << "KES 140000)" << true << false;
        // The breakdown voltage has a lower bound, and 60.0 meets it. A row in the refusal table
        // takes 59.96, which prints as the same 60.0.
        QTest::newRow("transformer: a breakdown of 60.0 passes")
            << "TRF-HVT" << JobValues{{"dielectric_breakdown_kv", 60.0}} << ""
            << "Bank Transfer" << 420000.0 << "BDV 60.0 kV"
            << "60.0 kV)" << u8("· 60.0 kV ·") << true << false;
        QTest::newRow("transformer: 40.0 billed with the switch off")
            << "TRF-HVT" << JobValues{{"dielectric_breakdown_kv", 40}} << ""
            << "Bank Transfer" << 420000.0 << "BDV 40.0 kV"
            << "40.0 kV)" << u8("· 40.0 kV ·") << false << false;
    }
    // Looks the row up once, then runs the shared check under the type its code picks. A row that
    // fails points to its own name in the output, as nothing here loops over families.
    void theWorkedExamplesBill()
    {
        // The row's columns are read into one struct: the code picks the type, the values are the
        // changes to the default record, and the bill holds what is expected.
        const WorkedRow row = fetchWorkedRow();
        onFitDockOrMeasuredJob(row.code,
                               [&]<typename P>(P) { checkBillAsEntered<P>(db(), row.code, row.values, row.bill); });
    }

    // A refused record stores nothing, signals nothing and keeps what it held; the first check is
    // given before the gate's and holds with the gate off too; a measured value just past its bound
    // blocks though its text would round it onto the bound; a record the gate refused bills as it
    // stands with the gate off.
    void refusalsStoreNothing_data()
    {
        // The code picks the family for the dispatch, as in the other tables.
        QTest::addColumn<QString>("code");
        // Only the changes from the record that would bill are listed, so a row shows exactly what
        // makes it be refused.
        QTest::addColumn<JobValues>("values");
        // This decides two things in the test: whether the record must fail passesGate beforehand,
        // and which refusal the shared check expects. A row marked wrongly fails.
        QTest::addColumn<bool>("byGate"); // else by the first check
        // With both fees at 0 there is nothing to bill, whatever the count, so the first check
        // refuses before the gate is looked at.
        QTest::newRow("prosthetics: no fees")
            << "ORT-PRS" << JobValues{{"unit_fabrication_fee", 0}, {"gait_trial_and_physio_fitting_fee", 0}} << false;
        // One device at 0.01 plus no fitting comes to exactly 0.01, and that is still refused. The
        // smallest amount is therefore an exclusive bound: a bill has to come to more than 0.01.
        QTest::newRow("prosthetics: fees of exactly 0.01")
            << "ORT-PRS" << JobValues{{"unit_fabrication_fee", 0.01}, {"gait_trial_and_physio_fitting_fee", 0}}
            << false;
        // Both checks would refuse this record. Marked false, it fixes the order: the missing name
        // is reported and not the failed trial, and turning the gate off does not help.
        QTest::newRow("prosthetics: a patient of blanks and no trial")
            << "ORT-PRS" << JobValues{{"patient_or_rehab_center", "   "}, {"clinical_fit_trial_passed", false}}
            << false;
        QTest::newRow("prosthetics: the trial not passed")
            << "ORT-PRS" << JobValues{{"clinical_fit_trial_passed", false}} << true;
        // The trial itself passed. The gate needs the flag and the reference together, and a
        // reference of blanks counts as none, so a plain test for an empty text would let this
        // through.
        QTest::newRow("prosthetics: a sign-off of blanks")
            << "ORT-PRS" << JobValues{{"prosthetist_sign_off_ref", "   "}} << true;
        QTest::newRow("safari: no package and no vehicle")
            << "TRV-SAF" << JobValues{{"package_fee_per_traveler", 0}, {"conservancy_and_vehicle_fee", 0}} << false;
        QTest::newRow("safari: the bond not valid")
            << "TRV-SAF" << JobValues{{"kato_bond_and_tra_license_valid", false}} << true;
        QTest::newRow("safari: no clearance") << "TRV-SAF" << JobValues{{"tra_kato_clearance_ref", ""}} << true;
        // 84.99 prints as 85.0, the very text of the row that passes. The gate must compare the
        // stored number, as comparing the shown or rounded one would let it by.
        QTest::newRow("galvanizing: 84.99 um") << "GLV-CTN" << JobValues{{"zinc_coating_microns", 84.99}} << true;
        // The coat is well over the bound, so only the blank certificate can be the reason. A good
        // measurement does not stand in for the reference.
        QTest::newRow("galvanizing: 120 um without a certificate")
            << "GLV-CTN" << JobValues{{"zinc_coating_microns", 120}, {"iso1461_qc_cert_ref", "  "}} << true;
        QTest::newRow("galvanizing: no rate and no pickling")
            << "GLV-CTN" << JobValues{{"rate_per_metric_tonne", 0}, {"acid_pickle_and_passivation_fee", 0}} << false;
        // The name of blanks is caught first even though 10 um would fail the gate as well.
        QTest::newRow("galvanizing: a client of blanks and a thin coat")
            << "GLV-CTN" << JobValues{{"steel_fabricator_client", " "}, {"zinc_coating_microns", 10}} << false;
        QTest::newRow("honey: 20.1 % moisture") << "APY-HNY" << JobValues{{"moisture_percent", 20.1}} << true;
        // 20.04 is the twin of the 84.99 row for an upper bound: it prints as 20.0 but lies above
        // it.
        QTest::newRow("honey: 20.04 % shows 20.0 and blocks")
            << "APY-HNY" << JobValues{{"moisture_percent", 20.04}} << true;
        QTest::newRow("honey: a certificate of blanks")
            << "APY-HNY" << JobValues{{"antibiotic_free_kebs_cert_ref", "   "}} << true;
        QTest::newRow("honey: no price and no lab fee")
            << "APY-HNY" << JobValues{{"price_per_kilogram", 0}, {"filtering_and_kebs_lab_fee", 0}} << false;
        QTest::newRow("forensic: the affidavit not signed")
            << "FRN-LIT" << JobValues{{"engagement_and_affidavit_signed", false}} << true;
        QTest::newRow("forensic: a filing of blanks")
            << "FRN-LIT" << JobValues{{"court_affidavit_filing_ref", "  "}} << true;
        QTest::newRow("forensic: no rate and no court fee")
            << "FRN-LIT" << JobValues{{"hourly_partner_rate", 0}, {"court_appearance_and_report_fee", 0}} << false;
        QTest::newRow("dry dock: the survey not signed")
            << "MRN-YCT" << JobValues{{"kma_hull_survey_signed", false}} << true;
        QTest::newRow("dry dock: a seaworthiness of blanks")
            << "MRN-YCT" << JobValues{{"kma_seaworthiness_ref", " "}} << true;
        // Negative fees do not get past the check by being non-zero: there is no positive amount
        // to bill, so this is refused in the same way as two zeros.
        QTest::newRow("dry dock: negative rate and fee")
            << "MRN-YCT" << JobValues{{"daily_haul_out_rate", -42000}, {"antifoul_paint_and_anodes_fee", -1}} << false;

        QTest::newRow("oil: peroxide 10.1") << "OIL-MIL" << JobValues{{"peroxide_value_meq_per_kg", 10.1}} << true;
        QTest::newRow("oil: a certificate of blanks")
            << "OIL-MIL" << JobValues{{"oil_lab_coa_cert_ref", "   "}} << true;
        QTest::newRow("oil: no price and no fee")
            << "OIL-MIL" << JobValues{{"price_per_drum", 0}, {"nitrogen_flush_and_ffa_lab_fee", 0}} << false;
        // The buyer is missing and 12 is over the peroxide bound. The row expects the first
        // check's refusal, so it must hold with the switch off too.
        QTest::newRow("oil: no buyer and peroxide 12")
            << "OIL-MIL" << JobValues{{"export_buyer_or_food_processor", "  "}, {"peroxide_value_meq_per_kg", 12}}
            << false;
        // 0.351 needs a third decimal to be told apart from the bound, and the text prints two.
        QTest::newRow("fibre: attenuation 0.351 shown as 0.35")
            << "FBR-OSP" << JobValues{{"otdr_attenuation_db_per_km", 0.351}} << true;
        QTest::newRow("fibre: no handover reference") << "FBR-OSP" << JobValues{{"cak_row_handover_ref", ""}} << true;
        // The amount is again exactly 0.01, this time from the fixed fee with 2400 m at a rate of
        // 0. The limit applies to the worked total and not to one of the fees.
        QTest::newRow("fibre: a rate of 0 and a fee of 0.01")
            << "FBR-OSP" << JobValues{{"rate_per_meter", 0}, {"fusion_splicing_and_otdr_fee", 0.01}} << false;
        // 84.96 rounds up to 85.0 in the text but is below the lower bound, so the lot is held
        // back.
        QTest::newRow("seed: germination 84.96 shown as 85.0")
            << "SED-HYB" << JobValues{{"germination_rate_percent", 84.96}} << true;
        QTest::newRow("seed: a tag of blanks") << "SED-HYB" << JobValues{{"kephis_lot_cert_tag_ref", " "}} << true;
        // This row and the next one take the two halves of the gate apart: a clearance without the
        // briefing, then the briefing without a clearance. Either one missing is enough to refuse.
        QTest::newRow("escort: not briefed, the clearance given")
            << "VIP-CIT" << JobValues{{"psra_licensed_and_briefed", false}} << true;
        QTest::newRow("escort: briefed, a clearance of blanks")
            << "VIP-CIT" << JobValues{{"psra_guard_clearance_ref", "   "}} << true;
        QTest::newRow("escort: no rate and no insurance")
            << "VIP-CIT" << JobValues{{"rate_per_shift", 0}, {"armored_vault_insurance_fee", 0}} << false;
        // 500.4 is printed without decimals and so looks exactly like the permitted 500.
        QTest::newRow("plant: TDS 500.4 shown as 500") << "STP-DES" << JobValues{{"permeate_tds_ppm", 500.4}} << true;
        QTest::newRow("plant: no compliance reference")
            << "STP-DES" << JobValues{{"nema_effluent_compliance_ref", ""}} << true;
        // 97.96 prints as 98.0 and is 0.04 short of it.
        QTest::newRow("asphalt: compaction 97.96 shown as 98.0")
            << "RDW-ASP" << JobValues{{"compaction_mdd_percent", 97.96}} << true;
        QTest::newRow("asphalt: no sign-off") << "RDW-ASP" << JobValues{{"resident_engineer_sign_off_ref", ""}} << true;
        QTest::newRow("flour: the assay not passed, the lot sealed")
            << "FRT-FLR" << JobValues{{"vitamin_a_and_iron_assay_passed", false}} << true;
        QTest::newRow("flour: a lot seal of blanks")
            << "FRT-FLR" << JobValues{{"kebs_fortification_lot_ref", "  "}} << true;
        QTest::newRow("ivf: not witnessed, the log given")
            << "IVF-CLN" << JobValues{{"double_witness_and_consent_signed", false}} << true;
        QTest::newRow("ivf: no witness log") << "IVF-CLN" << JobValues{{"kmpdc_witness_log_ref", ""}} << true;
        // The negative fee cannot be made good by the count, and the lab fee of 0 adds nothing, so
        // the amount is not above the limit.
        QTest::newRow("ivf: a negative fee and no lab fee")
            << "IVF-CLN" << JobValues{{"fee_per_ivf_cycle", -420000}, {"embryology_lab_and_cryo_fee", 0}} << false;
        QTest::newRow("transformer: breakdown 59.96 shown as 60.0")
            << "TRF-HVT" << JobValues{{"dielectric_breakdown_kv", 59.96}} << true;
        QTest::newRow("transformer: no sign-off")
            << "TRF-HVT" << JobValues{{"epra_substation_sign_off_ref", ""}} << true;
    }
    // Runs one refused record through the shared check, which also takes byGate to tell a refusal
    // that the switch lifts from one that it does not.
    void refusalsStoreNothing()
    {
        QFETCH(QString, code);
        QFETCH(JobValues, values);
        QFETCH(bool, byGate);
        onFitDockOrMeasuredJob(code, [&]<typename P>(P) {
            // Tests the row before the bill: a record marked as refused by the gate must really
            // fail it. Otherwise a row whose values pass could be refused for some other reason
            // and still seem to prove the gate. A failing QVERIFY here leaves only the lambda, but
            // the row is already marked as failed.
            if (byGate)
                QVERIFY(!industry::passesGate(checkedRecord(P::policy(), values)));
            FinancialDocument billed;
            checkRefusalThenSwitchOff<P>(db(), values, byGate, &billed);
        });
    }

    // The readers keep a stored count as it is (only the bill raises it); a count that is not a
    // whole JSON number within 32 bits, or a flag that is not a JSON boolean, reads its default; a
    // missing measured value reads its sample.
    void theReadersKeepWhatIsStored_data()
    {
        // The family code, as in the other tables; it decides which record type reads the key.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        // A QVariant lets one column hold a number, a text, a flag or nothing at all, which is
        // what the bad-input rows need. It must stay a QVariant even where a row has a plain
        // number.
        QTest::addColumn<QVariant>("stored"); // invalid: the key left out
        QTest::addColumn<QVariant>("read");
        // A stored 0 has to stay apart from a missing key, which reads 1. If the reader applied
        // the billing floor, both would read 1 and the texts could no longer show "0x".
        QTest::newRow("prosthetics: 0 devices read 0") << "ORT-PRS"
                                                       << "devices_fabricated" << QVariant(0) << QVariant(0);
        QTest::newRow("prosthetics: no devices read 1") << "ORT-PRS"
                                                        << "devices_fabricated" << QVariant() << QVariant(1);
        QTest::newRow("safari: -2 travellers read -2") << "TRV-SAF"
                                                       << "travelers_count" << QVariant(-2) << QVariant(-2);
        // 2.5 is a number but not a whole one. The reader neither cuts it to 2 nor rounds it to 3
        // but gives the default of 8.
        QTest::newRow("safari: 2.5 travellers read 8") << "TRV-SAF"
                                                       << "travelers_count" << QVariant(2.5) << QVariant(8);
        QTest::newRow("dry dock: 0 days read 0") << "MRN-YCT"
                                                 << "slipway_days_occupied" << QVariant(0) << QVariant(0);
        QTest::newRow("dry dock: no days read 7") << "MRN-YCT"
                                                  << "slipway_days_occupied" << QVariant() << QVariant(7);
        // A text holding digits is not converted: "3" gives the default 7 and not 3.
        QTest::newRow("dry dock: days as text read 7") << "MRN-YCT"
                                                       << "slipway_days_occupied" << QVariant("3") << QVariant(7);
        // 4294967296 is 2 to the power 32. Cut down to 32 bits it would become 0, a count that
        // looks valid, so the reader has to check the range before converting.
        QTest::newRow("dry dock: past 32 bits reads 7")
            << "MRN-YCT"
            << "slipway_days_occupied" << QVariant(4294967296.0) << QVariant(7);
        // A flag falls back to false, not to the passing value that the billing rows use. Since an
        // unsigned survey blocks the gate, damaged or missing data cannot open it.
        QTest::newRow("dry dock: a survey flag as text reads unsigned")
            << "MRN-YCT"
            << "kma_hull_survey_signed" << QVariant("true") << QVariant(false);
        QTest::newRow("dry dock: no survey flag reads unsigned")
            << "MRN-YCT"
            << "kma_hull_survey_signed" << QVariant() << QVariant(false);
        QTest::newRow("galvanizing: 0.2 t as stored") << "GLV-CTN"
                                                      << "metric_tonnes_coated" << QVariant(0.2) << QVariant(0.2);
        // A missing measurement reads as its sample value, and 96 is above the bound of 85. Unlike
        // a missing flag, it therefore does not block by itself.
        QTest::newRow("galvanizing: no coating reads 96") << "GLV-CTN"
                                                          << "zinc_coating_microns" << QVariant() << QVariant(96);
        QTest::newRow("honey: no moisture reads 17.6") << "APY-HNY"
                                                       << "moisture_percent" << QVariant() << QVariant(17.6);
        // Hours are a fractional quantity and not a count, but the rule is the same: a negative
        // value comes back with its sign and only the bill lifts it to 1.
        QTest::newRow("forensic: -4 hours as stored") << "FRN-LIT"
                                                      << "forensic_hours_billed" << QVariant(-4) << QVariant(-4);

        QTest::newRow("oil: 0 drums read 0") << "OIL-MIL"
                                             << "drums_packed" << QVariant(0) << QVariant(0.0);
        QTest::newRow("oil: -3 drums read -3") << "OIL-MIL"
                                               << "drums_packed" << QVariant(-3) << QVariant(-3.0);
        // Drums are a whole count, so 2.5 gives the default of 15. For quantities such as tonnes a
        // fraction is valid and is kept, as the 0.4 t row shows.
        QTest::newRow("oil: 2.5 drums read 15") << "OIL-MIL"
                                                << "drums_packed" << QVariant(2.5) << QVariant(15.0);
        QTest::newRow("oil: no drums read 15") << "OIL-MIL"
                                               << "drums_packed" << QVariant() << QVariant(15.0);
        QTest::newRow("oil: no peroxide reads 4.2") << "OIL-MIL"
                                                    << "peroxide_value_meq_per_kg" << QVariant() << QVariant(4.2);
        QTest::newRow("fibre: 4 m read 4") << "FBR-OSP"
                                           << "trenched_meters" << QVariant(4) << QVariant(4.0);
        QTest::newRow("fibre: no attenuation reads 0.22")
            << "FBR-OSP"
            << "otdr_attenuation_db_per_km" << QVariant() << QVariant(0.22);
        QTest::newRow("seed: no packets read 2,500") << "SED-HYB"
                                                     << "packets_dispatched" << QVariant() << QVariant(2500.0);
        QTest::newRow("seed: a text reads 2,500") << "SED-HYB"
                                                  << "packets_dispatched" << QVariant("40") << QVariant(2500.0);
        QTest::newRow("escort: 0 shifts read 0") << "VIP-CIT"
                                                 << "escort_shifts_billed" << QVariant(0) << QVariant(0.0);
        // The same 32-bit limit in another family; the default here is 5 shifts.
        QTest::newRow("escort: past 32 bits reads 5")
            << "VIP-CIT"
            << "escort_shifts_billed" << QVariant(4294967296.0) << QVariant(5.0);
        QTest::newRow("plant: 2 m³/day read 2") << "STP-DES"
                                                << "capacity_m3_per_day" << QVariant(2) << QVariant(2.0);
        // Area is not floored on reading, so -6 comes back as -6, although a bill would take 10
        // sqm.
        QTest::newRow("asphalt: a negative area as stored") << "RDW-ASP"
                                                            << "paved_area_sqm" << QVariant(-6) << QVariant(-6.0);
        QTest::newRow("flour: 0.4 t read 0.4") << "FRT-FLR"
                                               << "metric_tonnes_milled" << QVariant(0.4) << QVariant(0.4);
        QTest::newRow("ivf: 0 cycles read 0") << "IVF-CLN"
                                              << "cycles_billed" << QVariant(0) << QVariant(0.0);
        // The default happens to equal the floor of 1, so this row and the one for 0 cycles are
        // needed together to show that reading does not apply the floor.
        QTest::newRow("ivf: no cycles read 1") << "IVF-CLN"
                                               << "cycles_billed" << QVariant() << QVariant(1.0);
        QTest::newRow("transformer: 20 L read 20") << "TRF-HVT"
                                                   << "oil_liters_filtered" << QVariant(20) << QVariant(20.0);
        QTest::newRow("transformer: no breakdown reads 68.5")
            << "TRF-HVT"
            << "dielectric_breakdown_kv" << QVariant() << QVariant(68.5);
    }
    // Puts the value under the key, or leaves the key out, reads the record and looks at the same
    // key again.
    void theReadersKeepWhatIsStored()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, read);
        onFitDockOrMeasuredJob(code, [&]<typename P>(P) {
            // Both sides are compared as JSON values, so a single comparison covers whole numbers,
            // fractions and flags and no branch on the key's type is needed.
            QCOMPARE(rereadKey<typename P::Record>(key, stored), QJsonValue::fromVariant(read));
        });
    }

    // The writer's keys in the members' order.
    void theWriterKeepsTheMembersOrder_data()
    {
        // The code picks the record type whose writer is checked.
        QTest::addColumn<QString>("code");
        // Nine keys in each row: the number, the client, six fields of the job and the document's
        // number. The last one follows the kind of document: invoice_doc_number in the families
        // that issue invoices, receipt_doc_number in those that issue receipts.
        QTest::addColumn<QStringList>("keys"); // from the number to the document's number
        QTest::newRow("oil") << "OIL-MIL" << QStringList{"oil_batch_number",
                                                         "export_buyer_or_food_processor",
                                                         "oil_grade_and_drum_spec",
                                                         "drums_packed",
                                                         "price_per_drum",
                                                         "nitrogen_flush_and_ffa_lab_fee",
                                                         "peroxide_value_meq_per_kg",
                                                         "oil_lab_coa_cert_ref",
                                                         "invoice_doc_number"};
        QTest::newRow("fibre") << "FBR-OSP" << QStringList{"fiber_job_number",
                                                           "telco_or_isp_client",
                                                           "route_and_core_count_spec",
                                                           "trenched_meters",
                                                           "rate_per_meter",
                                                           "fusion_splicing_and_otdr_fee",
                                                           "otdr_attenuation_db_per_km",
                                                           "cak_row_handover_ref",
                                                           "receipt_doc_number"};
        QTest::newRow("seed")
            << "SED-HYB"
            << QStringList{"seed_lot_number",          "agro_dealer_or_coop_buyer", "hybrid_variety_and_pack_spec",
                           "packets_dispatched",       "price_per_packet",          "seed_dressing_and_kephis_tag_fee",
                           "germination_rate_percent", "kephis_lot_cert_tag_ref",   "invoice_doc_number"};
        QTest::newRow("escort") << "VIP-CIT" << QStringList{"escort_order_number",
                                                            "bank_or_diplomatic_client",
                                                            "armored_fleet_and_route_spec",
                                                            "escort_shifts_billed",
                                                            "rate_per_shift",
                                                            "armored_vault_insurance_fee",
                                                            "psra_licensed_and_briefed",
                                                            "psra_guard_clearance_ref",
                                                            "receipt_doc_number"};
        QTest::newRow("plant")
            << "STP-DES"
            << QStringList{"plant_commission_number", "resort_or_industrial_park",    "membrane_and_stp_capacity_spec",
                           "capacity_m3_per_day",     "cost_per_m3_capacity",         "scada_and_membrane_skid_fee",
                           "permeate_tds_ppm",        "nema_effluent_compliance_ref", "invoice_doc_number"};
        QTest::newRow("asphalt") << "RDW-ASP" << QStringList{"road_section_number",
                                                             "authority_or_main_contractor",
                                                             "paving_and_marking_spec",
                                                             "paved_area_sqm",
                                                             "rate_per_sqm",
                                                             "bitumen_tack_and_marking_fee",
                                                             "compaction_mdd_percent",
                                                             "resident_engineer_sign_off_ref",
                                                             "invoice_doc_number"};
        QTest::newRow("flour") << "FRT-FLR"
                               << QStringList{"mill_batch_number",
                                              "wholesale_chain_or_distributor",
                                              "flour_and_fortification_spec",
                                              "metric_tonnes_milled",
                                              "price_per_metric_tonne",
                                              "premix_dosing_and_kebs_lab_fee",
                                              "vitamin_a_and_iron_assay_passed",
                                              "kebs_fortification_lot_ref",
                                              "invoice_doc_number"};
        QTest::newRow("ivf") << "IVF-CLN" << QStringList{"ivf_cycle_number",
                                                         "patient_couple_or_panel",
                                                         "protocol_and_embryo_spec",
                                                         "cycles_billed",
                                                         "fee_per_ivf_cycle",
                                                         "embryology_lab_and_cryo_fee",
                                                         "double_witness_and_consent_signed",
                                                         "kmpdc_witness_log_ref",
                                                         "receipt_doc_number"};
        QTest::newRow("transformer") << "TRF-HVT" << QStringList{"transformer_job_number",
                                                                 "utility_or_industrial_substation",
                                                                 "kva_rating_and_oil_work_spec",
                                                                 "oil_liters_filtered",
                                                                 "rate_per_liter_filtered",
                                                                 "winding_and_bdv_test_fee",
                                                                 "dielectric_breakdown_kv",
                                                                 "epra_substation_sign_off_ref",
                                                                 "receipt_doc_number"};
    }
    void theWriterKeepsTheMembersOrder()
    {
        // The list is taken apart by position below, so the order within a row is the thing under
        // test, not just which keys are there.
        QFETCH(QString, code);
        QFETCH(QStringList, keys);
        // Needed before the list is split: with fewer than three keys the length given to mid
        // would turn negative, which QList takes as "up to the end", and first() and last() need a
        // list that is not empty.
        QVERIFY(keys.size() >= 3);
        onFitDockOrMeasuredJob(code, [&]<typename P>(P) {
            // For nine keys this passes index 0 as the number, index 1 as the client, indexes 2 to
            // 7 as the middle part (mid(2, 6)) and index 8 as the document's number.
            checkBilledOnceKeyOrder<typename P::Record>(keys.first(), keys.at(1), keys.mid(2, keys.size() - 3),
                                                        keys.last());
        });
    }

    // A document or an audit event that cannot be saved takes the record, the other posting and
    // the notice with it: the failure text, no copy handed out, nothing committed.
    void aFailedSaveKeepsNothing_data()
    {
        // The code picks the family that tries to bill.
        QTest::addColumn<QString>("code");
        // Names the table that is made unusable: documents for the posting itself,
        // security_audit_log for the event that goes with it.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("failure");
        // The text for a document that fails to save is the family's own and says receipt or
        // invoice, so each family needs its expected text written out.
        QTest::newRow("prosthetics") << "ORT-PRS"
                                     << "documents"
                                     << "Failed to issue prosthetics/orthotics receipt.";
        QTest::newRow("safari") << "TRV-SAF"
                                << "documents"
                                << "Failed to issue safari tour itinerary receipt.";
        QTest::newRow("galvanizing") << "GLV-CTN"
                                     << "documents"
                                     << "Failed to issue hot-dip galvanizing batch invoice.";
        QTest::newRow("honey") << "APY-HNY"
                               << "documents"
                               << "Failed to issue apiary honey batch invoice.";
        QTest::newRow("forensic") << "FRN-LIT"
                                  << "documents"
                                  << "Failed to issue forensic litigation receipt.";
        QTest::newRow("dry dock") << "MRN-YCT"
                                  << "documents"
                                  << "Failed to issue boatyard dry-dock receipt.";

        // The audit failure has one text for all the families, so these rows can be made in a loop
        // over the codes.
        for (const QString& code : kFitAndDockCodes)
            QTest::addRow("%s: the audit event", qPrintable(code))
                << code << "security_audit_log"
                << "Could not save the audit event; nothing was changed.";
        // In the order of kMillAndPlantCodes and of the same length. The loop below indexes both
        // lists with one i, so a text missing here would read past the end.
        const QStringList failures{"Failed to issue edible oil mill batch invoice.",
                                   "Failed to issue fiber OSP handover receipt.",
                                   "Failed to issue hybrid seed lot invoice.",
                                   "Failed to issue armored VIP/CIT escort receipt.",
                                   "Failed to issue RO/STP plant commissioning invoice.",
                                   "Failed to issue asphalt paving IPC invoice.",
                                   "Failed to issue fortified flour batch invoice.",
                                   "Failed to issue IVF fertility cycle receipt.",
                                   "Failed to issue HV transformer service receipt."};
        // Two rows for each code, one for each table. The names are built in temporaries, which is
        // fine because newRow copies its name before the statement ends.
        for (qsizetype i = 0; i < kMillAndPlantCodes.size(); ++i) {
            QTest::newRow(qPrintable(kMillAndPlantCodes[i] + ": the document"))
                << kMillAndPlantCodes[i] << "documents" << failures[i];
            QTest::newRow(qPrintable(kMillAndPlantCodes[i] + ": the audit event"))
                << kMillAndPlantCodes[i] << "security_audit_log"
                << "Could not save the audit event; nothing was changed.";
        }
    }
    void aFailedSaveKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, table);
        QFETCH(QString, failure);
        // Done after init has opened the store and before the bill, so the failure comes up while
        // the bill is being saved and not while the store is opening.
        QVERIFY(breakTable(t->dbPath(), table));
        onFitDockOrMeasuredJob(code, [&]<typename P>(P) {
            // The spy has to exist before the bill is tried, as it counts only signals sent after
            // it was made.
            QSignalSpy committed(&db(), &VaultDatabase::vaultCommitted);
            // The empty set of changes gives a record that passes the first check and the gate, so
            // the broken table is the only thing left that can stop the bill.
            checkFailedBillKeepsNothing<P>(db(), checkedRecord(P::policy(), {}), failure);
            // Checked after the failed attempt: listeners must not be told of a commit for a bill
            // that was not kept.
            QCOMPARE(committed.count(), 0);
            // This matters most in the audit rows, where the documents table still works: the
            // document must be gone as well and must not stay behind without its audit event.
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        });
    }

    // The export batches keep their own list: billing one leaves the bottled honey batches and
    // their key untouched, and the export getter reads only its key.
    void theExportBatchesAreNotTheBottledBatches()
    {
        // The default record with the client and the gate's evidence filled in, so the bill below
        // has to succeed and any difference between the two lists comes from where it was stored.
        ApiaryHoneyExportBatch batch = checkedRecord(industry::kHoneyExportPolicy, {});
        QString error;
        QVERIFY2(db().verifyMoistureAndInvoiceHoney("", batch, true, nullptr, &error), qPrintable(error));
        // Looks at the raw stored values under both keys. The getters alone would not show it if
        // one of them read the other's key.
        QVERIFY(!db().getSecret("apiary_honey_extraction_batches_t1").isEmpty());
        QVERIFY(db().getSecret("apiary_honey_batches_t1").isEmpty());
        QVERIFY(db().getApiaryHoneyBatches("").empty());
        QCOMPARE(db().getApiaryHoneyExtractionBatches("").size(), std::size_t(1));
        // The two keys share the start "apiary_honey_" and end in the user's id, so the lookup has
        // to settle on the full family name between them. A lookup that stopped at the shared part
        // would hand one family's data to the other.
        QCOMPARE(FamilyRegistry::familyOfKey("apiary_honey_extraction_batches_t1"),
                 &FamilyRegistry::apiaryHoneyExportBatches);
        QCOMPARE(FamilyRegistry::familyOfKey("apiary_honey_batches_t1"), &FamilyRegistry::apiaryHoneyBatches);
    }

    // Debits equal credits over each group's default records (the client named, each gate's flag
    // and reference given), billed with no method. The fit-and-dock six: the M-Pesa till takes the
    // fitting, the bank the safari, forensic and dry-dock receipts, receivables the two invoices.
    // The mill-and-plant nine: the receipts land on their fallback's money account, the invoices on
    // receivables. Sales take them all, no tax is owed and nothing else moves.
    void theDefaultRecordsBalanceTheBooks_data()
    {
        // A list of codes and not a single one, since the books are compared after the whole group
        // has been billed into the same store.
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<double>("billed");
        QTest::addColumn<AccountBalances>("expected");
        QTest::addColumn<QString>("balances");
        // The total is 210000 + 1320000 + 1300000 + 358000 + 750000 + 480000 = 4418000. The debits
        // 2550000 + 210000 + 1658000 and the credits 568000 + 3850000 both come to it. The map and
        // the text beside it state the same balances, so a changed default has to be carried into
        // both.
        QTest::newRow("the fit-and-dock six") << kFitAndDockCodes << 4418000.0
                                              << AccountBalances{{"1020", 210000},
                                                                 {"1010", 1320000 + 750000 + 480000},
                                                                 {"1100", 1300000 + 358000},
                                                                 // goods: the prosthetics and the honey
                                                                 {"4000", 210000 + 358000},
                                                                 {"4100", 4418000 - 210000 - 358000}}
                                              << "1010=2550000.00 1020=210000.00 1100=1658000.00 4000=568000.00 "
                                                 "4100=3850000.00";
        // The bank takes 1700000 + 365000 + 420000 = 2485000 from the fibre, escort and
        // transformer receipts, M-Pesa the 505000 of the IVF cycle, and receivables the five
        // invoices, 16640000. Sales split into 4990000 of goods and 14640000 of services, and both
        // sides add up to 19630000.
        QTest::newRow("the mill-and-plant nine")
            << kMillAndPlantCodes << 19630000.0
            // goods: the oil drums, the seed and the flour; the rest services
            << AccountBalances{{"1020", 505000}, {"1010", 2485000}, {"1100", 16640000},
                               {"4000", 1410000 + 1480000 + 2100000}, {"4100", 19630000 - 1410000 - 1480000 - 2100000}}
            << "1010=2485000.00 1020=505000.00 1100=16640000.00 4000=4990000.00 4100=14640000.00";
    }
    void theDefaultRecordsBalanceTheBooks()
    {
        QFETCH(QStringList, codes);
        QFETCH(double, billed);
        QFETCH(AccountBalances, expected);
        QFETCH(QString, balances);
        // The dispatcher is a function template and cannot be passed as a value by its bare name,
        // so a generic lambda wraps it and leaves the type of f to be worked out at the call.
        checkDefaultRecordsBalance(
            db(), codes, [](const QString& code, auto f) { onFitDockOrMeasuredJob(code, f); }, billed, expected,
            balances);
    }
};

// The class uses Q_OBJECT inside a .cpp, so the moc output has to be included after it, under this
// file's own name. Renaming the file means renaming that include as well.
ZUVENIKA_TEST_GUILESS_MAIN(TstSharedBillsE)
#include "tst_sharedbillse.moc"
