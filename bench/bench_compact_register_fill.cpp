// Opening the bonded warehouse register over 10,000 stored lots (one in five still under bond,
// with its painted release button) against the lots getter on the same warm list, the two in turn
// in every round. The register may cost little more than reading what it lists: it describes and
// gives buttons to a screen of rows, not to the whole list.
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "RegisterOpening.h"
#include "VaultDatabaseTestAccess.h"

#include "pages/inventory/industry/transport/BondedWarehouseRegister.h"
#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/families/industry/transport/BondedCustomsWarehouseLot.h"
#include "store/families/industry/transport/TransportVault.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

using namespace zuvenika;

namespace {

constexpr int kBondedLots = 10000;

BondedCustomsWarehouseLot benchBondedLot(int i)
{
    BondedCustomsWarehouseLot lot;
    lot.id = QStringLiteral("lot-%1").arg(i);
    lot.bond_lot_number = QStringLiteral("BND-WHS-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    lot.importer_name = QStringLiteral("Mombasa Steel Importers %1").arg(i % 40);
    lot.customs_entry_c_number = QStringLiteral("C-2026-MSA-%1").arg(40000 + i);
    lot.total_bonded_units = 200;
    if (i % 5 != 0) {
        lot.released_ex_bond_units = 200;
        lot.status = QStringLiteral("fully_ex_bonded");
        lot.last_ex_bond_entry_ref = QStringLiteral("EXB-%1").arg(i);
        lot.last_invoice_doc_number = QStringLiteral("INV-%1").arg(i + 1, 6, 10, QLatin1Char('0'));
    }
    return lot;
}

} // namespace

int zuvenika_bench_compact_register_fill_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto store = bench::OperationsBench::freshStore(QStringLiteral("compact_register_fill"));
    if (!store)
        return 1;
    const FamilyCodec<BondedCustomsWarehouseLot> codec{bondedCustomsWarehouseLotFromJson, bondedCustomsWarehouseLotToJson,
                                                       &BondedCustomsWarehouseLot::id,
                                                       &BondedCustomsWarehouseLot::bond_lot_number};
    VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        FamilyList<BondedCustomsWarehouseLot> lots(*store, FamilyRegistry::bondedWarehouseLots, codec, QString());
        for (int i = 0; i < kBondedLots; ++i)
            lots.insertFront(benchBondedLot(i));
        return lots.save(*store);
    });
    if (faceOf<TransportVault>(*store).getBondedCustomsWarehouseLots(QString()).size() != std::size_t(kBondedLots)) {
        std::printf("setup failed\n");
        return 1;
    }
    QWidget page;
    page.resize(1360, 800);
    int shown = 0;
    const auto open = [&] { runRecordRegister(kBondedWarehouseRegister, store.get(), &page); };
    bench::RegisterOpening::openUs(page, open, &shown); // warm, as after the first opening of the day
    std::size_t seen = 0;
    std::vector<double> registerUs, getterUs;
    for (int round = 0; round < 11; ++round) {
        registerUs.push_back(bench::RegisterOpening::openUs(page, open, &shown));
        getterUs.push_back(bench::medianUsPerCall(
            1, 1, [&] { seen += faceOf<TransportVault>(*store).getBondedCustomsWarehouseLots(QString()).size(); }));
    }
    if (shown != 12) {
        std::printf("the register showed %d times of 12\n", shown);
        return 1;
    }
    const double r = bench::medianOf(registerUs) / 1000.0, g = bench::medianOf(getterUs) / 1000.0;
    std::printf("Bonded warehouse register opened over %d lots: %.2f ms (median); getBondedCustomsWarehouseLots: "
                "%.3f ms (%zu read)\n",
                kBondedLots, r, g, seen);
    std::printf("ratio compact_register_fill_vs_getter = %.2f (target <= 3)\n", r / g);
    return 0;
}
