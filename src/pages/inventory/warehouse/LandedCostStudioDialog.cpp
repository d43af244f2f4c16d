#include "pages/inventory/warehouse/LandedCostStudioDialog.h"

#include "store/VaultDatabase.h"
#include "store/families/warehouse/LandedCostShipment.h"
#include "store/items/InventoryItem.h"
#include "ui/theme/IconFont.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace zuvenika {

namespace {

RegisterFrame landedCostFrame()
{
    RegisterFrame f;
    f.title = QStringLiteral("Import / Shipment Landed-Cost & Customs Duty Apportionment (LC)");
    f.minWidth = 960;
    f.minHeight = 650;
    f.top = 22;
    f.rowHeight = 48;
    f.headerText = QStringLiteral(
        "Import Shipment Landed-Cost Apportionment \u2014 Freight, Duty & Clearing \u2192 True Weighted Unit Cost");
    f.columns = {QStringLiteral("Shipment #"), QStringLiteral("Supplier & Basis"),
                 QStringLiteral("FOB + Duty/Freight Overhead"), QStringLiteral("Apportioned Landed Unit Costs"),
                 QStringLiteral("GL Journal")};
    f.stretchColumn = 3;
    return f;
}

} // namespace

LandedCostStudioDialog::LandedCostStudioDialog(VaultDatabase& db, QWidget* page)
    : shell(landedCostFrame(), db, page)
{
    buildForm();
    shell.setRefill([this] { fill(); });
    shell.fitOpeningSize(QSize(1240, 680));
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

void LandedCostStudioDialog::buildForm()
{
    QFrame* card = shell.addFormPanel(RegisterDialog::Panel::CardGrid);
    auto* grid = static_cast<QGridLayout*>(card->layout());
    grid->setSpacing(8);
    const auto label = [&](const char* text, int row, int column) {
        grid->addWidget(new QLabel(QString::fromUtf8(text), card), row, column);
    };
    label("Supplier:", 0, 0);
    supplier = new QLineEdit(QStringLiteral("Overseas / Regional Export Supplier"), card);
    grid->addWidget(supplier, 0, 1);
    label("Basis:", 0, 2);
    basis = new QComboBox(card);
    basis->addItem(QStringLiteral("Apportion by FOB Line Value"), QStringLiteral("value"));
    basis->addItem(QStringLiteral("Apportion by Line Total Weight (kg)"), QStringLiteral("weight"));
    grid->addWidget(basis, 0, 3);

    label("Freight:", 1, 0);
    freight = shell.moneyBox(0, 999999999, 18000, card);
    grid->addWidget(freight, 1, 1);
    label("Duty & Clearing:", 1, 2);
    duty = shell.moneyBox(0, 999999999, 24000, card);
    clearing = shell.moneyBox(0, 999999999, 8000, card);
    auto* costs = new QHBoxLayout;
    costs->addWidget(duty);
    costs->addWidget(clearing);
    grid->addLayout(costs, 1, 3);

    const QList<InventoryItem> items = shell.store().getInventoryItems(shell.tenant(), true);
    first = buildLine(grid, items, 2, 1, 50, 1200, 2);
    second = buildLine(grid, items, 3, 0, 20, 2000, 5);
    second.item->insertItem(0, QStringLiteral("\u2014 Single-Item Shipment (Optional 2nd Line) \u2014"), QString());
    second.item->setCurrentIndex(0);
    QPushButton* receiveButton =
        shell.makeActionButton(QStringLiteral("  Receive && Apportion Landed Cost (LC)"), 0xF0D1, card);
    receiveButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    second.boxes->addWidget(receiveButton);
    QObject::connect(receiveButton, &QPushButton::clicked, &shell, [this] { receive(); });
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    if (shell.warnIfUnreadable(QStringLiteral("landed_cost_shipments_")))
        receiveButton->setEnabled(false);
}

// One product line of the form: its item list (the active items, read once) and its three boxes
// over the two right-hand columns.
LandedCostStudioDialog::LineBoxes LandedCostStudioDialog::buildLine(QGridLayout* grid, const QList<InventoryItem>& items,
                                                                    int row, double minimum, double qty, double fob,
                                                                    double weight)
{
    QWidget* card = grid->parentWidget();
    grid->addWidget(new QLabel(QStringLiteral("Line %1:").arg(row - 1), card), row, 0);
    LineBoxes line;
    line.item = new QComboBox(card);
    // Long product names are cut in the closed list rather than widening the form.
    line.item->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    line.item->setMinimumContentsLength(22);
    for (const InventoryItem& it : items)
        line.item->addItem(it.name, it.id);
    grid->addWidget(line.item, row, 1);
    line.qty = RegisterDialog::numberBox(minimum, 1000000, qty, 2, card);
    line.fob = shell.moneyBox(minimum, 99999999, fob, card);
    line.weight = RegisterDialog::numberBox(0.1, 100000, weight, 2, card);
    line.weight->setSuffix(QStringLiteral(" kg"));
    line.boxes = new QHBoxLayout;
    line.boxes->addWidget(line.qty);
    line.boxes->addWidget(line.fob);
    line.boxes->addWidget(line.weight);
    grid->addLayout(line.boxes, row, 2, 1, 2);
    return line;
}

void LandedCostStudioDialog::fill()
{
    const SharedRecords<LandedCostShipment> shipments = shell.store().sharedLandedCostShipments(shell.tenant());
    shell.setRecords(shipments, [](const LandedCostShipment& s, RegisterRow& row) {
        const QString currency = s.currency;
        row.setRecordNumber(s.shipment_number);
        row.setCell(1, s.supplier_name + QStringLiteral("\nBasis: ") + s.allocation_basis.toUpper());
        const double overhead = s.freight_cost + s.customs_duty_cost + s.clearing_and_insurance_cost;
        row.setCell(2, QStringLiteral("FOB %1 %2\n+Overhead %1 %3")
                           .arg(currency, RegisterDialog::amount(fobValue(s), 0), RegisterDialog::amount(overhead, 0)));
        QStringList lines;
        for (const LandedCostLine& l : s.lines)
            lines << QStringLiteral("%1: FOB %2 \u2192 Landed %3 %4/%5")
                         .arg(l.item_name, RegisterDialog::amount(l.fob_unit_cost), currency,
                              RegisterDialog::amount(l.landed_unit_cost), l.unit);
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
        shell.warn(QStringLiteral("Landed-Cost Blocked"),
                   error.isEmpty() ? QStringLiteral("The change could not be stored.") : error);
        return;
    }
    shell.refill();
    shell.notify(QStringLiteral("Landed-Cost Received \u2014 ") + shipment.shipment_number,
                 QStringLiteral("Total Landed Value: ") + shell.currency() + u' '
                     + RegisterDialog::amount(landedValue(shipment)));
}

} // namespace zuvenika
