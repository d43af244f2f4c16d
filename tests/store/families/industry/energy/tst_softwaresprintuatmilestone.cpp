// SoftwareSprintUatMilestone (DEV-UAT): the checks of TradeJobCases.h on its own rows.
#include "../TradeJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/energy/SoftwareSprintUatMilestone.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Feeds one job code, DEV-UAT, through checks that the base class holds; no store call is made
// here. Each override adds rows to the table of the check it is named after, so the values must
// follow that table's column order. A row names just the job fields it changes.
class TstSoftwareSprintUatMilestone : public TradeJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // The amount is hours times rate plus set-up: 80 × 5,500 + 45,000 = 485,000. This row and
        // the next together fix both figures.
        QTest::newRow("sprint: 80 hours and the set-up")
            << "DEV-UAT" << JobValues{} << ""
            << "Bank Transfer" << 485000.0 << 1.0 << 485000.0
            << u8("Software UAT Handover DEV-UAT-0001 (ERP Cloud Migration & M-Pesa API Integration · Sprint 4 · 80 "
                  "hrs · UAT REF-52)")
            << u8("DEV-UAT-0001 — Custom Software Sprint & Cloud Go-Live (80 hrs)")
            << u8("Handover DEV-UAT-0001 (Pwani Holdings · UAT REF-52 · KES 485000)");
        // Billing counts at least one hour: 1 × 5,500 + 45,000 = 50,500, where 0.4 hours would
        // give 47,200. The texts print the logged hours rounded, hence 0.
        QTest::newRow("sprint: 0.4 hours bill one and show 0")
            << "DEV-UAT" << JobValues{{"engineering_hours_logged", 0.4}} << "M-Pesa"
            << "M-Pesa" << 50500.0 << 1.0 << 50500.0 << u8(" · 0 hrs · UAT REF-52)") << "(0 hrs)"
            << "KES 50500)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("sprint: passed without an approval reference")
            << "DEV-UAT" << JobValues{{"uat_approval_cert_ref", ""}} << true;
        // Both charges are zeroed together, as either one alone would still leave an amount to
        // bill.
        QTest::newRow("sprint: no rate and no set-up")
            << "DEV-UAT" << JobValues{{"hourly_engineering_rate", 0}, {"cloud_infra_setup_fee", 0}} << false;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        // Reading gives back 0.4 as logged; the one-hour minimum belongs to billing and must not
        // alter the stored hours.
        QTest::newRow("sprint: hours as stored") << "DEV-UAT"
                                                 << "engineering_hours_logged" << QVariant(0.4) << 0.4;
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        QTest::newRow("sprint") << "DEV-UAT" << QStringList{"module_and_cloud_scope",     "engineering_hours_logged",
                                                            "hourly_engineering_rate",    "cloud_infra_setup_fee",
                                                            "client_uat_sign_off_passed", "uat_approval_cert_ref"}
                                << "sprint_milestone_number"
                                << "enterprise_client_name"
                                << "receipt_doc_number";
        return true;
    }
    bool aFailedDocumentKeepsNothingRows() override
    {
        QTest::newRow("sprint") << "DEV-UAT"
                                << "Failed to issue software UAT sprint receipt.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSoftwareSprintUatMilestone)
#include "tst_softwaresprintuatmilestone.moc"
