// The weighbridge register on the real inventory page: the net tonnes a ticket bills.
#include "../EquipmentRegisterChecks.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::crw;

// Weighs one tipper per data row on a fresh fixture and follows the ticket from the form through
// the message and the store to the table. Rows without expected cells are refusals, which must
// store nothing, add no table row and leave the form as typed. The accepted row then goes further:
// its stored tare is raised above the gross behind the dialog's back, and the refilled table must
// show a payload and a bill of zero.
class TstWeighbridge : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // A ticket's net payload and bill; the plate as the store keeps it; a gross no heavier than the
    // tare refused with nothing stored and the form as typed.
    void aWeighbridgeTicketBillsItsNetTonnes_data()
    {
        QTest::addColumn<QString>("plate");
        QTest::addColumn<double>("gross");
        QTest::addColumn<QStringList>("cells"); // tipper & material, weights, total; empty: refused
        // The plate is typed in lower case with blanks around it and is expected trimmed and in
        // capitals. The net is 28.40 - 10.40 = 18.00 t, and KES 27,000 for it means 1,500 a tonne.
        QTest::newRow("initial values") << " kbz 123a " << 28.4
                                        << QStringList{"KBZ 123A \u2014 20mm Crushed Ballast", "28.40 - 10.40 = 18.00 t",
                                                       "KES 27,000.00"};
        // Equal weights leave nothing to bill, so the gross must be strictly above the tare.
        QTest::newRow("gross equal to tare") << "KBZ 123A" << 10.4 << QStringList();
        QTest::newRow("gross below tare") << "KBZ 123A" << 5.0 << QStringList();
    }
    void aWeighbridgeTicketBillsItsNetTonnes()
    {
        QFETCH(QString, plate);
        QFETCH(double, gross);
        QFETCH(QStringList, cells);
        InventoryFixture f;
        QVERIFY(f.open());
        inRegister(kCrwWeighTitle, f, [&](QDialog* d) {
            QLineEdit* plateEdit = inputs<QLineEdit>(d).value(0);
            plateEdit->setText(plate);
            // Only the plate and the gross are entered; the tare and the rate stay as the dialog
            // opened with them.
            inputs<QDoubleSpinBox>(d)[0]->setValue(gross);
            // Taken after typing and before the press, so a refusal that clears or rewrites a
            // field shows up as a difference.
            const QStringList form = formAsShown(d);
            const QStringList toast = press(d);
            const auto tickets =
                faceOf<ConstructionVault>(f.whole()).getWeighbridgeTonnageTickets(InventoryFixture::kTenant);
            QTableView* t = registerTable(d);
            if (cells.isEmpty()) {
                QCOMPARE(toast, (QStringList{"Weighbridge Blocked", "Enter tipper plate, ensure Gross > Tare tonnes, "
                                                                    "and set positive rate/tonne."}));
                QVERIFY(tickets.empty());
                QCOMPARE(rowCount(t), 0);
                QCOMPARE(formAsShown(d), form);
                return;
            }
            QCOMPARE(tickets.size(), std::size_t(1));
            // The number is taken from the store and looked for in the message and the table, so
            // the test does not depend on how it is made up.
            const QString receipt = tickets.front().invoice_or_receipt_number;
            QVERIFY(!receipt.isEmpty());
            QCOMPARE(toast, (QStringList{"Weighbridge Dispatched \u2014 WBR-TON-0001", "Receipt " + receipt + receiptNotPrinted()}));
            QCOMPARE(tickets.front().tipper_plate_number, QStringLiteral("KBZ 123A"));
            QCOMPARE((QStringList{cellText(t, 0, 1), cellText(t, 0, 2), cellText(t, 0, 3)}), cells);
            QCOMPARE(cellText(t, 0, 4), "\u2713 " + receipt);
            QCOMPARE(plateEdit->text(), QString());
            // A tare stored above the gross is no negative payload.
            QString error;
            // Writes straight to the store, because the form refuses such weights. The step
            // changes the one ticket found by its id.
            QVERIFY2(FamilyList<WeighbridgeTonnageTicket>::update(
                         f.store(), kWeighbridgeTonnageTickets, InventoryFixture::kTenant, tickets.front().id, nullptr,
                         &error, {.step = [](FamilyList<WeighbridgeTonnageTicket>&, WeighbridgeTonnageTicket& w) {
                             w.tare_weight_tonnes = 30;
                             return true;
                         }}),
                     qPrintable(error));
            // The table is filled again to take in the change made outside the dialog.
            static_cast<RegisterDialog*>(d)->refill();
            // The plain difference would be 28.40 - 30.00 = -1.60 t; the row keeps both weights as
            // stored but stops the net at 0.00, and the bill with it.
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("28.40 - 30.00 = 0.00 t"));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 0.00"));
        }, &InventoryPage::openWeighbridgeTonnageDialog);
    }
};

ZUVENIKA_TEST_MAIN(TstWeighbridge)
#include "tst_weighbridge.moc"
