// The nut kernel export register on the real inventory page and store: how it opens, the invoice
// its peroxide value issues, the refusals that change nothing and the mark of a rancid lot.
#include "../GatedLotChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::gatelot;

class TstNutKernelExport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        gatelot::opensWithEvidenceUnsetColumns();
        QTest::newRow("CAS-NUT") << "CAS-NUT"
                                 << "Export Roaster / Nut Importer Buyer"
                                 << QStringList{"", "", "Cartons: 250 ctns", kGateLotNotMeasured} << QStringList();
    }
    void opensWithEvidenceUnset() { gatelot::opensWithEvidenceUnsetCheck(); }

    void theCheckGivenInvoices_data()
    {
        gatelot::theCheckGivenInvoicesColumns();
        const QString nut = QStringLiteral(
            "Apex Hospital \u00B7 Style 1S Whole Macadamia Kernels \u00B7 250x 11.34kg Vacuum Foil Cartons");
        QTest::newRow("CAS-NUT 2.1 meq/kg")
            << "CAS-NUT"
            << "AFA-NUT-PV5-2026-341" << 2.1 << "Nut Kernel Lot Exported \u2014 CAS-NUT-0001"
            << QStringList{nut, "2.1 meq/kg \u2713", "KES 3900000"};
        QTest::newRow("CAS-NUT at 5.0 meq/kg")
            << "CAS-NUT"
            << "AFA-NUT-PV5-2026-341" << 5.0 << "Nut Kernel Lot Exported \u2014 CAS-NUT-0001"
            << QStringList{nut, "5.0 meq/kg \u2713", "KES 3900000"};
    }
    void theCheckGivenInvoices() { gatelot::theCheckGivenInvoicesCheck(); }

    void aRefusalChangesNothing_data()
    {
        gatelot::aRefusalChangesNothingColumns();
        const QString client = QStringLiteral("Apex Hospital");
        gateLotMeasuredRefusals("CAS-NUT", client);
    }
    void aRefusalChangesNothing() { gatelot::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        gatelot::marksStateWhatTheRecordHoldsColumns();
        gateLotStoredRows("CAS-NUT");
    }
    void marksStateWhatTheRecordHolds() { gatelot::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstNutKernelExport)
#include "tst_nutkernelexport.moc"
