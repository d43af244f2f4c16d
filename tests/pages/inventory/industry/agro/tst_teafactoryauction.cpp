// The tea auction register on the real inventory page and store: how it opens, the invoice its
// moisture reading issues, the refusals that change nothing and the mark of a moist lot.
#include "../GatedLotChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::gatelot;

class TstTeaFactoryAuction : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        gatelot::opensWithEvidenceUnsetColumns();
        QTest::newRow("TEA-FCT") << "TEA-FCT"
                                 << "Mombasa Tea Broker / Export Buyer"
                                 << QStringList{"", "", "Made Tea: 4800 kg", kGateLotNotMeasured} << QStringList();
    }
    void opensWithEvidenceUnset() { gatelot::opensWithEvidenceUnsetCheck(); }

    void theCheckGivenInvoices_data()
    {
        gatelot::theCheckGivenInvoicesColumns();
        QTest::newRow("TEA-FCT 2.9 %")
            << "TEA-FCT"
            << "EATTA-MSA-BP1-2026-714" << 2.9 << "Tea Lot Dispatched \u2014 TEA-FCT-0001"
            << QStringList{"Apex Hospital \u00B7 BP1 Highland CTC Black Tea \u00B7 80 Paper Sacks (4,800 kg)",
                           "2.9% \u2713", "KES 1800000"};
        QTest::newRow("TEA-FCT at 3.5 %")
            << "TEA-FCT"
            << "EATTA-MSA-BP1-2026-714" << 3.5 << "Tea Lot Dispatched \u2014 TEA-FCT-0001"
            << QStringList{"Apex Hospital \u00B7 BP1 Highland CTC Black Tea \u00B7 80 Paper Sacks (4,800 kg)",
                           "3.5% \u2713", "KES 1800000"};
    }
    void theCheckGivenInvoices() { gatelot::theCheckGivenInvoicesCheck(); }

    void aRefusalChangesNothing_data()
    {
        gatelot::aRefusalChangesNothingColumns();
        const QString client = QStringLiteral("Apex Hospital");
        gateLotMeasuredRefusals("TEA-FCT", client);
    }
    void aRefusalChangesNothing() { gatelot::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        gatelot::marksStateWhatTheRecordHoldsColumns();
        gateLotStoredRows("TEA-FCT");
    }
    void marksStateWhatTheRecordHolds() { gatelot::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstTeaFactoryAuction)
#include "tst_teafactoryauction.moc"
