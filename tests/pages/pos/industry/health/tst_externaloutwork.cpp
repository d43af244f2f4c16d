// The sale screen's desk "Sub-Contracted External Lab / Workshop Outwork Orders (OUT)" on the real
// page and store; the steps its cases share with the desks tested beside it are in
// ../VendorAndVisitDeskCases.h.
#include "TestRegistry.h"
#include "../VendorAndVisitDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::vendor_visit_cases {

// Follows an outwork order from dispatch through receipt to the sale. Some slots only add rows and
// forward to shared steps of the same name; the others open their own PosFixture, prepare its
// store, and drive the desk's dialog in a callback passed to inOutworkOrContracts. Receiving an
// order makes it "returned_ready" and loading it makes it "billed", so a case that starts further
// along prepares the order before opening the desk. A failed QVERIFY or QCOMPARE in a callback
// leaves only that callback, not the slot around it.
class TstExternalOutwork : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theFormStoresARecord_data()
    {
        vendor_visit_cases::theFormStoresARecord_columns();
        // The customer is two spaces, which has to count as no name and show as "Walk-in Client".
        // The margin is the charge less the cost: 4,500 - 2,500 = 2,000.
        QTest::newRow("outwork for a walk-in")
            << int(Outwork) << "  " << 2500.0
            << QStringList{"Outwork Dispatched \u2014 OUT-0001", "Precision Optical & Specialist Lab \u00B7 Margin KES 2,000.00"}
            << QStringList{"Walk-in Client\nLab: Precision Optical & Specialist Lab", "Crankshaft Regrind\nDue: {due}",
                           "Cost 2,500 \u00B7 Charge 4,500\nMargin: KES 2,000", "SENT OUT TO LAB"}
            << QStringList{" Receive & Post Bill", " Load POS"};
        // A loss is no reason to refuse: 4,500 - 5,000 gives a margin of -500, and the order is
        // still stored and offers the same two buttons. The spaces around the name must be gone
        // from the row.
        QTest::newRow("outwork charged below its cost")
            << int(Outwork) << " Otieno Motors " << 5000.0
            << QStringList{"Outwork Dispatched \u2014 OUT-0001", "Precision Optical & Specialist Lab \u00B7 Margin KES -500.00"}
            << QStringList{"Otieno Motors\nLab: Precision Optical & Specialist Lab", "Crankshaft Regrind\nDue: {due}",
                           "Cost 5,000 \u00B7 Charge 4,500\nMargin: KES -500", "SENT OUT TO LAB"}
            << QStringList{" Receive & Post Bill", " Load POS"};
    }
    void theFormStoresARecord() { vendor_visit_cases::theFormStoresARecord(); }

    // The specialist list is the shop's vendors, in the store's order and carrying their ids, and
    // the vendor stored is the one shown; a shop without vendors starts from the sample lab's name,
    // which may be typed over.
    void theVendorIsOneOfTheShops_data()
    {
        QTest::addColumn<QStringList>("vendors");
        QTest::addColumn<QString>("typed"); // typed over the list (none: as it opens)
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("no vendors") << QStringList() << "" << QStringList() << "Precision Optical & Specialist Lab";
        // The typed name has a space at both ends and is expected back without them, in the toast
        // as well as in the store.
        QTest::newRow("no vendors, one typed") << QStringList() << " Nakuru Embroidery Works " << QStringList()
                                               << "Nakuru Embroidery Works";
        // The names are stored with Zebra first and differ in the case of their first letter. Only
        // an order that ignores case puts "acacia" ahead: plain character order would place the
        // capital Z first, and so would the order of storing.
        QTest::newRow("two vendors") << QStringList{"Zebra Board Repairs", "acacia Lens Lab"} << ""
                                     << QStringList{"acacia Lens Lab", "Zebra Board Repairs"} << "acacia Lens Lab";
    }
    void theVendorIsOneOfTheShops()
    {
        QFETCH(QStringList, vendors);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QString, stored);
        PosFixture f;
        QVERIFY(f.open());
        // Maps each vendor's name to the id made for it, so that the id behind a list entry can be
        // compared with the entry's text. It stays empty in the rows without vendors.
        QMap<QString, QString> ids;
        for (const QString& name : vendors) {
            Vendor v;
            v.id = VaultCore::newUuid();
            v.tenant_id = PosFixture::kTenant;
            v.name = name;
            QVERIFY(f.store().upsertVendor(v, false));
            ids.insert(name, v.id);
        }
        inOutworkOrContracts(f, Outwork, [&](QDialog* d) {
            // The specialist list is found by position, as the first combo box of the dialog;
            // another one placed before it would be tested in its stead.
            QComboBox* lab = inputs<QComboBox>(d)[0];
            QVERIFY(lab->isEditable());
            QStringList listed;
            for (int i = 0; i < lab->count(); ++i) {
                listed << lab->itemText(i);
                // The entry's data must be the id of the very vendor named in its text, so a list
                // sorted by name without moving the ids along would fail here.
                QCOMPARE(lab->itemData(i).toString(), ids.value(lab->itemText(i)));
            }
            QCOMPARE(listed, shown);
            // Without vendors there are no entries at all, yet the edit field already holds the
            // sample name; count() and currentText() are therefore checked separately.
            if (shown.isEmpty())
                QCOMPARE(lab->currentText(), QStringLiteral("Precision Optical & Specialist Lab"));
            // Only the text of the edit field is replaced; no entry is added or picked, so what is
            // stored must come from the text.
            if (!typed.isEmpty())
                lab->setEditText(typed);
            typeOutworkOrder(d, QStringLiteral("Otieno Motors"), QString(), QStringLiteral("Crankshaft Regrind"), 2500,
                             4500);
            // Cost and charge are the same in all three rows, 2,500 and 4,500, so the margin stays
            // at 2,000.00 and only the vendor's name varies.
            QCOMPARE(press(d).value(1), stored + QStringLiteral(" \u00B7 Margin KES 2,000.00"));
        });
        QCOMPARE(outworkContractNewest(f.store().getExternalOutworkOrders(PosFixture::kTenant)).specialist_vendor_name, stored);
    }

    void missingDetailsStoreNothing_data()
    {
        vendor_visit_cases::missingDetailsStoreNothing_columns();
        const QStringList outwork{"Missing Outwork Spec", "Describe the item or external lab work."};
        // The customer is filled in and the work is three spaces, so the refusal can only be about
        // the work, and blanks must not pass as a description.
        QTest::newRow("outwork without its work") << int(Outwork) << "Otieno Motors" << "   " << outwork;
    }
    void missingDetailsStoreNothing() { vendor_visit_cases::missingDetailsStoreNothing(); }

    // Work back from the specialist: its cost owed on a vendor bill named in green on the row, or,
    // for work that cost nothing, ready without one; only "Load POS" is left.
    void receivedWorkShowsItsBill_data()
    {
        QTest::addColumn<double>("cost");
        QTest::addColumn<bool>("billed");
        QTest::newRow("cost billed") << 2500.0 << true;
        // A cost of zero must still move the order to "returned_ready", but with an empty bill
        // number and the word "Ready" where the number would stand.
        QTest::newRow("nothing to bill") << 0.0 << false;
    }
    void receivedWorkShowsItsBill()
    {
        QFETCH(double, cost);
        QFETCH(bool, billed);
        PosFixture f;
        QVERIFY(f.open());
        outworkSent(f, QStringLiteral("Achieng Odhiambo"), QString(), cost);
        inOutworkOrContracts(f, Outwork, [&](QDialog* d) {
            const QStringList toast = pressRowReadToast(d, 0, 5, QStringLiteral(" Receive & Post Bill"));
            // Read back after the press, because the bill number exists only from then on; the
            // toast and the cell are then compared with the stored number rather than with a fixed
            // text.
            const ExternalOutworkOrder o = outworkContractNewest(f.store().getExternalOutworkOrders(PosFixture::kTenant));
            QCOMPARE(o.status, QStringLiteral("returned_ready"));
            // Checks both directions at once: a number has to be there when a cost was billed and
            // must be missing when there was none.
            QCOMPARE(o.bill_ref_number.isEmpty(), !billed);
            QCOMPARE(toast, (QStringList{"Outwork Returned \u2014 OUT-0001",
                                         billed ? "Posted Vendor A/P " + o.bill_ref_number
                                                : QStringLiteral("Ready for customer collection")}));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("RETURNED \u00B7 ") + (billed ? o.bill_ref_number : "Ready"));
            QCOMPARE(cellColour(t, 0, 4), QColor("#059669"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{" Load POS"});
        });
    }

    // "Load POS" stores its own order billed (the middle of three, the others untouched), then adds
    // it to the sale once as an untaxed service at the customer's charge, the checkout's name and
    // phone taken from the order where it has them, the draft saved; the desk closes and the page
    // says so. A billed order offers nothing more.
    void loadPosTakesTheOrderToTheSale_data()
    {
        QTest::addColumn<QString>("phone"); // the order's
        QTest::addColumn<bool>("returned");
        QTest::addColumn<QString>("shownPhone");
        QTest::newRow("sent out, with a phone") << "+254722000111" << false << "+254722000111";
        // The order's empty phone must not wipe the one already typed at the checkout, so 0711
        // 222333 stays; in the row above, the order's own number replaces it.
        QTest::newRow("returned, without a phone") << "" << true << "0711 222333";
    }
    void loadPosTakesTheOrderToTheSale()
    {
        QFETCH(QString, phone);
        QFETCH(bool, returned);
        QFETCH(QString, shownPhone);
        PosFixture f;
        QVERIFY(f.open());
        // Three orders are sent so that the one under test sits in the middle. Index 1 is the
        // middle whether a list runs oldest or newest first, so the same index serves for the
        // table row and for the store's list.
        outworkSent(f, QStringLiteral("Baraka Kiptoo"), QStringLiteral("+254733000222"));
        const ExternalOutworkOrder o = outworkSent(f, QStringLiteral("Achieng Odhiambo"), phone);
        outworkSent(f, QStringLiteral("Otieno Motors"), QStringLiteral("+254744000333"));
        // One row loads an order straight from "sent out", the other after its receipt; both must
        // end as "billed".
        if (returned)
            QVERIFY(f.store().receiveOutworkAndPostVendorBill(PosFixture::kTenant, o.id));
        // Taken after the optional receipt, so that the only change left to see between the two
        // lists is the one made by "Load POS".
        const std::vector<ExternalOutworkOrder> before = f.store().getExternalOutworkOrders(PosFixture::kTenant);
        // The checkout starts with another customer's details, which shows whether loading really
        // replaces the name and what it does with the phone.
        f.a().customerNameEdit()->setText(QStringLiteral("Amina Yusuf"));
        f.a().customerPhoneEdit()->setText(QStringLiteral("0711 222333"));
        // Stays false if the press fails, since that check leaves the callback early; the QVERIFY
        // below then ends the test before the cart is read.
        bool closed = false;
        inOutworkOrContracts(f, Outwork, [&](QDialog* d) {
            QVERIFY(pressRowButton(registerTable(d), 1, 5, QStringLiteral(" Load POS"), false));
            // Handles events still waiting after the press, before the dialog's visibility and
            // result are read.
            QCoreApplication::processEvents();
            closed = !d->isVisible() && d->result() == QDialog::Accepted;
        });
        QVERIFY(closed);
        const std::vector<ExternalOutworkOrder> after = f.store().getExternalOutworkOrders(PosFixture::kTenant);
        QCOMPARE(after.size(), std::size_t(3));
        QCOMPARE(after[1].id, o.id);
        QCOMPARE(after[1].status, QStringLiteral("billed"));
        QCOMPARE(after[0].status, before[0].status);
        QCOMPARE(after[2].status, before[2].status);
        QCOMPARE(f.a().cartLines().size(), std::size_t(1));
        const PosCartItem& line = f.a().cartLines()[0];
        // The cart line's id is "out_" followed by the order's id, which ties the line to its
        // order; the draft is searched for the same text further down.
        QCOMPARE(line.item.id, QStringLiteral("out_") + o.id);
        QCOMPARE(line.item.name, QStringLiteral("Progressive Lens Glazing [OUT-0002]"));
        QCOMPARE(line.item.unit, QStringLiteral("service"));
        QCOMPARE(line.item.unit_price, 4500.0);
        // The specialist's cost travels with the line, so the sale still carries the order's
        // margin: 4,500 - 2,500 = 2,000.
        QCOMPARE(line.item.cost_price, 2500.0);
        QCOMPARE(line.qty, 1.0);
        QVERIFY(!line.item.is_taxable && !line.item.track_inventory && line.item.is_active);
        QCOMPARE(f.a().customerNameEdit()->text(), QStringLiteral("Achieng Odhiambo"));
        QCOMPARE(f.a().customerPhoneEdit()->text(), shownPhone);
        QVERIFY(f.store().getSecret(QStringLiteral("pos_cart_draft")).contains(QStringLiteral("out_") + o.id));
        // The toasts are joined with a bar so that title and text are matched as one neighbouring
        // pair, wherever the pair stands among the other toasts.
        QVERIFY(f.toasts().join(u'|').contains(QStringLiteral("Outwork Order Loaded to POS|OUT-0002 \u00B7 Achieng Odhiambo")));
        // The desk is opened afresh, so the missing buttons follow from the stored status and not
        // from what the closed dialog last showed.
        inOutworkOrContracts(f, Outwork, [&](QDialog* d) {
            QCOMPARE(rowButtonTexts(registerTable(d), 1, 5, false), QStringList());
        });
    }

    // The sale screen as the cashier then finds it: the service line in the cart, the order's
    // customer in the checkout.
    void theSaleAfterLoadPosAsShown()
    {
        PosFixture f;
        QVERIFY(f.open());
        // The cloth is stored as an item but never added to the sale, so the cart checked below
        // must hold the glazing alone. The catalogue is reloaded because the item is stored after
        // the page was opened.
        f.item(QStringLiteral("Lens Cleaning Cloth"), 250);
        f.page().reloadCatalog();
        const ExternalOutworkOrder o = outworkSent(f, QStringLiteral("Achieng Odhiambo"), QStringLiteral("+254722000111"));
        f.page().resize(1366, 768);
        f.page().show();
        // The picture is taken of the page as shown on screen, so the test goes on only once the
        // window system has exposed it.
        QVERIFY(QTest::qWaitForWindowExposed(&f.page()));
        inOutworkOrContracts(f, Outwork, [&](QDialog* d) {
            QVERIFY(pressRowButton(registerTable(d), 0, 5, QStringLiteral(" Load POS"), false));
        });
        // Keeps the event loop running for a moment, giving the closed dialog and the changed cart
        // time to be repainted before the grab.
        QTest::qWait(100);
        QCOMPARE(f.cart(), QStringList{"Progressive Lens Glazing [OUT-0001] x1"});
        QCOMPARE(f.a().customerNameEdit()->text(), QStringLiteral("Achieng Odhiambo"));
        QVERIFY(saveShotIfAsked(grabAsShown(&f.page()), "industry-outwork-loaded-sale.png"));
    }

    void refusedStepsChangeNothing_data()
    {
        vendor_visit_cases::refusedStepsChangeNothing_columns();
        const QStringList notSaved{"Not saved", "The change could not be stored."};
        // The second value is "dispatch" or the exact text of a row button, leading space
        // included. The third names what stands in the way and is empty here, and the last is the
        // toast expected.
        QTest::newRow("outwork dispatch without a vendor") << int(Outwork) << "dispatch" << "" << notSaved;
        QTest::newRow("outwork received back once gone") << int(Outwork) << " Receive & Post Bill" << "gone"
                                                         << recordChangedToast();
        // Loading stores the order as billed before it touches the cart, so a billing that cannot
        // be stored has to stop the load with the same "Not saved" toast as a failed dispatch.
        QTest::newRow("outwork loaded, its billing not stored") << int(Outwork) << " Load POS" << "writes" << notSaved;
        QTest::newRow("outwork loaded while the sale is paid")
            << int(Outwork) << " Load POS" << "paying"
            << QStringList{"Sale Being Paid",
                           "Finish or cancel the payment first: the cart cannot change while its sale is being paid."};
    }
    void refusedStepsChangeNothing() { vendor_visit_cases::refusedStepsChangeNothing(); }

    void viewOnlyDisablesEveryRowButton_data()
    {
        vendor_visit_cases::viewOnlyDisablesEveryRowButton_columns();
        // Both buttons need a row, because an order still out at the lab offers the two side by
        // side.
        QTest::newRow("outwork receipt") << int(Outwork) << " Receive & Post Bill";
        QTest::newRow("outwork to the sale") << int(Outwork) << " Load POS";
    }
    void viewOnlyDisablesEveryRowButton() { vendor_visit_cases::viewOnlyDisablesEveryRowButton(); }
};

} // namespace zuvenika::test::vendor_visit_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::vendor_visit_cases::TstExternalOutwork)
#include "tst_externaloutwork.moc"
