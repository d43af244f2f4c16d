// The sale screen's desk "ISO Class-7 Cleanroom HVAC & HEPA Particle-Count Gate (<=352k/m3) (CLN-
// RMT)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../ReadingGateDeskCases.h.
#include "TestRegistry.h"
#include "../ReadingGateDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::reading_gate_cases {

class TstCleanroomHepaValidation : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void eachDeskOpensWithItsEvidenceUnset_data()
    {
        reading_gate_cases::eachDeskOpensWithItsEvidenceUnset_columns();
        QTest::newRow("cleanroom") << "CLN-RMT" << "Sterile Pharma / Electronics Facility" << "16 HEPA"
                                   << QList<double>{1, 500} << QStringList{"Particle Count", " /m3"}
                                   << QList<double>{1000000, 0, 10000} << "  Verify HEPA && Settle";
    }
    void eachDeskOpensWithItsEvidenceUnset() { reading_gate_cases::eachDeskOpensWithItsEvidenceUnset(); }

    void eachDeskBillsItsWorkedAmount_data()
    {
        reading_gate_cases::eachDeskBillsItsWorkedAmount_columns();
        QTest::newRow("cleanroom, 124,000 per m3")
            << "CLN-RMT" << -1.0 << 124000.0
            << "ISO-14644 Class 7 Sterile Fill Suite \u00B7 16 HEPA H14 DOP Scans + Air Changes" << "124,000 /m3 \u2713"
            << "KES 450,000" << "Bank Transfer" << "124000";
    }
    void eachDeskBillsItsWorkedAmount() { reading_gate_cases::eachDeskBillsItsWorkedAmount(); }

    void aReadingPassesAtItsBound_data()
    {
        reading_gate_cases::aReadingPassesAtItsBound_columns();
        QTest::newRow("352,000 per m3") << "CLN-RMT" << 352000.0 << "352,000 /m3 \u2713";
        QTest::newRow("352,001 per m3") << "CLN-RMT" << 352001.0 << "";
    }
    void aReadingPassesAtItsBound() { reading_gate_cases::aReadingPassesAtItsBound(); }

    void aReadingLeftUnsetIsRefused_data()
    {
        reading_gate_cases::aReadingLeftUnsetIsRefused_columns();
        QTest::newRow("cleanroom") << "CLN-RMT" << 124000.0 << "Particle Count";
    }
    void aReadingLeftUnsetIsRefused() { reading_gate_cases::aReadingLeftUnsetIsRefused(); }

    void aRefusalChangesNothing_data()
    {
        reading_gate_cases::aRefusalChangesNothing_columns();
        QTest::newRow("cleanroom, a blank client") << "CLN-RMT" << " " << "ISO14644-CL7-HEPA-2026-294" << true
                                                   << "Enter pharma/electronics facility client and valid HEPA "
                                                      "validation rate.";
        reading_gate_cases::aRefusalChangesNothing_rowsOf1(7);
    }
    void aRefusalChangesNothing() { reading_gate_cases::aRefusalChangesNothing(); }

    void theRegisterMarksTheStoredRecord_data()
    {
        reading_gate_cases::theRegisterMarksTheStoredRecord_columns();
        QTest::newRow("cleanroom, above the count")
            << "CLN-RMT"
            << R"({"id":"c1","cleanroom_cert_number":"CLN-RMT-0007","pharma_or_semicon_facility_client":"Dawa",
                  "hepa_filters_validated":-3,"particle_count_per_cubic_meter":400000,
                  "iso14644_validator_cert_ref":"ISO-1","receipt_doc_number":"RCP-10","currency":"KES"})"
            << QStringList{"400,000 /m3 (not verified)", "KES 112,500", "\u2713 RCP-10"};
    }
    void theRegisterMarksTheStoredRecord() { reading_gate_cases::theRegisterMarksTheStoredRecord(); }
};

} // namespace zuvenika::test::reading_gate_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::reading_gate_cases::TstCleanroomHepaValidation)
#include "tst_cleanroomhepavalidation.moc"
