/*
 * Defines the product kit register: a form that puts together a kit from one or two stock items, a
 * table of saved kits and a sell button on each row. fillKitChoices loads the item lists with
 * names and ids, and readKitComponents later turns the chosen entries back into components, so the
 * two share one text format. Saving goes through the register's own steps with a store function,
 * while selling is handled entirely by sellKit. Both end in the store, which numbers kits and
 * receipts.
 */
#include "pages/inventory/intake/ProductKitsDialog.h"

#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "store/items/InventoryItem.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QSpinBox>

#include <algorithm>

// clang-format off
namespace zuvenika {

namespace {

using Kit = ProductKitBundle;

constexpr double kKitSavingShown = 0.5; // a smaller saving is rounding, not worth a line

constexpr RegisterChoice kKitSaleMethods[] = {{"Cash"}, {"M-Pesa"}, {"Card"}};
constexpr RegisterChoice kKitsOptional[] = {{"\u2014 Optional 2nd Component SKU \u2014", ""}};
constexpr RegisterAction kKitsSave{.text = "  Save Product Kit Bundle (KIT)", .glyph = 0xF468};
constexpr RegisterAction kKitsSell{.text = " Sell Kit && Deduct Stock"};

// Same order as the entries of kKitFields, where both component lists come before both quantities.
// Change the two together, since the bindings, the required list and the component reader address
// controls by these names.
enum class KitField : int { Name, Price, First, Second, FirstQty, SecondQty, Save };
constexpr RegisterField kKitFields[] = {
    {.kind = FieldKind::Text, .text = "Kit / Hamper Title (e.g. Festive Family Hamper)",
     .label = "Kit Name:", .row = 0, .column = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Money, .label = "Bundle Price:", .row = 0, .column = 3, .stretch = 1, .minimum = 1, .maximum = 99999999,
     .start = 3500},
    {.kind = FieldKind::Choice, .label = "Component 1:", .row = 1, .column = 1},
    {.kind = FieldKind::Choice, .label = "Component 2:", .row = 2, .column = 1, .choices = kKitsOptional},
    {.kind = FieldKind::Whole, .label = "Qty / Kit:", .row = 1, .column = 3, .minimum = 1, .maximum = 10000, .start = 1},
    {.kind = FieldKind::Whole, .label = "Qty / Kit:", .row = 2, .column = 3, .minimum = 1, .maximum = 10000, .start = 1},
    {.kind = FieldKind::Action, .row = 0, .column = 3, .action = &kKitsSave}};
constexpr int kKitStretch[] = {1, 1};
// The components are absent here because each one is built from two controls; readKitComponents
// adds them to the record.
constexpr RecordBinding<Kit> kKitBindings[] = {
    {KitField::Name, &Kit::kit_name}, {KitField::Price, &Kit::bundle_price}, {RecordSource::Currency, &Kit::currency}};
// The second component is left out, so a kit of a single item can be saved.
constexpr int kKitRequired[] = {int(KitField::Name), int(KitField::First)};

constexpr RecordColumn<Kit> kKitColumns[] = {
    {{"Kit #"}, {.member = &Kit::kit_code, .look = CellLook::Number}},
    {{"Bundle / Hamper Name"}, {.member = &Kit::kit_name}},
    {{"Included Component SKUs", ColumnFit::Stretch}, {.text = [](const Kit& kit) {
        // Two components read as "Tea × 2  +  Mug × 1". Quantities are shown without decimals,
        // which suits the whole numbers the form gives.
        QStringList parts;
        for (const ProductKitComponent& c : kit.components)
            parts << QStringLiteral("%1 \u00d7 %2").arg(c.item_name, QString::number(c.qty_per_kit, 'f', 0));
        return parts.join(QStringLiteral("  +  ")); }}},
    {{"Bundle Price & Savings"}, {.text = productKitPriceText}},
    {.column = {"Quick POS Sale", ColumnFit::Widgets}, .buttonMargin = 4}};

// The components chosen: the first always, the second where one is; each named by its entry's
// text before the stock note.
bool readKitComponents(RegisterDialog& d, Kit& kit)
{
    const RegisterFormFields& form = d.fields();
    // Pairs each item list with its own quantity box. The order of the pairs is the order of the
    // components in the kit and so in the table's text.
    for (const auto& [slot, qty] : {std::pair{KitField::First, KitField::FirstQty}, std::pair{KitField::Second, KitField::SecondQty}}) {
        const QComboBox* combo = form.list(slot);
        // An entry without an id stands for no choice and adds nothing. The same item chosen in
        // both lists gives two components, as they are not merged here.
        if (combo->currentData().toString().isEmpty())
            continue;
        ProductKitComponent c;
        c.item_id = combo->currentData().toString();
        const QString text = combo->currentText();
        // Undoes the text made by fillKitChoices: "Tea (12 avail)" becomes "Tea", and a text
        // without the mark is kept whole. A change to the entry format there needs the same change
        // here.
        const qsizetype cut = text.indexOf(QStringLiteral(" ("));
        c.item_name = cut < 0 ? text : text.left(cut);
        c.unit = QStringLiteral("pcs");
        c.qty_per_kit = form.whole(qty)->value();
        kit.components.append(c);
    }
    // This step never stops the save itself; a kit without a name or first component is covered by
    // the action's required fields.
    return true;
}

// One kit sold for the method asked for; the list stays as it is.
void sellKit(RegisterDialog& d, const Kit& kit)
{
    const QString method = d.askChoice(
        QStringLiteral("Quick Sell Kit Bundle"),
        QStringLiteral("Sell 1 \u00d7 %1 (%2 %3) via:").arg(kit.kit_name, kit.currency, moneyText(kit.bundle_price)),
        kKitSaleMethods);
    // An empty answer means that no method was chosen, and leaving here keeps the store untouched.
    if (method.isEmpty())
        return;
    FinancialDocument receipt;
    QString error;
    // Sells exactly one kit under a fixed client name. The receipt is read only after success and
    // the error only after a refusal.
    if (!d.face<VaultCore>().sellProductKitBundle(d.tenant(), kit.id, 1, method, QStringLiteral("Walk-in Client"), &receipt, &error)) {
        d.refused(QStringLiteral("Kit Sale Blocked"), error);
        return;
    }
    d.notify(QStringLiteral("Kit Sold \u2014 ") + receipt.doc_number, kit.kit_name + QStringLiteral(" \u00b7 All component SKUs deducted"));
}

// The sell button's column 4 counts from zero and is the "Quick POS Sale" column, the last in
// kKitColumns. A column added before it shifts this number.
constexpr RecordAction<Kit> kKitActions[] = {
    {.button = &kKitsSave, .required = kKitRequired, .missing = "Enter kit name and select at least one component SKU.",
     .missingTitle = "Missing Kit Details", .prepare = readKitComponents, .save = &VaultCore::upsertProductKitBundle,
     .doneTitle = {"Kit Bundle Saved \u2014 %1", &Kit::kit_code}, .doneDetail = {"%1", &Kit::kit_name}},
    {.button = &kKitsSell, .column = 4, .own = sellKit}};

// Both component lists offer every active item; the second starts on the third where there is one.
bool fillKitChoices(RegisterDialog& d)
{
    QComboBox* first = d.fields().list(KitField::First);
    QComboBox* second = d.fields().list(KitField::Second);
    // The id goes along as item data, which is what the component reader takes; the stock figure
    // is only text from the time the lists were filled and does not limit the quantity.
    for (const InventoryItem& it : d.face<VaultCore>().getInventoryItems(d.tenant(), true)) {
        const QString entry = it.name + QStringLiteral(" (") + QString::number(it.stock_qty, 'f', 0) + QStringLiteral(" avail)");
        first->addItem(entry, it.id);
        second->addItem(entry, it.id);
    }
    // Index 0 is the optional entry, so index 2 is the second item. The first list starts on the
    // first item, and with two or more items the form thus proposes two different ones; with
    // fewer, the second list stays on its optional entry.
    if (second->count() >= 3)
        second->setCurrentIndex(2);
    return true;
}

} // namespace

QString productKitPriceText(const ProductKitBundle& kit)
{
    // A bundle dearer than its parts counts as no saving. Parts worth 4000 in a bundle at 3500
    // show a second line with 500, while 3500.30 against 3500 stays below the threshold and shows
    // the price alone.
    const double saving = std::max(kit.standalone_sum_price - kit.bundle_price, 0.0);
    const QString savingText = saving > kKitSavingShown
        ? QStringLiteral("\n(Saves %1 %2)").arg(kit.currency, moneyText(saving, {.decimals = 0})) : QString();
    return QStringLiteral("%1 %2%3").arg(kit.currency, moneyText(kit.bundle_price), savingText);
}

// The prepare step fills the component lists, which have no source in the field table; without it
// the first list would offer nothing and no kit could be saved.
constexpr RecordRegister<Kit> kProductKitsRegister{
    .frame = {.minimum = {940, 640},
              .open = {1180, 680}, .opening = RegisterFrame::Opening::Resize, .margins = {.top = 22},
              .headerText = "Composite Product Kits, Gift Hampers & Combo Bundles \u2014 Auto-Deducts Component SKUs on Sale",
              .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kKitFields, .gridHorizontal = 8, .cellSpacing = 8,
                       .columnStretch = kKitStretch, .keepWhole = true},
              .rowHeight = 46, .family = &FamilyRegistry::productKitBundles},
    .columns = kKitColumns, .form = kKitBindings, .actions = kKitActions,
    .shared = &VaultCore::sharedProductKitBundles, .opens = RecordSteps::storeOpen, .prepare = fillKitChoices};

} // namespace zuvenika
