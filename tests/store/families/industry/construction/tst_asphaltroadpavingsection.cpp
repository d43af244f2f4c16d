// AsphaltRoadPavingSection (RDW-ASP): the checks of FitAndMeasuredJobCases.h on its own rows.
#include "../FitAndMeasuredJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/construction/AsphaltRoadPavingSection.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Each override adds its rows with QTest::newRow and returns true; the checks themselves live in
// the base class. Values are matched to the columns by position, so a new value in the middle of a
// row shifts all that follow it.
class TstAsphaltRoadPavingSection : public FitAndMeasuredJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // The defaults bill 8,000,000. Together with the next row this fits 2,400 per sqm plus a
        // fixed 320,000: 3200 x 2400 = 7,680,000, and the fee makes up the rest.
        QTest::newRow("asphalt: 3,200 sqm and the markings")
            << "RDW-ASP" << JobValues{} << ""
            << "Cash" << 8000000.0
            << u8("Asphalt Paving RDW-ASP-0001 (50mm Hot-Mix Asphalt Concrete + Thermoplastic Markings · 3200 sqm · "
                  "MDD "
                  "98.6% · REF-77)")
            << u8("RDW-ASP-0001 — Hot-Mix Asphalt Paving & Road Marking (3200 sqm · 98.6% MDD)")
            << u8("Billed RDW-ASP-0001 (Savannah Holdings · 98.6% MDD · KES 8000000)") << true << false;
        // The billed area has a floor of 10 sqm: 10 x 2400 + 320,000 = 344,000, where 6 sqm would
        // give 334,400. The texts keep the real area.
        QTest::newRow("asphalt: 6 sqm bill 10 and show 6") << "RDW-ASP" << JobValues{{"paved_area_sqm", 6}} << ""
                                                           << "Cash" << 344000.0 << u8(" · 6 sqm · ") << "(6 sqm · "
                                                           << "KES 344000)" << true << false;
        // The lowest compaction that passes is 98.0 itself, so the comparison includes the limit.
        QTest::newRow("asphalt: a compaction of 98.0 passes")
            << "RDW-ASP" << JobValues{{"compaction_mdd_percent", 98.0}} << ""
            << "Cash" << 8000000.0 << "MDD 98.0% "
            << "98.0% MDD)" << u8("· 98.0% MDD ·") << true << false;
        // The first of the two closing flags is false only in this row: with the gate switched
        // off, 95 is billed in full and still printed as measured.
        QTest::newRow("asphalt: 95.0 billed with the switch off")
            << "RDW-ASP" << JobValues{{"compaction_mdd_percent", 95}} << ""
            << "Cash" << 8000000.0 << "MDD 95.0% "
            << "95.0% MDD)" << u8("· 95.0% MDD ·") << false << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // The gate compares the unrounded value. 97.96 prints as 98.0 but is below the limit, so
        // rounding before the comparison would wrongly let it pass.
        QTest::newRow("asphalt: compaction 97.96 shown as 98.0")
            << "RDW-ASP" << JobValues{{"compaction_mdd_percent", 97.96}} << true;
        QTest::newRow("asphalt: no sign-off") << "RDW-ASP" << JobValues{{"resident_engineer_sign_off_ref", ""}} << true;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        // The floor of 10 belongs to billing, not to reading: a stored -6 comes back as -6.0,
        // neither raised nor made positive.
        QTest::newRow("asphalt: a negative area as stored") << "RDW-ASP"
                                                            << "paved_area_sqm" << QVariant(-6) << QVariant(-6.0);
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        // All nine names stand in one ordered list here, from the section number to the invoice
        // number.
        QTest::newRow("asphalt") << "RDW-ASP" << QStringList{"road_section_number",
                                                             "authority_or_main_contractor",
                                                             "paving_and_marking_spec",
                                                             "paved_area_sqm",
                                                             "rate_per_sqm",
                                                             "bitumen_tack_and_marking_fee",
                                                             "compaction_mdd_percent",
                                                             "resident_engineer_sign_off_ref",
                                                             "invoice_doc_number"};
        return true;
    }
    bool aFailedSaveKeepsNothingRows() override
    {
        // Each row names the table whose save fails and the exact error expected from it.
        QTest::newRow("RDW-ASP: the document") << "RDW-ASP"
                                               << "documents"
                                               << "Failed to issue asphalt paving IPC invoice.";
        // A failure at the audit event must also undo the invoice, so both have to be saved as one
        // unit.
        QTest::newRow("RDW-ASP: the audit event") << "RDW-ASP"
                                                  << "security_audit_log"
                                                  << "Could not save the audit event; nothing was changed.";
        return true;
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc file has to be included after it, as
// the next line does.
ZUVENIKA_TEST_GUILESS_MAIN(TstAsphaltRoadPavingSection)
#include "tst_asphaltroadpavingsection.moc"
