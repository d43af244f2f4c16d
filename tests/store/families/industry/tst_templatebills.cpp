// The twenty-five verify-and-bill families (pharma batches to cleanrooms): each default record,
// its client named and its gate evidence given, bills its worked amount once on one line at rate 0,
// an unpaid invoice on "Cash" or a paid receipt on the method given, else the family's own; a
// quantity below its floor bills the floor while the texts and the stored record keep what was
// entered; each gate holds at its bound and nowhere past it, never on a record nobody checked; the
// first check comes before the gate; the texts write their own decimals in any locale; a refusal,
// a failed document or an unreadable list keeps nothing; numbers follow the highest held; the books
// balance.
#include "CheckedRecords.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/CamelMilkSprayDryLot.h"
#include "store/families/industry/agro/CottonGinneryExportLot.h"
#include "store/families/industry/agro/CyberSocPentestRetainer.h"
#include "store/families/industry/agro/EdibleOilRefineryBatch.h"
#include "store/families/industry/agro/FlowerColdChainExportLot.h"
#include "store/families/industry/agro/GeothermalWellheadServiceJob.h"
#include "store/families/industry/agro/NutKernelExportRoastLot.h"
#include "store/families/industry/agro/TeaFactoryAuctionLot.h"
#include "store/families/industry/construction/BridgePostTensionSpanJob.h"
#include "store/families/industry/construction/GlassBottleFurnaceBatch.h"
#include "store/families/industry/energy/CryogenicGasIsoTankOrder.h"
#include "store/families/industry/energy/FireSprinklerCommissionJob.h"
#include "store/families/industry/energy/RovezGridBessCommissionJob.h"
#include "store/families/industry/energy/SmallHydroTurbineJob.h"
#include "store/families/industry/energy/WindTurbineMaintenanceJob.h"
#include "store/families/industry/health/CleanroomHepaValidationJob.h"
#include "store/families/industry/health/NuclearMedicineDoseOrder.h"
#include "store/families/industry/health/PathologyPcrLabBatch.h"
#include "store/families/industry/health/PharmaGmpContractBatch.h"
#include "store/families/industry/health/SugarMillCrushingBatch.h"
#include "store/families/industry/services/SubseaCableWavelengthLease.h"
#include "store/families/industry/transport/AircraftMroCcheckOrder.h"
#include "store/families/industry/transport/HeavyCraneRiggingJob.h"
#include "store/families/industry/transport/MarineDredgingPilingJob.h"
#include "store/families/industry/transport/RailwayLocomotiveOverhaulJob.h"
#include "store/frame/FamilyFields.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>

#include <cmath>
#include <limits>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using TemplateBillValues = QVariantMap; // field key -> value, set on the record as it stands

// The families by the desks they came with: pharma to flowers, turbines to locomotives, glass to
// cryogenic tanks, grid batteries to cleanrooms.
const QStringList kTemplateBillFirstDesk{"PHR-GMP", "CRN-LFT", "TEA-FCT", "PCR-LAB",
                                         "SPR-FIR", "CYB-SOC", "MRN-DRG", "ROS-PHY"};
// The split into four desks decides which cases a family gets: theFirstCheckRefuses,
// theGatesHoldAtTheirBounds and theNextNumberFollowsTheHighest loop over single desks, and the
// ledger test expects balances per desk. Moving a code from one list to another changes its rows
// and shifts the expected totals of both desks.
const QStringList kTemplateBillWorkshops{"WND-TRB", "SUB-CBL", "GEO-STM", "SUG-MIL", "NUC-MED", "RLY-TRK"};
const QStringList kTemplateBillPlants{"GLS-BOT", "CML-DTR", "HYD-TUR", "CTN-GIN", "AIR-MRO", "LNG-CRY"};
const QStringList kTemplateBillSites{"SMR-GRD", "CAS-NUT", "TNL-BRG", "PLM-OLR", "CLN-RMT"};
// The joined list holds 8 + 6 + 6 + 5 = 25 codes. It has to stand below the four lists, because
// constants at namespace scope in one source file are initialized in the order they are written;
// placed above them it would read lists not yet built.
const QStringList kTemplateBillCodes =
    kTemplateBillFirstDesk + kTemplateBillWorkshops + kTemplateBillPlants + kTemplateBillSites;

// The fixture is opened with this instant as its clock, so record times and document numbers can
// be compared as exact text. The day lies well inside the month, so no time zone could move the
// documents into another one.
const QDateTime kTemplateBillNow(QDate(2026, 5, 11), QTime(8, 30), Qt::UTC);
// The clock above in the form a record keeps it: UTC, with milliseconds and a closing Z. This text
// and the month below must change together with the clock, since theDefaultsBill compares all of
// them literally.
constexpr const char* kTemplateBillCreatedAt = "2026-05-11T08:30:00.000Z";
// Year and month of the clock as they stand inside a document number. The first invoice of a fresh
// store is INV-202605-0001 and the first receipt RCP-202605-0001.
constexpr const char* kTemplateBillMonth = "202605";
// The party expected on a document when a test types no other. The whole summaries in
// theDefaultsBill spell the same name out, so changing it here alone would fail those rows.
constexpr const char* kTemplateBillClient = "Savannah Holdings";

// Turns a family code known at run time into a type known at compile time. The callback is a
// generic lambda that receives a tag type carrying Record, policy(), bill() and stored(), so one
// test body serves all the families although their records share no base here. QVERIFY and
// QCOMPARE inside such a lambda return from the lambda alone, so code placed after the call still
// runs when a check has failed.
template <typename F>
void onTemplateBillFamily(const QString& family, F f)
{
    // Every family needs one row here, tying its code to its record type, policy, billing
    // operation and list getter. A code that is in the lists but has no row falls through to the
    // QFAIL at the end and fails by name; a row whose code is in none of the lists is simply not
    // reached by the tests that loop over them.
    ZUVENIKA_VERIFIED_JOB("PHR-GMP", PharmaGmpContractBatch, kPharmaGmpContractPolicy, verifyQpAndInvoicePharmaGmp,
                          getPharmaGmpContractBatches)
    ZUVENIKA_VERIFIED_JOB("CRN-LFT", HeavyCraneRiggingJob, kHeavyCraneHirePolicy, verifyDoshLiftAndBillCrane,
                          getHeavyCraneRiggingJobs)
    ZUVENIKA_VERIFIED_JOB("TEA-FCT", TeaFactoryAuctionLot, kTeaAuctionLotPolicy, verifyMoistureAndInvoiceTeaLot,
                          getTeaFactoryAuctionLots)
    ZUVENIKA_VERIFIED_JOB("PCR-LAB", PathologyPcrLabBatch, kPcrLabBatchPolicy, verifyIso15189AndBillPcrBatch,
                          getPathologyPcrLabBatches)
    ZUVENIKA_VERIFIED_JOB("SPR-FIR", FireSprinklerCommissionJob, kSprinklerCommissionPolicy,
                          verifyHydrostaticAndInvoiceSprinkler, getFireSprinklerCommissionJobs)
    ZUVENIKA_VERIFIED_JOB("CYB-SOC", CyberSocPentestRetainer, kSocRetainerPolicy, verifyRoeAndBillCyberSoc,
                          getCyberSocPentestRetainers)
    ZUVENIKA_VERIFIED_JOB("MRN-DRG", MarineDredgingPilingJob, kDredgingPilingPolicy, verifyBathymetryAndInvoiceDredging,
                          getMarineDredgingPilingJobs)
    ZUVENIKA_VERIFIED_JOB("ROS-PHY", FlowerColdChainExportLot, kColdChainFlowerPolicy,
                          verifyColdChainAndInvoiceFlowerLot, getFlowerColdChainExportLots)
    ZUVENIKA_VERIFIED_JOB("WND-TRB", WindTurbineMaintenanceJob, kWindTurbinePolicy, verifyGwoTorqueAndBillTurbine,
                          getWindTurbineMaintenanceJobs)
    ZUVENIKA_VERIFIED_JOB("SUB-CBL", SubseaCableWavelengthLease, kSubseaLeasePolicy, verifyOtdrAndInvoiceSubseaLease,
                          getSubseaCableWavelengthLeases)
    ZUVENIKA_VERIFIED_JOB("GEO-STM", GeothermalWellheadServiceJob, kGeothermalWellheadPolicy,
                          verifySteamPressureAndBillGeo, getGeothermalWellheadJobs)
    ZUVENIKA_VERIFIED_JOB("SUG-MIL", SugarMillCrushingBatch, kSugarMillPolicy, verifyPolSucroseAndInvoiceSugar,
                          getSugarMillCrushingBatches)
    ZUVENIKA_VERIFIED_JOB("NUC-MED", NuclearMedicineDoseOrder, kIsotopeDosePolicy, verifyKnraAssayAndBillIsotope,
                          getNuclearMedicineDoseOrders)
    ZUVENIKA_VERIFIED_JOB("RLY-TRK", RailwayLocomotiveOverhaulJob, kLocoOverhaulPolicy, verifyUltrasonicAndInvoiceLoco,
                          getRailwayLocomotiveJobs)
    ZUVENIKA_VERIFIED_JOB("GLS-BOT", GlassBottleFurnaceBatch, kGlassBottlePolicy, verifyBurstPressureAndInvoiceGlass,
                          getGlassBottleFurnaceBatches)
    ZUVENIKA_VERIFIED_JOB("CML-DTR", CamelMilkSprayDryLot, kMilkPowderPolicy, verifyAflatoxinAndBillMilkPowder,
                          getCamelMilkSprayDryLots)
    ZUVENIKA_VERIFIED_JOB("HYD-TUR", SmallHydroTurbineJob, kHydroTurbinePolicy, verifyPenstockAndBillHydroTurbine,
                          getSmallHydroTurbineJobs)
    ZUVENIKA_VERIFIED_JOB("CTN-GIN", CottonGinneryExportLot, kCottonLotPolicy, verifyStapleAndInvoiceCottonLot,
                          getCottonGinneryExportLots)
    ZUVENIKA_VERIFIED_JOB("AIR-MRO", AircraftMroCcheckOrder, kMroCheckPolicy, verifyKcaaLaeAndBillMroOrder,
                          getAircraftMroCcheckOrders)
    ZUVENIKA_VERIFIED_JOB("LNG-CRY", CryogenicGasIsoTankOrder, kCryoTankPolicy, verifyPrvAndBillCryogenicTank,
                          getCryogenicGasIsoTankOrders)
    ZUVENIKA_VERIFIED_JOB("SMR-GRD", RovezGridBessCommissionJob, kGridBessPolicy, verifyIeee1547AndInvoiceBess,
                          getRovezGridBessJobs)
    ZUVENIKA_VERIFIED_JOB("CAS-NUT", NutKernelExportRoastLot, kNutKernelPolicy, verifyPeroxideAndInvoiceNutLot,
                          getNutKernelExportRoastLots)
    ZUVENIKA_VERIFIED_JOB("TNL-BRG", BridgePostTensionSpanJob, kBridgeSpanPolicy, verifyDeflectionAndInvoiceBridge,
                          getBridgePostTensionJobs)
    ZUVENIKA_VERIFIED_JOB("PLM-OLR", EdibleOilRefineryBatch, kOilRefineryPolicy, verifyFfaAndBillRefinedOil,
                          getEdibleOilRefineryBatches)
    ZUVENIKA_VERIFIED_JOB("CLN-RMT", CleanroomHepaValidationJob, kCleanroomPolicy,
                          verifyParticleCountAndBillCleanroom, getCleanroomHepaValidationJobs)
    QFAIL(qPrintable("no family " + family));
}

// Every audit event of the type is a notice, not a warning.
void checkTemplateBillNotices(const VaultDatabase& db, const char* type)
{
    // The loop passes when the log holds no event of the type at all, so it says nothing about how
    // many there are. theDefaultsBill counts the summaries separately for that reason. The limit
    // of 1000 is far above what a single test row writes.
    for (const SecurityAuditEvent& e : db.getSecurityAuditLog("t1", 1000))
        if (e.event_type == QLatin1String(type))
            QCOMPARE(e.severity, QStringLiteral("info"));
}

} // namespace

// Each test is a pair of slots: the one ending in _data fills a table of rows and its partner runs
// once for each row. The helpers stand above "private slots" so that Qt Test does not run them as
// tests. A typical body makes a record with checkedRecord, bills it, then reads the result back
// from the returned document, the stored list, the documents, the audit log and the signals.
class TstTemplateBills : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // The core object is used for the signal spies and for most reads, while the billing
    // operations are given t->whole(). Both come from the same fixture, so what one writes the
    // other must show.
    VaultCore& db() { return t->store(); }
    // The family's stored list as the file holds it (sealed), and as the store reads it.
    QString raw(const char* prefix)
    {
        // Reads the row straight from the database file, past the store, so that a refusal can be
        // shown to have left the stored text untouched. A family that has billed nothing has no
        // row and gives an empty string, and the gate test relies on that to prove that nothing
        // was written.
        return RawSqlite(t->dbPath(), true)
            .scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {QLatin1String(prefix) + "t1"})
            .toString();
    }
    // The same key as in raw(), but read through the store, which gives the JSON text of the list.
    // The refusal tests compare both forms, so neither the sealed row nor its content may change.
    QString listText(const char* prefix) { return db().getSecret(QLatin1String(prefix) + "t1"); }
    static void eachFamily()
    {
        // Shared by the tests that need the bare code and nothing else. The row is named after the
        // code, so a failure names the family.
        QTest::addColumn<QString>("code");
        for (const QString& code : kTemplateBillCodes)
            QTest::newRow(qPrintable(code)) << code;
    }

private slots:
    // Qt Test calls init and cleanup around every data row and not once per test function. Each
    // row therefore starts with an empty store, which is why the expected numbers can begin at
    // 0001 throughout.
    void init()
    {
        // The QVERIFY matters as much as the opening: when a check in init fails, Qt Test skips
        // the test function for that row, so no body runs on a store that did not open for tenant
        // t1.
        t = std::make_unique<StoreFixture>(kTemplateBillNow);
        QVERIFY(t->openAs("t1"));
    }
    // Destroying the fixture here, rather than when the next row replaces it, closes the row's
    // store before a new one is made.
    void cleanup() { t.reset(); }

    // The default record, its client named, its flag set and its reference typed (values may type
    // the family's own): the worked amount in the family's document, on one line that begins with
    // the record number, in the family's unit, with its texts (whole, or found in them) and one
    // notice; the record stored as billed; the next is numbered on and listed first.
    void theDefaultsBill_data()
    {
        // The values streamed into a row must follow these columns in order and in type, which Qt
        // Test checks at run time. That is why the amounts are written as 3400000.0: an integer
        // literal would not match a column of double.
        QTest::addColumn<QString>("code");
        QTest::addColumn<TemplateBillValues>("values");
        QTest::addColumn<QString>("method"); // as passed to a receipt's operation
        QTest::addColumn<QString>("paidBy"); // as the document holds it
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("whole"); // the texts below are the whole texts, else found in them
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("unit");  // empty: the unit of the family's line
        QTest::addColumn<QString>("event"); // empty: not named here
        // No field typed beyond what checkedRecord fills in. The texts of such rows carry REF-77,
        // the reference the helper gives.
        const TemplateBillValues none;
        // 50000 packs at 65 make 3,250,000, and the release fee of 150,000 brings the bill to
        // 3,400,000. As an invoice it shows "Cash" although no method was passed.
        QTest::newRow("PHR-GMP") << "PHR-GMP" << none << "" << "Cash" << 3400000.0 << true
            << u8("GMP Pharma Batch PHR-GMP-0001 (Amoxicillin 500mg Blister Packs · GMP Lot 26A · 50k Packs · 50000 "
                  "packs · QP REF-77)")
            << u8("PHR-GMP-0001 — GMP Contract Manufacturing & QP Release (50000 packs)")
            << u8("Released PHR-GMP-0001 (Savannah Holdings · REF-77 · KES 3400000)") << "" << "";
        // 12 hours at 38,000 make 456,000, and the fixed fee of 144,000 gives 600,000. This family
        // issues a receipt, so an empty method turns into its own fallback, a bank transfer. The
        // hours are written with one decimal in all three texts.
        QTest::newRow("CRN-LFT") << "CRN-LFT" << none << "" << "Bank Transfer" << 600000.0 << true
            << u8("Heavy Crane Lift CRN-LFT-0001 (100-Tonne All-Terrain Mobile Crane + Spreader Beam · 12.0 hrs · "
                  "DOSH REF-77)")
            << u8("CRN-LFT-0001 — Heavy Crane Rigging & Counterweight Hire (12.0 hrs)")
            << u8("Cleared CRN-LFT-0001 (Savannah Holdings · 12.0 hrs · KES 600000)") << "" << "";
        // 4800 kg at 360 make 1,728,000, plus 72,000 for warehousing and tasting. The "4,800 kg"
        // with a comma in the notes belongs to the lot's own description; the weight that the line
        // formats itself has no grouping.
        QTest::newRow("TEA-FCT") << "TEA-FCT" << none << "" << "Cash" << 1800000.0 << true
            << u8("Tea Auction Lot TEA-FCT-0001 (BP1 Highland CTC Black Tea · 80 Paper Sacks (4,800 kg) · 2.9% H2O · "
                  "REF-77)")
            << u8("TEA-FCT-0001 — Mombasa Auction Tea Lot Dispatch (4800 kg · 2.9% H2O)")
            << u8("Dispatched TEA-FCT-0001 (Savannah Holdings · 2.9% H2O · KES 1800000)") << "" << "";
        // 40 specimens at 4,500 are 180,000, plus a fee of 20,000. The fallback method here is
        // M-Pesa, which the ledger test later expects on account 1020 instead of the bank.
        QTest::newRow("PCR-LAB") << "PCR-LAB" << none << "" << "M-Pesa" << 200000.0 << true
            << u8("Pathology PCR Batch PCR-LAB-0001 (RT-PCR Viral Load + Histopathology Biopsy Panel · 40 specimens · "
                  "REF-77)")
            << u8("PCR-LAB-0001 — Pathology & Molecular PCR ISO-15189 Release (40 specimens)")
            << u8("Released PCR-LAB-0001 (Savannah Holdings · 40 specimens · KES 200000)") << "" << "";
        // 8 zones at 210,000 are 1,680,000, plus 170,000. The measured pressure appears in the
        // notes, the line and the summary, while the zone count appears in the line alone.
        QTest::newRow("SPR-FIR") << "SPR-FIR" << none << "" << "Cash" << 1850000.0 << true
            << u8("Fire Sprinkler SPR-FIR-0001 (8-Floor Wet Riser + 180 Sprinkler Heads + FM-200 Server Room · 15.5 "
                  "bar · REF-77)")
            << u8("SPR-FIR-0001 — Commercial Fire-Sprinkler & FM-200 Commissioning (8 zones · 15.5 bar)")
            << u8("Commissioned SPR-FIR-0001 (Savannah Holdings · 15.5 bar · KES 1850000)") << "" << "";
        // 250 endpoints at 1,800 are 450,000, plus 150,000. The gate is a signed flag with no
        // reading behind it, so the count stands in the texts where other families show a
        // measurement.
        QTest::newRow("CYB-SOC") << "CYB-SOC" << none << "" << "Bank Transfer" << 600000.0 << true
            << u8("Cyber SOC CYB-SOC-0001 (24/7 MDR SOC (250 Endpoints) + External Red-Team Pentest · 250 endpoints · "
                  "REF-77)")
            << u8("CYB-SOC-0001 — Managed Cyber SOC & Red-Team Retainer (250 endpoints)")
            << u8("Cleared CYB-SOC-0001 (Savannah Holdings · 250 endpoints · KES 600000)") << "" << "";
        // 12000 m3 at 420 are 5,040,000, plus 360,000 for mobilization and survey. The depth is
        // stored as a positive 15.2 and the texts put the minus sign in front, so a maintainer
        // must not store it negative.
        QTest::newRow("MRN-DRG") << "MRN-DRG" << none << "" << "Cash" << 5400000.0 << true
            << u8("Marine Dredging MRN-DRG-0001 (Berth 19 Cutter-Suction Dredging (-15.0m CD) + Sheet Piling · -15.2m "
                  "CD · REF-77)")
            << u8("MRN-DRG-0001 — Port Marine Dredging & Quay Piling (12000 m3 · -15.2m CD)")
            << u8("Cleared MRN-DRG-0001 (Savannah Holdings · -15.2m CD · KES 5400000)") << "" << "";
        // 240 cartons at 6,800 are 1,632,000, plus 68,000. The temperature is the gated reading
        // and is shown with one decimal.
        QTest::newRow("ROS-PHY") << "ROS-PHY" << none << "" << "Cash" << 1700000.0 << true
            << u8("Flower Cold-Chain ROS-PHY-0001 (Red Naomi & Rhodos 60cm Roses · 240 Vacuum-Cooled Cartons · 2.6 C · "
                  "REF-77)")
            << u8("ROS-PHY-0001 — Cut-Flower Export Cold-Chain & KEPHIS Release (240 cartons · 2.6 C)")
            << u8("Exported ROS-PHY-0001 (Savannah Holdings · 2.6 C · KES 1700000)") << "" << "";

        // 4 turbines at 310,000 are 1,240,000, and the rope-access fee of 160,000 gives 1,400,000.
        // The line shortens the count to "(4x)" while the notes and the summary write it out.
        QTest::newRow("wind turbine: 4 turbines and the rope-access fee")
            << "WND-TRB" << none << "" << "Bank Transfer" << 1400000.0 << true
            << u8("Wind Turbine WND-TRB-0001 (3.45 MW Three-Blade Turbine · Blade Rope Access, Gearbox Oil & Yaw Torque "
                  "· 4 turbines · REF-77)")
            << u8("WND-TRB-0001 — Wind Turbine Blade Rope-Access & Nacelle Torque Service (4x)")
            << u8("Energized WND-TRB-0001 (Savannah Holdings · 4 turbines · KES 1400000)") << "" << "";
        // The same bill with a method passed in: the receipt must carry that method and not the
        // family's fallback, and the amount must not move. The texts are looked for as parts here,
        // since the row above has already compared them whole.
        QTest::newRow("wind turbine: M-Pesa named") << "WND-TRB" << none << "M-Pesa" << "M-Pesa" << 1400000.0 << false
            << u8(" · 4 turbines · REF-77)") << "(4x)" << "KES 1400000)" << "" << "";
        // 4 wavelengths at 480,000 are 1,920,000, plus 180,000 for the cross-connect. The
        // attenuation needs two decimals: one decimal would show 0.18 as 0.2.
        QTest::newRow("subsea lease: 4 wavelengths and the cross-connect")
            << "SUB-CBL" << none << "" << "Cash" << 2100000.0 << true
            << u8("Subsea CLS SUB-CBL-0001 (Mombasa CLS to Fujairah 100G DWDM Protected Wavelength + Cross-Connect · "
                  "0.18 dB/km · REF-77)")
            << u8("SUB-CBL-0001 — Subsea Fiber CLS 100G Wavelength Lease (4x · 0.18 dB/km)")
            << u8("Turned up SUB-CBL-0001 (Savannah Holdings · 0.18 dB/km · KES 2100000)") << "" << "";
        // 3 wellheads at 520,000 are 1,560,000, plus 240,000 for the descaling.
        QTest::newRow("geothermal: 3 wellheads and the descaling")
            << "GEO-STM" << none << "" << "Bank Transfer" << 1800000.0 << true
            << u8("Geothermal Steam GEO-STM-0001 (Olkaria OW-914B Steam Separator Descaling + Enthalpy Discharge Test · "
                  "16.4 bar · REF-77)")
            << u8("GEO-STM-0001 — Geothermal Wellhead Descaling & Steam Discharge Test (3 wells · 16.4 bar)")
            << u8("Handed over GEO-STM-0001 (Savannah Holdings · 16.4 bar · KES 1800000)") << "" << "";
        // A blank is not an empty string, so the fallback must not step in and the receipt keeps
        // the single space as its method. Trimming the argument before the test for emptiness
        // would break this row.
        QTest::newRow("geothermal: a method of one blank kept") << "GEO-STM" << none << " " << " " << 1800000.0 << false
            << u8(" · 16.4 bar · REF-77)") << "(3 wells · 16.4 bar)" << "KES 1800000)" << "" << "";
        // 600 bags at 6,200 are 3,720,000, plus a levy of 80,000. The "x 50kg" in the line is
        // fixed wording around the count.
        QTest::newRow("sugar: 600 bags and the levy")
            << "SUG-MIL" << none << "" << "Cash" << 3800000.0 << true
            << u8("Sugar Mill Batch SUG-MIL-0001 (50kg Brown Mill-White Sugar · 600 Bags (30 MT) · Zone B Cane · 13.2% "
                  "Pol · REF-77)")
            << u8("SUG-MIL-0001 — Mill-White Sugar Dispatch (600 x 50kg · 13.2% Pol)")
            << u8("Dispatched SUG-MIL-0001 (Savannah Holdings · 13.2% Pol · KES 3800000)") << "" << "";
        // 5 doses at 64,000 are 320,000, plus 30,000 for the cyclotron. Like the specimens of
        // PCR-LAB, the doses fall back to M-Pesa when no method is named.
        QTest::newRow("isotope: 5 doses and the cyclotron")
            << "NUC-MED" << none << "" << "M-Pesa" << 350000.0 << true
            << u8("Nuclear Med NUC-MED-0001 (18F-FDG 370 MBq Whole-Body Oncology PET-CT + Calibration Assay · 5 doses · "
                  "REF-77)")
            << u8("NUC-MED-0001 — PET-CT Radiopharmaceutical Isotope Dispensing (5 doses)")
            << u8("Dispensed NUC-MED-0001 (Savannah Holdings · 5 doses · KES 350000)") << "" << "";
        QTest::newRow("isotope: a bank transfer named")
            << "NUC-MED" << none << "Bank Transfer" << "Bank Transfer" << 350000.0 << false
            << u8(" · 5 doses · REF-77)") << "(5 doses)" << "KES 350000)" << "" << "";
        // 6 axles at 340,000 are 2,040,000, plus 260,000 for the ultrasonic test and wheel
        // turning.
        QTest::newRow("locomotive: 6 axles and the NDT")
            << "RLY-TRK" << none << "" << "Cash" << 2300000.0 << true
            << u8("Rail Loco RLY-TRK-0001 (DF8B 3,300kW Freight Loco · 6-Axle Bogie Ultrasonic NDT + Brake Overhaul · 6 "
                  "axles · REF-77)")
            << u8("RLY-TRK-0001 — Railway Freight Locomotive Bogie Overhaul & Ultrasonic NDT (6 axles)")
            << u8("Cleared RLY-TRK-0001 (Savannah Holdings · 6 axles · KES 2300000)") << "" << "";

        // 40 pallets at 68,000 are 2,720,000, plus 80,000. From here the rows type the family's
        // own certificate reference, which must replace REF-77 at the end of the notes, and they
        // name the line's unit and the audit event literally instead of trusting the policy for
        // them.
        QTest::newRow("glass furnace")
            << "GLS-BOT" << TemplateBillValues{{"kebs_glass_quality_cert_ref", "KEBS-GLS-BST-2026-518"}} << ""
            << "Cash" << 2800000.0 << true
            << u8("Glass Bottle Lot GLS-BOT-0001 (500ml Returnable Amber Beer Bottles · 40 Pallets · Lehrs Annealed · "
                  "21.4 bar · KEBS-GLS-BST-2026-518)")
            << u8("GLS-BOT-0001 — Annealed Glass Bottle Pallet Dispatch (40 pallets · 21.4 bar)")
            << u8("Dispatched GLS-BOT-0001 (Savannah Holdings · 21.4 bar · KES 2800000)") << "batch"
            << "glass_bottle_burst_18bar_cleared";
        // 500 tins at 4,200 are 2,100,000, plus 100,000. The aflatoxin reading is written with two
        // decimals because its bound, 0.05, would not be visible with one.
        QTest::newRow("camel milk powder")
            << "CML-DTR" << TemplateBillValues{{"kdb_dairy_export_cert_ref", "KDB-CML-AFM1-2026-607"}} << ""
            << "Bank Transfer" << 2200000.0 << true
            << u8("Camel Milk Powder CML-DTR-0001 (Instant Whole Camel Milk Powder · 500x 1kg Nitrogen-Flushed Tins · "
                  "0.02 ppb AFM1 · KDB-CML-AFM1-2026-607)")
            << u8("CML-DTR-0001 — Spray-Dried Camel/Goat Milk Export Tins (500x · 0.02 ppb)")
            << u8("Exported CML-DTR-0001 (Savannah Holdings · 0.02 ppb · KES 2200000)") << "lot"
            << "camel_milk_aflatoxin_kdb_cleared";
        // 2 turbines at 720,000 are 1,440,000, plus 160,000. The three texts name the count
        // differently: "2 units" in the notes, "(2x)" in the line and "2 turbines" in the summary.
        QTest::newRow("small hydro")
            << "HYD-TUR" << TemplateBillValues{{"epra_hydro_commission_cert_ref", "EPRA-HYD-SYNC-2026-391"}} << ""
            << "Bank Transfer" << 1600000.0 << true
            << u8("Hydro Turbine HYD-TUR-0001 (2.5MW Pelton Runner Cavitation Weld + Penstock Hydro Test + Governor "
                  "Sync · 2 units · EPRA-HYD-SYNC-2026-391)")
            << u8("HYD-TUR-0001 — Small-Hydro Runner Overhaul & Penstock Grid-Sync (2x)")
            << u8("Synchronized HYD-TUR-0001 (Savannah Holdings · 2 turbines · KES 1600000)") << "job"
            << "small_hydro_epra_grid_synced";
        // 100 bales at 34,000 are 3,400,000, plus a grading levy of 100,000.
        QTest::newRow("cotton ginnery")
            << "CTN-GIN" << TemplateBillValues{{"afa_fibre_directorate_ref", "AFA-CTN-HVI-2026-412"}} << "" << "Cash"
            << 3500000.0 << true
            << u8("Cotton Ginnery CTN-GIN-0001 (AR Grade Lint Cotton · 100 High-Density Bales (22,700 kg) · HVI Tested "
                  "· 29.8 mm · AFA-CTN-HVI-2026-412)")
            << u8("CTN-GIN-0001 — Cotton Ginnery Lint Bale Export (100 bales · 29.8 mm HVI)")
            << u8("Dispatched CTN-GIN-0001 (Savannah Holdings · 29.8 mm · KES 3500000)") << "lot"
            << "cotton_ginnery_hvi_cleared";
        // 420 hours at 9,500 are 3,990,000, plus 510,000. The hours are a fractional quantity but
        // are shown without decimals, which the rows with 0.4, 0.5 and 1.5 hours in theClampsBill
        // look at more closely.
        QTest::newRow("aircraft C-check")
            << "AIR-MRO" << TemplateBillValues{{"kcaa_lae_license_cert_ref", "KCAA-LAE-CRS-2026-884"}} << ""
            << "Bank Transfer" << 4500000.0 << true
            << u8("Aircraft MRO AIR-MRO-0001 (5Y-XXX Dash-8 Q400 · 4,000-Hour C-Check + Avionics RVSM + Landing-Gear NDT "
                  "· 420 hrs · KCAA-LAE-CRS-2026-884)")
            << u8("AIR-MRO-0001 — AMO/MRO Airframe C-Check & KCAA CRS Release (420 man-hrs)")
            << u8("Released AIR-MRO-0001 (Savannah Holdings · 420 hrs · KES 4500000)") << "check"
            << "aircraft_mro_kcaa_crs_released";
        // 18 tonnes at 85,000 are 1,530,000, plus 170,000. The notes and the summary write "18.0t"
        // and the line "18.0 tonnes", one decimal in each.
        QTest::newRow("cryogenic tank")
            << "LNG-CRY" << TemplateBillValues{{"epra_cryo_safety_cert_ref", "EPRA-CRYO-PRV-2026-530"}} << ""
            << "Bank Transfer" << 1700000.0 << true
            << u8("Cryogenic ISO LNG-CRY-0001 (Medical LOX 99.5% (-183C) · 18-Tonne Vacuum-Jacketed ISO Cryo-Tank · "
                  "18.0t · EPRA-CRYO-PRV-2026-530)")
            << u8("LNG-CRY-0001 — Cryogenic LOX/LNG ISO-Tank Refill & PRV Safety (18.0 tonnes)")
            << u8("Dispatched LNG-CRY-0001 (Savannah Holdings · 18.0t · KES 1700000)") << "tank"
            << "cryogenic_iso_epra_cleared";

        // 20 MWh at 260,000 are 5,200,000, plus 400,000 for relays and the witness test. These
        // last rows leave the reference as checkedRecord gives it but still spell out unit and
        // event.
        QTest::newRow("grid battery") << "SMR-GRD" << none << "" << "Cash" << 5600000.0 << true
            << u8("BESS Rovez-Grid SMR-GRD-0001 (20 MWh LFP Grid-Scale BESS + IEC-61850 SCADA + IEEE-1547 Protection "
                  "· 20.0 MWh · REF-77)")
            << u8("SMR-GRD-0001 — Utility BESS & IEC-61850 SCADA IEEE-1547 Commissioning (20.0 MWh)")
            << u8("Interconnected SMR-GRD-0001 (Savannah Holdings · 20.0 MWh · KES 5600000)") << "site"
            << "rovez_grid_bess_ieee1547_cleared";
        // 250 cartons at 15,200 are 3,800,000, plus 100,000 for the laboratory and the levy.
        QTest::newRow("nut kernels") << "CAS-NUT" << none << "" << "Cash" << 3900000.0 << true
            << u8("Nut Kernel Export CAS-NUT-0001 (Style 1S Whole Macadamia Kernels · 250x 11.34kg Vacuum Foil "
                  "Cartons · 2.1 meq/kg · REF-77)")
            << u8("CAS-NUT-0001 — Vacuum-Packed Macadamia/Cashew Kernel Export (250 cartons · 2.1 meq/kg)")
            << u8("Exported CAS-NUT-0001 (Savannah Holdings · 2.1 meq/kg · KES 3900000)") << "lot"
            << "nut_kernel_peroxide_afa_cleared";
        // 3 spans at 1,450,000 are 4,350,000, plus 450,000 for the load test.
        QTest::newRow("bridge spans") << "TNL-BRG" << none << "" << "Cash" << 4800000.0 << true
            << u8("Bridge Stressing TNL-BRG-0001 (45m Precast Box-Girder Span · 24 Post-Tensioned Strands + Static "
                  "Load Test · 3 spans · REF-77)")
            << u8("TNL-BRG-0001 — Post-Tensioned Box-Girder Stressing & KeNHA Load Test (3 spans)")
            << u8("Cleared TNL-BRG-0001 (Savannah Holdings · 3 spans · KES 4800000)") << "job"
            << "bridge_span_kenha_load_cleared";
        // 25 tonnes at 168,000 are 4,200,000, plus 100,000. The tonnage has one decimal and the
        // acid content two, side by side in the line.
        QTest::newRow("oil refinery") << "PLM-OLR" << none << "" << "Bank Transfer" << 4300000.0 << true
            << u8("Oil Refinery PLM-OLR-0001 (RBD Palm Olein Fortified (Vit A) · 25-MT Bulk Food-Grade Tanker · "
                  "0.08% FFA · REF-77)")
            << u8("PLM-OLR-0001 — RBD Fortified Edible Oil Tanker Dispatch (25.0 MT · 0.08% FFA)")
            << u8("Dispatched PLM-OLR-0001 (Savannah Holdings · 0.08% FFA · KES 4300000)") << "batch"
            << "edible_oil_ffa_kebs_cleared";
        // 16 filters at 22,500 are 360,000, plus 90,000. The billed count and the gated reading
        // are different fields: the line shows the filters, the summary the particles per cubic
        // metre.
        QTest::newRow("cleanroom") << "CLN-RMT" << none << "" << "Bank Transfer" << 450000.0 << true
            << u8("Cleanroom ISO-7 CLN-RMT-0001 (ISO-14644 Class 7 Sterile Fill Suite · 16 HEPA H14 DOP Scans + Air "
                  "Changes · 124000/m3 · REF-77)")
            << u8("CLN-RMT-0001 — ISO-14644 Class-7 HEPA DOP & Particle Validation (16 filters)")
            << u8("Certified CLN-RMT-0001 (Savannah Holdings · 124000/m3 · KES 450000)") << "suite"
            << "cleanroom_iso14644_hepa_cleared";
    }
    void theDefaultsBill()
    {
        QFETCH(QString, code);
        QFETCH(TemplateBillValues, values);
        QFETCH(QString, method);
        QFETCH(QString, paidBy);
        QFETCH(double, amount);
        QFETCH(bool, whole);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        QFETCH(QString, unit);
        QFETCH(QString, event);
        // The lambda is instantiated for all the families, so what it uses must exist on every
        // record: the policy with its member pointers, toJson, the stored list. Fields that differ
        // from family to family are reached through those pointers, as in r.*(policy.document).
        onTemplateBillFamily(code, [&]<typename P>(P) {
            using R = typename P::Record;
            // The policy is the table the operation works from. The test takes the member pointers
            // and the initial status from it, but compares amounts, texts and numbers with
            // literals of its own, so a wrong rate cannot confirm itself.
            const industry::Policy<R>& policy = P::policy();
            const bool receipt = policy.variant == industry::Variant::Receipt;
            R r = checkedRecord(policy, values);
            // The gate query is asked before billing, on the record as the caller would hold it. A
            // refusal further down can then be told apart from a record that was not ready.
            QVERIFY(industry::passesGate(r));
            FinancialDocument out;
            QString error;
            // The spies must exist before the call, since they count nothing emitted earlier. One
            // bill writes a document, a list and an audit event, yet it must announce itself with
            // one dataChanged and one commit; more would mean the writes were saved in pieces.
            QSignalSpy changed(&db(), &VaultCore::dataChanged);
            QSignalSpy committed(&db(), &VaultCore::vaultCommitted);
            QVERIFY2(P::bill(t->whole(), r, true, method, &out, &error), qPrintable(error));
            QCOMPARE(changed.count(), 1);
            QCOMPARE(committed.count(), 1);
            // The operation writes the number, status, tenant, currency, time and document number
            // back into the caller's record. The checks below read them from r and not from the
            // store, so a bill that saved everything but left the caller's copy stale would fail.
            const QString number = r.*(policy.spec.codec.number);
            QCOMPARE(number, code + "-0001");
            QCOMPARE(r.status, QString::fromUtf8(policy.spec.initialStatus));
            QCOMPARE(r.tenant_id, QStringLiteral("t1"));
            QCOMPARE(r.currency, QStringLiteral("KES"));
            QCOMPARE(r.created_at, QString::fromLatin1(kTemplateBillCreatedAt));
            // The id is generated, so no literal can be compared. Excluding "{" rules out the
            // braced form that QUuid::toString gives by default.
            QVERIFY(!r.id.isEmpty() && !r.id.contains(u'{'));
            // An empty type asks for documents of all types, so a stray second document of another
            // type would show in the count as well.
            const QList<FinancialDocument> docs = db().getDocuments("t1", QString());
            QCOMPARE(docs.size(), 1);
            const FinancialDocument& doc = docs.front();
            QCOMPARE(out.doc_number, doc.doc_number);
            QCOMPARE(out.grand_total, amount);
            // Ties the three copies together: the record points at the document by its number, and
            // that number is the same in the returned document and in the stored one. The prefix
            // follows the variant, RCP for a receipt and INV for an invoice.
            QCOMPARE(r.*(policy.document), doc.doc_number);
            QCOMPARE(doc.doc_number, QStringLiteral("%1-%2-0001").arg(QString::fromLatin1(receipt ? "RCP" : "INV"), QString::fromLatin1(kTemplateBillMonth)));
            QCOMPARE(doc.currency, QStringLiteral("KES"));
            // The converted unit is kept in a named variable because the call takes a plain char
            // pointer. Taking constData() from a temporary inside one branch of the conditional
            // would need care about how long that temporary lives.
            const QByteArray unitText = unit.toUtf8();
            checkOneLineDocument(doc, receipt, paidBy, QString::fromLatin1(kTemplateBillClient), amount, 1, amount,
                                 unit.isEmpty() ? policy.lines[0].unit : unitText.constData());
            // The helper is a function of its own, so a failed check inside it returns to this
            // point and not out of the test. Without this test the next lines would go on to call
            // front() on a list of line items that may be empty.
            if (QTest::currentTestFailed())
                return;
            // The record number followed by a dash opens the line, so a customer's document can be
            // traced back to the job. This is checked even for rows that give only part of the
            // text.
            const QString& name = doc.line_items.front().name;
            QVERIFY2(name.startsWith(number + u8(" — ")), qPrintable(name));
            if (!event.isEmpty())
                QCOMPARE(QString::fromUtf8(policy.auditType), event);
            // Filtering by the audit type keeps events of other kinds, such as those written when
            // the fixture opens, out of the count. Exactly one event of the family's type may
            // follow one bill.
            const QStringList audited = summariesOf(t->whole(), QString::fromUtf8(policy.auditType));
            checkTemplateBillNotices(t->whole(), policy.auditType);
            QCOMPARE(audited.size(), 1);
            // A row marked whole compares notes, line and summary character by character; the
            // others look for the part that their override could disturb.
            if (whole) {
                QCOMPARE(doc.notes, notes);
                QCOMPARE(name, line);
                QCOMPARE(audited.front(), summary);
            } else {
                QVERIFY2(doc.notes.contains(notes), qPrintable(doc.notes));
                QVERIFY2(name.contains(line), qPrintable(name));
                QVERIFY2(audited.front().contains(summary), qPrintable(audited.front()));
            }
            // The list is parsed from its stored text and compared with the caller's record field
            // by field, then read once more through the family's getter. The first shows what was
            // written, the second that the reader gives the same record back.
            const QJsonArray stored = QJsonDocument::fromJson(listText(policy.spec.family.prefix).toUtf8()).array();
            QCOMPARE(stored.size(), 1);
            QCOMPARE(stored.at(0).toObject(), R::toJson(r));
            QCOMPARE(P::stored(t->whole()).size(), std::size_t(1));
            QCOMPARE(R::toJson(P::stored(t->whole()).front()), R::toJson(r));

            // A second identical record shows that nothing refuses a duplicate: it gets 0002 and
            // goes to the front of the list. The call passes no output document, which is allowed.
            R second = checkedRecord(policy, values);
            QVERIFY2(P::bill(t->whole(), second, true, method, nullptr, &error), qPrintable(error));
            QCOMPARE(second.*(policy.spec.codec.number), code + "-0002");
            const std::vector<R> list = P::stored(t->whole());
            QCOMPARE(list.size(), std::size_t(2));
            QCOMPARE(list.front().id, second.id);
            QCOMPARE(list.back().id, r.id);
            // Billing the second record rewrites the whole list, so the first one is checked again
            // for its own document number.
            QCOMPARE(list.back().*(policy.document), doc.doc_number);
        });
    }

    // A quantity below its floor bills the floor, and a negative rate or fee counts as 0: the
    // amount alone changes, on one line of one at rate 0; the texts show what was entered, the
    // summary the amount whole, and the stored record keeps the values as entered.
    void theClampsBill_data()
    {
        // Rows fill in the text columns that matter and leave the others empty. An empty string is
        // contained in every string, so an empty column asserts nothing and the body needs no
        // branches.
        QTest::addColumn<QString>("code");
        QTest::addColumn<TemplateBillValues>("values");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("notes");   // found in the notes
        QTest::addColumn<QString>("line");    // found in the line's name
        QTest::addColumn<QString>("summary"); // found in the audit summary
        QTest::addColumn<QString>("shown");   // found in the line, the notes or the summary
        // The floor of this family is 100 packs. With the fee at 0 the bill is 100 x 65 = 6500 for
        // 40 packs, while notes and line still say 40. The next two rows sit at the floor and one
        // above it: 100 packs also give 6500, and 101 give 6565, so the floor cannot act as a step
        // or a minimum charge.
        QTest::newRow("PHR-GMP: 40 packs bill a hundred")
            << "PHR-GMP"
            << TemplateBillValues{{"blister_packs_released", 40}, {"stability_assay_and_qp_release_fee", 0}}
            << 6500.0 << u8(" · 40 packs · QP ") << "(40 packs)" << "" << "";
        QTest::newRow("PHR-GMP: 100 packs bill 100")
            << "PHR-GMP"
            << TemplateBillValues{{"blister_packs_released", 100}, {"stability_assay_and_qp_release_fee", 0}}
            << 6500.0 << u8(" · 100 packs · ") << "(100 packs)" << "" << "";
        QTest::newRow("PHR-GMP: 101 packs bill 101")
            << "PHR-GMP"
            << TemplateBillValues{{"blister_packs_released", 101}, {"stability_assay_and_qp_release_fee", 0}}
            << 6565.0 << u8(" · 101 packs · ") << "(101 packs)" << "" << "";
        // A negative fee counts as 0 and is not subtracted: the bill is 3,250,000, the packs
        // alone. Adding it as entered would give 3,100,000.
        QTest::newRow("PHR-GMP: a negative fee counts 0")
            << "PHR-GMP" << TemplateBillValues{{"stability_assay_and_qp_release_fee", -150000}} << 3250000.0
            << "50000 packs" << "(50000 packs)" << "" << "";
        // Half an hour bills one: 38,000 plus 144,000 is 182,000. The next row shows that hours
        // above the floor are not rounded: 2.5 x 38,000 is 95,000, and with the fee 239,000.
        QTest::newRow("CRN-LFT: half an hour bills one")
            << "CRN-LFT" << TemplateBillValues{{"boom_hours_hired", 0.5}} << 182000.0 << u8(" · 0.5 hrs · DOSH ")
            << "(0.5 hrs)" << "" << "";
        QTest::newRow("CRN-LFT: 2.5 hours bill 2.5") << "CRN-LFT" << TemplateBillValues{{"boom_hours_hired", 2.5}}
                                                     << 239000.0 << u8(" · 2.5 hrs · ") << "(2.5 hrs)" << "" << "";
        // A rate of -38,000 counts as 0, which leaves the fee of 144,000. Multiplied out as
        // entered, twelve hours would have taken the total below zero.
        QTest::newRow("CRN-LFT: a negative rate counts 0")
            << "CRN-LFT" << TemplateBillValues{{"hourly_crane_rate", -38000}} << 144000.0 << "12.0 hrs" << "(12.0 hrs)"
            << "" << "";
        // The floor here is ten kilograms: 10 x 360 = 3600 for the 4 kg entered.
        QTest::newRow("TEA-FCT: 4 kg bill ten")
            << "TEA-FCT" << TemplateBillValues{{"net_kilograms_graded", 4}, {"warehousing_and_tasting_fee", 0}}
            << 3600.0 << u8(" · 2.9% H2O · ") << u8("(4 kg · 2.9% H2O)") << "" << "";
        QTest::newRow("TEA-FCT: a negative price leaves the fee")
            << "TEA-FCT" << TemplateBillValues{{"auction_price_per_kg", -360}} << 72000.0 << "2.9% H2O" << "(4800 kg"
            << "" << "";
        // A count of 0 bills one specimen, 4,500 plus 20,000. Billing what was entered would give
        // the fee alone, so a total of 24,500 shows that the floor was applied.
        QTest::newRow("PCR-LAB: no specimens bill one")
            << "PCR-LAB" << TemplateBillValues{{"specimens_tested", 0}} << 24500.0 << u8(" · 0 specimens · ")
            << "(0 specimens)" << "" << "";
        QTest::newRow("PCR-LAB: a negative fee counts 0")
            << "PCR-LAB" << TemplateBillValues{{"reagent_control_and_report_fee", -1}} << 180000.0 << "40 specimens"
            << "(40 specimens)" << "" << "";
        // A negative count is raised to one as well, 210,000 plus 170,000, but the line still
        // prints "-2 zones". The floor works on the amount and must not be written back into the
        // field that the texts use.
        QTest::newRow("SPR-FIR: minus two zones bill one")
            << "SPR-FIR" << TemplateBillValues{{"suppression_zones_commissioned", -2}} << 380000.0 << "15.5 bar"
            << u8("(-2 zones · 15.5 bar)") << "" << "";
        // One endpoint at 1,800 on top of the 150,000 fee. The amount differs so little from the
        // fee that 151,800 is worth checking exactly.
        QTest::newRow("CYB-SOC: no endpoints bill one")
            << "CYB-SOC" << TemplateBillValues{{"endpoints_monitored", 0}} << 151800.0 << u8(" · 0 endpoints · ")
            << "(0 endpoints)" << "" << "";
        // 0.4 m3 bills one at 420, and the line rounds the volume to "0 m3". The rounding belongs
        // to the text; the stored volume stays 0.4.
        QTest::newRow("MRN-DRG: 0.4 m3 bill one")
            << "MRN-DRG"
            << TemplateBillValues{{"cubic_meters_dredged", 0.4}, {"mobilization_and_hydro_survey_fee", 0}} << 420.0
            << "-15.2m CD" << u8("(0 m3 · -15.2m CD)") << "" << "";
        QTest::newRow("ROS-PHY: minus five cartons bill one")
            << "ROS-PHY" << TemplateBillValues{{"export_cartons_packed", -5}} << 74800.0 << "2.6 C"
            << u8("(-5 cartons · 2.6 C)") << "" << "";

        // These three rows give 470,000, 470,000 and 780,000 for 0, 1 and 2 turbines. The
        // difference of 310,000 is the rate and the remaining 160,000 the fee, so 0 is billed
        // exactly as 1 and the floor ends there.
        QTest::newRow("wind turbine: no turbines bill one")
            << "WND-TRB" << TemplateBillValues{{"turbines_serviced", 0}} << 470000.0 << u8(" · 0 turbines · ") << "(0x)"
            << "" << "";
        QTest::newRow("wind turbine: one turbine")
            << "WND-TRB" << TemplateBillValues{{"turbines_serviced", 1}} << 470000.0 << u8(" · 1 turbines · ") << "(1x)"
            << "" << "";
        QTest::newRow("wind turbine: two turbines")
            << "WND-TRB" << TemplateBillValues{{"turbines_serviced", 2}} << 780000.0 << u8(" · 2 turbines · ") << "(2x)"
            << "" << "";
        QTest::newRow("subsea lease: minus three wavelengths bill one")
            << "SUB-CBL" << TemplateBillValues{{"wavelengths_leased", -3}} << 660000.0 << u8("Cross-Connect · 0.18 dB/km")
            << u8("(-3x · 0.18 dB/km)") << "" << "";
        QTest::newRow("subsea lease: a negative fee counts 0")
            << "SUB-CBL" << TemplateBillValues{{"cross_connect_and_otdr_fee", -180000}} << 1920000.0 << "0.18 dB/km"
            << "(4x · 0.18 dB/km)" << "" << "";
        QTest::newRow("geothermal: a negative rate bills the fee")
            << "GEO-STM" << TemplateBillValues{{"rate_per_wellhead", -520000}} << 240000.0 << "16.4 bar" << "(3 wells"
            << "" << "";
        QTest::newRow("sugar: no bags bill one") << "SUG-MIL" << TemplateBillValues{{"fifty_kg_bags_produced", 0}}
                                                 << 86200.0 << "13.2% Pol" << "(0 x 50kg · 13.2% Pol)" << "" << "";
        QTest::newRow("isotope: minus one dose bills one")
            << "NUC-MED" << TemplateBillValues{{"isotope_doses_dispensed", -1}} << 94000.0 << u8(" · -1 doses · ")
            << "(-1 doses)" << "" << "";
        QTest::newRow("locomotive: no axles bill one")
            << "RLY-TRK" << TemplateBillValues{{"axles_overhauled", 0}} << 600000.0 << u8(" · 0 axles · ")
            << "(0 axles)" << "" << "";
        // With the rate counted as 0, a fee of 12 is the entire bill. A small round fee makes a
        // leftover of the rate easy to see: six axles at -1 would give 6.
        QTest::newRow("locomotive: a negative rate bills the fee alone")
            << "RLY-TRK"
            << TemplateBillValues{{"rate_per_axle_overhaul", -1}, {"ultrasonic_ndt_and_wheel_turn_fee", 12}} << 12.0
            << "6 axles" << "(6 axles)" << "" << "";

        // One pallet at 68,000 plus 80,000. The rows of this group use the shown column, which may
        // match in any of the three texts.
        QTest::newRow("no pallets bill one") << "GLS-BOT" << TemplateBillValues{{"pallets_dispatched", 0}} << 148000.0
                                             << "" << "" << "" << "(0 pallets · 21.4 bar)";
        QTest::newRow("minus three pallets bill one") << "GLS-BOT" << TemplateBillValues{{"pallets_dispatched", -3}}
                                                      << 148000.0 << "" << "" << "" << "(-3 pallets · 21.4 bar)";
        QTest::newRow("no tins bill one") << "CML-DTR" << TemplateBillValues{{"export_tins_packed", 0}} << 104200.0
                                          << "" << "" << "" << u8("(0x · 0.02 ppb)");
        QTest::newRow("no turbines bill one") << "HYD-TUR" << TemplateBillValues{{"turbines_overhauled", 0}}
                                              << 880000.0 << "" << "" << "" << " · 0 units · ";
        QTest::newRow("a negative turbine rate counts 0")
            << "HYD-TUR" << TemplateBillValues{{"rate_per_turbine_overhaul", -720000}} << 160000.0 << "" << "" << ""
            << "(2x)";
        QTest::newRow("no bales bill one") << "CTN-GIN" << TemplateBillValues{{"bales_dispatched", 0}} << 134000.0
                                           << "" << "" << "" << u8("(0 bales · 29.8 mm HVI)");
        QTest::newRow("a negative levy counts 0")
            << "CTN-GIN" << TemplateBillValues{{"hvi_grading_and_afa_levy_fee", -5}} << 3400000.0 << "" << "" << ""
            << "KES 3400000)";
        // 0.4 hours bill one, 9,500 plus 510,000, and the line shows 0. The next row bills the
        // same 519,500 for 0.5 hours but shows 1, because the text rounds the entered value and
        // knows nothing of the floor.
        QTest::newRow("0.4 man-hours bill one") << "AIR-MRO" << TemplateBillValues{{"licensed_man_hours", 0.4}}
                                                << 519500.0 << "" << "" << "" << "(0 man-hrs)";
        QTest::newRow("half an hour bills one, shown rounded")
            << "AIR-MRO" << TemplateBillValues{{"licensed_man_hours", 0.5}} << 519500.0 << "" << "" << ""
            << "(1 man-hrs)";
        // Above the floor the fraction is billed in full: 1.5 x 9,500 = 14,250, plus 510,000,
        // gives 524,250. The notes show "2 hrs", so the amount must not be recomputed from the
        // printed hours.
        QTest::newRow("1.5 man-hours bill 1.5") << "AIR-MRO" << TemplateBillValues{{"licensed_man_hours", 1.5}}
                                                << 524250.0 << "" << "" << "" << " · 2 hrs · ";
        QTest::newRow("12.6 man-hours bill 12.6") << "AIR-MRO" << TemplateBillValues{{"licensed_man_hours", 12.6}}
                                                  << 629700.0 << "" << "" << "" << " · 13 hrs · ";
        // One tonne at 85,000 plus 170,000 is 255,000 for the half tonne entered; 2.5 tonnes in
        // the next row give 212,500 plus 170,000.
        QTest::newRow("half a tonne bills one") << "LNG-CRY" << TemplateBillValues{{"cryo_tonnes_filled", 0.5}}
                                                << 255000.0 << "" << "" << "" << "(0.5 tonnes)";
        QTest::newRow("2.5 tonnes bill 2.5") << "LNG-CRY" << TemplateBillValues{{"cryo_tonnes_filled", 2.5}}
                                             << 382500.0 << "" << "" << "" << u8(" · 2.5t · ");
        QTest::newRow("minus two tonnes bill one") << "LNG-CRY" << TemplateBillValues{{"cryo_tonnes_filled", -2}}
                                                   << 255000.0 << "" << "" << "" << u8(" · -2.0t · KES 255000)");

        // The rate is overridden with 100,000 and the fee with 0, so the total is the floor times
        // the rate and nothing else: 1 x 100,000 for 0.5 MWh.
        QTest::newRow("grid battery: 0.5 MWh bills one")
            << "SMR-GRD"
            << TemplateBillValues{{"megawatt_hours_commissioned", 0.5}, {"rate_per_mwh_commission", 100000},
                                  {"scada_relay_and_witness_test_fee", 0}}
            << 100000.0 << u8(" · 0.5 MWh · ") << "(0.5 MWh)" << u8(" · 0.5 MWh · KES 100000)") << "";
        QTest::newRow("grid battery: minus two MWh bill one")
            << "SMR-GRD" << TemplateBillValues{{"megawatt_hours_commissioned", -2}} << 660000.0
            << u8(" · -2.0 MWh · ") << "(-2.0 MWh)" << "KES 660000)" << "";
        QTest::newRow("nut kernels: no cartons bill one")
            << "CAS-NUT" << TemplateBillValues{{"vacuum_cartons_packed", 0}} << 115200.0 << "2.1 meq/kg"
            << "(0 cartons · 2.1 meq/kg)" << "KES 115200)" << "";
        QTest::newRow("nut kernels: minus five cartons bill one")
            << "CAS-NUT" << TemplateBillValues{{"vacuum_cartons_packed", -5}} << 115200.0 << "2.1 meq/kg"
            << "(-5 cartons" << "KES 115200)" << "";
        QTest::newRow("nut kernels: a negative fee counts 0")
            << "CAS-NUT" << TemplateBillValues{{"peroxide_lab_and_afa_levy_fee", -100000}} << 3800000.0
            << "2.1 meq/kg" << "(250 cartons" << "KES 3800000)" << "";
        QTest::newRow("bridge spans: none bill one")
            << "TNL-BRG" << TemplateBillValues{{"spans_stressed_count", 0}} << 1900000.0 << u8(" · 0 spans · ")
            << "(0 spans)" << u8(" · 0 spans · KES 1900000)") << "";
        // The rate of -1,450,000 counts as 0 and the fee of 450,000 remains, while the line still
        // names three spans.
        QTest::newRow("bridge spans: a negative rate leaves the fee")
            << "TNL-BRG" << TemplateBillValues{{"rate_per_bridge_span", -1450000}} << 450000.0 << u8(" · 3 spans · ")
            << "(3 spans)" << "KES 450000)" << "";
        QTest::newRow("oil refinery: 0.5 t bills one")
            << "PLM-OLR"
            << TemplateBillValues{{"metric_tonnes_refined", 0.5}, {"price_per_refined_tonne", 100000},
                                  {"bleaching_and_ffa_lab_fee", 0}}
            << 100000.0 << "0.08% FFA" << "(0.5 MT · 0.08% FFA)" << "KES 100000)" << "";
        // One filter at 22,500 plus 90,000 is 112,500. The particle count in the notes is a
        // reading and has no floor.
        QTest::newRow("cleanroom: no filters bill one")
            << "CLN-RMT" << TemplateBillValues{{"hepa_filters_validated", 0}} << 112500.0 << "124000/m3"
            << "(0 filters)" << "KES 112500)" << "";
        QTest::newRow("cleanroom: a negative fee counts 0")
            << "CLN-RMT" << TemplateBillValues{{"laser_particle_count_and_report_fee", -5}} << 360000.0 << "124000/m3"
            << "(16 filters)" << "KES 360000)" << "";
    }
    void theClampsBill()
    {
        QFETCH(QString, code);
        QFETCH(TemplateBillValues, values);
        QFETCH(double, amount);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        QFETCH(QString, shown);
        onTemplateBillFamily(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            R r = checkedRecord(policy, values);
            // The snapshot is taken before the call, because billing writes the number, status and
            // document into the same record.
            const QJsonObject entered = R::toJson(r);
            FinancialDocument doc;
            QString error;
            QVERIFY2(P::bill(t->whole(), r, true, QString(), &doc, &error), qPrintable(error));
            // The amount is checked as the total and again as the unit price at quantity 1. Were
            // the entered quantity put on the line, the texts could still look right while the
            // document's own arithmetic showed different figures.
            QCOMPARE(doc.grand_total, amount);
            QCOMPARE(doc.line_items.size(), 1);
            const DocumentLineItem& item = doc.line_items.front();
            QCOMPARE(item.quantity, 1.0);
            QCOMPARE(item.unit_price, amount);
            QCOMPARE(item.tax_rate, 0.0);
            QVERIFY2(doc.notes.contains(notes), qPrintable(doc.notes));
            QVERIFY2(item.name.contains(line), qPrintable(item.name));
            const QStringList audited = summariesOf(db(), QString::fromUtf8(policy.auditType));
            QCOMPARE(audited.size(), 1);
            QVERIFY2(audited.front().contains(summary), qPrintable(audited.front()));
            // Every summary closes with the amount rounded to whole shillings and a bracket, so
            // this check holds for all rows, also for those that leave the summary column empty.
            QVERIFY2(audited.front().endsWith(" KES " + QString::number(std::llround(amount)) + ")"),
                     qPrintable(audited.front()));
            // The separator keeps a searched part from matching across the end of one text and the
            // start of the next.
            const QString texts = item.name + " | " + doc.notes + " | " + audited.front();
            QVERIFY2(texts.contains(shown), qPrintable(texts));
            const QJsonObject stored =
                QJsonDocument::fromJson(listText(policy.spec.family.prefix).toUtf8()).array().at(0).toObject();
            const QJsonObject read = R::toJson(P::stored(t->whole()).front());
            // For each field the row typed, the stored JSON must equal the typed value and the
            // snapshot from before the call, and the reader must give the same number. An entry of
            // -3 therefore comes back as -3; a stored 1 would mean that the floor had rewritten
            // the record.
            for (auto it = values.cbegin(); it != values.cend(); ++it) {
                QVERIFY2(stored.value(it.key()) == QJsonValue::fromVariant(it.value()), qPrintable(it.key()));
                QCOMPARE(stored.value(it.key()), entered.value(it.key()));
                QCOMPARE(read.value(it.key()).toDouble(), it.value().toDouble());
            }
        });
    }

    // What the readers give a stored key: a count that is not a whole JSON number reads the
    // family's default, one below its floor is kept (the floor bills, it does not rewrite), a number
    // quantity reads as stored, a flag that is not a JSON boolean reads false, and a key left out
    // reads the default (a measurement its sample reading).
    void theReadersKeepTheirDefaults_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: the key left out
        QTest::addColumn<QVariant>("read");
        // A count has to be a whole number, and 2.5 is neither cut to 2 nor rounded to 3 but
        // replaced by the default of 50000.
        QTest::newRow("PHR-GMP: 2.5 packs read 50000") << "PHR-GMP" << "blister_packs_released" << QVariant(2.5)
                                                       << QVariant(50000);
        // 3e10 is whole but lies beyond 2,147,483,647, the largest value of a 32-bit int. The
        // reader gives the default rather than a wrapped or clipped number.
        QTest::newRow("PHR-GMP: 3e10 packs read 50000") << "PHR-GMP" << "blister_packs_released" << QVariant(3e10)
                                                        << QVariant(50000);
        // 40 is under the billing floor of 100 and is still read as 40. Raising it while reading
        // would change the record the next time the list is saved.
        QTest::newRow("PHR-GMP: 40 packs read 40") << "PHR-GMP" << "blister_packs_released" << QVariant(40)
                                                   << QVariant(40);
        QTest::newRow("PCR-LAB: a text reads 40") << "PCR-LAB" << "specimens_tested" << QVariant("12") << QVariant(40);
        // An invalid QVariant stands for a key that is left out of the stored record, as opposed
        // to one stored with a wrong type.
        QTest::newRow("CYB-SOC: none reads 250") << "CYB-SOC" << "endpoints_monitored" << QVariant() << QVariant(250);
        QTest::newRow("CRN-LFT: 0.5 hours as stored") << "CRN-LFT" << "boom_hours_hired" << QVariant(0.5)
                                                      << QVariant(0.5);
        // A reading that was not stored comes back as 15.2, which would pass the depth bound of
        // 14.0. What stops such a record at the gate is its reference, which reads empty when
        // absent.
        QTest::newRow("MRN-DRG: no depth reads 15.2") << "MRN-DRG" << "achieved_channel_depth_meters" << QVariant()
                                                      << QVariant(15.2);
        // Flags are read strictly. The text "true", and the number 1 in the next row, both give
        // false, so a sign-off cannot come about through a loose conversion.
        QTest::newRow("PCR-LAB: \"true\" reads false") << "PCR-LAB" << "iso15189_control_and_path_signed"
                                                       << QVariant("true") << QVariant(false);
        QTest::newRow("CYB-SOC: 1 reads false") << "CYB-SOC" << "roe_and_zero_critical_cleared" << QVariant(1)
                                                << QVariant(false);
        QTest::newRow("TEA-FCT: no cup grade reads empty") << "TEA-FCT" << "tea_taster_cup_grade_ref" << QVariant()
                                                           << QVariant("");
        // The default is the status a billed record carries, so a stored record without one reads
        // as finished.
        QTest::newRow("ROS-PHY: no status reads the final one")
            << "ROS-PHY" << "status" << QVariant() << QVariant("coldchain_kephis_cleared");

        QTest::newRow("wind turbine: 2.5 turbines read 4")
            << "WND-TRB" << "turbines_serviced" << QVariant(2.5) << QVariant(4.0);
        QTest::newRow("wind turbine: a missing sign-off reads false")
            << "WND-TRB" << "gwo_safety_and_torque_cal_signed" << QVariant() << QVariant(false);
        QTest::newRow("wind turbine: 0 turbines read 0") << "WND-TRB" << "turbines_serviced" << QVariant(0)
                                                        << QVariant(0.0);
        QTest::newRow("subsea lease: 3e10 wavelengths read 4")
            << "SUB-CBL" << "wavelengths_leased" << QVariant(3e10) << QVariant(4.0);
        QTest::newRow("geothermal: a text count reads 3") << "GEO-STM" << "wellheads_tested" << QVariant("7")
                                                         << QVariant(3.0);
        QTest::newRow("geothermal: a missing pressure reads 16.4")
            << "GEO-STM" << "wellhead_steam_pressure_bar" << QVariant() << QVariant(16.4);
        QTest::newRow("sugar: 2.5 bags read 600") << "SUG-MIL" << "fifty_kg_bags_produced" << QVariant(2.5)
                                                  << QVariant(600.0);
        QTest::newRow("sugar: a missing certificate reads empty")
            << "SUG-MIL" << "afa_sugar_directorate_cert_ref" << QVariant() << QVariant("");
        // A negative count is a whole number and is kept as it is; the billing floor is what deals
        // with it.
        QTest::newRow("isotope: -2 doses read -2") << "NUC-MED" << "isotope_doses_dispensed" << QVariant(-2)
                                                   << QVariant(-2.0);
        QTest::newRow("isotope: a sign-off as text reads false")
            << "NUC-MED" << "knra_assay_and_physicist_signed" << QVariant("true") << QVariant(false);
        QTest::newRow("locomotive: a missing sign-off reads false")
            << "RLY-TRK" << "ultrasonic_ndt_and_krc_signed" << QVariant() << QVariant(false);
        QTest::newRow("locomotive: 3e10 axles read 6") << "RLY-TRK" << "axles_overhauled" << QVariant(3e10)
                                                       << QVariant(6.0);

        QTest::newRow("2.5 pallets read 40") << "GLS-BOT" << "pallets_dispatched" << QVariant(2.5) << QVariant(40.0);
        QTest::newRow("2.5 tins read 500") << "CML-DTR" << "export_tins_packed" << QVariant(2.5) << QVariant(500.0);
        QTest::newRow("2.5 turbines read 2") << "HYD-TUR" << "turbines_overhauled" << QVariant(2.5) << QVariant(2.0);
        QTest::newRow("2.5 bales read 100") << "CTN-GIN" << "bales_dispatched" << QVariant(2.5) << QVariant(100.0);
        QTest::newRow("bales as text read 100") << "CTN-GIN" << "bales_dispatched" << QVariant("7") << QVariant(100.0);
        QTest::newRow("0 bales read 0") << "CTN-GIN" << "bales_dispatched" << QVariant(0) << QVariant(0.0);
        // Hours are a fractional quantity, so 2.5 is valid here, while 2.5 bales or pallets fall
        // back to the default.
        QTest::newRow("2.5 man-hours as stored") << "AIR-MRO" << "licensed_man_hours" << QVariant(2.5)
                                                 << QVariant(2.5);
        QTest::newRow("no tonnes read 18") << "LNG-CRY" << "cryo_tonnes_filled" << QVariant() << QVariant(18.0);
        QTest::newRow("no burst reading reads 21.4") << "GLS-BOT" << "internal_burst_pressure_bar" << QVariant()
                                                     << QVariant(21.4);

        QTest::newRow("bridge spans: 2.5 spans") << "TNL-BRG" << "spans_stressed_count" << QVariant(2.5) << QVariant(3);
        QTest::newRow("cleanroom: 2.5 filters") << "CLN-RMT" << "hepa_filters_validated" << QVariant(2.5)
                                                << QVariant(16);
        QTest::newRow("nut kernels: 2.5 cartons") << "CAS-NUT" << "vacuum_cartons_packed" << QVariant(2.5)
                                                  << QVariant(250);
        QTest::newRow("nut kernels: no cartons as stored") << "CAS-NUT" << "vacuum_cartons_packed" << QVariant(0)
                                                           << QVariant(0);
        QTest::newRow("oil refinery: 0.5 t as stored") << "PLM-OLR" << "metric_tonnes_refined" << QVariant(0.5)
                                                       << QVariant(0.5);
        QTest::newRow("grid battery: no flag") << "SMR-GRD" << "ieee1547_anti_islanding_signed" << QVariant()
                                               << QVariant(false);
        QTest::newRow("grid battery: a flag as text")
            << "SMR-GRD" << "ieee1547_anti_islanding_signed" << QVariant("true") << QVariant(false);
        QTest::newRow("bridge spans: no flag") << "TNL-BRG" << "load_deflection_and_kenha_signed" << QVariant()
                                               << QVariant(false);
        QTest::newRow("bridge spans: no sign-off") << "TNL-BRG" << "kenha_resident_engineer_ref" << QVariant()
                                                   << QVariant("");
        QTest::newRow("nut kernels: no peroxide value") << "CAS-NUT" << "peroxide_value_meq_kg" << QVariant()
                                                        << QVariant(2.1);
        QTest::newRow("oil refinery: no FFA value") << "PLM-OLR" << "free_fatty_acid_percent" << QVariant()
                                                    << QVariant(0.08);
        QTest::newRow("cleanroom: no count") << "CLN-RMT" << "particle_count_per_cubic_meter" << QVariant()
                                             << QVariant(124000);
        QTest::newRow("cleanroom: no status") << "CLN-RMT" << "status" << QVariant()
                                              << QVariant("iso14644_hepa_validated");
    }
    void theReadersKeepTheirDefaults()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, read);
        onTemplateBillFamily(code, [&]<typename P>(P) {
            // The helper gives back the value of the one key after the record has been read, so
            // each row looks at a single reader without naming a C++ field.
            const QJsonValue value = rereadKey<typename P::Record>(key, stored);
            QCOMPARE(value, QJsonValue::fromVariant(read));
            if (read.typeId() == QMetaType::Double || read.typeId() == QMetaType::Int)
                QCOMPARE(value.toDouble(), read.toDouble());
        });
    }

    // The gate on: a measurement at its bound passes and one just past it is refused, as is a
    // reading that is not a number, a flag not set (a reference given) and a reference of blanks;
    // a record nobody checked is refused. The gate query agrees with the operation; a refusal
    // changes nothing, and with the gate off the same record bills as it stands, with the final
    // status and no sample reference put in.
    void theGatesHoldAtTheirBounds_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<TemplateBillValues>("values");
        QTest::addColumn<bool>("evidence"); // the flag set and the reference typed before the values
        QTest::addColumn<bool>("gate");
        QTest::addColumn<bool>("passes");
        // NaN answers false to both <= and >=. A gate written as "refuse when above the bound"
        // would let it through, so every family with a measured bound has a row for it.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Two of these bounds are ceilings (moisture 3.5, temperature 4.0) and two are floors
        // (pressure 14.0, depth 14.0). The refused value lies 0.1 beyond on the wrong side, so
        // swapping a comparison or making it strict fails one of the two rows.
        const struct
        {
            const char* code;
            const char* key;
            double bound;
            double past;
        } bounds[] = {{"TEA-FCT", "fired_moisture_percent", 3.5, 3.6},
                      {"SPR-FIR", "hydrostatic_pressure_bar", 14.0, 13.9},
                      {"MRN-DRG", "achieved_channel_depth_meters", 14.0, 13.9},
                      {"ROS-PHY", "packhouse_core_temp_celsius", 4.0, 4.1}};
        for (const auto& b : bounds) {
            const QString c = QString::fromLatin1(b.code);
            QTest::addRow("%s: %s at %.1f", b.code, b.key, b.bound)
                << c << TemplateBillValues{{b.key, b.bound}} << true << true << true;
            QTest::addRow("%s: %s at %.1f", b.code, b.key, b.past)
                << c << TemplateBillValues{{b.key, b.past}} << true << true << false;
            QTest::addRow("%s: not a number", b.code) << c << TemplateBillValues{{b.key, nan}} << true << true << false;
            // With the gate off, the failing reading is billed without any flag or reference. This
            // shows that the switch turns off the whole gate and not just the test of the
            // evidence.
            QTest::addRow("%s: at %.1f with the gate off", b.code, b.past)
                << c << TemplateBillValues{{b.key, b.past}} << false << false << true;
        }
        // The temperature has a ceiling and no floor: -1.5 passes.
        QTest::newRow("ROS-PHY: below freezing passes")
            << "ROS-PHY" << TemplateBillValues{{"packhouse_core_temp_celsius", -1.5}} << true << true << true;
        // These four families are gated by a signature and not by a reading. The reference is
        // given while the flag is false, so the refusal can come from the flag alone.
        const struct
        {
            const char* code;
            const char* flag;
        } flags[] = {{"PHR-GMP", "ppb_stability_and_qp_signed"},
                     {"CRN-LFT", "dosh_load_cert_and_lift_plan_signed"},
                     {"PCR-LAB", "iso15189_control_and_path_signed"},
                     {"CYB-SOC", "roe_and_zero_critical_cleared"}};
        for (const auto& f : flags) {
            const QString c = QString::fromLatin1(f.code);
            QTest::addRow("%s: not signed, a reference given", f.code)
                << c << TemplateBillValues{{f.flag, false}} << true << true << false;
            QTest::addRow("%s: not signed, the gate off", f.code)
                << c << TemplateBillValues{{f.flag, false}} << true << false << true;
        }
        // The key of the reference field differs per family, so it is looked up in the record's
        // own field table by comparing member pointers with the one the gate uses. The rows then
        // follow a renamed key without an edit here.
        for (const QString& c : kTemplateBillFirstDesk) {
            const QByteArray code = c.toLatin1();
            onTemplateBillFamily(c, [&]<typename P>(P) {
                const char* reference = nullptr;
                for (const auto& row : P::Record::fieldTable())
                    if (row.text == P::policy().gate.reference)
                        reference = row.key;
                QTest::addRow("%s: a reference of blanks", code.constData())
                    << c << TemplateBillValues{{reference, "   "}} << true << true << false;
            });
            // For the families with a reading this is a real case too: the default reading is
            // within its bound, and the record is refused because its reference is still empty.
            QTest::addRow("%s: nobody checked it", code.constData()) << c << TemplateBillValues{} << false << true
                                                                     << false;
            QTest::addRow("%s: nobody checked it, the gate off", code.constData())
                << c << TemplateBillValues{} << false << false << true;
        }

        // Attenuation has a ceiling: 0.22 passes and 0.23 does not. The step is 0.01 because the
        // reading is kept and shown in hundredths.
        QTest::newRow("subsea lease: 0.22 dB/km")
            << "SUB-CBL" << TemplateBillValues{{"otdr_attenuation_db_per_km", 0.22}} << true << true << true;
        QTest::newRow("subsea lease: 0.23 dB/km")
            << "SUB-CBL" << TemplateBillValues{{"otdr_attenuation_db_per_km", 0.23}} << true << true << false;
        QTest::newRow("subsea lease: no reading")
            << "SUB-CBL" << TemplateBillValues{{"otdr_attenuation_db_per_km", nan}} << true << true << false;
        QTest::newRow("subsea lease: a clearance of blanks")
            << "SUB-CBL" << TemplateBillValues{{"cak_landing_station_cert_ref", "   "}} << true << true << false;
        // Steam pressure has a floor of 12.0 bar, so the refused value lies below it; the sugar
        // content further down works the same way with 11.5.
        QTest::newRow("geothermal: 12.0 bar")
            << "GEO-STM" << TemplateBillValues{{"wellhead_steam_pressure_bar", 12.0}} << true << true << true;
        QTest::newRow("geothermal: 11.9 bar")
            << "GEO-STM" << TemplateBillValues{{"wellhead_steam_pressure_bar", 11.9}} << true << true << false;
        QTest::newRow("geothermal: no reading")
            << "GEO-STM" << TemplateBillValues{{"wellhead_steam_pressure_bar", nan}} << true << true << false;
        QTest::newRow("sugar: 11.5 % pol")
            << "SUG-MIL" << TemplateBillValues{{"pol_sucrose_percent", 11.5}} << true << true << true;
        QTest::newRow("sugar: 11.4 % pol")
            << "SUG-MIL" << TemplateBillValues{{"pol_sucrose_percent", 11.4}} << true << true << false;
        QTest::newRow("sugar: no reading")
            << "SUG-MIL" << TemplateBillValues{{"pol_sucrose_percent", nan}} << true << true << false;
        QTest::newRow("wind turbine: not signed, a reference given")
            << "WND-TRB" << TemplateBillValues{{"gwo_safety_and_torque_cal_signed", false}} << true << true << false;
        // The flag is set here and the reference is blank, the reverse of the row before. Together
        // they show that a flag family needs both.
        QTest::newRow("wind turbine: signed, a reference of blanks")
            << "WND-TRB" << TemplateBillValues{{"gwo_lead_technician_cert_ref", "  "}} << true << true << false;
        QTest::newRow("isotope: not signed, a reference given")
            << "NUC-MED" << TemplateBillValues{{"knra_assay_and_physicist_signed", false}} << true << true << false;
        QTest::newRow("isotope: signed, a reference of blanks")
            << "NUC-MED" << TemplateBillValues{{"knra_radiation_physicist_ref", " "}} << true << true << false;
        QTest::newRow("locomotive: not signed, a reference given")
            << "RLY-TRK" << TemplateBillValues{{"ultrasonic_ndt_and_krc_signed", false}} << true << true << false;
        // A tab followed by a space counts as blank, so the test for an empty reference has to
        // cover white space in general and not the space character alone.
        QTest::newRow("locomotive: signed, a reference of blanks")
            << "RLY-TRK" << TemplateBillValues{{"krc_rolling_stock_inspector_ref", "\t "}} << true << true << false;
        for (const QString& c : kTemplateBillWorkshops)
            QTest::addRow("%s: nobody checked", qPrintable(c)) << c << TemplateBillValues{} << false << true << false;

        // The burst pressure has a floor of 18.0 bar; 17.9 is refused even though it would round
        // to 18 in a text without decimals.
        QTest::newRow("18.0 bar passes")
            << "GLS-BOT" << TemplateBillValues{{"internal_burst_pressure_bar", 18.0}} << true << true << true;
        QTest::newRow("17.9 bar refused")
            << "GLS-BOT" << TemplateBillValues{{"internal_burst_pressure_bar", 17.9}} << true << true << false;
        QTest::newRow("no burst reading refused")
            << "GLS-BOT" << TemplateBillValues{{"internal_burst_pressure_bar", nan}} << true << true << false;
        QTest::newRow("a KEBS release of spaces refused")
            << "GLS-BOT" << TemplateBillValues{{"kebs_glass_quality_cert_ref", "   "}} << true << true << false;
        // A ceiling of 0.05 ppb, where the nearest refused value is 0.06. The comparison uses the
        // stored reading and not its printed form.
        QTest::newRow("0.05 ppb passes") << "CML-DTR" << TemplateBillValues{{"aflatoxin_m1_ppb", 0.05}} << true << true
                                         << true;
        QTest::newRow("0.06 ppb refused") << "CML-DTR" << TemplateBillValues{{"aflatoxin_m1_ppb", 0.06}} << true
                                          << true << false;
        QTest::newRow("no assay refused") << "CML-DTR" << TemplateBillValues{{"aflatoxin_m1_ppb", nan}} << true << true
                                          << false;
        QTest::newRow("no KDB clearance refused")
            << "CML-DTR" << TemplateBillValues{{"kdb_dairy_export_cert_ref", ""}} << true << true << false;
        QTest::newRow("penstock unsigned refused")
            << "HYD-TUR" << TemplateBillValues{{"penstock_and_grid_sync_signed", false}} << true << true << false;
        QTest::newRow("signed without an EPRA reference refused")
            << "HYD-TUR" << TemplateBillValues{{"epra_hydro_commission_cert_ref", " "}} << true << true << false;
        // The staple length has a floor of 28.0 mm, refused at 27.9.
        QTest::newRow("28.0 mm passes") << "CTN-GIN" << TemplateBillValues{{"staple_length_mm", 28.0}} << true << true
                                        << true;
        QTest::newRow("27.9 mm refused") << "CTN-GIN" << TemplateBillValues{{"staple_length_mm", 27.9}} << true << true
                                         << false;
        QTest::newRow("no staple reading refused")
            << "CTN-GIN" << TemplateBillValues{{"staple_length_mm", nan}} << true << true << false;
        QTest::newRow("an AFA release of spaces refused")
            << "CTN-GIN" << TemplateBillValues{{"afa_fibre_directorate_ref", "  "}} << true << true << false;
        QTest::newRow("release unsigned refused")
            << "AIR-MRO" << TemplateBillValues{{"kcaa_lae_crs_release_signed", false}} << true << true << false;
        QTest::newRow("signed without a licence refused")
            << "AIR-MRO" << TemplateBillValues{{"kcaa_lae_license_cert_ref", " "}} << true << true << false;
        QTest::newRow("relief valve unsigned refused")
            << "LNG-CRY" << TemplateBillValues{{"prv_relief_valve_and_epra_signed", false}} << true << true << false;
        QTest::newRow("signed without a safety reference refused")
            << "LNG-CRY" << TemplateBillValues{{"epra_cryo_safety_cert_ref", ""}} << true << true << false;

        // A ceiling of 5.0, refused at 5.1; the acid content that follows has its ceiling at 0.15
        // and is refused at 0.16.
        QTest::newRow("nut kernels: 5.0 meq/kg")
            << "CAS-NUT" << TemplateBillValues{{"peroxide_value_meq_kg", 5.0}} << true << true << true;
        QTest::newRow("nut kernels: 5.1 meq/kg")
            << "CAS-NUT" << TemplateBillValues{{"peroxide_value_meq_kg", 5.1}} << true << true << false;
        QTest::newRow("nut kernels: not measured")
            << "CAS-NUT" << TemplateBillValues{{"peroxide_value_meq_kg", nan}} << true << true << false;
        QTest::newRow("nut kernels: a reference of spaces")
            << "CAS-NUT" << TemplateBillValues{{"afa_nuts_directorate_cert_ref", "   "}} << true << true << false;
        QTest::newRow("oil refinery: 0.15 %")
            << "PLM-OLR" << TemplateBillValues{{"free_fatty_acid_percent", 0.15}} << true << true << true;
        QTest::newRow("oil refinery: 0.16 %")
            << "PLM-OLR" << TemplateBillValues{{"free_fatty_acid_percent", 0.16}} << true << true << false;
        QTest::newRow("oil refinery: not measured")
            << "PLM-OLR" << TemplateBillValues{{"free_fatty_acid_percent", nan}} << true << true << false;
        QTest::newRow("oil refinery: no reference")
            << "PLM-OLR" << TemplateBillValues{{"kebs_fortification_cert_ref", ""}} << true << true << false;
        // The bound is compared exactly: 352,000 passes and a single particle more is refused.
        QTest::newRow("cleanroom: 352,000 per m3")
            << "CLN-RMT" << TemplateBillValues{{"particle_count_per_cubic_meter", 352000}} << true << true << true;
        QTest::newRow("cleanroom: 352,001 per m3")
            << "CLN-RMT" << TemplateBillValues{{"particle_count_per_cubic_meter", 352001}} << true << true << false;
        QTest::newRow("cleanroom: not measured")
            << "CLN-RMT" << TemplateBillValues{{"particle_count_per_cubic_meter", nan}} << true << true << false;
        QTest::newRow("cleanroom: a reference of spaces")
            << "CLN-RMT" << TemplateBillValues{{"iso14644_validator_cert_ref", " "}} << true << true << false;
        // For a family gated by a flag there is no bound to sit on, so the row with full evidence
        // and no override is its passing case.
        QTest::newRow("grid battery: signed with a certificate") << "SMR-GRD" << TemplateBillValues{} << true << true
                                                                 << true;
        QTest::newRow("grid battery: not signed, with a certificate")
            << "SMR-GRD" << TemplateBillValues{{"ieee1547_anti_islanding_signed", false}} << true << true << false;
        QTest::newRow("grid battery: signed, a certificate of spaces")
            << "SMR-GRD" << TemplateBillValues{{"epra_grid_witness_cert_ref", "  "}} << true << true << false;
        QTest::newRow("bridge spans: signed with a sign-off") << "TNL-BRG" << TemplateBillValues{} << true << true
                                                              << true;
        QTest::newRow("bridge spans: not signed, with a sign-off")
            << "TNL-BRG" << TemplateBillValues{{"load_deflection_and_kenha_signed", false}} << true << true << false;
        QTest::newRow("bridge spans: signed, a sign-off of spaces")
            << "TNL-BRG" << TemplateBillValues{{"kenha_resident_engineer_ref", "  "}} << true << true << false;
    }
    void theGatesHoldAtTheirBounds()
    {
        QFETCH(QString, code);
        QFETCH(TemplateBillValues, values);
        QFETCH(bool, evidence);
        QFETCH(bool, gate);
        QFETCH(bool, passes);
        onTemplateBillFamily(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            // The evidence argument decides whether flag and reference are filled in before the
            // row's values are set, so a row can give evidence and then take one part of it away.
            R r = checkedRecord(policy, values, evidence);
            // The query knows nothing of the switch passed to bill(), so its answer can be
            // compared with the expected outcome only when the gate is on.
            if (gate)
                QCOMPARE(industry::passesGate(r), passes);
            const QJsonObject before = R::toJson(r);
            QString error;
            QSignalSpy changed(&db(), &VaultCore::dataChanged);
            QCOMPARE(P::bill(t->whole(), r, gate, QString(), nullptr, &error), passes);
            if (passes) {
                QCOMPARE(P::stored(t->whole()).size(), std::size_t(1));
                QCOMPARE(P::stored(t->whole()).front().*(policy.document),
                         db().getDocuments("t1", QString()).front().doc_number);
                return;
            }
            // The refusal must give the policy's own gate text. Together with the "Gate Blocked:"
            // marker it shows that the gate refused, and not the first check or a failed save.
            QCOMPARE(error, QString::fromUtf8(policy.gate.text));
            QVERIFY(error.contains(QLatin1String("Gate Blocked:")));
            // A refused record must come back unchanged, without a number, a status or a document,
            // so that the user can complete it and try again. The store is then checked for the
            // list, the documents, the audit events and the signal.
            QCOMPARE(R::toJson(r), before);
            QCOMPARE(changed.count(), 0);
            QVERIFY(raw(policy.spec.family.prefix).isEmpty());
            QVERIFY(P::stored(t->whole()).empty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(policy.auditType)), 0);
            // The gate off: the record as it stands, with no sample reference put in.
            const QString reference = r.*(policy.gate.reference);
            // The very record just refused is billed with the gate off. The list must then hold
            // one record, which also shows that the refused attempt had left none behind.
            FinancialDocument doc;
            QVERIFY2(P::bill(t->whole(), r, false, QString(), &doc, &error), qPrintable(error));
            const std::vector<R> stored = P::stored(t->whole());
            QCOMPARE(stored.size(), std::size_t(1));
            QCOMPARE(stored.front().status, QString::fromUtf8(policy.spec.initialStatus));
            QCOMPARE(stored.front().*(policy.gate.reference), reference);
            // The policy holds a sample reference for display. If it were put in for an empty one,
            // a document would claim evidence that nobody entered, so neither the record nor the
            // notes may contain it.
            QVERIFY(!doc.notes.contains(QString::fromUtf8(policy.gate.sample)));
            QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
        });
    }

    // A record built from its defaults, only the client named, never passes: its flag starts false
    // and its reference empty, in the constructor and in a stored record without them.
    void aDefaultRecordRefuses_data() { eachFamily(); }
    void aDefaultRecordRefuses()
    {
        QFETCH(QString, code);
        onTemplateBillFamily(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            // The third argument leaves flag and reference as the constructor set them; the party
            // is named, so the first check is satisfied and the gate is what answers.
            R r = checkedRecord(policy, {}, false);
            QVERIFY((r.*(policy.gate.reference)).isEmpty());
            // The flag pointer is null for families gated by a reading, and dereferencing a null
            // member pointer is undefined, so it is tested first. The same guard returns below.
            QVERIFY(!policy.gate.flag || !(r.*(policy.gate.flag)));
            QString error;
            QVERIFY(!P::bill(t->whole(), r, true, QString(), nullptr, &error));
            QCOMPARE(error, QString::fromUtf8(policy.gate.text));
            // This part starts from a record with full evidence and takes the evidence keys out of
            // its JSON. Whatever the reader then gives for them are its own defaults, which must
            // be false and empty for the gate to refuse.
            QJsonObject given = R::toJson(checkedRecord(policy, {}));
            for (const json::FieldRow<R>& row : R::fieldTable())
                if ((policy.gate.flag && row.flag == policy.gate.flag) || row.text == policy.gate.reference)
                    given.remove(QLatin1String(row.key));
            const R read = R::fromJson(given);
            QVERIFY((read.*(policy.gate.reference)).isEmpty());
            QVERIFY(!policy.gate.flag || !(read.*(policy.gate.flag)));
            QVERIFY(!industry::passesGate(read));
            // Every family does have a sample reference, so the empty one found above means that
            // it was not used to fill the field.
            QVERIFY(!QString::fromUtf8(policy.gate.sample).isEmpty());
        });
    }

    // The first check, before the gate: a blank party, or an amount not above 0.01, gives the
    // family's "Enter ..." text, also where the gate would refuse too, and changes nothing (a list
    // billed before stays byte for byte); 0.02 bills; a party with spaces around it is billed and
    // stored as typed.
    void theFirstCheckRefuses_data()
    {
        // The party, the quantity, the rate and the fee are set by hand in each row, so the total
        // is known without the family's own prices.
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("afterOne"); // a record billed first
        QTest::addColumn<QString>("party");
        QTest::addColumn<bool>("one"); // one unit, else the family's default quantity
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("fee");
        QTest::addColumn<bool>("evidence"); // else the gate would refuse too
        QTest::addColumn<bool>("billed");
        for (const QString& c : kTemplateBillFirstDesk) {
            const QByteArray code = c.toLatin1();
            const char* s = code.constData();
            // With a rate of 0 the total is the fee, whatever the quantity. 0.01 is refused
            // because the amount has to be above it, and 0.02 in the next row is the smallest
            // whole-cent bill that passes.
            QTest::addRow("%s: a fee of 0.01 alone", s) << c << true << "Client" << false << 0.0 << 0.01 << true << false;
            QTest::addRow("%s: a fee of 0.02 alone", s) << c << true << "Client" << false << 0.0 << 0.02 << true << true;
            QTest::addRow("%s: an empty party", s) << c << true << "" << false << 100.0 << 10.0 << true << false;
            QTest::addRow("%s: a party of spaces", s) << c << true << "   " << false << 100.0 << 10.0 << true << false;
            // Both checks would refuse this record, and the text that comes back tells which one
            // ran first.
            QTest::addRow("%s: a party of spaces, nobody checked", s)
                << c << true << "  " << false << 100.0 << 10.0 << false << false;
            // A name with spaces around it is not blank. It is billed as typed, so the blank test
            // may trim a copy but not the field.
            QTest::addRow("%s: a party with spaces around", s)
                << c << true << " Client " << false << 100.0 << 10.0 << true << true;
        }
        for (const QString& c : kTemplateBillWorkshops) {
            const QByteArray code = c.toLatin1();
            const char* s = code.constData();
            // Evidence only where it bills: a record the first check refuses gets its text, not the gate's.
            QTest::addRow("%s: no party", s) << c << false << "" << false << 100.0 << 10.0 << false << false;
            QTest::addRow("%s: a party of spaces", s) << c << false << "   " << false << 100.0 << 10.0 << false << false;
            QTest::addRow("%s: a fee of 0.01 alone", s) << c << false << "Client" << false << 0.0 << 0.01 << false
                                                        << false;
            QTest::addRow("%s: a fee of 0.02 alone", s) << c << false << "Client" << false << 0.0 << 0.02 << true
                                                        << true;
            QTest::addRow("%s: a party with spaces around it", s)
                << c << false << " Client " << false << 100.0 << 10.0 << true << true;
        }
        // These rows set the quantity to one and mostly work through the fee: 500 is a valid
        // amount, so a blank party is the single reason left for the refusal.
        for (const QString& c : kTemplateBillPlants) {
            const QByteArray code = c.toLatin1();
            const char* s = code.constData();
            QTest::addRow("%s: a fee of 0.01", s) << c << false << "Client" << true << 0.0 << 0.01 << true << false;
            QTest::addRow("%s: a fee of 0.02", s) << c << false << "Client" << true << 0.0 << 0.02 << true << true;
            QTest::addRow("%s: a blank party", s) << c << false << "   " << true << 0.0 << 500.0 << true << false;
            QTest::addRow("%s: a blank party past the gate", s)
                << c << false << "" << true << 0.0 << 500.0 << false << false;
            QTest::addRow("%s: a party with spaces", s) << c << false << "  Client " << true << 0.0 << 500.0 << true
                                                        << true;
        }
        for (const QString& c : kTemplateBillSites) {
            const QByteArray code = c.toLatin1();
            const char* s = code.constData();
            QTest::addRow("%s: a fee of 0.01 alone", s) << c << false << "Client" << false << 0.0 << 0.01 << true
                                                        << false;
            QTest::addRow("%s: a fee of 0.02 alone", s) << c << false << "Client" << false << 0.0 << 0.02 << true
                                                        << true;
            QTest::addRow("%s: a blank party", s) << c << false << "   " << false << 100.0 << 10.0 << true << false;
            QTest::addRow("%s: a blank party and no evidence", s)
                << c << false << "" << false << 100.0 << 10.0 << false << false;
            // A rate of -1 counts as 0, and with no fee there is nothing to bill. The amount check
            // must refuse on the clamped total and still come before the gate.
            QTest::addRow("%s: nothing to bill and no evidence", s)
                << c << false << "Client" << false << -1.0 << 0.0 << false << false;
            QTest::addRow("%s: a party with spaces", s) << c << false << "  Client " << false << 100.0 << 10.0 << true
                                                        << true;
        }
    }
    void theFirstCheckRefuses()
    {
        QFETCH(QString, code);
        QFETCH(bool, afterOne);
        QFETCH(QString, party);
        QFETCH(bool, one);
        QFETCH(double, rate);
        QFETCH(double, fee);
        QFETCH(bool, evidence);
        QFETCH(bool, billed);
        onTemplateBillFamily(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            // The first bill gives the refusal something to damage: the stored list is then not
            // empty, and a rewrite would show. It passes null for both the document and the error,
            // which the operation must accept.
            if (afterOne) {
                R first = checkedRecord(policy, {});
                QVERIFY(P::bill(t->whole(), first, true, QString(), nullptr, nullptr));
            }
            const std::size_t held = afterOne ? 1 : 0;
            const QString before = raw(policy.spec.family.prefix);
            R r = checkedRecord(policy, {}, evidence);
            r.*(policy.party) = party;
            if (one) {
                // A policy bills either by a whole count or by a fractional quantity, and the
                // unused member pointer is null. The branch picks the one that exists.
                if (policy.amount.count)
                    r.*(policy.amount.count) = 1;
                else
                    r.*(policy.amount.quantity) = 1;
            }
            r.*(policy.amount.rate) = rate;
            r.*(policy.amount.fee) = fee;
            const QJsonObject given = R::toJson(r);
            FinancialDocument doc;
            QString error;
            QSignalSpy changed(&db(), &VaultCore::dataChanged);
            QCOMPARE(P::bill(t->whole(), r, true, QString(), &doc, &error), billed);
            if (billed) {
                QCOMPARE(P::stored(t->whole()).front().*(policy.party), party);
                QCOMPARE(doc.customer_name, party);
                // The document is searched by number and not taken from the front, so the check
                // does not depend on the order in which documents with the same clock time are
                // listed. Found must end at one, which also catches a number given out twice.
                int found = 0;
                for (const FinancialDocument& kept : db().getDocuments("t1", QString()))
                    if (kept.doc_number == doc.doc_number) {
                        QCOMPARE(kept.customer_name, party);
                        ++found;
                    }
                QCOMPARE(found, 1);
                QCOMPARE(std::size_t(db().getDocuments("t1", QString()).size()), held + 1);
                // With a rate of 0 the total must be exactly the fee, so the floor on the quantity
                // adds nothing. For other rates the total depends on the family's default quantity
                // and is left to the other tests.
                if (rate == 0)
                    QCOMPARE(doc.grand_total, fee);
                return;
            }
            // Reached by refused rows alone. The record, the stored row, the signal count, the
            // list, the documents and the audit events are compared with the state before the
            // call, where held is 0 or 1.
            QCOMPARE(error, QString::fromUtf8(policy.firstCheck));
            QVERIFY(error.startsWith(QLatin1String("Enter ")));
            QCOMPARE(R::toJson(r), given);
            QCOMPARE(raw(policy.spec.family.prefix), before);
            QCOMPARE(changed.count(), 0);
            QCOMPARE(P::stored(t->whole()).size(), held);
            QCOMPARE(std::size_t(db().getDocuments("t1", QString()).size()), held);
            QCOMPARE(std::size_t(eventsOf(db(), QString::fromUtf8(policy.auditType))), held);
        });
    }

    // The measurements and fractional quantities with the decimals each text gives them, "." and no
    // grouping whatever the default locale writes; the summary writes the amount whole, and a party
    // holding a placeholder appears as typed.
    void theTextsShowTheirDecimals_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<TemplateBillValues>("values");
        QTest::addColumn<QString>("locale"); // empty: the default left as it is
        QTest::addColumn<QString>("party");  // empty: the client as checked
        QTest::addColumn<double>("feeAdded");
        QTest::addColumn<QString>("notes");   // found in the notes
        QTest::addColumn<QString>("line");    // found in the line's name
        QTest::addColumn<QString>("summary"); // found in the audit summary
        // German writes a comma for decimals and a dot for thousands, so a text built with the
        // default locale would show "12,3" or "4.800" and fail the rows that use it.
        const QString de = QStringLiteral("de_DE");
        // A name that looks like a QString::arg place marker. Were the texts filled by chained
        // arg() calls, a later value would replace the %2 inside the name; the rows expect it
        // printed as typed.
        const QString placeholder = QStringLiteral("%2 Ltd");
        // 12.26 hours are shown as 12.3 in all three texts.
        QTest::newRow("CRN-LFT: 12.26 hours")
            << "CRN-LFT" << TemplateBillValues{{"boom_hours_hired", 12.26}} << de << placeholder << 0.0
            << u8(" · 12.3 hrs · ") << "(12.3 hrs)" << u8("%2 Ltd · 12.3 hrs · KES");
        // 4800.4 kg are billed exactly: 4800.4 x 360 = 1,728,144, plus 72,000, gives 1,800,144.
        // The line shows 4800, so the amount proves that the weight was not rounded before the
        // price was applied.
        QTest::newRow("TEA-FCT: 3 % and 4,800.4 kg")
            << "TEA-FCT" << TemplateBillValues{{"fired_moisture_percent", 3}, {"net_kilograms_graded", 4800.4}} << de
            << placeholder << 0.0 << u8(" · 3.0% H2O · ") << u8("(4800 kg · 3.0% H2O)")
            << u8("(%2 Ltd · 3.0% H2O · KES 1800144)");
        QTest::newRow("SPR-FIR: 14 bar")
            << "SPR-FIR" << TemplateBillValues{{"hydrostatic_pressure_bar", 14}} << de << placeholder << 0.0
            << u8(" · 14.0 bar · ") << u8("(8 zones · 14.0 bar)") << u8("(%2 Ltd · 14.0 bar · KES 1850000)");
        // 12000.6 x 420 = 5,040,252, plus 360,000, gives 5,400,252, while the line rounds the
        // volume up to 12001 m3.
        QTest::newRow("MRN-DRG: 14 m and 12,000.6 m3")
            << "MRN-DRG"
            << TemplateBillValues{{"achieved_channel_depth_meters", 14}, {"cubic_meters_dredged", 12000.6}} << de
            << placeholder << 0.0 << u8(" · -14.0m CD · ") << u8("(12001 m3 · -14.0m CD)")
            << u8("(%2 Ltd · -14.0m CD · KES 5400252)");
        QTest::newRow("ROS-PHY: -0.5 C")
            << "ROS-PHY" << TemplateBillValues{{"packhouse_core_temp_celsius", -0.5}} << de << placeholder << 0.0
            << u8(" · -0.5 C · ") << u8("(240 cartons · -0.5 C)") << u8("(%2 Ltd · -0.5 C · KES 1700000)");
        // The total of 3,400,000.5 is written as 3400001 in the summary: a half is rounded up and
        // not cut off.
        QTest::newRow("PHR-GMP: a fee with cents")
            << "PHR-GMP" << TemplateBillValues{{"stability_assay_and_qp_release_fee", 150000.5}} << de << placeholder
            << 0.0 << u8(" · 50000 packs · ") << "(50000 packs)" << u8("(%2 Ltd · REF-77 · KES 3400001)");

        // An amount with a fraction, written whole in the summary.
        const struct
        {
            const char* tag;
            const char* code;
            TemplateBillValues values;
            bool comma;
            const char* shown;
        } measured[] = {
            {"subsea lease: 0.18", "SUB-CBL", {}, false, " 0.18 dB/km"},
            {"subsea lease: 0.2", "SUB-CBL", {{"otdr_attenuation_db_per_km", 0.2}}, false, " 0.20 dB/km"},
            {"subsea lease: 0.2 in German", "SUB-CBL", {{"otdr_attenuation_db_per_km", 0.2}}, true, " 0.20 dB/km"},
            {"geothermal: 16.4", "GEO-STM", {}, false, " 16.4 bar"},
            {"geothermal: 12", "GEO-STM", {{"wellhead_steam_pressure_bar", 12}}, false, " 12.0 bar"},
            {"geothermal: 16.4 in German", "GEO-STM", {}, true, " 16.4 bar"},
            {"sugar: 12", "SUG-MIL", {{"pol_sucrose_percent", 12}}, false, " 12.0% Pol"},
            {"sugar: 13.2 in German", "SUG-MIL", {}, true, " 13.2% Pol"},
        };
        // The extra fee of 0.5 gives every total a fraction. The summary part stops at "KES", and
        // the check against commas in the body catches a total printed with German decimals.
        for (const auto& m : measured) {
            const QString shown = QString::fromUtf8(m.shown);
            QTest::newRow(m.tag) << QString::fromLatin1(m.code) << m.values << (m.comma ? de : QString())
                                 << placeholder << 0.5 << shown + u8(" · REF-77)") << shown + ")"
                                 << u8("(%2 Ltd ·") + shown + u8(" · KES ");
        }

        QTest::newRow("18 bar shows 18.0") << "GLS-BOT" << TemplateBillValues{{"internal_burst_pressure_bar", 18}}
                                           << de << "" << 0.0 << u8(" · 18.0 bar · ") << "" << "";
        QTest::newRow("0.05 ppb shows 0.05") << "CML-DTR" << TemplateBillValues{{"aflatoxin_m1_ppb", 0.05}} << de
                                             << "" << 0.0 << u8(" · 0.05 ppb AFM1 · ") << "" << "";
        // 0.004 is shown as 0.00 and not as a shorter "0" or in exponent form, so the number of
        // decimals stays fixed for tiny readings too.
        QTest::newRow("0.004 ppb shows 0.00") << "CML-DTR" << TemplateBillValues{{"aflatoxin_m1_ppb", 0.004}} << de
                                              << "" << 0.0 << u8(" · 0.00 ppb AFM1 · ") << "" << "";
        QTest::newRow("31.26 mm shows 31.3") << "CTN-GIN" << TemplateBillValues{{"staple_length_mm", 31.26}} << de
                                             << "" << 0.0 << u8(" · 31.3 mm · ") << "" << "";
        // Values above a thousand reveal grouping: 1250.4 must read 1250, and the 1200 tonnes in
        // the next row 1200.0, with no separator between the digits.
        QTest::newRow("1,250.4 man-hours show 1250")
            << "AIR-MRO" << TemplateBillValues{{"licensed_man_hours", 1250.4}} << de << "" << 0.0
            << u8(" · 1250 hrs · ") << "" << "";
        QTest::newRow("1,200 tonnes show 1200.0") << "LNG-CRY" << TemplateBillValues{{"cryo_tonnes_filled", 1200}}
                                                  << de << "" << 0.0 << u8(" · 1200.0t · ") << "" << "";

        const QString c = QStringLiteral("C");
        QTest::newRow("grid battery: 12.26 MWh")
            << "SMR-GRD" << TemplateBillValues{{"megawatt_hours_commissioned", 12.26}} << c << "" << 0.0
            << u8(" · 12.3 MWh · ") << "(12.3 MWh)" << u8(" · 12.3 MWh · KES 3587600)");
        QTest::newRow("nut kernels: 3 meq/kg")
            << "CAS-NUT" << TemplateBillValues{{"peroxide_value_meq_kg", 3}} << c << "" << 0.0 << u8(" · 3.0 meq/kg · ")
            << u8("(250 cartons · 3.0 meq/kg)") << u8(" · 3.0 meq/kg · KES 3900000)");
        // A price with cents over 250 cartons: 15,200.3 x 250 = 3,800,075, plus 100,000. Rounding
        // the price first would lose the 75.
        QTest::newRow("nut kernels: a price with cents")
            << "CAS-NUT" << TemplateBillValues{{"fob_price_per_carton", 15200.3}} << c << "" << 0.0 << "2.1 meq/kg"
            << "(250 cartons" << "KES 3900075)";
        // 12.34 x 168,000 = 2,073,120, plus 100,000, gives 2,173,120, although the line shows 12.3
        // MT. The acid content of 0.1 gains a zero and reads 0.10.
        QTest::newRow("oil refinery: 0.1 % and 12.34 t")
            << "PLM-OLR" << TemplateBillValues{{"free_fatty_acid_percent", 0.1}, {"metric_tonnes_refined", 12.34}} << c
            << "" << 0.0 << u8(" · 0.10% FFA · ") << "(12.3 MT · 0.10% FFA)" << u8(" · 0.10% FFA · KES 2173120)");
        QTest::newRow("oil refinery: in a locale that writes a comma")
            << "PLM-OLR" << TemplateBillValues{} << de << "" << 0.0 << u8(" · 0.08% FFA · ") << "(25.0 MT · 0.08% FFA)"
            << u8(" · 0.08% FFA · KES 4300000)");
        QTest::newRow("cleanroom: 352,000 per m3")
            << "CLN-RMT" << TemplateBillValues{{"particle_count_per_cubic_meter", 352000}} << c << "" << 0.0
            << u8(" · 352000/m3 · ") << "(16 filters)" << u8(" · 352000/m3 · KES 450000)");
        // Particle counts are held with a fraction but shown whole, so 123456.7 reads 123457.
        QTest::newRow("cleanroom: a count with a fraction")
            << "CLN-RMT" << TemplateBillValues{{"particle_count_per_cubic_meter", 123456.7}} << de << "" << 0.0
            << u8(" · 123457/m3 · ") << "(16 filters)" << u8(" · 123457/m3 · KES 450000)");
        QTest::newRow("cleanroom: a fee with cents")
            << "CLN-RMT" << TemplateBillValues{{"laser_particle_count_and_report_fee", 90000.6}} << c << "" << 0.0
            << "124000/m3" << "(16 filters)" << "KES 450001)";
        // Here the marker is typed through the client field itself rather than the party column,
        // and %3 would meet a later value in a text with several parts.
        QTest::newRow("bridge spans: a client holding a placeholder")
            << "TNL-BRG" << TemplateBillValues{{"highway_authority_or_epc_client", "%3 Works"}} << c << "" << 0.0
            << " · 3 spans · " << "(3 spans)" << u8("Cleared TNL-BRG-0001 (%3 Works · 3 spans · KES 4800000)");
    }
    void theTextsShowTheirDecimals()
    {
        QFETCH(QString, code);
        QFETCH(TemplateBillValues, values);
        QFETCH(QString, locale);
        QFETCH(QString, party);
        QFETCH(double, feeAdded);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        // A QLocale built without arguments is a copy of the current default, so this holds what
        // has to be put back.
        const QLocale before;
        onTemplateBillFamily(code, [&]<typename P>(P) {
            const industry::Policy<typename P::Record>& policy = P::policy();
            // The default locale belongs to the whole process. It is changed just before the bill
            // and restored right after it, ahead of the first check, because a failed QVERIFY2
            // would leave the lambda and the following rows would run in German.
            if (!locale.isEmpty())
                QLocale::setDefault(QLocale(locale));
            auto r = checkedRecord(policy, values);
            if (!party.isEmpty())
                r.*(policy.party) = party;
            r.*(policy.amount.fee) += feeAdded;
            // The name is copied before the call so that the document is compared with what was
            // typed and not with what the operation may have left in the record.
            const QString client = r.*(policy.party);
            FinancialDocument doc;
            QString error;
            const bool billed = P::bill(t->whole(), r, true, QString(), &doc, &error);
            QLocale::setDefault(before);
            QVERIFY2(billed, qPrintable(error));
            QVERIFY2(doc.notes.contains(notes), qPrintable(doc.notes));
            QVERIFY2(doc.line_items.front().name.contains(line), qPrintable(doc.line_items.front().name));
            const QString audited = summariesOf(db(), QString::fromUtf8(policy.auditType)).join(" | ");
            QVERIFY2(audited.contains(summary), qPrintable(audited));
            // No row has a comma in its party, so any comma in a summary would come from a number.
            QVERIFY2(!audited.contains(QLatin1Char(',')), qPrintable(audited));
            checkTemplateBillNotices(t->whole(), policy.auditType);
            QCOMPARE(doc.customer_name, client);
        });
        // A second restore, outside the lambda, for the case that the lambda was left early.
        // Setting the same default twice does no harm.
        QLocale::setDefault(before);
    }

    // A receipt is paid by the method given, used as it is (blanks too), or by the family's
    // fallback when none is given; an invoice carries "Cash" and stays unpaid.
    void theMethodFollowsTheVariant_data()
    {
        // The four receipts paid on the workshops' desk and its invoices are covered by the method
        // columns of theDefaultsBill; the rows here take the other desks.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("paidBy");
        QTest::addColumn<QString>("type");
        const QString receipt = QStringLiteral("receipt");
        const QString invoice = QStringLiteral("invoice");
        QTest::newRow("CRN-LFT: none") << "CRN-LFT" << "" << "Bank Transfer" << receipt;
        QTest::newRow("CRN-LFT: M-Pesa") << "CRN-LFT" << "M-Pesa" << "M-Pesa" << receipt;
        QTest::newRow("CRN-LFT: one space") << "CRN-LFT" << " " << " " << receipt;
        QTest::newRow("PCR-LAB: none") << "PCR-LAB" << "" << "M-Pesa" << receipt;
        QTest::newRow("PCR-LAB: Bank Transfer") << "PCR-LAB" << "Bank Transfer" << "Bank Transfer" << receipt;
        QTest::newRow("CYB-SOC: none") << "CYB-SOC" << "" << "Bank Transfer" << receipt;
        QTest::newRow("CYB-SOC: Card") << "CYB-SOC" << "Card" << "Card" << receipt;
        // An invoice is not paid yet, so "Cash" is a fixed entry and says nothing about money
        // received.
        for (const char* code : {"PHR-GMP", "TEA-FCT", "SPR-FIR", "MRN-DRG", "ROS-PHY"})
            QTest::addRow("%s: an invoice", code) << QString::fromLatin1(code) << "" << "Cash" << invoice;
        for (const char* code : {"CML-DTR", "HYD-TUR", "AIR-MRO", "LNG-CRY"}) {
            const QString c = QString::fromLatin1(code);
            QTest::addRow("%s: none", code) << c << "" << "Bank Transfer" << receipt;
            QTest::addRow("%s: a single space", code) << c << " " << " " << receipt;
            QTest::addRow("%s: M-Pesa", code) << c << "M-Pesa" << "M-Pesa" << receipt;
        }
        QTest::newRow("oil refinery, none named") << "PLM-OLR" << "" << "Bank Transfer" << receipt;
        QTest::newRow("oil refinery, a single space") << "PLM-OLR" << " " << " " << receipt;
        QTest::newRow("cleanroom, none named") << "CLN-RMT" << "" << "Bank Transfer" << receipt;
        // The method is stored with its surrounding spaces, which shows that it is passed on
        // untrimmed.
        QTest::newRow("cleanroom, with spaces around") << "CLN-RMT" << " M-Pesa " << " M-Pesa " << receipt;
        QTest::newRow("grid battery invoice") << "SMR-GRD" << "" << "Cash" << invoice;
        QTest::newRow("nut kernel invoice") << "CAS-NUT" << "" << "Cash" << invoice;
        QTest::newRow("bridge span invoice") << "TNL-BRG" << "" << "Cash" << invoice;
    }
    void theMethodFollowsTheVariant()
    {
        QFETCH(QString, code);
        QFETCH(QString, method);
        QFETCH(QString, paidBy);
        QFETCH(QString, type);
        onTemplateBillFamily(code, [&]<typename P>(P) {
            const bool receipt = type == QLatin1String("receipt");
            // The expected type comes from the row and is first compared with the policy, so a
            // family switched from invoice to receipt fails here with a clear cause.
            QCOMPARE(P::policy().variant == industry::Variant::Receipt, receipt);
            auto r = checkedRecord(P::policy(), {});
            FinancialDocument out;
            QVERIFY(P::bill(t->whole(), r, true, method, &out, nullptr));
            const QString status = receipt ? QStringLiteral("paid") : QStringLiteral("unpaid");
            QCOMPARE(out.payment_method, paidBy);
            QCOMPARE(out.doc_type, type);
            QCOMPARE(out.status, status);
            // The returned document and the stored one are separate copies, and both must carry
            // the method, the type and the status. The last check asks for the documents of this
            // type alone, so the type must also work as a filter.
            const FinancialDocument doc = db().getDocuments("t1", QString()).front();
            QCOMPARE(doc.payment_method, paidBy);
            QCOMPARE(doc.doc_type, type);
            QCOMPARE(doc.status, status);
            QCOMPARE(db().getDocuments("t1", type).front().payment_method, paidBy);
        });
    }

    // A refused call after a first bill, by the first check or by the gate, leaves the record as
    // given and the stored list byte for byte, with no document, no event and no signal.
    void aRefusalLeavesTheListAsItWas_data()
    {
        // Every family is refused in both ways, since the two refusals leave the operation at
        // different points and both have to do so before anything is written.
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("byGate"); // else by the first check
        for (const QString& code : kTemplateBillCodes) {
            QTest::addRow("%s: the first check", qPrintable(code)) << code << false;
            QTest::addRow("%s: the gate", qPrintable(code)) << code << true;
        }
    }
    void aRefusalLeavesTheListAsItWas()
    {
        QFETCH(QString, code);
        QFETCH(bool, byGate);
        onTemplateBillFamily(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            R first = checkedRecord(policy, {});
            QString error;
            QVERIFY2(P::bill(t->whole(), first, true, QString(), nullptr, &error), qPrintable(error));
            // These snapshots are taken after the first bill and before the refused one. The event
            // count covers all types, so a refusal that logged something under another name would
            // show as well.
            const QString kept = raw(policy.spec.family.prefix);
            const QString keptText = listText(policy.spec.family.prefix);
            QVERIFY(!kept.isEmpty());
            const qsizetype events = db().getSecurityAuditLog("t1", 1000).size();
            // For the gate row the evidence is left out and the party stays valid; for the
            // first-check row the evidence is complete and the party is a blank. Each record has
            // exactly one reason to be refused.
            R refused = checkedRecord(policy, {}, !byGate);
            if (!byGate)
                refused.*(policy.party) = QStringLiteral(" ");
            const QJsonObject given = R::toJson(refused);
            FinancialDocument out;
            QSignalSpy changed(&db(), &VaultCore::dataChanged);
            QVERIFY(!P::bill(t->whole(), refused, true, QString(), &out, &error));
            QCOMPARE(error, QString::fromUtf8(byGate ? policy.gate.text : policy.firstCheck));
            QCOMPARE(R::toJson(refused), given);
            // The output document must stay untouched, so a caller who overlooks the result does
            // not find a document that was never saved.
            QVERIFY(out.id.isEmpty());
            QCOMPARE(raw(policy.spec.family.prefix), kept);
            QCOMPARE(listText(policy.spec.family.prefix), keptText);
            QCOMPARE(changed.count(), 0);
            QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
            QCOMPARE(db().getSecurityAuditLog("t1", 1000).size(), events);
            // The one event is that of the first bill.
            QCOMPARE(eventsOf(db(), QString::fromUtf8(policy.auditType)), 1);
        });
    }

    // A document (or the audit event) that cannot be saved takes the record, its number and the
    // other postings with it: the family's failure text, the list as it was (a list billed before
    // byte for byte), no signal.
    void aFailedDocumentKeepsNothing_data()
    {
        // The expected failure texts are written out per family instead of being read from the
        // policy, so a text copied from a neighbouring family would be noticed.
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("afterOne"); // a record billed first
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("failure"); // empty: not the document's text
        const QString docs = QStringLiteral("documents");
        QTest::newRow("PHR-GMP") << "PHR-GMP" << true << docs << "Failed to issue GMP pharma batch invoice.";
        QTest::newRow("CRN-LFT") << "CRN-LFT" << true << docs << "Failed to issue heavy-crane hire receipt.";
        QTest::newRow("TEA-FCT") << "TEA-FCT" << true << docs << "Failed to issue tea auction lot invoice.";
        QTest::newRow("PCR-LAB") << "PCR-LAB" << true << docs << "Failed to issue pathology PCR batch receipt.";
        QTest::newRow("SPR-FIR") << "SPR-FIR" << true << docs << "Failed to issue fire-sprinkler commissioning invoice.";
        QTest::newRow("CYB-SOC") << "CYB-SOC" << true << docs << "Failed to issue Cyber SOC engagement receipt.";
        QTest::newRow("MRN-DRG") << "MRN-DRG" << true << docs << "Failed to issue marine dredging invoice.";
        QTest::newRow("ROS-PHY") << "ROS-PHY" << true << docs << "Failed to issue cut-flower export invoice.";
        QTest::newRow("wind turbine") << "WND-TRB" << false << docs << "Failed to issue wind turbine maintenance receipt.";
        QTest::newRow("subsea lease") << "SUB-CBL" << false << docs << "Failed to issue subsea wavelength lease invoice.";
        QTest::newRow("geothermal") << "GEO-STM" << false << docs
                                    << "Failed to issue geothermal wellhead service receipt.";
        QTest::newRow("sugar") << "SUG-MIL" << false << docs << "Failed to issue sugar mill dispatch invoice.";
        QTest::newRow("isotope") << "NUC-MED" << false << docs << "Failed to issue nuclear medicine isotope receipt.";
        QTest::newRow("locomotive") << "RLY-TRK" << false << docs
                                    << "Failed to issue railway locomotive overhaul invoice.";
        QTest::newRow("glass furnace") << "GLS-BOT" << false << docs << "Failed to issue glass bottle batch invoice.";
        QTest::newRow("camel milk powder") << "CML-DTR" << false << docs << "Failed to issue milk powder export receipt.";
        QTest::newRow("small hydro") << "HYD-TUR" << false << docs
                                     << "Failed to issue small-hydro commissioning receipt.";
        QTest::newRow("cotton ginnery") << "CTN-GIN" << false << docs << "Failed to issue cotton ginnery bale invoice.";
        QTest::newRow("aircraft C-check") << "AIR-MRO" << false << docs << "Failed to issue aircraft MRO release receipt.";
        QTest::newRow("cryogenic tank") << "LNG-CRY" << false << docs << "Failed to issue cryogenic ISO-tank receipt.";
        QTest::newRow("grid battery invoice") << "SMR-GRD" << false << docs
                                              << "Failed to issue BESS rovez-grid commissioning invoice.";
        QTest::newRow("nut kernel invoice") << "CAS-NUT" << false << docs << "Failed to issue nut kernel export invoice.";
        QTest::newRow("bridge span invoice") << "TNL-BRG" << false << docs
                                             << "Failed to issue bridge post-tensioning invoice.";
        QTest::newRow("oil refinery receipt") << "PLM-OLR" << false << docs
                                              << "Failed to issue refined oil refinery receipt.";
        QTest::newRow("cleanroom receipt") << "CLN-RMT" << false << docs
                                           << "Failed to issue cleanroom HEPA validation receipt.";
        // Breaking the audit log makes the save fail at another table than the documents. The
        // error is then not the document's text, so the rows leave it open and the body asks only
        // that there is one.
        for (const QString& code : kTemplateBillSites)
            QTest::addRow("%s: the audit event", qPrintable(code)) << code << false << "security_audit_log" << "";
    }
    void aFailedDocumentKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(bool, afterOne);
        QFETCH(QString, table);
        QFETCH(QString, failure);
        onTemplateBillFamily(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            if (afterOne) {
                R first = checkedRecord(policy, {});
                QVERIFY(P::bill(t->whole(), first, true, QString(), nullptr, nullptr));
            }
            const std::size_t held = afterOne ? 1 : 0;
            const QString before = raw(policy.spec.family.prefix);
            const QString beforeText = listText(policy.spec.family.prefix);
            // The table is broken after the first bill and the snapshots, so the failure hits the
            // second bill alone. The reads further down still count the documents and events held
            // before.
            QVERIFY(breakTable(t->dbPath(), table));
            R r = checkedRecord(policy, {});
            FinancialDocument out;
            QString error;
            QSignalSpy changed(&db(), &VaultCore::dataChanged);
            QVERIFY(!P::bill(t->whole(), r, true, QString(), &out, &error));
            if (failure.isEmpty())
                QVERIFY(!error.isEmpty());
            else
                QCOMPARE(error, failure);
            // Both outputs must look as if the call had not succeeded: no document handed out, and
            // no document number left in the record that would point to nothing.
            QVERIFY(out.id.isEmpty());
            QVERIFY((r.*(policy.document)).isEmpty());
            QCOMPARE(changed.count(), 0);
            // The list and the document are saved together or not at all. A list that had changed
            // here would hold a record without its document, and its number would be used up.
            QCOMPARE(raw(policy.spec.family.prefix), before);
            QCOMPARE(listText(policy.spec.family.prefix), beforeText);
            QCOMPARE(P::stored(t->whole()).size(), held);
            QCOMPARE(std::size_t(db().getDocuments("t1", QString()).size()), held);
            QCOMPARE(std::size_t(eventsOf(db(), QString::fromUtf8(policy.auditType))), held);
        });
    }

    // The next number is one above the highest the list holds, wherever it stands, not its size;
    // the new record is listed first.
    void theNextNumberFollowsTheHighest_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<QString>("next");
        // Seven numbers without a gap, where the highest and the size agree; the rows with 12 are
        // the ones that tell the two rules apart.
        const QList<int> seven{7, 6, 5, 4, 3, 2, 1};
        for (const QString& c : kTemplateBillCodes) {
            if (kTemplateBillFirstDesk.contains(c)) {
                // Three records whose highest is 12 give 0013, whereas counting them would give
                // 0004. The highest stands first here, as in a list that has grown by billing.
                QTest::addRow("%s: three up to 0012", qPrintable(c)) << c << QList<int>{12, 7, 1} << c + "-0013";
                continue;
            }
            // The same numbers rule with the highest in the middle, so taking the first or the
            // last entry, 0004 or 0008, would fail.
            QTest::addRow("%s: three up to 0012", qPrintable(c)) << c << QList<int>{3, 12, 7} << c + "-0013";
            QTest::addRow("%s: seven from 0001", qPrintable(c)) << c << seven << c + "-0008";
        }
        QTest::newRow("MRN-DRG: seven up to 0007") << "MRN-DRG" << seven << "MRN-DRG-0008";
    }
    void theNextNumberFollowsTheHighest()
    {
        QFETCH(QString, code);
        QFETCH(QList<int>, held);
        QFETCH(QString, next);
        onTemplateBillFamily(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const industry::Policy<R>& policy = P::policy();
            QJsonArray list;
            for (int n : held) {
                R stored = checkedRecord(policy, {});
                stored.id = QStringLiteral("seed-%1").arg(n);
                stored.tenant_id = QStringLiteral("t1");
                // The number is padded with zeros to four digits, as the operation writes it: 7
                // becomes 0007 and 12 becomes 0012.
                stored.*(policy.spec.codec.number) = code + QStringLiteral("-%1").arg(n, 4, 10, QLatin1Char('0'));
                list.append(R::toJson(stored));
            }
            // The list is written straight into the store, because billing could not produce gaps
            // or this order. The size check that follows makes sure that the reader accepted all
            // the seeded records before a number is derived from them.
            QVERIFY(t->whole().setSecret(QLatin1String(policy.spec.family.prefix) + "t1",
                                   QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))));
            QCOMPARE(P::stored(t->whole()).size(), std::size_t(held.size()));
            R r = checkedRecord(policy, {});
            QString error;
            QVERIFY2(P::bill(t->whole(), r, true, QString(), nullptr, &error), qPrintable(error));
            QCOMPARE(r.*(policy.spec.codec.number), next);
            const std::vector<R> stored = P::stored(t->whole());
            QCOMPARE(stored.size(), std::size_t(held.size() + 1));
            // The new record goes to the front even when the seeded list was not sorted.
            QCOMPARE(stored.front().*(policy.spec.codec.number), next);
        });
    }

    // A list that cannot be read is refused with the prefix named and kept as it is, with no
    // document, no event and no signal.
    void anUnreadableListIsKept_data() { eachFamily(); }
    void anUnreadableListIsKept()
    {
        QFETCH(QString, code);
        onTemplateBillFamily(code, [&]<typename P>(P) {
            const auto& policy = P::policy();
            const QString key = QLatin1String(policy.spec.family.prefix) + "t1";
            // Valid JSON, but an object where a list is expected. Treating it as an empty list
            // would let the next bill overwrite whatever the key holds.
            QVERIFY(db().setSecret(key, QStringLiteral("{\"not\": \"a list\"}")));
            // The snapshot comes after the seeding, so it is the unreadable text itself that must
            // survive the refused bill.
            const QString before = raw(policy.spec.family.prefix);
            auto r = checkedRecord(policy, {});
            QString error;
            QSignalSpy changed(&db(), &VaultCore::dataChanged);
            QVERIFY(!P::bill(t->whole(), r, true, QString(), nullptr, &error));
            // The message names the key prefix without the tenant, so the damaged list can be
            // found.
            QCOMPARE(error, "Stored records could not be read (" + QLatin1String(policy.spec.family.prefix)
                                + "); nothing was changed.");
            QCOMPARE(raw(policy.spec.family.prefix), before);
            QCOMPARE(changed.count(), 0);
            QVERIFY(t->whole().getDocuments("t1", QString()).isEmpty());
            QVERIFY(summariesOf(t->whole(), QString::fromUtf8(policy.auditType)).isEmpty());
            // The getter gives an empty list for content it cannot read, the same as for no
            // content at all. An empty result alone is therefore no proof that nothing is stored,
            // which is why raw() is compared above.
            QVERIFY(P::stored(t->whole()).empty());
        });
    }

    // Debits equal credits over the default records billed once each (no method named): the
    // invoices on receivables (1100), the receipts on the bank (1010) or the M-Pesa till (1020) as
    // each family pays, sales (4000) taking all of them, no tax and nothing else moved.
    void theDefaultRecordsBalanceTheBooks_data()
    {
        // The expected balances are written as sums of the default bills in family order, so a
        // changed default can be traced to its term. Each sum starts with a double, which makes
        // the whole expression a double.
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QVariantMap>("expected"); // account code -> balance
        // Invoices bring 14,150,000, the bank 1,200,000 and the till 200,000, together 15,550,000.
        // On the other side goods take 6,900,000 on account 4000 and services 8,650,000 on 4100,
        // the same total.
        QTest::newRow("pharma to flowers")
            << kTemplateBillFirstDesk
            << QVariantMap{{"1100", 3400000.0 + 1800000 + 1850000 + 5400000 + 1700000},
                           {"1010", 600000.0 + 600000},
                           {"1020", 200000.0},
                           // goods: the pharma packs, the tea lot and the flowers; the rest services
                           {"4000", 3400000.0 + 1800000 + 1700000},
                           {"4100", 600000.0 + 200000 + 1850000 + 600000 + 5400000}};
        // 3,200,000 on the bank, 350,000 on the till and 8,200,000 receivable make 11,750,000,
        // against 4,150,000 of goods and 7,600,000 of services.
        QTest::newRow("turbines to locomotives")
            << kTemplateBillWorkshops
            << QVariantMap{{"1010", 1400000.0 + 1800000},
                           {"1020", 350000.0},
                           {"1100", 2100000.0 + 3800000 + 2300000},
                           // goods: the sugar and the isotope doses
                           {"4000", 3800000.0 + 350000},
                           {"4100", 1400000.0 + 2100000 + 1800000 + 2300000}};
        // 6,300,000 receivable and 10,000,000 on the bank make 16,300,000, against 10,200,000 and
        // 6,100,000. No family of this desk falls back to M-Pesa, so 1020 is not listed.
        QTest::newRow("glass to cryogenic tanks")
            << kTemplateBillPlants
            << QVariantMap{{"1100", 2800000.0 + 3500000}, {"1010", 2200000.0 + 1600000 + 4500000 + 1700000},
                           // goods: the bottles, the milk powder, the cotton and the gas; the
                           // turbine and the airframe services
                           {"4000", 2800000.0 + 2200000 + 3500000 + 1700000}, {"4100", 1600000.0 + 4500000}};
        // 14,300,000 receivable and 4,750,000 on the bank make 19,050,000, against 8,200,000 of
        // goods and 10,850,000 of services.
        QTest::newRow("grid batteries to cleanrooms")
            << kTemplateBillSites
            << QVariantMap{{"1100", 5600000.0 + 3900000 + 4800000}, {"1010", 4300000.0 + 450000},
                           // goods: the kernels and the oil
                           {"4000", 3900000.0 + 4300000}, {"4100", 5600000.0 + 4800000 + 450000}};
        // The four desks added up in one store: 42,950,000 + 19,150,000 + 550,000 = 62,650,000,
        // and 29,450,000 + 33,200,000 gives the same. A change to one default has to be made in
        // its desk's row and here.
        QTest::newRow("all twenty-five")
            << kTemplateBillCodes
            << QVariantMap{{"1100", 42950000.0}, {"1010", 19150000.0}, {"1020", 550000.0}, {"4000", 29450000.0},
                           {"4100", 33200000.0}};
    }
    void theDefaultRecordsBalanceTheBooks()
    {
        QFETCH(QStringList, codes);
        QFETCH(QVariantMap, expected);
        // The accounts are set up before the first bill, so that the postings and the balances
        // below refer to a chart that exists.
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        for (const QString& code : codes)
            onTemplateBillFamily(code, [&]<typename P>(P) {
                // A failed bill returns from this lambda and the loop goes on with the next
                // family; the balances then fail too, but the first message names the cause.
                auto r = checkedRecord(P::policy(), {});
                QString error;
                QVERIFY2(P::bill(t->whole(), r, true, QString(), nullptr, &error), qPrintable(error));
            });
        // Row data holds the balances as a QVariantMap, and the helper takes a hash of doubles, so
        // the values are converted here.
        QHash<QString, double> balances;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            balances.insert(it.key(), it.value().toDouble());
        checkBooksHold(db(), balances);
        // What the assets took, sales gave.
        TrialBalanceCheck check;
        double held = 0;
        // Accounts whose code starts with 1 are added and those starting with 4 subtracted, and
        // all others count 0. Income balances are positive here, as the expected values show, so
        // for balanced books the sum is 0: for the first desk 15,550,000 less 6,900,000 and
        // 8,650,000.
        for (const LedgerAccount& a : db().computeChartOfAccountsWithBalances("t1", &check))
            held += a.code.startsWith(u'1') ? a.balance : a.code.startsWith(u'4') ? -a.balance : 0;
        // The margin is half a cent, enough for rounding in sums of doubles and too small to hide
        // a missing cent.
        QVERIFY2(std::abs(held) < 0.005, qPrintable(QString::number(held, 'f', 2)));
    }
};

// Supplies a main() that runs the class without a graphical application. The moc file is included
// below it because a class with Q_OBJECT defined in a .cpp needs its generated code in the same
// source file.
ZUVENIKA_TEST_GUILESS_MAIN(TstTemplateBills)
#include "tst_templatebills.moc"
