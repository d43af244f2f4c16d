// The drip irrigation register on the real inventory page: how it opens, the invoice it issues,
// the uniformity reading that must be typed, the refusals and the mark of an unsigned project.
#include "../CertifiedInvoiceChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::pwhd;

class TstDripIrrigation : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        pwhd::opensWithEvidenceUnsetColumns();
        QTest::newRow("IRR-DRP") << int(Drip) << QStringList{"Farm / Commercial Greenhouse Client"}
                                 << QStringList{"", "Area: 5.00 acres", kPwhdNotMeasured, "Unsigned (Block)"}
                                 << QStringList{"Agronomist Signed \u2713", "Unsigned (Block)"};
    }
    void opensWithEvidenceUnset() { pwhd::opensWithEvidenceUnsetCheck(); }

    void anInvoiceIsIssued_data()
    {
        pwhd::anInvoiceIsIssuedColumns();
        const QString drip = QStringLiteral(" \u00B7 5-Acre Drip Laterals + Venturi Fertigation Injector");
        QTest::newRow("IRR-DRP 5 acres at 93.5 %")
            << int(Drip) << QStringList{"Naivasha Greenhouses"} << QList<double>{kPwhdKeep, 93.5} << 0
            << "Irrigation Commissioned \u2014 IRR-DRP-0001"
            << QStringList{"Naivasha Greenhouses" + drip, "93.5% \u2713", "KES 820000"} << QStringList{""} << 820000.0;
        QTest::newRow("IRR-DRP a quarter acre at 85.0 %")
            << int(Drip) << QStringList{"Naivasha Greenhouses"} << QList<double>{0.25, 85.0} << 0
            << "Irrigation Commissioned \u2014 IRR-DRP-0001"
            << QStringList{"Naivasha Greenhouses" + drip, "85.0% \u2713", "KES 131250"} << QStringList{""} << 131250.0;
    }
    void anInvoiceIsIssued() { pwhd::anInvoiceIsIssuedCheck(); }

    void aReadingMustBeTyped_data()
    {
        pwhd::aReadingMustBeTypedColumns();
        QTest::newRow("IRR-DRP emitter uniformity")
            << int(Drip) << 0 << 93.5 << "Enter the measured Emitter DU; nothing was saved.";
    }
    void aReadingMustBeTyped() { pwhd::aReadingMustBeTypedCheck(); }

    void aRefusalChangesNothing_data()
    {
        pwhd::aRefusalChangesNothingColumns();
        const QStringList dripBlocked{"Irrigation Pressure-Uniformity Gate Blocked", kPwhdDripGate};
        QTest::newRow("IRR-DRP no client")
            << int(Drip) << QStringList{""} << QList<double>{kPwhdKeep, 93.5} << 0
            << QStringList{"Irrigation Pressure-Uniformity Gate Blocked",
                           "Enter farm/greenhouse client and valid per-acre drip irrigation rate."};
        QTest::newRow("IRR-DRP just below 85 %")
            << int(Drip) << QStringList{"Naivasha Greenhouses"} << QList<double>{kPwhdKeep, 84.99} << 0 << dripBlocked;
        QTest::newRow("IRR-DRP unsigned")
            << int(Drip) << QStringList{"Naivasha Greenhouses"} << QList<double>{kPwhdKeep, 93.5} << -1 << dripBlocked;
    }
    void aRefusalChangesNothing() { pwhd::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        pwhd::marksStateWhatTheRecordHoldsColumns();
        QTest::newRow("IRR-DRP measured, unsigned") << int(Drip) << QStringLiteral("93.5% (not verified)");
    }
    void marksStateWhatTheRecordHolds() { pwhd::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstDripIrrigation)
#include "tst_dripirrigation.moc"
