// Drip irrigation, sworn translation, mineral assay, biogas plants, charter flights, dialysis
// sessions, and the families billed by a quantity at a rate plus a fee (bottled water filling,
// stage rigging, herd vaccination, boreholes, carbon offsets, boiler lagging): each bills its
// worked amount on one line at rate 0, an unpaid invoice on "Cash" or a paid receipt (the method
// given, else its own fallback); a quantity below its floor bills the floor while the texts, the
// stored list and the getter keep what was entered, counts included; the readers keep counts as
// stored; the first check wins over the gate; an empty currency is the tenant's; the filling
// batches count their numbers apart from the micro-plant batches that share their code; a
// document or a list write that fails keeps nothing; the default records balance the books.
#include "IndustryJobValues.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/LivestockVetVaccinationJob.h"
#include "store/families/industry/agro/PrecisionDripIrrigationProject.h"
#include "store/families/industry/agro/ThermalBoilerLaggingProject.h"
#include "store/families/industry/energy/BiogasDigesterPlantProject.h"
#include "store/families/industry/energy/BoreholeDrillingProject.h"
#include "store/families/industry/energy/CarbonCreditMrvBatch.h"
#include "store/families/industry/health/BottledWaterFillingBatch.h"
#include "store/families/industry/health/BottledWaterMicroPlantBatch.h"
#include "store/families/industry/health/DialysisInfusionSessionJob.h"
#include "store/families/industry/health/MineralAssayLabBatch.h"
#include "store/families/industry/hospitality/ConcertStageRiggingOrder.h"
#include "store/families/industry/services/SwornTranslationNotaryJob.h"
#include "store/families/industry/transport/CharterAviationFlightJob.h"
#include "store/frame/FamilyFields.h"
#include "store/settings/TenantConfig.h"

#include <QJsonObject>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Maps a family code to its policy at compile time: a row pairs the code with a record type, a
// policy constant, a billing method and a list getter, and the caller's generic lambda receives a
// matching value whose type P carries them. Callers use that type alone, through P::Record,
// P::policy(), P::bill and P::stored. The closing QFAIL would fail a known code too unless its row
// left the function first, so a new family needs a row here before a data table may name it. A
// mistyped code then fails loudly instead of testing nothing.
template <typename F>
void onSignedOffOrRateJob(const QString& family, F f)
{
    // The order of a row's arguments is code, record, policy, billing method, getter. The two
    // member names belong to the store's database class, so renaming one there breaks the build at
    // this table and not at run time.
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

// These lists feed the failed list writes and the two bookkeeping rows, so adding a code changes
// the totals expected there. Each entry must also have a row in the dispatch above. The split
// follows the fixture's two groups and not the kind of document: both lists hold invoices as well
// as receipts.
const QStringList kSignedOffCodes{"IRR-DRP", "TRN-CRT", "ASY-LAB", "BIO-GAS", "AVN-CHT", "CLN-HPR"};
const QStringList kRateAndFeeCodes{"BTL-WTR", "EVN-AVP", "VET-EQN", "WTR-DRL", "CRB-MRV", "TRM-INS"};

} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data, runs the data slot first
// to fill the table, then runs the test once per row. A test body therefore fetches its row, hands
// the code to the dispatcher and does its checks inside the lambda, where P is known. The fixture
// is the one member and is rebuilt around each run, so rows share no stored records and can be run
// alone or in another order.
class TstSharedBillsC : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid between init() and cleanup() only, since it dereferences the fixture pointer. The
    // _data slots are run outside that span and so must not call it; they build their rows from
    // literals.
    VaultDatabase& db() { return t->store(); }

private slots:
    // Runs before every data row and not just once per test function. This is why the expected
    // numbers in the tables can all end in 0001: no earlier row has left a record behind to count
    // from.
    void init()
    {
        // The clock is pinned to a fixed UTC moment so that nothing in a row depends on the day or
        // the time zone of the machine running it. Replacing the pointer also destroys a fixture
        // still held from before.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 5, 11), QTime(8, 30), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    // Dropping the fixture here releases the store before the next init() builds another, also
    // when the row failed, because Qt Test calls cleanup() after a failed test function as well.
    void cleanup() { t.reset(); }

    // The defaults and the edge cases (the client named, the gate's evidence given): the document,
    // its one line, the notes, the line's name and the audit summary (whole, or found within);
    // what was entered is stored and read back; a second bill is numbered on.
    void theWorkedExamplesBill_data()
    {
        // The columns come from a shared helper, so the streaming order below is fixed by it:
        // code, overrides of the default record, method given, method expected, amount, notes,
        // line name, audit summary, then two flags. The second flag is true down to the dialysis
        // rows, which spell their texts out in full, and false from the water rows on, where many
        // rows give a fragment such as "(0 cases)".
        workedBillColumns();
        // The default case and the next row together fix the rate and the fee: 5 acres at 145000
        // is 725000, and the 95000 injector fee brings it to 820000.
        QTest::newRow("drip: five acres and the injector")
            << "IRR-DRP" << JobValues{} << ""
            << "Cash" << 820000.0
            << u8("Precision Drip Irrigation IRR-DRP-0001 (5-Acre Drip Laterals + Venturi Fertigation Injector · 5.0 "
                  "ac · DU 93.5%)")
            << u8("IRR-DRP-0001 — Drip Laterals & Fertigation Handover (5.0 ac · DU 93.5%)")
            << u8("Commissioned IRR-DRP-0001 (Savannah Holdings · DU 93.5% · KES 820000)") << true << true;
        // 0.1 acres is raised to the floor of 0.25 for the sum alone: 0.25 at 145000 is 36250,
        // plus 95000 gives 131250. Without the floor the bill would be 109500. The three texts
        // must still show 0.1.
        QTest::newRow("drip: 0.1 acres bill a quarter and show 0.1")
            << "IRR-DRP" << JobValues{{"irrigated_acres", 0.1}} << ""
            << "Cash" << 131250.0
            << u8("Precision Drip Irrigation IRR-DRP-0001 (5-Acre Drip Laterals + Venturi Fertigation Injector · 0.1 "
                  "ac · DU 93.5%)")
            << u8("IRR-DRP-0001 — Drip Laterals & Fertigation Handover (0.1 ac · DU 93.5%)")
            << u8("Commissioned IRR-DRP-0001 (Savannah Holdings · DU 93.5% · KES 131250)") << true << true;
        // Pins the gate's lower bound as inclusive. Its counterpart is the refusal of 84.9 further
        // down; together they catch a change from "at least" to "more than". The amount stays at
        // 820000 because uniformity has no part in the price.
        QTest::newRow("drip: a uniformity of exactly 85 passes")
            << "IRR-DRP" << JobValues{{"emitter_uniformity_percent", 85.0}} << ""
            << "Cash" << 820000.0
            << u8("Precision Drip Irrigation IRR-DRP-0001 (5-Acre Drip Laterals + Venturi Fertigation Injector · 5.0 "
                  "ac · DU 85.0%)")
            << u8("IRR-DRP-0001 — Drip Laterals & Fertigation Handover (5.0 ac · DU 85.0%)")
            << u8("Commissioned IRR-DRP-0001 (Savannah Holdings · DU 85.0% · KES 820000)") << true << true;
        // The override is the integer 90, so the row shows that the texts use one fixed decimal
        // whatever the input's form. It also guards the literal per-cent sign, which is easily
        // doubled or swallowed when a text is built with format placeholders.
        QTest::newRow("drip: a uniformity of 90 shows 90.0 and one per-cent sign")
            << "IRR-DRP" << JobValues{{"emitter_uniformity_percent", 90}} << ""
            << "Cash" << 820000.0
            << u8("Precision Drip Irrigation IRR-DRP-0001 (5-Acre Drip Laterals + Venturi Fertigation Injector · 5.0 "
                  "ac · DU 90.0%)")
            << u8("IRR-DRP-0001 — Drip Laterals & Fertigation Handover (5.0 ac · DU 90.0%)")
            << u8("Commissioned IRR-DRP-0001 (Savannah Holdings · DU 90.0% · KES 820000)") << true << true;
        // 3500 words at 18 is 63000, and the 12000 stamp fee makes 75000. No method is given, so
        // this receipt takes its family's own fallback, which differs from the "Cash" of the
        // invoices around it.
        QTest::newRow("translation: 3,500 words and the stamp")
            << "TRN-CRT" << JobValues{} << ""
            << "M-Pesa" << 75000.0
            << u8("Sworn Translation TRN-CRT-0001 (French -> English · High Court Affidavit + Apostille · 3500 words · "
                  "Seal REF-77)")
            << u8("TRN-CRT-0001 — Sworn Translation & Notary Apostille (3500 words)")
            << u8("Notarized TRN-CRT-0001 (Savannah Holdings · REF-77 · KES 75000)") << true << true;
        // The floor is one word: 18 plus 12000 is 12018. A bill of 12000 here would mean that the
        // floor was lost, while "1 words" in the texts would mean that the raised count had leaked
        // out of the sum.
        QTest::newRow("translation: no words bill one and show 0")
            << "TRN-CRT" << JobValues{{"word_count", 0}} << ""
            << "M-Pesa" << 12018.0
            << u8("Sworn Translation TRN-CRT-0001 (French -> English · High Court Affidavit + Apostille · 0 words · "
                  "Seal REF-77)")
            << u8("TRN-CRT-0001 — Sworn Translation & Notary Apostille (0 words)")
            << u8("Notarized TRN-CRT-0001 (Savannah Holdings · REF-77 · KES 12018)") << true << true;
        // 12 samples at 8500 is 102000, plus the 25000 certificate fee. The expected notes hold an
        // accented letter and middle dots, so they also check that UTF-8 text survives from the
        // source literal to the stored document.
        QTest::newRow("assay: twelve samples and the certificate")
            << "ASY-LAB" << JobValues{} << ""
            << "Cash" << 127000.0
            << u8("Mineral Assay ASY-LAB-0001 (Gold Doré Bar · Fire-Assay + ICP-OES 99.4% Au · 12 samples · Assayer "
                  "REF-77)")
            << u8("ASY-LAB-0001 — Fire-Assay & Bullion Purity Certificate (12 samples)")
            << u8("Certified ASY-LAB-0001 (Savannah Holdings · REF-77 · KES 127000)") << true << true;
        // One sample is billed for none: 8500 plus 25000 is 33500.
        QTest::newRow("assay: no samples bill one and show 0")
            << "ASY-LAB" << JobValues{{"samples_assayed", 0}} << ""
            << "Cash" << 33500.0
            << u8("Mineral Assay ASY-LAB-0001 (Gold Doré Bar · Fire-Assay + ICP-OES 99.4% Au · 0 samples · Assayer "
                  "REF-77)")
            << u8("ASY-LAB-0001 — Fire-Assay & Bullion Purity Certificate (0 samples)")
            << u8("Certified ASY-LAB-0001 (Savannah Holdings · REF-77 · KES 33500)") << true << true;
        // The negative rate is taken as 0 before multiplying, leaving 25000. Carried through as it
        // stands, twelve times -8500 would outweigh the certificate and give -77000. The row is
        // billed rather than refused because the remaining fee is enough on its own.
        QTest::newRow("assay: a negative sample fee bills the certificate alone")
            << "ASY-LAB" << JobValues{{"fee_per_sample", -8500}} << ""
            << "Cash" << 25000.0
            << u8("Mineral Assay ASY-LAB-0001 (Gold Doré Bar · Fire-Assay + ICP-OES 99.4% Au · 12 samples · Assayer "
                  "REF-77)")
            << u8("ASY-LAB-0001 — Fire-Assay & Bullion Purity Certificate (12 samples)")
            << u8("Certified ASY-LAB-0001 (Savannah Holdings · REF-77 · KES 25000)") << true << true;
        // 120 cubic metres at 14500 is 1740000, plus 680000 for the genset gives 2420000. The
        // volume appears twice in the notes: "120 m³" is part of the free specification text,
        // while "120.0 m³" is formatted from the number.
        QTest::newRow("biogas: 120 m³ and the genset")
            << "BIO-GAS" << JobValues{} << ""
            << "Cash" << 2420000.0
            << u8("Biogas Plant BIO-GAS-0001 (120 m³ Fixed-Dome Digester + 30kW Methane CHP Genset · 120.0 m³ · NEMA "
                  "REF-77)")
            << u8("BIO-GAS-0001 — Biogas Digester & CHP Commissioning (120.0 m³)")
            << u8("Commissioned BIO-GAS-0001 (Savannah Holdings · REF-77 · KES 2420000)") << true << true;
        // The floor here is five: 5 at 14500 is 72500, plus 680000 is 752500. The specification
        // text keeps its "120 m³" since it is a separate field that the entered volume does not
        // touch.
        QTest::newRow("biogas: 3 m³ bill five and show 3.0")
            << "BIO-GAS" << JobValues{{"digester_volume_m3", 3}} << ""
            << "Cash" << 752500.0
            << u8("Biogas Plant BIO-GAS-0001 (120 m³ Fixed-Dome Digester + 30kW Methane CHP Genset · 3.0 m³ · NEMA "
                  "REF-77)")
            << u8("BIO-GAS-0001 — Biogas Digester & CHP Commissioning (3.0 m³)")
            << u8("Commissioned BIO-GAS-0001 (Savannah Holdings · REF-77 · KES 752500)") << true << true;
        // Separates the value billed from the value shown. 12.34 at 14500 is 178930, plus 680000
        // gives 858930; billing the displayed 12.3 would give 858350. Rounding belongs to the
        // texts and must not reach the sum.
        QTest::newRow("biogas: 12.34 m³ bill as entered and show 12.3")
            << "BIO-GAS" << JobValues{{"digester_volume_m3", 12.34}} << ""
            << "Cash" << 858930.0
            << u8("Biogas Plant BIO-GAS-0001 (120 m³ Fixed-Dome Digester + 30kW Methane CHP Genset · 12.3 m³ · NEMA "
                  "REF-77)")
            << u8("BIO-GAS-0001 — Biogas Digester & CHP Commissioning (12.3 m³)")
            << u8("Commissioned BIO-GAS-0001 (Savannah Holdings · REF-77 · KES 858930)") << true << true;
        // The smallest amounts matter here: 0.02 alone is accepted, while the refusal table has
        // 0.01 alone turned away, so the limit is strictly more than 0.01. The summary prints
        // whole units and therefore reads "KES 0" although the document holds 0.02.
        QTest::newRow("biogas: a fee of 0.02 alone is billed")
            << "BIO-GAS" << JobValues{{"cost_per_cubic_meter", 0}, {"chp_genset_and_scrubber_fee", 0.02}} << ""
            << "Cash" << 0.02
            << u8("Biogas Plant BIO-GAS-0001 (120 m³ Fixed-Dome Digester + 30kW Methane CHP Genset · 120.0 m³ · NEMA "
                  "REF-77)")
            << u8("BIO-GAS-0001 — Biogas Digester & CHP Commissioning (120.0 m³)")
            << u8("Commissioned BIO-GAS-0001 (Savannah Holdings · REF-77 · KES 0)") << true << true;
        // 3.5 hours at 95000 is 332500, plus 42500 in landing fees is 375000. This family's
        // fallback method is the bank one, which the bookkeeping test relies on when it expects
        // the charter's money at the bank.
        QTest::newRow("charter: 3.5 hours and the fees, by bank transfer")
            << "AVN-CHT" << JobValues{} << ""
            << "Bank Transfer" << 375000.0
            << u8("Charter Flight AVN-CHT-0001 (5Y-BSK Cessna Caravan · Wilson -> Maasai Mara · 3.5 hrs · CRS REF-77)")
            << u8("AVN-CHT-0001 — Charter Block Hours & Landing Fees (3.5 hrs)")
            << u8("Cleared AVN-CHT-0001 (Savannah Holdings · REF-77 · KES 375000)") << true << true;
        // The floor is half an hour, not a whole one: 0.5 at 95000 is 47500, plus 42500 is 90000.
        // A floor of 1 would give 137500.
        QTest::newRow("charter: 0.2 hours bill half an hour and show 0.2")
            << "AVN-CHT" << JobValues{{"block_flight_hours", 0.2}} << ""
            << "Bank Transfer" << 90000.0
            << u8("Charter Flight AVN-CHT-0001 (5Y-BSK Cessna Caravan · Wilson -> Maasai Mara · 0.2 hrs · CRS REF-77)")
            << u8("AVN-CHT-0001 — Charter Block Hours & Landing Fees (0.2 hrs)")
            << u8("Cleared AVN-CHT-0001 (Savannah Holdings · REF-77 · KES 90000)") << true << true;
        // Combines two independent rules. A fee below zero counts as 0 and does not reduce the
        // time charge, so 332500 remains instead of 290000; and a method that is given replaces
        // the fallback.
        QTest::newRow("charter: a negative landing fee counts as 0, M-Pesa named")
            << "AVN-CHT" << JobValues{{"landing_and_navigation_fees", -42500}} << "M-Pesa"
            << "M-Pesa" << 332500.0
            << u8("Charter Flight AVN-CHT-0001 (5Y-BSK Cessna Caravan · Wilson -> Maasai Mara · 3.5 hrs · CRS REF-77)")
            << u8("AVN-CHT-0001 — Charter Block Hours & Landing Fees (3.5 hrs)")
            << u8("Cleared AVN-CHT-0001 (Savannah Holdings · REF-77 · KES 332500)") << true << true;
        // 3 sessions at 12500 is 37500, plus 6500 for the laboratory is 44000. The line name shows
        // the count as "3x", unlike the notes, which spell out "3 sessions".
        QTest::newRow("dialysis: three sessions and the lab")
            << "CLN-HPR" << JobValues{} << ""
            << "M-Pesa" << 44000.0
            << u8("Dialysis/Infusion CLN-HPR-0001 (Hemodialysis 4hr + High-Flux Dialyzer + Electrolytes · 3 sessions · "
                  "Rx REF-77)")
            << u8("CLN-HPR-0001 — Dialysis/HBOT Sessions & Consumables (3x)")
            << u8("Billed CLN-HPR-0001 (Savannah Holdings · REF-77 · KES 44000)") << true << true;
        // Zero, a negative and exactly one must cost the same, 12500 plus 6500, while the texts
        // differ by the count entered. Including 1 shows that the floor leaves a count already at
        // it alone. The count is put into the expected notes and line name with arg(), so "%1x"
        // becomes "-2x" for the negative row.
        for (const int sessions : {0, -2, 1}) {
            QTest::addRow("dialysis: %d sessions bill one", sessions)
                << "CLN-HPR" << JobValues{{"sessions_billed", sessions}} << ""
                << "M-Pesa" << 19000.0
                << u8("Dialysis/Infusion CLN-HPR-0001 (Hemodialysis 4hr + High-Flux Dialyzer + Electrolytes · %1 "
                      "sessions · Rx REF-77)")
                       .arg(sessions)
                << u8("CLN-HPR-0001 — Dialysis/HBOT Sessions & Consumables (%1x)").arg(sessions)
                << u8("Billed CLN-HPR-0001 (Savannah Holdings · REF-77 · KES 19000)") << true << true;
        }
        // Three sessions at 12500.4 is 37501.2, and 6500 more gives 44001.2, which the document
        // keeps and the summary rounds to 44001. The method is a single blank, and it is expected
        // back as a blank: the fallback replaces an empty method only, with no trimming first.
        QTest::newRow("dialysis: a fraction rounds in the summary, a blank method kept")
            << "CLN-HPR" << JobValues{{"fee_per_session", 12500.4}} << " "
            << " " << 44001.2
            << u8("Dialysis/Infusion CLN-HPR-0001 (Hemodialysis 4hr + High-Flux Dialyzer + Electrolytes · 3 sessions · "
                  "Rx REF-77)")
            << u8("CLN-HPR-0001 — Dialysis/HBOT Sessions & Consumables (3x)")
            << u8("Billed CLN-HPR-0001 (Savannah Holdings · REF-77 · KES 44001)") << true << true;

        // 500 cases at 320 is 160000, plus the 15000 stamp fee is 175000. From this row on the
        // texts are plain literals, and the later rows of a family often give just the part that
        // its override changes.
        QTest::newRow("water: 500 cases at 320 and the stamp")
            << "BTL-WTR" << JobValues{} << ""
            << "Cash" << 175000.0
            << "Bottled Water Batch BTL-WTR-0001 (500mL Still Spring Water · 24-Pack Shrink Cases · 500 cases · "
               "0 CFU · KEBS REF-77)"
            << "BTL-WTR-0001 — Bottled Water Filling & KEBS Pallet Dispatch (500 cases)"
            << "Released BTL-WTR-0001 (Savannah Holdings · 0 CFU · REF-77 · KES 175000)" << true << false;
        // One case is billed for none, 320 plus 15000. The fragment " · 0 cases · 0 CFU · " holds
        // the entered count and the coliform figure side by side, so neither can be mistaken for
        // the other.
        QTest::newRow("water: no cases bill one") << "BTL-WTR" << JobValues{{"cases_produced", 0}} << ""
                                                  << "Cash" << 15320.0 << " · 0 cases · 0 CFU · "
                                                  << "(0 cases)"
                                                  << "KES 15320)" << true << false;
        // The gate asks for a count that is not above zero, not for one equal to zero, so -2 goes
        // through. The notes are expected to say "0 CFU" and not the negative figure.
        QTest::newRow("water: a negative coliform count passes")
            << "BTL-WTR" << JobValues{{"coliform_cfu_per_100ml", -2}} << ""
            << "Cash" << 175000.0 << "0 CFU"
            << "(500 cases)"
            << "KES 175000)" << true << false;
        // With the stamp fee at 0 the amount is the bare price of one case, 320.6. The document
        // must keep the fraction, while the summary rounds upwards here, to 321; the dialysis row
        // with 44001.2 covers rounding downwards.
        QTest::newRow("water: a fraction rounds in the summary")
            << "BTL-WTR"
            << JobValues{{"cases_produced", 1}, {"price_per_case", 320.6}, {"palletizing_and_kebs_stamp_fee", 0}} << ""
            << "Cash" << 320.6 << " · 1 cases · "
            << "(1 cases)"
            << "KES 321)" << true << false;
        // 3 days at 185000 is 555000, plus 65000 for the crew is 620000. The notes shorten the
        // count to "3d" and the line name writes "3 days", so a change to one format leaves the
        // other to be checked.
        QTest::newRow("rigging: 3 days at 185,000 and the crew")
            << "EVN-AVP" << JobValues{} << ""
            << "Bank Transfer" << 620000.0
            << "Concert Stage Rig EVN-AVP-0001 (12m Truss + Line-Array Audio + 24sqm P3 LED Wall · 3d · Safety "
               "REF-77)"
            << "EVN-AVP-0001 — Stage Rigging, Audio & LED Wall Rental (3 days)"
            << "Certified EVN-AVP-0001 (Savannah Holdings · REF-77 · KES 620000)" << true << false;
        // One day is billed for none: 185000 plus 65000 is 250000.
        QTest::newRow("rigging: no days bill one") << "EVN-AVP" << JobValues{{"show_days_booked", 0}} << ""
                                                   << "Bank Transfer" << 250000.0 << " · 0d · "
                                                   << "(0 days)"
                                                   << "KES 250000)" << true << false;
        // The crew fee is counted as 0, leaving three days at 185000. Subtracting it would give
        // 490000.
        QTest::newRow("rigging: a negative crew fee counts 0, paid by M-Pesa")
            << "EVN-AVP" << JobValues{{"generator_and_crew_fee", -65000}} << "M-Pesa"
            << "M-Pesa" << 555000.0 << " · 3d · "
            << "(3 days)"
            << "KES 555000)" << true << false;
        // The same rule for a blank method as in the dialysis row, repeated because this family
        // belongs to the other group and has a different fallback.
        QTest::newRow("rigging: a method of one blank is kept") << "EVN-AVP" << JobValues{} << " "
                                                                << " " << 620000.0 << "Safety REF-77)"
                                                                << "(3 days)"
                                                                << "KES 620000)" << true << false;
        // 180 head at 450 is 81000, plus the 14000 callout is 95000. The "2-8°C" in the
        // specification text is a further non-ASCII character that must come through unchanged.
        QTest::newRow("herd: 180 head at 450 and the callout")
            << "VET-EQN" << JobValues{} << ""
            << "M-Pesa" << 95000.0
            << "Livestock Vet VET-EQN-0001 (FMD + Lumpy Skin Herd Vaccine · 2-8°C Cold-Box · 180 head · KVB REF-77)"
            << "VET-EQN-0001 — Herd Vaccination & Cold-Chain Callout (180 head)"
            << "Vaccinated VET-EQN-0001 (Savannah Holdings · REF-77 · KES 95000)" << true << false;
        // This row and the next two bill 14450, one head at 450 plus 14000, for counts of 0, 1 and
        // -3. The middle one also names a method, so the floor and the choice of method are seen
        // not to affect each other.
        QTest::newRow("herd: none bills one") << "VET-EQN" << JobValues{{"animals_vaccinated", 0}} << ""
                                              << "M-Pesa" << 14450.0 << " · 0 head · "
                                              << "(0 head)"
                                              << "KES 14450)" << true << false;
        QTest::newRow("herd: one bills one") << "VET-EQN" << JobValues{{"animals_vaccinated", 1}} << "Card"
                                             << "Card" << 14450.0 << " · 1 head · "
                                             << "(1 head)"
                                             << "KES 14450)" << true << false;
        // A negative count is stored and shown with its sign. Multiplying it directly would give
        // -1350 plus 14000, that is 12650, so the expected 14450 shows that the floor is applied
        // before the multiplication.
        QTest::newRow("herd: minus three bills one") << "VET-EQN" << JobValues{{"animals_vaccinated", -3}} << ""
                                                     << "M-Pesa" << 14450.0 << " · -3 head · "
                                                     << "(-3 head)"
                                                     << "KES 14450)" << true << false;
        // 220 metres at 7500 is 1650000, plus 250000 for the survey and pump test is 1900000.
        // "220m" comes from the specification text and "220.0m" from the number.
        QTest::newRow("borehole: 220 m at 7,500 and the survey")
            << "WTR-DRL" << JobValues{} << ""
            << "Cash" << 1900000.0
            << "Borehole Drilling WTR-DRL-0001 (220m Drilled · Steel Casing · 12 m³/hr 24hr Yield · 220.0m · WRA "
               "REF-77)"
            << "WTR-DRL-0001 — Borehole Drilling, Casing & 24hr Pump-Test (220.0m)"
            << "Commissioned WTR-DRL-0001 (Savannah Holdings · REF-77 · KES 1900000)" << true << false;
        // Drilling has a floor of ten metres: 10 at 7500 is 75000, plus 250000 is 325000. The
        // texts still say 4.0m, so the reader of the invoice sees the depth that was entered and
        // not the depth that was charged.
        QTest::newRow("borehole: 4 m bill 10") << "WTR-DRL" << JobValues{{"drilled_meters", 4}} << ""
                                               << "Cash" << 325000.0 << " · 4.0m · WRA"
                                               << "(4.0m)"
                                               << "KES 325000)" << true << false;
        // The rate counts as 0, so the depth adds nothing and the 250000 survey fee is the whole
        // bill.
        QTest::newRow("borehole: a negative rate leaves the survey")
            << "WTR-DRL" << JobValues{{"rate_per_meter", -7500}} << ""
            << "Cash" << 250000.0 << "220.0m"
            << "(220.0m)"
            << "KES 250000)" << true << false;
        // 2500 tonnes at 1400 is 3500000, plus the 180000 audit fee is 3680000. It is the largest
        // of the default bills and makes up nearly half of the second group's total in the
        // bookkeeping test.
        QTest::newRow("carbon: 2,500 t at 1,400 and the audit")
            << "CRB-MRV" << JobValues{} << ""
            << "Cash" << 3680000.0
            << "Carbon MRV CRB-MRV-0001 (2026 Kenya Clean-Cookstove Vintage · Verra VCS · 2500 tCO2e · Serial "
               "REF-77)"
            << "CRB-MRV-0001 — Verified Carbon Offset Vintage & MRV Audit (2500 tCO2e)"
            << "Settled CRB-MRV-0001 (Savannah Holdings · REF-77 · KES 3680000)" << true << false;
        // With the audit fee at 0 the amount is exactly one tonne at 1400. Tonnes are shown
        // without decimals, so the 0.4 entered appears as "0 tCO2e"; the stored record still has
        // to hold 0.4.
        QTest::newRow("carbon: 0.4 t bill a tonne")
            << "CRB-MRV" << JobValues{{"verified_tonnes_co2e", 0.4}, {"mrv_audit_and_registry_fee", 0}} << ""
            << "Cash" << 1400.0 << " · 0 tCO2e · "
            << "(0 tCO2e)"
            << "KES 1400)" << true << false;
        // The least fee that is accepted, tested in the second group as well. The summary shows it
        // as 0, in contrast to the document's 0.02.
        QTest::newRow("carbon: a fee of 0.02 alone")
            << "CRB-MRV" << JobValues{{"price_per_tonne_co2e", 0}, {"mrv_audit_and_registry_fee", 0.02}} << ""
            << "Cash" << 0.02 << "2500 tCO2e"
            << "(2500 tCO2e)"
            << "KES 0)" << true << false;
        // 140 square metres at 6500 is 910000, plus 190000 for the hydro test and lining is
        // 1100000.
        QTest::newRow("lagging: 140 sqm at 6,500 and the hydro test")
            << "TRM-INS" << JobValues{} << ""
            << "Cash" << 1100000.0
            << "Boiler Lagging TRM-INS-0001 (Rockwool 100mm + Aluminum Cladding + Firebrick Lining · 140.0 sqm · "
               "DOSH REF-77)"
            << "TRM-INS-0001 — Steam Boiler Lagging & Refractory Lining (140.0 sqm)"
            << "Certified TRM-INS-0001 (Savannah Holdings · REF-77 · KES 1100000)" << true << false;
        // The floor is one square metre: 6500 plus 190000 is 196500. Without it, half a metre
        // would bring the bill to 193250.
        QTest::newRow("lagging: 0.5 sqm bill one") << "TRM-INS" << JobValues{{"insulated_area_sqm", 0.5}} << ""
                                                   << "Cash" << 196500.0 << " · 0.5 sqm · "
                                                   << "(0.5 sqm)"
                                                   << "KES 196500)" << true << false;
        // 12.34 at 6500 is 80210, plus 190000 is 270210. The rounded 12.3 would give 269950, so
        // the exact area must be the one multiplied.
        QTest::newRow("lagging: 12.34 sqm shown as 12.3") << "TRM-INS" << JobValues{{"insulated_area_sqm", 12.34}} << ""
                                                          << "Cash" << 270210.0 << " · 12.3 sqm · "
                                                          << "(12.3 sqm)"
                                                          << "KES 270210)" << true << false;
    }
    // The row is fetched once and the lambda captures it by reference, which is sound because the
    // dispatcher calls the lambda before it returns. The shared check does the billing and the
    // comparing; nothing about a family is decided here.
    void theWorkedExamplesBill()
    {
        const WorkedRow row = fetchWorkedRow();
        onSignedOffOrRateJob(row.code,
                             [&]<typename P>(P) { checkBillAsEntered<P>(db(), row.code, row.values, row.bill); });
    }

    // A refused record stores nothing, signals nothing and is left as it came; the first check is
    // given before the gate's and holds with the gate off too; a record the gate refused bills
    // with the gate off and is stored as it was given.
    void refusalsStoreNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<JobValues>("values");
        // Says which of the two checks has to refuse. It also decides what follows with the gate
        // switched off: a record refused by the gate must then bill, and one refused by the first
        // check must be refused again.
        QTest::addColumn<bool>("byGate"); // else by the first check
        // Just under the limit of 85 that the billing table accepts. The next row keeps the
        // default 93.5 and withholds the signature, so the two conditions of this gate are shown
        // to be needed separately.
        QTest::newRow("drip: uniformity 84.9") << "IRR-DRP" << JobValues{{"emitter_uniformity_percent", 84.9}} << true;
        QTest::newRow("drip: 93.5 without the agronomist")
            << "IRR-DRP" << JobValues{{"agronomist_handover_signed", false}} << true;
        QTest::newRow("drip: no cost and no injector")
            << "IRR-DRP" << JobValues{{"cost_per_acre", 0}, {"fertigation_injector_fee", 0}} << false;
        // Breaks both checks at once: no client, and a uniformity of 40 that the gate would
        // refuse. Expecting the first check's refusal fixes the order, which decides the message a
        // user sees.
        QTest::newRow("drip: no client and low uniformity")
            << "IRR-DRP" << JobValues{{"farm_or_greenhouse_client", ""}, {"emitter_uniformity_percent", 40}} << false;
        // The gates with a flag and a reference are tried from both sides: here the flag is false
        // with the reference present, and in the next row the flag is true with a reference of
        // blanks. Testing with blanks rather than an empty text shows that the reference is
        // trimmed before it is judged, unlike the payment method.
        QTest::newRow("translation: not verified, the seal given")
            << "TRN-CRT" << JobValues{{"notary_apostille_verified", false}} << true;
        QTest::newRow("translation: verified, a seal of blanks")
            << "TRN-CRT" << JobValues{{"sworn_translator_seal_ref", "   "}} << true;
        QTest::newRow("assay: the seal broken, the sign-off given")
            << "ASY-LAB" << JobValues{{"chain_of_custody_seal_intact", false}} << true;
        QTest::newRow("assay: intact, a sign-off of blanks")
            << "ASY-LAB" << JobValues{{"chief_assayer_sign_off_ref", "  "}} << true;
        // Exactly 0.01 is refused and 0.02 is billed, so the comparison excludes the limit itself.
        // The rate is set to 0 so that the default 120 cubic metres add nothing.
        QTest::newRow("biogas: a fee of exactly 0.01 alone")
            << "BIO-GAS" << JobValues{{"cost_per_cubic_meter", 0}, {"chp_genset_and_scrubber_fee", 0.01}} << false;
        // A client made of blanks counts as missing, and this belongs to the first check, so
        // switching the gate off does not let the record through.
        QTest::newRow("biogas: a client of blanks")
            << "BIO-GAS" << JobValues{{"farm_or_agro_industrial_client", "   "}} << false;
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
        QTest::newRow("dialysis: a prescription of blanks")
            << "CLN-HPR" << JobValues{{"nephrologist_rx_ref", "   "}} << true;
        // The same question of order as the drip row with no client, but with the amount as the
        // first check's reason: nothing to bill is reported before the uncleared vitals.
        QTest::newRow("dialysis: no fee and no lab, vitals not cleared")
            << "CLN-HPR"
            << JobValues{{"fee_per_session", 0},
                         {"lab_and_consumables_fee", 0},
                         {"specialist_rx_and_vitals_cleared", false}}
            << false;

        // The default 500 cases are still there, so a quantity alone does not make a record
        // billable; it is the amount after rate and fee that is judged.
        QTest::newRow("water: nothing to bill")
            << "BTL-WTR" << JobValues{{"price_per_case", 0}, {"palletizing_and_kebs_stamp_fee", 0}} << false;
        QTest::newRow("water: a chain of blanks")
            << "BTL-WTR" << JobValues{{"distributor_or_retail_chain", "  "}} << false;
        // The gate compares the count as entered. A trace of 0.001 would vanish in a figure
        // rounded to whole units, yet it must be refused, and the whole number 3 in the next row
        // is refused for the same reason.
        QTest::newRow("water: 0.001 coliform") << "BTL-WTR" << JobValues{{"coliform_cfu_per_100ml", 0.001}} << true;
        QTest::newRow("water: 3 coliform") << "BTL-WTR" << JobValues{{"coliform_cfu_per_100ml", 3}} << true;
        QTest::newRow("water: a certificate of blanks")
            << "BTL-WTR" << JobValues{{"kebs_batch_lab_cert_ref", "   "}} << true;
        // The missing chain is reported although the coliform count would be refused as well,
        // which again places the first check ahead of the gate.
        QTest::newRow("water: no chain and 3 coliform")
            << "BTL-WTR" << JobValues{{"distributor_or_retail_chain", ""}, {"coliform_cfu_per_100ml", 3}} << false;
        QTest::newRow("rigging: load test not signed")
            << "EVN-AVP" << JobValues{{"rigger_load_and_power_safe_signed", false}} << true;
        QTest::newRow("rigging: a certificate of blanks") << "EVN-AVP" << JobValues{{"safety_cert_ref", " "}} << true;
        QTest::newRow("rigging: no rate and no crew")
            << "EVN-AVP" << JobValues{{"rate_per_show_day", 0}, {"generator_and_crew_fee", 0}} << false;
        QTest::newRow("herd: vials not verified")
            << "VET-EQN" << JobValues{{"cold_chain_vial_verified", false}} << true;
        QTest::newRow("herd: a licence of blanks") << "VET-EQN" << JobValues{{"kvb_vet_license_ref", "  "}} << true;
        // A fee of -1 per head counts as 0, so with no callout fee there is nothing left to bill.
        // Had the negative been kept, the sum would be -180 and the refusal would come about by
        // another path.
        QTest::newRow("herd: no fees") << "VET-EQN"
                                       << JobValues{{"fee_per_head", -1}, {"vet_callout_and_cold_chain_fee", 0}}
                                       << false;
        QTest::newRow("borehole: no rate and no survey")
            << "WTR-DRL" << JobValues{{"rate_per_meter", 0}, {"hydro_survey_and_pump_test_fee", 0}} << false;
        QTest::newRow("borehole: a client of blanks")
            << "WTR-DRL" << JobValues{{"estate_or_farm_client", "   "}} << false;
        QTest::newRow("borehole: permit not verified")
            << "WTR-DRL" << JobValues{{"wra_permit_and_yield_log_verified", false}} << true;
        QTest::newRow("borehole: a permit of blanks") << "WTR-DRL" << JobValues{{"wra_permit_number", "  "}} << true;
        // The limit of 0.01 is tried in this group too, next to the row above that bills 0.02.
        QTest::newRow("carbon: a fee of exactly 0.01")
            << "CRB-MRV" << JobValues{{"price_per_tonne_co2e", 0}, {"mrv_audit_and_registry_fee", 0.01}} << false;
        QTest::newRow("carbon: not verified")
            << "CRB-MRV" << JobValues{{"independent_mrv_and_serial_retired", false}} << true;
        QTest::newRow("carbon: a serial of blanks")
            << "CRB-MRV" << JobValues{{"verra_registry_serial_ref", " "}} << true;
        QTest::newRow("lagging: certificate not verified")
            << "TRM-INS" << JobValues{{"dosh_pressure_vessel_cert_verified", false}} << true;
        QTest::newRow("lagging: a certificate of blanks")
            << "TRM-INS" << JobValues{{"dosh_boiler_cert_ref", "  "}} << true;
        // Negative rate and zero fee together: 140 square metres at a rate taken as 0 leave no
        // amount, and the first check refuses before the certificate is looked at.
        QTest::newRow("lagging: a negative rate and no fee")
            << "TRM-INS" << JobValues{{"rate_per_sqm", -6500}, {"dosh_hydro_test_and_refractory_fee", 0}} << false;
    }
    // The flag taken from the row is checked against the gate itself before the store is used, so
    // a row labelled wrongly fails at its source instead of passing for another reason.
    void refusalsStoreNothing()
    {
        QFETCH(QString, code);
        QFETCH(JobValues, values);
        QFETCH(bool, byGate);
        // QVERIFY inside this lambda returns from the lambda only, and a failure inside the shared
        // check returns only from that check. The code after it therefore has to ask whether the
        // test has already failed.
        onSignedOffOrRateJob(code, [&]<typename P>(P) {
            // Asks the gate directly, without the store. A row marked as the gate's must really be
            // turned away by it, otherwise the refusal seen below could have come from the first
            // check.
            if (byGate)
                QVERIFY(!industry::passesGate(checkedRecord(P::policy(), values)));
            // Filled by the shared check with the document billed once the gate is off. For a
            // first-check row no such bill is made, so its contents are not to be read in that
            // case.
            FinancialDocument billed;
            checkRefusalThenSwitchOff<P>(db(), values, byGate, &billed);
            // The rest applies to water rows that the gate refused and that then billed with it
            // off. The test for an earlier failure prevents a second, misleading report about a
            // document that was never filled. For a count of 3 the notes and the audit summary are
            // both expected to read "0 CFU".
            if (!byGate || QTest::currentTestFailed() || code != QLatin1String("BTL-WTR"))
                return;
            // A filling batch billed past its gate still shows the count it was sold at.
            QVERIFY2(billed.notes.contains("0 CFU")
                         && summariesOf(db(), QString::fromUtf8(P::policy().auditType)).join(u' ').contains("0 CFU"),
                     qPrintable(billed.notes));
        });
    }

    // The readers keep what is stored (counts too, below their floor, never raised); a count that
    // is not a whole JSON number within 32 bits, a value of another kind, or none, reads the
    // default; a flag is true only as a JSON true.
    void theReadersKeepWhatIsStored_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        // A default-constructed QVariant is invalid and stands for a key that is absent, which
        // differs from a key stored with the value 0 or an empty text. The check relies on this
        // difference to build the stored object.
        QTest::addColumn<QVariant>("stored"); // invalid: the key left out
        QTest::addColumn<QVariant>("read");
        // Billing would raise this count to one, but reading must not. If the reader applied the
        // floor, opening and saving a list would quietly change what was entered.
        QTest::newRow("translation: 0 words") << "TRN-CRT"
                                              << "word_count" << QVariant(0) << QVariant(0.0);
        QTest::newRow("translation: -4 words") << "TRN-CRT"
                                               << "word_count" << QVariant(-4) << QVariant(-4.0);
        // A fractional count is not cut down to 2; it is treated as unreadable and gives the
        // default of 3500. The next row does the same for "20" as text, so there is no conversion
        // from a string either.
        QTest::newRow("translation: 2.5 words") << "TRN-CRT"
                                                << "word_count" << QVariant(2.5) << QVariant(3500.0);
        QTest::newRow("translation: words as text") << "TRN-CRT"
                                                    << "word_count" << QVariant("20") << QVariant(3500.0);
        // 4294967296 is 2 to the power of 32. Forced into 32 bits it would wrap round to 0, which
        // looks like a valid entry, so the reader has to test the range before it converts.
        QTest::newRow("translation: past 32 bits") << "TRN-CRT"
                                                   << "word_count" << QVariant(4294967296.0) << QVariant(3500.0);
        QTest::newRow("translation: no words") << "TRN-CRT"
                                               << "word_count" << QVariant() << QVariant(3500.0);
        QTest::newRow("assay: 0 samples") << "ASY-LAB"
                                          << "samples_assayed" << QVariant(0) << QVariant(0.0);
        QTest::newRow("dialysis: -2 sessions") << "CLN-HPR"
                                               << "sessions_billed" << QVariant(-2) << QVariant(-2.0);
        QTest::newRow("dialysis: no sessions") << "CLN-HPR"
                                               << "sessions_billed" << QVariant() << QVariant(3.0);
        // Measured quantities are real numbers and not counts, so a fraction is kept where a count
        // would fall back to its default. The value lies below the billing floor of 0.25 and must
        // still be read as 0.1.
        QTest::newRow("drip: 0.1 acres") << "IRR-DRP"
                                         << "irrigated_acres" << QVariant(0.1) << QVariant(0.1);
        QTest::newRow("drip: no uniformity") << "IRR-DRP"
                                             << "emitter_uniformity_percent" << QVariant() << QVariant(93.5);
        // A negative volume is read back as it stands. Reading does not judge values; that is left
        // to the floor at billing time.
        QTest::newRow("biogas: a negative volume") << "BIO-GAS"
                                                   << "digester_volume_m3" << QVariant(-3) << QVariant(-3.0);
        QTest::newRow("charter: 0.2 hours") << "AVN-CHT"
                                            << "block_flight_hours" << QVariant(0.2) << QVariant(0.2);

        QTest::newRow("water: 0 cases as stored") << "BTL-WTR"
                                                  << "cases_produced" << QVariant(0) << QVariant(0);
        QTest::newRow("water: -4 cases as stored") << "BTL-WTR"
                                                   << "cases_produced" << QVariant(-4) << QVariant(-4);
        // The same 2.5 as in the translation row, here with the default of 500 cases.
        QTest::newRow("water: 2.5 cases read 500") << "BTL-WTR"
                                                   << "cases_produced" << QVariant(2.5) << QVariant(500);
        // Three thousand million is a whole number, but it lies beyond the signed 32-bit maximum
        // of 2147483647, so being whole is not enough and the default is read.
        QTest::newRow("water: 3e9 cases read 500") << "BTL-WTR"
                                                   << "cases_produced" << QVariant(3e9) << QVariant(500);
        // The coliform figure is a real number, so -1.5 is kept where a count would have been
        // replaced by its default. The expected texts may say "0 CFU", but the record keeps the
        // figure.
        QTest::newRow("water: a negative count as stored")
            << "BTL-WTR"
            << "coliform_cfu_per_100ml" << QVariant(-1.5) << QVariant(-1.5);
        // Here the default is 0, which is also a passing result, so a record stored without the
        // key is not held back by this figure when it is billed again.
        QTest::newRow("water: no count reads 0") << "BTL-WTR"
                                                 << "coliform_cfu_per_100ml" << QVariant() << QVariant(0);
        QTest::newRow("rigging: 0 days as stored") << "EVN-AVP"
                                                   << "show_days_booked" << QVariant(0) << QVariant(0);
        // The text "true" and, in the next row, the number 1 must both read as false. Being
        // lenient here would turn a badly stored value into a signed load test, so a doubtful
        // value has to fall on the side that keeps the gate shut.
        QTest::newRow("rigging: a flag stored as text reads false")
            << "EVN-AVP"
            << "rigger_load_and_power_safe_signed" << QVariant("true") << QVariant(false);
        QTest::newRow("rigging: a flag stored as 1 reads false")
            << "EVN-AVP"
            << "rigger_load_and_power_safe_signed" << QVariant(1) << QVariant(false);
        QTest::newRow("rigging: a true flag")
            << "EVN-AVP"
            << "rigger_load_and_power_safe_signed" << QVariant(true) << QVariant(true);
        QTest::newRow("herd: 0 animals as stored") << "VET-EQN"
                                                   << "animals_vaccinated" << QVariant(0) << QVariant(0);
        // A number in a text field reads as an empty text and is not turned into "1142". The gate
        // then refuses the record for lack of a licence.
        QTest::newRow("herd: a licence stored as a number reads empty")
            << "VET-EQN"
            << "kvb_vet_license_ref" << QVariant(1142) << QVariant("");
        QTest::newRow("borehole: 4 m as stored") << "WTR-DRL"
                                                 << "drilled_meters" << QVariant(4) << QVariant(4);
        // The figure shown in the billing texts as "0 tCO2e" has to be read back as 0.4, so the
        // rounding is confined to display.
        QTest::newRow("carbon: 0.4 t as stored") << "CRB-MRV"
                                                 << "verified_tonnes_co2e" << QVariant(0.4) << QVariant(0.4);
        QTest::newRow("lagging: 0.5 sqm as stored") << "TRM-INS"
                                                    << "insulated_area_sqm" << QVariant(0.5) << QVariant(0.5);
    }
    void theReadersKeepWhatIsStored()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, read);
        // The key is stored, read into the record and written out again, and the outcome is
        // compared as a JSON value. This covers the reader and the writer together; a key spelled
        // differently in the two would show up as a default value here.
        onSignedOffOrRateJob(code, [&]<typename P>(P) {
            QCOMPARE(rereadKey<typename P::Record>(key, stored), QJsonValue::fromVariant(read));
        });
    }

    // The writer's keys in the members' order: the translation's seal before its verification, the
    // irrigation project with no reference.
    void theWriterKeepsTheMembersOrder_data()
    {
        QTest::addColumn<QString>("code");
        // Listed in the order in which the writer must emit them, so swapping two entries is a
        // real change of expectation. The keys are spelled out by hand instead of being taken from
        // the codec, because otherwise a renamed key would alter both sides of the comparison at
        // once.
        QTest::addColumn<QStringList>("own"); // between the client and the document's number
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("document");
        // Five figures and texts and then one flag: this family's gate rests on the uniformity and
        // the signature, so there is no reference key to place after them.
        QTest::newRow("drip") << "IRR-DRP" << QStringList{"drip_line_and_fertigation_spec",
                                                          "irrigated_acres",
                                                          "cost_per_acre",
                                                          "fertigation_injector_fee",
                                                          "emitter_uniformity_percent",
                                                          "agronomist_handover_signed"}
                              << "irrigation_project_number"
                              << "farm_or_greenhouse_client"
                              << "invoice_doc_number";
        // Here the reference comes before the flag, the reverse of the assay, biogas, charter and
        // dialysis rows. Sorting this row into line with the others would make the test disagree
        // with the stored layout.
        QTest::newRow("translation") << "TRN-CRT" << QStringList{"language_pair_and_doc_spec",
                                                                 "word_count",
                                                                 "rate_per_word",
                                                                 "notary_apostille_stamp_fee",
                                                                 "sworn_translator_seal_ref",
                                                                 "notary_apostille_verified"}
                                     << "translation_job_number"
                                     << "client_or_law_firm"
                                     << "receipt_doc_number";
        QTest::newRow("assay") << "ASY-LAB" << QStringList{"mineral_and_method_spec",
                                                           "samples_assayed",
                                                           "fee_per_sample",
                                                           "bullion_cert_and_seal_fee",
                                                           "chain_of_custody_seal_intact",
                                                           "chief_assayer_sign_off_ref"}
                               << "assay_batch_number"
                               << "miner_or_bullion_client"
                               << "invoice_doc_number";
        QTest::newRow("biogas") << "BIO-GAS"
                                << QStringList{"digester_dome_and_chp_spec",    "digester_volume_m3",
                                               "cost_per_cubic_meter",          "chp_genset_and_scrubber_fee",
                                               "nema_gas_leak_pressure_passed", "nema_commissioning_ref"}
                                << "digester_project_number"
                                << "farm_or_agro_industrial_client"
                                << "invoice_doc_number";
        QTest::newRow("charter") << "AVN-CHT" << QStringList{"aircraft_tail_and_route_spec",
                                                             "block_flight_hours",
                                                             "rate_per_block_hour",
                                                             "landing_and_navigation_fees",
                                                             "kcaa_release_to_service_signed",
                                                             "kcaa_crs_and_flight_plan_ref"}
                                 << "charter_flight_number"
                                 << "passenger_or_safari_operator"
                                 << "receipt_doc_number";
        QTest::newRow("dialysis") << "CLN-HPR" << QStringList{"therapy_and_consumables_spec",
                                                              "sessions_billed",
                                                              "fee_per_session",
                                                              "lab_and_consumables_fee",
                                                              "specialist_rx_and_vitals_cleared",
                                                              "nephrologist_rx_ref"}
                                  << "session_job_number"
                                  << "patient_or_medical_panel_name"
                                  << "receipt_doc_number";
    }
    // The helper receives the record type and not the policy, since the order of keys can be
    // checked without billing. The number, client and document keys are passed apart from the list
    // because their places around it are common to the families.
    void theWriterKeepsTheMembersOrder()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, own);
        QFETCH(QString, number);
        QFETCH(QString, client);
        QFETCH(QString, document);
        onSignedOffOrRateJob(
            code, [&]<typename P>(P) { checkBilledOnceKeyOrder<typename P::Record>(number, client, own, document); });
    }

    // A record that comes without a currency takes the tenant's base currency, or "KES" where the
    // tenant has none, before the document and the audit summary use it.
    void anEmptyCurrencyIsTheTenants_data()
    {
        QTest::addColumn<QString>("code");
        // An empty base leaves the tenant without a currency of its own, which is how the fall
        // back to "KES" is reached. The two rows with "UGX" would also fail if that last resort
        // were used too early.
        QTest::addColumn<QString>("base"); // the tenant's
        QTest::addColumn<QString>("currency");
        QTest::newRow("water, in UGX") << "BTL-WTR"
                                       << "UGX"
                                       << "UGX";
        QTest::newRow("rigging, in UGX") << "EVN-AVP"
                                         << "UGX"
                                         << "UGX";
        QTest::newRow("carbon, no base currency") << "CRB-MRV"
                                                  << ""
                                                  << "KES";
        QTest::newRow("herd, no base currency") << "VET-EQN"
                                                << ""
                                                << "KES";
    }
    // The tenant's settings are saved before the record is billed, since the currency is looked up
    // at that point. The configuration is read, changed in one field and written back, so the
    // tenant's other settings stay as the fixture made them.
    void anEmptyCurrencyIsTheTenants()
    {
        QFETCH(QString, code);
        QFETCH(QString, base);
        QFETCH(QString, currency);
        TenantConfig config = db().tenantConfig();
        config.base_currency = base;
        QVERIFY(db().saveTenantConfig(config));
        onSignedOffOrRateJob(code, [&]<typename P>(P) {
            // The record starts from the defaults with the gate's evidence in place, then loses
            // its currency, so an unfilled currency is the one thing that sets it apart from a
            // normal bill.
            auto r = checkedRecord(P::policy(), {});
            r.currency.clear();
            FinancialDocument doc;
            QString error;
            QVERIFY2(P::bill(db(), r, true, &doc, &error), qPrintable(error));
            // The currency is checked in four places: the caller's own record, which billing
            // updates through the reference, the returned document, the stored copy, and the audit
            // summary. Filling it in too late would leave one of them empty while the others
            // looked right.
            QCOMPARE(r.currency, currency);
            QCOMPARE(doc.currency, currency);
            QCOMPARE(P::stored(db()).front().currency, currency);
            const QString summary = summariesOf(db(), QString::fromUtf8(P::policy().auditType)).join(u' ');
            // The fragment includes the separator before the currency and the bracket after the
            // amount, so that neither a stray empty currency nor a longer number can match by
            // accident. The amount is taken from the document and rounded to whole units as the
            // summary does.
            QVERIFY2(summary.contains(" · " + currency + ' ' + QString::number(doc.grand_total, 'f', 0) + ')'),
                     qPrintable(summary));
        });
    }

    // The filling batches and the micro-plant batches share "BTL-WTR", each list keeping its own
    // count: a tenant's first filling batch is BTL-WTR-0001 beside a micro-plant BTL-WTR-0001.
    void twoFamiliesUnderOneCodeCountApart()
    {
        // The micro-plant batch needs just its laboratory flag set for release here, while the
        // filling batch is built from its policy's default record, which already carries the
        // evidence for its own gate.
        BottledWaterMicroPlantBatch plant;
        plant.ozone_micro_lab_passed = true;
        QString error;
        QVERIFY2(db().qcReleaseAndStockWaterBatch("", plant, true, &error), qPrintable(error));
        QCOMPARE(plant.batch_number, QStringLiteral("BTL-WTR-0001"));
        BottledWaterFillingBatch filled = checkedRecord(industry::kFillingBatchPolicy, {});
        QVERIFY2(db().verifyMicrobialZeroAndInvoiceWater("", filled, true, nullptr, &error), qPrintable(error));
        QCOMPARE(filled.filling_batch_number, QStringLiteral("BTL-WTR-0001"));
        // A second batch is needed in each family. The first pair alone could pass if numbering
        // started from 0001 every time; reaching 0002 shows that each count moves on, and moves by
        // one in spite of the other family's batch in between.
        BottledWaterMicroPlantBatch secondPlant;
        secondPlant.ozone_micro_lab_passed = true;
        QVERIFY2(db().qcReleaseAndStockWaterBatch("", secondPlant, true, &error), qPrintable(error));
        QCOMPARE(secondPlant.batch_number, QStringLiteral("BTL-WTR-0002"));
        BottledWaterFillingBatch secondFilled = checkedRecord(industry::kFillingBatchPolicy, {});
        QVERIFY(db().verifyMicrobialZeroAndInvoiceWater("", secondFilled, true, nullptr, &error));
        QCOMPARE(secondFilled.filling_batch_number, QStringLiteral("BTL-WTR-0002"));
        // Two entries in each list show that the records are kept apart as well as the counts. Had
        // they shared one list, each getter would have four entries to deal with.
        QCOMPARE(db().getBottledWaterFillingBatches("").size(), std::size_t(2));
        QCOMPARE(db().getBottledWaterBatches("").size(), std::size_t(2));
    }

    // A write that fails (the document's, or the list's after the document and the event were
    // saved) takes the record, the document and the event with it, signals and commits nothing and
    // hands out no copy; once the list can be written the same record bills as the list's first.
    void aFailedWriteKeepsNothing_data()
    {
        QTest::addColumn<QString>("code");
        // Chooses which of two writes is made to fail. The document is written earlier and the
        // list later, so the second case is the harder one: there is already saved work that has
        // to be undone.
        QTest::addColumn<bool>("listWrite");  // else the document's
        QTest::addColumn<QString>("failure"); // the document's failure text
        QTest::newRow("drip") << "IRR-DRP" << false << "Failed to issue drip irrigation handover invoice.";
        QTest::newRow("translation") << "TRN-CRT" << false << "Failed to issue sworn translation receipt.";
        QTest::newRow("assay") << "ASY-LAB" << false << "Failed to issue mineral assay lab invoice.";
        QTest::newRow("biogas") << "BIO-GAS" << false << "Failed to issue biogas digester commissioning invoice.";
        QTest::newRow("charter") << "AVN-CHT" << false << "Failed to issue charter aviation receipt.";
        QTest::newRow("dialysis") << "CLN-HPR" << false << "Failed to issue dialysis/infusion therapy receipt.";

        // A pair gives two rows, one per kind of failure, so the row's title carries the kind as
        // well. The failure text is compared where the document's write fails; for the list the
        // test asks only that some error is reported.
        const QList<std::pair<const char*, const char*>> rateAndFee{
            {"BTL-WTR", "Failed to issue bottled water filling batch invoice."},
            {"EVN-AVP", "Failed to issue concert stage rigging receipt."},
            {"VET-EQN", "Failed to issue livestock veterinary receipt."},
            {"WTR-DRL", "Failed to issue borehole drilling handover invoice."},
            {"CRB-MRV", "Failed to issue carbon credit MRV settlement invoice."},
            {"TRM-INS", "Failed to issue thermal boiler lagging invoice."}};
        for (const auto& [code, failure] : rateAndFee) {
            QTest::addRow("%s: the document", code) << code << false << failure;
            QTest::addRow("%s: the list", code) << code << true << failure;
        }
        // The signed-off families have their document rows above, with their texts, and get their
        // list rows here from the shared list of codes. No text is expected for them, so an empty
        // one is passed to fill the column.
        for (const QString& code : kSignedOffCodes)
            QTest::addRow("%s: the list", qPrintable(code)) << code << true << QString();
    }
    void aFailedWriteKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(bool, listWrite);
        QFETCH(QString, failure);
        onSignedOffOrRateJob(code, [&]<typename P>(P) {
            // A broken documents table stops the bill at its first write. The shared helper then
            // checks the refusal and the exact failure text for a record that would otherwise have
            // been billed.
            if (!listWrite) {
                QVERIFY(breakTable(t->dbPath(), "documents"));
                checkFailedBillKeepsNothing<P>(db(), checkedRecord(P::policy(), {}), failure);
                return;
            }
            // The key under which the tenant's list is stored: the family's prefix followed by the
            // tenant opened in init(). If it did not match the real key, the triggers would never
            // fire, and the bill expected to fail would succeed and fail the test.
            const QString key = QLatin1String(P::policy().spec.family.prefix) + "t1";
            // A second connection to the same database file, used to plant and remove the fault
            // without going through the store. The path comes from the fixture.
            RawSqlite raw(t->dbPath());
            // The list may be written by an insert the first time or by an update later, so both
            // are blocked, for this one key alone. In SQLite, RAISE(ABORT) undoes the failing
            // statement but leaves the open transaction in place; the document and event written
            // before it disappear only if the store rolls back itself, which is what is being
            // tested. Both values go to arg() in one call, so the key is inserted as it is even if
            // it contained a placeholder.
            for (const char* on : {"INSERT", "UPDATE"})
                QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER list_fault_%1 BEFORE %1 ON secure_kv WHEN NEW.k = '%2' "
                                                "BEGIN SELECT RAISE(ABORT, 'fault'); END;")
                                     .arg(QLatin1String(on), key)));
            auto r = checkedRecord(P::policy(), {});
            FinancialDocument out;
            QString error;
            // The spies must exist before the bill is tried, because a spy records only what is
            // emitted after its creation. Both are expected to stay at 0: a listener told of a
            // change would reload data that has been rolled back.
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QSignalSpy committed(&db(), &VaultDatabase::vaultCommitted);
            QVERIFY(!P::bill(db(), r, true, &out, &error));
            QVERIFY(!error.isEmpty());
            // The output document must still be the empty one the caller passed in. A filled copy
            // could be printed or shown although no such document exists in the store.
            QVERIFY(out.id.isEmpty());
            // The caller's record must not keep the number of a document that was rolled back, or
            // the next attempt could be taken for one already billed. The field has a different
            // name from family to family, hence the pointer to member supplied by the policy.
            QVERIFY((r.*(P::policy().document)).isEmpty());
            QCOMPARE(changed.count(), 0);
            QCOMPARE(committed.count(), 0);
            // The three stores are checked in turn: documents, audit events and the family's list.
            // The first two were written before the fault struck, so finding them empty is the
            // evidence of a rollback.
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
            QVERIFY(P::stored(db()).empty());
            // Removes both faults so that the retry runs on an ordinary database. The list is then
            // read once more, to show that it is really empty and did not merely look so while
            // writing was blocked.
            QVERIFY(raw.exec("DROP TRIGGER list_fault_INSERT;") && raw.exec("DROP TRIGGER list_fault_UPDATE;"));
            QVERIFY(P::stored(db()).empty());
            // The same record is used again on purpose: the failed attempt must have left it fit
            // for billing. A null pointer is passed for the output document, so the call also
            // shows that the caller may decline a copy.
            QVERIFY2(P::bill(db(), r, true, nullptr, &error), qPrintable(error));
            // The number ends in 0001 and one document exists, so the failed attempt neither used
            // up a number nor left a second document behind.
            QCOMPARE(r.*(P::policy().spec.codec.number), code + "-0001");
            QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
        });
    }

    // Debits equal credits over each group's six default records (the client named, each gate's
    // evidence given, no method named). The signed-off six: the translation and dialysis receipts
    // on the M-Pesa till, the charter receipt at the bank, the three invoices owed on receivables.
    // The rate-and-fee six: the invoices on receivables, the rigging receipt on the bank by its
    // fallback, the herd's on the M-Pesa till. Sales take all, no tax and no other account moves.
    void theDefaultRecordsBalanceTheBooks_data()
    {
        QTest::addColumn<QStringList>("codes");
        // The sum of the group's six default bills. It is given apart from the account balances so
        // that a wrong amount and a wrong account can be told from each other when a row fails.
        QTest::addColumn<double>("billed");
        QTest::addColumn<AccountBalances>("expected");
        QTest::addColumn<QString>("balances");
        // The billed total is 820000 + 75000 + 127000 + 2420000 + 375000 + 44000 = 3861000.
        // Account 1020 takes 75000 + 44000 = 119000, 1010 the charter's 375000, and 1100 the three
        // invoices, 820000 + 127000 + 2420000 = 3367000. Those three add up to 3861000, matching
        // 4100. The text form lists the accounts in full, so an unexpected one would show.
        QTest::newRow("the signed-off six")
            << kSignedOffCodes << 3861000.0
            << AccountBalances{{"1020", 119000}, {"1010", 375000}, {"1100", 3367000}, {"4100", 3861000}}
            << "1010=375000.00 1020=119000.00 1100=3367000.00 4100=3861000.00";
        // The billed total is 175000 + 620000 + 95000 + 1900000 + 3680000 + 1100000 = 7570000. The
        // four invoices make 6855000 on 1100; with 620000 on 1010 and 95000 on 1020 that equals
        // the total. Sales are split between two accounts: the water's 175000 goes to 4000 and the
        // remaining 7395000 to 4100, so a family moved from goods to services changes this row.
        QTest::newRow("the rate-and-fee six")
            << kRateAndFeeCodes << 7570000.0
            // goods: the bottled water; the rest services
            << AccountBalances{{"1010", 620000}, {"1020", 95000}, {"1100", 6855000}, {"4000", 175000},
                               {"4100", 7570000 - 175000}}
            << "1010=620000.00 1020=95000.00 1100=6855000.00 4000=175000.00 4100=7395000.00";
    }
    void theDefaultRecordsBalanceTheBooks()
    {
        QFETCH(QStringList, codes);
        QFETCH(double, billed);
        QFETCH(AccountBalances, expected);
        QFETCH(QString, balances);
        // The dispatcher is a template and cannot be passed as a value by itself, so a small
        // generic lambda wraps it. The shared helper calls it with a code and a callable of its
        // own, and can thus bill families whose types it does not know.
        checkDefaultRecordsBalance(
            db(), codes, [](const QString& code, auto f) { onSignedOffOrRateJob(code, f); }, billed, expected,
            balances);
    }
};

// The generated moc file is included below because a class with Q_OBJECT is defined in this source
// file and not in a header. It has to come after the class, and without it the meta-object code
// would be missing and the program would not link.
ZUVENIKA_TEST_GUILESS_MAIN(TstSharedBillsC)
#include "tst_sharedbillsc.moc"
