// The flower cold-chain export register on the real inventory page and store: how it opens, the
// invoice its core temperature issues, the refusals that change nothing and the mark of a lot
// without its certificate.
#include "../GatedLotChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::gatelot;

class TstFlowerColdChainExport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        gatelot::opensWithEvidenceUnsetColumns();
        QTest::newRow("ROS-PHY") << "ROS-PHY"
                                 << "EU Flower Auction / Air-Freight Buyer"
                                 << QStringList{"", "", "Cartons: 240 ctns", kGateLotNotMeasured} << QStringList();
    }
    void opensWithEvidenceUnset() { gatelot::opensWithEvidenceUnsetCheck(); }

    void theCheckGivenInvoices_data()
    {
        gatelot::theCheckGivenInvoicesColumns();
        const QString rose =
            QStringLiteral("Apex Hospital \u00B7 Red Naomi & Rhodos 60cm Roses \u00B7 240 Vacuum-Cooled Cartons");
        QTest::newRow("ROS-PHY 2.6 C") << "ROS-PHY"
                                       << "KEPHIS-PHYTO-NBO-2026-639" << 2.6
                                       << "Flower Lot Exported \u2014 ROS-PHY-0001"
                                       << QStringList{rose, "2.6 C \u2713", "KES 1700000"};
        QTest::newRow("ROS-PHY at 4.0 C")
            << "ROS-PHY"
            << "KEPHIS-PHYTO-NBO-2026-639" << 4.0 << "Flower Lot Exported \u2014 ROS-PHY-0001"
            << QStringList{rose, "4.0 C \u2713", "KES 1700000"};
    }
    void theCheckGivenInvoices() { gatelot::theCheckGivenInvoicesCheck(); }

    void aRefusalChangesNothing_data()
    {
        gatelot::aRefusalChangesNothingColumns();
        const QString client = QStringLiteral("Apex Hospital");
        gateLotMeasuredRefusals("ROS-PHY", client);
    }
    void aRefusalChangesNothing() { gatelot::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        gatelot::marksStateWhatTheRecordHoldsColumns();
        gateLotStoredRows("ROS-PHY");
    }
    void marksStateWhatTheRecordHolds() { gatelot::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstFlowerColdChainExport)
#include "tst_flowercoldchainexport.moc"
