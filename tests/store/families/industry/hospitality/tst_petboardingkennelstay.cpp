// PetBoardingKennelStay (PET-BRD): the checks of ReceiptedServiceJobCases.h on its own rows.
#include "../ReceiptedServiceJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/hospitality/PetBoardingKennelStay.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Feeds data to checks inherited from the base class and holds no assertion itself. Each override
// adds QTest rows for one check and returns true, and each row starts with the PET-BRD code.
// Between them the rows cover billing, refusals, counts read back from odd stored values, and the
// error text of a failed receipt.
class TstPetBoardingKennelStay : public ReceiptedServiceJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesReceiptRows() override
    {
        // No value is overridden here, so the expected 15500 and the texts come from the record's
        // own defaults.
        QTest::newRow("pet: five nights and the spa")
            << "PET-BRD" << ReceiptValues{} << ""
            << "M-Pesa" << 15500.0 << 1.0 << 15500.0
            << QString::fromUtf8("Pet Boarding & Spa PET-BRD-0001 (Golden Retriever · VIP Suite K-04 · 5 nights · "
                                 "Vaccinations Verified)")
            << QString::fromUtf8("PET-BRD-0001 — Kennel Boarding & Grooming Spa (Golden Retriever · VIP Suite K-04)")
            << QString::fromUtf8("Checked-in PET-BRD-0001 (Acacia Estates · 5 nights · KES 15500)");
        // The bill and the texts part ways below one night: -2 nights at 1000 are billed as 1 x
        // 1000, while the notes and the summary still print -2.
        QTest::newRow("pet: minus two nights bill one")
            << "PET-BRD"
            << ReceiptValues{{"nights_booked", -2}, {"nightly_boarding_rate", 1000}, {"grooming_spa_addon", 0}} << ""
            << "M-Pesa" << 1000.0 << 1.0 << 1000.0 << " -2 nights "
            << "Kennel"
            << " -2 nights · KES 1000)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // A positive total is not enough to be accepted: 1 x 0.01 with no spa is still refused.
        QTest::newRow("pet: one night at 0.01")
            << "PET-BRD"
            << ReceiptValues{{"nights_booked", 1}, {"nightly_boarding_rate", 0.01}, {"grooming_spa_addon", 0}} << false;
        QTest::newRow("pet: not vaccinated")
            << "PET-BRD" << ReceiptValues{{"vaccination_cert_verified", false}} << true;
        return true;
    }
    bool aRecordNobodyCheckedIsRefusedRows() override
    {
        QTest::newRow("pet") << "PET-BRD" << 15500.0;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        QTest::newRow("pet: 0 nights read 1") << "PET-BRD"
                                              << "nights_booked" << QVariant(0) << 1.0;
        // A missing count and a zero count read differently: null falls back to the default 5,
        // while a stored 0 is raised to 1.
        QTest::newRow("pet: no nights read 5") << "PET-BRD"
                                               << "nights_booked" << QVariant() << 5.0;
        return true;
    }
    bool aFailedReceiptKeepsNothingRows() override
    {
        QTest::newRow("pet") << "PET-BRD"
                             << "Failed to issue pet boarding receipt.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstPetBoardingKennelStay)
#include "tst_petboardingkennelstay.moc"
