// The hatchery register on the real inventory page: how it opens, the invoice it issues, the
// oxygen reading that must be typed, the refusals and the mark of a batch below the limit.
#include "../CertifiedInvoiceChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::pwhd;

class TstAquacultureHatchery : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        pwhd::opensWithEvidenceUnsetColumns();
        QTest::newRow("AQP-FNG") << int(Hatchery) << QStringList{"Fish Farmer / Cage Aquaculture Client"}
                                 << QStringList{"", "Fingerlings: 10000 pcs", kPwhdNotMeasured} << QStringList();
    }
    void opensWithEvidenceUnset() { pwhd::opensWithEvidenceUnsetCheck(); }

    void anInvoiceIsIssued_data()
    {
        pwhd::anInvoiceIsIssuedColumns();
        const QString tilapia = QStringLiteral(" \u00B7 Monosex Nile Tilapia \u00B7 3g Graded Fingerlings");
        QTest::newRow("AQP-FNG 6.8 mg/L")
            << int(Hatchery) << QStringList{"Lake Victoria Cages"} << QList<double>{kPwhdKeep, 6.8} << -1
            << "Fingerlings Dispatched \u2014 AQP-FNG-0001"
            << QStringList{"Lake Victoria Cages" + tilapia, "6.8 mg/L \u2713", "KES 128500"} << QStringList{""}
            << 128500.0;
        QTest::newRow("AQP-FNG 100 fingerlings at 5.0 mg/L")
            << int(Hatchery) << QStringList{"Lake Victoria Cages"} << QList<double>{100, 5.0} << -1
            << "Fingerlings Dispatched \u2014 AQP-FNG-0001"
            << QStringList{"Lake Victoria Cages" + tilapia, "5.0 mg/L \u2713", "KES 9700"} << QStringList{""} << 9700.0;
    }
    void anInvoiceIsIssued() { pwhd::anInvoiceIsIssuedCheck(); }

    void aReadingMustBeTyped_data()
    {
        pwhd::aReadingMustBeTypedColumns();
        QTest::newRow("AQP-FNG dissolved oxygen")
            << int(Hatchery) << -1 << 6.8 << "Enter the measured Dissolved O2; nothing was saved.";
    }
    void aReadingMustBeTyped() { pwhd::aReadingMustBeTypedCheck(); }

    void aRefusalChangesNothing_data()
    {
        pwhd::aRefusalChangesNothingColumns();
        const QStringList oxygenBlocked{"Aquaculture Dissolved-O2 Gate Blocked", kPwhdOxygenGate};
        QTest::newRow("AQP-FNG no client")
            << int(Hatchery) << QStringList{" "} << QList<double>{kPwhdKeep, 6.8} << -1
            << QStringList{"Aquaculture Dissolved-O2 Gate Blocked",
                           "Enter fish farmer/cage client and valid fingerling quantity & rate."};
        QTest::newRow("AQP-FNG just below 5.0 mg/L")
            << int(Hatchery) << QStringList{"Lake Victoria Cages"} << QList<double>{kPwhdKeep, 4.99} << -1
            << oxygenBlocked;
    }
    void aRefusalChangesNothing() { pwhd::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        pwhd::marksStateWhatTheRecordHoldsColumns();
        QTest::newRow("AQP-FNG at 4.2 mg/L") << int(Hatchery) << QStringLiteral("4.2 mg/L (not verified)");
    }
    void marksStateWhatTheRecordHolds() { pwhd::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstAquacultureHatchery)
#include "tst_aquaculturehatchery.moc"
