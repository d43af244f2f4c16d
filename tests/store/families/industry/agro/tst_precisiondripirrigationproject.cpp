// PrecisionDripIrrigationProject (IRR-DRP): the checks of SignedOffAndRateJobCases.h on its own rows.
#include "../SignedOffAndRateJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/agro/PrecisionDripIrrigationProject.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Feeds the shared job checks with rows for the IRR-DRP job. Each override adds the rows of one
// check and returns true; the columns and the test bodies belong to the base class, so the values
// in a row have to follow the order and types declared there. JobValues names only the fields that
// differ from a valid default job, so an empty one is the default job itself.
class TstPrecisionDripIrrigationProject : public SignedOffAndRateJobCases
{
    Q_OBJECT

protected:
    // The default job bills 5 acres at 145,000 plus 95,000 for the injector: 725,000 + 95,000 =
    // 820,000. The two flags that end each row are the same throughout.
    bool theWorkedExamplesBillRows() override
    {
        QTest::newRow("drip: five acres and the injector")
            << "IRR-DRP" << JobValues{} << ""
            << "Cash" << 820000.0
            << u8("Precision Drip Irrigation IRR-DRP-0001 (5-Acre Drip Laterals + Venturi Fertigation Injector · 5.0 "
                  "ac · DU 93.5%)")
            << u8("IRR-DRP-0001 — Drip Laterals & Fertigation Handover (5.0 ac · DU 93.5%)")
            << u8("Commissioned IRR-DRP-0001 (Savannah Holdings · DU 93.5% · KES 820000)") << true << true;
        // The bill takes at least a quarter acre: 0.25 × 145,000 + 95,000 = 131,250. The texts go
        // on showing the 0.1 acres entered, so the minimum must not be written back into the
        // record.
        QTest::newRow("drip: 0.1 acres bill a quarter and show 0.1")
            << "IRR-DRP" << JobValues{{"irrigated_acres", 0.1}} << ""
            << "Cash" << 131250.0
            << u8("Precision Drip Irrigation IRR-DRP-0001 (5-Acre Drip Laterals + Venturi Fertigation Injector · 0.1 "
                  "ac · DU 93.5%)")
            << u8("IRR-DRP-0001 — Drip Laterals & Fertigation Handover (0.1 ac · DU 93.5%)")
            << u8("Commissioned IRR-DRP-0001 (Savannah Holdings · DU 93.5% · KES 131250)") << true << true;
        // The lowest uniformity that passes; 84.9 is among the refusals below.
        QTest::newRow("drip: a uniformity of exactly 85 passes")
            << "IRR-DRP" << JobValues{{"emitter_uniformity_percent", 85.0}} << ""
            << "Cash" << 820000.0
            << u8("Precision Drip Irrigation IRR-DRP-0001 (5-Acre Drip Laterals + Venturi Fertigation Injector · 5.0 "
                  "ac · DU 85.0%)")
            << u8("IRR-DRP-0001 — Drip Laterals & Fertigation Handover (5.0 ac · DU 85.0%)")
            << u8("Commissioned IRR-DRP-0001 (Savannah Holdings · DU 85.0% · KES 820000)") << true << true;
        // A whole number is given here, and the text must still print one decimal and a single
        // sign after it.
        QTest::newRow("drip: a uniformity of 90 shows 90.0 and one per-cent sign")
            << "IRR-DRP" << JobValues{{"emitter_uniformity_percent", 90}} << ""
            << "Cash" << 820000.0
            << u8("Precision Drip Irrigation IRR-DRP-0001 (5-Acre Drip Laterals + Venturi Fertigation Injector · 5.0 "
                  "ac · DU 90.0%)")
            << u8("IRR-DRP-0001 — Drip Laterals & Fertigation Handover (5.0 ac · DU 90.0%)")
            << u8("Commissioned IRR-DRP-0001 (Savannah Holdings · DU 90.0% · KES 820000)") << true << true;
        return true;
    }
    // The last value is true where only the uniformity or the signature stops the job, and false
    // where an input is missing.
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("drip: uniformity 84.9") << "IRR-DRP" << JobValues{{"emitter_uniformity_percent", 84.9}} << true;
        QTest::newRow("drip: 93.5 without the agronomist")
            << "IRR-DRP" << JobValues{{"agronomist_handover_signed", false}} << true;
        // Both amounts have to be zero for nothing to be left to bill: 5 × 0 + 0 = 0.
        QTest::newRow("drip: no cost and no injector")
            << "IRR-DRP" << JobValues{{"cost_per_acre", 0}, {"fertigation_injector_fee", 0}} << false;
        // Fails on both counts and is marked false like the other missing input, so the client is
        // looked at before the uniformity.
        QTest::newRow("drip: no client and low uniformity")
            << "IRR-DRP" << JobValues{{"farm_or_greenhouse_client", ""}, {"emitter_uniformity_percent", 40}} << false;
        return true;
    }
    // Each row gives a field, the value stored and the value read. The 0.1 acres come back as 0.1,
    // since the quarter-acre minimum belongs to the bill and not to the reader; an absent
    // uniformity reads as the default 93.5.
    bool theReadersKeepWhatIsStoredRows() override
    {
        QTest::newRow("drip: 0.1 acres") << "IRR-DRP"
                                         << "irrigated_acres" << QVariant(0.1) << QVariant(0.1);
        QTest::newRow("drip: no uniformity") << "IRR-DRP"
                                             << "emitter_uniformity_percent" << QVariant() << QVariant(93.5);
        return true;
    }
    // The list is in the expected order, so moving a name in it changes what is checked. The three
    // names after it are the keys for the job's number, its client and its invoice.
    bool theWriterKeepsTheMembersOrderRows() override
    {
        QTest::newRow("drip") << "IRR-DRP" << QStringList{"drip_line_and_fertigation_spec",
                                                          "irrigated_acres",
                                                          "cost_per_acre",
                                                          "fertigation_injector_fee",
                                                          "emitter_uniformity_percent",
                                                          "agronomist_handover_signed"}
                              << "irrigation_project_number"
                              << "farm_or_greenhouse_client"
                              << "invoice_doc_number";
        return true;
    }
    // The first row carries the message a failed handover gives; the second, named for the list,
    // carries none.
    bool aFailedWriteKeepsNothingRows() override
    {
        QTest::newRow("drip") << "IRR-DRP" << false << "Failed to issue drip irrigation handover invoice.";
        QTest::newRow("IRR-DRP: the list") << "IRR-DRP" << true << QString();
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstPrecisionDripIrrigationProject)
#include "tst_precisiondripirrigationproject.moc"
