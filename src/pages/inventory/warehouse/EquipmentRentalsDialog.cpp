#include "pages/inventory/warehouse/EquipmentRentalsDialog.h"

#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/contracts/EquipmentRentalContract.h"
#include "store/items/InventoryItem.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr RegisterChoice kRentalPayments[] = {{"M-Pesa"}, {"Cash"}, {"Bank Transfer"}};
constexpr RegisterAction kRentalCheckOut{.text = "  Check-Out Rental (RNT)", .glyph = 0xF084};
constexpr RegisterAction kRentalCheckIn{.text = " Check-In && Refund Dep"};

enum class RentalField : int { Client, Phone, Equipment, Qty, Days, Rate, Deposit, LateFee, Payment, CheckOut };
using RentalKind = RegisterField::Kind;
using RentalWidth = RegisterField::Width;
constexpr RegisterField kRentalFields[] = {
    {.kind = RentalKind::Text, .text = "Client Full Name / Event Hirer", .label = "Client:", .row = 0, .column = 1},
    {.kind = RentalKind::Text, .text = "+2547XXXXXXXX", .label = "Phone:", .row = 0, .column = 3},
    {.kind = RentalKind::Choice, .label = "Equipment:", .row = 1, .column = 1, .minimumContents = 20},
    {.kind = RentalKind::Whole,
     .label = "Qty & Days:",
     .row = 1,
     .column = 3,
     .minimum = 1,
     .maximum = 100000,
     .start = 1},
    {.kind = RentalKind::Whole, .row = 1, .column = 3, .minimum = 1, .maximum = 365, .start = 3, .suffix = " days"},
    {.kind = RentalKind::Sum,
     .label = "Daily Rate:",
     .row = 2,
     .column = 1,
     .minimum = 1,
     .maximum = 99999999,
     .start = 1500},
    {.kind = RentalKind::Sum, .label = "Deposit & Late/d:", .row = 2, .column = 3, .maximum = 99999999, .start = 5000},
    {.kind = RentalKind::Sum, .row = 2, .column = 3, .maximum = 9999999, .start = 500},
    {.kind = RentalKind::Choice, .row = 2, .column = 3, .choices = kRentalPayments, .width = RentalWidth::Fixed},
    {.kind = RentalKind::Action, .row = 2, .column = 3, .width = RentalWidth::Fixed, .action = &kRentalCheckOut},
};
constexpr int kRentalStretch[] = {1, 1, 3, 2};

constexpr RegisterColumn kRentalColumns[] = {
    {"Rental #"},
    {"Hirer & Equipment", RegisterColumn::Fit::Stretch},
    {"Hire Fee & Deposit"},
    {"Due Date"},
    {"Status & Settlement"},
    // Fitting the column to its contents sees only texts: the buttons set its width as they show.
    {"Actions", RegisterColumn::Fit::Widgets},
};

constexpr RegisterFrame kRentalFrame{
    .title = "Equipment Rental, Hire-Out & Security Deposit Ledger (RNT)",
    .minimum = {950, 640},
    .open = {1240, 680},
    .opening = RegisterFrame::Opening::Fit,
    .margins = {.top = 22},
    .headerText = "Equipment, Tools, Tents/Chairs & Asset Hire-Out Register with Refundable Security Deposits",
    .form = {.panel = RegisterForm::Panel::CardGrid,
             .fields = kRentalFields,
             .spacing = 10,
             .columnStretch = kRentalStretch},
    .columns = kRentalColumns,
    .rowHeight = 46,
    .family = &FamilyRegistry::equipmentRentals,
};

} // namespace

EquipmentRentalsDialog::EquipmentRentalsDialog(VaultDatabase& db, QWidget* page)
    : shell(kRentalFrame, db, page)
{
    takeForm();
    shell.setRefill([this] { fill(); });
}

void EquipmentRentalsDialog::run(VaultDatabase& db, QWidget* page)
{
    if (!RegisterDialog::storeReady(&db))
        return;
    EquipmentRentalsDialog rentals(db, page);
    rentals.shell.run();
}

double EquipmentRentalsDialog::hireFee(const EquipmentRentalContract& contract)
{
    return contract.qty_rented * contract.daily_rate * std::max(contract.days_booked, 1);
}

void EquipmentRentalsDialog::takeForm()
{
    const RegisterFormFields& form = shell.fields();
    client = form.edit(RentalField::Client);
    phone = form.edit(RentalField::Phone);
    equipment = form.list(RentalField::Equipment);
    for (const InventoryItem& it : shell.store().getInventoryItems(shell.tenant(), true))
        equipment->addItem(it.name + QStringLiteral(" (") + QString::number(it.stock_qty, 'f', 0)
                               + QStringLiteral(" avail)"),
                           it.id);
    qty = form.whole(RentalField::Qty);
    days = form.whole(RentalField::Days);
    rate = form.number(RentalField::Rate);
    deposit = form.number(RentalField::Deposit);
    lateFee = form.number(RentalField::LateFee);
    payment = form.list(RentalField::Payment);
    QObject::connect(form.button(RentalField::CheckOut), &QPushButton::clicked, &shell, [this] { checkOut(); });
}

void EquipmentRentalsDialog::fill()
{
    const SharedRecords<EquipmentRentalContract> contracts = shell.store().sharedEquipmentRentals(shell.tenant());
    shell.setRecords(contracts, [this](const EquipmentRentalContract& c, RegisterRow& row) {
        row.setRecordNumber(c.rental_number);
        row.setCell(1, QStringLiteral("%1 \u00B7 %2 %3 (%4d)")
                           .arg(c.customer_name, QString::number(c.qty_rented, 'f', 0), c.item_name)
                           .arg(c.days_booked));
        row.setCell(2,
                    QStringLiteral("Hire %1 %2\nDep %1 %3")
                        .arg(c.currency, moneyText(hireFee(c), {.decimals = 0}),
                             moneyText(c.security_deposit, {.decimals = 0})));
        row.setCell(3, c.due_return_date);
        if (c.status == QLatin1String("returned")) {
            row.setStatusCell(4,
                              QStringLiteral("RETURNED \u00B7 Refund %1 %2")
                                  .arg(c.currency, moneyText(c.deposit_refunded, {.decimals = 0})),
                              QStringLiteral("#059669"));
            row.setCell(5, QStringLiteral("Closed"));
            return;
        }
        row.setStatusCell(4, QStringLiteral("CHECKED OUT \u00B7 ") + c.receipt_doc_number, QStringLiteral("#D97706"));
        row.setWidget(5, [this, c] {
            return shell.rowButton(
                kRentalCheckIn, [this, c] { checkIn(c); }, 4);
        });
    });
}

void EquipmentRentalsDialog::checkOut()
{
    if (!shell.mayWrite())
        return;
    EquipmentRentalContract contract;
    contract.customer_name = client->text().trimmed();
    contract.customer_phone = phone->text().trimmed();
    contract.item_id = equipment->currentData().toString();
    const QString listed = equipment->currentText();
    contract.item_name = listed.left(listed.indexOf(QStringLiteral(" (")));
    contract.qty_rented = qty->value();
    contract.daily_rate = rate->value();
    contract.days_booked = days->value();
    contract.security_deposit = deposit->value();
    contract.late_fee_per_day = lateFee->value();
    contract.currency = shell.currency();
    FinancialDocument receipt;
    QString error;
    if (!shell.store().checkoutEquipmentRental(shell.tenant(), contract, payment->currentText(), &receipt, &error)) {
        shell.refused(QStringLiteral("Rental Checkout Blocked"), error);
        return;
    }
    client->clear();
    shell.refill();
    shell.notify(QStringLiteral("Rental Checked Out \u2014 ") + contract.rental_number,
                 QStringLiteral("Receipt ") + receipt.doc_number + QStringLiteral(" \u00B7 Due ")
                     + contract.due_return_date);
}

void EquipmentRentalsDialog::checkIn(const EquipmentRentalContract& contract)
{
    if (!shell.mayWrite())
        return;
    bool ok = false;
    const double deduction = QInputDialog::getDouble(
        &shell, QStringLiteral("Equipment Return & Inspection"),
        QStringLiteral("Damage / cleaning deduction (if any) for %1 (%2):").arg(contract.rental_number, contract.item_name),
        0, 0, 9999999, 2, &ok, Qt::WindowFlags(), 1);
    if (!ok)
        return;
    EquipmentRentalContract returned;
    QString error;
    if (!shell.store().checkinEquipmentRental(shell.tenant(), contract.id, deduction, QString(), &returned, &error)) {
        shell.refused(QStringLiteral("Check-In Error"), error);
        return;
    }
    shell.refill();
    shell.notify(QStringLiteral("Equipment Returned \u2014 ") + returned.rental_number,
                 QStringLiteral("Refund Deposit: %1 %2").arg(returned.currency, moneyText(returned.deposit_refunded)));
}

} // namespace zuvenika
