// The sale screen's desk "Sworn Court Translation, Interpretation & Certified Notary Apostille Desk
// (TRN-CRT)" on the real page and store; the steps its cases share with the desks tested beside it
// are in ../CheckedReleaseDeskCases.h.
#include "TestRegistry.h"
#include "../CheckedReleaseDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::checked_release_cases {

// Five cases run on the shared steps. Four are given this desk's own texts and sums here, while
// the currency case takes its rows ready-made. Qt Test needs the columns before the first row, so
// each _data slot calls its _columns function first.
class TstSwornTranslation : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aClientAloneIsRefusedByTheGate_data()
    {
        checked_release_cases::aClientAloneIsRefusedByTheGate_columns();
        // The sentence opens with the title's own words, so a change to the gate's title has to be
        // made in both texts.
        checked_release_cases::aClientAloneIsRefusedByTheGate_row("TRN-CRT", "Sworn Translation Notary Gate Blocked",
            "Sworn Translation Notary Gate Blocked: Certified translator seal reference and notary/apostille "
            "verification are required before document release.");
    }
    void aClientAloneIsRefusedByTheGate() { checked_release_cases::aClientAloneIsRefusedByTheGate(); }

    void theWorkedValuesBillTheReceipt_data()
    {
        checked_release_cases::theWorkedValuesBillTheReceipt_columns();
        // 75,000 is what 3,500 words come to at 18 a word plus 12,000, the sums the two rows
        // further down follow. The last text is the title of the gate's refusal, although this row
        // is about a bill that goes through.
        QTest::newRow("TRN-CRT") << "TRN-CRT" << "Translation Certified"
                                 << "French -> English \u00B7 High Court Affidavit + Apostille"
                                 << "LSK-NOTARY-2026-884 \u2713" << "KES 75,000" << "M-Pesa" << 75000.0
                                 << "Sworn Translation Notary Gate Blocked";
    }
    void theWorkedValuesBillTheReceipt() { checked_release_cases::theWorkedValuesBillTheReceipt(); }

    void theInputsEdgesAreTheStores_data()
    {
        checked_release_cases::theInputsEdgesAreTheStores_columns();
        // 100 words give 100 x 18 + 12,000 = 13,800. Values fill the columns in order, so the
        // empty list has to stay to keep the expected texts in their own column.
        QTest::newRow("translation at the least words")
            << "TRN-CRT" << QStringList{"Embassy of France", "LSK-NOTARY-2026-884"} << QList<double>{100}
            << QStringList{}
            << QStringList{"Embassy of France \u00B7 French -> English \u00B7 High Court Affidavit + Apostille",
                           "LSK-NOTARY-2026-884 \u2713", "KES 13,800"};
    }
    void theInputsEdgesAreTheStores() { checked_release_cases::theInputsEdgesAreTheStores(); }

    void storedRecordsShowWhatTheyHold_data()
    {
        checked_release_cases::storedRecordsShowWhatTheyHold_columns();
        // A stored count of -5 is billed as one word: 18 + 12,000 = 12,018, where -5 taken as it
        // stands would give 11,910. The raw string spares escaping the JSON quotes and holds bare
        // members without enclosing braces.
        QTest::newRow("translation of no words")
            << "TRN-CRT" << R"("sworn_translator_seal_ref":"LSK-1","notary_apostille_verified":true,"word_count":-5)"
            << QStringList{"LSK-1 \u2713", "KES 12,018", "\u2014"};
    }
    void storedRecordsShowWhatTheyHold() { checked_release_cases::storedRecordsShowWhatTheyHold(); }

    void aShopInAnotherCurrencyBillsInIt_data()
    {
        checked_release_cases::aShopInAnotherCurrencyBillsInIt_columns();
        checked_release_cases::aShopInAnotherCurrencyBillsInIt_rowsOf1(7);
    }
    void aShopInAnotherCurrencyBillsInIt() { checked_release_cases::aShopInAnotherCurrencyBillsInIt(); }
};

} // namespace zuvenika::test::checked_release_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::checked_release_cases::TstSwornTranslation)
#include "tst_sworntranslation.moc"
