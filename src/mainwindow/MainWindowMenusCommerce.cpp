// The menus of the commercial pages: Sales && POS, Inventory and Finance && Team. Each is on the bar
// only when the operator may see at least one page behind it.
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowMenuRow.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/settings/SettingsPage.h"

#include <QMenu>

#include <functional>

namespace zuvenika {

// Each row's shown flag comes from the levels read here, and addMenuRows creates no action for a
// row that is not shown, so a hidden row's shortcut is never registered. Point of Sale carries no
// shortcut in this menu because F2 already belongs to the same row in the File menu, and Qt
// triggers neither action when two share a key.
void MainWindow::addSalesMenu(const MenuBuild& b)
{
    const bool pos = b.level("pos") > 0;
    const bool documents = b.level("documents") > 0;
    const bool customers = b.level("customers") > 0;
    const bool monitor = b.level("sync.monitor") > 0;
    // The phone monitor is left out of this test: a role that holds only sync.monitor gets no
    // Sales menu, while one that also sees customers gets both rows.
    if (!pos && !documents && !customers)
        return;
    // Creating needs level 2 on invoices, the same test as the File menu's new-document row. With
    // documents at 1 and invoices at 1 the lists and filters are shown and the New and Receive
    // rows are not.
    const bool newDocuments = documents && b.level("documents.invoices") == 2;
    // The step runs only after switchToPage has accepted the page, and documentsPage is read when
    // the action fires, not when the menu is built. The step is moved into the returned handler
    // because it must outlive this method.
    const auto onDocuments = [this](std::function<void(DocumentsPage*)> step) {
        return onPage(QStringLiteral("documents"), [this, step = std::move(step)] {
            if (documentsPage)
                step(documentsPage);
        });
    };
    // Capturing by reference is sound here only because this helper is called while the method
    // still runs. The handler it returns keeps the bare type pointer for as long as the action
    // lives, so pass string literals and nothing shorter-lived.
    const auto newDocument = [&](const char* type) {
        return onDocuments([type](DocumentsPage* page) { page->openNewDocumentDialog(QLatin1String(type)); });
    };
    // The menu title doubles its own ampersand because addBarMenu puts a mnemonic mark in front
    // and escapes nothing. Row labels keep a single one, since addMenuAction doubles it for them.
    addMenuRows(
        addBarMenu(b, QStringLiteral("Sales && POS")), b,
        {
            {QStringLiteral("Point of Sale"), 0xF788, "#10B981", onPage(QStringLiteral("pos")), QKeySequence(), pos},
            {QStringLiteral("Documents & LPOs"), 0xF571, "#4F46E5", onPage(QStringLiteral("documents")),
             QKeySequence(Qt::CTRL | Qt::Key_2), documents},
            {QStringLiteral("New Invoice..."), 0xF067, "#2563EB", newDocument("invoice"), QKeySequence(), newDocuments},
            {QStringLiteral("New Quotation..."), 0xF15C, "#7C3AED", newDocument("quote"), QKeySequence(), newDocuments},
            {QStringLiteral("New Purchase Order (LPO)..."), 0xF0AE, "#0891B2", newDocument("purchase_order"),
             QKeySequence(), newDocuments},
            {QStringLiteral("Receive Goods for Selected Order"), 0xF00C, "#059669",
             onDocuments([](DocumentsPage* page) { page->receiveSelectedOrder(); }),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G), newDocuments, true, QStringLiteral("...")},
            MenuRow::separator(documents),
            {QStringLiteral("Unpaid Invoices"), 0xF071, "#D97706", onDocuments([](DocumentsPage* page) {
                 // The pair of type and status matches what runPageStep applies for
                 // "documents:unpaid"; change both together or the two routes will show different
                 // lists.
                 page->applyPresetFilter(QStringLiteral("invoice"), QStringLiteral("unpaid"));
             }),
             QKeySequence(), documents},
            {QStringLiteral("Paid Invoices & Receipts"), 0xF058, "#059669",
             onDocuments([](DocumentsPage* page) { page->applyPresetFilter(QString(), QStringLiteral("paid")); }),
             QKeySequence(), documents},
            MenuRow::separator(customers),
            {QStringLiteral("Customers"), 0xF0C0, "#0EA5E9", onPage(QStringLiteral("customers")),
             QKeySequence(Qt::CTRL | Qt::Key_3), customers},
            MenuRow::separator(monitor),
            {QStringLiteral("Live Phone Monitor (QR Pairing)..."), 0xF029, "#6366F1",
             [this] { openMobileMonitorDialog(); }, QKeySequence(), monitor},
        });
}

// One level decides the whole menu: no row sets a shown condition of its own, so a view-only
// operator sees the same rows as one with full access.
void MainWindow::addInventoryMenu(const MenuBuild& b)
{
    if (b.level("inventory") <= 0)
        return;
    // The helper takes a pointer to a member of InventoryPage that has no arguments and returns
    // nothing; a step that needs arguments has to be written as its own lambda around onPage. The
    // page pointer is tested when the action fires, after the switch.
    const auto onInventory = [this](void (InventoryPage::*step)()) {
        return onPage(QStringLiteral("inventory"), [this, step] {
            if (inventoryPage)
                std::invoke(step, inventoryPage);
        });
    };
    // The two true values in the longer rows are shown and enabled, spelled out only to reach the
    // suffix behind them. The suffix is joined on after translation, so "Stock Transfers" is
    // looked up without its dots, whereas the Van Loadouts label is looked up with them.
    addMenuRows(
        addBarMenu(b, QStringLiteral("Inventory")), b,
        {
            {QStringLiteral("Products & Stock"), 0xF468, "#4F46E5", onInventory(&InventoryPage::showAllStock),
             QKeySequence(Qt::CTRL | Qt::Key_4)},
            {QStringLiteral("Low Stock Items"), 0xF071, "#F59E0B", onInventory(&InventoryPage::filterToLowStock)},
            MenuRow::separator(),
            // Stock work from the keys, each gated by the page as its own button is.
            {QStringLiteral("Physical Stock-Take"), 0xF46D, "#0EA5E9", onInventory(&InventoryPage::openStockTakeDialog),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), true, true, QStringLiteral("...")},
            {QStringLiteral("Stock Transfers"), 0xF0D1, "#2563EB", onInventory(&InventoryPage::openStockTransferDialog),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), true, true, QStringLiteral("...")},
            {QStringLiteral("Restock Selected Product"), 0xF0FE, "#059669", onInventory(&InventoryPage::restockSelected),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), true, true, QStringLiteral("...")},
            {QStringLiteral("Barcode Labels"), 0xF02A, "#4F46E5", onInventory(&InventoryPage::openLabels),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), true, true, QStringLiteral("...")},
            MenuRow::separator(),
            {QStringLiteral("Multi-Material Manufacturing & Recipe Costing"), 0xF013, "#7C3AED",
             onInventory(&InventoryPage::openProductionBatchesDialog), QKeySequence(Qt::CTRL | Qt::Key_M), true,
             true, QStringLiteral("...")},
            {QStringLiteral("Van Loadouts & Supplier Consignment..."), 0xF0D1, "#0D9488",
             onInventory(&InventoryPage::openConsignmentLoadoutDialog)},
        });
}

// Any one of the four pages is enough for the menu. A role with staff alone gets a menu that
// starts at Team & Payroll, because the separator before it is folded away at the top.
void MainWindow::addFinanceMenu(const MenuBuild& b)
{
    const bool staff = b.level("staff") > 0;
    if (b.level("accounting") <= 0 && b.level("reports") <= 0 && b.level("analytics") <= 0 && !staff)
        return;
    // The fiscal right is not part of the test above, so by itself it does not bring the menu up.
    const bool fiscal = b.level("settings.fiscal") > 0;
    // Whatever right made the row visible, switchToPage tests "settings" again on the way; a
    // refusal shows its toast and the section is not opened.
    const auto onSettings = [this](void (SettingsPage::*step)()) {
        return onPage(QStringLiteral("settings"), [this, step] {
            if (settingsPage)
                std::invoke(step, settingsPage);
        });
    };
    // Staff ID Numbering needs two rights at once, staff and settings.numbering, since it concerns
    // the team but lies on the settings page.
    addMenuRows(addBarMenu(b, QStringLiteral("Finance && Team")), b,
                {
                    {QStringLiteral("Accounting & Bills"), 0xF24E, "#4F46E5", onPage(QStringLiteral("accounting")),
                     QKeySequence(Qt::CTRL | Qt::Key_5), b.level("accounting") > 0},
                    {QStringLiteral("Reports Center"), 0xF56C, "#059669", onPage(QStringLiteral("reports")),
                     QKeySequence(Qt::Key_F7), b.level("reports") > 0},
                    {QStringLiteral("Analytics & FX"), 0xF201, "#0284C7", onPage(QStringLiteral("analytics")),
                     QKeySequence(Qt::CTRL | Qt::Key_6), b.level("analytics") > 0},
                    MenuRow::separator(staff),
                    {QStringLiteral("Team & Payroll"), 0xF508, "#7C3AED", onPage(QStringLiteral("staff")),
                     QKeySequence(Qt::CTRL | Qt::Key_7), staff},
                    {QStringLiteral("Staff ID Numbering..."), 0xF2C1, "#6366F1",
                     onSettings(&SettingsPage::openNumberingSection), QKeySequence(),
                     staff && b.level("settings.numbering") > 0},
                    MenuRow::separator(fiscal),
                    {QStringLiteral("KRA eTIMS & Fiscal Settings..."), 0xF3ED, "#059669",
                     onSettings(&SettingsPage::openFiscalSection), QKeySequence(), fiscal},
                });
}

} // namespace zuvenika
