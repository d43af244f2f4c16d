// The weld inspection register on the real inventory page: how it opens, the invoice it issues,
// the refusals that change nothing and the mark of a weld without its inspector.
#include "../CertifiedInvoiceChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::pwhd;

class TstIndustrialWeldingNdt : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        pwhd::opensWithEvidenceUnsetColumns();
        QTest::newRow("NDT-WLD") << int(Weld)
                                 << QStringList{"EPC Contractor / Refinery Client", "ASNT-L2-UT/RT-2026-412"}
                                 << QStringList{"", "", "Welds: 32 welds", "Weld Defect (Block)"}
                                 << QStringList{"ASME Level-II NDT Passed \u2713", "Weld Defect (Block)"};
    }
    void opensWithEvidenceUnset() { pwhd::opensWithEvidenceUnsetCheck(); }

    void anInvoiceIsIssued_data()
    {
        pwhd::anInvoiceIsIssuedColumns();
        const QString pipeline = QStringLiteral(" \u00B7 12-Inch Sch40 Steam Pipeline \u00B7 32 Butt Welds");
        QTest::newRow("NDT-WLD 32 welds")
            << int(Weld) << QStringList{"Rift Valley EPC", "ASNT-L2-UT/RT-2026-519"} << QList<double>{kPwhdKeep} << 0
            << "NDT Welds Certified \u2014 NDT-WLD-0001"
            << QStringList{"Rift Valley EPC" + pipeline, "ASNT-L2-UT/RT-2026-519 \u2713", "KES 121600"}
            << QStringList{"", "ASNT-L2-UT/RT-2026-519"} << 121600.0;
        QTest::newRow("NDT-WLD one weld")
            << int(Weld) << QStringList{"Rift Valley EPC", "ASNT-L2-UT/RT-2026-519"} << QList<double>{1} << 0
            << "NDT Welds Certified \u2014 NDT-WLD-0001"
            << QStringList{"Rift Valley EPC" + pipeline, "ASNT-L2-UT/RT-2026-519 \u2713", "KES 3800"}
            << QStringList{"", "ASNT-L2-UT/RT-2026-519"} << 3800.0;
    }
    void anInvoiceIsIssued() { pwhd::anInvoiceIsIssuedCheck(); }

    void aRefusalChangesNothing_data()
    {
        pwhd::aRefusalChangesNothingColumns();
        const QString inspector = QStringLiteral("ASNT-L2-UT/RT-2026-519");
        const QStringList weldBlocked{"ASME NDT Welding Gate Blocked", kPwhdWeldGate};
        QTest::newRow("NDT-WLD no client")
            << int(Weld) << QStringList{"", inspector} << QList<double>() << 0
            << QStringList{"ASME NDT Welding Gate Blocked",
                           "Enter EPC contractor client and valid weld joint count & NDT fee."};
        QTest::newRow("NDT-WLD weld defect")
            << int(Weld) << QStringList{"Rift Valley EPC", inspector} << QList<double>() << -1 << weldBlocked;
        QTest::newRow("NDT-WLD inspector never typed")
            << int(Weld) << QStringList{"Rift Valley EPC"} << QList<double>() << 0 << weldBlocked;
    }
    void aRefusalChangesNothing() { pwhd::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        pwhd::marksStateWhatTheRecordHoldsColumns();
        QTest::newRow("NDT-WLD passed, no inspector") << int(Weld) << QStringLiteral("(not verified)");
    }
    void marksStateWhatTheRecordHolds() { pwhd::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstIndustrialWeldingNdt)
#include "tst_industrialweldingndt.moc"
