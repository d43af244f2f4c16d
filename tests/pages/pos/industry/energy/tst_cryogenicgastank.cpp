// The sale screen's desk "Cryogenic LNG/LOX ISO-Tank Refill & EPRA PRV Safety Gate (LNG-CRY)" on
// the real page and store; the steps its cases share with the desks tested beside it are in
// ../ReadingGateDeskCases.h.
#include "TestRegistry.h"
#include "../ReadingGateDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::reading_gate_cases {

class TstCryogenicGasTank : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void eachDeskOpensWithItsEvidenceUnset_data()
    {
        reading_gate_cases::eachDeskOpensWithItsEvidenceUnset_columns();
        QTest::newRow("cryogenic") << "LNG-CRY" << "Hospital LOX / Industrial LNG Client" << "18.00 t"
                                   << QList<double>{1, 200}
                                   << QStringList{"PRV Relief-Valve & EPRA Cryo Signed",
                                                  "Untested Relief Valve (Blocked)"}
                                   << QList<double>{} << "  Verify PRV && Bill";
    }
    void eachDeskOpensWithItsEvidenceUnset() { reading_gate_cases::eachDeskOpensWithItsEvidenceUnset(); }

    void eachDeskBillsItsWorkedAmount_data()
    {
        reading_gate_cases::eachDeskBillsItsWorkedAmount_columns();
        QTest::newRow("cryogenic, 18 t")
            << "LNG-CRY" << -1.0 << 0.0 << "Medical LOX 99.5% (-183C) \u00B7 18-Tonne Vacuum-Jacketed ISO Cryo-Tank"
            << "EPRA-CRYO-PRV-2026-530 \u2713" << "KES 1,700,000" << "Bank Transfer" << "true";
        QTest::newRow("cryogenic, 18.5 t")
            << "LNG-CRY" << 18.5 << 0.0 << "Medical LOX 99.5% (-183C) \u00B7 18-Tonne Vacuum-Jacketed ISO Cryo-Tank"
            << "EPRA-CRYO-PRV-2026-530 \u2713" << "KES 1,742,500" << "Bank Transfer" << "true";
    }
    void eachDeskBillsItsWorkedAmount() { reading_gate_cases::eachDeskBillsItsWorkedAmount(); }

    void aRefusalChangesNothing_data()
    {
        reading_gate_cases::aRefusalChangesNothing_columns();
        reading_gate_cases::aRefusalChangesNothing_rowsOf1(4);
    }
    void aRefusalChangesNothing() { reading_gate_cases::aRefusalChangesNothing(); }

    void theRegisterMarksTheStoredRecord_data()
    {
        reading_gate_cases::theRegisterMarksTheStoredRecord_columns();
        QTest::newRow("cryogenic, under a tonne, signed")
            << "LNG-CRY"
            << R"({"id":"l1","cryo_fill_order_number":"LNG-CRY-0007","hospital_or_industrial_plant_client":"KNH",
                  "cryo_tonnes_filled":0.4,"prv_relief_valve_and_epra_signed":true,"epra_cryo_safety_cert_ref":"EPRA-3",
                  "receipt_doc_number":"RCP-13","currency":"UGX"})"
            << QStringList{"EPRA-3 \u2713", "UGX 255,000", "\u2713 RCP-13"};
    }
    void theRegisterMarksTheStoredRecord() { reading_gate_cases::theRegisterMarksTheStoredRecord(); }
};

} // namespace zuvenika::test::reading_gate_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::reading_gate_cases::TstCryogenicGasTank)
#include "tst_cryogenicgastank.moc"
