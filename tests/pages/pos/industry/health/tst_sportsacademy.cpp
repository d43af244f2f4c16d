// The sale screen's desk "Sports Academy Term Coaching Enrollment, Kit Bundle & Medical Gate (SPT-
// ACD)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../CheckedBillDeskCases.h.
#include "../CheckedBillDeskCases.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::checked_bill_cases {

// Feeds the academy desk's rows to five checks kept as free functions in the shared header: the
// opening choices, the billed amounts, the currency, the stored records and the refusals. Each
// slot pair adds the shared columns, then its rows, and hands over to the shared steps, which
// fetch the current row.
class TstSportsAcademy : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theChecksStartUnset_data()
    {
        checked_bill_cases::theChecksStartUnset_columns();
        QTest::newRow("academy") << "SPT-ACD" << QStringList{"Medical & Waiver Signed \u2713", "Unsigned (Block)"};
    }
    void theChecksStartUnset() { checked_bill_cases::theChecksStartUnset(); }

    void theWorkedAmountsAreBilled_data()
    {
        checked_bill_cases::theWorkedAmountsAreBilled_columns();
        // With no number given the default term stands and the bill is 22,500. The total is
        // written 22500.0 because Qt Test matches values to column types, and an int is not a
        // double.
        QTest::newRow("academy, the default term")
            << "SPT-ACD" << QStringList{"Amina Yusuf (Guardian: Yusuf Abdi)"} << QList<double>{}
            << QStringList{"Amina Yusuf (Guardian: Yusuf Abdi) \u00B7 U-14 Football & Swimming \u00B7 Term 2",
                           "Medical & Waiver \u2713", "KES 22,500", "\u2713 <doc>"}
            << 22500.0 << "M-Pesa";
        // The braces make a list of one amount, 1,000, not a list of that length. The bill of
        // 5,500 is thus 4,500 more than the amount given, and the blank second text leaves the
        // name alone in the expected cell.
        QTest::newRow("academy, the least term, no discipline")
            << "SPT-ACD" << QStringList{"Kevin Mutua", "  "} << QList<double>{1000}
            << QStringList{"Kevin Mutua", "Medical & Waiver \u2713", "KES 5,500", "\u2713 <doc>"} << 5500.0
            << "M-Pesa";
    }
    void theWorkedAmountsAreBilled() { checked_bill_cases::theWorkedAmountsAreBilled(); }

    void theTenantsCurrencyShows_data()
    {
        checked_bill_cases::theTenantsCurrencyShows_columns();
        // The figure is the 22,500 of the default term under another code: the currency is shown,
        // the amount is not converted.
        QTest::newRow("academy, UGX") << "SPT-ACD" << "UGX" << "UGX 22,500";
    }
    void theTenantsCurrencyShows() { checked_bill_cases::theTenantsCurrencyShows(); }

    void theRegisterShowsWhatIsStored_data()
    {
        checked_bill_cases::theRegisterShowsWhatIsStored_columns();
        QTest::newRow("academy, signed")
            << "SPT-ACD" << DaoSeed{[](VaultDatabase& db, const QString& t) { daoEnrol(db, t, true, true); }}
            << QStringList{"Medical & Waiver \u2713", "KES 22,500"};
        QTest::newRow("academy, unsigned with the gate off")
            << "SPT-ACD" << DaoSeed{[](VaultDatabase& db, const QString& t) { daoEnrol(db, t, false, false); }}
            << QStringList{"Not verified", "KES 22,500"};
        QTest::newRow("academy, no flag stored")
            << "SPT-ACD" << DaoSeed{[](VaultDatabase& db, const QString& t) {
                   daoEnrol(db, t, true, true);
                   // Comes after the enrolment, as it works on the record just stored. That record
                   // was written with both flags true, yet the row expects "Not verified": an
                   // absent flag must not read as signed.
                   daoSetKey(db, QStringLiteral("sports_academy_enrollments_"), t, "medical_fitness_and_waiver_signed");
               }}
            << QStringList{"Not verified", "KES 22,500"};
    }
    void theRegisterShowsWhatIsStored() { checked_bill_cases::theRegisterShowsWhatIsStored(); }

    void aRefusalChangesNothing_data()
    {
        checked_bill_cases::aRefusalChangesNothing_columns();
        const QString gate = QStringLiteral("<gate>");
        // The 1 matches the place of "Unsigned (Block)" in the choices listed for
        // theChecksStartUnset, counted from 0. The next row uses 0, the signed choice, so its
        // blank name is what gets refused.
        QTest::newRow("academy, unsigned") << "SPT-ACD" << QStringList{"Amina Yusuf"} << 1 << gate;
        QTest::newRow("academy, no athlete") << "SPT-ACD" << QStringList{" "} << 0
                                             << "Enter athlete/guardian name and valid coaching term fee.";
    }
    void aRefusalChangesNothing() { checked_bill_cases::aRefusalChangesNothing(); }
};

} // namespace zuvenika::test::checked_bill_cases

// Q_OBJECT stands in a .cpp here, so the .moc included below has to follow the class it describes.
ZUVENIKA_TEST_MAIN(zuvenika::test::checked_bill_cases::TstSportsAcademy)
#include "tst_sportsacademy.moc"
