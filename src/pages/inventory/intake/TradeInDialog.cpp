#include "pages/inventory/intake/TradeInDialog.h"

#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr RegisterChoice kTradeInGrades[] = {{"Grade A (Mint)"}, {"Grade B (Good)"}, {"Grade C (Refurb Needed)"}};
constexpr RegisterChoice kTradeInPayments[] = {{"M-Pesa"}, {"Cash"}, {"Card"}};
constexpr RegisterAction kTradeInComplete{.text = "  Complete Trade-In && Intake Stock (TRD)", .glyph = 0xF021};

enum class TradeInField : int { Customer, IdNumber, Asset, Serial, Grade, Credit, Resale, Gross, Payment, Complete };
using TradeInKind = RegisterField::Kind;
// Controls side by side in one grid cell: the first takes the spare width.
constexpr RegisterField kTradeInFields[] = {
    {.kind = TradeInKind::Text, .text = "Customer Full Name", .label = "Customer:", .row = 0, .column = 1},
    {.kind = TradeInKind::Text,
     .text = "National ID / Passport # (Anti-theft KYC)",
     .label = "ID / KYC #:",
     .row = 0,
     .column = 3},
    {.kind = TradeInKind::Text,
     .text = "Traded-In Device / Asset (e.g. iPhone 13 128GB / Old 100Ah Solar Battery)",
     .label = "Traded Asset:",
     .row = 1,
     .column = 1},
    {.kind = TradeInKind::Text,
     .text = "Serial / IMEI #",
     .label = "IMEI / Grade:",
     .row = 1,
     .column = 3,
     .stretch = 1},
    {.kind = TradeInKind::Choice, .row = 1, .column = 3, .choices = kTradeInGrades},
    {.kind = TradeInKind::Money,
     .label = "Trade Credit / Resale:",
     .row = 2,
     .column = 1,
     .stretch = 1,
     .minimum = 1,
     .maximum = 99999999,
     .start = 35000},
    {.kind = TradeInKind::Money, .row = 2, .column = 1, .minimum = 1, .maximum = 99999999, .start = 46000},
    {.kind = TradeInKind::Money,
     .label = "New Gross & Pay:",
     .row = 2,
     .column = 3,
     .stretch = 1,
     .maximum = 99999999,
     .start = 85000},
    {.kind = TradeInKind::Choice, .row = 2, .column = 3, .choices = kTradeInPayments},
    // On a row of its own at the end: beside the amounts it would not fit the window.
    {.kind = TradeInKind::Action,
     .row = 3,
     .column = 0,
     .columnSpan = 4,
     .alignRight = true,
     .action = &kTradeInComplete},
};
constexpr int kTradeInStretch[] = {1, 1, 3, 1};

constexpr RegisterColumn kTradeInColumns[] = {
    {"Trade-In #"},
    {"Customer & KYC ID"},
    {"Traded Asset & Serial/IMEI", RegisterColumn::Fit::Stretch},
    {"Trade Credit \u2192 Est. Resale"},
    {"Net Top-Up Paid & Receipt"},
};

constexpr RegisterFrame kTradeInFrame{
    .title = "Customer Trade-In, Buy-Back & Part-Exchange Valuation Register (TRD)",
    .minimum = {950, 640},
    .open = {1180, 680},
    .opening = RegisterFrame::Opening::Resize,
    .margins = {.top = 22},
    .headerText = "Customer Trade-In & Part-Exchange \u2014 Intake Pre-Owned Asset to Stock & Collect Net Upgrade "
                  "Top-Up",
    .form = {.panel = RegisterForm::Panel::CardGrid,
             .fields = kTradeInFields,
             .gridHorizontal = 8,
             .cellSpacing = 8,
             .columnStretch = kTradeInStretch,
             .keepWhole = true},
    .columns = kTradeInColumns,
    .rowHeight = 46,
    .family = &FamilyRegistry::customerTradeIns,
};

} // namespace

TradeInDialog::TradeInDialog(RegisterDialog& dialog)
    : dialog(dialog)
{
}

void TradeInDialog::run(VaultDatabase& db, QWidget* page)
{
    if (!RegisterDialog::storeReady(&db))
        return;
    RegisterDialog dialog(kTradeInFrame, db, page);
    TradeInDialog tradeIn(dialog);
    tradeIn.takeForm();
    dialog.setRefill([&tradeIn] { tradeIn.fill(); });
    dialog.run();
}

QString TradeInDialog::topUpText(const CustomerTradeInRecord& record)
{
    const double topUp = std::max(record.new_purchase_gross_amount - record.agreed_trade_in_credit, 0.0);
    return moneyText(topUp, {.currency = record.currency})
        + (record.receipt_doc_number.isEmpty() ? QStringLiteral("\nDirect Buy-Back")
                                               : u'\n' + record.receipt_doc_number);
}

void TradeInDialog::takeForm()
{
    const RegisterFormFields& form = dialog.fields();
    customer = form.edit(TradeInField::Customer);
    idNumber = form.edit(TradeInField::IdNumber);
    asset = form.edit(TradeInField::Asset);
    serial = form.edit(TradeInField::Serial);
    grade = form.list(TradeInField::Grade);
    credit = form.number(TradeInField::Credit);
    resale = form.number(TradeInField::Resale);
    gross = form.number(TradeInField::Gross);
    payment = form.list(TradeInField::Payment);
    QObject::connect(form.button(TradeInField::Complete), &QPushButton::clicked, &dialog, [this] { complete(); });
}

void TradeInDialog::fill()
{
    const SharedRecords<CustomerTradeInRecord> records = dialog.store().sharedCustomerTradeIns(dialog.tenant());
    dialog.setRecords(records, [](const CustomerTradeInRecord& t, RegisterRow& row) {
        row.setRecordNumber(t.trade_in_number);
        row.setCell(1, t.customer_id_number.isEmpty() ? t.customer_name
                                                      : t.customer_name + QStringLiteral("\nID: ") + t.customer_id_number);
        QString asset = t.traded_item_name + QStringLiteral(" (") + t.condition_grade + u')';
        if (!t.serial_or_imei.isEmpty())
            asset += QStringLiteral("\nSN/IMEI: ") + t.serial_or_imei;
        row.setCell(2, asset);
        row.setCell(3,
                    QStringLiteral("Credit %1 %2\nResale %1 %3")
                        .arg(t.currency, moneyText(t.agreed_trade_in_credit, {.decimals = 0}),
                             moneyText(t.estimated_resale_price, {.decimals = 0})));
        row.setStatusCell(4, topUpText(t), QStringLiteral("#059669"));
    });
}

void TradeInDialog::complete()
{
    if (!dialog.mayWrite())
        return;
    CustomerTradeInRecord record;
    record.customer_name = customer->text().trimmed();
    if (record.customer_name.isEmpty())
        record.customer_name = QStringLiteral("Walk-in Trade-In Client");
    record.customer_id_number = idNumber->text().trimmed();
    record.traded_item_name = asset->text().trimmed();
    record.serial_or_imei = serial->text().trimmed();
    record.condition_grade = grade->currentText().section(QStringLiteral(" ("), 0, 0);
    record.agreed_trade_in_credit = credit->value();
    record.estimated_resale_price = resale->value();
    record.new_purchase_gross_amount = gross->value();
    record.payment_method = payment->currentText();
    record.currency = dialog.currency();
    FinancialDocument receipt;
    QString error;
    if (!dialog.store().recordCustomerTradeInExchange(dialog.tenant(), record, QStringLiteral("New Upgrade Device"),
                                                      &receipt, &error)) {
        dialog.refused(QStringLiteral("Trade-In Blocked"), error);
        return;
    }
    asset->clear();
    serial->clear();
    dialog.refill();
    QString detail = QStringLiteral("Intook to catalog stock");
    if (!record.receipt_doc_number.isEmpty())
        detail += QStringLiteral(" \u00b7 Top-Up Receipt ") + record.receipt_doc_number;
    dialog.notify(QStringLiteral("Trade-In Completed \u2014 ") + record.trade_in_number, detail);
}

} // namespace zuvenika
