// LandSurveyDeedPlanJob (GIS-SRV): the checks of InvoicedJobCases.h on its own rows.
#include "../InvoicedJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/construction/LandSurveyDeedPlanJob.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Feeds cadastral survey jobs to inherited checks of billing, refusals, reading and failed
// invoices. The price is the acreage times a fee plus a flat fee for the deed plan, invoiced as
// one line of quantity 1. A gate asks for verified beacons and a surveyor's reference, and input
// that cannot be billed is refused ahead of it. Rows name only the fields they change, so the
// expected amounts rest on the record's defaults.
class TstLandSurveyDeedPlanJob : public InvoicedJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // 5 acres x 18000 + 25000 for the deed plan = 115000. The acreage appears twice in the
        // note: once inside the parcel text and once formatted from the number.
        QTest::newRow("survey: 5 acres") << "GIS-SRV" << JobValues{} << 115000.0 << 1.0 << 115000.0
                                         << QString::fromUtf8(
                                                "Cadastral Land Survey GIS-SRV-0001 (LR 100/2000 · Kiambu "
                                                "· 5.0 Acres · 5.0 acres · ISK REF-77)")
                                         << QString::fromUtf8(
                                                "GIS-SRV-0001 — Cadastral Survey, Beacons & Deed Plan (LR "
                                                "100/2000 · Kiambu · 5.0 Acres)")
                                         << QString::fromUtf8("Certified GIS-SRV-0001 (Savannah Holdings · 5.0 acres · "
                                                              "KES 115000)");
        // The least area billed is a tenth of an acre: 0.1 x 18000 = 1800 with the flat fee set to
        // 0. The texts still say 0.0 acres.
        QTest::newRow("survey: no acres bill a tenth")
            << "GIS-SRV" << JobValues{{"acres_surveyed", 0}, {"mutation_and_deed_plan_fee", 0}} << 1800.0 << 1.0
            << 1800.0 << QString::fromUtf8(" · 0.0 acres · ") << "Deed Plan"
            << QString::fromUtf8(" · 0.0 acres · KES 1800)");
        // Fractions are billed as they are: 2.5 x 18000 + 25000 = 70000.
        QTest::newRow("survey: 2.5 acres") << "GIS-SRV" << JobValues{{"acres_surveyed", 2.5}} << 70000.0 << 1.0
                                           << 70000.0 << QString::fromUtf8(" · 2.5 acres · ") << "Deed Plan"
                                           << "KES 70000)";
        // A negative flat fee gives no discount: 5 x 18000 + 0 = 90000, not 89500.
        QTest::newRow("survey: a negative flat fee counts 0")
            << "GIS-SRV" << JobValues{{"mutation_and_deed_plan_fee", -500}} << 90000.0 << 1.0 << 90000.0 << "5.0 acres"
            << "Deed Plan"
            << "KES 90000)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("survey: beacons not verified")
            << "GIS-SRV" << JobValues{{"beacons_verified_cleared", false}} << true;
        // The beacons are verified here, but a reference of spaces counts as none, so the gate
        // still refuses.
        QTest::newRow("survey: a surveyor of spaces")
            << "GIS-SRV" << JobValues{{"licensed_surveyor_isk_ref", "   "}} << true;
        // Five acres at 0 plus a flat fee of 0 total 0. The gate is satisfied, hence the false.
        QTest::newRow("survey: nothing to bill")
            << "GIS-SRV" << JobValues{{"survey_fee_per_acre", 0}, {"mutation_and_deed_plan_fee", 0}} << false;
        // Owner and sign-off are both missing, and the false expects the complaint about the
        // owner, which is checked first.
        QTest::newRow("survey: no owner and no sign-off")
            << "GIS-SRV" << JobValues{{"land_owner_or_developer", ""}, {"beacons_verified_cleared", false}} << false;
        return true;
    }
    bool aRecordNobodyCheckedIsRefusedRows() override
    {
        // The amount is what the worked record bills, so the two rows have to change together.
        QTest::newRow("survey") << "GIS-SRV" << 115000.0;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        // Reading does not apply the floor of a tenth: a stored 0 stays 0.0, which is how the
        // texts can show it.
        QTest::newRow("survey: acres as stored") << "GIS-SRV"
                                                 << "acres_surveyed" << QVariant(0) << 0.0;
        return true;
    }
    bool aFailedInvoiceKeepsNothingRows() override
    {
        // The message belongs to this job's own invoice step, so a change of its wording has to be
        // made here too.
        QTest::newRow("survey") << "GIS-SRV"
                                << "Failed to issue cadastral survey invoice.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstLandSurveyDeedPlanJob)
#include "tst_landsurveydeedplanjob.moc"
