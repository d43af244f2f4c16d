// The promotions studio: gift vouchers, promo codes, buy-2-get-1 and happy-hour rules made in one
// form line, listed with their state and deleted. Every change redraws the page's cart, so a rule
// saved or deleted here counts in the totals at once.
#include "pages/pos/PosPage.h"
#include "pages/pos/desks/PosDeskFrame.h"

#include "core/Clock.h"
#include "dialogs/pos/PosMoneyText.h"
#include "store/VaultDatabase.h"
#include "store/families/counter/PromoVoucherRule.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>

#include <algorithm>

namespace zuvenika {

namespace {

// The rule types the form offers (shown text, stored type).
constexpr PosDeskFrame::Choice kPromoRuleKinds[] = {
    {"Gift Voucher (Balance)", "voucher"},
    {"Promo Code (% Off)", "percent_code"},
    {"Promo Code (Fixed Off)", "fixed_code"},
    {"Buy 2 Get 1 Free (BOGO)", "bogo"},
    {"Happy Hour (% Off)", "happy_hour"},
};

// The studio's controls.
struct PromoStudioView
{
    PosDeskFrame& desk;
    PosPage* page = nullptr; // redrawn after each change: its totals count the rules
    QComboBox* kind = nullptr;
    QLineEdit* code = nullptr;
    QLineEdit* title = nullptr;
    QDoubleSpinBox* value = nullptr;
    QPushButton* save = nullptr;
    QTableWidget* table = nullptr;
};

void buildPromoForm(PromoStudioView& v)
{
    QDialog& dialog = v.desk.dialog();
    auto* heading = new QLabel(QStringLiteral("Promotional Rules, Gift Vouchers (GIFT-XXXX), BOGO & Happy Hour"), &dialog);
    heading->setObjectName(QStringLiteral("CardTitle"));
    v.desk.layout()->addWidget(heading);
    auto* panel = new QFrame(&dialog);
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(6);
    v.kind = PosDeskFrame::choiceBox(kPromoRuleKinds, panel);
    row->addWidget(v.kind);
    v.code = new QLineEdit(panel);
    v.code->setPlaceholderText(QStringLiteral("Code (e.g. GIFT-5000 or VIP15)"));
    // The example is the field's only label: shown whole.
    v.code->setMinimumWidth(v.code->fontMetrics().horizontalAdvance(v.code->placeholderText()) + 24);
    row->addWidget(v.code, 1);
    v.title = new QLineEdit(panel);
    v.title->setPlaceholderText(QStringLiteral("Title / Description"));
    row->addWidget(v.title, 1);
    v.value = new QDoubleSpinBox(panel);
    v.value->setRange(0, 9999999);
    v.value->setDecimals(2);
    v.value->setValue(10);
    row->addWidget(v.value);
    v.save = new QPushButton(QStringLiteral("  + Save Rule"), panel);
    v.save->setObjectName(QStringLiteral("PrimaryBtn"));
    v.save->setCursor(Qt::PointingHandCursor);
    row->addWidget(v.save);
    v.desk.layout()->addWidget(panel);
}

void buildPromoTable(PromoStudioView& v)
{
    v.table = v.desk.addTable({QStringLiteral("Code"), QStringLiteral("Title & Type"), QStringLiteral("Value / Balance"),
                               QStringLiteral("Status"), QString()},
                              38, 1);
    v.desk.addDoneButton();
}

QString promoValueText(const PromoVoucherRule& r, const QString& currency)
{
    // Both gift-voucher types are stored money: their balance is what they are worth.
    if (r.isGiftVoucher())
        return PosMoneyText::format(currency, r.remaining_balance) + QStringLiteral(" left");
    if (r.rule_type == QLatin1String("bogo"))
        return QStringLiteral("Buy %1 Get %2 Free").arg(r.buy_qty).arg(r.free_qty);
    if (r.rule_type == QLatin1String("fixed_code"))
        return u'-' + PosMoneyText::format(currency, r.value);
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

void deletePromoRule(PromoStudioView& v, const QString& id);

void refreshPromoStudio(PromoStudioView& v)
{
    const std::vector<PromoVoucherRule> rules = v.desk.store()->getPromoVoucherRules(v.desk.tenant());
    const QDate today = Clock::today();
    v.table->setRowCount(int(rules.size()));
    for (int r = 0; r < int(rules.size()); ++r) {
        const PromoVoucherRule& rule = rules[std::size_t(r)];
        v.table->setItem(r, 0, new QTableWidgetItem(rule.code.isEmpty() ? QStringLiteral("AUTO") : rule.code));
        v.table->setItem(r, 1, new QTableWidgetItem(rule.title + QStringLiteral(" (") + rule.rule_type + u')'));
        v.table->setItem(r, 2, new QTableWidgetItem(promoValueText(rule, v.desk.currency())));
        const bool active = rule.is_active && !rule.isExpiredOn(today);
        auto* status = new QTableWidgetItem(active ? QStringLiteral("ACTIVE") : QStringLiteral("EXHAUSTED"));
        status->setForeground(QColor(active ? QStringLiteral("#059669") : QStringLiteral("#DC2626")));
        v.table->setItem(r, 3, status);
        auto* cell = new QWidget(v.table);
        auto* row = new QHBoxLayout(cell);
        row->setContentsMargins(6, 4, 6, 4);
        auto* remove = new QPushButton(cell);
        remove->setObjectName(QStringLiteral("TableActionBtn"));
        remove->setFixedSize(26, 26);
        remove->setIcon(IconFont::icon(0xF2ED, QColor(QStringLiteral("#EF4444")), 10));
        remove->setCursor(Qt::PointingHandCursor);
        remove->setToolTip(QStringLiteral("Delete rule"));
        v.desk.restrict(remove);
        const QString id = rule.id;
        QObject::connect(remove, &QPushButton::clicked, &v.desk.dialog(), [&v, id] { deletePromoRule(v, id); });
        row->addWidget(remove);
        v.table->setCellWidget(r, 4, UiKit::polishTableActionCell(cell));
    }
}

void savePromoRule(PromoStudioView& v)
{
    if (!v.desk.writeAllowed())
        return;
    PromoVoucherRule rule;
    rule.rule_type = v.kind->currentData().toString();
    rule.code = v.code->text().trimmed().toUpper();
    if (rule.code.isEmpty()) {
        const bool automatic = rule.rule_type == QLatin1String("bogo") || rule.rule_type == QLatin1String("happy_hour");
        rule.code = automatic ? rule.rule_type.toUpper() : generatedGiftCode(v.desk.store()->getPromoVoucherRules(v.desk.tenant()));
        if (rule.code.isEmpty()) {
            v.desk.notSaved(QStringLiteral("Every generated GIFT- code is taken; type a code for this rule."));
            return;
        }
    }
    rule.title = v.title->text().trimmed();
    if (rule.title.isEmpty())
        rule.title = v.kind->currentText();
    rule.value = v.value->value();
    rule.remaining_balance = rule.rule_type == QLatin1String("voucher") ? rule.value : 0;
    // Made here, a happy hour runs all day.
    rule.start_hour = 0;
    rule.end_hour = 23;
    rule.is_active = true;
    if (!v.desk.store()->upsertPromoVoucherRule(v.desk.tenant(), rule)) {
        v.desk.notSaved(QString());
        return;
    }
    v.code->clear();
    v.title->clear();
    v.desk.refresh();
    v.page->rebuildCartTable();
}

// Acts on the rule as stored now; a voucher that still holds money is deleted only when confirmed.
void deletePromoRule(PromoStudioView& v, const QString& id)
{
    if (!v.desk.writeAllowed())
        return;
    const std::vector<PromoVoucherRule> rules = v.desk.store()->getPromoVoucherRules(v.desk.tenant());
    const auto stored = std::find_if(rules.begin(), rules.end(), [&](const PromoVoucherRule& r) { return r.id == id; });
    if (stored == rules.end()) {
        v.desk.staleRecord();
        return;
    }
    if (stored->isGiftVoucher() && stored->remaining_balance > 0.005
        && !v.desk.confirm(QStringLiteral("Delete Rule?"),
                           QStringLiteral("Gift voucher %1 still holds %2. Delete it and its balance?")
                               .arg(stored->code, v.desk.format(stored->remaining_balance))))
        return;
    if (!v.desk.store()->deletePromoVoucherRule(v.desk.tenant(), id)) {
        v.desk.notSaved(QString());
        return;
    }
    v.desk.refresh();
    v.page->rebuildCartTable();
}

} // namespace

void PosPage::openPromoVouchersDialog()
{
    ensureBuilt();
    if (!PosDeskFrame::storeReady(db))
        return;
    PosDeskFrame desk(this, db, QStringLiteral("Promotions, Gift Vouchers, BOGO & Happy Hour Studio"),
                      PosDeskFrame::checkoutKey(), nullptr);
    desk.layout()->setContentsMargins(24, 22, 24, 20);
    PromoStudioView v{desk, this};
    buildPromoForm(v);
    buildPromoTable(v);
    desk.restrict(v.save);
    QObject::connect(v.save, &QPushButton::clicked, &desk.dialog(), [&v] { savePromoRule(v); });
    desk.setRefresh([&v] { refreshPromoStudio(v); });
    desk.warnWhenUnreadable(QStringLiteral("promo_voucher_rules_"));
    // Never narrower than the form line needs: its controls are not squeezed below their text.
    desk.dialog().setMinimumSize(desk.dialog().minimumSizeHint().expandedTo(QSize(780, 540)));
    desk.run();
}

} // namespace zuvenika
