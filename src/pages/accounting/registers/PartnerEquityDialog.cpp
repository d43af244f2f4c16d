#include "pages/accounting/registers/PartnerEquityDialog.h"

#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/families/industry/PartnerEquityDistribution.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/JournalEntry.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zuvenika {

namespace {

enum class EquityField : int { Partner, Ownership, Type, Pool, Tax, Method, Spare, Post };
constexpr RegisterAction kEquityPost{.text = "  Post Partner GL (EQT)", .glyph = 0xF067};
constexpr RegisterChoice kEquityTypes[] = {
    {"Dividend / Profit Distribution", "dividend_distribution"},
    {"Partner Capital Injection", "capital_injection"},
};
constexpr RegisterChoice kEquityMethods[] = {{"Bank Transfer"}, {"M-Pesa"}};
using EquityKind = RegisterField::Kind;
constexpr RegisterField kEquityFields[] = {
    {.kind = EquityKind::Text,
     .text = "Partner / Shareholder Name *",
     .name = "EquityPartner",
     .stretch = 1,
     .width = RegisterField::Width::Placeholder,
     .clearedAfterWrite = true},
    {.kind = EquityKind::Number,
     .name = "EquityOwnership",
     .minimum = 0.1,
     .maximum = 100,
     .start = 40,
     .decimals = 1,
     .suffix = "% equity"},
    {.kind = EquityKind::Choice,
     .name = "EquityType",
     .choices = kEquityTypes,
     .width = RegisterField::Width::Minimum,
     .minimumWidth = 320}, // the bold style's text is wider than the box's own measure
    {.kind = EquityKind::Money,
     .text = "Pool ",
     .name = "EquityPool",
     .row = 1,
     .minimum = 100,
     .maximum = 999999999,
     .start = 500000,
     .groupDigits = true},
    {.kind = EquityKind::Number,
     .name = "EquityTax",
     .row = 1,
     .minimum = 0,
     .maximum = 35,
     .start = 5,
     .decimals = 1,
     .suffix = "% WHT"},
    {.kind = EquityKind::Choice, .name = "EquityMethod", .row = 1, .choices = kEquityMethods},
    {.kind = EquityKind::Stretch, .row = 1, .stretch = 1},
    {.kind = EquityKind::Action, .row = 1, .action = &kEquityPost},
};

using EquityFit = RegisterColumn::Fit;
constexpr RegisterColumn kEquityColumns[] = {
    {"Record #"},          {"Partner & Ownership %", EquityFit::Stretch}, {"Entry Type"},
    {"Gross Share & WHT"}, {"Net Cash Flow & GL Ref"},
};

constexpr RegisterFrame kEquityFrame{
    .title = "Multi-Partner Equity Capital Calls & Dividend Profit Distributions (EQT-DIV)",
    .minimum = {940, 620},
    .margins = {.left = 24, .top = 22, .right = 24, .bottom = 20},
    .header = RegisterFrame::Header::CardTitle,
    .headerText = "Partner / Shareholder Ownership %, Capital Injections (GL 3000) & Dividend Payouts (GL 3100 + WHT)",
    // Two rows: the seven controls side by side would not show whole even on a 1366 x 768 screen.
    .form = {.panel = RegisterForm::Panel::SubtlePanel,
             .fields = kEquityFields,
             .rowSpacing = 10,
             .spacing = 8,
             .keepWhole = true},
    .columns = kEquityColumns,
    .rowHeight = 46,
    .writeKey = "accounting.coa",
    .family = &FamilyRegistry::partnerEquityDistributions,
};

} // namespace

PartnerEquityDialog::PartnerEquityDialog(RegisterDialog& dialog, std::function<void()> posted)
    : dialog(dialog)
    , posted(std::move(posted))
{
}

void PartnerEquityDialog::run(VaultDatabase& db, QWidget* page, const std::function<void()>& posted)
{
    if (!RegisterDialog::mayOpen(&db, kEquityFrame, page))
        return;
    RegisterDialog dialog(kEquityFrame, db, page);
    PartnerEquityDialog reg(dialog, posted);
    QObject::connect(dialog.fields().button(EquityField::Post), &QPushButton::clicked, &dialog,
                     [&reg] { reg.post(); });
    dialog.setRefill([&reg] { reg.fill(); });
    dialog.run();
}

QString PartnerEquityDialog::grossCell(const PartnerEquityDistribution& entry)
{
    QString text = entry.currency + u' ' + moneyText(entry.partner_gross_share);
    const double tax = entry.withholdingTax();
    if (tax > 0.01)
        text += QStringLiteral("\nWHT -") + moneyText(tax, {.decimals = 0});
    return text;
}

QString PartnerEquityDialog::netCell(const PartnerEquityDistribution& entry)
{
    return entry.currency + u' ' + moneyText(entry.netCash()) + QStringLiteral(" \u00B7 ") + entry.journal_number;
}

void PartnerEquityDialog::fill()
{
    dialog.setRecords(dialog.store().getPartnerEquityDistributions(dialog.tenant()),
                      [](const PartnerEquityDistribution& e, RegisterRow& row) {
                          row.setRecordNumber(e.record_number);
                          row.setCell(1, e.partner_name + QStringLiteral(" (")
                                             + QString::number(e.ownership_share_percent, 'f', 1)
                                             + QStringLiteral("% share)"));
                          row.setCell(2, e.entry_type);
                          row.setCell(3, grossCell(e));
                          row.setCell(4, netCell(e));
                      });
}

void PartnerEquityDialog::post()
{
    if (!dialog.mayWrite())
        return;
    const RegisterFormFields& form = dialog.fields();
    PartnerEquityDistribution entry;
    entry.partner_name = form.edit(EquityField::Partner)->text().trimmed();
    entry.ownership_share_percent = form.number(EquityField::Ownership)->value();
    entry.entry_type = form.list(EquityField::Type)->currentData().toString();
    entry.gross_pool_or_call_amount = form.number(EquityField::Pool)->value();
    entry.withholding_tax_percent = form.number(EquityField::Tax)->value();
    entry.payment_method = form.list(EquityField::Method)->currentText();
    entry.currency = dialog.currency();
    JournalEntry journal;
    QString error;
    if (!dialog.store().recordPartnerEquityOrDividend(dialog.tenant(), entry, &journal, &error)) {
        dialog.refused(QStringLiteral("Equity Post Blocked"), error);
        return;
    }
    form.clearAfterWrite();
    dialog.refill();
    if (posted)
        posted();
    dialog.notify(QStringLiteral("Posted ") + entry.record_number,
                  QStringLiteral("GL ") + journal.entry_number + QStringLiteral(" \u00B7 Net ") + entry.currency
                      + u' ' + moneyText(entry.netCash()));
}

} // namespace zuvenika
