/*
 * Sells goods in instalments: a plan is made from the cart or from one chosen item, topped up
 * until paid, or cancelled with its stock returned. newPlan runs a form of its own and writes the
 * plan while that form is open; topUp and cancelPlan start from a row's id and have storedPlan
 * fetch the plan again first. Creating and cancelling both reload the sale screen's catalogue,
 * because stock moves with them; a top-up takes money and leaves the catalogue alone.
 */
#include "pages/pos/desks/PosLayawayDesk.h"

#include "pages/pos/PosPage.h"
#include "pages/pos/desks/PosDesk.h"
#include "pages/pos/desks/PosLayawayPlanForm.h"
#include "store/VaultDatabase.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/counter/LayawayRecord.h"
#include "store/sales/CartLine.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/registers/RegisterFormDialog.h"
#include "ui/theme/IconFont.h"
#include "ui/StatusWords.h"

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
// Fitted to the row as every row button: at a fixed height of its own its text was cut.
constexpr RegisterAction kLayawayTopUp{.text = " + Top Up"};
constexpr RegisterAction kLayawayCancel{.glyph = 0xF00D,
                                        .glyphSize = 11,
                                        .glyphColour = "#EF4444",
                                        .look = RegisterAction::Look::TableAction,
                                        .height = 30,
                                        .width = 30,
                                        .tip = "Cancel plan & return reserved stock"};

// In the order of kTopUpFields, whose first entry is a label that topUp fills with the customer
// and balance.
enum class TopUpField : int { Customer, Amount, Method, Reference };
using TopUpKind = RegisterField::Kind;
// The amount has no limits here because they depend on the plan; topUp sets them. The payment
// methods are those of the new plan form.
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

// Quantities are written without decimals: two lines give "2 × Kettle, 1 × Iron", and a due date
// follows on a second line. A plan without lines gets a general text, so the cell is not blank.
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
    // A total of zero cannot be divided by; such a plan counts as fully paid.
    if (p.total_amount <= 0.001)
        return 100;
    // 2500 paid of 10000 gives 25. The clamp keeps the figure within 0 to 100, and rounding goes
    // to the nearest whole, so 99.9 shows as 100.
    return int(std::lround(std::clamp(p.amount_paid / p.total_amount * 100.0, 0.0, 100.0)));
}


// The cart as plan lines, and its total less the automatic promotions only (a plan is priced
// before any voucher or points: neither is spent by a plan).
QList<DocumentLineItem> cartLines(const PosPage& page)
{
    // The lines are built from the priced cart, so the price and discount are the ones the sale
    // would use, not the item's list price. Variant and serial numbers go along, which ties the
    // plan to the very units chosen.
    QList<DocumentLineItem> lines;
    for (const PosCartItem& c : page.pricedCartLines()) {
        DocumentLineItem line;
        line.item_id = c.item.id;
        line.variant_id = c.variant_id;
        line.name = cartLineDocumentDescription(c);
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

double cartTotal(const PosPage& page, VaultDatabase& store)
{
    const std::vector<PosCartItem> priced = page.pricedCartLines();
    const double gross = cartTotalsOf(priced, 0, 0).gross;
    // An empty cart has no promotions, so the store is not asked.
    const double automatic =
        priced.empty() ? 0 : store.computeAutoCartPromotions(store.currentTenantId(), priced, nullptr);
    // The promotion is held between 0 and the gross: 150 off 1000 gives 850, 1200 off 1000 gives
    // 0, and a negative promotion takes nothing off.
    return std::max(0.0, gross - std::min(std::max(automatic, 0.0), gross));
}

// Opens the plan form and hands it the work to do on reserve. The form lives in this function and
// exec() holds it there, so the handler may use the locals by reference.
void newPlan(RegisterDialog& d, const LayawayRecord&)
{
    PosSaleAccess sale = deskSale(d);
    PosPage& page = sale.page();
    // The form is told how many lines the cart has and what they come to; with an empty cart both
    // are 0.
    PosLayawayPlanForm form(&d, d.currency(), d.store().getInventoryItems(d.tenant(), true), int(sale.lines().size()),
                            sale.lines().empty() ? 0 : cartTotal(page, d.store()));
    form.prefill(sale.customerName(), sale.customerPhone());
    form.onReserve([&] {
        // Returning from here leaves the form open with its entries, so the cashier can correct
        // them.
        if (!form.checks() || !d.mayWrite())
            return;
        const bool fromCart = form.cartChosen();
        LayawayRecord plan = form.plan();
        // The cart is read at the moment of reserving; a plan not made from the cart has exactly
        // one line, the form's.
        plan.items = fromCart ? cartLines(page) : QList<DocumentLineItem>{form.line()};
        const double deposit = form.deposit();
        // On failure the notice is shown over the form, which stays open, and the cart has not
        // been touched.
        if (!d.store().createLayawayPlan(d.tenant(), plan, deposit, form.method(), form.reference())) {
            UiKit::showToast(&form, QStringLiteral("Could Not Save Plan"),
                             QStringLiteral("Please verify stock availability and try again."), true);
            return;
        }
        // Cleared after the store has taken the plan, so a failed save cannot lose the cart. A
        // plan for a single chosen item leaves the sale in progress as it is.
        if (fromCart)
            sale.clearToPlan();
        page.reloadCatalog();
        form.accept();
        // The notice names no more than the plan's total: a deposit of 500 on a plan of 300 reads
        // as 300.
        d.changed(QStringLiteral("Lipa Mdogo Mdogo Created — ") + plan.plan_number,
                  plan.customer_name + QStringLiteral(" · Deposit ") + d.money(std::min(deposit, plan.total_amount)));
    });
    form.exec();
}

// A row acts on the plan as stored now: gone or no longer open, the list is refreshed instead.
bool storedPlan(RegisterDialog& d, const QString& id, LayawayRecord* out)
{
    // Completed and cancelled plans are refused like missing ones. On false *out is untouched, so
    // callers stop there.
    for (const LayawayRecord& p : d.store().getLayawayRecords(d.tenant()))
        if (p.id == id && p.status == QLatin1String("active")) {
            *out = p;
            return true;
        }
    d.staleRecord();
    return false;
}

// Takes one instalment on a plan, offering the whole balance so that settling it needs no typing.
void topUp(RegisterDialog& d, const QString& id)
{
    LayawayRecord plan;
    if (!d.mayWrite() || !storedPlan(d, id, &plan))
        return;
    const double balance = plan.balance();
    RegisterFormDialog ask(kTopUpSheet, &d, d.currency());
    ask.setWindowTitle(QStringLiteral("Record Lipa Mdogo Mdogo Installment — ") + plan.plan_number);
    const RegisterFormFields& f = ask.fields();
    f.label(TopUpField::Customer)->setText(plan.customer_name + QStringLiteral(" (Balance: ") + d.money(balance) + u')');
    QDoubleSpinBox* amount = f.number(TopUpField::Amount);
    // The range is set before the value, since a spin box cuts a value to the range it has at that
    // time. The minimum is 0.01, lowered to the balance when that is smaller, so it never lies
    // above the maximum.
    amount->setRange(std::min(0.01, balance), balance);
    amount->setValue(balance);
    if (ask.exec() != QDialog::Accepted)
        return;
    FinancialDocument receipt;
    // The store fills the receipt, and the notice below reads its number and amount from there.
    if (!d.store().recordLayawayInstallment(d.tenant(), plan.id, amount->value(), f.list(TopUpField::Method)->currentText(),
                                            f.edit(TopUpField::Reference)->text().trimmed(), &receipt)) {
        d.notSaved(QString());
        return;
    }
    // The toast names what the store took, which an amount above the balance would not be.
    d.changed(receipt.doc_number.isEmpty() ? QStringLiteral("Installment Recorded")
                                           : QStringLiteral("Installment Recorded — ") + receipt.doc_number,
              plan.customer_name + QStringLiteral(" paid ") + d.money(receipt.grand_total));
}

// The plan is checked before the question is asked, so a plan already closed is not offered for
// cancelling. The question defaults to No, which keeps a stray Enter from cancelling.
void cancelPlan(RegisterDialog& d, const QString& id)
{
    LayawayRecord plan;
    if (!d.mayWrite() || !storedPlan(d, id, &plan))
        return;
    if (QMessageBox::question(&d, QStringLiteral("Cancel Lipa Pole Pole?"),
                              QStringLiteral("Cancel ") + plan.plan_number + QStringLiteral(" and return reserved items to stock?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    if (!d.store().cancelLayawayPlan(d.tenant(), plan.id)) {
        d.notSaved(QString());
        return;
    }
    // Reached once the store has cancelled: the table then shows the plan's new state, and the
    // catalogue is read again for the stock that came back.
    d.refill();
    deskSale(d).page().reloadCatalog();
}

// An open plan's top-up and cancel, or a closed plan's state as a chip.
QWidget* planActions(RegisterDialog& d, const LayawayRecord& p)
{
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(6);
    // The handlers keep the plan's id and not the plan, whose balance and status may have changed
    // by the time of the click.
    if (p.status == QLatin1String("active")) {
        QPushButton* top = d.makeButton(kLayawayTopUp, cell, [&d, id = p.id] { topUp(d, id); });
        RegisterDialog::fitRowButton(top);
        row->addWidget(top);
        row->addWidget(d.makeButton(kLayawayCancel, cell, [&d, id = p.id] { cancelPlan(d, id); }));
    } else {
        // A completed plan gets a green chip with a glyph; another closed state gets a grey one,
        // and the 0 stands for no glyph.
        const bool done = p.status == QLatin1String("completed");
        row->addWidget(IconFont::makePillChip(StatusWords::of(p.status).toUpper(), done ? QStringLiteral("#059669") : QStringLiteral("#64748B"),
                                              done ? QStringLiteral("rgba(16,185,129,0.14)") : QStringLiteral("rgba(100,116,139,0.14)"),
                                              done ? char32_t(0xF00C) : char32_t(0), cell));
    }
    return UiKit::polishTableActionCell(cell);
}

// clang-format off
constexpr RecordColumn<LayawayRecord> kLayawayColumns[] = {
    {{"Plan #"}, {.member = &LayawayRecord::plan_number, .look = CellLook::Number}},
    {{"Customer"}, {.text = [](const LayawayRecord& p) { return p.customer_phone.isEmpty() ? p.customer_name : p.customer_name + u'\n' + p.customer_phone; }}},
    {{"Item(s) & Due Date", ColumnFit::Stretch}, {.text = layawayItemsText}},
    {{"Total"}, {.make = [](const RegisterDialog& d, const LayawayRecord& p) { return d.money(p.total_amount); }}},
    {{"Paid & Progress"}, {.make = [](const RegisterDialog& d, const LayawayRecord& p) {
        // The first arg() fills the money and the second the progress; the percent sign after %2
        // has no digit behind it and stays, so the text ends in "(25%)".
        return QStringLiteral("%1 (%2%)").arg(d.money(p.amount_paid)).arg(layawayProgress(p)); }}},
    {{"Balance Due"}, {.make = [](const RegisterDialog& d, const LayawayRecord& p) { return d.money(p.balance()); }}},
    {{"Actions"}, {.widget = planActions}}};

// Making a plan has its own handler, because the form must stay open when the store refuses. The
// row buttons are not listed here: planActions builds them, as they depend on the plan's status.
constexpr RecordAction<LayawayRecord> kLayawayActions[] = {{.button = &kLayawayCreate[0], .own = newPlan}};

} // namespace

// Seven columns need more than the minimum width to show the row actions whole. It opens whatever
// the role's rights, view-only below full access.
constexpr RecordRegister<LayawayRecord> kPosLayawayDesk{
    .frame = {.title = "Lipa Pole Pole / Lipa Mdogo Mdogo — Customer Layaway & Installments", .minimum = {860, 600},
              .open = {1100, 640}, .opening = RegisterFrame::Opening::Resize, .margins = {24, 22, 24, 20}, .spacing = 14,
              .header = RegisterFrame::Header::Titles, .headerText = "Lipa Pole Pole / Lipa Mdogo Mdogo (Layaway & Installment Plans)",
              .captionText = "Reserve stock or sell items in flexible installments. Collect an initial deposit now and track "
                             "every M-Pesa/Cash top-up until paid in full.",
              .headerActions = kLayawayCreate, .rowHeight = 48, .closeText = "  Close", .writeKey = "pos.checkout",
              .family = &FamilyRegistry::layawayPlans, .unreadable = RegisterFrame::Unreadable::Warn},
    .columns = kLayawayColumns, .actions = kLayawayActions, .records = &VaultDatabase::getLayawayRecords,
    .opens = RecordSteps::storeOpen,
    .prepare = [](RegisterDialog& d) { d.headerButton()->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); return true; },
    .changed = deskCountersChanged};
// clang-format on

void PosLayawayDesk::open(PosPage& page)
{
    // The badges are read once the desk has run, so they reflect the plans opened, paid off or
    // cancelled in it.
    runDesk(kPosLayawayDesk, page);
    page.updateLayawayAndJobBadges();
}

} // namespace zuvenika
