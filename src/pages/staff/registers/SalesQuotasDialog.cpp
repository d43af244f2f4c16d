/*
 * Defines the monthly quota register and the two cell texts it shares with outside callers. The
 * month box in the heading is the state everything hangs on: prepareQuotas creates it, and
 * quotaMonth reads it both when the leaderboard is listed and when a quota is saved, so what is
 * shown and what is written belong to the same month. Finishing an edit of the month refills the
 * table. The colour and text helpers use the same thresholds, so a cell's colour agrees with its
 * words.
 */
#include "pages/staff/registers/SalesQuotasDialog.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

// clang-format off
namespace zuvenika {

namespace {

using Quota = StaffQuotaLeaderboardEntry;

// The doubled ampersand shows as a single one, since Qt takes a lone & in a button's text as a
// shortcut marker.
constexpr RegisterAction kQuotaSave{.text = "  Save Monthly Quota && Accelerator", .glyph = 0xF0C7};
enum class QuotaField : int { Member, Target, Accelerator, Save };
constexpr RegisterField kQuotaFields[] = {
    {.kind = FieldKind::Choice, .label = "Staff:", .stretch = 1},
    {.kind = FieldKind::Money, .text = "", .label = "Target Revenue:", .minimum = 0, .maximum = 999999999,
     .start = 100000, .step = 10000},
    {.kind = FieldKind::Number, .label = "Bonus Accelerator:", .minimum = 0, .maximum = 50, .start = 2.5,
     .suffix = " % above quota"},
    {.kind = FieldKind::Action, .action = &kQuotaSave}};
// Member is bound twice: once for the staff id that the save needs, and once for the text shown in
// the box, which the done message uses as the name.
constexpr RecordBinding<Quota> kQuotaBindings[] = {
    {QuotaField::Member, &Quota::staff_id}, {QuotaField::Member, &Quota::staff_name, RecordRead::Shown},
    {QuotaField::Target, &Quota::target}, {QuotaField::Accelerator, &Quota::accelerator_bonus_pct}};

const char* quotaAttainmentColour(const Quota& e)
{
    // A target of half a cent or less counts as no quota. The check also keeps the division below
    // from meeting a zero.
    if (e.target <= 0.005)
        return "#64748B";
    // With a target of 100000, sales of 100000 are green, 60000 amber (60%) and 59000 grey (59%).
    // The 0.01 lets a quota count as met despite a rounding difference of a cent.
    return e.actual_sales + 0.01 >= e.target ? "#059669" : e.actual_sales / e.target * 100 >= 60 ? "#D97706" : "#64748B";
}

constexpr RecordColumn<Quota> kQuotaColumns[] = {
    {{"Sales Rep / Staff", ColumnFit::Stretch}, {.member = &Quota::staff_name, .look = CellLook::Number}},
    {{"Monthly Target"}, {.text = [](const auto& e) {
        return e.target > 0.005 ? RecordSteps::money(e.target, e.currency) : QStringLiteral("No Quota Set"); }}},
    {{"Actual Paid Sales"}, {.money = &Quota::actual_sales}},
    {{"% Quota Achieved"}, {.text = [](const auto& e) { return salesQuotaAttainmentText(e); }, .look = CellLook::Status,
                            .colourOf = quotaAttainmentColour}},
    {{"Base Commission"}, {.text = [](const auto& e) {
        // The last % has no digit after it, so arg leaves it as a plain percent sign: a rate of
        // 2.5 reads (2.5%).
        return QStringLiteral("%1 (%2%)").arg(RecordSteps::money(e.base_commission, e.currency),
                                              QString::number(e.commission_rate, 'f', 1)); }}},
    {{"Bonus + Total Commission"}, {.text = [](const auto& e) { return salesQuotaCommissionText(e); }, .look = CellLook::Status,
                                    .colourOf = [](const auto& e) { return e.accelerator_bonus > 0.005 ? "#7C3AED" : nullptr; }}}};

// The month the register shows and saves for, typed at the heading's right.
QString quotaMonth(const RegisterDialog& d)
{
    // A blank box, or one with spaces only, falls back to the current month, so neither the list
    // nor a save runs with an empty month.
    const QString typed = d.findChild<QLineEdit*>(QStringLiteral("QuotaMonth"))->text().trimmed();
    return typed.isEmpty() ? Clock::today().toString(QStringLiteral("yyyy-MM")) : typed;
}

constexpr RecordAction<Quota> kQuotaActions[] = {
    {.button = &kQuotaSave, .prepare = [](RegisterDialog& d, Quota& q) {
         // No binding fills the month, so it is set here, before the store step and the done
         // message read it.
         q.month = quotaMonth(d);
         // Without a staff id the step reports false, as there is no member to set a quota for.
         return !q.staff_id.isEmpty(); },
     .store = [](RegisterDialog& d, Quota& q, QString*) {
         return d.face<VaultCore>().setStaffMonthlyQuota(d.tenant(), q.staff_id, q.month, q.target, q.accelerator_bonus_pct); },
     .doneTitle = {"Monthly Sales Quota Saved"},
     .doneDetail = {.make = [](const RegisterDialog&, const Quota& q) { return q.staff_name + QStringLiteral(" \u00b7 ") + q.month; }}}};

bool prepareQuotas(RegisterDialog& d)
{
    auto* month = new QLineEdit(Clock::today().toString(QStringLiteral("yyyy-MM")), &d);
    month->setObjectName(QStringLiteral("QuotaMonth"));
    month->setFixedWidth(105);
    d.headerRow()->addWidget(new QLabel(QStringLiteral("Month (YYYY-MM):"), &d));
    d.headerRow()->addWidget(month);
    // editingFinished comes on Enter or when the box loses focus, not at each key, so a half-typed
    // month is not looked up.
    QObject::connect(month, &QLineEdit::editingFinished, &d, [&d] { d.refill(); });
    return true;
}

constexpr RecordEntries kQuotaEntries[] = {
    {.field = QuotaField::Member, .source = EntrySource::Staff, .shown = EntryShown::Commission}};

} // namespace

QString salesQuotaAttainmentText(const Quota& e, QString* colour)
{
    // The colour is set before the early return, so a caller gets it for an entry without a target
    // too.
    if (colour)
        *colour = QString::fromLatin1(quotaAttainmentColour(e));
    if (e.target <= 0.005)
        return QStringLiteral("\u2014");
    const QString text = QString::number(e.actual_sales / e.target * 100, 'f', 1) + u'%';
    // Met is judged on the money, not on the rounded percentage: sales of 99960 against 100000
    // print as 100.0% but do not get the QUOTA MET mark.
    return e.actual_sales + 0.01 >= e.target ? text + QStringLiteral(" \u00b7 QUOTA MET") : text;
}

QString salesQuotaCommissionText(const Quota& e, bool* bonus)
{
    if (bonus)
        *bonus = e.accelerator_bonus > 0.005;
    // A base of 2000 with a bonus of 500 gives a bonus part of 500 and a total of 2500; the
    // currency stands before the total only.
    return QStringLiteral("+%1 bonus \u2192 %2 %3")
        .arg(moneyText(e.accelerator_bonus), e.currency, moneyText(e.base_commission + e.accelerator_bonus));
}

constexpr RecordRegister<Quota> kSalesQuotasRegister{
    .frame = {.title = "Monthly Sales Quotas, Target Progress & Bonus Commission Accelerator", .minimum = {940, 620},
              .margins = {.top = 22}, .header = RegisterFrame::Header::TitleRow,
              .headerText = "Monthly Sales Revenue Targets, % Quota Achieved & Above-Target Bonus Accelerator",
              .headerName = "CardTitle", .titleWraps = true, .titleStretch = 10,
              .form = {.panel = RegisterForm::Panel::CardRow, .fields = kQuotaFields, .spacing = 10},
              .rowHeight = 46, .writeKey = "staff.payroll", .family = &FamilyRegistry::staffSalesQuotas},
    .columns = kQuotaColumns, .form = kQuotaBindings, .actions = kQuotaActions, .entries = kQuotaEntries,
    .list = [](RegisterDialog& d) -> RecordList<Quota> {
        // A list function is used because the leaderboard needs the month from the heading box as
        // well as the tenant.
        return d.face<VaultCore>().computeStaffQuotaLeaderboard(d.tenant(), quotaMonth(d)); },
    .prepare = prepareQuotas};

} // namespace zuvenika
