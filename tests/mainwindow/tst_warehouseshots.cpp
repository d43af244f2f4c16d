// The warehouse registers as a user sees them over the window: landed costs, bins and picking
// slips, stock locations and equipment hire at their own size and at 1366 x 768, and embedded in
// the module view; no shown button, list box or label cut short; and a page of the picking slip.
// The pictures are saved when ZUVENIKA_SHOTS_OUT names a folder.
#include "TestRegistry.h"
#include "MainWindowTestAccess.h"
#include "ModuleDriver.h"
#include "OutputReaders.h"
#include "RecordBuilders.h"
#include "ShotsOut.h"
#include "WindowFixture.h"
#include "../pages/pos/DeskAnswers.h"

#include "mainwindow/MainWindow.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/warehouse/BinPickingStudioDialog.h"
#include "store/families/contracts/EquipmentRentalContract.h"
#include "store/families/warehouse/LandedCostShipment.h"
#include "store/families/warehouse/WarehouseLocation.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// One row per warehouse register, so that a single test body can open each of them, either as its
// own dialog or inside the window.
struct Register
{
    // Also names the test rows and the saved pictures, and is passed to launchEmbeddedModule(), so
    // it has to be unique.
    const char* key;
    // Used both to launch the embedded module and to wait for it in whenEmbedded(), so the two
    // agree by construction.
    const char* title;
    // A pointer to a member function of InventoryPage, called on the window's own inventory page.
    void (InventoryPage::*open)();
};

// registersAsShown_data() walks this table, so a new entry gets its four rows without further
// changes.
const Register kRegisters[] = {
    {"landed", "Import / Shipment Landed-Cost & Customs Duty Apportionment (LC)",
     &InventoryPage::openLandedCostStudioDialog},
    {"bins", "Warehouse Bin / Aisle / Shelf Locations & Sorted Picking Slip Studio",
     &InventoryPage::openBinPickingStudioDialog},
    {"locations", "Multi-Warehouse / Store Locations & Inter-Location Stock Balances (LOC)",
     &InventoryPage::openWarehouseLocationsDialog},
    {"rentals", "Equipment Rental, Hire-Out & Security Deposit Ledger (RNT)",
     &InventoryPage::openEquipmentRentalsDialog},
};

// A shop with stock, bins, a received shipment, a moved quantity and two hires, one returned.
void stockTheWarehouse(VaultDatabase& db)
{
    const QString t = WindowFixture::kTenantId;
    const struct
    {
        const char* name;
        const char* sku;
        const char* bin;
        double stock;
    } rows[] = {{"Marquee Tent 10x20m", "TNT-20", "A1-R2-S3", 6},
                {"Plastic Chairs (White)", "CHR-W", "A1-R1-S1", 400},
                {"Solar Water Pump 1HP", "PMP-1", "B3-R1-S2", 12},
                {"Cement 50kg Bag", "CEM-50", "", 180}};
    // The ids follow the order of the rows above: 0 tent, 1 chairs, 2 pump, 3 cement. The
    // shipment, the transfer and the hires pick items by these positions, so reordering the rows
    // changes what is received, moved and hired.
    QStringList ids;
    for (const auto& r : rows) {
        InventoryItem it = makeItem(t, QString(), r.name, r.stock, 2500, 1800);
        it.sku = r.sku;
        db.upsertInventoryItem(it, false);
        db.setItemBinLocation(t, it.id, r.bin);
        ids << it.id;
    }
    LandedCostShipment s;
    s.supplier_name = "Guangzhou Pump Works";
    s.freight_cost = 18000;
    s.customs_duty_cost = 24000;
    s.clearing_and_insurance_cost = 8000;
    // 50 pumps at 1200 are 60000 and 20 bags of cement at 2000 are 40000. Freight, duty and
    // clearing add 50000 to these 100000 of goods.
    for (int i : {2, 3}) {
        LandedCostLine l;
        l.item_id = ids[i];
        l.qty_received = i == 2 ? 50 : 20;
        l.fob_unit_cost = i == 2 ? 1200 : 2000;
        s.lines.append(l);
    }
    db.receiveLandedCostShipment(t, s, nullptr);
    // Must come before the transfer, which takes places[0] and places[1] without a check and so
    // needs at least two locations.
    db.ensureDefaultWarehouseLocations(t);
    const std::vector<WarehouseLocation> places = db.getWarehouseLocations(t);
    db.transferBetweenLocations(t, places[0].id, places[1].id, ids[3], 60, "Backroom", nullptr, nullptr);
    // 2 of the 6 tents and 150 of the 400 chairs go out. Only the chairs come back, so the
    // register shows one open and one returned hire.
    for (int i : {0, 1}) {
        EquipmentRentalContract c;
        c.customer_name = i == 0 ? "Amani Weddings & Events" : "St. Mary's Harambee";
        c.item_id = ids[i];
        c.qty_rented = i == 0 ? 2 : 150;
        c.daily_rate = i == 0 ? 1500 : 20;
        c.days_booked = 3;
        c.security_deposit = 5000;
        db.checkoutEquipmentRental(t, c, "M-Pesa");
        if (i == 1)
            db.checkinEquipmentRental(t, c.id, 300, QString());
    }
}

} // namespace

// Every test builds its own stocked shop through stockTheWarehouse(), then measures the controls
// for cut text and saves a picture if asked.
class TstWarehouseShots : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void registersAsShown_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("laptop");   // the dialog (or, embedded, the window) at 1366 x 768
        QTest::addColumn<bool>("embedded"); // inside the window's module view
        // Four registers in four settings give 16 rows. The row name, such as bins-embedded-1366,
        // becomes part of the picture's file name.
        for (int i = 0; i < int(std::size(kRegisters)); ++i) {
            const QString key = QString::fromLatin1(kRegisters[i].key);
            QTest::newRow(qPrintable(key)) << i << false << false;
            QTest::newRow(qPrintable(key + "-1366")) << i << true << false;
            QTest::newRow(qPrintable(key + "-embedded")) << i << false << true;
            QTest::newRow(qPrintable(key + "-embedded-1366")) << i << true << true;
        }
    }
    void registersAsShown()
    {
        QFETCH(int, which);
        QFETCH(bool, laptop);
        QFETCH(bool, embedded);
        const Register& reg = kRegisters[which];
        Theme::apply(*qApp, false);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        stockTheWarehouse(f.store());
        MainWindow w(&f.store(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        // Embedded, it is the window that gets the laptop size, set before it is shown. A register
        // in its own dialog is resized in the look callback instead, since it does not exist yet.
        if (embedded && laptop)
            w.resize(1366, 768);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.switchToPage("inventory"));
        InventoryPage* page = a.inventoryPage();

        // A starting value that cannot pass: if the register never opens and the callback never
        // runs, the final comparison with an empty string fails.
        QString cut = QStringLiteral("not shown");
        const QString shot = QStringLiteral("warehouse-%1.png").arg(QTest::currentDataTag());
        const auto look = [&](QDialog* d) {
            if (laptop && !embedded)
                d->resize(1366, 768);
            QTest::qWait(150);
            cut = firstCutControl(embedded ? static_cast<QWidget*>(&w) : d); // embedded: the whole window
            if (!embedded)
                QVERIFY(d->width() <= 1366 && d->height() <= 768);
            QVERIFY(saveShotIfAsked(grabAsShown(embedded ? static_cast<QWidget*>(&w) : d), shot));
            // Closes the register from inside the callback, so that a modal open() can return to
            // the test.
            d->reject();
        };
        const std::function<void()> open = [&] { (page->*reg.open)(); };
        if (embedded) {
            // In both branches the callback is registered before the register opens, because
            // opening a modal dialog does not return until it is closed.
            whenEmbedded(a.moduleViewHost(), reg.title, look);
            w.launchEmbeddedModule(reg.key, reg.title, open, false);
        } else {
            answerWhen<QDialog>(look);
            open();
        }
        QCOMPARE(cut, QString());
    }

    // A page of the slip as the picker gets it.
    void pickingSlipPage()
    {
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        stockTheWarehouse(f.store());
        QWidget page;
        QTemporaryDir dir;
        const QString path = dir.filePath("slip.pdf");
        // The dialog is declared after its parent page and so is destroyed first. Otherwise the
        // page would try to delete an object on the stack.
        BinPickingStudioDialog studio(f.store(), f.store().getInventoryItems(WindowFixture::kTenantId, false), &page);
        QVERIFY(studio.writeSlip(path));
        // The four stocked items, one of them without a bin, must fit on a single page.
        QCOMPARE(pdfPages(path), 1);
        QVERIFY(saveShotIfAsked(pdfPageImage(path, 1, 96), "warehouse-picking-slip.png"));
    }
};

ZUVENIKA_TEST_MAIN(TstWarehouseShots)
#include "tst_warehouseshots.moc"
