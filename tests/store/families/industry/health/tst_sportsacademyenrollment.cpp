// SportsAcademyEnrollment (SPT-ACD): the checks of VerifiedBillCases.h on its own rows.
#include "../VerifiedBillCases.h"
#include "TestRegistry.h"

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/SportsAcademyEnrollment.h"

using namespace zuvenika;
using namespace zuvenika::test;

using SportsAcademyEnrollmentJob =
    VerifiedJob<SportsAcademyEnrollment, industry::kSportsAcademyPolicy, &HealthVault::verifyMedicalAndEnrollAthlete,
                &HealthVault::getSportsAcademyEnrollments>;

// Supplies the rows for sports academy enrollments to the shared bill checks, bound to the vault's
// enrolling and reading functions through the job alias. The rows cover the sum of the two fees,
// its lower limit, the texts built from the discipline, and the refusals. No reader rows are
// given, so the base class's own version applies.
class TstSportsAcademyEnrollment : public VerifiedBillCasesOf<SportsAcademyEnrollmentJob>
{
    Q_OBJECT

protected:
    void workedRows() override
    {
        // The coaching fee of 18000 and the kit fee of 4500 make 22500.
        QTest::newRow("academy: the two fees")
            << "SPT-ACD" << SharedValues{} << ""
            << "M-Pesa" << 22500.0 << 1.0 << 22500.0
            << u8("Sports Academy SPT-ACD-0001 (U-14 Football & Swimming · Term 2 · Medical Waiver Signed)")
            << u8("SPT-ACD-0001 — Term Coaching & Training Kit (U-14 Football & Swimming · Term 2)")
            << u8("Enrolled SPT-ACD-0001 (Savannah Holdings · KES 22500)");
        // Just above the limit of 0.01, and billed unrounded at 0.0101, while the summary shows
        // whole shillings and so reads KES 0.
        QTest::newRow("academy: a term fee of 0.0101")
            << "SPT-ACD" << SharedValues{{"term_coaching_fee", 0.0101}, {"kit_and_jersey_bundle_fee", 0}} << "Card"
            << "Card" << 0.0101 << 1.0 << 0.0101 << "Medical Waiver Signed)"
            << "Training Kit"
            << "KES 0)";
        // The -900 is dropped and not subtracted, which leaves 18000 and not 17100.
        QTest::newRow("academy: a negative kit fee counts 0")
            << "SPT-ACD" << SharedValues{{"kit_and_jersey_bundle_fee", -900}} << " "
            << " " << 18000.0 << 1.0 << 18000.0 << "Medical Waiver Signed)"
            << "Training Kit"
            << "KES 18000)";
        // An empty discipline takes its separator with it, so the bracket opens directly with the
        // waiver text.
        QTest::newRow("academy: no discipline")
            << "SPT-ACD" << SharedValues{{"discipline_and_age_group", ""}} << ""
            << "M-Pesa" << 22500.0 << 1.0 << 22500.0 << u8("SPT-ACD-0001 (Medical Waiver Signed)") << "Training Kit"
            << "KES 22500)";
    }
    void refusalRows() override
    {
        // The limit itself is refused; together with the 0.0101 row this fixes the comparison as
        // strictly greater.
        QTest::newRow("academy: a term fee of exactly 0.01")
            << "SPT-ACD" << SharedValues{{"term_coaching_fee", 0.01}, {"kit_and_jersey_bundle_fee", 0}} << false;
        QTest::newRow("academy: no fees")
            << "SPT-ACD" << SharedValues{{"term_coaching_fee", 0}, {"kit_and_jersey_bundle_fee", 0}} << false;
        QTest::newRow("academy: a name of blanks")
            << "SPT-ACD" << SharedValues{{"athlete_and_guardian_name", "   "}} << false;
        // The flag is true on this row alone, where the fees and name are in order and only the
        // waiver is absent.
        QTest::newRow("academy: no waiver")
            << "SPT-ACD" << SharedValues{{"medical_fitness_and_waiver_signed", false}} << true;
    }
    void failureRows() override
    {
        // The text expected when the receipt cannot be issued.
        QTest::newRow("academy") << "SPT-ACD"
                                 << "Failed to issue sports academy receipt.";
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSportsAcademyEnrollment)
#include "tst_sportsacademyenrollment.moc"
