// GeotechSoilCoreSurveyJob (GEO-SPT): the checks of TradeJobCases.h on its own rows.
#include "../TradeJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/agro/GeotechSoilCoreSurveyJob.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Feeds the base class's checks with survey rows and runs no check of its own. The rows move
// between three cases: metres and report fee together, a drilled length under the minimum, and a
// report billed without any rate. Rows must follow the base's column order, which here has three
// numbers after the payment method.
class TstGeotechSoilCoreSurveyJob : public TradeJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // The defaults give 80 x 4200 + 55000 = 391000. The 1.0 between the two equal amounts does
        // not follow the metres: it stays 1.0 at 80 m and at 0.4 m.
        QTest::newRow("soil: 80 m and the report")
            << "GEO-SPT" << JobValues{} << ""
            << "Cash" << 391000.0 << 1.0 << 391000.0
            << u8("Geotech Soil & SPT Report GEO-SPT-0001 (4x 20m Core Boreholes · Triaxial & SPT Bearing · 80m · "
                  "Signed REF-52)")
            << u8("GEO-SPT-0001 — Soil Core Drilling & Triaxial Bearing Report (80m)")
            << u8("Certified GEO-SPT-0001 (Pwani Holdings · 80m · KES 391000)");
        // Billing raises 0.4 m to one metre, 4200 + 55000 = 59200, but the texts round the entered
        // length to whole metres and so show 0m.
        QTest::newRow("soil: 0.4 m bill one and show 0")
            << "GEO-SPT" << JobValues{{"drilled_meters_total", 0.4}} << ""
            << "Cash" << 59200.0 << 1.0 << 59200.0 << u8(" · 0m · Signed REF-52)") << "(0m)"
            << u8(" · 0m · KES 59200)");
        // A rate of zero is accepted as long as the report fee leaves something to bill; the 80 m
        // still appear in the texts.
        QTest::newRow("soil: no rate bills the report alone")
            << "GEO-SPT" << JobValues{{"rate_per_meter_drilled", 0}} << ""
            << "Cash" << 55000.0 << 1.0 << 55000.0 << "80m"
            << "(80m)"
            << "KES 55000)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("soil: not signed") << "GEO-SPT" << JobValues{{"civil_geotech_eng_signed", false}} << true;
        QTest::newRow("soil: an EBK reference of spaces")
            << "GEO-SPT" << JobValues{{"ebk_geotech_eng_ref", "  "}} << true;
        // With both amounts at zero nothing is left to bill, so the job is refused. The last
        // column is false here and true in the two rows above, where a sign-off or its reference
        // is missing.
        QTest::newRow("soil: no rate and no report fee")
            << "GEO-SPT" << JobValues{{"rate_per_meter_drilled", 0}, {"triaxial_lab_report_fee", 0}} << false;
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        // The member names that differ from job to job, for the report number, the customer and
        // the document, follow the list as separate columns.
        QTest::newRow("soil") << "GEO-SPT" << QStringList{"borehole_and_lab_spec",    "drilled_meters_total",
                                                          "rate_per_meter_drilled",   "triaxial_lab_report_fee",
                                                          "civil_geotech_eng_signed", "ebk_geotech_eng_ref"}
                              << "geo_report_number"
                              << "developer_or_tower_project"
                              << "invoice_doc_number";
        return true;
    }
    bool aFailedDocumentKeepsNothingRows() override
    {
        // This text is what the user reads when the invoice can't be saved, so a change of wording
        // in the job must be made here too.
        QTest::newRow("soil") << "GEO-SPT"
                              << "Failed to issue geotechnical survey invoice.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstGeotechSoilCoreSurveyJob)
#include "tst_geotechsoilcoresurveyjob.moc"
