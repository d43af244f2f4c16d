#include "pages/staff/registers/SalesQuotasDialog.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/families/suppliers/StaffQuotaLeaderboardEntry.h"
#include "store/frame/FamilyRegistry.h"
#include "store/staff/StaffMember.h"
#include "ui/registers/RegisterDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zuvenika {

namespace {

constexpr RegisterAction kQuotaSave{.text = "  Save Monthly Quota && Accelerator", .glyph = 0xF0C7};

enum class QuotaField : int { Member, Target, Accelerator, Save };
using QuotaKind = RegisterField::Kind;
constexpr RegisterField kQuotaFields[] = {
    {.kind = QuotaKind::Choice, .label = "Staff:", .stretch = 1},
    {.kind = QuotaKind::Money,
     .text = "",
     .label = "Target Revenue:",
     .minimum = 0,
     .maximum = 999999999,
     .start = 100000,
     .step = 10000},
    {.kind = QuotaKind::Number,
     .label = "Bonus Accelerator:",
     .minimum = 0,
     .maximum = 50,
     .start = 2.5,
     .suffix = " % above quota"},
    {.kind = QuotaKind::Action, .action = &kQuotaSave},
};

constexpr RegisterColumn kQuotaColumns[] = {
    {"Sales Rep / Staff", RegisterColumn::Fit::Stretch},
    {"Monthly Target"},
    {"Actual Paid Sales"},
    {"% Quota Achieved"},
    {"Base Commission"},
    {"Bonus + Total Commission"},
};

constexpr RegisterFrame kQuotaFrame{
    .title = "Monthly Sales Quotas, Target Progress & Bonus Commission Accelerator",
    .minimum = {940, 620},
    .margins = {.top = 22},
    .header = RegisterFrame::Header::TitleRow,
    .headerText = "Monthly Sales Revenue Targets, % Quota Achieved & Above-Target Bonus Accelerator",
    .headerName = "CardTitle",
    .titleWraps = true,
    .titleStretch = 10,
    .form = {.panel = RegisterForm::Panel::CardRow, .fields = kQuotaFields, .spacing = 10},
    .columns = kQuotaColumns,
    .rowHeight = 46,
    .writeKey = "staff.payroll",
    .family = &FamilyRegistry::staffSalesQuotas,
};

const char* const kQuotaSlate = "#64748B";

QString thisMonth()
{
    return Clock::today().toString(QStringLiteral("yyyy-MM"));
}

QString quotaMoney(const QString& currency, double amount)
{
    return moneyText(amount, {.currency = currency});
}

} // namespace

SalesQuotasDialog::SalesQuotasDialog(RegisterDialog& dialog)
    : dialog(dialog)
{
}

void SalesQuotasDialog::run(VaultDatabase* db, QWidget* page)
{
    if (!RegisterDialog::mayOpen(db, kQuotaFrame, page))
        return;
    RegisterDialog dialog(kQuotaFrame, *db, page);
    SalesQuotasDialog quotas(dialog);
    quotas.takeForm();
    dialog.setRefill([&quotas] { quotas.fill(); });
    dialog.run();
}

QString SalesQuotasDialog::attainmentText(const StaffQuotaLeaderboardEntry& e, QString* colour)
{
    QString shade = QString::fromLatin1(kQuotaSlate);
    QString text = QStringLiteral("\u2014");
    if (e.target > 0.005) {
        const double pct = e.actual_sales / e.target * 100;
        text = QString::number(pct, 'f', 1) + u'%';
        if (e.actual_sales + 0.01 >= e.target) {
            text += QStringLiteral(" \u00b7 QUOTA MET");
            shade = QStringLiteral("#059669");
        } else if (pct >= 60) {
            shade = QStringLiteral("#D97706");
        }
    }
    if (colour)
        *colour = shade;
    return text;
}

QString SalesQuotasDialog::commissionText(const StaffQuotaLeaderboardEntry& e, bool* bonus)
{
    if (bonus)
        *bonus = e.accelerator_bonus > 0.005;
    return QStringLiteral("+%1 bonus \u2192 %2 %3")
        .arg(moneyText(e.accelerator_bonus), e.currency, moneyText(e.base_commission + e.accelerator_bonus));
}

void SalesQuotasDialog::takeForm()
{
    // The month the register shows and saves for, at the heading's right.
    monthField = new QLineEdit(thisMonth(), &dialog);
    monthField->setFixedWidth(105);
    dialog.headerRow()->addWidget(new QLabel(QStringLiteral("Month (YYYY-MM):"), &dialog));
    dialog.headerRow()->addWidget(monthField);
    QObject::connect(monthField, &QLineEdit::editingFinished, &dialog, [this] { dialog.refill(); });

    const RegisterFormFields& form = dialog.fields();
    member = form.list(QuotaField::Member);
    for (const StaffMember& m : dialog.store().getStaffMembers(dialog.tenant()))
        member->addItem(QStringLiteral("%1 (%2% base)").arg(m.name, QString::number(m.commission_rate, 'f', 1)), m.id);
    target = form.number(QuotaField::Target);
    accelerator = form.number(QuotaField::Accelerator);
    QObject::connect(form.button(QuotaField::Save), &QPushButton::clicked, &dialog, [this] { save(); });
}

QString SalesQuotasDialog::month() const
{
    const QString typed = monthField->text().trimmed();
    return typed.isEmpty() ? thisMonth() : typed;
}

void SalesQuotasDialog::fill()
{
    dialog.setRecords(
        dialog.store().computeStaffQuotaLeaderboard(dialog.tenant(), month()),
        [](const StaffQuotaLeaderboardEntry& e, RegisterRow& row) {
            row.setRecordNumber(e.staff_name);
            row.setCell(1, e.target > 0.005 ? quotaMoney(e.currency, e.target) : QStringLiteral("No Quota Set"));
            row.setCell(2, quotaMoney(e.currency, e.actual_sales));
            QString colour;
            const QString attained = attainmentText(e, &colour);
            row.setStatusCell(3, attained, colour);
            row.setCell(
                4,
                QStringLiteral("%1 (%2%)")
                    .arg(quotaMoney(e.currency, e.base_commission), QString::number(e.commission_rate, 'f', 1)));
            bool bonus = false;
            const QString total = commissionText(e, &bonus);
            if (bonus)
                row.setStatusCell(5, total, QStringLiteral("#7C3AED"));
            else
                row.setCell(5, total);
        });
}

void SalesQuotasDialog::save()
{
    const QString staffId = member->currentData().toString();
    if (staffId.isEmpty() || !dialog.mayWrite())
        return;
    const QString forMonth = month();
    if (!dialog.store().setStaffMonthlyQuota(dialog.tenant(), staffId, forMonth, target->value(),
                                             accelerator->value())) {
        dialog.notSaved(QString());
        return;
    }
    dialog.refill();
    dialog.notify(QStringLiteral("Monthly Sales Quota Saved"),
                  member->currentText() + QStringLiteral(" \u00b7 ") + forMonth);
}

} // namespace zuvenika
