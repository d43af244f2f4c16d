#include "pages/pos/desks/PosLayawayDesk.h"

#include "core/Clock.h"
#include "pages/pos/PosPage.h"
#include "pages/pos/desks/PosLayawayPlanForm.h"
#include "store/VaultDatabase.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/counter/LayawayRecord.h"
#include "store/sales/CartLine.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterFormDialog.h"
#include "ui/theme/IconFont.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

constexpr RegisterAction kLayawayCreate[] = {{.text = "  New Lipa Mdogo Mdogo", .glyph = 0xF067, .minHeight = 38}};
constexpr RegisterAction kLayawayTopUp{.text = " + Top Up", .height = 30};
constexpr RegisterAction kLayawayCancel{.glyph = 0xF00D,
                                        .glyphSize = 11,
                                        .glyphColour = "#EF4444",
                                        .look = RegisterAction::Look::TableAction,
                                        .height = 30,
                                        .width = 30,
                                        .tip = "Cancel plan & return reserved stock"};

constexpr RegisterColumn kLayawayColumns[] = {
    {"Plan #"},      {"Customer"}, {"Item(s) & Due Date", RegisterColumn::Fit::Stretch}, {"Total"}, {"Paid & Progress"},
    {"Balance Due"}, {"Actions"},
};

// Seven columns need more than the minimum width to show the row actions whole.
constexpr RegisterFrame kLayawayFrame{
    .title = "Lipa Pole Pole / Lipa Mdogo Mdogo — Customer Layaway & Installments",
    .minimum = {860, 600},
    .open = {1100, 640},
    .opening = RegisterFrame::Opening::Resize,
    .margins = {24, 22, 24, 20},
    .spacing = 14,
    .header = RegisterFrame::Header::Titles,
    .headerText = "Lipa Pole Pole / Lipa Mdogo Mdogo (Layaway & Installment Plans)",
    .captionText = "Reserve stock or sell items in flexible installments. Collect an initial deposit now and track "
                   "every M-Pesa/Cash top-up until paid in full.",
    .headerActions = kLayawayCreate,
    .columns = kLayawayColumns,
    .rowHeight = 48,
    .closeText = "  Close",
    .writeKey = "pos.checkout",
    .family = &FamilyRegistry::layawayPlans,
    .unreadable = RegisterFrame::Unreadable::Warn,
};

enum class TopUpField : int { Customer, Amount, Method, Reference };
using TopUpKind = RegisterField::Kind;
constexpr RegisterField kTopUpFields[] = {
    {.kind = TopUpKind::Label, .label = "Customer:"},
    {.kind = TopUpKind::Money, .label = "Installment Amount *:", .name = "LayawayInstalmentAmount"},
    {.kind = TopUpKind::Choice, .label = "Payment Method:", .choices = PosLayawayPlanForm::kMethods},
    {.kind = TopUpKind::Text, .text = "Optional M-Pesa / Receipt Ref", .label = "Payment Ref:"},
};
constexpr RegisterSheet kTopUpSheet{
    .title = "Record Lipa Mdogo Mdogo Installment",
    .minWidth = 420,
    .left = -1,
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kTopUpFields},
    .buttons = RegisterSheet::Buttons::Row,
    .okText = "  Record Installment",
};

QString layawayItemsText(const LayawayRecord& p)
{
    QStringList parts;
    for (const DocumentLineItem& line : p.items)
        parts << QStringLiteral("%1 × %2").arg(QString::number(line.quantity, 'f', 0), line.name);
    QString text = parts.isEmpty() ? QStringLiteral("Installment Plan") : parts.join(QStringLiteral(", "));
    if (!p.due_date.isEmpty())
        text += QStringLiteral("\nDue: ") + p.due_date;
    return text;
}

int layawayProgress(const LayawayRecord& p)
{
    if (p.total_amount <= 0.001)
        return 100;
    return int(std::lround(std::clamp(p.amount_paid / p.total_amount * 100.0, 0.0, 100.0)));
}

} // namespace

QList<DocumentLineItem> PosLayawayDesk::cartLines(const PosPage& page)
{
    QList<DocumentLineItem> lines;
    for (const PosCartItem& c : page.pricedCartLines()) {
        DocumentLineItem line;
        line.item_id = c.item.id;
        line.variant_id = c.variant_id;
        line.name = cartLineDisplayName(c);
        QStringList extra;
        if (!c.serial_numbers.isEmpty())
            extra << QStringLiteral("SN/IMEI: ") + c.serial_numbers.join(QStringLiteral(", "));
        if (c.item.warranty_months > 0)
            extra << QStringLiteral("%1m Warranty exp %2")
                         .arg(c.item.warranty_months)
                         .arg(Clock::today().addMonths(c.item.warranty_months).toString(QStringLiteral("yyyy-MM-dd")));
        if (!extra.isEmpty())
            line.name += QStringLiteral(" [") + extra.join(QStringLiteral(" • ")) + u']';
        line.unit = c.item.unit;
        line.quantity = c.qty;
        line.unit_price = cartLineUnitPrice(c);
        line.discount_percent = c.discount_percent;
        line.tax_rate = c.item.is_taxable ? c.item.tax_rate : 0;
        line.serial_numbers = c.serial_numbers;
        lines.append(line);
    }
    return lines;
}

double PosLayawayDesk::cartTotal(const PosPage& page, VaultDatabase& store)
{
    const std::vector<PosCartItem> priced = page.pricedCartLines();
    const double gross = cartTotalsOf(priced, 0, 0).gross;
    const double automatic =
        priced.empty() ? 0 : store.computeAutoCartPromotions(store.currentTenantId(), priced, nullptr);
    return std::max(0.0, gross - std::min(std::max(automatic, 0.0), gross));
}

void PosLayawayDesk::open(PosPage& page)
{
    {
        PosLayawayDesk desk(page);
        desk.shell.run();
    }
    page.updateLayawayAndJobBadges();
}

PosLayawayDesk::PosLayawayDesk(PosPage& page)
    : PosDesk(page, kLayawayFrame)
{
    QPushButton* create = shell.headerButton();
    create->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QObject::connect(create, &QPushButton::clicked, &shell, [this] { newPlan(); });
    shell.setOnChanged([&page] { page.updateLayawayAndJobBadges(); });
    shell.setRefill([this] { fill(); });
}

void PosLayawayDesk::fill()
{
    shell.setRecords(shell.store().getLayawayRecords(shell.tenant()), [this](const LayawayRecord& p, RegisterRow& row) {
        row.setRecordNumber(p.plan_number);
        row.setCell(1, p.customer_phone.isEmpty() ? p.customer_name : p.customer_name + u'\n' + p.customer_phone);
        row.setCell(2, layawayItemsText(p));
        row.setCell(3, shell.money(p.total_amount));
        row.setCell(4, QStringLiteral("%1 (%2%)").arg(shell.money(p.amount_paid)).arg(layawayProgress(p)));
        row.setCell(5, shell.money(p.balance()));
        row.setWidget(6, [this, p] { return actions(p); });
    });
}

QWidget* PosLayawayDesk::actions(const LayawayRecord& p)
{
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(6);
    if (p.status == QLatin1String("active")) {
        row->addWidget(shell.makeButton(kLayawayTopUp, cell, [this, id = p.id] { topUp(id); }));
        row->addWidget(shell.makeButton(kLayawayCancel, cell, [this, id = p.id] { cancel(id); }));
    } else {
        const bool done = p.status == QLatin1String("completed");
        row->addWidget(IconFont::makePillChip(
            p.status.toUpper(), done ? QStringLiteral("#059669") : QStringLiteral("#64748B"),
            done ? QStringLiteral("rgba(16,185,129,0.14)") : QStringLiteral("rgba(100,116,139,0.14)"),
            done ? char32_t(0xF00C) : char32_t(0), cell));
    }
    return UiKit::polishTableActionCell(cell);
}

void PosLayawayDesk::newPlan()
{
    if (!shell.mayWrite())
        return;
    PosPage& page = sale.page();
    PosLayawayPlanForm form(&shell, shell.currency(), shell.store().getInventoryItems(shell.tenant(), true),
                            int(sale.lines().size()), sale.lines().empty() ? 0 : cartTotal(page, shell.store()));
    form.prefill(sale.customerName(), sale.customerPhone());
    form.onReserve([&] {
        if (!form.checks() || !shell.mayWrite())
            return;
        const bool fromCart = form.cartChosen();
        LayawayRecord plan = form.plan();
        plan.items = fromCart ? cartLines(page) : QList<DocumentLineItem>{form.line()};
        const double deposit = form.deposit();
        if (!shell.store().createLayawayPlan(shell.tenant(), plan, deposit, form.method(), form.reference())) {
            UiKit::showToast(&form, QStringLiteral("Could Not Save Plan"),
                             QStringLiteral("Please verify stock availability and try again."), true);
            return;
        }
        if (fromCart)
            sale.clearToPlan();
        page.reloadCatalog();
        form.accept();
        shell.changed(QStringLiteral("Lipa Mdogo Mdogo Created — ") + plan.plan_number,
                      plan.customer_name + QStringLiteral(" · Deposit ")
                          + shell.money(std::min(deposit, plan.total_amount)));
    });
    form.exec();
}

bool PosLayawayDesk::stored(const QString& id, LayawayRecord* out)
{
    for (const LayawayRecord& p : shell.store().getLayawayRecords(shell.tenant()))
        if (p.id == id && p.status == QLatin1String("active")) {
            *out = p;
            return true;
        }
    shell.staleRecord();
    return false;
}

void PosLayawayDesk::topUp(const QString& id)
{
    LayawayRecord plan;
    if (!shell.mayWrite() || !stored(id, &plan))
        return;
    const double balance = plan.balance();
    RegisterFormDialog ask(kTopUpSheet, &shell, shell.currency());
    ask.setWindowTitle(QStringLiteral("Record Lipa Mdogo Mdogo Installment — ") + plan.plan_number);
    const RegisterFormFields& f = ask.fields();
    f.label(TopUpField::Customer)
        ->setText(plan.customer_name + QStringLiteral(" (Balance: ") + shell.money(balance) + u')');
    QDoubleSpinBox* amount = f.number(TopUpField::Amount);
    amount->setRange(std::min(0.01, balance), balance);
    amount->setValue(balance);
    if (ask.exec() != QDialog::Accepted)
        return;
    FinancialDocument receipt;
    if (!shell.store().recordLayawayInstallment(shell.tenant(), plan.id, amount->value(),
                                                f.list(TopUpField::Method)->currentText(),
                                                f.edit(TopUpField::Reference)->text().trimmed(), &receipt)) {
        shell.notSaved(QString());
        return;
    }
    // The toast names what the store took, which an amount above the balance would not be.
    shell.changed(receipt.doc_number.isEmpty() ? QStringLiteral("Installment Recorded")
                                               : QStringLiteral("Installment Recorded — ") + receipt.doc_number,
                  plan.customer_name + QStringLiteral(" paid ") + shell.money(receipt.grand_total));
}

void PosLayawayDesk::cancel(const QString& id)
{
    LayawayRecord plan;
    if (!shell.mayWrite() || !stored(id, &plan))
        return;
    if (QMessageBox::question(&shell, QStringLiteral("Cancel Lipa Pole Pole?"),
                              QStringLiteral("Cancel ") + plan.plan_number
                                  + QStringLiteral(" and return reserved items to stock?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    if (!shell.store().cancelLayawayPlan(shell.tenant(), plan.id)) {
        shell.notSaved(QString());
        return;
    }
    shell.refill();
    sale.page().reloadCatalog();
}

} // namespace zuvenika
