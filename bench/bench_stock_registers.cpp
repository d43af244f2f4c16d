// Opening the production, loadout and write-off registers over 10,000 stored records each, from the
// inventory page (build, fill the register table, close), against the family getter of the same
// list, timed in turn in the same rounds. The ratio is the slowest register's.
#include "BenchData.h"
#include "BenchTiming.h"
#include "VaultDatabaseTestAccess.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/families/stock/ConsignmentLoadout.h"
#include "store/families/stock/ProductionBatchOrder.h"
#include "store/families/stock/StockWastageRecord.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"
#include "store/items/InventoryItem.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// Fills three stored lists with records that all point at one inventory item, then times each
// register's dialog against the getter of its list. fillAll() supplies a maker for each record
// type to fillStockRegisters(), and openAndClose() lets a modal dialog run without a user. The
// store must be open, signed in and filled before the page opens a register. The slowest register
// decides the printed ratio, which does not affect the exit code.
constexpr int kStockRegistersRecords = 10000;
const QString kStockRegistersTenant = QStringLiteral("local-default-tenant");

// Four digits is the least width, not a limit: i = 0 with "MFG" gives MFG-0001, and i = 9999 gives
// MFG-10000.
QString numbered(const char* code, int i)
{
    return QStringLiteral("%1-%2").arg(QLatin1String(code)).arg(i + 1, 4, 10, QLatin1Char('0'));
}

// Builds the whole list in memory and saves it once inside one write transaction, rather than once
// per record. The result of save() is what the transaction's body returns, so a failed save
// reaches the caller as false.
template <typename R>
bool fillStockRegisters(VaultDatabase& db, const FamilyDescriptor& family, const FamilyCodec<R>& codec,
          const std::function<R(int)>& make)
{
    return VaultDatabaseTestAccess::writeTransaction(db, [&] {
        FamilyList<R> list(db, family, codec, QString());
        for (int i = 0; i < kStockRegistersRecords; ++i)
            list.append(make(i));
        return list.save(db);
    });
}

bool fillAll(VaultDatabase& db, const QString& itemId)
{
    const auto batch = [&](int i) {
        ProductionBatchOrder b;
        b.id = VaultCore::newUuid();
        // Numbers run down as records are appended, so the list starts with the highest: i = 0
        // gives MFG-10000 and i = 9999 gives MFG-0001. The other two makers count the same way.
        b.batch_number = numbered("MFG", kStockRegistersRecords - 1 - i);
        b.finished_item_id = itemId;
        b.finished_item_name = QStringLiteral("Bar Soap 800g");
        b.planned_qty = 120;
        b.raw_material_cost = 3420;
        b.labour_overhead_cost = 1500;
        // Agrees with the fields above: (3420 + 1500) / 120 = 41 per unit.
        b.computed_unit_cost = 41;
        b.notes = QStringLiteral("Morning shift");
        b.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
        BomComponent c;
        c.component_item_id = itemId;
        c.component_name = QStringLiteral("Caustic Soda Flakes");
        c.qty_per_unit = 0.05;
        // Two components in each batch, so the getter also has nested records to read.
        b.components = {c, c};
        return b;
    };
    const auto loadout = [&](int i) {
        ConsignmentLoadout l;
        l.id = VaultCore::newUuid();
        l.consignment_number = numbered("CSG", kStockRegistersRecords - 1 - i);
        l.party_name = QStringLiteral("Otieno Wanjala");
        l.vehicle_or_route = QStringLiteral("KDA 123X");
        l.item_id = itemId;
        l.item_name = QStringLiteral("Brookside Fresh Milk 500ml");
        l.loaded_qty = 60;
        l.unit_price = 65;
        // Half still out in the field, each with its reconcile button.
        l.status = i % 2 ? QStringLiteral("reconciled") : QStringLiteral("dispatched");
        l.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
        return l;
    };
    const auto writeOff = [&](int i) {
        StockWastageRecord w;
        w.id = VaultCore::newUuid();
        w.wastage_number = numbered("WST", kStockRegistersRecords - 1 - i);
        w.item_id = itemId;
        w.item_name = QStringLiteral("Brookside Fresh Milk 500ml");
        w.qty_written_off = 4;
        w.unit_cost = 48;
        // Quantity times unit cost, 4 × 48, written out as a literal; change it along with either
        // of them.
        w.total_cost_value = 192;
        w.reason_category = QStringLiteral("breakage");
        w.approved_by = QStringLiteral("Bench Owner");
        w.journal_number = QStringLiteral("JRN-%1").arg(i);
        w.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
        return w;
    };
    // Each codec lists the reader, the writer, the id field and the number field, in that order.
    // The && chain stops at the first list that fails to save, leaving those before it stored.
    return fillStockRegisters<ProductionBatchOrder>(db, FamilyRegistry::productionBatches,
                                      {productionBatchOrderFromJson, productionBatchOrderToJson,
                                       &ProductionBatchOrder::id, &ProductionBatchOrder::batch_number},
                                      batch)
        && fillStockRegisters<ConsignmentLoadout>(db, FamilyRegistry::consignmentLoadouts,
                                    {consignmentLoadoutFromJson, consignmentLoadoutToJson, &ConsignmentLoadout::id,
                                     &ConsignmentLoadout::consignment_number},
                                    loadout)
        && fillStockRegisters<StockWastageRecord>(db, FamilyRegistry::stockWastage,
                                    {stockWastageRecordFromJson, stockWastageRecordToJson, &StockWastageRecord::id,
                                     &StockWastageRecord::wastage_number},
                                    writeOff);
}

// Runs an opener; its dialog is closed as soon as it shows.
void openAndClose(const std::function<void()>& open)
{
    QTimer closer;
    // With a zero interval the timer fires on each turn of the event loop, so it keeps looking
    // until the dialog is there.
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&closer] {
        // The cast gives null while no modal widget is active, or when it is not a QDialog; the
        // timer then simply tries again.
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            closer.stop();
            d->reject();
        }
    });
    // Must start before open(), whose modal dialog runs its own event loop, where the ticks
    // arrive. The timer is a local, so this works only for openers that block until their dialog
    // is closed.
    closer.start();
    open();
}

} // namespace

int zuvenika_bench_stock_registers_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString dir = BenchData::workDir(QStringLiteral("stock-registers"));
    // Clears what an earlier run left behind, so the lists are filled into a new store.
    QDir(dir).removeRecursively();
    VaultDatabase db;
    QString error;
    if (!db.open(dir, &error) || !BenchData::signInOwner(db, kStockRegistersTenant, "Bench Shop", "Bench Owner")) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return 1;
    }
    InventoryItem first;
    for (const char* name : {"Bar Soap 800g", "Caustic Soda Flakes"}) {
        InventoryItem it;
        it.id = VaultCore::newUuid();
        it.tenant_id = db.currentTenantId();
        it.name = QString::fromLatin1(name);
        it.stock_qty = 1e6;
        it.unit_price = 120;
        it.cost_price = 80;
        db.upsertInventoryItem(it, false);
        // The id is empty only on the first pass, so the first item made, the soap, is kept and
        // its id goes into every record, including those named after milk.
        if (first.id.isEmpty())
            first = it;
    }
    if (!fillAll(db, first.id)) {
        std::printf("setup failed: records not stored\n");
        return 1;
    }
    // One page serves every opening, so its own construction is not part of any timing.
    InventoryPage page(&db);
    page.resize(1360, 800);

    struct Register
    {
        const char* name;
        // A pointer to member lets one loop drive all three openers; it is called on the page as
        // (page.*r.open)().
        void (InventoryPage::*open)();
        std::function<std::size_t()> get;
    };
    const Register registers[] = {
        {"production", &InventoryPage::openProductionBatchesDialog,
         [&] { return db.getProductionBatches(QString()).size(); }},
        {"loadouts", &InventoryPage::openConsignmentLoadoutDialog,
         [&] { return db.getConsignmentLoadouts(QString()).size(); }},
        {"write-offs", &InventoryPage::openStockWastageDialog,
         [&] { return db.getStockWastageRecords(QString()).size(); }},
    };
    double worst = 0;
    for (const Register& r : registers) {
        std::size_t seen = 0;
        // The getter as the register calls it: the cache is warm after the first read. The first
        // opening of the day (fonts, glyphs, styles) is left out of the timing.
        seen += r.get();
        openAndClose([&] { (page.*r.open)(); });
        // In turn in every round, so that both are timed on the machine as it is at that moment.
        std::vector<double> openUs, getterUs;
        for (int round = 0; round < 11; ++round) {
            // One call per sample here; the median is taken over the 11 rounds below.
            openUs.push_back(medianUsPerCall(1, 1, [&] { openAndClose([&] { (page.*r.open)(); }); }));
            getterUs.push_back(medianUsPerCall(1, 1, [&] { seen += r.get(); }));
        }
        const double openMs = medianOf(openUs) / 1000.0, getterMs = medianOf(getterUs) / 1000.0;
        // The getter runs once before the rounds and once in each of the 11, so the total is
        // divided by 12: 120,000 records seen prints as 10,000.
        std::printf("%s: open %.1f ms, getter %.2f ms (%zu records read), ratio %.1f\n", r.name, openMs, getterMs,
                    seen / 12, openMs / getterMs);
        // Keeps the largest ratio, so a slow register cannot be hidden by two fast ones.
        worst = std::max(worst, openMs / getterMs);
    }
    std::printf("ratio stock_register_open_vs_getter = %.2f (target <= 3)\n", worst);
    return 0;
}
