// The packaging print-run register on the real inventory page: how it opens, the invoice it issues,
// the refusals that change nothing and the mark of a run that did not pass.
#include "../CertifiedInvoiceChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::pwhd;

class TstPackagingPrintRun : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        pwhd::opensWithEvidenceUnsetColumns();
        QTest::newRow("PKG-MNF") << int(PrintRun)
                                 << QStringList{"FMCG Brand / Exporter Client", "KEBS-FOODPKG-2026-501"}
                                 << QStringList{"", "", "Cartons: 5000 ctns", "Failed Migration (Block)"}
                                 << QStringList{"Food-Grade QC Passed \u2713", "Failed Migration (Block)"};
    }
    void opensWithEvidenceUnset() { pwhd::opensWithEvidenceUnsetCheck(); }

    void anInvoiceIsIssued_data()
    {
        pwhd::anInvoiceIsIssuedColumns();
        const QString carton = QStringLiteral(" \u00B7 5-Ply Export Avocado Cartons \u00B7 4-Color Flexo");
        QTest::newRow("PKG-MNF 5,000 cartons")
            << int(PrintRun) << QStringList{"  Savannah Foods Ltd  ", " KEBS-FOODPKG-2026-777 "} << QList<double>{kPwhdKeep}
            << 0 << "Packaging Palletized \u2014 PKG-MNF-0001"
            << QStringList{"Savannah Foods Ltd" + carton, "KEBS-FOODPKG-2026-777 \u2713", "KES 238000"}
            << QStringList{"", " KEBS-FOODPKG-2026-777 "} << 238000.0;
        QTest::newRow("PKG-MNF the smallest run")
            << int(PrintRun) << QStringList{"Savannah Foods Ltd", "KEBS-FOODPKG-2026-777"} << QList<double>{100} << 0
            << "Packaging Palletized \u2014 PKG-MNF-0001"
            << QStringList{"Savannah Foods Ltd" + carton, "KEBS-FOODPKG-2026-777 \u2713", "KES 32200"}
            << QStringList{"", "KEBS-FOODPKG-2026-777"} << 32200.0;
    }
    void anInvoiceIsIssued() { pwhd::anInvoiceIsIssuedCheck(); }

    void aRefusalChangesNothing_data()
    {
        pwhd::aRefusalChangesNothingColumns();
        const QString cert = QStringLiteral("KEBS-FOODPKG-2026-777");
        const QStringList printBlocked{"Food-Grade Packaging QC Gate Blocked", kPwhdPrintGate};
        QTest::newRow("PKG-MNF no client")
            << int(PrintRun) << QStringList{"   ", cert} << QList<double>() << 0
            << QStringList{"Food-Grade Packaging QC Gate Blocked",
                           "Enter FMCG brand client and valid carton run quantity & rate."};
        QTest::newRow("PKG-MNF failed migration")
            << int(PrintRun) << QStringList{"Savannah Foods Ltd", cert} << QList<double>() << -1 << printBlocked;
        QTest::newRow("PKG-MNF certificate never typed")
            << int(PrintRun) << QStringList{"Savannah Foods Ltd"} << QList<double>() << 0 << printBlocked;
        QTest::newRow("PKG-MNF certificate of blanks")
            << int(PrintRun) << QStringList{"Savannah Foods Ltd", "   "} << QList<double>() << 0 << printBlocked;
    }
    void aRefusalChangesNothing() { pwhd::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        pwhd::marksStateWhatTheRecordHoldsColumns();
        QTest::newRow("PKG-MNF certified, migration not passed")
            << int(PrintRun) << QStringLiteral("KEBS-FOODPKG-2026-600 (not verified)");
    }
    void marksStateWhatTheRecordHolds() { pwhd::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstPackagingPrintRun)
#include "tst_packagingprintrun.moc"
