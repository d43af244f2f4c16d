#include "pages/accounting/registers/DeferredRevenueDialog.h"

#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/ledgerops/DeferredRevenueSchedule.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/JournalEntry.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace zuvenika {

namespace {

enum class RetainerField : int { Client, Scope, Amount, Term, Channel, Record };
constexpr RegisterAction kRetainerRecord{.text = "  Record Upfront Retainer (DEF)", .glyph = 0xF067};
constexpr RegisterChoice kRetainerChannels[] = {{"Bank Transfer"}, {"M-Pesa"}, {"Cash"}};
using RetainerKind = RegisterField::Kind;
constexpr RegisterField kRetainerFields[] = {
    {.kind = RetainerKind::Text,
     .text = "Client / Retainer Account Name *",
     .label = "Client:",
     .name = "RetainerClient",
     .column = 1,
     .width = RegisterField::Width::Minimum,
     .minimumWidth = 290, // the placeholder whole in the style's semi-bold type
     .clearedAfterWrite = true},
    {.kind = RetainerKind::Text,
     .text = "Retainer Scope (e.g. Annual SaaS SLA / Legal Advisory / Gym Membership)",
     .label = "Retainer Scope:",
     .name = "RetainerScope",
     .column = 3,
     .clearedAfterWrite = true},
    {.kind = RetainerKind::Money,
     .label = "Upfront Amount:",
     .name = "RetainerAmount",
     .row = 1,
     .column = 1,
     .minimum = 1,
     .maximum = 999999999,
     .start = 120000,
     .groupDigits = true},
    {.kind = RetainerKind::Whole,
     .label = "Term & Channel:",
     .name = "RetainerTerm",
     .row = 1,
     .column = 3,
     .minimum = 1,
     .maximum = 120,
     .start = 12,
     .suffix = " months"},
    {.kind = RetainerKind::Choice,
     .name = "RetainerChannel",
     .row = 1,
     .column = 3,
     .choices = kRetainerChannels,
     .width = RegisterField::Width::Fixed},
    {.kind = RetainerKind::Action, .row = 1, .column = 3, .action = &kRetainerRecord},
};
// The scope's placeholder is the longest text of the form: its column takes the spare width.
constexpr int kRetainerStretch[] = {1, 2, 3, 3};

using RetainerFit = RegisterColumn::Fit;
constexpr RegisterColumn kRetainerColumns[] = {
    {"Schedule #"},
    {"Client & Scope", RetainerFit::Stretch},
    {"Upfront Collected"},
    {"Monthly Slice"},
    {"Unearned Liability (2400)"},
    {"Action", RetainerFit::Actions},
};

constexpr RegisterFrame kRetainerFrame{
    .title = "Deferred Revenue, Customer Retainers & Unearned Liability Recognition (DEF)",
    .minimum = {960, 640},
    .margins = {.left = 24, .top = 22, .right = 24, .bottom = 20},
    .spacing = 12,
    .header = RegisterFrame::Header::CardTitle,
    .headerText = "Customer Retainers & Unearned Revenue Liability (GL 2400 \u2192 Monthly Earned Income GL 4100)",
    .form = {.panel = RegisterForm::Panel::CardGrid,
             .fields = kRetainerFields,
             .spacing = 10,
             .columnStretch = kRetainerStretch,
             .keepWhole = true},
    .columns = kRetainerColumns,
    .rowHeight = 48,
    .writeKey = "accounting.coa",
    .family = &FamilyRegistry::deferredRevenueSchedules,
};

constexpr RegisterAction kRetainerRecognize{
    .text = "Recognize 1m Slice", .look = RegisterAction::Look::Primary, .name = "AccentBtn"};

} // namespace

DeferredRevenueDialog::DeferredRevenueDialog(RegisterDialog& dialog, std::function<void()> changed)
    : dialog(dialog)
    , changed(std::move(changed))
{
}

void DeferredRevenueDialog::run(VaultDatabase& db, QWidget* page, const std::function<void()>& changed)
{
    if (!RegisterDialog::mayOpen(&db, kRetainerFrame, page))
        return;
    RegisterDialog dialog(kRetainerFrame, db, page);
    DeferredRevenueDialog reg(dialog, changed);
    QObject::connect(dialog.fields().button(RetainerField::Record), &QPushButton::clicked, &dialog,
                     [&reg] { reg.record(); });
    dialog.setRefill([&reg] { reg.fill(); });
    dialog.run();
}

bool DeferredRevenueDialog::earning(const DeferredRevenueSchedule& schedule)
{
    return schedule.remainingUnearned() > 0.01;
}

QString DeferredRevenueDialog::collectedCell(const DeferredRevenueSchedule& schedule)
{
    return schedule.currency + u' ' + moneyText(schedule.total_retainer_amount)
        + QStringLiteral("\n(%1/%2m recognized)")
              .arg(QString::number(schedule.recognized_months), QString::number(schedule.term_months));
}

QString DeferredRevenueDialog::sliceCell(const DeferredRevenueSchedule& schedule)
{
    return schedule.currency + u' ' + moneyText(schedule.nominalMonthlySlice()) + QStringLiteral("/mo");
}

QString DeferredRevenueDialog::unearnedCell(const DeferredRevenueSchedule& schedule)
{
    return schedule.currency + u' ' + moneyText(schedule.remainingUnearned());
}

void DeferredRevenueDialog::fill()
{
    dialog.setRecords(
        dialog.store().getDeferredRevenueSchedules(dialog.tenant()),
        [this](const DeferredRevenueSchedule& s, RegisterRow& row) {
            row.setRecordNumber(s.schedule_number);
            row.setCell(1,
                        s.retainer_description.isEmpty() ? s.customer_name
                                                         : s.customer_name + u'\n' + s.retainer_description);
            row.setCell(2, collectedCell(s));
            row.setCell(3, sliceCell(s));
            const bool open = earning(s);
            row.setStatusCell(4, unearnedCell(s), open ? QStringLiteral("#D97706") : QStringLiteral("#059669"));
            if (open)
                row.setWidget(5, [this, s] {
                    return dialog.rowButton(
                        kRetainerRecognize, [this, s] { recognize(s); }, 4);
                });
            else
                row.setCell(5, QStringLiteral("\u2713 Fully Earned"));
        });
}

void DeferredRevenueDialog::record()
{
    if (!dialog.mayWrite())
        return;
    const RegisterFormFields& form = dialog.fields();
    DeferredRevenueSchedule schedule;
    schedule.customer_name = form.edit(RetainerField::Client)->text().trimmed();
    schedule.retainer_description = form.edit(RetainerField::Scope)->text().trimmed();
    schedule.total_retainer_amount = form.number(RetainerField::Amount)->value();
    schedule.term_months = form.whole(RetainerField::Term)->value();
    schedule.payment_method = form.list(RetainerField::Channel)->currentText();
    schedule.currency = dialog.currency();
    FinancialDocument receipt;
    QString error;
    if (!dialog.store().recordUpfrontCustomerRetainer(dialog.tenant(), schedule, &receipt, &error)) {
        dialog.refused(QStringLiteral("Retainer Blocked"), error);
        return;
    }
    form.clearAfterWrite();
    dialog.refill();
    if (changed)
        changed();
    dialog.notify(QStringLiteral("Upfront Retainer Logged \u2014 ") + schedule.schedule_number,
                  QStringLiteral("Held in GL 2400 Unearned Liability \u00B7 Receipt ") + receipt.doc_number);
}

void DeferredRevenueDialog::recognize(const DeferredRevenueSchedule& schedule)
{
    if (!dialog.mayWrite())
        return;
    JournalEntry journal;
    QString error;
    // The store reads the schedule as it stands now, by its id.
    if (!dialog.store().recognizeDeferredRevenueSlice(dialog.tenant(), schedule.id, 0, &journal, &error)) {
        // The row was out of date (earned or gone since it was shown): show it as it stands.
        dialog.refill();
        dialog.refused(QStringLiteral("Recognition Error"), error);
        return;
    }
    dialog.refill();
    if (changed)
        changed();
    dialog.notify(QStringLiteral("Earned Slice Recognized \u2014 ") + journal.entry_number,
                  QStringLiteral("Dr 2400 Unearned Liability / Cr 4100 Service Income"));
}

} // namespace zuvenika
