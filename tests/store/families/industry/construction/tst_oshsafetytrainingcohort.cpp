// OshSafetyTrainingCohort (OSH-TRN): the checks of VerifiedBillCases.h on its own rows.
#include "../VerifiedBillCases.h"
#include "TestRegistry.h"

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/OshSafetyTrainingCohort.h"

using namespace zuvenika;
using namespace zuvenika::test;

using OshSafetyTrainingCohortJob =
    VerifiedJob<OshSafetyTrainingCohort, industry::kOshTrainingPolicy,
                &ConstructionVault::certifyCohortAndBillOshTraining, &ConstructionVault::getOshSafetyTrainingCohorts>;

// The class only adds rows; the checks that run them live in VerifiedBillCasesOf, bound through
// the job alias to the certify operation and the cohort getter. Each row starts with OSH-TRN,
// which ties it to this family, and then lists the fields it changes.
class TstOshSafetyTrainingCohort : public VerifiedBillCasesOf<OshSafetyTrainingCohortJob>
{
    Q_OBJECT

protected:
    void workedRows() override
    {
        // No field is changed here, so the figures are the record's own: 20 trainees at 6,500 make
        // 130,000. The empty payment method is expected to come back as M-Pesa.
        QTest::newRow("training: 20 staff at 6,500")
            << "OSH-TRN" << SharedValues{} << ""
            << "M-Pesa" << 130000.0 << 20.0 << 6500.0
            << u8("OSH Safety Training OSH-TRN-0001 (First-Aid, Fire Marshal & Forklift Ops · 20 Staff · 20 trainees "
                  "· Accred REF-77)")
            << u8("OSH-TRN-0001 — Accredited OSH & First-Aid Certification (20 staff)")
            << u8("Certified OSH-TRN-0001 (Savannah Holdings · 20 trainees · KES 130000)");
        // The billed quantity is raised to one, so the total is 1 × 6,500, while the texts still
        // show the count as entered, 0. The row below does the same with -4.
        QTest::newRow("training: none bills one")
            << "OSH-TRN" << SharedValues{{"trainees_certified_count", 0}} << "Cash"
            << "Cash" << 6500.0 << 1.0 << 6500.0 << u8(" · 0 trainees · ") << "(0 staff)"
            << u8(" · 0 trainees · KES 6500)");
        QTest::newRow("training: minus four bills one")
            << "OSH-TRN" << SharedValues{{"trainees_certified_count", -4}} << ""
            << "M-Pesa" << 6500.0 << 1.0 << 6500.0 << u8(" · -4 trainees · ") << "(-4 staff)"
            << "KES 6500)";
    }
    void refusalRows() override
    {
        // The flag that ends each row is false for the refusal over the fee and true for the two
        // over the certification evidence.
        QTest::newRow("training: a fee of 0") << "OSH-TRN" << SharedValues{{"fee_per_trainee", 0}} << false;
        QTest::newRow("training: practical failed")
            << "OSH-TRN" << SharedValues{{"practical_assessment_passed", false}} << true;
        // A reference of one space counts as missing.
        QTest::newRow("training: no accreditation")
            << "OSH-TRN" << SharedValues{{"nita_dosh_trainer_accred_ref", " "}} << true;
    }
    bool readerRows() override
    {
        // Whole numbers below 1 read back as 1, for 0 and -6 alike.
        QTest::newRow("training: 0 reads 1") << "OSH-TRN"
                                             << "trainees_certified_count" << QVariant(0) << 1.0;
        QTest::newRow("training: -6 reads 1") << "OSH-TRN"
                                              << "trainees_certified_count" << QVariant(-6) << 1.0;
        // A value that is no whole number is not rounded or parsed: 2.5 and the text "7" both fall
        // back to the default of 20.
        QTest::newRow("training: 2.5 reads 20") << "OSH-TRN"
                                                << "trainees_certified_count" << QVariant(2.5) << 20.0;
        QTest::newRow("training: a text reads 20") << "OSH-TRN"
                                                   << "trainees_certified_count" << QVariant("7") << 20.0;
        // 3e9 is whole but above 2,147,483,647, the largest 32-bit int, so it too reads as the
        // default.
        QTest::newRow("training: 3e9 reads 20") << "OSH-TRN"
                                                << "trainees_certified_count" << QVariant(3e9) << 20.0;
        return true;
    }
    void failureRows() override
    {
        QTest::newRow("training") << "OSH-TRN"
                                  << "Failed to issue OSH safety training receipt.";
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstOshSafetyTrainingCohort)
#include "tst_oshsafetytrainingcohort.moc"
