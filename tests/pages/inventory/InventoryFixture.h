#pragma once
// Shared by the inventory page's tests: the sale screen's shop (owner signed in, clock fixed), items
// and categories saved in a line, the page, and the toast on show.

#include "InventoryPageTestAccess.h"
#include "../pos/PosFixture.h"
#include "RecordBuilders.h"
#include "ToastReader.h"

#include "store/items/Category.h"
#include "store/items/InventoryItem.h"
#include "store/VaultCore.h"

#include <QCoreApplication>
#include <QMap>

#include <functional>
#include <memory>

namespace zuvenika::test {

class InventoryFixture
{
public:
    // The sale screen's shop: "Duka la Mama" in KES, its owner signed in, 2026-03-10 09:00 in
    // Nairobi (today is 2026-03-10).
    static inline const QString kTenant = PosFixture::kTenant;

    bool open() { return shop.open(); }
    VaultCore& store() { return shop.store(); }
    VaultDatabase& whole() { return shop.whole(); }
    QString dbPath() const { return shop.dbPath(); }
    // Hands the shop to a staff member whose role has these levels (every other key full access).
    bool operateAs(const QMap<QString, AccessLevel>& levels) { return shop.operateAs(levels); }

    // A saved, active product: stock 50 against a threshold of 5, price as given, 16 % tax.
    InventoryItem item(const QString& name, double price = 100, const std::function<void(InventoryItem&)>& adjust = {})
    {
        InventoryItem it = makeItem(kTenant, QString(), name, 50, price, price * 0.6);
        it.low_stock_threshold = 5;
        if (adjust)
            adjust(it);
        store().upsertInventoryItem(it, false);
        return it;
    }

    Category category(const QString& name, const QString& parentId = QString(),
                      const QString& colour = QStringLiteral("#10B981"))
    {
        Category c;
        c.id = VaultCore::newUuid();
        c.tenant_id = kTenant;
        c.name = name;
        c.parent_id = parentId;
        c.color = colour;
        store().upsertCategory(c, false);
        return c;
    }

    // The stored item by id (a default item when it is gone).
    InventoryItem stored(const QString& id)
    {
        InventoryItem it;
        store().findInventoryItem(kTenant, id, &it);
        return it;
    }

    // The page, built and refreshed over what is stored so far.
    InventoryPage& page()
    {
        if (!pagePtr) {
            pagePtr = std::make_unique<InventoryPage>(&whole());
            pagePtr->resize(1360, 800);
            access = std::make_unique<InventoryPageTestAccess>(*pagePtr);
            pagePtr->refresh();
        }
        return *pagePtr;
    }
    InventoryPageTestAccess& a()
    {
        page();
        return *access;
    }
    // Lets the store's coalesced change reach the page.
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QStringList toasts() { return toastTextsOn(page().window()); }
    void clearToasts() { clearToastsOn(page().window()); }

private:
    PosFixture shop;
    std::unique_ptr<InventoryPage> pagePtr;
    std::unique_ptr<InventoryPageTestAccess> access;
};

} // namespace zuvenika::test
