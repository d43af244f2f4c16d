// LivestockVetVaccinationJob (VET-EQN): the checks of SignedOffAndRateJobCases.h on its own rows.
#include "../SignedOffAndRateJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/agro/LivestockVetVaccinationJob.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Hands the base class rows for a job billed per head plus a fixed callout. The head count has a
// minimum of one for billing, whereas the texts and the reader keep the number as it was entered.
// The remaining rows cover the sign-off, the fallback for the currency and the two writes that can
// fail; the checks themselves are in the base class.
class TstLivestockVetVaccinationJob : public SignedOffAndRateJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // 180 x 450 + 14000 = 95000. With no method passed, this job is written as M-Pesa.
        QTest::newRow("herd: 180 head at 450 and the callout")
            << "VET-EQN" << JobValues{} << ""
            << "M-Pesa" << 95000.0
            << "Livestock Vet VET-EQN-0001 (FMD + Lumpy Skin Herd Vaccine · 2-8°C Cold-Box · 180 head · KVB REF-77)"
            << "VET-EQN-0001 — Herd Vaccination & Cold-Chain Callout (180 head)"
            << "Vaccinated VET-EQN-0001 (Savannah Holdings · REF-77 · KES 95000)" << true << false;
        // No animals are billed as one, 450 + 14000 = 14450, but the receipt says 0 head.
        QTest::newRow("herd: none bills one") << "VET-EQN" << JobValues{{"animals_vaccinated", 0}} << ""
                                              << "M-Pesa" << 14450.0 << " · 0 head · "
                                              << "(0 head)"
                                              << "KES 14450)" << true << false;
        // One head needs no raising and gives the same 14450 as zero. This row also passes a
        // method, and Card must be kept over the default.
        QTest::newRow("herd: one bills one") << "VET-EQN" << JobValues{{"animals_vaccinated", 1}} << "Card"
                                             << "Card" << 14450.0 << " · 1 head · "
                                             << "(1 head)"
                                             << "KES 14450)" << true << false;
        // Without the minimum, -3 x 450 would lower the bill to 12650. The count is still printed
        // as entered.
        QTest::newRow("herd: minus three bills one") << "VET-EQN" << JobValues{{"animals_vaccinated", -3}} << ""
                                                     << "M-Pesa" << 14450.0 << " · -3 head · "
                                                     << "(-3 head)"
                                                     << "KES 14450)" << true << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // The cold chain must be confirmed even though every amount is in order.
        QTest::newRow("herd: vials not verified")
            << "VET-EQN" << JobValues{{"cold_chain_vial_verified", false}} << true;
        QTest::newRow("herd: a licence of blanks") << "VET-EQN" << JobValues{{"kvb_vet_license_ref", "  "}} << true;
        // A negative fee per head and no callout fee leave nothing to bill. The false marks a
        // refusal over amounts, the true in the rows above one over the sign-off.
        QTest::newRow("herd: no fees") << "VET-EQN"
                                       << JobValues{{"fee_per_head", -1}, {"vet_callout_and_cold_chain_fee", 0}}
                                       << false;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        // Reading must not apply the billing minimum, so a stored 0 stays 0 and is not turned into
        // 1.
        QTest::newRow("herd: 0 animals as stored") << "VET-EQN"
                                                   << "animals_vaccinated" << QVariant(0) << QVariant(0);
        // The number is not converted to text: the licence reads as empty, which is then the same
        // as having none.
        QTest::newRow("herd: a licence stored as a number reads empty")
            << "VET-EQN"
            << "kvb_vet_license_ref" << QVariant(1142) << QVariant("");
        return true;
    }
    bool anEmptyCurrencyIsTheTenantsRows() override
    {
        // When the tenant has no base currency either, the last resort is KES, so an amount is
        // never left without a currency.
        QTest::newRow("herd, no base currency") << "VET-EQN"
                                                << ""
                                                << "KES";
        return true;
    }
    bool aFailedWriteKeepsNothingRows() override
    {
        QTest::newRow("VET-EQN: the document") << "VET-EQN" << false << "Failed to issue livestock veterinary receipt.";
        // The flag chooses which write fails, the document or the job list. Both give the same
        // message, and neither may leave the other's part behind.
        QTest::newRow("VET-EQN: the list") << "VET-EQN" << true << "Failed to issue livestock veterinary receipt.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstLivestockVetVaccinationJob)
#include "tst_livestockvetvaccinationjob.moc"
