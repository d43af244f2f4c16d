#include "pages/inventory/stock/ConsignmentLoadoutDialog.h"

#include "pages/inventory/stock/StockRegisterCatalogue.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/stock/ConsignmentLoadout.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr const char* kInwardSupplier = "inward_supplier";

RegisterFrame loadoutFrame()
{
    RegisterFrame f;
    f.title = QStringLiteral("Field-Agent Van Loadouts & Supplier Consignment (CSG-XXXX)");
    f.minWidth = 980;
    f.minHeight = 640;
    f.spacing = 14;
    f.rowHeight = 46;
    f.header = RegisterFrame::Header::Badge;
    f.badgeGlyph = 0xF0D1;
    f.accent = QStringLiteral("#0D9488");
    f.headerText = QStringLiteral("Field-Agent / Van-Sales Loadout & Supplier Consignment");
    f.captionText = QStringLiteral(
        "Dispatch morning stock to field sales vans/agents or receive inward supplier consignment stock \u2014 then "
        "reconcile unsold returns, automatic receipts/bills & cash shortages.");
    f.columns = {QStringLiteral("CSG #"),           QStringLiteral("Type & Agent / Supplier"),
                 QStringLiteral("Product & Loaded"), QStringLiteral("Sold / Returned"),
                 QStringLiteral("Settlement & Shortage"), QStringLiteral("Action")};
    return f;
}

QLineEdit* loadoutLineEdit(const QString& placeholder, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setPlaceholderText(placeholder);
    return edit;
}

} // namespace

double ConsignmentLoadoutDialog::startingPrice(const InventoryItem& item, const QString& direction)
{
    if (direction == QLatin1String(kInwardSupplier) && item.cost_price > 0.01)
        return item.cost_price;
    return item.unit_price;
}

ConsignmentLoadoutDialog::ConsignmentLoadoutDialog(RegisterDialog& dialog)
    : dialog(dialog)
{
}

void ConsignmentLoadoutDialog::run(VaultDatabase& db, QWidget* page)
{
    QList<InventoryItem> items;
    if (!StockRegisterCatalogue::read(
            db, page, 1, QStringLiteral("Catalog Empty"),
            QStringLiteral("Add at least one product before dispatching a van loadout or consignment."), &items))
        return;
    RegisterDialog dialog(loadoutFrame(), db, page);
    ConsignmentLoadoutDialog csg(dialog);
    csg.catalogue = items;
    dialog.checkReadable(QStringLiteral("consignment_loadouts_"));
    csg.buildForm();
    // The agent and the product share the spare width.
    QHeaderView* header = dialog.table()->horizontalHeader();
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    dialog.setButtonColumn(5, 132);
    dialog.setRefill([&csg] { csg.fill(); });
    // Opens wider than its minimum, so agents and products have room.
    dialog.resize(1240, 680);
    dialog.run();
}

void ConsignmentLoadoutDialog::buildForm()
{
    QFrame* panel = dialog.addFormPanel(RegisterDialog::Panel::SubtlePanel);
    auto* form = static_cast<QVBoxLayout*>(panel->layout());
    form->setContentsMargins(16, 14, 16, 14);

    auto* partyRow = new QHBoxLayout;
    partyRow->setSpacing(8);
    direction = new QComboBox(panel);
    direction->addItem(QStringLiteral("Outward Field Agent / Van Loadout"), QStringLiteral("outward_agent"));
    direction->addItem(QStringLiteral("Inward Supplier Consignment Stock"), QLatin1String(kInwardSupplier));
    partyRow->addWidget(direction);
    party = loadoutLineEdit(QStringLiteral("Sales Agent or Supplier Name *"), panel);
    partyRow->addWidget(party, 1);
    phone = loadoutLineEdit(QStringLiteral("Phone (optional)"), panel);
    partyRow->addWidget(phone);
    route = loadoutLineEdit(QStringLiteral("Van Reg / Route (e.g. KDA 123X \u00B7 Westlands)"), panel);
    partyRow->addWidget(route, 1);
    form->addLayout(partyRow);

    auto* goodsRow = new QHBoxLayout;
    goodsRow->setSpacing(8);
    product = StockRegisterCatalogue::picker(
        catalogue,
        [this](const InventoryItem& it) {
            return QStringLiteral("%1 (%2 %3 in stock \u00B7 %4 %5)")
                .arg(it.name, QString::number(it.stock_qty, 'f', 1), it.unit, dialog.currency(),
                     RegisterDialog::amount(it.unit_price));
        },
        panel);
    goodsRow->addWidget(product, 1);
    quantity = RegisterDialog::numberBox(1, 1000000, 2, QStringLiteral("Qty: "), panel);
    quantity->setValue(20);
    goodsRow->addWidget(quantity);
    price = RegisterDialog::numberBox(0, 100000000, 2, QStringLiteral("Unit ") + dialog.currency() + u' ', panel);
    price->setValue(catalogue.first().unit_price);
    goodsRow->addWidget(price);
    QPushButton* go = dialog.makeActionButton(QStringLiteral("  + Dispatch Loadout"), 0xF0D1, panel, 13);
    goodsRow->addWidget(go);
    form->addLayout(goodsRow);

    // The direction alone leaves the price as it is; choosing a product sets it.
    QObject::connect(product, &QComboBox::currentIndexChanged, &dialog, [this](int index) {
        if (index >= 0 && index < catalogue.size())
            price->setValue(startingPrice(catalogue[index], direction->currentData().toString()));
    });
    QObject::connect(go, &QPushButton::clicked, &dialog, [this] { dispatch(); });
}

void ConsignmentLoadoutDialog::fill()
{
    const SharedRecords<ConsignmentLoadout> loadouts = dialog.store().sharedConsignmentLoadouts(dialog.tenant());
    dialog.setRecords(loadouts, [this](const ConsignmentLoadout& l, RegisterRow& row) {
        QString who = (l.direction == QLatin1String(kInwardSupplier) ? QStringLiteral("[SUPPLIER] ")
                                                                     : QStringLiteral("[VAN AGENT] "))
            + l.party_name;
        if (!l.vehicle_or_route.isEmpty())
            who += QStringLiteral(" \u00B7 ") + l.vehicle_or_route;
        row.setRecordNumber(l.consignment_number);
        row.setCell(1, who);
        row.setCell(2, QStringLiteral("%1 (%2 %3 @ %4)")
                           .arg(l.item_name, QString::number(l.loaded_qty, 'f', 1), l.unit,
                                RegisterDialog::amount(l.unit_price)));
        if (l.status != QLatin1String("reconciled")) {
            row.setCell(3, QStringLiteral("Out in Field"));
            row.setCell(4, QStringLiteral("Expected ") + l.currency + u' ' + RegisterDialog::amount(l.loaded_qty * l.unit_price));
            row.setWidget(5, [this, l] {
                QPushButton* settle = dialog.makeActionButton(QStringLiteral(" Reconcile"), 0, nullptr);
                settle->setIcon(QIcon());
                settle->setFixedHeight(30);
                QObject::connect(settle, &QPushButton::clicked, &dialog, [this, l] { reconcile(l); });
                return dialog.buttonCell(settle);
            });
            return;
        }
        row.setCell(3, QStringLiteral("Sold %1 \u00B7 Ret %2")
                           .arg(QString::number(l.sold_qty, 'f', 1), QString::number(l.returned_qty, 'f', 1)));
        if (l.shortage_amount > 0.01)
            row.setStatusCell(4, QStringLiteral("%1 \u00B7 SHORT %2 %3")
                                     .arg(l.settlement_doc_number, l.currency, RegisterDialog::amount(l.shortage_amount)),
                              QStringLiteral("#DC2626"));
        else
            row.setStatusCell(4, l.settlement_doc_number + QStringLiteral(" \u00B7 Balanced"), QStringLiteral("#059669"));
        row.setCell(5, QStringLiteral("Reconciled"));
    });
}

void ConsignmentLoadoutDialog::dispatch()
{
    if (!dialog.mayWrite())
        return;
    if (party->text().trimmed().isEmpty()) {
        party->setFocus();
        dialog.warn(QStringLiteral("Party Required"), QStringLiteral("Enter the Field Agent or Supplier name."));
        return;
    }
    ConsignmentLoadout l;
    l.direction = direction->currentData().toString();
    l.party_name = party->text().trimmed();
    l.party_phone = phone->text().trimmed();
    l.vehicle_or_route = route->text().trimmed();
    l.item_id = product->currentData().toString();
    l.loaded_qty = quantity->value();
    l.unit_price = price->value();
    l.currency = dialog.currency();
    QString error;
    if (!dialog.store().dispatchConsignmentLoadout(dialog.tenant(), l, &error)) {
        dialog.warn(QStringLiteral("Dispatch Blocked"), error.isEmpty() ? QStringLiteral("Could not dispatch loadout.")
                                                                        : error);
        return;
    }
    party->clear();
    route->clear();
    dialog.refill();
    dialog.notify(QStringLiteral("Dispatched \u2014 ") + l.consignment_number,
                  l.party_name + QStringLiteral(" \u00B7 ") + l.item_name);
}

void ConsignmentLoadoutDialog::reconcile(ConsignmentLoadout l)
{
    if (!dialog.mayWrite())
        return;
    bool ok = false;
    const double returned = QInputDialog::getDouble(
        &dialog, QStringLiteral("Reconcile Unsold Return \u2014 ") + l.consignment_number,
        QStringLiteral("Enter UNSOLD %1 returned to store out of %2 %1 loaded:")
            .arg(l.unit, QString::number(l.loaded_qty, 'f', 2)),
        0, 0, l.loaded_qty, 2, &ok, Qt::WindowFlags(), 1);
    if (!ok)
        return;
    const double sold = l.loaded_qty - returned;
    const double expected = std::max(sold * l.unit_price, 0.0);
    const double remitted = QInputDialog::getDouble(
        &dialog, QStringLiteral("Cash / Settlement Remitted \u2014 ") + l.consignment_number,
        QStringLiteral("Sold %1 %2 = Expected %3 %4.\nEnter actual cash / M-Pesa remitted:")
            .arg(QString::number(sold, 'f', 2), l.unit, l.currency, RegisterDialog::amount(expected)),
        expected, 0, expected * 2 + 100000, 2, &ok, Qt::WindowFlags(), 1);
    if (!ok)
        return;
    FinancialDocument document;
    if (!dialog.store().reconcileConsignmentLoadout(dialog.tenant(), l.id, returned, remitted, QStringLiteral("Cash"),
                                                    &document)) {
        // The store gives no reason: the loadout stays open and nothing moved.
        dialog.notSaved(QString());
        return;
    }
    dialog.refill();
    dialog.notify(QStringLiteral("Consignment Reconciled \u2014 ") + l.consignment_number,
                  document.doc_number.isEmpty() ? QStringLiteral("Unsold stock returned to store.")
                                                : QStringLiteral("Posted ") + document.doc_number);
}

} // namespace zuvenika
