/*
 * Describes the stock write-off register as constant tables that the shared register code reads,
 * with almost no control flow of its own. Fields define the entry form, bindings copy their values
 * into a record, columns show stored records, and actions save a record or export its certificate.
 * The tables refer to one another by position and by address, so a reordering in one has to be
 * followed in the others. kStockWastageRegister joins them and is the one name other code uses.
 */
#include "pages/inventory/stock/StockWastageDialog.h"

#include "core/MoneyText.h"
#include "pages/inventory/stock/StockRegisterCatalogue.h"
#include "pages/inventory/stock/WastageCertificate.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/StatusWords.h"

// clang-format off
namespace zuvenika {

namespace {

using Wastage = StockWastageRecord;
// Shared by both action glyphs, the cost column and the frame's accent, so the register keeps a
// single warning colour.
constexpr const char* kWasteRed = "#DC2626";
constexpr char32_t kWasteBin = 0xF2ED;

// Each pair is the text shown and the key stored in reason_category. A changed key would leave
// existing records without a matching choice, and reasonShown() would then word them through
// StatusWords; the shown text can change without touching records.
constexpr RegisterChoice kWastageReasons[] = {
    {"Expired Batch / Shelf-Life", "expired"}, {"Breakage / Damaged Handling", "breakage"},
    {"Kitchen / Perishable Spoilage", "spoilage_kitchen"}, {"Damaged in Transit", "damaged_transit"},
    {"Unexplained Shrinkage / Theft", "shrinkage"}};
// The doubled ampersand is Qt's way to print one in button text; a single one would mark a
// keyboard shortcut.
constexpr RegisterAction kWastageRecord{.text = "  + Record Write-Off && Post GL", .glyph = kWasteBin,
                                        .glyphSize = 13, .glyphColour = kWasteRed, .look = RegisterAction::Look::Danger};
// An export: it stays usable for a view-only role.
constexpr RegisterAction kWastageCertificate{.text = " PDF", .glyph = 0xF1C1, .glyphColour = kWasteRed,
                                             .look = RegisterAction::Look::TableAction, .writes = false};

// A stored reason as its choice reads it; one no choice holds, in words.
QString reasonShown(const QString& stored)
{
    // The match is exact and case-sensitive: "breakage" gives "Breakage / Damaged Handling", while
    // "Breakage" falls through to the general wording below.
    for (const RegisterChoice& c : kWastageReasons)
        if (stored == QLatin1String(c.stored))
            return QString::fromUtf8(c.shown);
    return StatusWords::of(stored);
}

// The enumerators follow the order of kWastageFields, Product being 0 and Record 4. Bindings name
// fields through them, so a field inserted in the table needs its enumerator at the same place.
enum class WastageField : int { Product, Reason, Quantity, Notes, Record };
// The quantity starts at 1 and cannot go under 0.01, so a zero or negative write-off cannot be
// entered. Only the notes are marked to be cleared after a write.
constexpr RegisterField kWastageFields[] = {
    {.kind = FieldKind::Records, .stretch = 1, .caption = "Item"},
    {.kind = FieldKind::Choice, .choices = kWastageReasons, .caption = "Reason"},
    {.kind = FieldKind::Number, .text = "Write-Off Qty: ", .minimum = 0.01, .maximum = 1000000, .start = 1},
    {.kind = FieldKind::Text, .text = "Batch #, witness name, insurance claim ref, or disposal notes...", .row = 1,
     .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Action, .row = 1, .action = &kWastageRecord}};
// Links each input to the record member it fills. The currency has no field in the form and comes
// from the register itself.
constexpr RecordBinding<Wastage> kWastageBindings[] = {
    {WastageField::Product, &Wastage::item_id}, {WastageField::Reason, &Wastage::reason_category},
    {WastageField::Quantity, &Wastage::qty_written_off}, {WastageField::Notes, &Wastage::notes},
    {RecordSource::Currency, &Wastage::currency}};

// The position of a column counts: the certificate button is placed by its index, 5, in
// kWastageActions. A column added before it means raising that number too.
constexpr RecordColumn<Wastage> kWastageColumns[] = {
    {{"WST #"}, {.member = &Wastage::wastage_number, .look = CellLook::Number}},
    {{"Product & Reason", ColumnFit::Stretch}, {.text = [](const auto& w) {
        // Joins product, reason and notes in one cell, such as "Milk · [Expired Batch /
        // Shelf-Life] — Batch 12". With empty notes the dash is left out as well.
        return w.item_name + QStringLiteral(" \u00B7 [") + reasonShown(w.reason_category) + u']'
            + (w.notes.isEmpty() ? QString() : QStringLiteral(" \u2014 ") + w.notes); }}},
    {{"Qty Written Off"}, {.text = [](const auto& w) { return QString::number(w.qty_written_off, 'f', 2) + u' ' + w.unit; }}},
    {{"Cost Value (GL)"}, {.money = &Wastage::total_cost_value, .look = CellLook::Status, .colour = kWasteRed}},
    {{"Approved & Journal"}, {.member = &Wastage::approved_by, .joined = &Wastage::journal_number}},
    {{"Certificate", ColumnFit::Buttons, 120}}};

// Each action points at the button constant it belongs to. The first saves through the vault and
// takes its success texts from the record, so the number and the journal shown are those the
// record holds by then; the second writes a file for the row it sits in.
constexpr RecordAction<Wastage> kWastageActions[] = {
    {.button = &kWastageRecord, .saveWithError = &VaultCore::recordStockWastageWriteOff,
     .refusedTitle = "Write-Off Blocked", .fallback = "Could not record write-off.",
     .doneTitle = {"Write-Off Recorded \u2014 %1", &Wastage::wastage_number},
     .doneDetail = {.make = [](const auto&, const auto& w) {
         return QStringLiteral("Deducted %1 %2 & posted GL %3.")
             .arg(QString::number(w.qty_written_off, 'f', 1), w.unit, w.journal_number); }}},
    {.button = &kWastageCertificate, .column = 5, .file = &WastageCertificate::file}};

// Supplies the product choices before the register is used, passing on the result of the catalogue
// fill. The two texts are its title and message for a catalogue without items.
bool fillWastageProducts(RegisterDialog& d)
{
    // Builds a choice label such as "Milk (12.0 pcs on hand · ...)", ending in the cost, so stock
    // and cost are visible before a quantity is typed.
    const auto text = [](const RegisterDialog& d, const InventoryItem& it) {
        return QStringLiteral("%1 (%2 %3 on hand \u00B7 Cost %4 %5)")
            .arg(it.name, QString::number(it.stock_qty, 'f', 1), it.unit, d.currency(), moneyText(it.cost_price));
    };
    return StockRegisterCatalogue::fill(d, WastageField::Product, 1, "Catalog Empty",
                                        "Add at least one inventory item first.", text);
}
} // namespace

// The header's extern declaration is what gives this constant external linkage; a namespace-level
// constexpr would otherwise be private to its own source. It keeps references to the tables above,
// which therefore have to stay static constants.
constexpr RecordRegister<Wastage> kStockWastageRegister{
    .frame = {.minimum = {940, 620},
              .open = {1160, 660}, // wider than its minimum, so names and reasons have room
              .opening = RegisterFrame::Opening::Resize, .spacing = 14, .header = RegisterFrame::Header::Badge,
              .headerText = "Spoilage, Breakage, Kitchen Wastage & Tax Write-Off Register",
              .captionText = "Controlled stock write-off for expired pharmacy batches, broken bottles, kitchen spoilage "
                             "& transit damage \u2014 deducts stock, posts balanced GL Shrinkage (Dr 6600 / Cr 1200), "
                             "logs SHA-256 audit proof & prints a Tax Write-Off Certificate PDF.",
              .badgeGlyph = kWasteBin, .titleWraps = true, .accent = kWasteRed,
              .form = {.fields = kWastageFields, .spacing = 8}, .family = &FamilyRegistry::stockWastage},
    .columns = kWastageColumns, .form = kWastageBindings, .actions = kWastageActions,
    .shared = &VaultCore::sharedStockWastageRecords, .opens = RecordSteps::storeOpen,
    .prepare = fillWastageProducts};
// clang-format on

} // namespace zuvenika
