/*
 * Runs the manufacturing register: a form that combines raw materials into one finished product, a
 * live costing and the list of past batches. run() reads the catalogue, then sets up the form, the
 * ingredients table and the first recipe in that order, since each step uses what the one before
 * made. Edits end in recompute(), which the loading flag holds back while rows are changed in
 * bulk. previousOutput remembers which output the ingredient quantities belong to, so rescale()
 * can adjust them. execute() turns the rows into an order per unit of output, passes it to the
 * store and reads the catalogue again.
 */
#include "pages/inventory/stock/ProductionBatchDialog.h"

#include "core/MoneyText.h"
#include "pages/inventory/stock/StockRegisterCatalogue.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/stock/ProductionBatchOrder.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/tables/InputRowsTable.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/HeightCachedLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr const char* kMfgViolet = "#7C3AED";
constexpr const char* kMfgGreen = "#059669";

constexpr RegisterAction kMfgExecute{.text = "  + Execute Multi-Material Batch", .glyph = 0xF00C, .glyphSize = 13};

// One name for each entry of kMfgFields, in the same order, Spare included: it stands for the
// stretch and keeps the names after it in step. The order isn't the layout, which follows each
// field's row; Output is the second name but sits on row 3.
enum class MfgField : int {
    Product,
    Output,
    Labour,
    Ingredients,
    SaveRecipe,
    UpdatePrices,
    Wholesale,
    Retail,
    Spare,
    Notes,
    Execute
};
using MfgKind = RegisterField::Kind;
using MfgWidth = RegisterField::Width;
// The number boxes are sized for everyday amounts, not for the largest their range allows, and
// never squeezed below the figure they show; the output and labour boxes take their row's spare
// room, beside their names.
constexpr RegisterField kMfgFields[] = {
    {.kind = MfgKind::Records,
     .label = "Finished Product:",
     .row = 0,
     .stretch = 2,
     .minimumContents = 30,
     .spacing = 10}, // the recipe note ends the entry
    {.kind = MfgKind::Number,
     .text = "Output Qty: ",
     .row = 3, // under the product, whose name, stock and cost show whole
     .minimum = 0.1,
     .maximum = 1000000,
     .start = 100,
     .width = MfgWidth::Expanding},
    {.kind = MfgKind::Money,
     .text = "Labour/Power ",
     .row = 3, // under the product, whose name, stock and cost show whole
     .maximum = 100000000,
     .width = MfgWidth::Expanding},
    {.kind = MfgKind::Slot, .row = 1},
    {.kind = MfgKind::Check,
     .text = "Save Formula / Recipe to product for future runs",
     .row = 2,
     .start = 1,
     .width = MfgWidth::Minimum,
     .spacing = 12},
    {.kind = MfgKind::Check, .text = "Update Selling Prices:", .row = 2, .width = MfgWidth::Minimum},
    {.kind = MfgKind::Money,
     .text = "Wholesale ",
     .row = 2,
     .maximum = 100000000,
     .width = MfgWidth::Preferred,
     .minimumWidth = 150,
     .maximumWidth = 170},
    {.kind = MfgKind::Money,
     .text = "Retail ",
     .row = 2,
     .maximum = 100000000,
     .width = MfgWidth::Preferred,
     .minimumWidth = 150,
     .maximumWidth = 170},
    {.kind = MfgKind::Stretch, .row = 2, .stretch = 1},
    // The notes and the action on a line of their own, last: beside the product, the output and
    // the prices, each box with its name, they would not fit the module view.
    {.kind = MfgKind::Text, .text = "Shift / batch notes (optional)...", .row = 4, .stretch = 1, .spacing = 12},
    {.kind = MfgKind::Action, .row = 4, .action = &kMfgExecute},
};

// fill() addresses these columns by number, 0 to 5, so a change of order here has to be made there
// as well.
constexpr RegisterColumn kMfgColumns[] = {
    {"Batch #"},
    {"Finished Product & Materials Used", RegisterColumn::Fit::Stretch},
    {"Output Qty"},
    {"Raw + Overhead Cost", RegisterColumn::Fit::Stretch}, // the product and the costs share the spare width
    {"Computed Unit Cost"},
    {"Date"},
};

constexpr RegisterFrame kMfgFrame{
    .title = "Multi-Material Manufacturing, Recipes & Costing (MFG-XXXX)",
    .minimum = {1060, 720},
    // Wider than its minimum, as wide as a 1366-wide screen: the form's rows need the room.
    .open = {1366, 730},
    .opening = RegisterFrame::Opening::Resize,
    .margins = {22, 18, 22, 18},
    .header = RegisterFrame::Header::Badge,
    .headerText = "Multi-Material Manufacturing & Recipe Costing",
    .captionText = "Combine unlimited raw materials per product (e.g. Silicate, Oil, Perfume, Caustic for Bar Soap), "
                   "save auto-scaling recipes, compute exact unit cost, and update Wholesale & Retail prices.",
    .badgeGlyph = 0xF013,
    .titleWraps = true,
    .accent = kMfgViolet,
    .form = {.fields = kMfgFields, .top = 14, .bottom = 14},
    // The batches keep their rows on a laptop's screen; the form above them scrolls.
    .formScrolls = true,
    .columns = kMfgColumns,
    .rowHeight = 46,
    .family = &FamilyRegistry::productionBatches,
};

QString mfgOneDecimal(double v)
{
    return QString::number(v, 'f', 1);
}

} // namespace

// An item without a cost price is costed at 70% of its selling price: one sold at 200 counts as
// 140. With neither price the result is 0.
double ProductionBatchDialog::fallbackCost(const InventoryItem& item)
{
    return item.cost_price > 0 ? item.cost_price : item.unit_price * 0.7;
}

ProductionBatchDialog::ProductionBatchDialog(RegisterDialog& dialog)
    : dialog(dialog)
{
}

// The signal handlers keep a pointer to mfg, which lives in this function's frame, so mfg must
// last for as long as dialog.run() is working.
void ProductionBatchDialog::run(VaultDatabase& db, QWidget* page)
{
    QList<InventoryItem> items;
    // Two items are the least that can work, because a finished product can't be its own raw
    // material.
    if (!StockRegisterCatalogue::read(db, page, 2, QStringLiteral("Need Raw Material & Finished Product"),
                                      QStringLiteral("Add at least one raw material item and one finished product in "
                                                     "your catalog first."),
                                      &items))
        return;
    RegisterDialog dialog(kMfgFrame, db, page);
    ProductionBatchDialog mfg(dialog);
    mfg.catalogue = items;
    // The catalogue has to be in place before this, as the product list is filled from it. The
    // ingredients table must exist before reloadRecipe() clears and refills it.
    mfg.takeForm();
    mfg.buildIngredients(dialog.fields().slot(MfgField::Ingredients));
    dialog.fields().orderTabs();
    // Loads the recipe of the product shown at opening and writes the first cost summary; no
    // signal has done so yet.
    mfg.reloadRecipe();
    dialog.setRefill([&mfg] { mfg.fill(); });
    dialog.run();
}

void ProductionBatchDialog::takeForm()
{
    const RegisterFormFields& form = dialog.fields();
    product = form.list(MfgField::Product);
    StockRegisterCatalogue::fill(product, catalogue, [this](const InventoryItem& it) {
        const QString recipe = it.bom_components.isEmpty()
            ? QString()
            : QStringLiteral(" \u00B7 %1-item Recipe").arg(it.bom_components.size());
        return QStringLiteral("%1 (%2 %3 \u00B7 Cost %4 %5%6)")
            .arg(it.name, mfgOneDecimal(it.stock_qty), it.unit, dialog.currency(), moneyText(it.cost_price), recipe);
    });
    output = form.number(MfgField::Output);
    labour = form.number(MfgField::Labour);
    saveRecipe = form.check(MfgField::SaveRecipe);
    updatePrices = form.check(MfgField::UpdatePrices);
    wholesale = form.number(MfgField::Wholesale);
    retail = form.number(MfgField::Retail);
    // The price boxes can be edited only while the tick is set. recompute() still writes its
    // suggestions into them when they are disabled.
    for (QDoubleSpinBox* box : {wholesale, retail}) {
        box->setEnabled(false);
        QObject::connect(updatePrices, &QCheckBox::toggled, box, &QWidget::setEnabled);
    }
    notes = form.edit(MfgField::Notes);
    // Connected only after the list is filled: a combo box changes its index as it gets its first
    // entry, and reloadRecipe() would then use an ingredients table that isn't built yet.
    QObject::connect(product, &QComboBox::currentIndexChanged, &dialog, [this] { reloadRecipe(); });
    QObject::connect(output, &QDoubleSpinBox::valueChanged, &dialog, [this](double v) { rescale(v); });
    QObject::connect(labour, &QDoubleSpinBox::valueChanged, &dialog, [this] { recompute(); });
    QObject::connect(form.button(MfgField::Execute), &QPushButton::clicked, &dialog, [this] { execute(); });
}

void ProductionBatchDialog::buildIngredients(QBoxLayout* form)
{
    QWidget* panel = dialog.formPanel();
    auto* head = new QHBoxLayout;
    auto* caption = new HeightCachedLabel(
        QStringLiteral("Raw Materials Used in This Batch (add as many ingredients as needed):"), panel);
    // Bold by its font: a sheet of its own would give the label a style of its own to polish.
    QFont bold;
    bold.setBold(true);
    caption->setFont(bold);
    head->addWidget(caption);
    // The note and the summary below take their looks from the application's sheet, by name: a
    // sheet of a label's own is parsed at every opening.
    recipeLabel = new HeightCachedLabel(panel);
    recipeLabel->setObjectName(QStringLiteral("RecipeLoaded"));
    head->addWidget(recipeLabel);
    head->addStretch(1);
    auto* add = new QPushButton(QStringLiteral("  Add Ingredient"), panel);
    add->setIcon(IconFont::icon(0xF067, QColor(QLatin1String(kMfgViolet)), 12));
    add->setCursor(Qt::PointingHandCursor);
    // An empty id and a cost of 0 leave the choice to addRow(), which takes the first item other
    // than the finished product and its fallback cost.
    QObject::connect(add, &QPushButton::clicked, &dialog, [this] { addRow(QString(), 1, 0); });
    head->addWidget(add);
    form->addLayout(head);

    using Fit = InputRowsTable::Fit;
    // The column order is a contract: recompute(), rescale() and execute() fetch the picker, the
    // quantity, the unit cost and the line cost from columns 0 to 3 by number.
    ingredients = new InputRowsTable({{QStringLiteral("Raw Material"), Fit::Stretch, 0},
                                      // The figures' boxes as wide as their titles: the line cost
                                      // beside them keeps its room inside the rows' view.
                                      {QStringLiteral("Qty Used (Batch)"), Fit::Fixed, 140},
                                      {QStringLiteral("Unit Cost (") + dialog.currency() + u')', Fit::Fixed, 140},
                                      {QStringLiteral("Line Cost"), Fit::Contents, 96},
                                      {QString(), Fit::Fixed, 36}}, // the remove buttons
                                     40, panel);
    ingredients->setMinimumHeight(148);
    ingredients->setMaximumHeight(200);
    form->addWidget(ingredients);

    summary = new HeightCachedLabel(panel);
    summary->setWordWrap(true);
    // Rich text makes the label read markup, which is why recompute() escapes the currency before
    // putting it in.
    summary->setTextFormat(Qt::RichText);
    summary->setObjectName(QStringLiteral("BatchCostSummary"));
    form->addWidget(summary);
}

void ProductionBatchDialog::fill()
{
    const SharedRecords<ProductionBatchOrder> batches = dialog.face<VaultCore>().sharedProductionBatches(dialog.tenant());
    dialog.setRecords(batches, [](const ProductionBatchOrder& b, RegisterRow& row) {
        QString made = b.finished_item_name;
        if (!b.components.isEmpty()) {
            QStringList parts;
            // Components are stored per unit of output, so the amount used is multiplied back:
            // 0.25 per unit in a batch of 100 shows as 25.0.
            for (const BomComponent& c : b.components)
                parts << QStringLiteral("%1 %2").arg(mfgOneDecimal(c.qty_per_unit * b.planned_qty), c.component_name);
            made += QStringLiteral(" [") + parts.join(QStringLiteral(" + ")) + u']';
        }
        if (!b.notes.isEmpty())
            made += QStringLiteral(" \u00B7 ") + b.notes;
        row.setRecordNumber(b.batch_number);
        row.setCell(1, made);
        row.setCell(2, QStringLiteral("%1 %2").arg(QString::number(b.planned_qty, 'f', 2), b.unit));
        row.setCell(3,
                    QStringLiteral("%1 %2 (Raw %3 + Lab %4)")
                        .arg(b.currency, moneyText(b.raw_material_cost + b.labour_overhead_cost),
                             moneyText(b.raw_material_cost), moneyText(b.labour_overhead_cost)));
        row.setStatusCell(4, moneyText(b.computed_unit_cost, {.currency = b.currency}) + QStringLiteral(" / ") + b.unit,
                          QLatin1String(kMfgGreen));
        row.setCell(5, RegisterDialog::storedMinute(b.created_at));
    });
}

// Returns a pointer into catalogue, or null for an unknown id. The pointer must not be kept past
// the reload at the end of execute(), which replaces the list.
const InventoryItem* ProductionBatchDialog::find(const QString& id) const
{
    const auto it = std::find_if(catalogue.cbegin(), catalogue.cend(), [&](const InventoryItem& i) { return i.id == id; });
    return it == catalogue.cend() ? nullptr : &*it;
}

// Empty when no product is selected; execute() relies on that to stop.
QString ProductionBatchDialog::finishedId() const
{
    return product->currentData().toString();
}

void ProductionBatchDialog::reloadRecipe()
{
    // Each addRow() ends in recompute(). The flag silences those calls, so the costs are worked
    // out once, when the table is complete.
    loading = true;
    ingredients->clearRows();
    const InventoryItem* finished = find(finishedId());
    // The quantities below are scaled to this output, so previousOutput has to take the same
    // figure, or the next rescale() would start from the wrong base.
    const double scale = std::max(output->value(), 0.1);
    previousOutput = scale;
    if (finished && !finished->bom_components.isEmpty()) {
        // A component that is no longer in the catalogue is left out. At an output of 100, one
        // with 0.25 per unit gets a quantity of 25. The cost saved in the recipe is preferred, and
        // the fallback cost steps in when it is 0.
        for (const BomComponent& c : finished->bom_components)
            if (const InventoryItem* raw = find(c.component_item_id))
                addRow(raw->id, scale * c.qty_per_unit, c.unit_cost > 0 ? c.unit_cost : fallbackCost(*raw));
        // Counts the rows added, not the recipe's entries, as some may have been left out. The
        // text is also a switch: rescale() adjusts quantities only while this label isn't empty.
        recipeLabel->setText(QStringLiteral("  \u2713 Loaded %1-ingredient saved recipe").arg(ingredients->rowCount()));
    } else {
        recipeLabel->clear();
        const QString finishedItem = finishedId();
        // Without a recipe the table starts with one row, the first item other than the finished
        // product, at a quantity of 10 and its fallback cost.
        const auto other = std::find_if(catalogue.cbegin(), catalogue.cend(),
                                        [&](const InventoryItem& i) { return i.id != finishedItem; });
        if (other != catalogue.cend())
            addRow(other->id, 10, 0);
    }
    loading = false;
    recompute();
}

// Zero or less for the quantity or the cost means a default: 10 for the quantity, the item's
// fallback cost for the other. An empty id picks the first item that isn't the finished product.
void ProductionBatchDialog::addRow(const QString& itemId, double quantity, double unitCost)
{
    QWidget* row = ingredients->appendRow();
    QComboBox* raw = StockRegisterCatalogue::picker(
        catalogue,
        [this](const InventoryItem& it) {
            return QStringLiteral("%1 (%2 %3 avail \u00B7 %4 %5)")
                .arg(it.name, QString::number(it.stock_qty, 'f', 2), it.unit, dialog.currency(),
                     moneyText(fallbackCost(it)));
        },
        row);
    QString chosen = itemId;
    if (chosen.isEmpty()) {
        const QString finishedItem = finishedId();
        const auto other = std::find_if(catalogue.cbegin(), catalogue.cend(),
                                        [&](const InventoryItem& i) { return i.id != finishedItem; });
        chosen = other == catalogue.cend() ? QString() : other->id;
    }
    // An id that isn't in the list gives index -1, so the picker shows nothing, picked is null and
    // the cost falls to 0 unless one was passed in.
    raw->setCurrentIndex(raw->findData(chosen));
    const InventoryItem* picked = find(raw->currentData().toString());
    auto* qty = RegisterDialog::numberBox(0.001, 1000000, 3, QString(), row);
    qty->setValue(quantity > 0 ? quantity : 10);
    auto* cost = RegisterDialog::numberBox(0, 100000000, 2, QString(), row);
    cost->setValue(unitCost > 0 ? unitCost : (picked ? fallbackCost(*picked) : 0));
    auto* line = new HeightCachedLabel(dialog.currency() + QStringLiteral(" 0.00"), row);
    QFont bold;
    bold.setBold(true);
    line->setFont(bold);
    line->setContentsMargins(13, 0, 0, 0); // under its title, as the inputs' texts are
    auto* remove = new QPushButton(QStringLiteral("\u2715"), row);
    remove->setObjectName(QStringLiteral("RowRemoveBtn")); // the style sheet lets the glyph alone fit
    remove->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding); // as high as the row's inputs
    remove->setToolTip(QStringLiteral("Remove ingredient"));
    remove->setCursor(Qt::PointingHandCursor);
    // The cells go into the row just appended, the last one. They are connected afterwards, so the
    // starting values set above don't trigger a calculation each.
    ingredients->setCells(ingredients->rowCount() - 1, {raw, qty, cost, line, remove});

    // A change of material replaces the unit cost, a typed one included. The explicit recompute()
    // is needed because a spin box sends no signal when the new cost equals the old.
    QObject::connect(raw, &QComboBox::currentIndexChanged, &dialog, [this, raw, cost] {
        const InventoryItem* item = find(raw->currentData().toString());
        cost->setValue(item ? fallbackCost(*item) : 0);
        recompute();
    });
    QObject::connect(qty, &QDoubleSpinBox::valueChanged, &dialog, [this] { recompute(); });
    QObject::connect(cost, &QDoubleSpinBox::valueChanged, &dialog, [this] { recompute(); });
    // The button is passed instead of a row number, because the numbers shift when an earlier row
    // is removed; removeRow() looks up the row at the moment of the click.
    QObject::connect(remove, &QPushButton::clicked, &dialog, [this, remove] { removeRow(remove); });
    recompute();
}

void ProductionBatchDialog::removeRow(QWidget* button)
{
    ingredients->removeRow(ingredients->rowOf(button));
    recompute();
}

// Scales the quantities of a loaded recipe in proportion: going from an output of 100 to 150 turns
// 25 into 37.5. Rows entered without a recipe keep their figures.
void ProductionBatchDialog::rescale(double newOutput)
{
    if (newOutput > 0.0001 && previousOutput > 0.0001 && !recipeLabel->text().isEmpty()) {
        // Each setValue() below would otherwise start a recompute() on a table that is only partly
        // scaled.
        loading = true;
        for (int r = 0; r < ingredients->rowCount(); ++r)
            if (auto* qty = qobject_cast<QDoubleSpinBox*>(ingredients->cellWidget(r, 1)))
                qty->setValue(std::max(qty->value() * newOutput / previousOutput, 0.001));
        loading = false;
    }
    // Updated even when nothing was scaled, so the next change is measured from the output now in
    // the box.
    previousOutput = newOutput;
    recompute();
}

void ProductionBatchDialog::recompute()
{
    if (loading)
        return;
    int count = 0;
    double rawTotal = 0;
    for (int r = 0; r < ingredients->rowCount(); ++r) {
        auto* raw = qobject_cast<QComboBox*>(ingredients->cellWidget(r, 0));
        auto* qty = qobject_cast<QDoubleSpinBox*>(ingredients->cellWidget(r, 1));
        auto* cost = qobject_cast<QDoubleSpinBox*>(ingredients->cellWidget(r, 2));
        // A row exists from appendRow() on but has its widgets only after setCells(), so one
        // without them is passed over.
        if (!raw || !qty || !cost)
            continue;
        const double lineCost = qty->value() * cost->value();
        if (auto* cell = qobject_cast<QLabel*>(ingredients->cellWidget(r, 3)))
            cell->setText(dialog.money(lineCost));
        // The line cost is shown for every complete row, but only a row with a quantity and a
        // chosen item counts towards the total. execute() skips rows by the same rule, so the
        // summary matches what will be ordered.
        if (qty->value() > 0 && !raw->currentData().toString().isEmpty()) {
            ++count;
            rawTotal += lineCost;
        }
    }
    ingredients->fitColumns(); // a longer line cost widens its column
    const double overhead = labour->value();
    const double total = rawTotal + overhead;
    // With raw materials of 3,000, an overhead of 500 and an output of 100, the unit cost is
    // 35.00, the suggested wholesale price 42.00 and the retail price 47.25. The lower limit on
    // the divisor rules out a division by zero.
    const double unitCost = total / std::max(output->value(), 0.0001);
    const double suggestedWholesale = unitCost * 1.2;
    const double suggestedRetail = unitCost * 1.35;
    summary->setText(
        QStringLiteral("<b>%1 Ingredient(s)</b>  \u00B7  Raw Materials: <b>%2 %3</b>  +  Overhead: <b>%2 %4</b>  =  "
                       "Total Batch Cost: <b>%2 %5</b><br>Exact Unit Cost: <b style='color:#059669;'>%2 %6 / unit</b>"
                       "   |   Suggested Wholesale (+20%): <b style='color:#7C3AED;'>%2 %7</b>   |   Suggested Retail "
                       "(+35%): <b style='color:#0284C7;'>%2 %8</b>")
            .arg(QString::number(count), dialog.currency().toHtmlEscaped(), moneyText(rawTotal), moneyText(overhead),
                 moneyText(total), moneyText(unitCost), moneyText(suggestedWholesale), moneyText(suggestedRetail)));
    // The prices follow the suggestion until the user takes them over.
    if (unitCost > 0 && !updatePrices->isChecked()) {
        // A unit cost of 0 doesn't get here, so the last suggestion stays in the boxes instead of
        // being overwritten with zeros.
        wholesale->setValue(suggestedWholesale);
        retail->setValue(suggestedRetail);
    }
}

// Collects the form into an order and checks it completely before the single store call, so a
// refusal here leaves both the stock and the form as they were.
void ProductionBatchDialog::execute()
{
    if (!dialog.mayWrite())
        return;
    const QString finished = finishedId();
    const double out = output->value();
    if (finished.isEmpty() || out <= 0)
        return;
    ProductionBatchOrder order;
    order.finished_item_id = finished;
    order.planned_qty = out;
    order.labour_overhead_cost = labour->value();
    order.currency = dialog.currency();
    order.notes = notes->text().trimmed();
    for (int r = 0; r < ingredients->rowCount(); ++r) {
        // The casts in this loop are unchecked and rely on addRow() having put exactly these
        // widget types into columns 0 to 2.
        const QString rawId = static_cast<QComboBox*>(ingredients->cellWidget(r, 0))->currentData().toString();
        const double qty = static_cast<QDoubleSpinBox*>(ingredients->cellWidget(r, 1))->value();
        if (rawId.isEmpty() || qty <= 0)
            continue;
        // One such row stops the whole batch; it isn't just skipped as an empty row is.
        if (rawId == finished) {
            dialog.warn(QStringLiteral("Invalid Ingredient"),
                        QStringLiteral("A raw material cannot be the same item as the finished product."));
            return;
        }
        BomComponent c;
        c.component_item_id = rawId;
        const InventoryItem* item = find(rawId);
        c.component_name = item ? item->name : QString();
        // Turns the batch quantity into one per unit, 25 used for 100 becoming 0.25.
        // reloadRecipe() and fill() multiply by an output again, so both depend on this form.
        c.qty_per_unit = qty / out;
        c.unit_cost = static_cast<QDoubleSpinBox*>(ingredients->cellWidget(r, 2))->value();
        order.components.append(c);
    }
    if (order.components.isEmpty()) {
        dialog.warn(QStringLiteral("Add Raw Materials"),
                    QStringLiteral("Add at least one raw material ingredient before running this batch."));
        return;
    }
    const bool prices = updatePrices->isChecked();
    QString error;
    // With the price tick off, -1 goes in place of both prices; the retail price comes before the
    // wholesale one. The batch number, unit and unit cost shown in the notice below aren't set in
    // this method; they are read from order after the call.
    if (!dialog.face<VaultCore>().executeProductionBatch(dialog.tenant(), order, &error, saveRecipe->isChecked(),
                                               prices ? retail->value() : -1, prices ? wholesale->value() : -1)) {
        dialog.warn(QStringLiteral("Production Batch Blocked"),
                    error.isEmpty() ? QStringLiteral("Could not execute batch.") : error);
        return;
    }
    // The batch has changed the stock and perhaps a recipe, so the copy read at opening is out of
    // date. find() and rows added later work from the new list.
    catalogue = dialog.face<VaultCore>().getInventoryItems(dialog.tenant(), false);
    notes->clear();
    dialog.refill();
    dialog.notify(QStringLiteral("Batch Completed \u2014 ") + order.batch_number,
                  QStringLiteral("Consumed %1 raw material(s) \u2192 +%2 %3 at %4 %5 / %3.")
                      .arg(QString::number(order.components.size()), mfgOneDecimal(order.planned_qty), order.unit,
                           dialog.currency(), moneyText(order.computed_unit_cost)));
}

} // namespace zuvenika
