/*
 * Shows the items forecast to run short and turns the rows left ticked into purchase orders. The
 * forecast is read from the store before the table is built; fill() then makes a tick, a supplier
 * box and a quantity box for each line, and generate() reads them back by the same index, so the
 * forecast and the three widget lists must keep one order and one length. The user's choices go
 * into copies of the lines, handed to the store in one call. The dialog closes itself once at
 * least one order is raised and otherwise stays open with the choices intact.
 */
#include "pages/inventory/stock/ReorderForecastDialog.h"

#include "pages/inventory/InventoryRegisterTitles.h"
#include "store/VaultDatabase.h"
#include "store/ledger/Vendor.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace zuvenika {

namespace {

// Goes to the store along with the chosen lines, whose supplier may be blank: a box can be
// emptied, and with no vendors on record a blank name is left as it is.
constexpr const char* kReorderDefaultSupplier = "Primary Wholesale Supplier";

constexpr RegisterAction kReorderGenerate[] = {
    {.text = "  Generate Grouped Supplier LPO(s)", .glyph = 0xF0D1, .glyphSize = 13}};

using ReorderFit = RegisterColumn::Fit;
// The columns of row widgets have their own width: fitting the contents sees only texts.
constexpr RegisterColumn kReorderColumns[] = {
    {"Order", ReorderFit::Width, 80},
    {"Product", ReorderFit::Stretch},
    {"In Stock"},
    {"30d Velocity"},
    {"Days Cover"},
    {"Supplier", ReorderFit::Width, 260},
    {"Order Qty", ReorderFit::Width, 140},
};

constexpr RegisterFrame kReorderFrame{
    .title = inventory_row_titles::openReorderForecastDialog,
    .minimum = {920, 560},
    .open = {1180, 620}, // wider than its minimum where the screen allows, so the product names have room
    .opening = RegisterFrame::Opening::Resize,
    .header = RegisterFrame::Header::TitleRow,
    .headerStyle = "font-size: 16px; font-weight: 800;",
    .captionText = "Calculated from your rolling 30-day POS & Invoice sales velocity (units/day) and low-stock "
                   "thresholds. Adjust suggested order quantities or preferred suppliers below, then generate "
                   "official Purchase Orders (LPOs) in 1 click.",
    .headerActions = kReorderGenerate,
    .columns = kReorderColumns,
    .rowHeight = 58, // the boxes typed into each row, 40 high inside the cell's padding, show whole
    .horizontalScroll = true, // this table keeps the default scroll bars
};

} // namespace

// From 900 days up the number gives way to words, so 12.34 reads "12.3 days left" while 900 reads
// "Low-Stock Alert".
QString ReorderForecastDialog::coverText(double daysOfCover)
{
    return daysOfCover >= 900 ? QStringLiteral("Low-Stock Alert")
                              : QStringLiteral("%1 days left").arg(QString::number(daysOfCover, 'f', 1));
}

// Red up to and including 7 days, amber above. A cover of 7.04 is printed as "7.0 days left" but
// is amber, because the comparison sees the unrounded value.
QString ReorderForecastDialog::coverColour(double daysOfCover)
{
    return daysOfCover <= 7 ? QStringLiteral("#DC2626") : QStringLiteral("#D97706");
}

ReorderForecastDialog::ReorderForecastDialog(RegisterDialog& dialog)
    : dialog(dialog)
{
}

void ReorderForecastDialog::run(VaultDatabase& db, QWidget* page)
{
    if (!RegisterDialog::storeReady(&db))
        return;
    RegisterDialog dialog(kReorderFrame, db, page);
    ReorderForecastDialog reorder(dialog);
    // Must come before the title, the button state and fill(), which all depend on the number of
    // lines.
    reorder.forecast = db.computeReorderForecast(dialog.tenant(), 30, 30);
    QList<QString> vendorNames;
    for (const Vendor& v : db.getVendors(dialog.tenant()))
        vendorNames.append(v.name);

    dialog.headerLabel()->setText(QStringLiteral("Rovez Stockout Forecast & Auto-LPO Replenishment (%1 Candidate Items)")
                                      .arg(reorder.forecast.size()));
    // With no candidates the dialog still opens, showing an empty table and a button that can't be
    // pressed.
    QPushButton* generate = dialog.headerButton();
    if (reorder.forecast.empty())
        generate->setEnabled(false);
    // The lambda refers to the local object, which has to live as long as the button can be
    // clicked; both end with this function.
    QObject::connect(generate, &QPushButton::clicked, &dialog, [&reorder] { reorder.generate(); });
    reorder.fill(vendorNames);
    dialog.run();
}

// Built once: row i shows forecast line i, and its widgets are kept in row order.
void ReorderForecastDialog::fill(const QList<QString>& vendorNames)
{
    // The column numbers follow the order of kReorderColumns, so moving a column there means
    // changing them here and in the loop below. Columns 0, 5 and 6 hold widgets and get no text.
    dialog.setRows(int(forecast.size()), [this](int i, RegisterRow& row) {
        const ReorderForecastItem& line = forecast[std::size_t(i)];
        row.setCell(1, line.sku.isEmpty() ? line.itemName : line.itemName + QStringLiteral(" [") + line.sku + u']');
        row.setCell(2, QStringLiteral("%1 %2").arg(QString::number(line.stockOnHand, 'f', 0), line.unit));
        row.setCell(3, QStringLiteral("%1 / day (%2 sold)")
                           .arg(QString::number(line.dailyVelocity, 'f', 2), QString::number(line.unitsSold, 'f', 0)));
        row.setStatusCell(4, coverText(line.daysOfCover), coverColour(line.daysOfCover));
    });
    // Every line's choices are read when the orders are raised: their widgets are made now.
    for (int i = 0; i < int(forecast.size()); ++i) {
        const ReorderForecastItem& line = forecast[std::size_t(i)];
        // A cell widget is stretched over its whole cell, so the tick sits in a wrapper whose
        // layout keeps it centred.
        auto* cell = new QWidget;
        auto* centred = new QHBoxLayout(cell);
        centred->setContentsMargins(8, 0, 8, 0);
        auto* tick = new QCheckBox(cell);
        tick->setChecked(true);
        centred->addWidget(tick, 0, Qt::AlignCenter);
        dialog.placeWidget(i, 0, cell);
        ticks.append(tick);

        auto* supplier = new QLineEdit;
        // A blank or all-space supplier is replaced by the first vendor in the store's list.
        supplier->setText(line.supplierName.trimmed().isEmpty() && !vendorNames.isEmpty() ? vendorNames.first()
                                                                                          : line.supplierName);
        // Shows the start of a long name; the box would otherwise scroll to its end.
        supplier->setCursorPosition(0);
        dialog.placeWidget(i, 5, supplier);
        suppliers.append(supplier);

        auto* qty = new TypedWholeBox;
        // The range has to be set before the value: a spin box starts with a top of 99 and would
        // cut a suggestion of 250 down to it.
        qty->setRange(1, 999999);
        qty->setSuffix(u' ' + line.unit);
        // The fraction is dropped and the range lifts the result to at least 1: 12.7 becomes 12,
        // and 0.4 becomes 0 and then 1.
        qty->setValue(int(line.suggestedQty));
        dialog.placeWidget(i, 6, qty);
        quantities.append(qty);
    }
}

void ReorderForecastDialog::generate()
{
    if (!dialog.mayWrite())
        return;
    std::vector<ReorderForecastItem> lines;
    for (int i = 0; i < int(forecast.size()); ++i) {
        if (!ticks[i]->isChecked())
            continue;
        // A copy, so the forecast keeps its own figures and another attempt after a failure starts
        // again from the widgets.
        ReorderForecastItem line = forecast[std::size_t(i)];
        line.supplierName = suppliers[i]->text().trimmed();
        line.suggestedQty = quantities[i]->value();
        lines.push_back(line);
    }
    if (lines.empty()) {
        dialog.warn(QStringLiteral("Nothing Selected"), QStringLiteral("Select at least one product to replenish."));
        return;
    }
    QList<QString> numbers;
    const int raised = dialog.store().generateAutoPurchaseOrders(dialog.tenant(), lines,
                                                                 QLatin1String(kReorderDefaultSupplier), &numbers);
    if (raised < 1) {
        dialog.notSaved(QString());
        return;
    }
    UiKit::showToast(dialog.page(), QStringLiteral("%1 Supplier LPO(s) Generated").arg(raised),
                     numbers.join(QStringLiteral(", ")) + QStringLiteral(" ready in Documents & LPOs Center (")
                         + dialog.currency() + QStringLiteral(")."));
    dialog.accept();
}

} // namespace zuvenika
