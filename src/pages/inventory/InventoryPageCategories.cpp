// The category manager, opened from the header, the tools and the item editor.
#include "pages/inventory/InventoryPage.h"

#include "core/AccessLevel.h"
#include "core/PermissionMatrix.h"
#include "pages/inventory/CategoryManagerDialog.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"

namespace zuvenika {

void InventoryPage::openCategoryDialog()
{
    // The null test comes first because core is set from the same pointer and is null with it.
    if (!db || !core->isOpen())
        return;
    const AccessLevel level = core->activePermissions().effectiveLevel(QStringLiteral("inventory.categories"));
    if (level == AccessLevel::Locked) {
        UiKit::showToast(this, QStringLiteral("Access restricted"),
                         QStringLiteral("Your current role cannot view product categories."), true);
        return;
    }
    // Any level between Locked and FullAccess still opens the manager, but with canEdit false.
    CategoryManagerDialog dialog(db, level == AccessLevel::FullAccess, this);
    UiKit::execModuleDialog(dialog);
    // Runs however the dialog was closed: its changes are stored as they are made, so there is no
    // accept result to check.
    refresh();
}

} // namespace zuvenika
