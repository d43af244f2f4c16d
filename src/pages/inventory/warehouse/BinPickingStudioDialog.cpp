/*
 * Lets the user type a bin code and a pick quantity per product, stores the codes, and prints a
 * picking slip ordered by bin. run() loads the items and opens the studio, whose window is the
 * RegisterDialog held in shell. fill() creates the boxes, and saving and exporting both read
 * straight from them, so bins[r], picks[r] and items[r] have to stay in step. Exporting saves the
 * codes first where writing is offered; pick quantities are never stored.
 */
#include "pages/inventory/warehouse/BinPickingStudioDialog.h"

#include "core/Clock.h"
#include "pages/inventory/InventoryRegisterTitles.h"
#include "pages/inventory/warehouse/PickingSlip.h"
#include "services/printing/PdfFileWriter.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/VaultDatabase.h"
#include "store/frame/FamilyRegistry.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace zuvenika {

namespace {

// Below full access, or over a map that cannot be read, the slip is still exported, without
// storing the codes.
constexpr RegisterAction kBinsActions[] = {
    {.text = "  Save Bin Locations",
     .glyph = 0xF0C7,
     .glyphSize = 13,
     .glyphColour = "#059669",
     .look = RegisterAction::Look::TableAction},
    {.text = "  Export Sorted Picking Slip PDF", .glyph = 0xF1C1, .glyphSize = 13, .writes = false},
};

// The columns of row widgets have their own width: fitting the contents sees only texts.
constexpr RegisterColumn kBinsColumns[] = {
    {"Product & SKU", RegisterColumn::Fit::Stretch},
    {"Stock On Hand"},
    {"Aisle / Rack / Shelf Bin Code", RegisterColumn::Fit::Width, 280},
    {"Pick Qty", RegisterColumn::Fit::Width, 150},
};

// The positions in the two tables above are used as numbers below: header button 0 saves and 1
// exports, and columns 2 and 3 take the row widgets. Reordering either table means changing those
// calls.
constexpr RegisterFrame kBinsFrame{
    .title = inventory_row_titles::openBinPickingStudioDialog,
    .open = {1120, 640},
    .opening = RegisterFrame::Opening::Fit,
    .spacing = 14,
    .header = RegisterFrame::Header::Badge,
    .headerText = "Warehouse Bin / Aisle / Shelf Locations & Sorted Picking Slips",
    .captionText = "Assign Aisle \u00B7 Rack \u00B7 Shelf bin codes (e.g. A1-R2-S3) across your catalog and print "
                   "bin-sorted warehouse picking lists so staff walk aisles in a single pass.",
    .badgeGlyph = 0xF3C5,
    .titleWraps = true,
    .accent = "#0EA5E9",
    .headerActions = kBinsActions,
    .headerActionsOnTop = true,
    .columns = kBinsColumns,
    .rowHeight = 58, // the boxes typed into each row, 40 high inside the cell's padding, show whole
    .family = &FamilyRegistry::itemBinLocations,
};

} // namespace

// The shell is built first because the connections and fill() use it. Both lambdas capture this
// object and are tied to the shell, a member of it, so the connections end together with it.
BinPickingStudioDialog::BinPickingStudioDialog(VaultDatabase& db, const QList<InventoryItem>& items, QWidget* page)
    : shell(kBinsFrame, db, page)
    , items(items)
{
    QObject::connect(shell.headerButton(0), &QPushButton::clicked, &shell, [this] { save(); });
    QObject::connect(shell.headerButton(1), &QPushButton::clicked, &shell, [this] { exportSlip(); });
    fill();
}

// Entry point of the studio. An empty catalogue is refused with a toast on the calling page, so no
// window opens with nothing to assign.
void BinPickingStudioDialog::run(VaultDatabase& db, QWidget* page)
{
    const QList<InventoryItem> items = db.getInventoryItems(db.currentTenantId(), false);
    if (items.isEmpty()) {
        UiKit::showToast(page, QStringLiteral("Catalog Empty"),
                         QStringLiteral("Add products first before assigning warehouse bin codes."), true);
        return;
    }
    // Lives on the stack of this call, so the typed quantities and the item list are gone once it
    // returns.
    BinPickingStudioDialog studio(db, items, page);
    studio.shell.run();
}

// Sets the texts of the first two columns through the row callback, then places the editable boxes
// in a second pass over the same items.
void BinPickingStudioDialog::fill()
{
    shell.setRows(int(items.size()), [this](int r, RegisterRow& row) {
        const InventoryItem& it = items[r];
        row.setCell(0, it.sku.isEmpty() ? it.name : it.name + QStringLiteral(" [") + it.sku + u']');
        row.setCell(1, QStringLiteral("%1 %2").arg(QString::number(it.stock_qty, 'f', 1), it.unit));
    });
    // Every row's code and pick quantity are read back when saving: their boxes are made now.
    bins.clear();
    // Both lists are emptied before refilling; leftovers would shift the indexes, and rows would
    // read the box of another product.
    picks.clear();
    for (int r = 0; r < int(items.size()); ++r) {
        const InventoryItem& it = items[r];
        auto* bin = new QLineEdit(it.bin_location);
        bin->setPlaceholderText(QStringLiteral("e.g. Aisle A \u00B7 Rack 02 \u00B7 Shelf 1"));
        bin->setMinimumWidth(210);
        shell.placeWidget(r, 2, bin);
        bins.append(bin);
        QDoubleSpinBox* pick = RegisterDialog::numberBox(0, 999999, 0, 1, nullptr);
        pick->setSuffix(u' ' + it.unit);
        shell.placeWidget(r, 3, pick);
        picks.append(pick);
    }
}

// Sends every row in one call, changed or not. A box the user has emptied is passed as an empty
// code, and " A1-R2-S3 " is passed as "A1-R2-S3". On failure it reports the error itself, so
// callers only need to stop.
bool BinPickingStudioDialog::saveCodes()
{
    QList<std::pair<QString, QString>> codes;
    codes.reserve(items.size());
    for (int r = 0; r < int(items.size()); ++r)
        codes.append({items[r].id, bins[r]->text().trimmed()});
    QString error;
    if (!shell.store().setItemBinLocations(shell.tenant(), codes, &error)) {
        shell.notSaved(error);
        return false;
    }
    return true;
}

// The permission is tested first, so saveCodes() does not run when writing is refused. The message
// appears only after the store has accepted the codes.
void BinPickingStudioDialog::save()
{
    if (!shell.mayWrite() || !saveCodes())
        return;
    shell.notify(QStringLiteral("Warehouse Bin Locations Saved"), QStringLiteral("Updated bin codes across your product catalog."));
}

// Takes the codes from the boxes and not from the items, so the slip matches the screen even when
// nothing could be stored.
bool BinPickingStudioDialog::writeSlip(const QString& path) const
{
    std::vector<PickingListEntry> lines;
    const auto entry = [&](int r, double qty) {
        const InventoryItem& it = items[r];
        lines.push_back({it.id, it.sku, it.name, bins[r]->text().trimmed(), it.unit, qty});
    };
    // Only rows with a quantity make it onto the slip: picks of 0, 3 and 0 give one line of 3. If
    // all are 0, the fallback below lists each product in stock with 1, so one with 12 on hand
    // shows 1 and one with 0 is left out.
    for (int r = 0; r < int(items.size()); ++r)
        if (picks[r]->value() > 0.005)
            entry(r, picks[r]->value());
    // Nothing to pick given: one of everything in stock, to walk the shelves with.
    if (lines.empty())
        for (int r = 0; r < int(items.size()); ++r)
            if (items[r].stock_qty > 0.005)
                entry(r, 1);
    // The lines are collected in catalogue order; the walking order comes from
    // buildSortedPickingList(), so it has to run before the page is made.
    const QString html = PickingSlip::html(shell.store().tenantConfig().name,
                                           Clock::nowUtc().toLocalTime().toString(QStringLiteral("dd MMM yyyy HH:mm")),
                                           VaultDatabase::buildSortedPickingList(lines));
    // Inter's contextual forms would leave codes such as "A1-R2" as glyphs a reader cannot search.
    QFont font(QStringLiteral("Inter"), 10);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return PdfFileWriter::writeHtml(path, html, PdfFileWriter::PageSetup(), font, false);
}

// Saving comes before the question for a path. A failed save ends the export, while cancelling the
// path leaves the codes stored. Where writing is not offered the save is skipped and the export
// goes on.
void BinPickingStudioDialog::exportSlip()
{
    if (shell.writesOffered() && !saveCodes())
        return;
    const QString path = RegisterDialog::askSavePath(
        &shell, QStringLiteral("Export Sorted Warehouse Picking Slip PDF"),
        QStringLiteral("Warehouse_Picking_Slip_") + Clock::today().toString(QStringLiteral("yyyy-MM-dd"))
            + QStringLiteral(".pdf"),
        QStringLiteral("PDF Document (*.pdf)"));
    // An empty path means no file was chosen, so the export ends without a message.
    if (path.isEmpty())
        return;
    if (!writeSlip(path)) {
        shell.warn(QStringLiteral("File not saved"), path);
        return;
    }
    // Reached only once the file has been written, so a failed export never tries to open it.
    WrittenFileOpener::open(path);
    shell.notify(QStringLiteral("Sorted Picking Slip Exported"), path);
}

} // namespace zuvenika
