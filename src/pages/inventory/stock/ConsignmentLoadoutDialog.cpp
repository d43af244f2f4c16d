#include "pages/inventory/stock/ConsignmentLoadoutDialog.h"

#include "core/MoneyText.h"
#include "pages/inventory/stock/StockRegisterCatalogue.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/stock/ConsignmentLoadout.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr const char* kInwardSupplier = "inward_supplier";

constexpr RegisterChoice kLoadoutDirections[] = {
    {"Outward Field Agent / Van Loadout", "outward_agent"},
    {"Inward Supplier Consignment Stock", kInwardSupplier},
};
constexpr RegisterAction kLoadoutDispatch{.text = "  + Dispatch Loadout", .glyph = 0xF0D1, .glyphSize = 13};
constexpr RegisterAction kLoadoutReconcile{.text = " Reconcile", .height = 30};

// The form's fields, in the order of kLoadoutFields.
enum class LoadoutField : int { Direction, Party, Phone, Route, Product, Quantity, Price, Dispatch };
using LoadoutKind = RegisterField::Kind;
constexpr RegisterField kLoadoutFields[] = {
    {.kind = LoadoutKind::Choice, .row = 0, .choices = kLoadoutDirections},
    {.kind = LoadoutKind::Text, .text = "Sales Agent or Supplier Name *", .row = 0, .stretch = 1},
    {.kind = LoadoutKind::Text, .text = "Phone (optional)", .row = 0},
    {.kind = LoadoutKind::Text, .text = "Van Reg / Route (e.g. KDA 123X \u00B7 Westlands)", .row = 0, .stretch = 1},
    {.kind = LoadoutKind::Records, .row = 1, .stretch = 1},
    {.kind = LoadoutKind::Number, .text = "Qty: ", .row = 1, .minimum = 1, .maximum = 1000000, .start = 20},
    {.kind = LoadoutKind::Money, .text = "Unit ", .row = 1, .maximum = 100000000},
    {.kind = LoadoutKind::Action, .row = 1, .action = &kLoadoutDispatch},
};

using LoadoutFit = RegisterColumn::Fit;
constexpr RegisterColumn kLoadoutColumns[] = {
    {"CSG #"},
    {"Type & Agent / Supplier", LoadoutFit::Stretch},
    {"Product & Loaded", LoadoutFit::Stretch}, // the agent and the product share the spare width
    {"Sold / Returned"},
    {"Settlement & Shortage"},
    {"Action", LoadoutFit::Buttons, 132},
};

constexpr RegisterFrame kLoadoutFrame{
    .title = "Field-Agent Van Loadouts & Supplier Consignment (CSG-XXXX)",
    .minimum = {980, 640},
    .open = {1240, 680}, // wider than its minimum, so agents and products have room
    .opening = RegisterFrame::Opening::Resize,
    .spacing = 14,
    .header = RegisterFrame::Header::Badge,
    .headerText = "Field-Agent / Van-Sales Loadout & Supplier Consignment",
    .captionText = "Dispatch morning stock to field sales vans/agents or receive inward supplier consignment stock "
                   "\u2014 then reconcile unsold returns, automatic receipts/bills & cash shortages.",
    .badgeGlyph = 0xF0D1,
    .titleWraps = true,
    .accent = "#0D9488",
    .form = {.fields = kLoadoutFields, .top = 14, .bottom = 14, .spacing = 8},
    .columns = kLoadoutColumns,
    .rowHeight = 46,
    .family = &FamilyRegistry::consignmentLoadouts,
};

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
    RegisterDialog dialog(kLoadoutFrame, db, page);
    ConsignmentLoadoutDialog csg(dialog);
    csg.catalogue = items;
    csg.takeForm();
    dialog.setRefill([&csg] { csg.fill(); });
    dialog.run();
}

void ConsignmentLoadoutDialog::takeForm()
{
    const RegisterFormFields& form = dialog.fields();
    direction = form.list(LoadoutField::Direction);
    party = form.edit(LoadoutField::Party);
    phone = form.edit(LoadoutField::Phone);
    route = form.edit(LoadoutField::Route);
    product = form.list(LoadoutField::Product);
    StockRegisterCatalogue::fill(product, catalogue, [this](const InventoryItem& it) {
        return QStringLiteral("%1 (%2 %3 in stock \u00B7 %4 %5)")
            .arg(it.name, QString::number(it.stock_qty, 'f', 1), it.unit, dialog.currency(), moneyText(it.unit_price));
    });
    quantity = form.number(LoadoutField::Quantity);
    price = form.number(LoadoutField::Price);
    price->setValue(catalogue.first().unit_price);

    // The direction alone leaves the price as it is; choosing a product sets it.
    QObject::connect(product, &QComboBox::currentIndexChanged, &dialog, [this](int index) {
        if (index >= 0 && index < catalogue.size())
            price->setValue(startingPrice(catalogue[index], direction->currentData().toString()));
    });
    QObject::connect(form.button(LoadoutField::Dispatch), &QPushButton::clicked, &dialog, [this] { dispatch(); });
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
        row.setCell(2,
                    QStringLiteral("%1 (%2 %3 @ %4)")
                        .arg(l.item_name, QString::number(l.loaded_qty, 'f', 1), l.unit, moneyText(l.unit_price)));
        if (l.status != QLatin1String("reconciled")) {
            row.setCell(3, QStringLiteral("Out in Field"));
            row.setCell(4,
                        QStringLiteral("Expected ") + moneyText(l.loaded_qty * l.unit_price, {.currency = l.currency}));
            row.setWidget(5, [this, l] { return dialog.rowButton(kLoadoutReconcile, [this, l] { reconcile(l); }); });
            return;
        }
        row.setCell(3, QStringLiteral("Sold %1 \u00B7 Ret %2")
                           .arg(QString::number(l.sold_qty, 'f', 1), QString::number(l.returned_qty, 'f', 1)));
        if (l.shortage_amount > 0.01)
            row.setStatusCell(4,
                              QStringLiteral("%1 \u00B7 SHORT %2 %3")
                                  .arg(l.settlement_doc_number, l.currency, moneyText(l.shortage_amount)),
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
    const double remitted =
        QInputDialog::getDouble(&dialog, QStringLiteral("Cash / Settlement Remitted \u2014 ") + l.consignment_number,
                                QStringLiteral("Sold %1 %2 = Expected %3 %4.\nEnter actual cash / M-Pesa remitted:")
                                    .arg(QString::number(sold, 'f', 2), l.unit, l.currency, moneyText(expected)),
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
