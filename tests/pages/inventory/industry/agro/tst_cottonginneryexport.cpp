// The cotton ginnery register on the real inventory page and store: how it opens, the invoice its
// staple reading issues, the refusals that change nothing and the mark of a short-staple bale.
#include "../GatedLotChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::gatelot;

class TstCottonGinneryExport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        gatelot::opensWithEvidenceUnsetColumns();
        QTest::newRow("CTN-GIN") << "CTN-GIN"
                                 << "Textile Spinning Mill / Export Buyer"
                                 << QStringList{"", "", "Bales: 100 bales", kGateLotNotMeasured} << QStringList();
    }
    void opensWithEvidenceUnset() { gatelot::opensWithEvidenceUnsetCheck(); }

    void theCheckGivenInvoices_data()
    {
        gatelot::theCheckGivenInvoicesColumns();
        const QString cotton = QStringLiteral(
            "Apex Hospital \u00B7 AR Grade Lint Cotton \u00B7 100 High-Density Bales (22,700 kg) \u00B7 HVI Tested");
        QTest::newRow("CTN-GIN 29.8 mm") << "CTN-GIN"
                                         << "AFA-CTN-HVI-2026-412" << 29.8 << "Cotton Lot Exported \u2014 CTN-GIN-0001"
                                         << QStringList{cotton, "29.8 mm \u2713", "KES 3500000"};
        QTest::newRow("CTN-GIN at 28.0 mm")
            << "CTN-GIN"
            << "AFA-CTN-HVI-2026-412" << 28.0 << "Cotton Lot Exported \u2014 CTN-GIN-0001"
            << QStringList{cotton, "28.0 mm \u2713", "KES 3500000"};
    }
    void theCheckGivenInvoices() { gatelot::theCheckGivenInvoicesCheck(); }

    void aRefusalChangesNothing_data()
    {
        gatelot::aRefusalChangesNothingColumns();
        const QString client = QStringLiteral("Apex Hospital");
        gateLotMeasuredRefusals("CTN-GIN", client);
    }
    void aRefusalChangesNothing() { gatelot::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        gatelot::marksStateWhatTheRecordHoldsColumns();
        gateLotStoredRows("CTN-GIN");
    }
    void marksStateWhatTheRecordHolds() { gatelot::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstCottonGinneryExport)
#include "tst_cottonginneryexport.moc"
