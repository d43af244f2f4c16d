// The sale screen's desk "Law Firm Advocate Client Escrow Trust Account & LSK Scale Fee Note Desk
// (LAW-TRN)" on the real page and store; the steps its cases share with the desks tested beside it
// are in ../WorkedBillDeskCases.h.
#include "TestRegistry.h"
#include "../WorkedBillDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::worked_bill_cases {

class TstAdvocateTrustMatters : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void gateReferencesStartEmpty_data()
    {
        worked_bill_cases::gateReferencesStartEmpty_columns();
        QTest::newRow("advocate trust")
            << int(AdvocateTrustDesk) << QStringList{"", ""}
            << QStringList{"Client & Conveyancing / Litigation Matter Title", "Adv. W. Chepkoech \u00B7 LSK/2026/04718"};
    }
    void gateReferencesStartEmpty() { worked_bill_cases::gateReferencesStartEmpty(); }

    void aBillShowsItsWorkedCells_data()
    {
        worked_bill_cases::aBillShowsItsWorkedCells_columns();
        const QList<double> opening{-1, -1, -1};
        const QStringList fee{"Legal Fee Note Billed \u2014 LAW-TRN-0001", "Invoice {doc}"};
        const QString advocate = QStringLiteral("Adv. J. Mwende \u00B7 LSK/2026/11873");
        QTest::newRow("fee note at the opening values")
            << int(AdvocateTrustDesk) << opening << advocate << fee
            << QStringList{"KES 155,000", "KES 345,000", "\u2713 {doc}"} << advocate;
        QTest::newRow("escrow short of the fee note")
            << int(AdvocateTrustDesk) << QList<double>{100000, -1, -1} << advocate << fee
            << QStringList{"KES 155,000", "KES 0", "\u2713 {doc}"} << advocate;
        QTest::newRow("escrow exactly the fee note")
            << int(AdvocateTrustDesk) << QList<double>{155000, -1, -1} << advocate << fee
            << QStringList{"KES 155,000", "KES 0", "\u2713 {doc}"} << advocate;
        QTest::newRow("fee note without disbursements")
            << int(AdvocateTrustDesk) << QList<double>{500000, 1000, 0} << advocate << fee
            << QStringList{"KES 1,000", "KES 499,000", "\u2713 {doc}"} << advocate;
    }
    void aBillShowsItsWorkedCells() { worked_bill_cases::aBillShowsItsWorkedCells(); }

    void refusalsChangeNothing_data()
    {
        worked_bill_cases::refusalsChangeNothing_columns();
        const QString practiceGate =
            QStringLiteral("Advocate Practice Gate Blocked: Active LSK Practicing Certificate reference is mandatory "
                           "before issuing legal fee notes.");
        QTest::newRow("fee note without the advocate")
            << int(AdvocateTrustDesk) << "Wanjiku Estate \u00B7 LR 209/1182" << ""
            << QStringList{"LSK Gate Blocked", practiceGate};
        QTest::newRow("fee note pressed again")
            << int(AdvocateTrustDesk) << QString() << QString()
            << QStringList{"LSK Gate Blocked", "Enter client matter title and valid advocate scale fee / disbursements."};
    }
    void refusalsChangeNothing() { worked_bill_cases::refusalsChangeNothing(); }
};

} // namespace zuvenika::test::worked_bill_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::worked_bill_cases::TstAdvocateTrustMatters)
#include "tst_advocatetrustmatters.moc"
