// CpaAuditTaxEngagement (CPA-AUD): the checks of VerifiedBillCases.h on its own rows.
#include "../VerifiedBillCases.h"
#include "TestRegistry.h"

#include "store/families/industry/services/CpaAuditTaxEngagement.h"
#include "store/families/industry/services/ServicesVault.h"

using namespace zuvenika;
using namespace zuvenika::test;

using CpaAuditTaxEngagementJob =
    VerifiedJob<CpaAuditTaxEngagement, industry::kAuditEngagementPolicy,
                &ServicesVault::signIcpakAndBillAuditEngagement, &ServicesVault::getCpaAuditTaxEngagements>;

// Supplies the rows for one kind of job, the audit engagement, to a shared set of billing checks.
// The alias above binds the record type, its policy, the call that signs and bills, and the reader
// of the stored engagements, so this class holds no test logic. Its three overrides give the bills
// expected, the refusals and the message of a failed save. Each row begins with the CPA-AUD code
// and must then follow the column order its check has set.
class TstCpaAuditTaxEngagement : public VerifiedBillCasesOf<CpaAuditTaxEngagementJob>
{
    Q_OBJECT

protected:
    void workedRows() override
    {
        QTest::newRow("audit: retainer and tax fee")
            << "CPA-AUD" << SharedValues{} << ""
            << "Bank Transfer" << 225000.0 << 1.0 << 225000.0
            << u8("CPA Statutory Audit CPA-AUD-0001 (FY2025 Statutory Audit, iTax IT2C & Annual Returns · Partner "
                  "REF-77)")
            << u8("CPA-AUD-0001 — Statutory Audit, Tax & Co-Sec Filing (FY2025 Statutory Audit, iTax IT2C & Annual "
                  "Returns)")
            << u8("Signed CPA-AUD-0001 (Savannah Holdings · REF-77 · KES 225000)");
        // One blank counts as a method given, so it reaches the receipt untrimmed. The last three
        // texts are fragments of the long ones in the row above.
        QTest::newRow("audit: a method of one blank is kept") << "CPA-AUD" << SharedValues{} << " "
                                                              << " " << 225000.0 << 1.0 << 225000.0 << "Partner REF-77)"
                                                              << "Co-Sec Filing"
                                                              << "KES 225000)";
    }
    void refusalRows() override
    {
        // Both fees are negative, so neither leaves an amount to bill. The closing flag is false
        // here and true in the two rows where the amounts stand and the evidence is missing.
        QTest::newRow("audit: negative fees")
            << "CPA-AUD" << SharedValues{{"audit_retainer_fee", -1}, {"tax_advisory_and_sec_fee", -1}} << false;
        QTest::newRow("audit: papers not cleared")
            << "CPA-AUD" << SharedValues{{"working_papers_cleared", false}} << true;
        QTest::newRow("audit: no partner") << "CPA-AUD" << SharedValues{{"icpak_partner_sign_off_ref", ""}} << true;
    }
    void failureRows() override
    {
        QTest::newRow("audit") << "CPA-AUD"
                               << "Failed to issue CPA audit engagement receipt.";
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCpaAuditTaxEngagement)
#include "tst_cpaaudittaxengagement.moc"
