#include "pages/analytics/desks/FxBureauDeskDialog.h"

#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/FxBureauCounterDeal.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

namespace zuvenika {

namespace {

constexpr RegisterAction kBureauExecute{.text = "  Execute FX Deal"};

constexpr RegisterChoice kBureauSides[] = {
    {"Sell Foreign -> Client", "sell_foreign"},
    {"Buy Foreign <- Client", "buy_foreign"},
};
constexpr RegisterChoice kBureauCurrencies[] = {{"USD"}, {"EUR"}, {"GBP"}, {"UGX"}, {"TZS"}};

enum class BureauField : int { Client, Identity, Side, Currency, Amount, Counter, Mid, Execute };
using BureauKind = RegisterField::Kind;
constexpr RegisterField kBureauFields[] = {
    {.kind = BureauKind::Text, .text = "Walk-in Client Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = BureauKind::Text, .text = "Passport / KYC ID", .stretch = 1, .clearedAfterWrite = true},
    {.kind = BureauKind::Choice, .choices = kBureauSides, .width = RegisterField::Width::Minimum},
    {.kind = BureauKind::Choice, .choices = kBureauCurrencies, .width = RegisterField::Width::Minimum},
    {.kind = BureauKind::Number, .minimum = 1, .maximum = 99999999, .start = 500},
    {.kind = BureauKind::Number, .text = "Desk: ", .minimum = 0.0001, .maximum = 999999, .start = 131.5},
    {.kind = BureauKind::Number, .text = "Mid: ", .minimum = 0.0001, .maximum = 999999, .start = 129},
    {.kind = BureauKind::Action, .action = &kBureauExecute},
};

constexpr RegisterColumn kBureauColumns[] = {
    {"Deal #"},
    {"Client & KYC", RegisterColumn::Fit::Stretch},
    {"Side & Currency"},
    {"Counter vs Mid Rate"},
    {"Local Settlement"},
    {"Realized Spread Profit"},
};

constexpr RegisterFrame kBureauFrame{
    .title = "Multi-Currency Petty FX Bureau & Money-Changer Spread Desk (FX-BUR)",
    .minimum = {980, 640},
    .open = {1180, 680}, // wider where the screen allows, so the identity hint shows whole
    .opening = RegisterFrame::Opening::Resize,
    .margins = {.top = 22},
    .headerText = "Petty FX Counter Buy/Sell Deals (USD / EUR / GBP / UGX / TZS) & Realized Spread Margin",
    .form = {.panel = RegisterForm::Panel::CardRow, .fields = kBureauFields, .left = 14, .right = 14, .spacing = 8},
    .formFirst = true,
    .columns = kBureauColumns,
    .rowHeight = 42,
    .writeKey = "analytics.fx",
    .family = &FamilyRegistry::fxBureauCounterDeals,
    // A list that cannot be read is said so; a deal then shows the store's refusal.
    .unreadable = RegisterFrame::Unreadable::Warn,
};

const char* const kBureauProfitColour = "#059669";

} // namespace

FxBureauDeskDialog::FxBureauDeskDialog(RegisterDialog& dialog)
    : dialog(dialog)
{
}

void FxBureauDeskDialog::run(VaultDatabase* db, QWidget* page, std::function<void()> onDeal)
{
    if (!RegisterDialog::mayOpen(db, kBureauFrame, page))
        return;
    RegisterDialog dialog(kBureauFrame, *db, page);
    FxBureauDeskDialog desk(dialog);
    desk.takeForm();
    dialog.setOnChanged(std::move(onDeal));
    dialog.setRefill([&desk] { desk.fill(); });
    dialog.run();
}

QString FxBureauDeskDialog::clientText(const FxBureauCounterDeal& deal)
{
    if (deal.customer_kyc_doc.isEmpty())
        return deal.customer_name;
    return deal.customer_name + QStringLiteral(" (") + deal.customer_kyc_doc + QLatin1Char(')');
}

QString FxBureauDeskDialog::sideText(const FxBureauCounterDeal& deal)
{
    return QStringLiteral("%1 %2 %3")
        .arg(deal.deal_side == QLatin1String("buy_foreign") ? QStringLiteral("BUY") : QStringLiteral("SELL"),
             deal.foreign_currency, moneyText(deal.foreign_amount));
}

QString FxBureauDeskDialog::ratesText(const FxBureauCounterDeal& deal)
{
    return QStringLiteral("%1 vs %2")
        .arg(QString::number(deal.counter_rate, 'f', 2), QString::number(deal.mid_reference_rate, 'f', 2));
}

QString FxBureauDeskDialog::settlementText(const FxBureauCounterDeal& deal)
{
    return deal.base_currency + QLatin1Char(' ') + moneyText(deal.foreign_amount * deal.counter_rate);
}

QString FxBureauDeskDialog::spreadText(const FxBureauCounterDeal& deal)
{
    const QString receipt = deal.spread_receipt_number.isEmpty()
                                ? QString()
                                : QStringLiteral(" (") + deal.spread_receipt_number + QLatin1Char(')');
    return QStringLiteral("+%1 %2%3").arg(deal.base_currency, moneyText(fxBureauSpread(deal)), receipt);
}

void FxBureauDeskDialog::takeForm()
{
    const RegisterFormFields& form = dialog.fields();
    client = form.edit(BureauField::Client);
    identity = form.edit(BureauField::Identity);
    side = form.list(BureauField::Side);
    currency = form.list(BureauField::Currency);
    amount = form.number(BureauField::Amount);
    counterRate = form.number(BureauField::Counter);
    midRate = form.number(BureauField::Mid);
    QObject::connect(form.button(BureauField::Execute), &QPushButton::clicked, &dialog, [this] { execute(); });
}

void FxBureauDeskDialog::fill()
{
    dialog.setRecords(dialog.store().getFxBureauCounterDeals(dialog.tenant()),
                      [](const FxBureauCounterDeal& d, RegisterRow& row) {
                          row.setRecordNumber(d.deal_number);
                          row.setCell(1, clientText(d));
                          row.setCell(2, sideText(d));
                          row.setCell(3, ratesText(d));
                          row.setCell(4, settlementText(d));
                          row.setStatusCell(5, spreadText(d), QString::fromLatin1(kBureauProfitColour));
                      });
}

void FxBureauDeskDialog::execute()
{
    if (!dialog.mayWrite())
        return;
    FxBureauCounterDeal deal;
    deal.customer_name = client->text().trimmed();
    deal.customer_kyc_doc = identity->text().trimmed();
    deal.deal_side = side->currentData().toString();
    deal.foreign_currency = currency->currentText();
    deal.foreign_amount = amount->value();
    deal.counter_rate = counterRate->value();
    deal.mid_reference_rate = midRate->value();
    deal.base_currency = dialog.currency();
    FinancialDocument receipt;
    QString error;
    if (!dialog.store().executeFxBureauCounterDeal(dialog.tenant(), deal, &receipt, &error)) {
        dialog.warn(QStringLiteral("FX Deal Blocked"), error);
        return;
    }
    dialog.fields().clearAfterWrite();
    dialog.changed(QStringLiteral("FX Deal Settled \u2014 ") + deal.deal_number,
                   QStringLiteral("Spread Margin: ") + deal.base_currency + QLatin1Char(' ')
                       + moneyText(fxBureauSpread(deal)));
}

} // namespace zuvenika
