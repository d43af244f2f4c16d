#include "pages/analytics/desks/ReferralAgentsDeskDialog.h"

#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/families/suppliers/ExternalReferralPayout.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/registers/RegisterDialog.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr RegisterAction kReferralLog{.text = "  Log Referral Commission (AGT)", .glyph = 0xF067};
constexpr RegisterAction kReferralPay{.text = " Pay Net && Post Expense"};

enum class ReferralField : int { Agent, Specialty, Client, Sale, Commission, Tax, Gap, Log };
using ReferralKind = RegisterField::Kind;
constexpr RegisterField kReferralFields[] = {
    {.kind = ReferralKind::Text, .text = "External Agent / Referrer Name", .label = "Agent:", .column = 1,
     .clearedAfterWrite = true},
    {.kind = ReferralKind::Text, .value = "Architect / Project Broker", .label = "Specialty:", .column = 3},
    {.kind = ReferralKind::Text, .text = "Referred Client / Invoice #", .label = "Invoice / Client:", .row = 1,
     .column = 1, .clearedAfterWrite = true},
    {.kind = ReferralKind::Money, .label = "Sale Value:", .row = 1, .column = 3, .minimum = 1, .maximum = 999999999,
     .start = 150000},
    {.kind = ReferralKind::Number, .label = "Rates:", .row = 2, .column = 1, .columnSpan = 3, .minimum = 0.1,
     .maximum = 50, .start = 5, .decimals = 1, .suffix = " % comm"},
    {.kind = ReferralKind::Number, .row = 2, .column = 1, .maximum = 30, .start = 5, .decimals = 1,
     .suffix = " % WHT"},
    {.kind = ReferralKind::Stretch, .row = 2, .column = 1, .stretch = 1},
    {.kind = ReferralKind::Action, .row = 2, .column = 1, .action = &kReferralLog},
};
constexpr int kReferralStretch[] = {1, 1, 3, 1};

using ReferralFit = RegisterColumn::Fit;
constexpr RegisterColumn kReferralColumns[] = {
    {"Ref #"},
    {"External Agent & Client", ReferralFit::Stretch},
    {"Referred Sale"},
    {"Gross Comm & WHT"},
    {"Net Payout Due"},
    {"Actions", ReferralFit::Painted},
};

constexpr RegisterFrame kReferralFrame{
    .title = "Commissioned External Agents, Referral Brokers & WHT Payouts (AGT)",
    .minimum = {940, 640},
    .open = {1180, 680}, // wider where the screen allows, so agents and clients keep to their lines
    .opening = RegisterFrame::Opening::Resize,
    .margins = {.top = 22},
    .headerText = "External Referral Brokers, Architects, Tour Guides & Clinicians \u2014 Commission & WHT Ledger",
    .form = {.panel = RegisterForm::Panel::CardGrid,
             .fields = kReferralFields,
             .spacing = 8,
             .columnStretch = kReferralStretch,
             .keepWhole = true},
    .formFirst = true,
    .columns = kReferralColumns,
    .rowHeight = 46,
    .writeKey = "analytics.fx",
    .family = &FamilyRegistry::externalReferralPayouts,
    // A list that cannot be read is said so; the store still refuses to write over it.
    .unreadable = RegisterFrame::Unreadable::Warn,
};

QString referralFigure(double value, int decimals)
{
    return moneyText(value, {.decimals = decimals});
}

} // namespace

ReferralAgentsDeskDialog::ReferralAgentsDeskDialog(RegisterDialog& dialog)
    : dialog(dialog)
{
}

void ReferralAgentsDeskDialog::run(VaultDatabase* db, QWidget* page)
{
    if (!RegisterDialog::mayOpen(db, kReferralFrame, page))
        return;
    RegisterDialog dialog(kReferralFrame, *db, page);
    ReferralAgentsDeskDialog desk(dialog);
    desk.takeForm();
    dialog.setRefill([&desk] { desk.fill(); });
    dialog.run();
}

bool ReferralAgentsDeskDialog::paid(const ExternalReferralPayout& payout)
{
    return payout.status == QLatin1String("paid");
}

double ReferralAgentsDeskDialog::grossCommission(const ExternalReferralPayout& payout)
{
    return payout.referred_sale_amount * payout.commission_percent / 100;
}

double ReferralAgentsDeskDialog::withholding(const ExternalReferralPayout& payout)
{
    return payout.referred_sale_amount * (payout.commission_percent / 100) * (payout.withholding_tax_percent / 100);
}

double ReferralAgentsDeskDialog::netPayout(const ExternalReferralPayout& payout)
{
    const double gross = grossCommission(payout);
    return std::max(0.0, gross - gross * payout.withholding_tax_percent / 100);
}

QString ReferralAgentsDeskDialog::agentText(const ExternalReferralPayout& payout)
{
    QString text = payout.agent_name + QStringLiteral(" (") + payout.category_or_specialty + QLatin1Char(')');
    if (!payout.client_or_invoice_ref.isEmpty())
        text += QStringLiteral("\nRef: ") + payout.client_or_invoice_ref;
    return text;
}

QString ReferralAgentsDeskDialog::commissionText(const ExternalReferralPayout& payout)
{
    return QStringLiteral("Gross %1\nWHT -%2")
        .arg(referralFigure(grossCommission(payout), 0), referralFigure(withholding(payout), 0));
}

QString ReferralAgentsDeskDialog::payoutText(const ExternalReferralPayout& payout)
{
    return payout.currency + QLatin1Char(' ') + referralFigure(netPayout(payout), 2)
           + (paid(payout) ? QStringLiteral("\nPAID \u00b7 ") + payout.expense_ref_number : QStringLiteral("\nUNPAID"));
}

void ReferralAgentsDeskDialog::takeForm()
{
    const RegisterFormFields& form = dialog.fields();
    agent = form.edit(ReferralField::Agent);
    specialty = form.edit(ReferralField::Specialty);
    client = form.edit(ReferralField::Client);
    sale = form.number(ReferralField::Sale);
    commission = form.number(ReferralField::Commission);
    tax = form.number(ReferralField::Tax);
    QObject::connect(form.button(ReferralField::Log), &QPushButton::clicked, &dialog, [this] { log(); });
}

void ReferralAgentsDeskDialog::fill()
{
    dialog.setRecords(dialog.store().getExternalReferralPayouts(dialog.tenant()),
                      [this](const ExternalReferralPayout& p, RegisterRow& row) {
                          row.setRecordNumber(p.referral_number);
                          row.setCell(1, agentText(p));
                          row.setCell(2, p.currency + QLatin1Char(' ') + referralFigure(p.referred_sale_amount, 2));
                          row.setCell(3, commissionText(p));
                          row.setStatusCell(4, payoutText(p),
                                            paid(p) ? QStringLiteral("#059669") : QStringLiteral("#D97706"));
                          if (paid(p))
                              row.setCell(5, QStringLiteral("Settled"));
                          else
                              row.addAction(5, kReferralPay, [this, p] { pay(p); });
                      });
}

void ReferralAgentsDeskDialog::log()
{
    if (!dialog.mayWrite())
        return;
    const QString name = agent->text().trimmed();
    if (name.isEmpty()) {
        dialog.warn(QStringLiteral("Missing Agent Name"), QStringLiteral("Enter the external broker or referrer name."));
        return;
    }
    ExternalReferralPayout payout;
    payout.agent_name = name;
    payout.category_or_specialty = specialty->text().trimmed();
    payout.client_or_invoice_ref = client->text().trimmed();
    payout.referred_sale_amount = sale->value();
    payout.commission_percent = commission->value();
    payout.withholding_tax_percent = tax->value();
    payout.currency = dialog.currency();
    if (!dialog.store().logExternalReferralCommission(dialog.tenant(), payout)) {
        dialog.notSaved(QString());
        return;
    }
    dialog.fields().clearAfterWrite();
    dialog.refill();
    dialog.notify(QStringLiteral("Referral Logged \u2014 ") + payout.referral_number,
                  QStringLiteral("Net Payout: ") + dialog.currency() + QLatin1Char(' ')
                      + referralFigure(netPayout(payout), 2));
}

void ReferralAgentsDeskDialog::pay(const ExternalReferralPayout& payout)
{
    if (!dialog.mayWrite())
        return;
    ExpenseBill bill;
    if (!dialog.store().settleExternalReferralPayout(dialog.tenant(), payout.id, QStringLiteral("M-Pesa"), &bill)) {
        dialog.notSaved(QString());
        return;
    }
    dialog.refill();
    dialog.notify(QStringLiteral("Agent Paid \u2014 ") + payout.referral_number,
                  QStringLiteral("Posted Expense ") + bill.ref_number + QStringLiteral(" (") + dialog.currency()
                      + QLatin1Char(' ') + referralFigure(netPayout(payout), 2) + QLatin1Char(')'));
}

} // namespace zuvenika
