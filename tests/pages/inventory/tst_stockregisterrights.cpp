// What the production, loadout and write-off registers share: a role below full stock access sees
// them view-only and writes nothing even with the button forced; a stored list that cannot be read
// is reported and offers no writes (and stays as it was); a number is never given twice after a
// record is lost from the list.
#include "TestRegistry.h"
#include "InventoryFixture.h"
#include "RegisterFormFinder.h"
#include "StockDialogDriver.h"

#include <QTableView>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

struct StockRegister
{
    void (InventoryPage::*open)();
    const char* action; // the action button's text
    const char* prefix; // the stored list's key prefix
    const char* code;   // the numbers' code
};

const StockRegister kRegisters[] = {
    {&InventoryPage::openProductionBatchesDialog, "Execute Multi-Material Batch", "production_batches_", "MFG"},
    {&InventoryPage::openConsignmentLoadoutDialog, "Dispatch Loadout", "consignment_loadouts_", "CSG"},
    {&InventoryPage::openStockWastageDialog, "Record Write-Off", "stock_wastage_", "WST"},
};

} // namespace

class TstStockRegisterRights : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;
    InventoryItem soap;
    InventoryItem caustic;

    const StockRegister& current()
    {
        QFETCH(int, which);
        return kRegisters[which];
    }
    QString key(const StockRegister& r) { return QLatin1String(r.prefix) + InventoryFixture::kTenant; }
    // Runs the register's action on the form as it opens (a loadout also needs its party).
    void act(QDialog* d, const StockRegister& r)
    {
        if (QLineEdit* party = editWithPlaceholder(d, "Sales Agent or Supplier Name")) {
            party->setText("Otieno");
            boxWithPrefix(d, "Quantity")->setValue(5);
        }
        clearToastsOn(d);
        buttonWith(d, QLatin1String(r.action))->click();
    }
    void withRegister(const StockRegister& r, const std::function<void(QDialog*)>& body)
    {
        QVERIFY(whileDialogShows([&] { (f->page().*r.open)(); }, body));
    }
    static QString newestNumber(QDialog* d)
    {
        return cellText(registerTable(d), 0, 0);
    }
    void rows()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("production") << 0;
        QTest::newRow("loadouts") << 1;
        QTest::newRow("write-offs") << 2;
    }

private slots:
    void init()
    {
        f = std::make_unique<InventoryFixture>();
        QVERIFY(f->open());
        soap = f->item("Bar Soap");
        caustic = f->item("Caustic Soda");
    }
    void cleanup()
    {
        dropDeskAnswers();
        f.reset();
    }

    void viewOnlyWritesNothing_data() { rows(); }
    void viewOnlyWritesNothing()
    {
        const StockRegister& r = current();
        QVERIFY(f->operateAs({{"inventory.stock_adjust", AccessLevel::ViewOnly}}));
        withRegister(r, [&](QDialog* d) {
            QPushButton* action = buttonWith(d, QLatin1String(r.action));
            QVERIFY(!action->isEnabled());
            QCOMPARE(action->toolTip(), QStringLiteral("View-only access for your current role"));
            action->setEnabled(true);
            act(d, r);
            QVERIFY(d->isVisible());
            QCOMPARE(toastTextsOn(d).value(0), QStringLiteral("Restricted"));
        });
        QVERIFY(f->store().getSecret(key(r)).isEmpty());
        QCOMPARE(f->stored(soap.id).stock_qty + f->stored(caustic.id).stock_qty, 100.0);
    }

    void unreadableListOffersNoWrites_data() { rows(); }
    void unreadableListOffersNoWrites()
    {
        const StockRegister& r = current();
        QVERIFY(f->store().setSecret(key(r), "{not json"));
        withRegister(r, [&](QDialog* d) {
            QTRY_COMPARE(toastTextsOn(d).value(0), QStringLiteral("Records unreadable"));
            QVERIFY(toastTextsOn(d).value(1).contains(QLatin1String(r.prefix)));
            QCOMPARE(rowCount(registerTable(d)), 0);
            QPushButton* action = buttonWith(d, QLatin1String(r.action));
            QVERIFY(!action->isEnabled());
            action->setEnabled(true); // the store refuses all the same
            act(d, r);
            QVERIFY(toastTextsOn(d).join(u' ').contains(QLatin1String("could not be read")));
        });
        QCOMPARE(f->store().getSecret(key(r)), QStringLiteral("{not json"));
        QCOMPARE(f->stored(soap.id).stock_qty + f->stored(caustic.id).stock_qty, 100.0);
    }

    void numbersNeverRepeat_data() { rows(); }
    void numbersNeverRepeat()
    {
        const StockRegister& r = current();
        withRegister(r, [&](QDialog* d) {
            act(d, r);
            act(d, r);
            QCOMPARE(newestNumber(d), QLatin1String(r.code) + "-0002");
        });
        QVERIFY(f->store().setSecret(key(r), "[]")); // both records lost from the list
        withRegister(r, [&](QDialog* d) {
            QCOMPARE(rowCount(registerTable(d)), 0);
            act(d, r);
            QCOMPARE(newestNumber(d), QLatin1String(r.code) + "-0003");
        });
    }
};

ZUVENIKA_TEST_MAIN(TstStockRegisterRights)
#include "tst_stockregisterrights.moc"
