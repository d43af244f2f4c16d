// Scanned codes in the screen's order (variant code, item code, serial number, scale label) and
// the checks every addition passes: serial numbers sold, in stock or already in the cart, weighed
// lines merged, batch expiry, and the operator's checkout right.
#include "TestRegistry.h"
#include "PosFixture.h"
#include "KeyboardTyping.h"
#include "RawSqlite.h"

#include "store/sales/SerialUnitRecord.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

ProductVariant scanVariant(const QString& id, const QString& name, const QString& barcode, const QString& sku,
                           double price)
{
    ProductVariant v;
    v.id = id;
    v.name = name;
    v.barcode = barcode;
    v.sku = sku;
    v.unit_price = price;
    return v;
}

// The shop every scan row runs against (items listed here in name order).
void stockTheCounter(PosFixture& f)
{
    // Its barcode is the later item's variant SKU: the earlier item wins.
    f.item("Alpha Cable", 300, [](InventoryItem& i) { i.barcode = "X-100"; });
    // Its own SKU is its variant's barcode: the variant wins within the item.
    f.item("Beta Pack", 90, [](InventoryItem& i) {
        i.sku = "BP-1";
        i.variants = {scanVariant("v-bp6", "Six", "BP-1", "", 95)};
    });
    f.item("Beef", 800, [](InventoryItem& i) {
        i.sku = "00123";
        i.unit = "kg";
        i.expiry_date = "2026-03-01"; // a weighed line is never asked about its batch
    });
    f.item("Milk", 65, [](InventoryItem& i) { i.sku = "MILK500"; });
    f.item("Phone", 14500, [](InventoryItem& i) {
        i.id = "phone";
        i.track_serials = true;
        i.variants = {scanVariant("v-blue", "Blue", "", "PH-B", 14500)};
    });
    f.item("Shirt", 450, [](InventoryItem& i) {
        i.variants = {scanVariant("v-10", "Size 10", "SH-10", "SHS10", 450),
                      scanVariant("v-14", "Size 14", "", "SHS14", 520)};
    });
    f.item("Zeta Cable", 350, [](InventoryItem& i) {
        i.variants = {scanVariant("v-z", "Long", "", "X-100", 350)};
    });
    VaultCore& db = f.store();
    QCOMPARE(db.registerSerialUnits(PosFixture::kTenant, "phone", "v-blue",
                                    {"IMEI-1", "IMEI-2", "IMEI-SOLD", "IMEI-OLD", "IMEI-LOST"}, 12, false),
             5);
    // Units sold on a receipt with 10 days of warranty left, on no known receipt, and one gone back
    // to the supplier.
    RawSqlite raw(f.dbPath());
    QVERIFY(raw.exec("UPDATE product_serials SET status = 'sold', sold_doc_number = 'RCP-202602-0007', "
                     "warranty_expires_at = '2026-03-20T10:00:00.000Z' WHERE serial_number = 'IMEI-SOLD';"));
    QVERIFY(raw.exec("UPDATE product_serials SET status = 'sold', sold_doc_number = '', "
                     "warranty_expires_at = '2026-03-20' WHERE serial_number = 'IMEI-OLD';"));
    QVERIFY(raw.exec("UPDATE product_serials SET status = 'returned_to_vendor', sold_doc_number = 'RCP-1', "
                     "warranty_expires_at = '2027-01-01' WHERE serial_number = 'IMEI-LOST';"));
    f.page().reloadCatalog();
}

} // namespace

class TstPosScanning : public QObject
{
    Q_OBJECT

private slots:
    void scannedCodes_data()
    {
        QTest::addColumn<QStringList>("codes");   // scanned one after the other
        QTest::addColumn<bool>("consumed");       // what the last scan answered
        QTest::addColumn<QStringList>("cart");
        QTest::addColumn<QStringList>("toasts"); // of the last scan, title then detail; one that lands says nothing
        QTest::newRow("item SKU, blanks and case aside")
            << QStringList{"  milk500 "} << true << QStringList{"Milk x1"} << QStringList();
        QTest::newRow("the same variant twice makes one line")
            << QStringList{"SH-10", "shs10"} << true << QStringList{"Shirt (Size 10) x2"}
            << QStringList();
        QTest::newRow("an earlier item's barcode before a later variant's SKU")
            << QStringList{"X-100"} << true << QStringList{"Alpha Cable x1"}
            << QStringList();
        QTest::newRow("a variant before its own item's code")
            << QStringList{"BP-1"} << true << QStringList{"Beta Pack (Six) x1"}
            << QStringList();
        QTest::newRow("two serials of one variant")
            << QStringList{"IMEI-1", "imei-2"} << true << QStringList{"Phone (Blue) x2 [IMEI-1,IMEI-2]"}
            << QStringList();
        QTest::newRow("a serial already in the cart")
            << QStringList{"IMEI-1", "Imei-1"} << true << QStringList{"Phone (Blue) x1 [IMEI-1]"}
            << QStringList{"Serial Already in Cart", "IMEI / Serial IMEI-1 is already in the current cart."};
        // The unit's own item name, which the store gives with its variant.
        QTest::newRow("sold, under warranty")
            << QStringList{"IMEI-SOLD"} << true << QStringList()
            << QStringList{"Serial / IMEI Already Sold",
                           "Phone (Blue) (IMEI-SOLD) was already sold on RCP-202602-0007 \u2022 Under Warranty (10d left)."};
        QTest::newRow("sold on no known receipt")
            << QStringList{"IMEI-OLD"} << true << QStringList()
            << QStringList{"Serial / IMEI Already Sold",
                           "Phone (Blue) (IMEI-OLD) was already sold on a previous receipt \u2022 Under Warranty (10d left)."};
        QTest::newRow("out of stock otherwise, no warranty part")
            << QStringList{"IMEI-LOST"} << true << QStringList()
            << QStringList{"Serial / IMEI Already Sold", "Phone (Blue) (IMEI-LOST) was already sold on RCP-1."};
        QTest::newRow("two weight labels merge to three decimals")
            << QStringList{"2100123007557", "210012301250"} << true << QStringList{"Beef x2.005"}
            << QStringList();
        QTest::newRow("unknown code") << QStringList{"999999"} << false << QStringList() << QStringList();
        QTest::newRow("label of no item") << QStringList{"2100999012507"} << false << QStringList() << QStringList();
        QTest::newRow("blank") << QStringList{"   "} << false << QStringList() << QStringList();
    }
    void scannedCodes()
    {
        QFETCH(QStringList, codes);
        QFETCH(bool, consumed);
        PosFixture f;
        QVERIFY(f.open());
        stockTheCounter(f);
        PosPage& page = f.page();
        bool answer = false;
        for (const QString& code : codes) {
            f.clearToasts();
            answer = page.handleScannedCode(code);
        }
        QCOMPARE(answer, consumed);
        QTEST(f.cart(), "cart");
        QTEST(f.toasts(), "toasts");
        // The line the last scan landed on is the cart's current line, marked in place.
        if (consumed && !f.cart().isEmpty() && f.toasts().isEmpty())
            QCOMPARE(f.a().cartTable()->currentIndex().row(), int(f.a().cartLines().size()) - 1);
    }

    // An unknown code's warning is still there when the next scan lands a line: the cashier reads
    // it while scanning on, and no notice of the landed line takes its place or covers the line.
    void unknownCodeWarningOutlivesTheNextScan()
    {
        PosFixture f;
        QVERIFY(f.open());
        stockTheCounter(f);
        PosPage& page = f.page();
        f.clearToasts();
        page.takeScannedCode("999999");
        page.takeScannedCode("milk500");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // notices replaced go now
        QCOMPARE(f.toasts(), (QStringList{"Unknown barcode", "No product has the code 999999."}));
        QCOMPARE(f.cart(), QStringList{"Milk x1"});
    }

    // An item with variants opens the picker and says nothing itself; cancelling it adds nothing.
    void itemWithVariantsAsksWhich_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QStringList>("cart");
        QTest::newRow("chosen") << true << QStringList{"Shirt (Size 14) x1"};
        QTest::newRow("cancelled") << false << QStringList();
    }
    void itemWithVariantsAsksWhich()
    {
        QFETCH(bool, choose);
        PosFixture f;
        QVERIFY(f.open());
        f.item("Shirt", 450, [](InventoryItem& i) {
            i.sku = "SHIRT";
            i.variants = {scanVariant("v-10", "Size 10", "", "", 450), scanVariant("v-14", "Size 14", "", "", 520)};
        });
        PosPage& page = f.page();
        f.clearToasts();
        QStringList rows;
        PosFixture::answerNextDialog([&](QWidget* modal) {
            auto* table = modal->findChild<QTableWidget*>();
            for (int r = 0; r < table->rowCount(); ++r)
                rows << table->item(r, 0)->text() + u'|' + table->item(r, 2)->text() + u'|'
                        + table->cellWidget(r, 3)->findChild<QLabel*>()->text();
            if (choose)
                table->cellWidget(1, 3)->findChild<QPushButton*>()->click();
            else
                qobject_cast<QDialog*>(modal)->reject();
        });
        QVERIFY(page.handleScannedCode("shirt"));
        QCOMPARE(rows, (QStringList{"Size 10|0 pcs|KES 450.00", "Size 14|0 pcs|KES 520.00"}));
        QTEST(f.cart(), "cart");
        QCOMPARE(f.toasts(), QStringList());
    }

    // A serial asked for: picked from the units in stock of the item and variant not yet in the
    // cart, or typed, when it is an in-stock unit of that same item and variant.
    void serialAskedFor_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("cart");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<bool>("completion"); // the picker completes what is typed (as it may, in time)
        const QStringList offered{"IMEI-A2"};
        QTest::newRow("picked") << "IMEI-A2" << offered << QStringList{"Radio x2 [IMEI-A1,IMEI-A2]"} << QStringList() << true;
        QTest::newRow("typed, in stock, any case") << "imei-a2" << offered << QStringList{"Radio x2 [IMEI-A1,IMEI-A2]"}
                                                   << QStringList() << true;
        QTest::newRow("typed, of another item")
            << "IMEI-T1" << offered << QStringList{"Radio x1 [IMEI-A1]"}
            << QStringList{"Serial Not In Stock", "IMEI / Serial IMEI-T1 is not an in-stock unit of Radio."} << true;
        QTest::newRow("typed, unknown") << "NOPE-9" << offered << QStringList{"Radio x1 [IMEI-A1]"}
                                        << QStringList{"Serial Not In Stock",
                                                       "IMEI / Serial NOPE-9 is not an in-stock unit of Radio."} << true;
        QTest::newRow("typed, already in the cart")
            << "imei-a1" << offered << QStringList{"Radio x1 [IMEI-A1]"}
            << QStringList{"Serial Already in Cart", "IMEI / Serial imei-a1 is already in the current cart."} << true;
        QTest::newRow("left empty") << "   " << offered << QStringList{"Radio x1 [IMEI-A1]"} << QStringList() << true;
        QTest::newRow("typed in another case, not completed")
            << "imei-a2" << offered << QStringList{"Radio x2 [IMEI-A1,IMEI-A2]"} << QStringList() << false;
    }
    void serialAskedFor()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, offered);
        QFETCH(bool, completion);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem radio = f.item("Radio", 2500, [](InventoryItem& i) { i.track_serials = true; });
        const InventoryItem tv = f.item("TV", 32000, [](InventoryItem& i) { i.track_serials = true; });
        QCOMPARE(f.store().registerSerialUnits(PosFixture::kTenant, radio.id, QString(), {"IMEI-A1", "IMEI-A2"}, 0, false), 2);
        QCOMPARE(f.store().registerSerialUnits(PosFixture::kTenant, tv.id, QString(), {"IMEI-T1"}, 0, false), 1);
        PosPage& page = f.page();
        QVERIFY(page.handleScannedCode("IMEI-A1"));
        f.clearToasts();
        QStringList shown;
        PosFixture::answerNextDialog([&](QWidget* modal) {
            auto* input = qobject_cast<QInputDialog*>(modal);
            shown = input->comboBoxItems();
            if (QComboBox* picker = input->findChild<QComboBox*>(); picker && !completion)
                picker->setCompleter(nullptr);
            input->setTextValue(answer);
            input->accept();
        });
        // Plus on the serial line asks for the next unit (the quantity is the number of serials).
        f.a().cartButton(0, CartTableModel::Plus);
        QCOMPARE(shown, offered);
        QTEST(f.cart(), "cart");
        QTEST(f.toasts(), "toasts");
    }

    // Minus on a serial line gives its last serial back with the unit.
    void minusDropsASerial()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem radio = f.item("Radio", 2500, [](InventoryItem& i) { i.track_serials = true; });
        QCOMPARE(f.store().registerSerialUnits(PosFixture::kTenant, radio.id, QString(), {"R1", "R2"}, 0, false), 2);
        PosPage& page = f.page();
        QVERIFY(page.handleScannedCode("R1"));
        QVERIFY(page.handleScannedCode("R2"));
        f.a().cartButton(0, CartTableModel::Minus);
        QCOMPARE(f.cart(), QStringList{"Radio x1 [R1]"});
        QVERIFY(!f.a().cartButtons(0, 1).buttons.value(1).enabled); // no typed quantity on a serial line
        f.a().cartButton(0, CartTableModel::Minus);
        QCOMPARE(f.cart(), QStringList());
    }

    // Batch expiry from today (2026-03-10): an expired batch asks first, a near one warns.
    void batchExpiry_data()
    {
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<int>("answer"); // to the expired-batch box; 0 when none may show
        QTest::addColumn<QStringList>("cart");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<QString>("question");
        const QString asked = "Amoxil 250mg [Batch B-77] expired on 2026-03-09.\n\n"
                              "Do you really want to add an expired batch to this sale?";
        QTest::newRow("expired, cancelled") << "2026-03-09" << int(QMessageBox::Cancel) << QStringList()
                                            << QStringList() << asked;
        QTest::newRow("expired, confirmed") << "2026-03-09" << int(QMessageBox::Yes) << QStringList{"Amoxil 250mg x1"}
                                            << QStringList() << asked;
        QTest::newRow("expiring today")
            << "2026-03-10" << 0 << QStringList{"Amoxil 250mg x1"}
            << QStringList{"Near-Expiry Batch (FEFO)",
                           "Amoxil 250mg expires in 0 day(s) (2026-03-10). Sell oldest stock first."}
            << QString();
        QTest::newRow("in 30 days")
            << "2026-04-09T00:00:00Z" << 0 << QStringList{"Amoxil 250mg x1"}
            << QStringList{"Near-Expiry Batch (FEFO)",
                           "Amoxil 250mg expires in 30 day(s) (2026-04-09T00:00:00Z). Sell oldest stock first."}
            << QString();
        QTest::newRow("in 31 days") << "2026-04-10" << 0 << QStringList{"Amoxil 250mg x1"} << QStringList() << QString();
        QTest::newRow("month 13 is no date") << "2026-13-01" << 0 << QStringList{"Amoxil 250mg x1"} << QStringList()
                                             << QString();
    }
    void batchExpiry()
    {
        QFETCH(QString, expiry);
        QFETCH(int, answer);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem drug = f.item("Amoxil 250mg", 120, [&](InventoryItem& i) {
            i.expiry_date = expiry;
            i.batch_number = "B-77";
            i.stock_qty = 0; // no stock check when adding
        });
        PosPage& page = f.page();
        f.clearToasts();
        QString shownQuestion;
        if (answer != 0)
            PosFixture::answerNextDialog([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                shownQuestion = box->windowTitle() + u'|' + box->text();
                QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
                box->button(QMessageBox::StandardButton(answer))->click();
            });
        const bool added = page.addProductToCart(drug, nullptr, QString());
        QTEST(f.cart(), "cart");
        QCOMPARE(added, !f.cart().isEmpty());
        QTEST(f.toasts(), "toasts");
        QFETCH(QString, question);
        QCOMPARE(shownQuestion, question.isEmpty() ? QString() : QStringLiteral("Expired Batch Alert (FEFO Protection)|") + question);
    }

    // Codes sent into the search field at a scanner's pace (4 ms a key, Enter at once), or typed at
    // a person's (180 ms a key), with the keyboard's own times on the keys: a scan nobody has is
    // named and leaves the field empty, so the next scan is read on its own, even while the screen
    // is still busy with the line the last one added; a typed search keeps its text and says nothing.
    void scansIntoTheSearchField_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("scanned");
        QTest::addColumn<QStringList>("cart");
        QTest::addColumn<QStringList>("warnings"); // every warning detail, in order
        QTest::addColumn<QString>("left");         // the field's text at the end
        QTest::newRow("unknown then known")
            << QStringList{"6169999999999", "6161100140018"} << true << QStringList{"Milk x1"}
            << QStringList{"No product has the code 6169999999999."} << QString();
        QTest::newRow("known then unknown")
            << QStringList{"6161100140018", "6169999999999"} << true << QStringList{"Milk x1"}
            << QStringList{"No product has the code 6169999999999."} << QString();
        QTest::newRow("two unknown")
            << QStringList{"6169999999999", "6160000000042"} << true << QStringList()
            << QStringList{"No product has the code 6169999999999.", "No product has the code 6160000000042."}
            << QString();
        QTest::newRow("a typed search") << QStringList{"zzzz"} << false << QStringList() << QStringList() << "zzzz";
    }
    void scansIntoTheSearchField()
    {
        QFETCH(QStringList, codes);
        QFETCH(bool, scanned);
        PosFixture f;
        QVERIFY(f.open());
        f.item("Milk", 65, [](InventoryItem& i) { i.barcode = "6161100140018"; });
        f.item("Soap", 180);
        PosPage& page = f.page();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QLineEdit* search = f.a().searchEdit();
        page.focusScannerInput();
        QStringList warnings;
        for (const QString& code : codes) {
            f.clearToasts();
            QCOMPARE(QApplication::focusWidget(), search);
            QVERIFY(scanned ? test::KeyboardTyping::scan(code) : test::KeyboardTyping::byHand(code, Qt::Key_Return));
            const QStringList shown = f.toasts();
            for (int i = 0; i + 1 < shown.size(); ++i)
                if (shown.at(i) == QLatin1String("Unknown barcode"))
                    warnings << shown.at(i + 1);
        }
        QTEST(f.cart(), "cart");
        QTEST(warnings, "warnings");
        QTEST(search->text(), "left");
    }

    // A view-only operator scanning a valid scale label or an item code is refused and the cart
    // stays as it is; an invalid label still answers false without a word.
    void viewOnlyScans_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("consumed");
        QTest::addColumn<QStringList>("toasts");
        const QStringList refused{"View-only access",
                                  "Your current role can browse prices and stock, but cannot ring up sales."};
        QTest::newRow("scale label") << "2100123012507" << true << refused;
        QTest::newRow("item code") << "MILK500" << true << refused;
        QTest::newRow("invalid label") << "2100123000007" << false << QStringList();
    }
    void viewOnlyScans()
    {
        QFETCH(QString, code);
        QFETCH(bool, consumed);
        PosFixture f;
        QVERIFY(f.open());
        f.item("Beef", 800, [](InventoryItem& i) { i.sku = "00123"; });
        f.item("Milk", 65, [](InventoryItem& i) { i.sku = "MILK500"; });
        QVERIFY(f.operateAs({{"pos.checkout", AccessLevel::ViewOnly}}));
        PosPage& page = f.page();
        f.clearToasts();
        QCOMPARE(page.handleScannedCode(code), consumed);
        QCOMPARE(f.cart(), QStringList());
        QTEST(f.toasts(), "toasts");
    }
};

ZUVENIKA_TEST_MAIN(TstPosScanning)
#include "tst_posscanning.moc"
