// The fabrication-bureau register on the real inventory page: how it opens, what its invoice
// stores or refuses, and the mark of a job signed without passing its check.
#include "../EvidenceGateChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::bgc;

class TstCncFabBureau : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        bgc::opensWithEvidenceUnsetColumns();
        QTest::newRow("cnc") << int(BgcRegister::Cnc) << QStringList{"", ""}
                             << QStringList{"Client / Engineering Firm", "Eng. J. Doe \u00B7 \u00B10.05mm OK"}
                             << QStringList{"Machine Hours: 6.00 hrs"}
                             << QStringList{"CAD Tolerance Passed \u2713", "Out-of-Spec (Block)",
                                            "Out-of-Spec (Block)"};
    }
    void opensWithEvidenceUnset() { bgc::opensWithEvidenceUnsetCheck(); }

    void actionStoresOrRefuses_data()
    {
        bgc::actionStoresOrRefusesColumns();
        const int cnc = int(BgcRegister::Cnc);
        QTest::newRow("cnc, passed and signed")
            << cnc << QStringList{"Rift Robotics", kBgcSignOff} << QList<double>{-1} << 0
            << QStringList{"CNC/3D Fab Invoiced \u2014 CNC-FAB-0001", "Invoice %1"}
            << QStringList{"Rift Robotics \u00B7 Bracket_v4.step \u00B7 6061-T6 Aluminum", kBgcSignOff + " \u2713",
                           "KES 35000", "\u2713 %1"}
            << QStringList{"", kBgcSignOff};
        QTest::newRow("cnc, a quarter hour")
            << cnc << QStringList{"Rift Robotics", kBgcSignOff} << QList<double>{0.25} << 0
            << QStringList{"CNC/3D Fab Invoiced \u2014 CNC-FAB-0001", "Invoice %1"}
            << QStringList{"Rift Robotics \u00B7 Bracket_v4.step \u00B7 6061-T6 Aluminum", kBgcSignOff + " \u2713",
                           "KES 9125", "\u2713 %1"}
            << QStringList{"", kBgcSignOff};
        QTest::newRow("cnc, sign-off left empty")
            << cnc << QStringList{"Rift Robotics", ""} << QList<double>{-1} << 0
            << QStringList{"CAD Tolerance QC Gate Blocked", kBgcCncGate} << QStringList() << QStringList();
        QTest::newRow("cnc, out of spec")
            << cnc << QStringList{"Rift Robotics", kBgcSignOff} << QList<double>{-1} << 1
            << QStringList{"CAD Tolerance QC Gate Blocked", kBgcCncGate} << QStringList() << QStringList();
        QTest::newRow("cnc, no client")
            << cnc << QStringList{"", kBgcSignOff} << QList<double>{-1} << 0
            << QStringList{"CAD Tolerance QC Gate Blocked",
                           "Enter client/engineer name and valid machine runtime & material fee."}
            << QStringList() << QStringList();
    }
    void actionStoresOrRefuses() { bgc::actionStoresOrRefusesCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        bgc::marksStateWhatTheRecordHoldsColumns();
        QTest::newRow("cnc signed, not passed")
            << int(BgcRegister::Cnc) << 2 << QStringLiteral("Eng. P. Otieno (not verified)");
    }
    void marksStateWhatTheRecordHolds() { bgc::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstCncFabBureau)
#include "tst_cncfabbureau.moc"
