// The item editor, opened from the add-product actions (no item) and a row's edit action.
#include "pages/inventory/InventoryPage.h"
#include "store/items/InventoryItem.h"

#include "core/AccessLevel.h"
#include "core/PermissionMatrix.h"
#include "pages/inventory/ItemEditorDialog.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"

namespace zuvenika {

// Opens the editor as a modal dialog, for a new product when item is null and for that item
// otherwise. Every caller passes through the rights check here, so a button left visible still
// cannot edit.
void InventoryPage::openItemDialog(const InventoryItem* item)
{
    if (!db || !core->isOpen())
        return;
    if (core->activePermissions().effectiveLevel(QStringLiteral("inventory.catalog")) != AccessLevel::FullAccess) {
        UiKit::showToast(this, QStringLiteral("View-only access"),
                         QStringLiteral("Your current role can view products, but cannot add or edit catalog items."),
                         true);
        return;
    }
    // The callback lets the editor open this page's category dialog without knowing the page.
    ItemEditorDialog dialog(db, item, [this] { openCategoryDialog(); }, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Tested before the accepted result: a stale record ends in a refresh and never in a success
    // toast.
    if (dialog.recordChanged()) {
        UiKit::showToast(this, QStringLiteral("Record changed"),
                         QStringLiteral("This record changed since the list was shown; the list has been refreshed."),
                         true);
        refresh();
        return;
    }
    if (accepted)
        UiKit::showToast(this, dialog.wasAdded() ? QStringLiteral("Product added") : QStringLiteral("Product updated"),
                         dialog.savedName());
}

} // namespace zuvenika
