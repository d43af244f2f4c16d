// The sale screen's desk "Forensic Accounting, Litigation Support & Court Affidavit Gate (FRN-LIT)"
// on the real page and store; the steps its cases share with the desks tested beside it are in
// ../SignOffDeskCases.h.
#include "TestRegistry.h"
#include "../SignOffDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::sign_off_cases {

class TstForensicLitigation : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRowOpensWithItsSignOffUnset_data()
    {
        sign_off_cases::theRowOpensWithItsSignOffUnset_columns();
        const QString bank = QStringLiteral("list|Bank Transfer;M-Pesa;Cash;Card|0");
        sign_off_cases::theRowOpensWithItsSignOffUnset_row(CteForensic, "Law Firm / Corporate Litigation Client", "hours|1|2000|2|1|45.00 hrs",
            "Sworn Affidavit Signed \u2713", "Unsigned Draft (Block)", bank, "  File && Bill Case");
    }
    void theRowOpensWithItsSignOffUnset() { sign_off_cases::theRowOpensWithItsSignOffUnset(); }

    void aBillShowsItsWorkedValues_data()
    {
        sign_off_cases::aBillShowsItsWorkedValues_columns();
        sign_off_cases::aBillShowsItsWorkedValues_rowsOf1(6);
        QTest::newRow("FRN-LIT at a quarter past twelve hours")
            << int(CteForensic) << 12.25 << "HC-COMM-AFF-2026-113" << 12.25 << "291,500";
    }
    void aBillShowsItsWorkedValues() { sign_off_cases::aBillShowsItsWorkedValues(); }

    void aRefusalChangesNothing_data()
    {
        sign_off_cases::aRefusalChangesNothing_columns();
        sign_off_cases::aRefusalChangesNothing_rowsOf1(6);
    }
    void aRefusalChangesNothing() { sign_off_cases::aRefusalChangesNothing(); }

    void storedRecordsShowWhatTheyHold_data()
    {
        sign_off_cases::storedRecordsShowWhatTheyHold_columns();
        sign_off_cases::storedRecordsShowWhatTheyHold_rowsOf1(6);
        QTest::newRow("FRN-LIT signed, hours at their floor")
            << int(CteForensic) << true << "HC-COMM-AFF-2026-907" << 1.0 << "HC-COMM-AFF-2026-907 \u2713"
            << "KES 134,000";
    }
    void storedRecordsShowWhatTheyHold() { sign_off_cases::storedRecordsShowWhatTheyHold(); }
};

} // namespace zuvenika::test::sign_off_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::sign_off_cases::TstForensicLitigation)
#include "tst_forensiclitigation.moc"
