// The edible oil mill register on the real inventory page and store: how it opens, the invoice a
// batch issues, the refusals that change nothing and the mark of a rancid batch.
#include "../PlantQcChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::plantqc;

class TstEdibleOilMill : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        plantqc::opensWithEvidenceUnsetColumns();
        const QString unset = QStringLiteral("\u2014 not measured \u2014");
        QTest::newRow("OIL-MIL") << int(PlantQc::Oil) << "Export Buyer / Food Processor Client"
                                 << QStringList{"Drums: 15 drums", unset} << QStringList();
    }
    void opensWithEvidenceUnset() { plantqc::opensWithEvidenceUnsetCheck(); }

    void aDispatchInvoicesTheBatch_data()
    {
        plantqc::aDispatchInvoicesTheBatchColumns();
        const int oil = int(PlantQc::Oil);
        QTest::newRow("OIL-MIL 15 drums at 4.2")
            << oil << "KEBS-OIL-PV-2026-609" << -1.0 << 4.2 << false
            << QStringList{"Savannah Holdings \u00B7 Extra-Virgin Cold-Press Avocado Oil \u00B7 200L Steel Drums",
                           "4.2 meq \u2713", "KES 1410000"}
            << 1410000.0;
        QTest::newRow("OIL-MIL one drum at 10, the bound")
            << oil << "KEBS-OIL-PV-2026-609" << 1.0 << 10.0 << false
            << QStringList{"Savannah Holdings \u00B7 Extra-Virgin Cold-Press Avocado Oil \u00B7 200L Steel Drums",
                           "10.0 meq \u2713", "KES 122000"}
            << 122000.0;
    }
    void aDispatchInvoicesTheBatch() { plantqc::aDispatchInvoicesTheBatchCheck(); }

    void aRefusalChangesNothing_data()
    {
        plantqc::aRefusalChangesNothingColumns();
        const QString client = QStringLiteral("Savannah Holdings");
        plantQcRefusalRows(PlantQc::Oil, client);
        plantQcPast("OIL-MIL 10.01 meq", PlantQc::Oil, 10.01, client);
    }
    void aRefusalChangesNothing() { plantqc::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        plantqc::marksStateWhatTheRecordHoldsColumns();
        QTest::newRow("OIL-MIL 12.5 meq")
            << int(PlantQc::Oil) << QVariantMap{{"peroxide_value_meq_per_kg", 12.5}, {"oil_lab_coa_cert_ref", "COA-OLD"}}
            << QStringList{"12.5 meq (not verified)", "\u2014"};
    }
    void marksStateWhatTheRecordHolds() { plantqc::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstEdibleOilMill)
#include "tst_edibleoilmill.moc"
