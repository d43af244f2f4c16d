#include "pages/pos/desks/PosPromoStudioDesk.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "pages/pos/PosPage.h"
#include "store/VaultDatabase.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/counter/PromoVoucherRule.h"
#include "ui/UiKit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include <algorithm>

namespace zuvenika {

namespace {

// The rule types the form offers (shown text, stored type).
constexpr RegisterChoice kPromoRuleKinds[] = {
    {"Gift Voucher (Balance)", "voucher"},    {"Promo Code (% Off)", "percent_code"},
    {"Promo Code (Fixed Off)", "fixed_code"}, {"Buy 2 Get 1 Free (BOGO)", "bogo"},
    {"Happy Hour (% Off)", "happy_hour"},
};
constexpr RegisterAction kPromoSave{.text = "  + Save Rule"};
constexpr RegisterAction kPromoDelete{.glyph = 0xF2ED,
                                      .glyphSize = 10,
                                      .glyphColour = "#EF4444",
                                      .look = RegisterAction::Look::TableAction,
                                      .height = 26,
                                      .width = 26,
                                      .tip = "Delete rule"};

enum class PromoField : int { Kind, Code, Title, Value, Save };
using PromoKind = RegisterField::Kind;
constexpr RegisterField kPromoFields[] = {
    {.kind = PromoKind::Choice, .choices = kPromoRuleKinds, .width = RegisterField::Width::Fixed},
    // The example is the field's only label: shown whole.
    {.kind = PromoKind::Text,
     .text = "Code (e.g. GIFT-5000 or VIP15)",
     .stretch = 1,
     .width = RegisterField::Width::Placeholder},
    {.kind = PromoKind::Text, .text = "Title / Description", .stretch = 1},
    {.kind = PromoKind::Number, .maximum = 9999999, .start = 10},
    {.kind = PromoKind::Action, .action = &kPromoSave},
};

constexpr RegisterColumn kPromoColumns[] = {
    {"Code"}, {"Title & Type", RegisterColumn::Fit::Stretch}, {"Value / Balance"}, {"Status"}, {""},
};

// Never narrower than the form line needs: its controls are not squeezed below their text.
constexpr RegisterFrame kPromoFrame{
    .title = "Promotions, Gift Vouchers, BOGO & Happy Hour Studio",
    .minimum = {780, 540},
    .minimumFitsContents = true,
    .margins = {24, 22, 24, 20},
    .headerText = "Promotional Rules, Gift Vouchers (GIFT-XXXX), BOGO & Happy Hour",
    .form = {.fields = kPromoFields, .left = 12, .top = 10, .right = 12, .bottom = 10, .spacing = 6},
    .formFirst = true,
    .columns = kPromoColumns,
    .rowHeight = 38,
    .closeText = "Done",
    .writeKey = "pos.checkout",
    .family = &FamilyRegistry::promoVoucherRules,
    .unreadable = RegisterFrame::Unreadable::Warn,
};

QString promoValueText(const PromoVoucherRule& r, const QString& currency)
{
    // Both gift-voucher types are stored money: their balance is what they are worth.
    if (r.isGiftVoucher())
        return moneyText(r.remaining_balance, {.currency = currency}) + QStringLiteral(" left");
    if (r.rule_type == QLatin1String("bogo"))
        return QStringLiteral("Buy %1 Get %2 Free").arg(r.buy_qty).arg(r.free_qty);
    if (r.rule_type == QLatin1String("fixed_code"))
        return u'-' + moneyText(r.value, {.currency = currency});
    return QStringLiteral("-%1%").arg(QString::number(r.value, 'f', 1));
}

// A code the studio makes for a voucher left without one: "GIFT-" and the last four digits of the
// milliseconds since local midnight, drawn again while a stored rule holds it, so a generated code
// never replaces a stored voucher. Empty when every such code is taken.
QString generatedGiftCode(const std::vector<PromoVoucherRule>& stored)
{
    QSet<QString> held;
    for (const PromoVoucherRule& r : stored)
        held.insert(r.code);
    const int ms = Clock::nowUtc().toLocalTime().time().msecsSinceStartOfDay();
    const QString first = QStringLiteral("GIFT-") + QString::number(ms).right(4);
    if (!held.contains(first))
        return first;
    for (int step = 1; step <= 10000; ++step) {
        const QString next = QStringLiteral("GIFT-%1").arg((ms + step) % 10000, 4, 10, QLatin1Char('0'));
        if (!held.contains(next))
            return next;
    }
    return QString();
}

} // namespace

void PosPromoStudioDesk::open(PosPage& page)
{
    PosPromoStudioDesk desk(page);
    desk.shell.run();
}

PosPromoStudioDesk::PosPromoStudioDesk(PosPage& page)
    : PosDesk(page, kPromoFrame)
{
    const RegisterFormFields& form = shell.fields();
    kind = form.list(PromoField::Kind);
    code = form.edit(PromoField::Code);
    title = form.edit(PromoField::Title);
    value = form.number(PromoField::Value);
    QObject::connect(form.button(PromoField::Save), &QPushButton::clicked, &shell, [this] { save(); });
    shell.setRefill([this] { fill(); });
}

void PosPromoStudioDesk::fill()
{
    const QDate today = Clock::today();
    shell.setRecords(shell.store().getPromoVoucherRules(shell.tenant()),
                     [this, today](const PromoVoucherRule& rule, RegisterRow& row) {
                         row.setCell(0, rule.code.isEmpty() ? QStringLiteral("AUTO") : rule.code);
                         row.setCell(1, rule.title + QStringLiteral(" (") + rule.rule_type + u')');
                         row.setCell(2, promoValueText(rule, shell.currency()));
                         const bool active = rule.is_active && !rule.isExpiredOn(today);
                         row.setColouredCell(3, active ? QStringLiteral("ACTIVE") : QStringLiteral("EXHAUSTED"),
                                             active ? QStringLiteral("#059669") : QStringLiteral("#DC2626"));
                         row.setWidget(4, [this, id = rule.id] {
                             auto* cell = new QWidget;
                             auto* box = new QHBoxLayout(cell);
                             box->setContentsMargins(6, 4, 6, 4);
                             box->addWidget(shell.makeButton(kPromoDelete, cell, [this, id] { remove(id); }));
                             return UiKit::polishTableActionCell(cell);
                         });
                     });
}

void PosPromoStudioDesk::save()
{
    if (!shell.mayWrite())
        return;
    PromoVoucherRule rule;
    rule.rule_type = kind->currentData().toString();
    rule.code = code->text().trimmed().toUpper();
    if (rule.code.isEmpty()) {
        const bool automatic = rule.rule_type == QLatin1String("bogo") || rule.rule_type == QLatin1String("happy_hour");
        rule.code = automatic ? rule.rule_type.toUpper()
                              : generatedGiftCode(shell.store().getPromoVoucherRules(shell.tenant()));
        if (rule.code.isEmpty()) {
            shell.notSaved(QStringLiteral("Every generated GIFT- code is taken; type a code for this rule."));
            return;
        }
    }
    rule.title = title->text().trimmed();
    if (rule.title.isEmpty())
        rule.title = kind->currentText();
    rule.value = value->value();
    rule.remaining_balance = rule.rule_type == QLatin1String("voucher") ? rule.value : 0;
    // Made here, a happy hour runs all day.
    rule.start_hour = 0;
    rule.end_hour = 23;
    rule.is_active = true;
    if (!shell.store().upsertPromoVoucherRule(shell.tenant(), rule)) {
        shell.notSaved(QString());
        return;
    }
    code->clear();
    title->clear();
    shell.refill();
    sale.page().rebuildCartTable();
}

// Acts on the rule as stored now; a voucher that still holds money is deleted only when confirmed.
void PosPromoStudioDesk::remove(const QString& id)
{
    if (!shell.mayWrite())
        return;
    const std::vector<PromoVoucherRule> rules = shell.store().getPromoVoucherRules(shell.tenant());
    const auto stored = std::find_if(rules.begin(), rules.end(), [&](const PromoVoucherRule& r) { return r.id == id; });
    if (stored == rules.end()) {
        shell.staleRecord();
        return;
    }
    if (stored->isGiftVoucher() && stored->remaining_balance > 0.005
        && !shell.confirm(QStringLiteral("Delete Rule?"),
                          QStringLiteral("Gift voucher %1 still holds %2. Delete it and its balance?")
                              .arg(stored->code, shell.money(stored->remaining_balance))))
        return;
    if (!shell.store().deletePromoVoucherRule(shell.tenant(), id)) {
        shell.notSaved(QString());
        return;
    }
    shell.refill();
    sale.page().rebuildCartTable();
}

} // namespace zuvenika
