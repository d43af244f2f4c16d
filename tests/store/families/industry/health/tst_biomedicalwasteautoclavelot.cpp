// BiomedicalWasteAutoclaveLot (BIO-WST): the checks of VerifiedBillCases.h on its own rows.
#include "../VerifiedBillCases.h"
#include "TestRegistry.h"

#include "store/families/industry/health/BiomedicalWasteAutoclaveLot.h"
#include "store/families/industry/health/HealthVault.h"

using namespace zuvenika;
using namespace zuvenika::test;

using BiomedicalWasteAutoclaveLotJob =
    VerifiedJob<BiomedicalWasteAutoclaveLot, industry::kBioWastePolicy, &HealthVault::verifySporeTestAndInvoiceBioWaste,
                &HealthVault::getBiomedicalWasteLots>;

class TstBiomedicalWasteAutoclaveLot : public VerifiedBillCasesOf<BiomedicalWasteAutoclaveLotJob>
{
    Q_OBJECT

protected:
    void workedRows() override
    {
        QTest::newRow("waste: 420 kg at 165")
            << "BIO-WST" << SharedValues{} << ""
            << "Cash" << 69300.0 << 420.0 << 165.0
            << u8("Biomedical Autoclave Manifest BIO-WST-0001 (Infectious Sharps & Red-Bag Waste · 18 Bins · 420 kg · "
                  "NEMA REF-77)")
            << u8("BIO-WST-0001 — Autoclave Treatment & NEMA Bio-Destruction (420 kg)")
            << u8("Cleared BIO-WST-0001 (Savannah Holdings · 420 kg · KES 69300)");
        QTest::newRow("waste: 0.4 kg bills 1 kg")
            << "BIO-WST" << SharedValues{{"gross_weight_kg", 0.4}} << ""
            << "Cash" << 165.0 << 1.0 << 165.0 << u8(" · 0 kg · NEMA") << "(0 kg)" << u8(" · 0 kg · KES 165)");
    }
    void refusalRows() override
    {
        QTest::newRow("waste: a negative fee") << "BIO-WST" << SharedValues{{"treatment_fee_per_kg", -165}} << false;
        QTest::newRow("waste: spore test failed")
            << "BIO-WST" << SharedValues{{"autoclave_spore_test_passed", false}} << true;
        QTest::newRow("waste: a certificate of blanks")
            << "BIO-WST" << SharedValues{{"nema_bio_destruction_cert_ref", "  "}} << true;
    }
    bool readerRows() override
    {
        QTest::newRow("waste: 0.4 kg as stored") << "BIO-WST"
                                                 << "gross_weight_kg" << QVariant(0.4) << 0.4;
        return true;
    }
    void failureRows() override
    {
        QTest::newRow("waste") << "BIO-WST"
                               << "Failed to issue biomedical waste invoice.";
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBiomedicalWasteAutoclaveLot)
#include "tst_biomedicalwasteautoclavelot.moc"
