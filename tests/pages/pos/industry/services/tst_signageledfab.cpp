// The sale screen's desk "Signage, Large-Format Vinyl & LED Billboard Structural Safety Desk (SGN-
// LED)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../EvidenceGateDeskCases.h.
#include "TestRegistry.h"
#include "../EvidenceGateDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::evidence_gate_cases {

// Each case is a pair of slots: Qt Test runs the _data slot first to fill a table, then the plain
// slot once per row. Columns and steps come from the shared functions; this class supplies the
// desk and its worked rows.
class TstSignageLedFab : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every row, failed ones included, so dropDeskAnswers() runs before
    // the next row starts.
    void cleanup() { dropDeskAnswers(); }

    void theEvidenceStartsUnset_data()
    {
        evidence_gate_cases::theEvidenceStartsUnset_columns();
        QTest::newRow("SGN-LED") << int(SgnLedDesk)
                                 << QStringList{"Wind & Elec Signed \u2713", "Unsigned (Block)"};
    }
    // The namespace has to be spelled out: inside the class the bare name means this slot, which
    // would then call itself without end.
    void theEvidenceStartsUnset() { evidence_gate_cases::theEvidenceStartsUnset(); }

    void aGatedBillShowsItsWorkedCells_data()
    {
        evidence_gate_cases::aGatedBillShowsItsWorkedCells_columns();
        const QString sign = QStringLiteral("3D Acrylic Illuminated Pylon \u00B7 Mombasa Rd");
        // The three bills fit 9,500 a square metre plus 34,000: 0.5 gives 4,750 + 34,000 = 38,750,
        // 18 gives 205,000 and 12.35 gives 151,325. Each total stands twice, as shown text and as
        // a number, so change both together.
        QTest::newRow("SGN-LED half a square metre") << int(SgnLedDesk) << 0.5 << " Eng. W. Kamau \u00B7 Wind-Load OK "
                                                     << sign << "KES 38,750" << 38750.0;
        QTest::newRow("SGN-LED the sample face") << int(SgnLedDesk) << 18.0 << "Eng. W. Kamau \u00B7 Wind-Load OK"
                                                 << sign << "KES 205,000" << 205000.0;
        QTest::newRow("SGN-LED a fraction of a metre")
            << int(SgnLedDesk) << 12.35 << "Eng. W. Kamau" << sign << "KES 151,325" << 151325.0;
    }
    void aGatedBillShowsItsWorkedCells() { evidence_gate_cases::aGatedBillShowsItsWorkedCells(); }

    void refusalsChangeNothing_data()
    {
        evidence_gate_cases::refusalsChangeNothing_columns();
        evidence_gate_cases::refusalsChangeNothing_rowsOf1(SgnLedDesk);
        // The brand is two blanks rather than an empty text, so this row also covers a name that
        // only looks filled in.
        QTest::newRow("SGN-LED without a brand")
            << int(SgnLedDesk) << "  " << "REF-2026-1" << 0
            << QStringList{"Signage Structural Safety Gate Blocked",
                           "Enter brand/client name and valid signage sq-m & LED BOM fee."};
    }
    void refusalsChangeNothing() { evidence_gate_cases::refusalsChangeNothing(); }

    void aRecordShowsOnlyTheEvidenceItHolds_data()
    {
        evidence_gate_cases::aRecordShowsOnlyTheEvidenceItHolds_columns();
        evidence_gate_cases::aRecordShowsOnlyTheEvidenceItHolds_rowsOf1(SgnLedDesk);
    }
    void aRecordShowsOnlyTheEvidenceItHolds() { evidence_gate_cases::aRecordShowsOnlyTheEvidenceItHolds(); }
};

} // namespace zuvenika::test::evidence_gate_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::evidence_gate_cases::TstSignageLedFab)
#include "tst_signageledfab.moc"
