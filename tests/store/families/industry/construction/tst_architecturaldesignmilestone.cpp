// ArchitecturalDesignMilestone (ARC-DSN): the checks of TradeJobCases.h on its own rows.
#include "../TradeJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/construction/ArchitecturalDesignMilestone.h"

using namespace zuvenika;
using namespace zuvenika::test;

// The row functions are protected and not slots, so Qt Test does not run them as tests; they only
// feed the checks in the base class. QTest::newRow needs the columns declared beforehand, and each
// streamed value must have its column's type, which is why whole amounts are written as 1800000.0.
class TstArchitecturalDesignMilestone : public TradeJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // With no overrides the record's defaults apply: 1.5 % of 120,000,000 is 1,800,000, billed
        // as one unit at that price.
        QTest::newRow("design: 1.5 % of 120 million")
            << "ARC-DSN" << JobValues{} << ""
            << "Cash" << 1800000.0 << 1.0 << 1800000.0
            << u8("Architectural Design ARC-DSN-0001 (Mixed-Use 14-Floor Plaza · Detailed Working Drawings · 1.5% · "
                  "Stamp REF-52)")
            << u8("ARC-DSN-0001 — BORAQS Stamped Drawings & NCA Milestone (Mixed-Use 14-Floor Plaza · Detailed Working "
                  "Drawings)")
            << u8("Approved ARC-DSN-0001 (Pwani Holdings · REF-52 · KES 1800000)");
        // A whole percentage is still shown with one decimal, 20 as 20.0.
        QTest::newRow("design: 20 %") << "ARC-DSN" << JobValues{{"milestone_fee_percent", 20}} << ""
                                      << "Cash" << 24000000.0 << 1.0 << 24000000.0 << u8(" · 20.0% · ")
                                      << "NCA Milestone"
                                      << "KES 24000000)";
        // The fee is capped at 20 % for billing: 35 % would be 42,000,000, but 24,000,000 is
        // expected. The line text still shows the percentage as entered.
        QTest::newRow("design: 35 % bills 20 and shows 35.0")
            << "ARC-DSN" << JobValues{{"milestone_fee_percent", 35}} << ""
            << "Cash" << 24000000.0 << 1.0 << 24000000.0 << u8(" · 35.0% · Stamp REF-52)") << "NCA Milestone"
            << "KES 24000000)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // The limit is strict: an amount of exactly 0.01 is refused, so a bill has to be larger.
        QTest::newRow("design: 1 at 1 % is exactly 0.01")
            << "ARC-DSN" << JobValues{{"construction_budget_estimate", 1}, {"milestone_fee_percent", 1}} << false;
        // The cap works only from above, so -2 % would give -2,400,000 and must be refused.
        QTest::newRow("design: a negative percentage")
            << "ARC-DSN" << JobValues{{"milestone_fee_percent", -2}} << false;
        QTest::newRow("design: a negative budget")
            << "ARC-DSN" << JobValues{{"construction_budget_estimate", -5e6}} << false;
        // The last column is true for the two rows that fail on approval or stamp, and false for
        // the three with a bad amount.
        QTest::newRow("design: drawings not approved")
            << "ARC-DSN" << JobValues{{"nca_county_drawings_approved", false}} << true;
        QTest::newRow("design: approved without a stamp")
            << "ARC-DSN" << JobValues{{"boraqs_architect_stamp_ref", ""}} << true;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        // Reading does not apply the billing cap: a stored 35 comes back as 35.0, not 20.
        QTest::newRow("design: the percentage as stored") << "ARC-DSN"
                                                          << "milestone_fee_percent" << QVariant(35) << 35.0;
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        // The order inside the list matters; the number, client and document fields are passed in
        // columns of their own.
        QTest::newRow("design") << "ARC-DSN"
                                << QStringList{"project_stage_and_drawing_spec", "construction_budget_estimate",
                                               "milestone_fee_percent", "boraqs_architect_stamp_ref",
                                               "nca_county_drawings_approved"}
                                << "design_milestone_number"
                                << "developer_client_name"
                                << "invoice_doc_number";
        return true;
    }
    bool aFailedDocumentKeepsNothingRows() override
    {
        QTest::newRow("design") << "ARC-DSN"
                                << "Failed to issue architectural design milestone invoice.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstArchitecturalDesignMilestone)
#include "tst_architecturaldesignmilestone.moc"
