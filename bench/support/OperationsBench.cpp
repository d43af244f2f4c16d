/*
 * Fills throwaway stores with long record lists for lookups to search. Records are built from
 * their index alone, apart from random ids, then put into one family list that is saved once
 * inside a single transaction. Index 0 is the record a benchmark looks for, and front insertion
 * pushes it to the far end of the list. A store from freshStore comes first, since the records
 * name its tenant literally.
 */
#include "OperationsBench.h"
#include "BenchStore.h"

#include "BenchData.h"
#include "VaultDatabaseTestAccess.h"
#include "store/VaultDatabase.h"

#include "store/VaultCore.h"
#include "store/customers/CustomerMembershipPass.h"
#include "store/families/stock/ProductKitBundle.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"
#include "store/items/InventoryItem.h"
#include "store/settings/TenantConfig.h"

#include <QDir>

#include <functional>

namespace zuvenika::bench {

namespace {

// Index 0 gives "SUB-0001" and phone "0700000000". The far expiry date keeps the passes from
// lapsing as the benchmark ages, and the shared creation time leaves the list position as the only
// sign of age.
CustomerMembershipPass benchPass(int i, const QString& customerId)
{
    CustomerMembershipPass p;
    p.id = VaultCore::newUuid();
    p.tenant_id = QStringLiteral("bench-tenant");
    p.pass_number = QStringLiteral("SUB-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    p.customer_id = customerId;
    p.customer_name = QStringLiteral("Member %1").arg(i);
    p.customer_phone = QStringLiteral("0700%1").arg(i, 6, 10, QLatin1Char('0'));
    p.plan_name = QStringLiteral("Gold Monthly Membership Pass");
    p.fee_amount = 2500;
    p.start_date = QStringLiteral("2026-01-01");
    p.expiry_date = QStringLiteral("2099-12-31");
    p.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
    return p;
}

ProductKitBundle benchKit(int i)
{
    ProductKitBundle k;
    // The fixed id lets a benchmark ask for the kit at the end of the list; the others need only
    // be distinct.
    k.id = i == 0 ? QStringLiteral("kit-oldest") : VaultCore::newUuid();
    k.tenant_id = QStringLiteral("bench-tenant");
    k.kit_code = QStringLiteral("KIT-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    k.kit_name = QStringLiteral("Hamper %1").arg(i);
    k.bundle_price = 2500;
    k.standalone_sum_price = 2900;
    ProductKitComponent a, b;
    a.item_id = QStringLiteral("kit-item-a");
    a.item_name = QStringLiteral("Juice 1L");
    a.qty_per_kit = 2;
    b.item_id = QStringLiteral("kit-item-b");
    b.item_name = QStringLiteral("Biscuits");
    k.components = {a, b};
    k.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
    return k;
}

// Calls `make` for 0 to n - 1, so n = 3 leaves the list as 2, 1, 0. Saving after the loop writes
// the list once and not once per record.
template <typename R>
bool writeAll(VaultDatabase& store, const FamilyDescriptor& family, const FamilyCodec<R>& codec, int n,
              const std::function<R(int)>& make)
{
    return VaultDatabaseTestAccess::writeTransaction(store, [&] {
        FamilyList<R> list(store, family, codec, QString());
        for (int i = 0; i < n; ++i)
            list.insertFront(make(i)); // the first made ends up last: the oldest
        return list.save(store);
    });
}

} // namespace

BenchStore OperationsBench::freshStore(const QString& name)
{
    const QString dir = BenchData::workDir(name);
    // Records left by an earlier run would lengthen the lists being measured.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    auto store = std::make_unique<VaultDatabase>();
    if (!store->open(dir, nullptr))
        return nullptr;
    TenantConfig config;
    config.id = QStringLiteral("bench-tenant");
    store->saveTenantConfig(config);
    return store;
}

bool OperationsBench::addPasses(VaultDatabase& store, int n, const QString& holderId)
{
    const FamilyCodec<CustomerMembershipPass> codec{customerMembershipPassFromJson, customerMembershipPassToJson,
                                                    &CustomerMembershipPass::id, &CustomerMembershipPass::pass_number};
    // The holder gets exactly one pass, provided holderId is not itself of the form "member-1";
    // with n = 0 there is none.
    return writeAll<CustomerMembershipPass>(store, FamilyRegistry::customerMemberships, codec, n, [&](int i) {
        return benchPass(i, i == 0 ? holderId : QStringLiteral("member-%1").arg(i));
    });
}

bool OperationsBench::addKits(VaultDatabase& store, int n)
{
    const QString tenant = store.currentTenantId();
    // The kits refer to these ids, so the items are saved first, and a failure here leaves no kits
    // written.
    for (const char* id : {"kit-item-a", "kit-item-b"}) {
        InventoryItem item;
        item.id = QString::fromLatin1(id);
        item.tenant_id = tenant;
        item.name = item.id;
        // At two per kit, this covers 500 million kits of the first item.
        item.stock_qty = 1e9;
        item.unit_price = 100;
        if (!store.upsertInventoryItem(item, false))
            return false;
    }
    const FamilyCodec<ProductKitBundle> codec{productKitBundleFromJson, productKitBundleToJson, &ProductKitBundle::id,
                                              &ProductKitBundle::kit_code};
    return writeAll<ProductKitBundle>(store, FamilyRegistry::productKitBundles, codec, n, benchKit);
}

} // namespace zuvenika::bench
