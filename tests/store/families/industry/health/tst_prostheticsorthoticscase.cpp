// ProstheticsOrthoticsCase (ORT-PRS): the checks of FitAndMeasuredJobCases.h on its own rows.
#include "../FitAndMeasuredJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/health/ProstheticsOrthoticsCase.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the rows for prosthetics and orthotics cases to the shared checks for fitted and
// measured jobs. A row names ORT-PRS, the fields that depart from the shared job values, and the
// billed amount and texts, the refusal flag, the value read or the save error to expect. The same
// fields recur across the groups, so a changed default or billing rule shows up in several of them
// at once.
class TstProstheticsOrthoticsCase : public FitAndMeasuredJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // One device at 185000 plus the fitting fee of 25000 makes 210000. An empty payment method
        // becomes M-Pesa.
        QTest::newRow("prosthetics: one device and the fitting")
            << "ORT-PRS" << JobValues{} << ""
            << "M-Pesa" << 210000.0
            << u8("Prosthetics Case ORT-PRS-0001 (Below-Knee Carbon Socket + Dynamic Foot + Alignment · Sign-Off "
                  "REF-77)")
            << u8("ORT-PRS-0001 — Custom Prosthetic/Orthotic Fabrication & Fit Trial (1x)")
            << u8("Dispensed ORT-PRS-0001 (Savannah Holdings · REF-77 · KES 210000)") << true << false;
        // The bill counts at least one device, but the line text prints the count as entered, so
        // 0x stands beside the full 210000. The row with -2 follows the same rule.
        QTest::newRow("prosthetics: 0 devices bill one and show 0x")
            << "ORT-PRS" << JobValues{{"devices_fabricated", 0}} << "Cash"
            << "Cash" << 210000.0 << u8(" · Sign-Off REF-77)") << "(0x)"
            << "KES 210000)" << true << false;
        QTest::newRow("prosthetics: -2 devices bill one and show -2x")
            << "ORT-PRS" << JobValues{{"devices_fabricated", -2}} << ""
            << "M-Pesa" << 210000.0 << "Sign-Off REF-77)"
            << "(-2x)"
            << "KES 210000)" << true << false;
        // The fitting fee is charged once and not per device: 3 x 185000 + 25000 = 580000. The
        // method of a single blank is kept as it is, since only an empty one gets the default.
        QTest::newRow("prosthetics: three devices") << "ORT-PRS" << JobValues{{"devices_fabricated", 3}} << " "
                                                    << " " << 580000.0 << "Sign-Off REF-77)"
                                                    << "(3x)"
                                                    << "KES 580000)" << true << false;
        // With the gate off, a trial that was not passed still bills the normal amount. The first
        // of the two closing flags is false on this row alone.
        QTest::newRow("prosthetics: gate off, the trial not passed")
            << "ORT-PRS" << JobValues{{"clinical_fit_trial_passed", false}} << ""
            << "M-Pesa" << 210000.0 << "Sign-Off REF-77)"
            << "(1x)"
            << "KES 210000)" << false << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("prosthetics: no fees")
            << "ORT-PRS" << JobValues{{"unit_fabrication_fee", 0}, {"gait_trial_and_physio_fitting_fee", 0}} << false;
        // The total has to exceed 0.01, so exactly 0.01 is refused just like no fees at all.
        QTest::newRow("prosthetics: fees of exactly 0.01")
            << "ORT-PRS" << JobValues{{"unit_fabrication_fee", 0.01}, {"gait_trial_and_physio_fitting_fee", 0}}
            << false;
        // Both the patient and the trial are wrong here, yet the flag is false as on the fee rows,
        // so the patient counts before the trial does.
        QTest::newRow("prosthetics: a patient of blanks and no trial")
            << "ORT-PRS" << JobValues{{"patient_or_rehab_center", "   "}, {"clinical_fit_trial_passed", false}}
            << false;
        QTest::newRow("prosthetics: the trial not passed")
            << "ORT-PRS" << JobValues{{"clinical_fit_trial_passed", false}} << true;
        QTest::newRow("prosthetics: a sign-off of blanks")
            << "ORT-PRS" << JobValues{{"prosthetist_sign_off_ref", "   "}} << true;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        // The reader returns a stored 0 unchanged, though the bill would count it as one; only a
        // missing value reads as 1.
        QTest::newRow("prosthetics: 0 devices read 0") << "ORT-PRS"
                                                       << "devices_fabricated" << QVariant(0) << QVariant(0);
        QTest::newRow("prosthetics: no devices read 1") << "ORT-PRS"
                                                        << "devices_fabricated" << QVariant() << QVariant(1);
        return true;
    }
    bool aFailedSaveKeepsNothingRows() override
    {
        // The table that fails decides the message: a lost document gives the receipt's own text,
        // a lost audit event the general one below.
        QTest::newRow("prosthetics") << "ORT-PRS"
                                     << "documents"
                                     << "Failed to issue prosthetics/orthotics receipt.";
        QTest::newRow("ORT-PRS: the audit event") << "ORT-PRS"
                                                  << "security_audit_log"
                                                  << "Could not save the audit event; nothing was changed.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstProstheticsOrthoticsCase)
#include "tst_prostheticsorthoticscase.moc"
