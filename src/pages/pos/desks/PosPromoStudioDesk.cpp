#include "pages/pos/desks/PosPromoStudioDesk.h"

#include "core/Clock.h"
#include "pages/pos/desks/PosDesk.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"

#include <QSet>

// clang-format off
namespace zuvenika {

namespace {

using Promo = PromoVoucherRule;

// The rule types the form offers (shown text, stored type).
constexpr RegisterChoice kPromoRuleKinds[] = {
    {"Gift Voucher (Balance)", "voucher"}, {"Promo Code (% Off)", "percent_code"}, {"Promo Code (Fixed Off)", "fixed_code"},
    {"Buy 2 Get 1 Free (BOGO)", "bogo"}, {"Happy Hour (% Off)", "happy_hour"}};
constexpr RegisterAction kPromoSave{.text = "  + Save Rule"};
constexpr RegisterAction kPromoDelete{.glyph = 0xF2ED, .glyphSize = 10, .glyphColour = "#EF4444",
                                      .look = RegisterAction::Look::TableAction, .height = 26, .width = 26, .tip = "Delete rule"};
enum class PromoField : int { Kind, Code, Title, Value, Save };
constexpr RegisterField kPromoFields[] = {
    {.kind = FieldKind::Choice, .label = "Rule Kind:", .choices = kPromoRuleKinds, .width = RegisterField::Width::Fixed},
    // The example is the field's only label: shown whole.
    {.kind = FieldKind::Text, .text = "Code (e.g. GIFT-5000 or VIP15)", .stretch = 1, .width = RegisterField::Width::Placeholder,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .text = "Title / Description", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Value", .maximum = 9999999, .start = 10},
    {.kind = FieldKind::Action, .action = &kPromoSave}};
constexpr RecordBinding<Promo> kPromoBindings[] = {{PromoField::Kind, &Promo::rule_type}, {PromoField::Code, &Promo::code},
                                                   {PromoField::Title, &Promo::title}, {PromoField::Value, &Promo::value}};

QString promoValueText(const RegisterDialog& d, const Promo& r)
{
    // Both gift-voucher types are stored money: their balance is what they are worth.
    if (r.isGiftVoucher())
        return d.money(r.remaining_balance) + QStringLiteral(" left");
    if (r.rule_type == QLatin1String("bogo"))
        return QStringLiteral("Buy %1 Get %2 Free").arg(r.buy_qty).arg(r.free_qty);
    if (r.rule_type == QLatin1String("fixed_code"))
        return u'-' + d.money(r.value);
    return QStringLiteral("-%1%").arg(QString::number(r.value, 'f', 1));
}

bool promoActive(const Promo& r)
{
    return r.is_active && !r.isExpiredOn(Clock::today());
}

constexpr RecordColumn<Promo> kPromoColumns[] = {
    {{"Code"}, {.text = [](const auto& r) { return r.code.isEmpty() ? QStringLiteral("AUTO") : r.code; }}},
    {{"Title & Type", ColumnFit::Stretch}, {.text = [](const auto& r) { return r.title + QStringLiteral(" (") + r.rule_type + u')'; }}},
    {{"Value / Balance"}, {.make = promoValueText}},
    {{"Status"}, {.text = [](const auto& r) { return promoActive(r) ? QStringLiteral("ACTIVE") : QStringLiteral("EXHAUSTED"); },
                  .look = CellLook::Coloured, .colourOf = [](const auto& r) { return promoActive(r) ? "#059669" : "#DC2626"; }}},
    {{""}}};

// A code the studio makes for a voucher left without one: "GIFT-" and the last four digits of the
// milliseconds since local midnight, drawn again while a stored rule holds it, so a generated code
// never replaces a stored voucher. Empty when every such code is taken.
QString generatedGiftCode(const std::vector<Promo>& stored)
{
    QSet<QString> held;
    for (const Promo& r : stored)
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

// A rule left without a code or a title takes one; made here, a happy hour runs all day. The store
// says which right a role lacks.
bool completeRule(RegisterDialog& d, Promo& rule)
{
    rule.code = rule.code.toUpper();
    if (rule.code.isEmpty()) {
        const bool automatic = rule.rule_type == QLatin1String("bogo") || rule.rule_type == QLatin1String("happy_hour");
        rule.code = automatic ? rule.rule_type.toUpper() : generatedGiftCode(d.face<VaultCore>().getPromoVoucherRules(d.tenant()));
        if (rule.code.isEmpty()) {
            d.notSaved(QStringLiteral("Every generated GIFT- code is taken; type a code for this rule."));
            return false;
        }
    }
    if (rule.title.isEmpty())
        rule.title = d.fields().text(PromoField::Kind, true);
    rule.remaining_balance = rule.rule_type == QLatin1String("voucher") ? rule.value : 0;
    rule.start_hour = 0;
    rule.end_hour = 23;
    rule.is_active = true;
    return true;
}

constexpr RecordAction<Promo> kPromoActions[] = {
    {.button = &kPromoSave, .prepare = completeRule, .saveWithError = &VaultCore::upsertPromoVoucherRule, .pageChanges = true},
    // Acts on the rule as stored now; a voucher that still holds money is deleted only when confirmed.
    {.button = &kPromoDelete, .column = 4, .confirmTitle = "Delete Rule?",
     .confirmText = {.make = [](const RegisterDialog& d, const Promo& r) {
         return QStringLiteral("Gift voucher %1 still holds %2. Delete it and its balance?").arg(r.code, d.money(r.remaining_balance)); }},
     .confirmWhen = [](const Promo& r) { return r.isGiftVoucher() && r.remaining_balance > 0.005; },
     .store = [](RegisterDialog& d, Promo& r, QString*) { return d.face<VaultCore>().deletePromoVoucherRule(d.tenant(), r.id); },
     .pageChanges = true}};

} // namespace

// Never narrower than the form line needs: its controls are not squeezed below their text.
constexpr RecordRegister<Promo> kPosPromoStudioDesk{
    .frame = {.minimum = {780, 540}, .minimumFitsContents = true,
              .margins = {24, 22, 24, 20}, .headerText = "Promotional Rules, Gift Vouchers (GIFT-XXXX), BOGO & Happy Hour",
              .form = {.fields = kPromoFields, .left = 12, .top = 10, .right = 12, .bottom = 10, .spacing = 6},
              .formFirst = true, .rowHeight = 38, .closeText = "Done", .writeKey = "pos.checkout",
              .family = &FamilyRegistry::promoVoucherRules, .unreadable = RegisterFrame::Unreadable::Warn},
    .columns = kPromoColumns, .form = kPromoBindings, .actions = kPromoActions,
    .records = &VaultCore::getPromoVoucherRules, .opens = RecordSteps::storeOpen, .changed = deskCartChanged};
// clang-format on

} // namespace zuvenika
