// The sale screen's desk "Elevator, Escalator & Lift Monthly Statutory Safety AMC & DOSH Desk (LFT-
// AMC)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../EvidenceGateDeskCases.h.
#include "TestRegistry.h"
#include "../EvidenceGateDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::evidence_gate_cases {

class TstElevatorLiftAmc : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theEvidenceStartsUnset_data()
    {
        evidence_gate_cases::theEvidenceStartsUnset_columns();
        QTest::newRow("LFT-AMC") << int(LftAmcDesk)
                                 << QStringList{"Brakes & Interlock OK \u2713", "Safety Fault (Block)"};
    }
    void theEvidenceStartsUnset() { evidence_gate_cases::theEvidenceStartsUnset(); }

    void aGatedBillShowsItsWorkedCells_data()
    {
        evidence_gate_cases::aGatedBillShowsItsWorkedCells_columns();
        const QString lifts = QStringLiteral("4x Passenger Lifts \u00B7 1000kg Traction");
        QTest::newRow("LFT-AMC four lifts") << int(LftAmcDesk) << 4.0 << "  DOSH-LIFT-2026-5120" << lifts
                                            << "KES 72,000" << 72000.0;
        QTest::newRow("LFT-AMC one lift") << int(LftAmcDesk) << 1.0 << "DOSH-LIFT-2026-5120" << lifts << "KES 18,000"
                                          << 18000.0;
        QTest::newRow("LFT-AMC a hundred lifts")
            << int(LftAmcDesk) << 100.0 << "DOSH-LIFT-2026-5120" << lifts << "KES 1,800,000" << 1800000.0;
    }
    void aGatedBillShowsItsWorkedCells() { evidence_gate_cases::aGatedBillShowsItsWorkedCells(); }

    void refusalsChangeNothing_data()
    {
        evidence_gate_cases::refusalsChangeNothing_columns();
        evidence_gate_cases::refusalsChangeNothing_rowsOf1(LftAmcDesk);
        QTest::newRow("LFT-AMC without a building")
            << int(LftAmcDesk) << "" << "REF-2026-1" << 0
            << QStringList{"DOSH Lift Safety Gate Blocked",
                           "Enter building/tower name and valid lift AMC unit count & rate."};
    }
    void refusalsChangeNothing() { evidence_gate_cases::refusalsChangeNothing(); }

    void aRecordShowsOnlyTheEvidenceItHolds_data()
    {
        evidence_gate_cases::aRecordShowsOnlyTheEvidenceItHolds_columns();
        evidence_gate_cases::aRecordShowsOnlyTheEvidenceItHolds_rowsOf1(LftAmcDesk);
    }
    void aRecordShowsOnlyTheEvidenceItHolds() { evidence_gate_cases::aRecordShowsOnlyTheEvidenceItHolds(); }
};

} // namespace zuvenika::test::evidence_gate_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::evidence_gate_cases::TstElevatorLiftAmc)
#include "tst_elevatorliftamc.moc"
