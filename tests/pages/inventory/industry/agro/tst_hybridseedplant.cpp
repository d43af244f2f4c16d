// The hybrid seed plant register on the real inventory page and store: how it opens, the invoice a
// lot issues, the refusals that change nothing and the mark of a lot below germination.
#include "../PlantQcChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::plantqc;

class TstHybridSeedPlant : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        plantqc::opensWithEvidenceUnsetColumns();
        const QString unset = QStringLiteral("\u2014 not measured \u2014");
        QTest::newRow("SED-HYB") << int(PlantQc::Seed) << "Agro-Dealer / Cooperative Seed Buyer"
                                 << QStringList{"Packets: 2500 pkts", unset} << QStringList();
    }
    void opensWithEvidenceUnset() { plantqc::opensWithEvidenceUnsetCheck(); }

    void aDispatchInvoicesTheBatch_data()
    {
        plantqc::aDispatchInvoicesTheBatchColumns();
        const int seed = int(PlantQc::Seed);
        QTest::newRow("SED-HYB 2500 packets at 92.5%")
            << seed << "KEPHIS-SED-LOT-2026-883" << -1.0 << 92.5 << false
            << QStringList{"Savannah Holdings \u00B7 H614D Highland Maize Hybrid \u00B7 2kg Dressed Bags", "92.5% \u2713",
                           "KES 1480000"}
            << 1480000.0;
        QTest::newRow("SED-HYB at 85%, the bound")
            << seed << "KEPHIS-SED-LOT-2026-883" << -1.0 << 85.0 << false
            << QStringList{"Savannah Holdings \u00B7 H614D Highland Maize Hybrid \u00B7 2kg Dressed Bags", "85.0% \u2713",
                           "KES 1480000"}
            << 1480000.0;
    }
    void aDispatchInvoicesTheBatch() { plantqc::aDispatchInvoicesTheBatchCheck(); }

    void aRefusalChangesNothing_data()
    {
        plantqc::aRefusalChangesNothingColumns();
        const QString client = QStringLiteral("Savannah Holdings");
        plantQcRefusalRows(PlantQc::Seed, client);
        plantQcPast("SED-HYB 84.99%", PlantQc::Seed, 84.99, client);
    }
    void aRefusalChangesNothing() { plantqc::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        plantqc::marksStateWhatTheRecordHoldsColumns();
        QTest::newRow("SED-HYB 70%")
            << int(PlantQc::Seed) << QVariantMap{{"germination_rate_percent", 70}, {"kephis_lot_cert_tag_ref", "TAG-OLD"}}
            << QStringList{"70.0% (not verified)", "\u2014"};
    }
    void marksStateWhatTheRecordHolds() { plantqc::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstHybridSeedPlant)
#include "tst_hybridseedplant.moc"
