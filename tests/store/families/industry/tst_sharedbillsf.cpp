// Oil mill batches, fibre links, seed lots, armoured escorts, desalination plants, asphalt sections,
// flour batches, IVF cycles and transformer services: each bills its worked amount on one line of
// quantity 1 at rate 0, an unpaid invoice on "Cash" or a paid receipt (the method given, else its
// own fallback); a quantity below its floor bills the floor while the texts and the stored record
// keep what was entered; a measured gate is tested on the value as stored, its bound passing; the
// readers keep the counts as stored; a document or an audit event that cannot be saved keeps
// nothing; the default records balance the books.
#include "IndustryJobValues.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/industry/MeasuredMillAndPlantJobs.h"
#include "store/frame/FamilyFields.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <cmath>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Picks the family by its code and hands f the type that goes with it, so one test body runs over
// nine record types. f is a template lambda whose unnamed argument only carries the type P;
// P::Record, P::policy(), P::bill() and P::stored() then do the work. The lambda has to return
// void, because a failing QCOMPARE or QVERIFY leaves by a bare return, and that return ends the
// lambda alone: the code after the call in the test still runs. A matching row must return as
// well, or control would fall through to the QFAIL.
template <typename F>
void onMeasuredJob(const QString& family, F f)
{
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

// The order matters: aFailedSaveKeepsNothing_data pairs these codes by position with its list of
// failure texts, so a code added or moved here has to be added or moved there too. Each code also
// needs its row in onMeasuredJob, or the loop over the defaults ends in QFAIL.
const QStringList kMillAndPlantCodes{"OIL-MIL", "FBR-OSP", "SED-HYB", "VIP-CIT", "STP-DES",
                         "RDW-ASP", "FRT-FLR", "IVF-CLN", "TRF-HVT"};

// The record the family's dialog would send: the client named, the gate's flag set and its
// reference typed, then the row's values.
template <typename P>
typename P::Record measuredRecord(const JobValues& values)
{
    // The row's values go in last, so a row can undo what is filled in here: the refusals blank
    // the client or the reference, or turn the gate's flag back to false, by naming that key.
    return jobRecord<P>(QStringLiteral("Pwani Holdings"), QStringLiteral("REF-52"), values, true);
}

// Reads the raw JSON kept for tenant t1, the tenant init() opens, without going through the
// family's reader, so a reader that altered a value could not hide it. A missing entry gives an
// empty array, since parsing an empty text yields a null document; the refusals rely on that to
// show nothing was stored.
QJsonArray storedArray(const VaultDatabase& db, const char* prefix)
{
    return QJsonDocument::fromJson(db.getSecret(QLatin1String(prefix) + "t1").toUtf8()).array();
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, not once per test function, so each row
// starts on its own fixture. The checks for exactly one document, one audit event and a number
// ending in -0001 hold only because of that.
class TstSharedBillsF : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Dereferences the fixture, so it may be used only after init() has made it and before
    // cleanup() drops it. The _data functions run outside that span and must not call it.
    VaultDatabase& db() { return t->store(); }

private slots:
    void init()
    {
        // A fixed UTC moment is handed to the fixture in place of the current time, so the run
        // does not depend on the day or the time zone of the machine.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The worked examples: the defaults, the floors billed while the texts show what was entered,
    // each measured bound passing, and with the switch off a value past its bound billed as typed.
    void theWorkedExamplesBill_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<JobValues>("values");
        // Does two jobs: it is the switch passed to bill() and also the answer expected from
        // passesGate(). A row with true must therefore hold a record that passes, and a row with
        // false one that would be refused, which is what shows the switch at work.
        QTest::addColumn<bool>("gate");
        // Left empty, the family's fallback is expected in paidBy for a receipt and "Cash" for an
        // invoice.
        QTest::addColumn<QString>("method");  // as passed (a receipt's)
        QTest::addColumn<QString>("paidBy");  // as the document holds it
        // A streamed value must have exactly the column's type or Qt Test stops the run, so the
        // amounts are written with a decimal point: 1410000 without one would be an int.
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("notes");   // found in the notes
        QTest::addColumn<QString>("line");    // found in the line's name
        QTest::addColumn<QString>("summary"); // found in the audit summary
        const auto u = [](const char* s) { return QString::fromUtf8(s); };
        // An empty JobValues leaves the sample values in place. The amount is 15 drums at 92,000
        // plus the fee of 30,000: 1,380,000 + 30,000 = 1,410,000.
        QTest::newRow("oil: 15 drums and the lab fee")
            << "OIL-MIL" << JobValues{} << true << "" << "Cash" << 1410000.0
            << u("Cold-Press Oil OIL-MIL-0001 (Extra-Virgin Cold-Press Avocado Oil · 200L Steel Drums · 15 drums · PV "
                 "4.2 meq · REF-52)")
            << u("OIL-MIL-0001 — Cold-Press Edible Oil Export Drums (15x · PV 4.2 meq)")
            << u("Dispatched OIL-MIL-0001 (Pwani Holdings · PV 4.2 meq · KES 1410000)");
        // The floor is one drum, so the bill is 1 × 92,000 + 30,000 = 122,000 and not the bare fee
        // of 30,000, while the three texts still say 0.
        QTest::newRow("oil: no drums bill one and show 0")
            << "OIL-MIL" << JobValues{{"drums_packed", 0}} << true << "" << "Cash" << 122000.0 << u(" · 0 drums · ")
            << "(0x · PV 4.2 meq)" << "KES 122000)";
        // A count below zero takes the same floor as 0. Multiplied as typed it would come to
        // -276,000 + 30,000, a negative bill.
        QTest::newRow("oil: a negative count bills one and shows it")
            << "OIL-MIL" << JobValues{{"drums_packed", -3}} << true << "" << "Cash" << 122000.0 << u(" · -3 drums · ")
            << "(-3x · " << "KES 122000)";
        // The oil gate sets an upper bound, and 10.0 itself passes; the refusal of 10.1 below
        // marks the other side of it.
        QTest::newRow("oil: a peroxide value of 10.0 passes")
            << "OIL-MIL" << JobValues{{"peroxide_value_meq_per_kg", 10.0}} << true << "" << "Cash" << 1410000.0
            << u(" · PV 10.0 meq · REF-52)") << "PV 10.0 meq)" << "PV 10.0 meq";
        QTest::newRow("oil: 12.0 billed with the switch off")
            << "OIL-MIL" << JobValues{{"peroxide_value_meq_per_kg", 12.0}} << false << "" << "Cash" << 1410000.0
            << "PV 12.0 meq" << "PV 12.0 meq)" << "PV 12.0 meq";
        // 2,400 m at 650 plus 140,000 for splicing makes 1,700,000. No method is passed, so this
        // receipt falls back on "Bank Transfer".
        QTest::newRow("fibre: 2,400 m and splicing, by bank transfer")
            << "FBR-OSP" << JobValues{} << true << "" << "Bank Transfer" << 1700000.0
            << u("Fiber OSP FBR-OSP-0001 (96-Core Armored Duct · 2.4km Trench + 48 Fusion Splices · 2400m · OTDR 0.22 "
                 "dB/km · REF-52)")
            << u("FBR-OSP-0001 — Underground Fiber Trenching & Fusion Splicing (2400m)")
            << u("Handed over FBR-OSP-0001 (Pwani Holdings · 0.22 dB/km · KES 1700000)");
        // Here the floor is 10 m: 10 × 650 + 140,000 = 146,500, where the 4 m entered would have
        // made 142,600.
        QTest::newRow("fibre: 4 m bill 10 and show 4")
            << "FBR-OSP" << JobValues{{"trenched_meters", 4}} << true << "Cash" << "Cash" << 146500.0
            << u(" · 4m · OTDR") << "(4m)" << "KES 146500)";
        // A length above the floor is billed unrounded: 12.4 × 650 = 8,060, plus 140,000 gives
        // 148,060. Only the texts round to whole metres. The method of one blank shows that the
        // fallback is for an empty method: a blank is neither trimmed nor replaced.
        QTest::newRow("fibre: 12.4 m bill 12.4 and show 12, a method of one blank kept")
            << "FBR-OSP" << JobValues{{"trenched_meters", 12.4}} << true << " " << " " << 148060.0 << u(" · 12m · ")
            << "(12m)" << "KES 148060)";
        QTest::newRow("fibre: an attenuation of 0.35 passes")
            << "FBR-OSP" << JobValues{{"otdr_attenuation_db_per_km", 0.35}} << true << "" << "Bank Transfer"
            << 1700000.0 << "OTDR 0.35 dB/km" << "(2400m)" << u("· 0.35 dB/km ·");
        QTest::newRow("fibre: 0.5 billed with the switch off, shown 0.50")
            << "FBR-OSP" << JobValues{{"otdr_attenuation_db_per_km", 0.5}} << false << "" << "Bank Transfer"
            << 1700000.0 << "OTDR 0.50 dB/km" << "(2400m)" << u("· 0.50 dB/km ·");
        // 2,500 packets at 560 plus 80,000 for the tags. The row with no packets bills one: 560 +
        // 80,000 = 80,560.
        QTest::newRow("seed: 2,500 packets and the tags")
            << "SED-HYB" << JobValues{} << true << "" << "Cash" << 1480000.0
            << u("Hybrid Seed Lot SED-HYB-0001 (H614D Highland Maize Hybrid · 2kg Dressed Bags · 2500 pkts · Germ 92.5% "
                 "· REF-52)")
            << u("SED-HYB-0001 — Certified Hybrid Seed Lot (2500 packets · 92.5% Germ)")
            << u("Dispatched SED-HYB-0001 (Pwani Holdings · 92.5% Germ · KES 1480000)");
        QTest::newRow("seed: no packets bill one and show 0")
            << "SED-HYB" << JobValues{{"packets_dispatched", 0}} << true << "" << "Cash" << 80560.0 << u(" · 0 pkts · ")
            << "(0 packets · " << "KES 80560)";
        // Germination has a lower bound, the other way round from peroxide and attenuation: 85.0
        // passes and anything less is refused.
        QTest::newRow("seed: a germination of 85.0 passes")
            << "SED-HYB" << JobValues{{"germination_rate_percent", 85.0}} << true << "" << "Cash" << 1480000.0
            << "Germ 85.0% " << "85.0% Germ)" << u("· 85.0% Germ ·");
        QTest::newRow("seed: 70.0 billed with the switch off")
            << "SED-HYB" << JobValues{{"germination_rate_percent", 70.0}} << false << "" << "Cash" << 1480000.0
            << "Germ 70.0% " << "70.0% Germ)" << "70.0% Germ";
        // Five shifts at 64,000 plus 45,000 of insurance make 365,000; with 0 shifts the floor of
        // one gives 109,000.
        QTest::newRow("escort: five shifts and the insurance, by bank transfer")
            << "VIP-CIT" << JobValues{} << true << "" << "Bank Transfer" << 365000.0
            << u("Armored Escort VIP-CIT-0001 (B6 Armored Land Cruiser + 4 PSRA Close-Protection Guards · 5 shifts · "
                 "PSRA REF-52)")
            << u("VIP-CIT-0001 — Armored VIP / CIT Escort & Vault Insurance (5 shifts)")
            << u("Cleared VIP-CIT-0001 (Pwani Holdings · REF-52 · KES 365000)");
        QTest::newRow("escort: no shifts bill one and show 0")
            << "VIP-CIT" << JobValues{{"escort_shifts_billed", 0}} << true << "" << "Bank Transfer" << 109000.0
            << u(" · 0 shifts · ") << "(0 shifts)" << "KES 109000)";
        // The floor applies to the quantity, not to the rate: 5 × 0 + 45,000 is billed as it
        // comes, since the fee alone still makes an amount to charge. The "M-Pesa" passed here
        // stands in place of the family's own "Bank Transfer".
        QTest::newRow("escort: no rate bills the insurance")
            << "VIP-CIT" << JobValues{{"rate_per_shift", 0}} << true << "M-Pesa" << "M-Pesa" << 45000.0 << "5 shifts"
            << "(5 shifts)" << "KES 45000)";
        QTest::newRow("escort: not briefed, billed with the switch off")
            << "VIP-CIT" << JobValues{{"psra_licensed_and_briefed", false}} << false << "" << "Bank Transfer"
            << 365000.0 << "PSRA REF-52)" << "(5 shifts)" << "KES 365000)";
        QTest::newRow("plant: 100 m³/day and the skid")
            << "STP-DES" << JobValues{} << true << "" << "Cash" << 3650000.0
            << u("RO/STP Plant STP-DES-0001 (100 m³/day Brackish RO Skid + MBBR Wastewater STP · 100 m3/d · TDS 280 ppm "
                 "· REF-52)")
            << u("STP-DES-0001 — RO Desalination & Wastewater STP Plant (100 m3/day · 280 ppm)")
            << u("Commissioned STP-DES-0001 (Pwani Holdings · 280 ppm · KES 3650000)");
        // The floor is 5 m³ a day: 5 × 32,000 + 450,000 = 610,000, against 514,000 for the 2
        // entered.
        QTest::newRow("plant: a capacity of 2 bills 5 and shows 2")
            << "STP-DES" << JobValues{{"capacity_m3_per_day", 2}} << true << "" << "Cash" << 610000.0
            << u(" · 2 m3/d · ") << "(2 m3/day · " << "KES 610000)";
        // Shows that the amount is not worked from the rounded text: 7.6 × 32,000 + 450,000 =
        // 693,200, where the 8 shown would give 706,000.
        QTest::newRow("plant: 7.6 bills 7.6 and shows 8")
            << "STP-DES" << JobValues{{"capacity_m3_per_day", 7.6}} << true << "" << "Cash" << 693200.0
            << u(" · 8 m3/d · ") << "(8 m3/day · " << "KES 693200)";
        QTest::newRow("plant: a TDS of 500 passes")
            << "STP-DES" << JobValues{{"permeate_tds_ppm", 500}} << true << "" << "Cash" << 3650000.0 << "TDS 500 ppm"
            << "500 ppm)" << u("· 500 ppm ·");
        QTest::newRow("plant: 900 billed with the switch off")
            << "STP-DES" << JobValues{{"permeate_tds_ppm", 900}} << false << "" << "Cash" << 3650000.0 << "TDS 900 ppm"
            << "900 ppm)" << u("· 900 ppm ·");
        // 3,200 sqm at 2,400 plus 320,000 for tack and markings make 8,000,000. The next row bills
        // its floor of 10 sqm, 24,000 + 320,000 = 344,000.
        QTest::newRow("asphalt: 3,200 sqm and the markings")
            << "RDW-ASP" << JobValues{} << true << "" << "Cash" << 8000000.0
            << u("Asphalt Paving RDW-ASP-0001 (50mm Hot-Mix Asphalt Concrete + Thermoplastic Markings · 3200 sqm · MDD "
                 "98.6% · REF-52)")
            << u("RDW-ASP-0001 — Hot-Mix Asphalt Paving & Road Marking (3200 sqm · 98.6% MDD)")
            << u("Billed RDW-ASP-0001 (Pwani Holdings · 98.6% MDD · KES 8000000)");
        QTest::newRow("asphalt: 6 sqm bill 10 and show 6")
            << "RDW-ASP" << JobValues{{"paved_area_sqm", 6}} << true << "" << "Cash" << 344000.0 << u(" · 6 sqm · ")
            << "(6 sqm · " << "KES 344000)";
        QTest::newRow("asphalt: a compaction of 98.0 passes")
            << "RDW-ASP" << JobValues{{"compaction_mdd_percent", 98.0}} << true << "" << "Cash" << 8000000.0
            << "MDD 98.0% " << "98.0% MDD)" << u("· 98.0% MDD ·");
        QTest::newRow("asphalt: 95.0 billed with the switch off")
            << "RDW-ASP" << JobValues{{"compaction_mdd_percent", 95}} << false << "" << "Cash" << 8000000.0
            << "MDD 95.0% " << "95.0% MDD)" << u("· 95.0% MDD ·");
        QTest::newRow("flour: 25 t and the premix")
            << "FRT-FLR" << JobValues{} << true << "" << "Cash" << 2100000.0
            << u("Fortified Flour FRT-FLR-0001 (Grade-1 Fortified Wheat Flour · 24kg Bales · Vitamin-A/Iron · 25.0 MT "
                 "· REF-52)")
            << u("FRT-FLR-0001 — Fortified Flour Mill Batch & KEBS Assay (25.0 MT)")
            << u("Dispatched FRT-FLR-0001 (Pwani Holdings · REF-52 · KES 2100000)");
        // The floor is one whole tonne, so 0.4 t costs 82,000 + 50,000 = 132,000 and not 82,800.
        QTest::newRow("flour: 0.4 t bill one and show 0.4")
            << "FRT-FLR" << JobValues{{"metric_tonnes_milled", 0.4}} << true << "" << "Cash" << 132000.0
            << u(" · 0.4 MT · ") << "(0.4 MT)" << "KES 132000)";
        // 12.24 × 82,000 + 50,000 = 1,053,680. Billing the 12.2 shown in the texts would lose
        // 3,280.
        QTest::newRow("flour: 12.24 t bill as they stand and show 12.2")
            << "FRT-FLR" << JobValues{{"metric_tonnes_milled", 12.24}} << true << "" << "Cash" << 1053680.0
            << u(" · 12.2 MT · ") << "(12.2 MT)" << "KES 1053680)";
        QTest::newRow("flour: the assay not passed, billed with the switch off")
            << "FRT-FLR" << JobValues{{"vitamin_a_and_iron_assay_passed", false}} << false << "" << "Cash"
            << 2100000.0 << "25.0 MT" << "(25.0 MT)" << "REF-52";
        QTest::newRow("ivf: one cycle and the lab, by M-Pesa")
            << "IVF-CLN" << JobValues{} << true << "" << "M-Pesa" << 505000.0
            << u("IVF Cycle IVF-CLN-0001 (ICSI Stimulation Cycle + Blastocyst Culture + Cryo Storage · Witness "
                 "REF-52)")
            << u("IVF-CLN-0001 — IVF Stimulation, Embryology Lab & Cryo (1 cycle)")
            << u("Settled IVF-CLN-0001 (Pwani Holdings · REF-52 · KES 505000)");
        // Three cycles at 420,000 plus the lab fee charged once: 1,260,000 + 85,000 = 1,345,000.
        QTest::newRow("ivf: three cycles") << "IVF-CLN" << JobValues{{"cycles_billed", 3}} << true << "Cash" << "Cash"
                                           << 1345000.0 << "Witness REF-52)" << "(3 cycle)" << "KES 1345000)";
        QTest::newRow("ivf: no cycles bill one and show 0")
            << "IVF-CLN" << JobValues{{"cycles_billed", 0}} << true << "" << "M-Pesa" << 505000.0 << "Witness REF-52)"
            << "(0 cycle)" << "KES 505000)";
        QTest::newRow("transformer: 1,800 L and the tests, by bank transfer")
            << "TRF-HVT" << JobValues{} << true << "" << "Bank Transfer" << 420000.0
            << u("HV Transformer TRF-HVT-0001 (2.5 MVA 33/11kV Transformer · Vacuum Oil Dehydration + Bushings · "
                 "1800L · BDV 68.5 kV · REF-52)")
            << u("TRF-HVT-0001 — HV Transformer Oil Dehydration & BDV Test (1800L · 68.5 kV)")
            << u("Energized TRF-HVT-0001 (Pwani Holdings · 68.5 kV · KES 420000)");
        // The floor is 50 L: 50 × 160 + 132,000 = 140,000, against 135,200 for the 20 L entered.
        QTest::newRow("transformer: 20 L bill 50 and show 20")
            << "TRF-HVT" << JobValues{{"oil_liters_filtered", 20}} << true << "" << "Bank Transfer" << 140000.0
            << u(" · 20L · ") << "(20L · 68.5 kV)" << "KES 140000)";
        QTest::newRow("transformer: a breakdown of 60.0 passes")
            << "TRF-HVT" << JobValues{{"dielectric_breakdown_kv", 60.0}} << true << "" << "Bank Transfer" << 420000.0
            << "BDV 60.0 kV" << "60.0 kV)" << u("· 60.0 kV ·");
        QTest::newRow("transformer: 40.0 billed with the switch off")
            << "TRF-HVT" << JobValues{{"dielectric_breakdown_kv", 40}} << false << "" << "Bank Transfer" << 420000.0
            << "BDV 40.0 kV" << "40.0 kV)" << u("· 40.0 kV ·");
    }
    // Bills one record on an empty store and follows it through each place it leaves a trace: the
    // record in hand, the document, the audit event, the stored JSON and the family's own reader.
    void theWorkedExamplesBill()
    {
        QFETCH(QString, code);
        QFETCH(JobValues, values);
        QFETCH(bool, gate);
        QFETCH(QString, method);
        QFETCH(QString, paidBy);
        QFETCH(double, amount);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        onMeasuredJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            // An invoice and a receipt differ in how the document is marked and paid, so the kind
            // is taken from the policy and passed to the document check below, not repeated in
            // each row.
            const bool receipt = P::policy().variant == industry::Variant::Receipt;
            auto r = measuredRecord<P>(values);
            QCOMPARE(industry::passesGate(r), gate);
            // Taken before billing because bill() writes into r: the number, the status and the
            // document's number are set there. This copy is the only witness of what was typed.
            const QJsonObject entered = R::toJson(r);
            FinancialDocument out;
            QString error;
            // The spy has to exist before bill() is called, or it would miss the signal. The count
            // of 1 means the record, the document and the audit event are announced together, not
            // one by one.
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QVERIFY2(P::bill(db(), r, gate, method, &out, &error), qPrintable(error));
            QCOMPARE(changed.count(), 1);
            QCOMPARE(r.*(P::policy().spec.codec.number), code + "-0001");
            QCOMPARE(r.status, QString::fromUtf8(P::policy().spec.initialStatus));
            const QList<FinancialDocument> docs = db().getDocuments("t1", QString());
            QCOMPARE(docs.size(), 1);
            const FinancialDocument& doc = docs.front();
            // Three copies of the document's number must agree: the one in the store, the one
            // handed back through out, and, below, the one kept on the record as its link to the
            // document.
            QCOMPARE(doc.doc_number, out.doc_number);
            QCOMPARE(r.*(P::policy().document), doc.doc_number);
            // The amount is passed twice because the line has quantity 1: what the line charges
            // and what the document totals are the same figure, whatever quantity was worked out
            // behind it.
            checkOneLineDocument(doc, receipt, paidBy, QStringLiteral("Pwani Holdings"), amount, 1, amount,
                                 P::policy().lines[0].unit);
            const DocumentLineItem& item = doc.line_items.front();
            QVERIFY2(doc.notes.contains(notes), qPrintable(doc.notes));
            QVERIFY2(item.name.contains(line), qPrintable(item.name));
            const QStringList audited = summariesOf(db(), P::policy().auditType);
            QCOMPARE(audited.size(), 1);
            QVERIFY2(audited.front().contains(summary), qPrintable(audited.front()));
            // The stored record keeps what was entered, not what was billed.
            const QJsonArray stored = storedArray(db(), P::policy().spec.family.prefix);
            QCOMPARE(stored.size(), 1);
            // Compares with the copy taken before billing. If bill() raised the count inside r
            // itself, say from 0 drums to 1, the comparison of the stored object with r below
            // would still agree; this loop is the check that catches it.
            for (const QString& key : values.keys())
                QCOMPARE(stored.at(0).toObject().value(key), entered.value(key));
            // The whole object has to match r as it stands after billing, so the number, the
            // status and the document's number were set before the record was saved and not only
            // in memory.
            QCOMPARE(stored.at(0).toObject(), R::toJson(r));
            // Reads the record back through the family's reader and writes it out again, which
            // shows that loading does not raise a count either: 0 drums stored come back as 0.
            const auto kept = P::stored(db());
            QCOMPARE(kept.size(), std::size_t(1));
            QCOMPARE(R::toJson(kept.front()), R::toJson(r));
        });
    }

    // A refused record stores nothing and keeps what it held; the first check is given before the
    // gate's; a measured value just past its bound is refused although its text would round it
    // onto the bound; with the switch off the same record is billed.
    void refusalsStoreNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<JobValues>("values");
        // Chooses which of the policy's two refusal texts is expected. For a row with true the
        // test also asserts beforehand that the gate fails, and afterwards that the same record is
        // billed with the switch off.
        QTest::addColumn<bool>("byGate"); // else by the first check
        QTest::newRow("oil: peroxide 10.1") << "OIL-MIL" << JobValues{{"peroxide_value_meq_per_kg", 10.1}} << true;
        // A reference made of blanks counts as missing, so the gate refuses it although the
        // peroxide value itself passes.
        QTest::newRow("oil: a certificate of blanks") << "OIL-MIL" << JobValues{{"oil_lab_coa_cert_ref", "   "}}
                                                      << true;
        // 15 × 0 + 0 leaves nothing to bill, which the first check refuses. One of the two amounts
        // is enough to pass it, as the escort billed for its insurance alone shows.
        QTest::newRow("oil: no price and no fee")
            << "OIL-MIL" << JobValues{{"price_per_drum", 0}, {"nitrogen_flush_and_ffa_lab_fee", 0}} << false;
        // Both checks would refuse this record. Expecting the first one's text pins their order:
        // the missing buyer is reported before the peroxide value is looked at.
        QTest::newRow("oil: no buyer and peroxide 12")
            << "OIL-MIL" << JobValues{{"export_buyer_or_food_processor", "  "}, {"peroxide_value_meq_per_kg", 12}}
            << false;
        // The gate compares the number, not its text: 0.351 prints as 0.35 with two decimals, and
        // a gate working on the printed value would let it pass.
        QTest::newRow("fibre: attenuation 0.351 shown as 0.35")
            << "FBR-OSP" << JobValues{{"otdr_attenuation_db_per_km", 0.351}} << true;
        QTest::newRow("fibre: no handover reference") << "FBR-OSP" << JobValues{{"cak_row_handover_ref", ""}} << true;
        // The total is 2,400 × 0 + 0.01 = 0.01, above zero and still refused by the first check,
        // so a test for a plain zero would not be enough.
        QTest::newRow("fibre: a rate of 0 and a fee of 0.01")
            << "FBR-OSP" << JobValues{{"rate_per_meter", 0}, {"fusion_splicing_and_otdr_fee", 0.01}} << false;
        QTest::newRow("seed: germination 84.96 shown as 85.0")
            << "SED-HYB" << JobValues{{"germination_rate_percent", 84.96}} << true;
        QTest::newRow("seed: a tag of blanks") << "SED-HYB" << JobValues{{"kephis_lot_cert_tag_ref", " "}} << true;
        // The flag and the reference are both needed. This row has the reference without the flag,
        // and the next has the flag with a reference of blanks.
        QTest::newRow("escort: not briefed, the clearance given")
            << "VIP-CIT" << JobValues{{"psra_licensed_and_briefed", false}} << true;
        QTest::newRow("escort: briefed, a clearance of blanks")
            << "VIP-CIT" << JobValues{{"psra_guard_clearance_ref", "   "}} << true;
        QTest::newRow("escort: no rate and no insurance")
            << "VIP-CIT" << JobValues{{"rate_per_shift", 0}, {"armored_vault_insurance_fee", 0}} << false;
        QTest::newRow("plant: TDS 500.4 shown as 500") << "STP-DES" << JobValues{{"permeate_tds_ppm", 500.4}} << true;
        QTest::newRow("plant: no compliance reference") << "STP-DES"
                                                        << JobValues{{"nema_effluent_compliance_ref", ""}} << true;
        QTest::newRow("asphalt: compaction 97.96 shown as 98.0")
            << "RDW-ASP" << JobValues{{"compaction_mdd_percent", 97.96}} << true;
        QTest::newRow("asphalt: no sign-off") << "RDW-ASP" << JobValues{{"resident_engineer_sign_off_ref", ""}}
                                              << true;
        QTest::newRow("flour: the assay not passed, the lot sealed")
            << "FRT-FLR" << JobValues{{"vitamin_a_and_iron_assay_passed", false}} << true;
        QTest::newRow("flour: a lot seal of blanks") << "FRT-FLR" << JobValues{{"kebs_fortification_lot_ref", "  "}}
                                                     << true;
        QTest::newRow("ivf: not witnessed, the log given")
            << "IVF-CLN" << JobValues{{"double_witness_and_consent_signed", false}} << true;
        QTest::newRow("ivf: no witness log") << "IVF-CLN" << JobValues{{"kmpdc_witness_log_ref", ""}} << true;
        // One cycle at -420,000 and no lab fee make a negative total, which the first check
        // refuses just as it does a total of zero.
        QTest::newRow("ivf: a negative fee and no lab fee")
            << "IVF-CLN" << JobValues{{"fee_per_ivf_cycle", -420000}, {"embryology_lab_and_cryo_fee", 0}} << false;
        QTest::newRow("transformer: breakdown 59.96 shown as 60.0")
            << "TRF-HVT" << JobValues{{"dielectric_breakdown_kv", 59.96}} << true;
        QTest::newRow("transformer: no sign-off") << "TRF-HVT" << JobValues{{"epra_substation_sign_off_ref", ""}}
                                                  << true;
    }
    // Bills with the switch on, expects a refusal that leaves no trace, then tries again with the
    // switch off. The second try tells the two refusals apart: the gate can be switched off, the
    // first check cannot.
    void refusalsStoreNothing()
    {
        QFETCH(QString, code);
        QFETCH(JobValues, values);
        QFETCH(bool, byGate);
        onMeasuredJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            auto r = measuredRecord<P>(values);
            const QJsonObject before = R::toJson(r);
            // Asserted only for the gate's rows. A row refused by the first check may fail the
            // gate as well, as the one with no buyer and a peroxide value of 12 does, so nothing
            // is claimed about it here.
            if (byGate)
                QVERIFY(!industry::passesGate(r));
            QString error;
            QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
            QVERIFY(!P::bill(db(), r, true, nullptr, &error));
            QCOMPARE(error, QString::fromUtf8(byGate ? P::policy().gate.text : P::policy().firstCheck));
            // The line above compares with the policy's own text and would still agree if the two
            // texts were swapped in the policy. The opening words tell them apart.
            QVERIFY(error.contains(QLatin1String(byGate ? "Gate Blocked:" : "Enter ")));
            // A refused record must come back as it went in, with no number taken and no status
            // changed, so the same record can be corrected and sent again.
            QCOMPARE(R::toJson(r), before);
            QCOMPARE(changed.count(), 0);
            QVERIFY(storedArray(db(), P::policy().spec.family.prefix).isEmpty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
            // With the switch off the first check still refuses, with the same text. The return
            // ends the lambda, since a record of this kind has no billing to look at.
            if (!byGate) {
                QVERIFY(!P::bill(db(), r, false, nullptr, &error));
                QCOMPARE(error, QString::fromUtf8(P::policy().firstCheck));
                return;
            }
            // The same r, untouched since the refusal, is now billed, which proves the gate alone
            // stood in the way.
            QVERIFY2(P::bill(db(), r, false, nullptr, &error), qPrintable(error));
            QCOMPARE(storedArray(db(), P::policy().spec.family.prefix).at(0).toObject(), R::toJson(r));
            // The offending value stays as it was: a germination of 84.96 billed with the switch
            // off is kept as 84.96, neither rounded nor moved to the bound.
            for (const QString& key : values.keys())
                QCOMPARE(R::toJson(r).value(key), before.value(key));
        });
    }

    // The readers keep what is stored: a count is read only from a whole JSON number and never
    // raised; a missing measured value reads its sample.
    void theReadersKeepWhatIsStored_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        // Holds a QVariant so that one column can carry a whole number, a fraction, a text or
        // nothing at all; an invalid one stands for a key that is absent.
        QTest::addColumn<QVariant>("stored"); // invalid: the key left out
        QTest::addColumn<double>("read");
        QTest::newRow("oil: 0 drums read 0") << "OIL-MIL" << "drums_packed" << QVariant(0) << 0.0;
        QTest::newRow("oil: -3 drums read -3") << "OIL-MIL" << "drums_packed" << QVariant(-3) << -3.0;
        // A fraction is not cut down to 2: the reader gives up the value and takes the sample of
        // 15, the same as for a missing key.
        QTest::newRow("oil: 2.5 drums read 15") << "OIL-MIL" << "drums_packed" << QVariant(2.5) << 15.0;
        QTest::newRow("oil: no drums read 15") << "OIL-MIL" << "drums_packed" << QVariant() << 15.0;
        QTest::newRow("oil: no peroxide reads 4.2") << "OIL-MIL" << "peroxide_value_meq_per_kg" << QVariant() << 4.2;
        QTest::newRow("fibre: 4 m read 4") << "FBR-OSP" << "trenched_meters" << QVariant(4) << 4.0;
        QTest::newRow("fibre: no attenuation reads 0.22") << "FBR-OSP" << "otdr_attenuation_db_per_km" << QVariant()
                                                          << 0.22;
        QTest::newRow("seed: no packets read 2,500") << "SED-HYB" << "packets_dispatched" << QVariant() << 2500.0;
        // The text "40" is not converted to a number, so the sample is read and not 40.
        QTest::newRow("seed: a text reads 2,500") << "SED-HYB" << "packets_dispatched" << QVariant("40") << 2500.0;
        QTest::newRow("escort: 0 shifts read 0") << "VIP-CIT" << "escort_shifts_billed" << QVariant(0) << 0.0;
        // 4294967296 is 2 to the power 32. Forced into 32 bits it would turn into 0, which looks
        // like a real count; the sample of 5 shows it was rejected instead.
        QTest::newRow("escort: past 32 bits reads 5")
            << "VIP-CIT" << "escort_shifts_billed" << QVariant(4294967296.0) << 5.0;
        // Below the billing floor of 5, yet read as 2: the floor belongs to the bill and must not
        // creep into the reader, or reopening a record would change what was entered.
        QTest::newRow("plant: 2 m³/day read 2") << "STP-DES" << "capacity_m3_per_day" << QVariant(2) << 2.0;
        QTest::newRow("asphalt: a negative area as stored") << "RDW-ASP" << "paved_area_sqm" << QVariant(-6) << -6.0;
        QTest::newRow("flour: 0.4 t read 0.4") << "FRT-FLR" << "metric_tonnes_milled" << QVariant(0.4) << 0.4;
        QTest::newRow("ivf: 0 cycles read 0") << "IVF-CLN" << "cycles_billed" << QVariant(0) << 0.0;
        QTest::newRow("ivf: no cycles read 1") << "IVF-CLN" << "cycles_billed" << QVariant() << 1.0;
        QTest::newRow("transformer: 20 L read 20") << "TRF-HVT" << "oil_liters_filtered" << QVariant(20) << 20.0;
        QTest::newRow("transformer: no breakdown reads 68.5") << "TRF-HVT" << "dielectric_breakdown_kv" << QVariant()
                                                              << 68.5;
    }
    void theReadersKeepWhatIsStored()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(double, read);
        onMeasuredJob(code, [&]<typename P>(P) { QCOMPARE(readBack<typename P::Record>(key, stored), read); });
    }

    // The writer's keys in the members' order.
    void theWriterKeepsTheMembersOrder_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("keys"); // from the number to the document's number
        QTest::newRow("oil") << "OIL-MIL"
                             << QStringList{"oil_batch_number", "export_buyer_or_food_processor",
                                            "oil_grade_and_drum_spec", "drums_packed", "price_per_drum",
                                            "nitrogen_flush_and_ffa_lab_fee", "peroxide_value_meq_per_kg",
                                            "oil_lab_coa_cert_ref", "invoice_doc_number"};
        QTest::newRow("fibre") << "FBR-OSP"
                               << QStringList{"fiber_job_number", "telco_or_isp_client", "route_and_core_count_spec",
                                              "trenched_meters", "rate_per_meter", "fusion_splicing_and_otdr_fee",
                                              "otdr_attenuation_db_per_km", "cak_row_handover_ref",
                                              "receipt_doc_number"};
        QTest::newRow("seed") << "SED-HYB"
                              << QStringList{"seed_lot_number", "agro_dealer_or_coop_buyer",
                                             "hybrid_variety_and_pack_spec", "packets_dispatched", "price_per_packet",
                                             "seed_dressing_and_kephis_tag_fee", "germination_rate_percent",
                                             "kephis_lot_cert_tag_ref", "invoice_doc_number"};
        QTest::newRow("escort") << "VIP-CIT"
                                << QStringList{"escort_order_number", "bank_or_diplomatic_client",
                                               "armored_fleet_and_route_spec", "escort_shifts_billed",
                                               "rate_per_shift", "armored_vault_insurance_fee",
                                               "psra_licensed_and_briefed", "psra_guard_clearance_ref",
                                               "receipt_doc_number"};
        QTest::newRow("plant") << "STP-DES"
                               << QStringList{"plant_commission_number", "resort_or_industrial_park",
                                              "membrane_and_stp_capacity_spec", "capacity_m3_per_day",
                                              "cost_per_m3_capacity", "scada_and_membrane_skid_fee",
                                              "permeate_tds_ppm", "nema_effluent_compliance_ref",
                                              "invoice_doc_number"};
        QTest::newRow("asphalt") << "RDW-ASP"
                                 << QStringList{"road_section_number", "authority_or_main_contractor",
                                                "paving_and_marking_spec", "paved_area_sqm", "rate_per_sqm",
                                                "bitumen_tack_and_marking_fee", "compaction_mdd_percent",
                                                "resident_engineer_sign_off_ref", "invoice_doc_number"};
        QTest::newRow("flour") << "FRT-FLR"
                               << QStringList{"mill_batch_number", "wholesale_chain_or_distributor",
                                              "flour_and_fortification_spec", "metric_tonnes_milled",
                                              "price_per_metric_tonne", "premix_dosing_and_kebs_lab_fee",
                                              "vitamin_a_and_iron_assay_passed", "kebs_fortification_lot_ref",
                                              "invoice_doc_number"};
        QTest::newRow("ivf") << "IVF-CLN"
                             << QStringList{"ivf_cycle_number", "patient_couple_or_panel", "protocol_and_embryo_spec",
                                            "cycles_billed", "fee_per_ivf_cycle", "embryology_lab_and_cryo_fee",
                                            "double_witness_and_consent_signed", "kmpdc_witness_log_ref",
                                            "receipt_doc_number"};
        QTest::newRow("transformer") << "TRF-HVT"
                                     << QStringList{"transformer_job_number", "utility_or_industrial_substation",
                                                    "kva_rating_and_oil_work_spec", "oil_liters_filtered",
                                                    "rate_per_liter_filtered", "winding_and_bdv_test_fee",
                                                    "dielectric_breakdown_kv", "epra_substation_sign_off_ref",
                                                    "receipt_doc_number"};
    }
    void theWriterKeepsTheMembersOrder()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, keys);
        onMeasuredJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            // The rows list only the keys special to a family; the two before and the three after
            // are common to all nine records and are added here.
            const QStringList expected =
                QStringList{"id", "tenant_id"} + keys + QStringList{"status", "currency", "created_at"};
            QStringList written;
            // The order is read from the field table because a QJsonObject keeps its keys sorted,
            // so the written object could not show it.
            for (const json::FieldRow<R>& row : R::fieldTable())
                written << QLatin1String(row.key);
            QCOMPARE(written, expected);
            // A default record must still write each key, empty values included, and none outside
            // the table: the number of keys in the object has to equal the number expected.
            QCOMPARE(R::toJson(R()).keys().size(), expected.size());
        });
    }

    // A document or an audit event that cannot be saved takes the record, the other posting and
    // the notice with it.
    void aFailedSaveKeepsNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("failure");
        // Matched to kMillAndPlantCodes by position, so the first text belongs to OIL-MIL and the
        // last to TRF-HVT. A new family needs its text at the same index.
        const QStringList failures{"Failed to issue edible oil mill batch invoice.",
                                   "Failed to issue fiber OSP handover receipt.",
                                   "Failed to issue hybrid seed lot invoice.",
                                   "Failed to issue armored VIP/CIT escort receipt.",
                                   "Failed to issue RO/STP plant commissioning invoice.",
                                   "Failed to issue asphalt paving IPC invoice.",
                                   "Failed to issue fortified flour batch invoice.",
                                   "Failed to issue IVF fertility cycle receipt.",
                                   "Failed to issue HV transformer service receipt."};
        // Makes two rows for each family, eighteen in all. A broken documents table gives the
        // family's own message, while a broken audit table gives one message shared by all.
        for (qsizetype i = 0; i < kMillAndPlantCodes.size(); ++i) {
            QTest::newRow(qPrintable(kMillAndPlantCodes[i] + ": the document")) << kMillAndPlantCodes[i] << "documents" << failures[i];
            QTest::newRow(qPrintable(kMillAndPlantCodes[i] + ": the audit event"))
                << kMillAndPlantCodes[i] << "security_audit_log" << "Could not save the audit event; nothing was changed.";
        }
    }
    void aFailedSaveKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, table);
        QFETCH(QString, failure);
        // Done before billing and through the database file's path, so bill() meets the fault in
        // the middle of its own work. The damage stays within this row, because the next one gets
        // a new fixture.
        QVERIFY(breakTable(t->dbPath(), table));
        onMeasuredJob(code, [&]<typename P>(P) {
            // Watches the commit itself, next to the checks made by the helper: a failed bill must
            // not commit at all, rather than commit and clean up afterwards.
            QSignalSpy committed(&db(), &VaultDatabase::vaultCommitted);
            checkFailedBillKeepsNothing<P>(db(), measuredRecord<P>({}), failure);
            QCOMPARE(committed.count(), 0);
            // Says most in the audit rows: there the documents table still works, so an empty list
            // means the document was taken back when the audit event could not be saved.
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        });
    }

    // Debits equal credits over the nine default records (the client named, the gate's flag and
    // reference given), billed with no method: the receipts land on their fallback's money account,
    // the invoices on receivables, sales take them all and no tax is owed.
    void theDefaultRecordsBalanceTheBooks()
    {
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        // All nine bills go into one store, so the balances below are sums. A bill that fails ends
        // only its own lambda; the loop goes on, and the missing amount shows up in the balances
        // too.
        for (const QString& code : kMillAndPlantCodes)
            onMeasuredJob(code, [&]<typename P>(P) {
                auto r = measuredRecord<P>({});
                QString error;
                QVERIFY2(P::bill(db(), r, true, nullptr, &error), qPrintable(code + ": " + error));
            });
        // 1020 holds the IVF receipt, 505,000. 1010 holds the three bank transfers: 1,700,000 +
        // 365,000 + 420,000 = 2,485,000. 1100 holds the five invoices: 1,410,000 + 1,480,000 +
        // 3,650,000 + 8,000,000 + 2,100,000 = 16,640,000. 4000 is the sum of the three,
        // 19,630,000. Changing a sample quantity, rate or fee means working these out again.
        const QHash<QString, double> expected{
            {"1020", 505000}, {"1010", 2485000}, {"1100", 16640000}, {"4000", 19630000}};
        TrialBalanceCheck check;
        // value() gives 0 for a code not in the hash, so each account not listed above, a tax
        // account included, has to be empty. The margin of 0.005 is half a cent, enough for
        // rounding in doubles and too small to hide a wrong posting.
        for (const LedgerAccount& a : db().computeChartOfAccountsWithBalances("t1", &check))
            QVERIFY2(std::abs(a.balance - expected.value(a.code)) < 0.005,
                     qPrintable(a.code + " holds " + QString::number(a.balance, 'f', 2)));
        QVERIFY2(check.balanced(), qPrintable(QString::number(check.difference, 'f', 2)));
        // Stricter than it looks: the tolerance QCOMPARE uses for doubles is relative to the
        // smaller operand, and against 0.0 it shrinks to nothing, so the difference must be
        // exactly zero.
        QCOMPARE(check.difference, 0.0);
        QVERIFY(check.missing_codes.isEmpty());
    }
};

// The class has Q_OBJECT and is declared in a .cpp, so moc's output has to be included below,
// after the class. That include carries this file's name and must change with it if the file is
// renamed.
ZUVENIKA_TEST_GUILESS_MAIN(TstSharedBillsF)
#include "tst_sharedbillsf.moc"
