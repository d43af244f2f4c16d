// Opening the supplier quality-control register over 10,000 stored lots (one in fifty still in
// quarantine, with its inspect button) against the lots getter on the same warm list, the two in
// turn in every round. The register may cost little more than reading what it lists.
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"

#include "pages/inventory/intake/SupplierQcDialog.h"
#include "store/VaultDatabase.h"
#include "store/families/warehouse/SupplierQcInspectionLot.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

using namespace zuvenika;

namespace {

constexpr int kLots = 10000;

SupplierQcInspectionLot benchLot(int i)
{
    SupplierQcInspectionLot lot;
    lot.id = QStringLiteral("lot-%1").arg(i);
    lot.qc_number = QStringLiteral("QC-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    lot.supplier_name = QStringLiteral("Bidco Africa Ltd");
    lot.item_id = QStringLiteral("item-%1").arg(i % 300);
    lot.item_name = QStringLiteral("Cooking Oil 3L Jerrycan %1").arg(i % 300);
    lot.received_lot_qty = 50;
    lot.unit_cost = 640;
    if (i % 50 != 0) {
        lot.status = QStringLiteral("inspected");
        lot.passed_qty = 48;
        lot.rejected_qty = 2;
        lot.debit_note_number = QStringLiteral("PRN-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    }
    return lot;
}

// Opens the register and closes it as soon as its event loop runs.
double openUs(VaultDatabase& store, QWidget& page)
{
    QTimer::singleShot(0, &page, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    QElapsedTimer t;
    t.start();
    runRecordRegister(kSupplierQcRegister, &store, &page);
    return double(t.nsecsElapsed()) / 1000.0;
}

} // namespace

int zuvenika_bench_qc_register_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto store = bench::OperationsBench::freshStore(QStringLiteral("qc_register"));
    if (!store)
        return 1;
    const FamilyCodec<SupplierQcInspectionLot> codec{supplierQcInspectionLotFromJson, supplierQcInspectionLotToJson,
                                                     &SupplierQcInspectionLot::id, &SupplierQcInspectionLot::qc_number};
    VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        FamilyList<SupplierQcInspectionLot> lots(*store, FamilyRegistry::supplierQcLots, codec, QString());
        for (int i = 0; i < kLots; ++i)
            lots.insertFront(benchLot(i));
        return lots.save(*store);
    });
    if (store->getSupplierQcLots(QString()).size() != std::size_t(kLots)) {
        std::printf("setup failed\n");
        return 1;
    }
    QWidget page;
    page.resize(1360, 800);
    openUs(*store, page); // warm, as after the first opening of the day
    std::size_t seen = 0;
    std::vector<double> registerUs, getterUs;
    for (int round = 0; round < 11; ++round) {
        registerUs.push_back(openUs(*store, page));
        getterUs.push_back(bench::medianUsPerCall(1, 1, [&] { seen += store->getSupplierQcLots(QString()).size(); }));
    }
    const double r = bench::medianOf(registerUs) / 1000.0, g = bench::medianOf(getterUs) / 1000.0;
    std::printf("QC register opened over %d lots: %.2f ms (median); getSupplierQcLots: %.3f ms (%zu read)\n", kLots, r,
                g, seen);
    std::printf("ratio qc_register_open = %.2f (target <= 3)\n", r / g);
    return 0;
}
