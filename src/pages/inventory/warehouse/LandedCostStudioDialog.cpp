#include "pages/inventory/warehouse/LandedCostStudioDialog.h"

#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/warehouse/LandedCostShipment.h"
#include "store/items/InventoryItem.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

namespace zuvenika {

namespace {

constexpr RegisterChoice kLandedBases[] = {
    {"Apportion by FOB Line Value", "value"},
    {"Apportion by Line Total Weight (kg)", "weight"},
};
constexpr RegisterChoice kLandedOptionalLine[] = {{"\u2014 Single-Item Shipment (Optional 2nd Line) \u2014", ""}};
constexpr RegisterAction kLandedReceive{.text = "  Receive && Apportion Landed Cost (LC)", .glyph = 0xF0D1};

enum class LandedField : int {
    Supplier,
    Basis,
    Freight,
    Duty,
    Clearing,
    FirstItem,
    FirstQty,
    FirstFob,
    FirstWeight,
    SecondItem,
    SecondQty,
    SecondFob,
    SecondWeight,
    Receive
};
using LandedKind = RegisterField::Kind;
// Each product line: its item list (long names cut in the closed list rather than widening the
// form) and its three boxes over the two right-hand columns.
constexpr RegisterField kLandedFields[] = {
    {.kind = LandedKind::Text,
     .value = "Overseas / Regional Export Supplier",
     .label = "Supplier:",
     .row = 0,
     .column = 1},
    {.kind = LandedKind::Choice, .label = "Basis:", .row = 0, .column = 3, .choices = kLandedBases},
    {.kind = LandedKind::Sum, .label = "Freight:", .row = 1, .column = 1, .maximum = 999999999, .start = 18000},
    {.kind = LandedKind::Sum, .label = "Duty & Clearing:", .row = 1, .column = 3, .maximum = 999999999, .start = 24000},
    {.kind = LandedKind::Sum, .row = 1, .column = 3, .maximum = 999999999, .start = 8000},
    {.kind = LandedKind::Choice, .label = "Line 1:", .row = 2, .column = 1, .minimumContents = 22},
    {.kind = LandedKind::Figure, .row = 2, .column = 2, .columnSpan = 2, .minimum = 1, .maximum = 1000000, .start = 50},
    {.kind = LandedKind::Sum, .row = 2, .column = 2, .minimum = 1, .maximum = 99999999, .start = 1200},
    {.kind = LandedKind::Figure, .row = 2, .column = 2, .minimum = 0.1, .maximum = 100000, .start = 2, .suffix = " kg"},
    {.kind = LandedKind::Choice,
     .label = "Line 2:",
     .row = 3,
     .column = 1,
     .choices = kLandedOptionalLine,
     .minimumContents = 22},
    {.kind = LandedKind::Figure, .row = 3, .column = 2, .columnSpan = 2, .maximum = 1000000, .start = 20},
    {.kind = LandedKind::Sum, .row = 3, .column = 2, .maximum = 99999999, .start = 2000},
    {.kind = LandedKind::Figure, .row = 3, .column = 2, .minimum = 0.1, .maximum = 100000, .start = 5, .suffix = " kg"},
    {.kind = LandedKind::Action,
     .row = 3,
     .column = 2,
     .width = RegisterField::Width::Fixed,
     .action = &kLandedReceive},
};
constexpr int kLandedStretch[] = {1, 1, 3, 1};

constexpr RegisterColumn kLandedColumns[] = {
    {"Shipment #"},
    {"Supplier & Basis"},
    {"FOB + Duty/Freight Overhead"},
    {"Apportioned Landed Unit Costs", RegisterColumn::Fit::Stretch},
    {"GL Journal"},
};

constexpr RegisterFrame kLandedFrame{
    .title = "Import / Shipment Landed-Cost & Customs Duty Apportionment (LC)",
    .minimum = {960, 650},
    .open = {1240, 680},
    .opening = RegisterFrame::Opening::Fit,
    .margins = {.top = 22},
    .headerText = "Import Shipment Landed-Cost Apportionment \u2014 Freight, Duty & Clearing \u2192 True Weighted "
                  "Unit Cost",
    .form = {.panel = RegisterForm::Panel::CardGrid,
             .fields = kLandedFields,
             .spacing = 8,
             .columnStretch = kLandedStretch},
    .columns = kLandedColumns,
    .rowHeight = 48,
    .family = &FamilyRegistry::landedCostShipments,
};

} // namespace

LandedCostStudioDialog::LandedCostStudioDialog(VaultDatabase& db, QWidget* page)
    : shell(kLandedFrame, db, page)
{
    takeForm();
    shell.setRefill([this] { fill(); });
}

void LandedCostStudioDialog::run(VaultDatabase& db, QWidget* page)
{
    if (!RegisterDialog::storeReady(&db))
        return;
    LandedCostStudioDialog studio(db, page);
    studio.shell.run();
}

double LandedCostStudioDialog::fobValue(const LandedCostShipment& shipment)
{
    double sum = 0;
    for (const LandedCostLine& l : shipment.lines)
        sum += l.qty_received * l.fob_unit_cost;
    return sum;
}

double LandedCostStudioDialog::landedValue(const LandedCostShipment& shipment)
{
    return fobValue(shipment) + shipment.freight_cost + shipment.customs_duty_cost
           + shipment.clearing_and_insurance_cost;
}

void LandedCostStudioDialog::takeForm()
{
    const RegisterFormFields& form = shell.fields();
    supplier = form.edit(LandedField::Supplier);
    basis = form.list(LandedField::Basis);
    freight = form.number(LandedField::Freight);
    duty = form.number(LandedField::Duty);
    clearing = form.number(LandedField::Clearing);
    first = {form.list(LandedField::FirstItem), form.number(LandedField::FirstQty), form.number(LandedField::FirstFob),
             form.number(LandedField::FirstWeight)};
    second = {form.list(LandedField::SecondItem), form.number(LandedField::SecondQty),
              form.number(LandedField::SecondFob), form.number(LandedField::SecondWeight)};
    for (const InventoryItem& it : shell.store().getInventoryItems(shell.tenant(), true)) {
        first.item->addItem(it.name, it.id);
        second.item->addItem(it.name, it.id);
    }
    QObject::connect(form.button(LandedField::Receive), &QPushButton::clicked, &shell, [this] { receive(); });
}

void LandedCostStudioDialog::fill()
{
    const SharedRecords<LandedCostShipment> shipments = shell.store().sharedLandedCostShipments(shell.tenant());
    shell.setRecords(shipments, [](const LandedCostShipment& s, RegisterRow& row) {
        const QString currency = s.currency;
        row.setRecordNumber(s.shipment_number);
        row.setCell(1, s.supplier_name + QStringLiteral("\nBasis: ") + s.allocation_basis.toUpper());
        const double overhead = s.freight_cost + s.customs_duty_cost + s.clearing_and_insurance_cost;
        row.setCell(2,
                    QStringLiteral("FOB %1 %2\n+Overhead %1 %3")
                        .arg(currency, moneyText(fobValue(s), {.decimals = 0}), moneyText(overhead, {.decimals = 0})));
        QStringList lines;
        for (const LandedCostLine& l : s.lines)
            lines << QStringLiteral("%1: FOB %2 \u2192 Landed %3 %4/%5")
                         .arg(l.item_name, moneyText(l.fob_unit_cost), currency, moneyText(l.landed_unit_cost), l.unit);
        row.setStatusCell(3, lines.join(u'\n'), QStringLiteral("#059669"));
        row.setCell(4, s.journal_number);
    });
}

void LandedCostStudioDialog::receive()
{
    if (!shell.mayWrite())
        return;
    LandedCostShipment shipment;
    shipment.supplier_name = supplier->text().trimmed();
    shipment.allocation_basis = basis->currentData().toString();
    shipment.freight_cost = freight->value();
    shipment.customs_duty_cost = duty->value();
    shipment.clearing_and_insurance_cost = clearing->value();
    shipment.currency = shell.currency();
    for (const LineBoxes* boxes : {&first, &second}) {
        const QString itemId = boxes->item->currentData().toString();
        if (itemId.isEmpty() || (boxes == &second && !(boxes->qty->value() > 0 && boxes->fob->value() > 0)))
            continue;
        LandedCostLine line;
        line.item_id = itemId;
        line.item_name = boxes->item->currentText();
        line.unit = QStringLiteral("pcs");
        line.qty_received = boxes->qty->value();
        line.fob_unit_cost = boxes->fob->value();
        line.weight_kg_per_unit = boxes->weight->value();
        shipment.lines.append(line);
    }
    QString error;
    if (!shell.store().receiveLandedCostShipment(shell.tenant(), shipment, &error)) {
        shell.refused(QStringLiteral("Landed-Cost Blocked"), error);
        return;
    }
    shell.refill();
    shell.notify(QStringLiteral("Landed-Cost Received \u2014 ") + shipment.shipment_number,
                 QStringLiteral("Total Landed Value: ") + shell.currency() + u' ' + moneyText(landedValue(shipment)));
}

} // namespace zuvenika
