// The cold-storage pallet register on the real inventory page: how it opens, what its invoice
// stores, what it refuses with nothing changed, and the mark of a warm core.
#include "../MeasuredInvoiceChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::cnsd;

class TstColdStoragePallet : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        cnsd::opensWithEvidenceUnsetColumns();
        QTest::newRow("CLD-PLT") << "CLD-PLT" << QStringList{"Food Exporter / Cold-Chain Client"}
                                 << QStringList{"", "Pallets: 12 plts", "Days: 14 days", kCnsdNotMeasured}
                                 << QStringList();
    }
    void opensWithEvidenceUnset() { cnsd::opensWithEvidenceUnsetCheck(); }

    void anInvoiceStoresWhatWasTyped_data()
    {
        cnsd::anInvoiceStoresWhatWasTypedColumns();
        const QString tilapia = QStringLiteral(" \u00B7 Frozen Tilapia Fillets \u00B7 Chamber B-2");
        QTest::newRow("CLD-PLT 12 pallets for 14 days")
            << "CLD-PLT" << QStringList{"  Lake Foods Ltd  "} << QList<double>{kCnsdKeep, kCnsdKeep, -20.5} << -1
            << "Cold-Storage Billed \u2014 CLD-PLT-0001"
            << QStringList{"Lake Foods Ltd" + tilapia, "-20.5 \u00B0C \u2713", "KES 85100", "\u2713 %1"} << "-20.50"
            << QStringList{"", "Pallets: 12 plts", "Days: 14 days", kCnsdNotMeasured};
        QTest::newRow("CLD-PLT one pallet-day at the limit")
            << "CLD-PLT" << QStringList{"Lake Foods Ltd"} << QList<double>{1, 1, -18.0} << -1
            << "Cold-Storage Billed \u2014 CLD-PLT-0001"
            << QStringList{"Lake Foods Ltd" + tilapia, "-18.0 \u00B0C \u2713", "KES 9950", "\u2713 %1"} << "-18.00"
            << QStringList{"", "Pallets: 1 plts", "Days: 1 days", kCnsdNotMeasured};
    }
    void anInvoiceStoresWhatWasTyped() { cnsd::anInvoiceStoresWhatWasTypedCheck(); }

    void aRefusalChangesNothing_data()
    {
        cnsd::aRefusalChangesNothingColumns();
        const QString client = QStringLiteral("Harbour Client");
        const QString notMeasured = QStringLiteral("Not Measured");
        const QString cold = QStringLiteral("Cold-Chain Core Temp Gate Blocked");
        QTest::newRow("CLD-PLT core not measured")
            << "CLD-PLT" << QStringList{client} << QList<double>() << -1
            << QStringList{notMeasured, "Enter the measured Core Temp; nothing was saved."};
        QTest::newRow("CLD-PLT core just above -18.0")
            << "CLD-PLT" << QStringList{client} << QList<double>{kCnsdKeep, kCnsdKeep, -17.99} << -1
            << QStringList{cold, kCnsdColdGate};
        QTest::newRow("CLD-PLT no client")
            << "CLD-PLT" << QStringList{"   "} << QList<double>{kCnsdKeep, kCnsdKeep, -20.5} << -1
            << QStringList{cold, "Enter food exporter/client name and valid pallet-day cold storage fee."};
    }
    void aRefusalChangesNothing() { cnsd::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        cnsd::marksStateWhatTheRecordHoldsColumns();
        QTest::newRow("CLD-PLT warm core") << "CLD-PLT" << 2 << "-12.0 \u00B0C (not verified)";
    }
    void marksStateWhatTheRecordHolds() { cnsd::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstColdStoragePallet)
#include "tst_coldstoragepallet.moc"
