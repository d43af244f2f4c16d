// The grain silo register on the real inventory page: how it opens, what its invoice stores,
// what it refuses with nothing changed, and the mark of a damp lot.
#include "../MeasuredInvoiceChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::cnsd;

class TstGrainSiloConditioning : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        cnsd::opensWithEvidenceUnsetColumns();
        QTest::newRow("GRN-SLO") << "GRN-SLO" << QStringList{"Grain Miller / Trader Client"}
                                 << QStringList{"", "Tonnage: 80.00 MT", kCnsdNotMeasured, kCnsdNotMeasured}
                                 << QStringList();
    }
    void opensWithEvidenceUnset() { cnsd::opensWithEvidenceUnsetCheck(); }

    void anInvoiceStoresWhatWasTyped_data()
    {
        cnsd::anInvoiceStoresWhatWasTypedColumns();
        const QString maize = QStringLiteral(" \u00B7 Grade-1 White Maize \u00B7 Silo Tower S-03");
        QTest::newRow("GRN-SLO 80 tons read clean")
            << "GRN-SLO" << QStringList{"Eldoret Millers"} << QList<double>{kCnsdKeep, 12.8, 4.2} << -1
            << "Grain Lot Cleared \u2014 GRN-SLO-0001"
            << QStringList{"Eldoret Millers" + maize, "12.8% \u00B7 4.2 ppb \u2713", "KES 128000", "\u2713 %1"}
            << "12.80 / 4.20" << QStringList{"", "Tonnage: 80.00 MT", kCnsdNotMeasured, kCnsdNotMeasured};
        QTest::newRow("GRN-SLO half a ton at both limits")
            << "GRN-SLO" << QStringList{"Eldoret Millers"} << QList<double>{0.5, 13.5, 10.0} << -1
            << "Grain Lot Cleared \u2014 GRN-SLO-0001"
            << QStringList{"Eldoret Millers" + maize, "13.5% \u00B7 10.0 ppb \u2713", "KES 800", "\u2713 %1"}
            << "13.50 / 10.00" << QStringList{"", "Tonnage: 0.50 MT", kCnsdNotMeasured, kCnsdNotMeasured};
    }
    void anInvoiceStoresWhatWasTyped() { cnsd::anInvoiceStoresWhatWasTypedCheck(); }

    void aRefusalChangesNothing_data()
    {
        cnsd::aRefusalChangesNothingColumns();
        const QString client = QStringLiteral("Harbour Client");
        const QString notMeasured = QStringLiteral("Not Measured");
        const QString silo = QStringLiteral("Grain Aflatoxin & Moisture Gate Blocked");
        QTest::newRow("GRN-SLO moisture not measured")
            << "GRN-SLO" << QStringList{client} << QList<double>{kCnsdKeep, kCnsdUnset, 4.2} << -1
            << QStringList{notMeasured, "Enter the measured Moisture; nothing was saved."};
        QTest::newRow("GRN-SLO aflatoxin not measured")
            << "GRN-SLO" << QStringList{client} << QList<double>{kCnsdKeep, 12.8, kCnsdUnset} << -1
            << QStringList{notMeasured, "Enter the measured Aflatoxin; nothing was saved."};
        QTest::newRow("GRN-SLO aflatoxin just above 10.0")
            << "GRN-SLO" << QStringList{client} << QList<double>{kCnsdKeep, 12.8, 10.01} << -1
            << QStringList{silo, kCnsdSiloGate};
        QTest::newRow("GRN-SLO moisture just above 13.5")
            << "GRN-SLO" << QStringList{client} << QList<double>{kCnsdKeep, 13.51, 4.2} << -1
            << QStringList{silo, kCnsdSiloGate};
        QTest::newRow("GRN-SLO no client")
            << "GRN-SLO" << QStringList{""} << QList<double>{kCnsdKeep, 12.8, 4.2} << -1
            << QStringList{silo, "Enter miller/trader client and valid grain conditioning tonnage & rate."};
    }
    void aRefusalChangesNothing() { cnsd::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        cnsd::marksStateWhatTheRecordHoldsColumns();
        QTest::newRow("GRN-SLO damp lot") << "GRN-SLO" << 2 << "14.2% \u00B7 4.2 ppb (not verified)";
    }
    void marksStateWhatTheRecordHolds() { cnsd::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstGrainSiloConditioning)
#include "tst_grainsiloconditioning.moc"
