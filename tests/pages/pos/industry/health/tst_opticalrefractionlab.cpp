// The sale screen's desk "Optician & Eye Clinic Refraction Rx (SPH/CYL/AXIS/PD) & Lens Lab (OPT-
// LEN)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../LiveLineDeskCases.h.
#include "../LiveLineDeskCases.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/health/HealthVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::live_line_cases {

class TstOpticalRefractionLab : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theDesksOpenOverAnyStoreAtTheirStartingSize_data()
    {
        live_line_cases::theDesksOpenOverAnyStoreAtTheirStartingSize_columns();
        live_line_cases::theDesksOpenOverAnyStoreAtTheirStartingSize_rowsOf1(OpticalDesk);
    }
    void theDesksOpenOverAnyStoreAtTheirStartingSize() { live_line_cases::theDesksOpenOverAnyStoreAtTheirStartingSize(); }

    void theLiveLineFollowsItsBoxes_data()
    {
        live_line_cases::theLiveLineFollowsItsBoxes_columns();
        const QString balance = QStringLiteral("Balance Due on Pickup: ");
        QTest::newRow("a dearer frame") << int(OpticalDesk) << "KES" << int(OpticalTotal) << 20000.0
                                        << balance + "KES 8,500" << balance + "KES 14,000";
        QTest::newRow("a deposit above the price") << int(OpticalDesk) << "KES" << int(OpticalDeposit) << 20000.0
                                                   << balance + "KES 8,500" << balance + "KES 0";
        QTest::newRow("the PD is no amount")
            << int(OpticalDesk) << "KES" << int(OpticalPd) << 70.0 << balance + "KES 8,500" << balance + "KES 8,500";
        QTest::newRow("a shop in shillings of Uganda") << int(OpticalDesk) << "UGX" << int(OpticalTotal) << 120000.0
                                                       << balance + "UGX 8,500" << balance + "UGX 114,000";
    }
    void theLiveLineFollowsItsBoxes() { live_line_cases::theLiveLineFollowsItsBoxes(); }

    // An order opened with its deposit receipted (none for no deposit, the toast then naming no
    // document), then dispensed: the balance the row showed paid the way the form shows at the
    // click, receipted when there is one, and the row handed over.
    void anOrderIsOpenedAndDispensed_data()
    {
        QTest::addColumn<double>("deposit");
        QTest::addColumn<QString>("openMode");
        QTest::addColumn<QString>("pickupMode");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<double>("balancePaid"); // 0: nothing left to receipt
        QTest::newRow("deposit, balance in cash") << 6000.0 << "M-Pesa"
                                                  << "Cash"
                                                  << "KES 8,500" << 8500.0;
        QTest::newRow("no deposit, paid by card") << 0.0 << "Cash"
                                                  << "Card"
                                                  << "KES 14,500" << 14500.0;
        QTest::newRow("the deposit covers the price") << 14500.0 << "Cash"
                                                      << "M-Pesa"
                                                      << "KES 0" << 0.0;
    }
    void anOrderIsOpenedAndDispensed()
    {
        QFETCH(double, deposit);
        QFETCH(QString, openMode);
        QFETCH(QString, pickupMode);
        QFETCH(QString, balance);
        QFETCH(double, balancePaid);
        PosFixture f;
        QVERIFY(f.open());
        inMillingOptical(f, OpticalDesk, [&](QDialog* d) {
            typeOpticalOrder(d, deposit);
            inputs<QComboBox>(d)[0]->setCurrentText(openMode);
            const QStringList opened = press(d);
            OpticalRefractionLabOrder order =
                faceOf<HealthVault>(f.whole()).getOpticalRefractionLabOrders(PosFixture::kTenant).at(0);
            QCOMPARE(order.deposit_receipt_doc.isEmpty(), deposit <= 0);
            QStringList openedToast{"Optical Order Opened \u2014 OPT-LEN-0001"};
            if (deposit > 0)
                openedToast << order.deposit_receipt_doc + receiptNotPrinted();
            QCOMPARE(opened, openedToast);
            if (deposit > 0) {
                QCOMPARE(millingOpticalReceipt(f, order.deposit_receipt_doc).payment_method, openMode);
                QCOMPARE(millingOpticalReceipt(f, order.deposit_receipt_doc).grand_total, deposit);
            }
            QCOMPARE(inputShowing(d, "Patient / Client Full Name")->text(), QString());
            QCOMPARE(inputs<QLineEdit>(d)[1]->text(), QStringLiteral("OD -1.75 / OS -2.00"));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("OPT-LEN-0001"));
            QVERIFY(!cellBold(t, 0, 0));
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Amina Otieno \u00B7 OD -1.75 / OS -2.00 (PD 63.0mm)"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("KES 14,500"));
            QCOMPARE(cellText(t, 0, 3), balance);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("In Optical Lab"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{"Verify QC & Dispense"});

            const int receipts = millingOpticalReceipts(f);
            inputs<QComboBox>(d)[0]->setCurrentText(pickupMode);
            const QStringList handed = pressRowReadToast(d, 0, 5, QStringLiteral("Verify QC & Dispense"));
            order = faceOf<HealthVault>(f.whole()).getOpticalRefractionLabOrders(PosFixture::kTenant).at(0);
            QCOMPARE(handed,
                     (QStringList{"Eyewear Dispensed",
                                  balancePaid > 0 ? "Balance " + order.balance_receipt_doc + receiptNotPrinted()
                                                  : QStringLiteral("Handover Complete")}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(order.status, QStringLiteral("dispensed_collected"));
            QCOMPARE(millingOpticalReceipts(f), receipts + (balancePaid > 0 ? 1 : 0));
            if (balancePaid > 0) {
                const FinancialDocument receipt = millingOpticalReceipt(f, order.balance_receipt_doc);
                QCOMPARE(receipt.payment_method, pickupMode);
                QCOMPARE(receipt.grand_total, balancePaid);
            }
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 0"));
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("\u2713 Dispensed"));
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("\u2713 Collected"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
        });
    }

    void refusalsChangeNothing_data()
    {
        live_line_cases::refusalsChangeNothing_columns();
        QTest::newRow("order without a patient")
            << int(OpticalDesk) << 2
            << QStringList{
                   "Rx Order Blocked",
                   "Enter patient name, valid pupillary distance PD (40\u201380 mm), and eyewear package price."};
        QTest::newRow("dispensed from another desk")
            << int(OpticalDesk) << 3 << recordChangedToast();
    }
    void refusalsChangeNothing() { live_line_cases::refusalsChangeNothing(); }
};

} // namespace zuvenika::test::live_line_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::live_line_cases::TstOpticalRefractionLab)
#include "tst_opticalrefractionlab.moc"
