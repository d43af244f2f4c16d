// The Tools menu of the page's header: every register of the page's list (InventoryRegisterList.h),
// each with the look its row gives, among the page's own catalogue and file tools; each entry is one
// opener of the page.
#include "pages/inventory/InventoryPage.h"

#include "dialogs/QuickBooksImportDialog.h"
#include "pages/inventory/InventoryRegisterList.h"
#include "ui/theme/IconFont.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <iterator>

namespace zuvenika {

namespace {

// An entry's look: its text without the "..." every entry ends with, its glyph and colour (nullptr:
// the palette's next).
struct ToolsLook
{
    const char* text;
    char32_t glyph;
    const char* colour;
};

constexpr char32_t kRegisterGlyph = 0xF275;

// A list row's look column, ("text") or ("text", glyph, colour), read as this call's arguments.
constexpr ToolsLook toolsLook(const char* text, char32_t glyph = kRegisterGlyph, const char* colour = nullptr)
{
    return {text, glyph, colour};
}

// The colours the registers without one of their own take in turn, in list order.
constexpr const char* kPalette[] = {"#4F46E5", "#2563EB", "#0891B2", "#0D9488", "#16A34A",
                                    "#CA8A04", "#D97706", "#DC2626", "#DB2777", "#7C3AED"};

struct ToolsEntry
{
    ToolsLook look;
    void (InventoryPage::*open)();
};

// clang-format off
#define ZUVENIKA_TOOLS_ROW(opener, unit, key, sector, code, title, look) {toolsLook look, &InventoryPage::opener},
#define ZUVENIKA_TOOLS_OWN(opener, key, sector, code, title, look) {toolsLook look, &InventoryPage::opener},
constexpr ToolsEntry kRowEntries[] = {ZUVENIKA_INVENTORY_REGISTERS(ZUVENIKA_TOOLS_ROW, ZUVENIKA_TOOLS_ROW, ZUVENIKA_TOOLS_OWN)};
#undef ZUVENIKA_TOOLS_ROW
#undef ZUVENIKA_TOOLS_OWN
// clang-format on

// The page's own tools, none of them a register: each stands before the row whose opener it names,
// or, naming none, after every row behind a separator.
struct PageTool
{
    ToolsEntry entry;
    void (InventoryPage::*before)();
};

// An entry the page keeps, so the refresh can show and enable it by the role's rights.
struct KeptEntry
{
    void (InventoryPage::*open)();
    QAction* InventoryPage::*action;
};

} // namespace

void InventoryPage::buildToolsMenu()
{
    static const PageTool kPageTools[] = {
        {{{"Manage Categories & Subcategories", 0xF5FD, "#6366F1"}, &InventoryPage::openCategoryDialog},
         &InventoryPage::openStockTakeDialog},
        {{{"Serial / IMEI & Warranty Lookup", 0xF002, "#7C3AED"}, &InventoryPage::openSerialLookup},
         &InventoryPage::openBreakBulkDialog},
        {{{"QuickBooks Import / Export (.CSV / .IIF)", 0xF1EC, "#16A34A"}, &InventoryPage::openQuickBooksDialog}, nullptr},
        {{{"Import Excel (.XLSX) / CSV", 0xF56F, "#2563EB"}, &InventoryPage::importCsv}, nullptr},
        {{{"Export Excel (.XLSX) / CSV", 0xF56E, "#059669"}, &InventoryPage::exportCsv}, nullptr},
    };
    static const KeptEntry kKeptEntries[] = {
        {&InventoryPage::openCategoryDialog, &InventoryPage::categoriesAction},
        {&InventoryPage::openStockTakeDialog, &InventoryPage::stockTakeAction},
        {&InventoryPage::openStockTransferDialog, &InventoryPage::transferAction},
        {&InventoryPage::openQuickBooksDialog, &InventoryPage::quickBooksAction},
        {&InventoryPage::importCsv, &InventoryPage::importAction},
        {&InventoryPage::exportCsv, &InventoryPage::exportAction},
    };
    // Taller than a laptop's screen: the menu scrolls rather than running off it in columns. A menu
    // reads that once, as it is made, so the rule is on the button before the menu exists.
    toolsButton->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
    toolsMenu = new QMenu(toolsButton);
    const auto add = [this](const ToolsEntry& entry, const char* colour) {
        // "&" is shown as itself, not taken for a shortcut marker.
        const QString text = QString::fromUtf8(entry.look.text).replace(u'&', QStringLiteral("&&"));
        QAction* action = toolsMenu->addAction(IconFont::icon(entry.look.glyph, QColor(QString::fromLatin1(colour)), 13),
                                               text + QStringLiteral("..."));
        connect(action, &QAction::triggered, this, entry.open);
        for (const KeptEntry& kept : kKeptEntries)
            if (kept.open == entry.open)
                this->*kept.action = action;
    };
    const auto addPageTools = [&add](void (InventoryPage::*before)()) {
        for (const PageTool& tool : kPageTools)
            if (tool.before == before)
                add(tool.entry, tool.entry.look.colour);
    };
    std::size_t palette = 0;
    for (const ToolsEntry& row : kRowEntries) {
        addPageTools(row.open);
        add(row, row.look.colour ? row.look.colour : kPalette[palette++ % std::size(kPalette)]);
    }
    // The accounting-package entry and the file entries after it stand apart from the registers.
    toolsMenu->addSeparator();
    addPageTools(nullptr);
    toolsButton->setMenu(toolsMenu);
}

void InventoryPage::openSerialLookup()
{
    openSerialWarrantyDialog(nullptr);
}

void InventoryPage::openQuickBooksDialog()
{
    QuickBooksImportDialog dialog(db, nullptr, this);
    dialog.exec();
    // The dialog writes to the store itself; whatever it did, the page shows the store as it is now.
    refresh();
}

} // namespace zuvenika
