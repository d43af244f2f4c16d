// The sale screen's desk "Small-Hydro Turbine Runner Overhaul & EPRA Grid-Sync Gate (HYD-TUR)" on
// the real page and store; the steps its cases share with the desks tested beside it are in
// ../ReadingGateDeskCases.h.
#include "TestRegistry.h"
#include "../ReadingGateDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::reading_gate_cases {

class TstSmallHydroTurbine : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void eachDeskOpensWithItsEvidenceUnset_data()
    {
        reading_gate_cases::eachDeskOpensWithItsEvidenceUnset_columns();
        QTest::newRow("hydro") << "HYD-TUR" << "Mini-Hydro IPP / Estate Power Client" << "2 units"
                               << QList<double>{1, 50}
                               << QStringList{"Penstock Pressure & EPRA Grid-Sync Signed",
                                              "Pending Penstock Test (Blocked)"}
                               << QList<double>{} << "  Verify Sync && Settle";
    }
    void eachDeskOpensWithItsEvidenceUnset() { reading_gate_cases::eachDeskOpensWithItsEvidenceUnset(); }

    void eachDeskBillsItsWorkedAmount_data()
    {
        reading_gate_cases::eachDeskBillsItsWorkedAmount_columns();
        QTest::newRow("hydro, two units")
            << "HYD-TUR" << -1.0 << 0.0 << "2.5MW Pelton Runner Cavitation Weld + Penstock Hydro Test + Governor Sync"
            << "EPRA-HYD-SYNC-2026-391 \u2713" << "KES 1,600,000" << "Bank Transfer" << "true";
    }
    void eachDeskBillsItsWorkedAmount() { reading_gate_cases::eachDeskBillsItsWorkedAmount(); }

    void aRefusalChangesNothing_data()
    {
        reading_gate_cases::aRefusalChangesNothing_columns();
        reading_gate_cases::aRefusalChangesNothing_rowsOf1(3);
    }
    void aRefusalChangesNothing() { reading_gate_cases::aRefusalChangesNothing(); }

    void theRegisterMarksTheStoredRecord_data()
    {
        reading_gate_cases::theRegisterMarksTheStoredRecord_columns();
        QTest::newRow("hydro, a flag that is no boolean")
            << "HYD-TUR"
            << R"({"id":"h1","hydro_job_number":"HYD-TUR-0007","mini_hydro_ipp_client":"Gura",
                  "penstock_and_grid_sync_signed":"yes","epra_hydro_commission_cert_ref":"EPRA-2",
                  "receipt_doc_number":"RCP-12","currency":"KES"})"
            << QStringList{"EPRA-2 (not verified)", "KES 1,600,000", "\u2713 RCP-12"};
    }
    void theRegisterMarksTheStoredRecord() { reading_gate_cases::theRegisterMarksTheStoredRecord(); }
};

} // namespace zuvenika::test::reading_gate_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::reading_gate_cases::TstSmallHydroTurbine)
#include "tst_smallhydroturbine.moc"
