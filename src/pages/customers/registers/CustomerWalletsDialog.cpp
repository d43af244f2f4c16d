#include "pages/customers/registers/CustomerWalletsDialog.h"

#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/CustomerWalletLedgerEntry.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace zuvenika {

namespace {

enum class WalletField : int { Customer, Amount, Method, Reference, Deposit };

// Opening the academy register over this one writes nothing here.
constexpr RegisterAction kWalletHeader[] = {{.text = "  Academy / Course Term Fees (EDU)",
                                             .glyph = 0xF0A3,
                                             .glyphSize = 13,
                                             .glyphColour = "#0284C7",
                                             .look = RegisterAction::Look::Plain,
                                             .writes = false}};
constexpr RegisterChoice kWalletMethods[] = {{"M-Pesa"}, {"Cash"}, {"Bank Transfer"}, {"Card"}};
constexpr RegisterAction kWalletDeposit{.text = "  Record Wallet Deposit", .glyph = 0xF067, .glyphSize = 13};
using WalletKind = RegisterField::Kind;
constexpr RegisterField kWalletFields[] = {
    {.kind = WalletKind::Records, .name = "WalletCustomer", .stretch = 1, .minimumContents = 30},
    {.kind = WalletKind::Money,
     .text = "Deposit ",
     .name = "WalletAmount",
     .minimum = 1,
     .maximum = 100000000,
     .start = 5000,
     .groupDigits = true},
    {.kind = WalletKind::Choice, .name = "WalletMethod", .choices = kWalletMethods},
    {.kind = WalletKind::Text,
     .text = "Project / site / deposit reference (optional)...",
     .name = "WalletReference",
     .row = 1,
     .stretch = 1},
    {.kind = WalletKind::Action, .row = 1, .action = &kWalletDeposit},
};

using WalletFit = RegisterColumn::Fit;
constexpr RegisterColumn kWalletColumns[] = {
    {"Ref #"},
    {"Customer"},
    {"Entry Type"},
    {"Amount"},
    {"Running Wallet Balance"},
    {"Receipt / Notes", WalletFit::Stretch},
};

constexpr RegisterFrame kWalletFrame{
    .title = "Customer Prepayment Wallets, Hardware Project Deposits & Store Credit (WAL-XXXX)",
    .minimum = {900, 580},
    .open = {1340, 700}, // as wide as the screen allows, so the receipt notes keep to a line
    .opening = RegisterFrame::Opening::Screen,
    .spacing = 14,
    .header = RegisterFrame::Header::Badge,
    .headerText = "Customer Prepayment Wallets & Store Credit",
    .captionText = "Accept upfront project deposits (e.g. hardware/timber material drawdowns, school canteen "
                   "accounts or store credit) and let customers spend down at POS via the 1-click Wallet tender.",
    .badgeGlyph = 0xF555,
    .accent = "#0D9488",
    .headerActions = kWalletHeader,
    .form = {.panel = RegisterForm::Panel::SubtlePanel,
             .fields = kWalletFields,
             .rowSpacing = 8,
             .spacing = 8,
             .keepWhole = true},
    .columns = kWalletColumns,
    .rowHeight = 44,
    .writeKey = "customers.directory",
    .family = &FamilyRegistry::customerWalletLedger,
    .alsoFamily = &FamilyRegistry::customerWallets,
};

} // namespace

CustomerWalletsDialog::CustomerWalletsDialog(RegisterDialog& dialog, std::function<void()> changed)
    : dialog(dialog)
    , changed(std::move(changed))
{
}

void CustomerWalletsDialog::run(VaultDatabase& db, QWidget* page, const std::function<void()>& changed,
                                const std::function<void()>& openAcademy)
{
    if (!RegisterDialog::mayOpen(&db, kWalletFrame, page))
        return;
    QList<Customer> customers = db.getCustomers(db.currentTenantId());
    if (customers.isEmpty()) {
        UiKit::showToast(page, QStringLiteral("No Saved Customers Yet"),
                         QStringLiteral("Add a customer first before recording an upfront prepayment deposit or "
                                        "store credit."),
                         true);
        return;
    }
    RegisterDialog dialog(kWalletFrame, db, page);
    CustomerWalletsDialog reg(dialog, changed);
    reg.refillCustomers(customers);
    QObject::connect(dialog.headerButton(0), &QPushButton::clicked, &dialog, [openAcademy] {
        if (openAcademy)
            openAcademy();
    });
    QObject::connect(dialog.fields().button(WalletField::Deposit), &QPushButton::clicked, &dialog,
                     [&reg] { reg.deposit(); });
    dialog.setRefill([&reg] { reg.fill(); });
    dialog.run();
}

void CustomerWalletsDialog::refillCustomers(const QList<Customer>& customers)
{
    VaultDatabase& db = dialog.store();
    QComboBox* box = dialog.fields().list(WalletField::Customer);
    const QString kept = box->currentData().toString();
    const QSignalBlocker quiet(box);
    box->clear();
    // The balances are read once for every customer, not once a customer.
    const QHash<QString, double> balances = db.getCustomerWalletBalances(dialog.tenant());
    for (const Customer& c : customers) {
        const QString phone = c.phone.isEmpty() ? QString() : QStringLiteral(" (") + c.phone + u')';
        box->addItem(QStringLiteral("%1%2  \u00B7  Wallet: %3 %4")
                         .arg(c.name, phone, dialog.currency(), moneyText(balances.value(c.id))),
                     c.id);
    }
    const int at = box->findData(kept);
    if (at >= 0)
        box->setCurrentIndex(at);
}

void CustomerWalletsDialog::fill()
{
    dialog.setRecords(
        dialog.store().getCustomerWalletLedger(dialog.tenant(), QString()),
        [](const CustomerWalletLedgerEntry& e, RegisterRow& row) {
            const bool in = e.entry_type == QLatin1String("topup");
            row.setRecordNumber(e.ref_number);
            row.setCell(1, e.customer_name);
            row.setStatusCell(2, in ? QStringLiteral("DEPOSIT (+)") : QStringLiteral("POS DRAWDOWN (-)"),
                              in ? QStringLiteral("#059669") : QStringLiteral("#D97706"));
            row.setCell(3,
                        QStringLiteral("%1 %2 %3")
                            .arg(in ? QStringLiteral("+") : QStringLiteral("-"), e.currency, moneyText(e.amount)));
            row.setCell(4, e.currency + u' ' + moneyText(e.balance_after));
            QString notes = e.doc_number;
            if (!e.notes.isEmpty())
                notes += QStringLiteral(" \u00B7 ") + e.notes;
            row.setCell(5, notes + QStringLiteral(" (") + e.created_at.left(10) + u')');
        });
}

void CustomerWalletsDialog::deposit()
{
    if (!dialog.mayWrite())
        return;
    const RegisterFormFields& form = dialog.fields();
    const QString customerId = form.list(WalletField::Customer)->currentData().toString();
    if (customerId.isEmpty())
        return;
    FinancialDocument receipt;
    if (!dialog.store().topUpCustomerWallet(dialog.tenant(), customerId, form.number(WalletField::Amount)->value(),
                                            form.list(WalletField::Method)->currentText(),
                                            form.edit(WalletField::Reference)->text().trimmed(), &receipt)) {
        dialog.notSaved(QString());
        return;
    }
    form.edit(WalletField::Reference)->clear();
    refillCustomers(dialog.store().getCustomers(dialog.tenant()));
    dialog.refill();
    if (changed)
        changed();
    dialog.notify(
        QStringLiteral("Wallet Topped Up \u2014 ") + receipt.doc_number,
        QStringLiteral("New Wallet Balance: %1 %2")
            .arg(dialog.currency(), moneyText(dialog.store().getCustomerWalletBalance(dialog.tenant(), customerId))));
}

} // namespace zuvenika
