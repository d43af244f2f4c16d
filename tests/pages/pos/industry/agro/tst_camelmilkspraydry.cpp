// The sale screen's desk "Camel & Goat Milk Spray-Drying & Aflatoxin M1 Gate (<=0.05 ppb) (CML-
// DTR)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../ReadingGateDeskCases.h.
#include "TestRegistry.h"
#include "../ReadingGateDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::reading_gate_cases {

// Gives the shared reading-gate steps their CML-DTR rows. This gate has an upper limit, so a low
// reading is a good one, and the rows have to keep a measured zero apart from a reading nobody
// entered.
class TstCamelMilkSprayDry : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row, whether it passed or failed, so that one row's prepared answers
    // cannot serve the next.
    void cleanup() { dropDeskAnswers(); }

    void eachDeskOpensWithItsEvidenceUnset_data()
    {
        reading_gate_cases::eachDeskOpensWithItsEvidenceUnset_columns();
        // The doubled ampersand is Qt's escape for a literal one in button text; a single one
        // would mark a keyboard shortcut. The leading spaces are part of the text compared.
        QTest::newRow("milk powder") << "CML-DTR" << "Gulf / Specialty Dairy Export Buyer" << "500 tins"
                                     << QList<double>{10, 50000} << QStringList{"Aflatoxin M1", " ppb"}
                                     << QList<double>{0.5, 2, 0.01} << "  Verify AFM1 && Bill";
    }
    // Qualified so that the shared function runs; the bare name would find this slot and recurse.
    void eachDeskOpensWithItsEvidenceUnset() { reading_gate_cases::eachDeskOpensWithItsEvidenceUnset(); }

    void eachDeskBillsItsWorkedAmount_data()
    {
        reading_gate_cases::eachDeskBillsItsWorkedAmount_columns();
        // A quantity of -1 leaves the box at its starting 500 tins. The reading appears twice: as
        // the register prints it, with unit and tick, and as a bare number.
        QTest::newRow("milk powder, 0.02 ppb")
            << "CML-DTR" << -1.0 << 0.02 << "Instant Whole Camel Milk Powder \u00B7 500x 1kg Nitrogen-Flushed Tins"
            << "0.02 ppb \u2713" << "KES 2,200,000" << "Bank Transfer" << "0.02";
    }
    void eachDeskBillsItsWorkedAmount() { reading_gate_cases::eachDeskBillsItsWorkedAmount(); }

    void aReadingPassesAtItsBound_data()
    {
        reading_gate_cases::aReadingPassesAtItsBound_columns();
        // The limit is inclusive: 0.05 passes and 0.06, a hundredth above, lies outside it. An
        // entered 0 is a real measurement and passes as "0.00 ppb".
        QTest::newRow("0.05 ppb") << "CML-DTR" << 0.05 << "0.05 ppb \u2713";
        QTest::newRow("0.06 ppb") << "CML-DTR" << 0.06 << "";
        QTest::newRow("0 ppb") << "CML-DTR" << 0.0 << "0.00 ppb \u2713";
    }
    void aReadingPassesAtItsBound() { reading_gate_cases::aReadingPassesAtItsBound(); }

    void aReadingLeftUnsetIsRefused_data()
    {
        reading_gate_cases::aReadingLeftUnsetIsRefused_columns();
        // An untouched box must not be taken as 0 ppb, since zero would satisfy the upper limit
        // and let an unmeasured lot through.
        QTest::newRow("milk powder") << "CML-DTR" << 0.02 << "Aflatoxin M1";
    }
    void aReadingLeftUnsetIsRefused() { reading_gate_cases::aReadingLeftUnsetIsRefused(); }

    void aRefusalChangesNothing_data()
    {
        reading_gate_cases::aRefusalChangesNothing_columns();
        // The refusal rows live in the shared header; the argument selects this desk's, so it has
        // to agree with the numbering there.
        reading_gate_cases::aRefusalChangesNothing_rowsOf1(2);
    }
    void aRefusalChangesNothing() { reading_gate_cases::aRefusalChangesNothing(); }

    void theRegisterMarksTheStoredRecord_data()
    {
        reading_gate_cases::theRegisterMarksTheStoredRecord_columns();
        // The mark comes from the stored reading: 0.07 is over 0.05, so the lot is not verified
        // although it has a certificate reference and a receipt. The record holds no tin count,
        // and the amount shown is that of the starting 500 tins.
        QTest::newRow("milk powder, above the limit")
            << "CML-DTR"
            << R"({"id":"m1","powder_lot_number":"CML-DTR-0007","gulf_or_specialty_dairy_buyer":"Dubai Dairy",
                  "aflatoxin_m1_ppb":0.07,"kdb_dairy_export_cert_ref":"KDB-1","receipt_doc_number":"RCP-8",
                  "currency":"KES"})"
            << QStringList{"0.07 ppb (not verified)", "KES 2,200,000", "\u2713 RCP-8"};
    }
    void theRegisterMarksTheStoredRecord() { reading_gate_cases::theRegisterMarksTheStoredRecord(); }
};

} // namespace zuvenika::test::reading_gate_cases

// Stands outside the namespace, hence the full class name; the moc include below needs the class
// already defined.
ZUVENIKA_TEST_MAIN(zuvenika::test::reading_gate_cases::TstCamelMilkSprayDry)
#include "tst_camelmilkspraydry.moc"
