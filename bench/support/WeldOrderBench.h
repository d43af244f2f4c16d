#pragma once

#include "BenchStore.h"

#include "store/VaultDatabase.h"
// Stores holding n billed weld test orders (about 440 bytes of JSON each, the oldest last), seeded
// in one go through the family frame's own writer, for the verify-and-bill benchmarks; each timed
// call answers its milliseconds.
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/IndustrialWeldingNdtOrder.h"

#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyList.h"

#include <QJsonDocument>

#include <cstdio>
#include <memory>

namespace zuvenika::bench::weldbench {

inline IndustrialWeldingNdtOrder billedOrder(int i)
{
    IndustrialWeldingNdtOrder o;
    o.id = VaultCore::newUuid();
    o.ndt_cert_number = QStringLiteral("NDT-WLD-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    o.epc_contractor_client = QStringLiteral("EPC Ltd %1").arg(i, 6, 10, QLatin1Char('0'));
    o.pipeline_and_weld_spec = QStringLiteral("Gas Line · 12 Welds");
    o.level_two_ndt_passed = true;
    o.asme_ndt_inspector_ref = QStringLiteral("L2-%1").arg(i % 10000, 4, 10, QLatin1Char('0'));
    o.invoice_doc_number = QStringLiteral("INV-%1").arg(i, 6, 10, QLatin1Char('0'));
    o.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
    return o;
}

inline long long orderBytes(const QString& tenant)
{
    IndustrialWeldingNdtOrder o = billedOrder(0);
    o.tenant_id = tenant;
    return QJsonDocument(IndustrialWeldingNdtOrder::toJson(o)).toJson(QJsonDocument::Compact).size();
}

// A store with n orders, their cache warm as the register leaves it.
inline BenchStore storeWithOrders(int n)
{
    auto store = OperationsBench::freshStore(QStringLiteral("weld_%1").arg(n));
    if (!store)
        return nullptr;
    const QString tenant = store->currentTenantId();
    const bool written = VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        FamilyList<IndustrialWeldingNdtOrder> list(*store, kIndustrialWeldingNdtOrders, QString());
        for (int i = 0; i < n; ++i) {
            IndustrialWeldingNdtOrder o = billedOrder(i);
            o.tenant_id = tenant;
            list.insertFront(o);
        }
        return list.save(*store);
    });
    if (!written)
        return nullptr;
    if (faceOf<ConstructionVault>(*store).getIndustrialWeldingNdtOrders(QString()).size() != std::size_t(n))
        return nullptr;
    return store;
}

// The stores of 100 and of 10,000 orders, both or neither; the size of one order printed.
struct StorePair
{
    BenchStore small, large;
};
inline StorePair storesOf100And10000()
{
    StorePair p{storeWithOrders(100), storeWithOrders(10000)};
    if (!p.small || !p.large) {
        std::printf("the orders could not be written\n");
        return {};
    }
    std::printf("a stored order: %lld bytes of JSON\n", orderBytes(p.small->currentTenantId()));
    return p;
}

// A new order, signed off, invoiced onto the stored ones.
inline double billOnce(VaultDatabase& store)
{
    IndustrialWeldingNdtOrder o;
    o.epc_contractor_client = QStringLiteral("Rift Valley EPC Contractors");
    o.level_two_ndt_passed = true;
    o.asme_ndt_inspector_ref = QStringLiteral("ASNT-L2-UT/RT-2026-412");
    FinancialDocument invoice;
    QString error;
    return msOf([&] {
        if (!store.verifyNdtAndInvoiceWeldOrder(QString(), o, true, &invoice, &error))
            std::printf("the order was refused: %s\n", qPrintable(error));
    });
}

// The getter right after a setSecret of its key from outside dropped the cache.
inline double coldGetterOnce(VaultDatabase& store, const QString& value)
{
    store.setSecret(QStringLiteral("industrial_welding_ndt_orders_") + store.currentTenantId(), value);
    return msOf([&] { store.getIndustrialWeldingNdtOrders(QString()); });
}

} // namespace zuvenika::bench::weldbench
