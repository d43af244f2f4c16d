#include "pages/inventory/stock/StockWastageDialog.h"

#include "core/MoneyText.h"
#include "pages/inventory/stock/StockRegisterCatalogue.h"
#include "pages/inventory/stock/WastageCertificate.h"
#include "store/VaultDatabase.h"
#include "store/families/stock/StockWastageRecord.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

namespace {

using W = StockWastageRecord;
using Kind = RegisterField::Kind;
using Look = RecordSteps::Look;
constexpr const char* kWasteRed = "#DC2626";
constexpr char32_t kWasteBin = 0xF2ED;

// clang-format off
constexpr RegisterChoice kReasons[] = {
    {"Expired Batch / Shelf-Life", "expired"}, {"Breakage / Damaged Handling", "breakage"},
    {"Kitchen / Perishable Spoilage", "spoilage_kitchen"}, {"Damaged in Transit", "damaged_transit"},
    {"Unexplained Shrinkage / Theft", "shrinkage"},
};
constexpr RegisterAction kRecord{.text = "  + Record Write-Off && Post GL", .glyph = kWasteBin, .glyphSize = 13,
                                 .glyphColour = kWasteRed, .look = RegisterAction::Look::Danger};
// An export: it stays usable for a view-only role.
constexpr RegisterAction kCertificate{.text = " PDF", .glyph = 0xF1C1, .glyphColour = kWasteRed,
                                      .look = RegisterAction::Look::TableAction, .writes = false};

enum class F : int { Product, Reason, Quantity, Notes, Record };
constexpr RegisterField kFields[] = {
    {.kind = Kind::Records, .stretch = 1},
    {.kind = Kind::Choice, .choices = kReasons},
    {.kind = Kind::Number, .text = "Write-Off Qty: ", .minimum = 0.01, .maximum = 1000000, .start = 1},
    {.kind = Kind::Text, .text = "Batch #, witness name, insurance claim ref, or disposal notes...", .row = 1,
     .stretch = 1, .clearedAfterWrite = true},
    {.kind = Kind::Action, .row = 1, .action = &kRecord},
};
constexpr RecordBinding<W> kBindings[] = {
    {F::Product, &W::item_id}, {F::Reason, &W::reason_category}, {F::Quantity, &W::qty_written_off},
    {F::Notes, &W::notes}, {RecordSource::Currency, &W::currency},
};
constexpr RecordColumn<W> kColumns[] = {
    {{"WST #"}, {.member = &W::wastage_number, .look = Look::Number}},
    {{"Product & Reason", RegisterColumn::Fit::Stretch}, {.text = [](const W& w) {
        return w.item_name + QStringLiteral(" \u00B7 [") + w.reason_category.toUpper() + u']'
            + (w.notes.isEmpty() ? QString() : QStringLiteral(" \u2014 ") + w.notes); }}},
    {{"Qty Written Off"}, {.text = [](const W& w) { return QString::number(w.qty_written_off, 'f', 2) + u' ' + w.unit; }}},
    {{"Cost Value (GL)"}, {.money = &W::total_cost_value, .look = Look::Status, .colour = kWasteRed}},
    {{"Approved & Journal"}, {.text = [](const W& w) {
        return w.approved_by + (w.journal_number.isEmpty() ? QString() : QStringLiteral(" \u00B7 ") + w.journal_number); }}},
    {{"Certificate", RegisterColumn::Fit::Buttons, 120}},
};
constexpr RecordFile<W> kCertificateFile{
    .caption = "Export Stock Write-Off Certificate PDF",
    .name = [](const W& w) { return w.wastage_number + QStringLiteral("_Certificate.pdf"); },
    .write = [](RegisterDialog& d, const W& w, const QString& path) {
        return WastageCertificate::write(w, d.businessName(), path); },
    .doneTitle = "Certificate Exported",
};
constexpr RecordAction<W> kActions[] = {
    {.button = &kRecord,
     .store = [](RegisterDialog& d, W& w, QString* e) { return d.store().recordStockWastageWriteOff(d.tenant(), w, e); },
     .refusedTitle = "Write-Off Blocked", .fallback = "Could not record write-off.",
     .doneTitle = [](const W& w) { return QStringLiteral("Write-Off Recorded \u2014 ") + w.wastage_number; },
     .doneDetail = [](const RegisterDialog&, const W& w) {
         return QStringLiteral("Deducted %1 %2 & posted GL %3.")
             .arg(QString::number(w.qty_written_off, 'f', 1), w.unit, w.journal_number); }},
    {.button = &kCertificate, .column = 5, .file = &kCertificateFile},
};
constexpr RecordRegister<W> kWastage{
    .frame = {.title = "Spoilage, Breakage, Wastage & Tax Write-Off Register (WST-XXXX)", .minimum = {940, 620},
              .open = {1160, 660}, // wider than its minimum, so names and reasons have room
              .opening = RegisterFrame::Opening::Resize, .spacing = 14, .header = RegisterFrame::Header::Badge,
              .headerText = "Spoilage, Breakage, Kitchen Wastage & Tax Write-Off Register",
              .captionText = "Controlled stock write-off for expired pharmacy batches, broken bottles, kitchen spoilage "
                             "& transit damage \u2014 deducts stock, posts balanced GL Shrinkage (Dr 6600 / Cr 1200), "
                             "logs SHA-256 audit proof & prints a Tax Write-Off Certificate PDF.",
              .badgeGlyph = kWasteBin, .titleWraps = true, .accent = kWasteRed,
              .form = {.fields = kFields, .spacing = 8}, .family = &FamilyRegistry::stockWastage},
    .columns = kColumns, .form = kBindings, .actions = kActions, .shared = &VaultDatabase::sharedStockWastageRecords,
    .opens = RecordSteps::storeOpen,
    .prepare = [](RegisterDialog& d) {
        return StockRegisterCatalogue::fill(d, F::Product, 1, "Catalog Empty", "Add at least one inventory item first.",
                                            [](const RegisterDialog& d, const InventoryItem& it) {
            return QStringLiteral("%1 (%2 %3 on hand \u00B7 Cost %4 %5)")
                .arg(it.name, QString::number(it.stock_qty, 'f', 1), it.unit, d.currency(), moneyText(it.cost_price));
        });
    },
};
// clang-format on

} // namespace

void runStockWastageDialog(VaultDatabase& db, QWidget* page)
{
    runRecordRegister(kWastage, &db, page);
}

} // namespace zuvenika
