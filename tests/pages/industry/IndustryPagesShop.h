#pragma once
// A shop on the sale screen with the inventory and documents pages beside it, so that every
// industry dialog of the registry opens on its own page; and a dialog of the registry by its code.

#include "IndustryDialogRegistry.h"
#include "../pos/PosFixture.h"

#include <memory>

namespace zuvenika::test {

class IndustryPagesShop : public PosFixture
{
public:
    IndustryPages& pages()
    {
        if (!inventory) {
            inventory = std::make_unique<InventoryPage>(&store());
            documents = std::make_unique<DocumentsPage>(&store(), nullptr, nullptr, nullptr, nullptr);
            held = {&page(), inventory.get(), documents.get()};
        }
        return held;
    }

private:
    std::unique_ptr<InventoryPage> inventory;
    std::unique_ptr<DocumentsPage> documents;
    IndustryPages held;
};

inline const BuiltDialog* builtDialogOf(const QString& code)
{
    for (const BuiltDialog& b : kBuiltDialogs)
        if (QString::fromUtf8(b.code) == code)
            return &b;
    return nullptr;
}

} // namespace zuvenika::test
