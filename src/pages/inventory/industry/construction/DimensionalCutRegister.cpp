#include "pages/inventory/industry/construction/DimensionalCutRegister.h"

#include "store/VaultDatabase.h"

namespace zuvenika {

namespace dimensional_cut_register {

using Cut = DimensionalCutOrderRecord;
enum Field { Material, Width, Height, Pieces, Kerf, Rate, Room, Mode, Bill };

// clang-format off
constexpr RegisterAction kBill{.text = "  Price && Bill Cut (DIM)", .glyph = 0xF067};
constexpr RegisterField kInputs[] = {
    // The sample material shows whole.
    {.text = "Material (Glass / Timber / MDF / Roofing) *", .value = "6mm Toughened Float Glass", .stretch = 2,
     .minimumWidth = 240},
    {.kind = FieldKind::Number, .text = "Width ", .minimum = 0.05, .maximum = 50, .start = 1.2, .suffix = "m"},
    {.kind = FieldKind::Number, .text = "Height ", .minimum = 0.05, .maximum = 100, .start = 1.8, .suffix = "m"},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 500, .start = 2, .suffix = " pcs"},
    {.kind = FieldKind::Number, .minimum = 0, .maximum = 40, .start = 5, .decimals = 1, .suffix = "% kerf"},
    {.kind = FieldKind::Money, .minimum = 1, .maximum = 9999999, .start = 3500, .suffix = "/m\u00B2"},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kBill}};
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
constexpr RecordAction<Cut> kActions[] = {
    {.button = &kBill, .post = &industry::paidPost<&VaultDatabase::recordDimensionalCutOrder>,
     .refusedTitle = "Cut Order Blocked", .doneTitle = {"Dimensional Cut Billed \u2014 %1", &Cut::cut_order_number},
     .doneDetail = {.madePosted = [](const RegisterDialog& d, const Cut& c, const QString& receipt) {
         return QStringLiteral("Receipt ") + receipt + QStringLiteral(" \u00B7 ")
             + industry::money(dimensionalCutAmount(c), d.currency(), 2); }}}};

const industry::DialogSpec<Cut> kSpec{.reg = {
    .frame = industry::cardFrame({
        .minimum = {960, 630},
        .headerText = "Square-Meter (W \u00D7 H) & Linear-Meter Cut-to-Size Pricing with Kerf / Offcut Allowance",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs},
        .rowHeight = 46, .family = &FamilyRegistry::dimensionalCutOrders}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getDimensionalCutOrders},
    .guard = industry::Guard::Open};
// clang-format on

} // namespace dimensional_cut_register

const industry::DialogSpec<DimensionalCutOrderRecord>& kDimensionalCutRegister = dimensional_cut_register::kSpec;

} // namespace zuvenika
