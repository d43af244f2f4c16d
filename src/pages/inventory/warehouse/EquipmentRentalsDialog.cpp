#include "pages/inventory/warehouse/EquipmentRentalsDialog.h"

#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/contracts/EquipmentRentalContract.h"
#include "store/items/InventoryItem.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include <algorithm>

namespace zuvenika {

namespace {

RegisterFrame rentalsFrame()
{
    RegisterFrame f;
    f.title = QStringLiteral("Equipment Rental, Hire-Out & Security Deposit Ledger (RNT)");
    f.minWidth = 950;
    f.minHeight = 640;
    f.top = 22;
    f.rowHeight = 46;
    f.headerText = QStringLiteral(
        "Equipment, Tools, Tents/Chairs & Asset Hire-Out Register with Refundable Security Deposits");
    f.columns = {QStringLiteral("Rental #"),    QStringLiteral("Hirer & Equipment"),
                 QStringLiteral("Hire Fee & Deposit"), QStringLiteral("Due Date"),
                 QStringLiteral("Status & Settlement"), QStringLiteral("Actions")};
    f.stretchColumn = 1;
    return f;
}

QSpinBox* wholeBox(int min, int max, int value, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(min, max);
    box->setValue(value);
    return box;
}

} // namespace

EquipmentRentalsDialog::EquipmentRentalsDialog(VaultDatabase& db, QWidget* page)
    : shell(rentalsFrame(), db, page)
{
    writable = !shell.warnIfUnreadable(QStringLiteral("equipment_rentals_"));
    buildForm();
    shell.setRefill([this] { fill(); });
    shell.fitOpeningSize(QSize(1240, 680));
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

void EquipmentRentalsDialog::buildForm()
{
    QFrame* card = shell.addFormPanel(RegisterDialog::Panel::CardGrid);
    auto* grid = static_cast<QGridLayout*>(card->layout());
    grid->setSpacing(10);
    const auto label = [&](const char* text, int row, int column) {
        grid->addWidget(new QLabel(QString::fromUtf8(text), card), row, column);
    };
    const auto side = [&](std::initializer_list<QWidget*> widgets, int row) {
        auto* box = new QHBoxLayout;
        for (QWidget* w : widgets)
            box->addWidget(w);
        grid->addLayout(box, row, 3);
    };
    label("Client:", 0, 0);
    client = new QLineEdit(card);
    client->setPlaceholderText(QStringLiteral("Client Full Name / Event Hirer"));
    grid->addWidget(client, 0, 1);
    label("Phone:", 0, 2);
    phone = new QLineEdit(card);
    phone->setPlaceholderText(QStringLiteral("+2547XXXXXXXX"));
    grid->addWidget(phone, 0, 3);

    label("Equipment:", 1, 0);
    equipment = new QComboBox(card);
    equipment->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    equipment->setMinimumContentsLength(20);
    for (const InventoryItem& it : shell.store().getInventoryItems(shell.tenant(), true))
        equipment->addItem(it.name + QStringLiteral(" (") + QString::number(it.stock_qty, 'f', 0)
                               + QStringLiteral(" avail)"),
                           it.id);
    grid->addWidget(equipment, 1, 1);
    label("Qty & Days:", 1, 2);
    qty = wholeBox(1, 100000, 1, card);
    days = wholeBox(1, 365, 3, card);
    days->setSuffix(QStringLiteral(" days"));
    side({qty, days}, 1);

    label("Daily Rate:", 2, 0);
    rate = shell.moneyBox(1, 99999999, 1500, card);
    grid->addWidget(rate, 2, 1);
    label("Deposit & Late/d:", 2, 2);
    deposit = shell.moneyBox(0, 99999999, 5000, card);
    lateFee = shell.moneyBox(0, 9999999, 500, card);
    payment = new QComboBox(card);
    payment->addItems({QStringLiteral("M-Pesa"), QStringLiteral("Cash"), QStringLiteral("Bank Transfer")});
    QPushButton* checkOutButton = shell.makeActionButton(QStringLiteral("  Check-Out Rental (RNT)"), 0xF084, card);
    checkOutButton->setEnabled(checkOutButton->isEnabled() && writable);
    QObject::connect(checkOutButton, &QPushButton::clicked, &shell, [this] { checkOut(); });
    for (QWidget* w : {static_cast<QWidget*>(payment), static_cast<QWidget*>(checkOutButton)})
        w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    side({deposit, lateFee, payment, checkOutButton}, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 2);
}

void EquipmentRentalsDialog::fill()
{
    const SharedRecords<EquipmentRentalContract> contracts = shell.store().sharedEquipmentRentals(shell.tenant());
    // Fitting the column to its contents sees only texts: the buttons set its width as they show.
    shell.table()->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Interactive);
    shell.setRecords(contracts, [this](const EquipmentRentalContract& c, RegisterRow& row) {
        row.setRecordNumber(c.rental_number);
        row.setCell(1, QStringLiteral("%1 \u00B7 %2 %3 (%4d)")
                           .arg(c.customer_name, QString::number(c.qty_rented, 'f', 0), c.item_name)
                           .arg(c.days_booked));
        row.setCell(2, QStringLiteral("Hire %1 %2\nDep %1 %3")
                           .arg(c.currency, RegisterDialog::amount(hireFee(c), 0),
                                RegisterDialog::amount(c.security_deposit, 0)));
        row.setCell(3, c.due_return_date);
        if (c.status == QLatin1String("returned")) {
            row.setStatusCell(4, QStringLiteral("RETURNED \u00B7 Refund %1 %2")
                                     .arg(c.currency, RegisterDialog::amount(c.deposit_refunded, 0)),
                              QStringLiteral("#059669"));
            row.setCell(5, QStringLiteral("Closed"));
            return;
        }
        row.setStatusCell(4, QStringLiteral("CHECKED OUT \u00B7 ") + c.receipt_doc_number, QStringLiteral("#D97706"));
        row.setWidget(5, [this, c] {
            QPushButton* button = shell.makeActionButton(QStringLiteral(" Check-In && Refund Dep"), 0, nullptr);
            button->setIcon(QIcon());
            RegisterDialog::fitRowButton(button);
            button->setEnabled(button->isEnabled() && writable);
            QObject::connect(button, &QPushButton::clicked, &shell, [this, c] { checkIn(c); });
            return shell.buttonCell(button, 4);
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
        shell.warn(QStringLiteral("Rental Checkout Blocked"),
                   error.isEmpty() ? QStringLiteral("The change could not be stored.") : error);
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
        shell.warn(QStringLiteral("Check-In Error"), error.isEmpty() ? QStringLiteral("The change could not be stored.") : error);
        return;
    }
    shell.refill();
    shell.notify(QStringLiteral("Equipment Returned \u2014 ") + returned.rental_number,
                 QStringLiteral("Refund Deposit: %1 %2").arg(returned.currency, RegisterDialog::amount(returned.deposit_refunded)));
}

} // namespace zuvenika
