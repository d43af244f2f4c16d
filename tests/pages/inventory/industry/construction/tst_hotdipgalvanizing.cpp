// The hot-dip galvanizing register on the real inventory page and store: how it opens, the invoice
// a coated batch issues, the refusals that change nothing and the mark of a thin coat.
#include "../PlantQcChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::plantqc;

class TstHotDipGalvanizing : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        plantqc::opensWithEvidenceUnsetColumns();
        const QString unset = QStringLiteral("\u2014 not measured \u2014");
        QTest::newRow("GLV-CTN") << int(PlantQc::Galvanizing) << "Steel Fabricator / Tower Contractor Client"
                                 << QStringList{"Tonnage: 18.50 MT", unset} << QStringList();
    }
    void opensWithEvidenceUnset() { plantqc::opensWithEvidenceUnsetCheck(); }

    void aDispatchInvoicesTheBatch_data()
    {
        plantqc::aDispatchInvoicesTheBatchColumns();
        const int galv = int(PlantQc::Galvanizing);
        QTest::newRow("GLV-CTN 18.5 MT at 96 um")
            << galv << "ISO1461-GLV-QC-2026-731" << -1.0 << 96.0 << false
            << QStringList{"Savannah Holdings \u00B7 Transmission Tower Angles \u00B7 ISO-1461 Hot-Dip Zinc",
                           "96.0 um \u2713", "KES 1300000"}
            << 1300000.0;
        QTest::newRow("GLV-CTN half a tonne at 85 um, the bound")
            << galv << "ISO1461-GLV-QC-2026-731" << 0.5 << 85.0 << false
            << QStringList{"Savannah Holdings \u00B7 Transmission Tower Angles \u00B7 ISO-1461 Hot-Dip Zinc",
                           "85.0 um \u2713", "KES 76000"}
            << 76000.0;
    }
    void aDispatchInvoicesTheBatch() { plantqc::aDispatchInvoicesTheBatchCheck(); }

    void aRefusalChangesNothing_data()
    {
        plantqc::aRefusalChangesNothingColumns();
        const QString client = QStringLiteral("Savannah Holdings");
        plantQcRefusalRows(PlantQc::Galvanizing, client);
        plantQcPast("GLV-CTN 84.99 um", PlantQc::Galvanizing, 84.99, client);
    }
    void aRefusalChangesNothing() { plantqc::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        plantqc::marksStateWhatTheRecordHoldsColumns();
        QTest::newRow("GLV-CTN 60 um")
            << int(PlantQc::Galvanizing)
            << QVariantMap{{"zinc_coating_microns", 60}, {"iso1461_qc_cert_ref", "ISO-OLD"}}
            << QStringList{"60.0 um (not verified)", "\u2014"};
    }
    void marksStateWhatTheRecordHolds() { plantqc::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstHotDipGalvanizing)
#include "tst_hotdipgalvanizing.moc"
