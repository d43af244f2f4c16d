// The sale screen's desk "Borehole Pump, Generator & Commercial HVAC Commissioning Load-Test Desk
// (HVC-CMS)" on the real page and store; the steps its cases share with the desks tested beside it
// are in ../EvidenceGateDeskCases.h.
#include "TestRegistry.h"
#include "../EvidenceGateDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::evidence_gate_cases {

class TstHvacPumpCommissioning : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theEvidenceStartsUnset_data()
    {
        evidence_gate_cases::theEvidenceStartsUnset_columns();
        QTest::newRow("HVC-CMS") << int(HvcCmsDesk)
                                 << QStringList{"Load-Test Passed \u2713", "Failed Load-Test (Block)"};
    }
    void theEvidenceStartsUnset() { evidence_gate_cases::theEvidenceStartsUnset(); }

    void aGatedBillShowsItsWorkedCells_data()
    {
        evidence_gate_cases::aGatedBillShowsItsWorkedCells_columns();
        const QString plant = QStringLiteral("150kVA Diesel GenSet & VRF Chiller \u00B7 SN-902");
        QTest::newRow("HVC-CMS the default labour") << int(HvcCmsDesk) << 42000.0 << "Eng. P. Otieno \u00B7 EBK-A2290"
                                                    << plant << "KES 60,500" << 60500.0;
        QTest::newRow("HVC-CMS the least labour")
            << int(HvcCmsDesk) << 1000.0 << "Eng. P. Otieno" << plant << "KES 19,500" << 19500.0;
        QTest::newRow("HVC-CMS labour in cents rounded")
            << int(HvcCmsDesk) << 42000.6 << "Eng. P. Otieno" << plant << "KES 60,501" << 60500.6;
    }
    void aGatedBillShowsItsWorkedCells() { evidence_gate_cases::aGatedBillShowsItsWorkedCells(); }

    void refusalsChangeNothing_data()
    {
        evidence_gate_cases::refusalsChangeNothing_columns();
        evidence_gate_cases::refusalsChangeNothing_rowsOf1(HvcCmsDesk);
        QTest::newRow("HVC-CMS without a site")
            << int(HvcCmsDesk) << "" << "REF-2026-1" << 0
            << QStringList{"Commissioning Load-Test Gate Blocked",
                           "Enter site client name and valid commissioning & switchgear fee."};
    }
    void refusalsChangeNothing() { evidence_gate_cases::refusalsChangeNothing(); }

    void aRecordShowsOnlyTheEvidenceItHolds_data()
    {
        evidence_gate_cases::aRecordShowsOnlyTheEvidenceItHolds_columns();
        evidence_gate_cases::aRecordShowsOnlyTheEvidenceItHolds_rowsOf1(HvcCmsDesk);
    }
    void aRecordShowsOnlyTheEvidenceItHolds() { evidence_gate_cases::aRecordShowsOnlyTheEvidenceItHolds(); }
};

} // namespace zuvenika::test::evidence_gate_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::evidence_gate_cases::TstHvacPumpCommissioning)
#include "tst_hvacpumpcommissioning.moc"
