// The sugar mill register on the real inventory page and store: how it opens, the invoice its pol
// reading issues, the refusals that change nothing and the mark of a low-pol batch.
#include "../GatedLotChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::gatelot;

class TstSugarMillCrushing : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        gatelot::opensWithEvidenceUnsetColumns();
        QTest::newRow("SUG-MIL") << "SUG-MIL"
                                 << "Wholesale Sugar Distributor / Outgrower"
                                 << QStringList{"", "", "Bags: 600 bags", kGateLotNotMeasured} << QStringList();
    }
    void opensWithEvidenceUnset() { gatelot::opensWithEvidenceUnsetCheck(); }

    void theCheckGivenInvoices_data()
    {
        gatelot::theCheckGivenInvoicesColumns();
        const QString sugar = QStringLiteral(
            "Apex Hospital \u00B7 50kg Brown Mill-White Sugar \u00B7 600 Bags (30 MT) \u00B7 Zone B Cane");
        QTest::newRow("SUG-MIL 13.2 %") << "SUG-MIL"
                                        << "AFA-SUG-POL-2026-447" << 13.2
                                        << "Sugar Batch Dispatched \u2014 SUG-MIL-0001"
                                        << QStringList{sugar, "13.2% Pol \u2713", "KES 3800000"};
        QTest::newRow("SUG-MIL at 11.5 %")
            << "SUG-MIL"
            << "AFA-SUG-POL-2026-447" << 11.5 << "Sugar Batch Dispatched \u2014 SUG-MIL-0001"
            << QStringList{sugar, "11.5% Pol \u2713", "KES 3800000"};
    }
    void theCheckGivenInvoices() { gatelot::theCheckGivenInvoicesCheck(); }

    void aRefusalChangesNothing_data()
    {
        gatelot::aRefusalChangesNothingColumns();
        const QString client = QStringLiteral("Apex Hospital");
        gateLotMeasuredRefusals("SUG-MIL", client);
    }
    void aRefusalChangesNothing() { gatelot::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        gatelot::marksStateWhatTheRecordHoldsColumns();
        gateLotStoredRows("SUG-MIL");
    }
    void marksStateWhatTheRecordHolds() { gatelot::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstSugarMillCrushing)
#include "tst_sugarmillcrushing.moc"
