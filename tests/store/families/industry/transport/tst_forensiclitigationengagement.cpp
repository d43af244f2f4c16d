// ForensicLitigationEngagement (FRN-LIT): the checks of FitAndMeasuredJobCases.h on its own rows.
#include "../FitAndMeasuredJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/transport/ForensicLitigationEngagement.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the FRN-LIT rows for the inherited checks, from billing and refusals to what the
// readers return and what a failed save leaves behind.
class TstForensicLitigationEngagement : public FitAndMeasuredJobCases
{
    Q_OBJECT

protected:
    // The totals fit 14000 an hour and a court fee of 120000: 45 x 14000 + 120000 = 750000, and
    // half an hour billed as one gives 134000 while the texts keep 0.5. With the gate off an
    // unsigned affidavit bills the full 750000, and the record is not turned into a signed one.
    bool theWorkedExamplesBillRows() override
    {
        QTest::newRow("forensic: 45 hours and the court fee")
            << "FRN-LIT" << JobValues{} << ""
            << "Bank Transfer" << 750000.0
            << u8("Forensic Case FRN-LIT-0001 (Commercial Court Tracing Audit + Expert Witness Testimony · 45.0 hrs · "
                  "Filing REF-77)")
            << u8("FRN-LIT-0001 — Forensic Audit & Expert-Witness Affidavit (45.0 hrs)")
            << u8("Settled FRN-LIT-0001 (Savannah Holdings · REF-77 · KES 750000)") << true << false;
        QTest::newRow("forensic: 0.5 hours bill one and show 0.5")
            << "FRN-LIT" << JobValues{{"forensic_hours_billed", 0.5}} << "Cash"
            << "Cash" << 134000.0 << u8(" · 0.5 hrs · Filing REF-77)") << "(0.5 hrs)"
            << "KES 134000)" << true << false;
        QTest::newRow("forensic: gate off, the affidavit unsigned and kept so")
            << "FRN-LIT" << JobValues{{"engagement_and_affidavit_signed", false}} << ""
            << "Bank Transfer" << 750000.0 << "Filing REF-77)"
            << "(45.0 hrs)"
            << "KES 750000)" << false << false;
        return true;
    }
    // The signature and the filing reference are each required: either one missing refuses the
    // engagement while the other is at its default. The last row needs both amounts at 0, because
    // the court fee or the hours alone would still leave something to bill.
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("forensic: the affidavit not signed")
            << "FRN-LIT" << JobValues{{"engagement_and_affidavit_signed", false}} << true;
        QTest::newRow("forensic: a filing of blanks")
            << "FRN-LIT" << JobValues{{"court_affidavit_filing_ref", "  "}} << true;
        QTest::newRow("forensic: no rate and no court fee")
            << "FRN-LIT" << JobValues{{"hourly_partner_rate", 0}, {"court_appearance_and_report_fee", 0}} << false;
        return true;
    }
    // The reader returns -4 unchanged. The minimum of one hour belongs to the billing and is not
    // applied to stored values.
    bool theReadersKeepWhatIsStoredRows() override
    {
        QTest::newRow("forensic: -4 hours as stored") << "FRN-LIT"
                                                      << "forensic_hours_billed" << QVariant(-4) << QVariant(-4);
        return true;
    }
    // Two tables are broken in turn. The second row shows that the audit event is part of the same
    // save: if it cannot be written, nothing else may be kept.
    bool aFailedSaveKeepsNothingRows() override
    {
        QTest::newRow("forensic") << "FRN-LIT"
                                  << "documents"
                                  << "Failed to issue forensic litigation receipt.";
        QTest::newRow("FRN-LIT: the audit event") << "FRN-LIT"
                                                  << "security_audit_log"
                                                  << "Could not save the audit event; nothing was changed.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstForensicLitigationEngagement)
#include "tst_forensiclitigationengagement.moc"
