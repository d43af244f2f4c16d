// The sale screen's desk "Church, Mosque & NGO Tithes, Project Pledges & Tax-Exempt Donor Ledger
// (CHR-DNR)" on the real page and store; the steps its cases share with the desks tested beside it
// are in ../DispatchAndPlanDeskCases.h.
#include "TestRegistry.h"
#include "../DispatchAndPlanDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::dispatch_plan_cases {

class TstChurchNgoDonorLedger : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void eachDeskOpensOnItsForm_data()
    {
        dispatch_plan_cases::eachDeskOpensOnItsForm_columns();
        QTest::newRow("CHR-DNR") << int(Donor)
                                 << QStringList{"Member / Institutional Donor Name",
                                                "e.g. Monthly Tithe / Building Fund / Scholarship"}
                                 << QStringList{"", "Building Fund Pledge"}
                                 << QStringList{"M-Pesa=", "Bank Transfer=", "Cash=", "Cheque=",
                                                "Restricted Project Fund=true", "Unrestricted / General Tithe=false"}
                                 << QStringList{"KES ||0|0|50000000|100000", "KES ||0|100|50000000|40000"}
                                 << "  Record && Issue Donor Receipt";
    }
    void eachDeskOpensOnItsForm() { dispatch_plan_cases::eachDeskOpensOnItsForm(); }

    void eachDeskStoresItsWorkedValues_data()
    {
        dispatch_plan_cases::eachDeskStoresItsWorkedValues_columns();
        const QString gift = QStringLiteral("Donor Receipt \u2014 CHR-DNR-0001");
        QTest::newRow("a gift toward the building pledge") << int(Donor) << "KES"
            << TowPhysioDonorForm{{" Mzee Juma Hamisi ", "Building Fund Pledge"}, {0, 0}, {100000, 40000}}
            << QStringList{"Mzee Juma Hamisi \u00B7 Building Fund Pledge [Restricted]", "40% \u00B7 Bal 60,000",
                           "KES 40,000", "\u2713 %1"}
            << gift << "Tax-Exempt %1" << QStringList{"receipt|paid|M-Pesa|40000.00"};
        QTest::newRow("nothing pledged, a general tithe by cheque") << int(Donor) << "KES"
            << TowPhysioDonorForm{{"Mzee Juma Hamisi", "Monthly Tithe"}, {3, 1}, {0, 5000}}
            << QStringList{"Mzee Juma Hamisi \u00B7 Monthly Tithe [General]", "100% \u00B7 Bal 0", "KES 5,000",
                           "\u2713 %1"}
            << gift << "Tax-Exempt %1" << QStringList{"receipt|paid|Cheque|5000.00"};
        QTest::newRow("a gift above its pledge, in cash") << int(Donor) << "UGX"
            << TowPhysioDonorForm{{"St. Paul's Parish", "Scholarship"}, {2, 0}, {20000, 25000}}
            << QStringList{"St. Paul's Parish \u00B7 Scholarship [Restricted]", "100% \u00B7 Bal 0", "UGX 25,000",
                           "\u2713 %1"}
            << gift << "Tax-Exempt %1" << QStringList{"receipt|paid|Cash|25000.00"};
        QTest::newRow("a part of a large pledge by bank") << int(Donor) << "KES"
            << TowPhysioDonorForm{{"Amani Foundation", "Borehole Project"}, {1, 0}, {50000000, 1234567}}
            << QStringList{"Amani Foundation \u00B7 Borehole Project [Restricted]", "2% \u00B7 Bal 48,765,433",
                           "KES 1,234,567", "\u2713 %1"}
            << gift << "Tax-Exempt %1" << QStringList{"receipt|paid|Bank Transfer|1234567.00"};
    }
    void eachDeskStoresItsWorkedValues() { dispatch_plan_cases::eachDeskStoresItsWorkedValues(); }

    void aRefusalChangesNothing_data()
    {
        dispatch_plan_cases::aRefusalChangesNothing_columns();
        const QStringList gift{"Donor Entry Blocked", "Enter donor/member name and valid contribution or pledge amount."};
        QTest::newRow("no donor") << int(Donor) << TowPhysioDonorForm{{"", "Monthly Tithe"}, {2, 1}, {0, 900}} << gift;
        QTest::newRow("blanks for a donor") << int(Donor) << TowPhysioDonorForm{{"  ", "Scholarship"}, {3, 0}, {5000, 100}}
                                            << gift;
        QTest::newRow("gift pressed again") << int(Donor) << TowPhysioDonorForm{} << gift;
    }
    void aRefusalChangesNothing() { dispatch_plan_cases::aRefusalChangesNothing(); }

    // The donor ledger's live line: the pledge less the gift as both boxes show, never below
    // nothing, in the tenant's currency; read at opening, and after a record from what the card
    // still holds.
    void theBalanceFollowsTheAmounts_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QList<double>>("amounts"); // pledged, given; none: as the desk opens
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<QString>("label");
        QTest::newRow("at opening") << "KES" << QList<double>{} << false << "Remaining Pledge Balance: KES 60,000";
        QTest::newRow("at opening, the tenant's currency") << "UGX" << QList<double>{} << false
                                                           << "Remaining Pledge Balance: UGX 60,000";
        QTest::newRow("no pledge") << "KES" << QList<double>{0, 40000} << false << "Remaining Pledge Balance: KES 0";
        QTest::newRow("a gift above the pledge") << "KES" << QList<double>{20000, 25000} << false
                                                 << "Remaining Pledge Balance: KES 0";
        QTest::newRow("the smallest gift of the largest pledge") << "KES" << QList<double>{50000000, 100} << false
                                                                 << "Remaining Pledge Balance: KES 49,999,900";
        QTest::newRow("after a record") << "KES" << QList<double>{250000, 100000} << true
                                        << "Remaining Pledge Balance: KES 150,000";
    }
    void theBalanceFollowsTheAmounts()
    {
        QFETCH(QString, currency);
        QFETCH(QList<double>, amounts);
        QFETCH(bool, recorded);
        QFETCH(QString, label);
        PosFixture f;
        QVERIFY(f.open(currency));
        inTowPhysioDonorDesk(f, Donor, [&](QDialog* d) {
            QLabel* balance = donorBalanceLabel(d);
            QVERIFY(balance);
            QCOMPARE(balance->styleSheet(),
                     QStringLiteral("font-size: 12px; font-weight: 800; color: #4F46E5; background: transparent;"));
            const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
            for (int i = 0; i < amounts.size(); ++i)
                boxes[i]->setValue(amounts[i]);
            if (recorded) {
                inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Mzee Juma Hamisi"));
                press(d);
                QCOMPARE(rowCount(registerTable(d)), 1);
            }
            QCOMPARE(balance->text(), label);
        });
    }

    // Every gift is an entry of its own, also the same donor's to the same fund again: the
    // earlier one is not topped up, and each is receipted.
    void eachGiftIsAnEntryOfItsOwn()
    {
        PosFixture f;
        QVERIFY(f.open());
        inTowPhysioDonorDesk(f, Donor, [&](QDialog* d) {
            for (int i = 0; i < 3; ++i) {
                inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Mzee Juma Hamisi"));
                press(d);
                QVERIFY(!newestToastIsWarningOn(d->window()));
            }
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 3);
            for (int r = 0; r < 3; ++r) {
                QCOMPARE(cellText(t, r, 0), QStringLiteral("CHR-DNR-%1").arg(3 - r, 4, 10, QLatin1Char('0')));
                QCOMPARE(cellText(t, r, 2), QStringLiteral("40% \u00B7 Bal 60,000"));
            }
        });
        QCOMPARE(towPhysioDonorDocuments(f), 3);
    }
};

} // namespace zuvenika::test::dispatch_plan_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::dispatch_plan_cases::TstChurchNgoDonorLedger)
#include "tst_churchngodonorledger.moc"
