// The dye-house register on the real inventory page: how it opens, what its invoice stores,
// what it refuses with nothing changed, and the mark of a batch below grade.
#include "../MeasuredInvoiceChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::cnsd;

class TstTextileDyeHouse : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        cnsd::opensWithEvidenceUnsetColumns();
        QTest::newRow("TXT-DYE") << "TXT-DYE" << QStringList{"Apparel Buyer / Garment Factory"}
                                 << QStringList{"", "Length: 1500.00 yds", kCnsdNotMeasured} << QStringList();
    }
    void opensWithEvidenceUnset() { cnsd::opensWithEvidenceUnsetCheck(); }

    void anInvoiceStoresWhatWasTyped_data()
    {
        cnsd::anInvoiceStoresWhatWasTypedColumns();
        const QString twill = QStringLiteral(" \u00B7 100% Combed Cotton Twill \u00B7 Pantone 19-4052 Navy");
        QTest::newRow("TXT-DYE 1,500 yards at grade 4.5")
            << "TXT-DYE" << QStringList{"Athi River Apparel"} << QList<double>{kCnsdKeep, 4.5} << -1
            << "Dye Batch Dispatched \u2014 TXT-DYE-0001"
            << QStringList{"Athi River Apparel" + twill, "Grade 4.5 \u2713", "KES 210000", "\u2713 %1"} << "4.50"
            << QStringList{"", "Length: 1500.00 yds", kCnsdNotMeasured};
        QTest::newRow("TXT-DYE ten yards at grade 4.0")
            << "TXT-DYE" << QStringList{"Athi River Apparel"} << QList<double>{10, 4.0} << -1
            << "Dye Batch Dispatched \u2014 TXT-DYE-0001"
            << QStringList{"Athi River Apparel" + twill, "Grade 4.0 \u2713", "KES 1400", "\u2713 %1"} << "4.00"
            << QStringList{"", "Length: 10.00 yds", kCnsdNotMeasured};
    }
    void anInvoiceStoresWhatWasTyped() { cnsd::anInvoiceStoresWhatWasTypedCheck(); }

    void aRefusalChangesNothing_data()
    {
        cnsd::aRefusalChangesNothingColumns();
        const QString client = QStringLiteral("Harbour Client");
        const QString notMeasured = QStringLiteral("Not Measured");
        const QString dye = QStringLiteral("Textile AATCC Colorfastness Gate Blocked");
        QTest::newRow("TXT-DYE grade not measured")
            << "TXT-DYE" << QStringList{client} << QList<double>() << -1
            << QStringList{notMeasured, "Enter the measured Colorfastness Grade; nothing was saved."};
        QTest::newRow("TXT-DYE grade just below 4.0")
            << "TXT-DYE" << QStringList{client} << QList<double>{kCnsdKeep, 3.99} << -1
            << QStringList{dye, kCnsdDyeGate};
        QTest::newRow("TXT-DYE no client")
            << "TXT-DYE" << QStringList{" "} << QList<double>{kCnsdKeep, 4.5} << -1
            << QStringList{dye, "Enter apparel client name and valid dyed yardage & rate."};
    }
    void aRefusalChangesNothing() { cnsd::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        cnsd::marksStateWhatTheRecordHoldsColumns();
        QTest::newRow("TXT-DYE grade 3") << "TXT-DYE" << 2 << "Grade 3.0 (not verified)";
    }
    void marksStateWhatTheRecordHolds() { cnsd::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstTextileDyeHouse)
#include "tst_textiledyehouse.moc"
