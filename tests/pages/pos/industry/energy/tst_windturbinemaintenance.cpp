// The sale screen's desk "Utility Wind Turbine Blade & GWO Torque-Calibration Gate (WND-TRB)" on
// the real page and store; the steps its cases share with the desks tested beside it are in
// ../MeasuredGateDeskCases.h.
#include "TestRegistry.h"
#include "../MeasuredGateDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::measured_gate_cases {

class TstWindTurbineMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRowOpensWithItsEvidenceUnset_data()
    {
        measured_gate_cases::theRowOpensWithItsEvidenceUnset_columns();
        QTest::newRow("WND-TRB") << "WND-TRB" << "Wind Farm IPP Operator Client"
                                 << QStringList{"GWO Rope Safety & Bolt Torque Verified",
                                                "Uncalibrated Torque Log (Blocked)"}
                                 << QStringList{"1", "200", "0", "4 trbs"};
    }
    void theRowOpensWithItsEvidenceUnset() { measured_gate_cases::theRowOpensWithItsEvidenceUnset(); }

    void theWorkedExamplesBill_data()
    {
        measured_gate_cases::theWorkedExamplesBill_columns();
        QTest::newRow("WND-TRB") << "WND-TRB" << -1.0 << "GWO-TRQ-LTW-2026-582 \u2713" << "1,400,000" << 4.0 << "";
        QTest::newRow("WND-TRB another technician") << "WND-TRB" << -1.0 << "GWO-TRQ-KPC-2026-044 \u2713"
                                                    << "1,400,000" << 4.0 << "GWO-TRQ-KPC-2026-044";
    }
    void theWorkedExamplesBill() { measured_gate_cases::theWorkedExamplesBill(); }

    void aRefusalChangesNothing_data()
    {
        measured_gate_cases::aRefusalChangesNothing_columns();
        measured_gate_cases::aRefusalChangesNothing_rowsOf1("WND-TRB");
    }
    void aRefusalChangesNothing() { measured_gate_cases::aRefusalChangesNothing(); }

    void theRegisterShowsTheStoredRecord_data()
    {
        measured_gate_cases::theRegisterShowsTheStoredRecord_columns();
        QTest::newRow("WND-TRB signed, no receipt yet")
            << "WND-TRB"
            << R"({"id":"w1","turbine_job_number":"WND-TRB-0007","wind_farm_operator_client":"Lake Turkana Wind",
                  "turbines_serviced":1,"gwo_safety_and_torque_cal_signed":true,"gwo_lead_technician_cert_ref":"GWO-1",
                  "currency":"KES"})"
            << QStringList{"GWO-1 \u2713", "KES 470,000", "\u2014"};
    }
    void theRegisterShowsTheStoredRecord() { measured_gate_cases::theRegisterShowsTheStoredRecord(); }
};

} // namespace zuvenika::test::measured_gate_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::measured_gate_cases::TstWindTurbineMaintenance)
#include "tst_windturbinemaintenance.moc"
