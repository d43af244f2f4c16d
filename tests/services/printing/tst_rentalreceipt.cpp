// What the printed form of a hire receipt shows: the hire and the deposit at their untaxed amounts
// beside the total they make up.
#include "ReceiptFixture.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "services/printing/PdfReceiptPrinter.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/contracts/EquipmentRentalContract.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

class TstRentalReceipt : public QObject
{
    Q_OBJECT

private slots:
    void hireAndDepositBesideTheTotal()
    {
        StoreFixture t(QDateTime(QDate(2025, 6, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t.openAs("t1"));
        EquipmentRentalContract c;
        c.customer_name = "Baraka Events";
        c.item_name = "Tent";
        c.qty_rented = 2;
        c.daily_rate = 500;
        c.days_booked = 3;
        c.security_deposit = 1000;
        FinancialDocument receipt;
        QString error;
        QVERIFY2(t.store().checkoutEquipmentRental("", c, "Cash", &receipt, &error), qPrintable(error));
        const auto html = [](const FinancialDocument& d) {
            return PdfReceiptPrinter::buildHtml(d, fixtureTenant(), QString(), true, true, "80mm");
        };
        const QString printed = html(receipt);
        QVERIFY(printed.contains("3,000.00"));
        QVERIFY(printed.contains("1,000.00"));
        QVERIFY(printed.contains("4,000.00"));
        QVERIFY(!printed.contains("3,480.00") && !printed.contains("1,160.00"));
        // Lines taxed at the default 16 while the total charges none would not add up to it.
        for (DocumentLineItem& line : receipt.line_items)
            line.tax_rate = 16;
        const QString taxed = html(receipt);
        QVERIFY(taxed.contains("3,480.00") && taxed.contains("1,160.00"));
    }
};

ZUVENIKA_TEST_MAIN(TstRentalReceipt)
#include "tst_rentalreceipt.moc"
