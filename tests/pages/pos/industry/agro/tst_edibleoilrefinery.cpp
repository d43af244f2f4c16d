// The sale screen's desk "Edible Cooking-Oil Refinery & FFA (<=0.15%) KEBS Gate (PLM-OLR)" on the
// real page and store; the steps its cases share with the desks tested beside it are in
// ../ReadingGateDeskCases.h.
#include "TestRegistry.h"
#include "../ReadingGateDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::reading_gate_cases {

// Gives the shared reading-gate steps their PLM-OLR rows. Besides the acidity limit, they pin down
// how the bill follows the tonnage and how a stored record with a small load or no reading is
// shown.
class TstEdibleOilRefinery : public QObject
{
    Q_OBJECT

private slots:
    // Called by QtTest after each data row, so answers prepared for one row are dropped before the
    // next opens its desk.
    void cleanup() { dropDeskAnswers(); }

    void eachDeskOpensWithItsEvidenceUnset_data()
    {
        reading_gate_cases::eachDeskOpensWithItsEvidenceUnset_columns();
        // The unit carries no leading space, which is why the register reads "0.08% FFA". In the
        // button text "&&" is Qt's way to show one ampersand.
        QTest::newRow("refinery") << "PLM-OLR" << "FMCG Oil Distributor / Soap Maker" << "25.00 MT"
                                  << QList<double>{1, 500} << QStringList{"Free Fatty Acid", "% FFA"}
                                  << QList<double>{2, 2, 0.02} << "  Verify FFA && Bill";
    }
    // The qualifier picks the shared function; without it the slot would call itself without end.
    void eachDeskOpensWithItsEvidenceUnset() { reading_gate_cases::eachDeskOpensWithItsEvidenceUnset(); }

    void eachDeskBillsItsWorkedAmount_data()
    {
        reading_gate_cases::eachDeskBillsItsWorkedAmount_columns();
        // -1 keeps the starting 25 MT. Both rows fit 168,000 a tonne plus a fixed 100,000: 25 x
        // 168,000 + 100,000 = 4,300,000.
        QTest::newRow("refinery, 0.08 % FFA")
            << "PLM-OLR" << -1.0 << 0.08 << "RBD Palm Olein Fortified (Vit A) \u00B7 25-MT Bulk Food-Grade Tanker"
            << "0.08% FFA \u2713" << "KES 4,300,000" << "Bank Transfer" << "0.08";
        // Half the load does not halve the bill, because the fixed part stays: 12.5 x 168,000 +
        // 100,000 = 2,200,000. The "25-MT" in the expected text is part of the product's
        // description and does not follow the quantity.
        QTest::newRow("refinery, 12.5 MT")
            << "PLM-OLR" << 12.5 << 0.08 << "RBD Palm Olein Fortified (Vit A) \u00B7 25-MT Bulk Food-Grade Tanker"
            << "0.08% FFA \u2713" << "KES 2,200,000" << "Bank Transfer" << "0.08";
    }
    void eachDeskBillsItsWorkedAmount() { reading_gate_cases::eachDeskBillsItsWorkedAmount(); }

    void aReadingPassesAtItsBound_data()
    {
        reading_gate_cases::aReadingPassesAtItsBound_columns();
        // The limit itself passes. 0.15 has no exact double, so this row also catches a box value
        // that comes back a hair above the limit; 0.16 is the next hundredth up.
        QTest::newRow("0.15 % FFA") << "PLM-OLR" << 0.15 << "0.15% FFA \u2713";
        QTest::newRow("0.16 % FFA") << "PLM-OLR" << 0.16 << "";
    }
    void aReadingPassesAtItsBound() { reading_gate_cases::aReadingPassesAtItsBound(); }

    void aReadingLeftUnsetIsRefused_data()
    {
        reading_gate_cases::aReadingLeftUnsetIsRefused_columns();
        // Zero acidity would meet the limit, so a box left alone has to be refused as unmeasured
        // instead of being read as 0.
        QTest::newRow("refinery") << "PLM-OLR" << 0.08 << "Free Fatty Acid";
    }
    void aReadingLeftUnsetIsRefused() { reading_gate_cases::aReadingLeftUnsetIsRefused(); }

    void aRefusalChangesNothing_data()
    {
        reading_gate_cases::aRefusalChangesNothing_columns();
        // Selects this desk's refusal rows from the shared header; the number must agree with the
        // numbering used there.
        reading_gate_cases::aRefusalChangesNothing_rowsOf1(6);
    }
    void aRefusalChangesNothing() { reading_gate_cases::aRefusalChangesNothing(); }

    void theRegisterMarksTheStoredRecord_data()
    {
        reading_gate_cases::theRegisterMarksTheStoredRecord_columns();
        // Two rules in one record. 0.2 is over 0.15, so the stored reading is marked not verified
        // despite its certificate reference. 0.4 MT is billed as one whole tonne: 168,000 +
        // 100,000 = 268,000, the same amount as the 1 MT record that follows.
        QTest::newRow("refinery, above the acidity")
            << "PLM-OLR"
            << R"({"id":"o1","refinery_batch_number":"PLM-OLR-0007","fmcg_distributor_or_soap_maker":"Bidco",
                  "metric_tonnes_refined":0.4,"free_fatty_acid_percent":0.2,"kebs_fortification_cert_ref":"KEBS-1",
                  "receipt_doc_number":"RCP-9","currency":"KES"})"
            << QStringList{"0.20% FFA (not verified)", "KES 268,000", "\u2713 RCP-9"};
        // A reading stored as none (no number) is no reading of the default, and passes nothing.
        QTest::newRow("refinery, the acidity stored as none")
            << "PLM-OLR"
            << R"({"id":"o2","refinery_batch_number":"PLM-OLR-0008","fmcg_distributor_or_soap_maker":"Bidco",
                  "metric_tonnes_refined":1,"free_fatty_acid_percent":null,"kebs_fortification_cert_ref":"KEBS-1",
                  "receipt_doc_number":"RCP-9","currency":"KES"})"
            << QStringList{"not measured (not verified)", "KES 268,000", "\u2713 RCP-9"};
    }
    void theRegisterMarksTheStoredRecord() { reading_gate_cases::theRegisterMarksTheStoredRecord(); }
};

} // namespace zuvenika::test::reading_gate_cases

// The namespace has closed, so the class is named in full. The moc include follows because its
// code needs the class definition.
ZUVENIKA_TEST_MAIN(zuvenika::test::reading_gate_cases::TstEdibleOilRefinery)
#include "tst_edibleoilrefinery.moc"
