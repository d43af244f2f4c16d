#include "pages/inventory/industry/construction/DimensionalCutRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/items/InventoryItem.h"

#include <QComboBox>

namespace zuvenika {

namespace dimensional_cut_register {

using Cut = DimensionalCutOrderRecord;
enum Field { Material, Width, Height, Pieces, Kerf, Rate, Room, Mode, Bill };

// clang-format off
constexpr RegisterAction kBill{.text = "  Price && Bill Cut (DIM)", .glyph = 0xF067};
// The material is the catalogue's: picked from its items, or typed as one of their names.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Editable, .label = "Material:", .stretch = 1, .minimumWidth = 360},
    {.kind = FieldKind::Number, .label = "Width:", .row = 1, .minimum = 0.05, .maximum = 50, .start = 1.2, .suffix = "m"},
    {.kind = FieldKind::Number, .label = "Height/Length:", .row = 1, .minimum = 0.05, .maximum = 100, .start = 1.8,
     .suffix = "m"},
    {.kind = FieldKind::Whole, .label = "Pieces:", .row = 1, .minimum = 1, .maximum = 500, .start = 2, .suffix = " pcs"},
    {.kind = FieldKind::Number, .label = "Kerf:", .row = 1, .minimum = 0, .maximum = 40, .start = 5, .decimals = 1,
     .suffix = "%"},
    {.kind = FieldKind::Money, .label = "Rate:", .row = 1, .minimum = 1, .maximum = 9999999, .start = 3500,
     .suffix = "/m\u00B2"},
    industry::paidByRoom(2), industry::payModeField(industry::kMPesa, industry::kPaidBy, 2),
    {.kind = FieldKind::Action, .row = 2, .action = &kBill},
    // Spare room at the end of the material's row and of the sizes' row, so that each field keeps
    // its own width and stays beside its label.
    {.kind = FieldKind::Stretch, .stretch = 1}, {.kind = FieldKind::Stretch, .row = 1, .stretch = 1}};
constexpr RecordBinding<Cut> kBindings[] = {
    {Material, &Cut::material_name}, {Width, &Cut::width_meters}, {Height, &Cut::height_or_length_meters},
    {Pieces, &Cut::pieces_count}, {Kerf, &Cut::kerf_wastage_percent}, {Rate, &Cut::rate_per_unit},
    {RecordSource::Currency, &Cut::currency}};
constexpr RecordColumn<Cut> kColumns[] = {
    {{"Cut #"}, {.member = &Cut::cut_order_number, .look = CellLook::Number}},
    {{"Material", ColumnFit::Stretch}, {.member = &Cut::material_name}},
    {{"Dimensions & Kerf"}, {.text = [](const Cut& c) {
         // The kerf as stored, though the price holds it within 0 to 50 %.
         return QStringLiteral("%1m \u00D7 %2m \u00D7 %3 pcs (+%4% kerf)")
             .arg(industry::fixed(c.width_meters, 2), industry::fixed(c.height_or_length_meters, 2))
             .arg(c.pieces_count)
             .arg(industry::fixed(c.kerf_wastage_percent, 1)); }}},
    {{"Chargeable Area/Length"}, {.text = [](const Cut& c) {
         return industry::fixed(dimensionalCutChargeableUnits(c), 3) + QStringLiteral(" m\u00B2"); }}},
    {{"Total Billed"}, {.text = [](const Cut& c) {
         return industry::money(dimensionalCutAmount(c), c.currency, 2) + QStringLiteral(" \u00B7 ") + c.receipt_doc_number; }}}};
// The material the form names, as the catalogue holds it: the entry picked, else the item of that
// name. A name the catalogue does not hold is refused before anything is billed, so that a typing
// slip never sells a sheet untaxed with its stock and cost left behind. No name at all is the
// store's own refusal.
bool billFromCatalogue(RegisterDialog& d, Cut& c, QString* posted, QString* error)
{
    const QString wanted = c.material_name.trimmed();
    if (wanted.isEmpty())
        return industry::paidPost<&ConstructionVault::recordDimensionalCutOrder>(d, c, posted, error);
    const QComboBox* list = d.fields().list(Material);
    const QString picked = list->currentIndex() >= 0 && list->itemText(list->currentIndex()).trimmed() == wanted
        ? list->currentData().toString() : QString();
    for (const InventoryItem& item : d.face<VaultCore>().getInventoryItems(d.tenant(), false))
        if (item.id == picked || (picked.isEmpty() && item.name.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)) {
            c.material_item_id = item.id;
            c.material_name = item.name;
            return industry::paidPost<&ConstructionVault::recordDimensionalCutOrder>(d, c, posted, error);
        }
    if (error)
        *error = QStringLiteral("\u201C%1\u201D is not in the catalogue: add it under Products, or pick a material "
                                "from the list. Nothing was billed.").arg(wanted);
    return false;
}

constexpr RecordEntries kMaterials[] = {{.field = Material, .source = RecordEntries::Source::Items, .byName = true}};

constexpr RecordAction<Cut> kActions[] = {
    {.button = &kBill, .post = &billFromCatalogue,
     .refusedTitle = "Cut Order Blocked", .doneTitle = {"Dimensional Cut Billed \u2014 %1", &Cut::cut_order_number},
     .doneDetail = {.madePosted = [](const RegisterDialog& d, const Cut& c, const QString& receipt) {
         // What the receipt asks, the material's VAT added to the cut's price.
         FinancialDocument doc;
         const bool read = d.face<VaultCore>().findDocumentByNumber(d.tenant(), QStringLiteral("receipt"), receipt, &doc);
         const QString total = QStringLiteral("Receipt ") + receipt + QStringLiteral(" \u00B7 ")
             + industry::money(read ? doc.grand_total : dimensionalCutAmount(c), d.currency(), 2);
         return read && doc.tax_total > 0.005
             ? total + QStringLiteral(" (VAT ") + industry::money(doc.tax_total, d.currency(), 2) + u')' : total; }}}};

constinit const industry::DialogSpec<Cut> kSpec{.reg = {
    .frame = industry::cardFrame({
        .minimum = {960, 630},
        // Wider where the screen has the room: a material's name and the sizes on one line a row.
        .open = {1240, 680},
        .headerText = "Square-Meter (W \u00D7 H) & Linear-Meter Cut-to-Size Pricing with Kerf / Offcut Allowance",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs},
        .rowHeight = 46, .family = &FamilyRegistry::dimensionalCutOrders}),
    .columns = kColumns, .form = kBindings, .actions = kActions, .entries = kMaterials,
    .records = &ConstructionVault::getDimensionalCutOrders},
    .guard = industry::Guard::Open};
// clang-format on

} // namespace dimensional_cut_register

const industry::DialogSpec<DimensionalCutOrderRecord>& kDimensionalCutRegister = dimensional_cut_register::kSpec;

ZUVENIKA_REGISTER_RUN(kDimensionalCutRegister);

} // namespace zuvenika
