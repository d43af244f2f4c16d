// SwornTranslationNotaryJob (TRN-CRT): the checks of SignedOffAndRateJobCases.h on its own rows.
#include "../SignedOffAndRateJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/services/SwornTranslationNotaryJob.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstSwornTranslationNotaryJob : public SignedOffAndRateJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        QTest::newRow("translation: 3,500 words and the stamp")
            << "TRN-CRT" << JobValues{} << ""
            << "M-Pesa" << 75000.0
            << u8("Sworn Translation TRN-CRT-0001 (French -> English · High Court Affidavit + Apostille · 3500 words · "
                  "Seal REF-77)")
            << u8("TRN-CRT-0001 — Sworn Translation & Notary Apostille (3500 words)")
            << u8("Notarized TRN-CRT-0001 (Savannah Holdings · REF-77 · KES 75000)") << true << true;
        QTest::newRow("translation: no words bill one and show 0")
            << "TRN-CRT" << JobValues{{"word_count", 0}} << ""
            << "M-Pesa" << 12018.0
            << u8("Sworn Translation TRN-CRT-0001 (French -> English · High Court Affidavit + Apostille · 0 words · "
                  "Seal REF-77)")
            << u8("TRN-CRT-0001 — Sworn Translation & Notary Apostille (0 words)")
            << u8("Notarized TRN-CRT-0001 (Savannah Holdings · REF-77 · KES 12018)") << true << true;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("translation: not verified, the seal given")
            << "TRN-CRT" << JobValues{{"notary_apostille_verified", false}} << true;
        QTest::newRow("translation: verified, a seal of blanks")
            << "TRN-CRT" << JobValues{{"sworn_translator_seal_ref", "   "}} << true;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        QTest::newRow("translation: 0 words") << "TRN-CRT"
                                              << "word_count" << QVariant(0) << QVariant(0.0);
        QTest::newRow("translation: -4 words") << "TRN-CRT"
                                               << "word_count" << QVariant(-4) << QVariant(-4.0);
        QTest::newRow("translation: 2.5 words") << "TRN-CRT"
                                                << "word_count" << QVariant(2.5) << QVariant(3500.0);
        QTest::newRow("translation: words as text") << "TRN-CRT"
                                                    << "word_count" << QVariant("20") << QVariant(3500.0);
        QTest::newRow("translation: past 32 bits") << "TRN-CRT"
                                                   << "word_count" << QVariant(4294967296.0) << QVariant(3500.0);
        QTest::newRow("translation: no words") << "TRN-CRT"
                                               << "word_count" << QVariant() << QVariant(3500.0);
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        QTest::newRow("translation") << "TRN-CRT" << QStringList{"language_pair_and_doc_spec",
                                                                 "word_count",
                                                                 "rate_per_word",
                                                                 "notary_apostille_stamp_fee",
                                                                 "sworn_translator_seal_ref",
                                                                 "notary_apostille_verified"}
                                     << "translation_job_number"
                                     << "client_or_law_firm"
                                     << "receipt_doc_number";
        return true;
    }
    bool aFailedWriteKeepsNothingRows() override
    {
        QTest::newRow("translation") << "TRN-CRT" << false << "Failed to issue sworn translation receipt.";
        QTest::newRow("TRN-CRT: the list") << "TRN-CRT" << true << QString();
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSwornTranslationNotaryJob)
#include "tst_sworntranslationnotaryjob.moc"
