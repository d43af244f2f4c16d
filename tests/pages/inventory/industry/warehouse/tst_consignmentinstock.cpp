// The consignment-in register on the real inventory page: a batch settled unit by unit, a receipt
// joining the catalogue, and the refusals that change nothing.
#include "../StockIntakeChecks.h"
#include "PayoutAnswers.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::cccc;

// Drives the consignment-in dialog from the inventory page and compares what the user sees with
// what the warehouse vault holds. Each data row opens its own InventoryFixture, lets inRegister
// show the dialog, and does its work in the callback while the dialog is up: fill in the two
// names, press the form's button, then read the table, the toasts and the stored batch. Answers to
// a prompt have to be queued before the press that raises it. The refusal cases only supply rows
// to a check shared through the cccc namespace.
class TstConsignmentInStock : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row, a failed one included, so an answer left unused by
    // one row is not there for the next.
    void cleanup() { dropDeskAnswers(); }

    // A batch received is listed with all its units unsettled; a settlement asks for the units
    // sold, up to what is unsettled, pays the consignor and closes the batch once nothing is left.
    void aBatchIsSettledUnitByUnit_data()
    {
        QTest::addColumn<QString>("sold"); // empty: the prompt is cancelled
        QTest::addColumn<QStringList>("row"); // columns 3 to 6 afterwards
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("paid"); // the toast's detail; empty: no toast
        const QString rate = QStringLiteral("Pay KES 750\nMargin +KES 300/u");
        // 10 units at KES 750 make the KES 7,500 paid, and 50 - 10 leaves 40 units, so the batch
        // stays active. The margin of 300 a unit is no part of the payout.
        QTest::newRow("ten of fifty") << "10" << QStringList{"In: 50.0 \u00B7 Paid: 10.0", "40.0 units", rate, ""}
                                      << "active" << "Amani Crafts \u00B7 Paid KES 7,500.00" + PayoutAnswers::belowZero("M-Pesa / Mobile Money Till", -7500);
        // 50 x 750 = 37,500 with nothing left unsettled: only this row expects the settled mark
        // and the closed status.
        QTest::newRow("all fifty") << "50" << QStringList{"In: 50.0 \u00B7 Paid: 50.0", "0.0 units", rate, "\u2713 Fully Settled"}
                                   << "settled_closed"
                                   << "Amani Crafts \u00B7 Paid KES 37,500.00" + PayoutAnswers::belowZero("M-Pesa / Mobile Money Till", -37500);
        // Cancelling must leave the figures as they were at the receipt and raise no toast.
        QTest::newRow("cancelled") << "" << QStringList{"In: 50.0 \u00B7 Paid: 0.0", "50.0 units", rate, ""} << "active"
                                   << "";
    }
    void aBatchIsSettledUnitByUnit()
    {
        QFETCH(QString, sold);
        QFETCH(QStringList, row);
        QFETCH(QString, status);
        QFETCH(QString, paid);
        InventoryFixture f;
        QVERIFY(f.open());
        inRegister(f, kConsignmentInTitle, &InventoryPage::openConsignmentInStockDialog, [&](QDialog* d) {
            const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
            // The blanks around the name are deliberate: the table cell and the prompt below
            // expect it trimmed.
            texts[0]->setText(QStringLiteral("  Amani Crafts "));
            texts[1]->setText(QStringLiteral("Sisal Kiondo Basket"));
            // No quantity is entered, so the 50 units checked below are what the form offers by
            // itself.
            QCOMPARE(press(d), (QStringList{"Consignment-In Intaken \u2014 CSG-IN-0001",
                                           "Added to catalog stock with zero upfront payable"}));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Amani Crafts\nSisal Kiondo Basket"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("In: 50.0 \u00B7 Paid: 0.0"));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("50.0 units"));
            QStringList asked;
            bool bounded = false;
            // What the prompt offers is recorded here and compared after the press. A failing
            // QCOMPARE returns from the lambda it stands in, which here would skip both accept and
            // reject and leave the prompt open.
            answerWhen<QInputDialog>([&](QInputDialog* in) {
                asked << in->windowTitle() << in->labelText() << QString::number(in->doubleValue());
                // The lower bound of 0.1 rules out settling zero units, and the upper bound is the
                // unsettled quantity, not a fixed limit.
                bounded = in->doubleMinimum() == 0.1 && in->doubleMaximum() == 50.0 && in->doubleDecimals() == 1;
                if (sold.isEmpty()) {
                    in->reject();
                    return;
                }
                in->setDoubleValue(sold.toDouble());
                // Queued before accept, because accepting lets the settlement go on to its next
                // prompt.
                answerPrompts({QStringLiteral("M-Pesa")}, nullptr);
                in->accept();
            });
            // The toast of the receipt goes first; otherwise the cancelled row, which expects an
            // empty list, would find it.
            clearToastsOn(d->window());
            QVERIFY(pressRowButton(t, 0, 5, QStringLiteral("Settle Sold Units"), false));
            QCoreApplication::processEvents(); // the pressed button's cell, deleted later
            QCOMPARE(asked, (QStringList{"Pay-On-Scan Consignor Settlement \u2014 CSG-IN-0001",
                                         "Enter units sold to settle with Amani Crafts (Max 50.0):", "10"}));
            // The flag starts false, so this also fails if the prompt never appeared.
            QVERIFY(bounded);
            const auto batches = faceOf<WarehouseVault>(f.whole()).getConsignmentInBatches(InventoryFixture::kTenant);
            QCOMPARE(batches.size(), std::size_t(1));
            const QStringList toast = toastTextsOn(d->window());
            if (paid.isEmpty()) {
                QCOMPARE(toast, QStringList());
            } else {
                // The reference is not known beforehand, so the title is built from the stored
                // batch and the next line checks only its prefix.
                QCOMPARE(toast, (QStringList{"Pay-On-Scan Settled \u2014 " + batches[0].last_settlement_bill_ref, paid}));
                QVERIFY(batches[0].last_settlement_bill_ref.startsWith(QStringLiteral("EXP-")));
                // The payout detail carries the belowZero text, yet the toast must still count as
                // a success.
                QVERIFY(!newestToastIsWarningOn(d->window()));
            }
            QCOMPARE(batches[0].status, status);
            // The cells 2 to 5 count from zero and are the columns 3 to 6 of the data.
            QCOMPARE((QStringList{cellText(t, 0, 2), cellText(t, 0, 3), cellText(t, 0, 4), cellText(t, 0, 5)}), row);
            // An empty settled mark means units are still open, so the button stays; a closed
            // batch offers none.
            QCOMPARE(rowButtonTexts(t, 0, 5, false),
                     row[3].isEmpty() ? QStringList{"Settle Sold Units"} : QStringList());
        });
    }

    // The units received join the catalogue item of that name, whatever its letter case, or a new
    // item; the page behind shows it at once; the supplier and product are emptied for the next.
    void aReceiptJoinsTheCatalogue_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<double>("stock"); // the catalogue item's afterwards
        // The basket's own 50 plus the 50 received make 100; the blanks and the letter case must
        // not lead to a second item.
        QTest::newRow("same name in other case") << "  SISAL kiondo BASKET " << 100.0;
        QTest::newRow("a new product") << "Maasai Beaded Belt" << 50.0;
    }
    void aReceiptJoinsTheCatalogue()
    {
        QFETCH(QString, product);
        QFETCH(double, stock);
        InventoryFixture f;
        QVERIFY(f.open());
        // Stored for both rows, so the new product has an existing item it must not be mixed up
        // with.
        const InventoryItem basket = f.item("Sisal Kiondo Basket", 1400);
        inRegister(f, kConsignmentInTitle, &InventoryPage::openConsignmentInStockDialog, [&](QDialog* d) {
            const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
            texts[0]->setText(QStringLiteral("Amani Crafts"));
            texts[1]->setText(product);
            const int refreshes = f.a().refreshes();
            press(d);
            // Refreshed before the dialog returns to the user, not on the store's later signal.
            QCOMPARE(f.a().refreshes(), refreshes + 1);
            const auto batches = faceOf<WarehouseVault>(f.whole()).getConsignmentInBatches(InventoryFixture::kTenant);
            QCOMPARE(batches.size(), std::size_t(1));
            // Looked up by the id kept in the batch, which also proves that the batch points at a
            // real item.
            const InventoryItem held = f.stored(batches[0].item_id);
            QCOMPARE(held.stock_qty, stock);
            QVERIFY(f.a().rowNames().contains(held.name));
            // Only the joined item can exceed the 50 units of one receipt, so stock above 50
            // stands for the basket's id and exactly 50 for a different one.
            QCOMPARE(held.id == basket.id, stock > 50);
            QCOMPARE(texts[0]->text(), QString());
            QCOMPARE(texts[1]->text(), QString());
            // Unlike the two names, the quantity is not emptied but reads 50 again.
            QCOMPARE(inputs<QDoubleSpinBox>(d).value(0)->value(), 50.0);
        });
    }

    void aRefusalChangesNothing_data()
    {
        cccc::aRefusalChangesNothingColumns();
        const QStringList consignment{"Consignment-In Blocked",
                                      "Enter consignor supplier name, item name, and quantity received."};
        // Blanks alone count as no name, and the same message answers either missing name.
        QTest::newRow("consignor empty") << 1 << "  " << "Sisal Kiondo Basket" << consignment << QList<double>();
        QTest::newRow("product empty") << 1 << "Amani Crafts" << " " << consignment << QList<double>();
    }
    void aRefusalChangesNothing() { cccc::aRefusalChangesNothingCheck(); }
};

ZUVENIKA_TEST_MAIN(TstConsignmentInStock)
#include "tst_consignmentinstock.moc"
