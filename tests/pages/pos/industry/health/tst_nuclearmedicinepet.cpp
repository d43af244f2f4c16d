// The sale screen's desk "Nuclear Medicine PET-CT & KNRA Radiation Safety Gate (NUC-MED)" on the
// real page and store; the steps its cases share with the desks tested beside it are in
// ../ReadingGateDeskCases.h.
#include "TestRegistry.h"
#include "../ReadingGateDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::reading_gate_cases {

class TstNuclearMedicinePet : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void eachDeskOpensWithItsEvidenceUnset_data()
    {
        reading_gate_cases::eachDeskOpensWithItsEvidenceUnset_columns();
        QTest::newRow("isotopes") << "NUC-MED" << "Oncology Hospital / PET-CT Patient" << "5 doses"
                                  << QList<double>{1, 200}
                                  << QStringList{"MBq Calibrator & KNRA Physicist Signed",
                                                 "Unverified Dose Assay (Blocked)"}
                                  << QList<double>{} << "  Verify KNRA && Bill";
    }
    void eachDeskOpensWithItsEvidenceUnset() { reading_gate_cases::eachDeskOpensWithItsEvidenceUnset(); }

    void eachDeskBillsItsWorkedAmount_data()
    {
        reading_gate_cases::eachDeskBillsItsWorkedAmount_columns();
        QTest::newRow("isotopes, five doses")
            << "NUC-MED" << -1.0 << 0.0 << "18F-FDG 370 MBq Whole-Body Oncology PET-CT + Calibration Assay"
            << "KNRA-RAD-PET-2026-119 \u2713" << "KES 350,000" << "M-Pesa" << "true";
    }
    void eachDeskBillsItsWorkedAmount() { reading_gate_cases::eachDeskBillsItsWorkedAmount(); }

    void aRefusalChangesNothing_data()
    {
        reading_gate_cases::aRefusalChangesNothing_columns();
        QTest::newRow("isotopes, a blank client") << "NUC-MED" << "   " << "KNRA-RAD-PET-2026-119" << true
                                                  << "Enter oncology hospital/patient and valid radiopharmaceutical "
                                                     "dose rate.";
        reading_gate_cases::aRefusalChangesNothing_rowsOf1(0);
    }
    void aRefusalChangesNothing() { reading_gate_cases::aRefusalChangesNothing(); }

    void theRegisterMarksTheStoredRecord_data()
    {
        reading_gate_cases::theRegisterMarksTheStoredRecord_columns();
        QTest::newRow("isotopes, no flag stored")
            << "NUC-MED"
            << R"({"id":"n1","isotope_order_number":"NUC-MED-0007","oncology_hospital_or_patient_name":"KNH",
                  "knra_radiation_physicist_ref":"KNRA-1","receipt_doc_number":"RCP-11","currency":"KES"})"
            << QStringList{"KNRA-1 (not verified)", "KES 350,000", "\u2713 RCP-11"};
    }
    void theRegisterMarksTheStoredRecord() { reading_gate_cases::theRegisterMarksTheStoredRecord(); }
};

} // namespace zuvenika::test::reading_gate_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::reading_gate_cases::TstNuclearMedicinePet)
#include "tst_nuclearmedicinepet.moc"
