/*
 * Builds the dialog for a new layaway plan from a table of field descriptions and turns what is
 * typed into a plan record, a document line and the deposit's details. The entry chosen in the
 * source list steers the rest: applySource() fills or locks the boxes, total() picks where the
 * amount comes from, and updateSummary() redraws the figures when the source, quantity, price or
 * deposit changes. Nothing is stored here; the caller hangs that work on the reserve button
 * through onReserve(). Run checks() before using plan(), line() and deposit(), since these return
 * the fields without testing them.
 */
#include "pages/pos/desks/PosLayawayPlanForm.h"

#include "core/MoneyText.h"
#include "ui/UiKit.h"
#include "ui/forms/ResponsiveFormGrid.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/registers/RegisterFormFields.h"
#include "ui/theme/IconFont.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// These two marks share the source list's item data with the ids of stock items, so a stock item
// must not have either text as its id: cartChosen() would take it for the cart, or the custom
// entry would find it in chosenItem().
const QString kPlanFromCart = QStringLiteral("__CART__");
const QString kPlanCustom = QStringLiteral("__CUSTOM__");

// Follows the order of kPlanFields entry for entry, from Source to Notes. Add, move or remove a
// field in both places together.
enum class PlanField : int {
    Source,
    Description,
    Quantity,
    Price,
    Deposit,
    Name,
    Phone,
    Method,
    Reference,
    Due,
    Notes
};
using PlanKind = RegisterField::Kind;
using PlanWidth = RegisterField::Width;
constexpr RegisterField kPlanFields[] = {
    {.kind = PlanKind::Choice,
     .label = "Product / Source:",
     .name = "LayawaySource",
     .width = PlanWidth::Expanding,
     .minimumHeight = 38,
     .wide = true},
    {.kind = PlanKind::Text,
     .text = "e.g. Samsung Galaxy A15 128GB / 5-Seater Sofa",
     .label = "Item Description *:",
     .name = "LayawayDescription",
     .width = PlanWidth::Expanding,
     .minimumHeight = 38},
    {.kind = PlanKind::Number,
     .label = "Quantity:",
     .name = "LayawayQuantity",
     .minimum = 1,
     .maximum = 9999,
     .start = 1,
     .decimals = 0,
     .width = PlanWidth::Expanding,
     .minimumHeight = 38},
    {.kind = PlanKind::Money,
     .label = "Unit Price (%1) *:",
     .name = "LayawayPrice",
     .maximum = 99999999,
     .width = PlanWidth::Expanding,
     .minimumHeight = 38},
    {.kind = PlanKind::Money,
     .label = "Initial Deposit (%1):",
     .name = "LayawayDeposit",
     .maximum = 99999999,
     .width = PlanWidth::Expanding,
     .minimumHeight = 38},
    {.kind = PlanKind::Text,
     .text = "Customer Full Name *",
     .label = "Customer Full Name *:",
     .name = "LayawayCustomerName",
     .width = PlanWidth::Expanding,
     .minimumHeight = 38},
    {.kind = PlanKind::Text,
     .text = "Customer Phone (e.g. 0712345678)",
     .label = "Customer Phone:",
     .width = PlanWidth::Expanding,
     .minimumHeight = 38},
    {.kind = PlanKind::Choice,
     .label = "Deposit Payment Method:",
     .name = "LayawayMethod",
     .choices = PosLayawayPlanForm::kMethods,
     .width = PlanWidth::Expanding,
     .minimumHeight = 38},
    {.kind = PlanKind::Text,
     .text = "Optional M-Pesa / Transaction Ref",
     .label = "M-Pesa / Payment Ref:",
     .name = "LayawayReference",
     .width = PlanWidth::Expanding,
     .minimumHeight = 38},
    {.kind = PlanKind::Date,
     .label = "Target Completion Date:",
     .name = "LayawayDueDate",
     .start = 30,
     .width = PlanWidth::Expanding,
     .minimumHeight = 38},
    {.kind = PlanKind::Text,
     .text = "e.g. Weekly KES 1,500 installments · IMEI / Serial / Collection notes",
     .label = "Installment Schedule / Notes:",
     .width = PlanWidth::Expanding,
     .minimumHeight = 38,
     .wide = true},
};
constexpr RegisterForm kPlanForm{.panel = RegisterForm::Panel::Responsive, .fields = kPlanFields};

} // namespace

PosLayawayPlanForm::PosLayawayPlanForm(QWidget* over, const QString& currency, QList<InventoryItem> catalogue,
                                       int lines, double total)
    : QDialog(over)
    , money(currency)
    , items(std::move(catalogue))
    , cartLines(lines)
    , cartTotalAmount(total)
{
    setWindowTitle(QStringLiteral("New Lipa Pole Pole / Lipa Mdogo Mdogo Plan"));
    setMinimumSize(380, 420);
    resize(740, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 18, 22, 18);
    layout->setSpacing(12);
    auto* heading = new QLabel(QStringLiteral("Start a New Lipa Mdogo Mdogo / Layaway Plan"), this);
    heading->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 800; background: transparent;"));
    auto* caption = new QLabel(
        QStringLiteral(
            "Select an item from your inventory, use your current POS cart, or type any custom item & price."),
        this);
    caption->setProperty("role", QStringLiteral("Caption"));
    caption->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(caption);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; border: none; }"));
    auto* grid = new ResponsiveFormGrid(240, 2);
    // Must exist before anything below asks for a box by its PlanField. The action callback yields
    // no button, as Cancel and the reserve button are made by hand further down.
    fields = std::make_unique<RegisterFormFields>(
        kPlanForm, grid, money, [](const RegisterAction&, QWidget*) { return static_cast<QPushButton*>(nullptr); });
    scroll->setWidget(grid);
    layout->addWidget(scroll, 1);
    summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("LayawaySummary"));
    summary->setWordWrap(true);
    summary->setStyleSheet(QStringLiteral(
        "QLabel { background: rgba(16, 185, 129, 0.12); color: #065F46; border: 1px solid rgba(16, 185, 129, 0.35); "
        "border-radius: 10px; padding: 10px 14px; font-size: 13px; font-weight: 800; }"));
    layout->addWidget(summary);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setMinimumHeight(38);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Qt reads a single ampersand in a button text as a shortcut mark; the doubled one shows as
    // one.
    reserve = new QPushButton(QStringLiteral("  + Reserve Stock && Start Plan"), this);
    reserve->setObjectName(QStringLiteral("PrimaryBtn"));
    reserve->setProperty("deskAction", QStringLiteral("reserve"));
    reserve->setIcon(IconFont::icon(0xF274, Qt::white, 12));
    reserve->setMinimumHeight(38);
    reserve->setMinimumWidth(220);
    buttons->addWidget(cancel);
    buttons->addWidget(reserve);
    layout->addLayout(buttons);

    // The source lists the cart and every stock item.
    QComboBox* source = fields->list(PlanField::Source);
    // An empty cart gets no entry, so the custom line then comes first. With lines in it, the cart
    // is the first entry.
    if (cartLines > 0)
        source->addItem(QStringLiteral("Current POS Cart (%1 item(s) · %2)")
                            .arg(cartLines)
                            .arg(moneyText(cartTotalAmount, {.currency = money})),
                        kPlanFromCart);
    source->addItem(QStringLiteral("Custom Item / Phone / Asset (Enter below)"), kPlanCustom);
    // The three texts go into one arg() call, which replaces them in a single pass: a name
    // containing "%2" stays as written. Stock is shown without decimals, so 2.4 reads as 2.
    for (const InventoryItem& item : items)
        source->addItem(QStringLiteral("%1 — %2 (Stock: %3)")
                            .arg(item.name, moneyText(item.unit_price, {.currency = money}),
                                 QString::number(item.stock_qty, 'f', 0)),
                        item.id);
    // The list is filled before its signal is connected, so the first source is applied by hand
    // here. The summary label already exists at this point, which updateSummary() needs.
    applySource();
    updateSummary();
    connect(source, &QComboBox::currentIndexChanged, this, [this] {
        applySource();
        updateSummary();
    });
    // Typing in a box redraws the summary. Changing the source calls it as well, because moving
    // from the cart to a custom line can change where the total comes from without changing a box.
    for (PlanField f : {PlanField::Quantity, PlanField::Price, PlanField::Deposit})
        connect(fields->number(f), &QDoubleSpinBox::valueChanged, this, [this] { updateSummary(); });
}

// Defined here because the header only forward-declares RegisterFormFields, and the unique_ptr
// needs the complete type to delete it.
PosLayawayPlanForm::~PosLayawayPlanForm() = default;

void PosLayawayPlanForm::prefill(const QString& customerName, const QString& customerPhone)
{
    fields->edit(PlanField::Name)->setText(customerName);
    fields->edit(PlanField::Phone)->setText(customerPhone);
}

// Until this is called the reserve button does nothing. Each call adds another handler instead of
// replacing the last, so call it once, with a function that is not empty.
void PosLayawayPlanForm::onReserve(std::function<void()> run)
{
    connect(reserve, &QPushButton::clicked, this, std::move(run));
}

bool PosLayawayPlanForm::cartChosen() const
{
    return fields->list(PlanField::Source)->currentData().toString() == kPlanFromCart;
}

// The cart's amount is returned as it was passed in, not read back from the price box, which
// rounds to its decimals and stops at 99,999,999. Otherwise it is quantity times price: 3 at 1,500
// give 4,500.
double PosLayawayPlanForm::total() const
{
    if (cartChosen())
        return cartTotalAmount;
    return std::max(0.0, fields->number(PlanField::Quantity)->value() * fields->number(PlanField::Price)->value());
}

// Null for the cart and for a custom line. The pointer leads into this form's own list, so it must
// not be kept longer than the form.
const InventoryItem* PosLayawayPlanForm::chosenItem() const
{
    const QString id = fields->list(PlanField::Source)->currentData().toString();
    for (const InventoryItem& item : items)
        if (item.id == id)
            return &item;
    return nullptr;
}

// Puts the chosen source into the boxes. The cart locks description, quantity and price, since its
// lines are fixed elsewhere, and suggests a quarter down: 10,000 gives a deposit of 2,500. A stock
// item leaves the quantity as it is and its name and price open to editing.
void PosLayawayPlanForm::applySource()
{
    QLineEdit* description = fields->edit(PlanField::Description);
    QDoubleSpinBox* quantity = fields->number(PlanField::Quantity);
    QDoubleSpinBox* price = fields->number(PlanField::Price);
    QDoubleSpinBox* depositBox = fields->number(PlanField::Deposit);
    const bool cart = cartChosen();
    description->setEnabled(!cart);
    quantity->setEnabled(!cart);
    price->setEnabled(!cart);
    if (cart) {
        description->setText(QStringLiteral("POS Cart (%1 item(s))").arg(cartLines));
        quantity->setValue(1);
        price->setValue(cartTotalAmount);
        depositBox->setValue(std::round(cartTotalAmount * 0.25));
    } else if (const InventoryItem* item = chosenItem()) {
        description->setText(item->name);
        price->setValue(item->unit_price);
        // A fifth is suggested only while the deposit is zero, so an amount already there is not
        // overwritten. A price of 1,234 gives 246.8, rounded to 247.
        if (depositBox->value() <= 0 && item->unit_price > 0)
            depositBox->setValue(std::round(item->unit_price * 0.20));
    } else if (description->text().startsWith(QStringLiteral("POS Cart ("))) {
        // Removes only the text the cart branch wrote. Anything else, a stock item's name
        // included, stays as a starting point for the custom line.
        description->clear();
    }
}

// The deposit is capped at the total for display only: 6,000 against a total of 5,000 shows 5,000
// paid and a balance of 0, while the box keeps 6,000 for checks() to refuse.
void PosLayawayPlanForm::updateSummary()
{
    const double sum = total();
    const double paid = std::min(deposit(), sum);
    summary->setText(QStringLiteral("Plan Total: %1   ·   Initial Deposit: %2   ·   Balance Due: %3")
                         .arg(moneyText(sum, {.currency = money}), moneyText(paid, {.currency = money}),
                              moneyText(std::max(0.0, sum - paid), {.currency = money})));
}

// The order of the table is the order of the messages: name, then price, then deposit, and only
// the first failure is shown. The small margin lets a deposit equal to the total pass despite
// floating-point rounding in quantity times price; 5,000.01 against 5,000 is still refused.
bool PosLayawayPlanForm::checks()
{
    struct Check
    {
        bool failed;
        const char* title;
        const char* detail;
        QWidget* field;
    };
    const double sum = total();
    QLineEdit* name = fields->edit(PlanField::Name);
    const Check all[] = {
        {name->text().trimmed().isEmpty(), "Customer Name Required", "Please enter the customer's full name.", name},
        {sum <= 0, "Price Required", "Please enter a selling price greater than 0.", fields->number(PlanField::Price)},
        {deposit() > sum + 0.000001, "Invalid Deposit", "Initial deposit cannot exceed the plan total.",
         fields->number(PlanField::Deposit)},
    };
    for (const Check& c : all)
        if (c.failed) {
            UiKit::showToast(this, QString::fromUtf8(c.title), QString::fromUtf8(c.detail), true);
            c.field->setFocus();
            return false;
        }
    return true;
}

// Leaves the deposit out, so the caller has to take it from deposit(), along with its method and
// reference. The due date is stored as year-month-day text.
LayawayRecord PosLayawayPlanForm::plan() const
{
    LayawayRecord p;
    p.customer_name = fields->edit(PlanField::Name)->text().trimmed();
    p.customer_phone = fields->edit(PlanField::Phone)->text().trimmed();
    p.currency = money;
    p.total_amount = total();
    p.due_date = fields->date(PlanField::Due)->date().toString(QStringLiteral("yyyy-MM-dd"));
    p.notes = fields->edit(PlanField::Notes)->text().trimmed();
    return p;
}

// Quantity and unit price come from the same boxes total() multiplies, so the line agrees with the
// plan's total when the cart is not chosen. A stock item whose description was edited keeps its
// id, unit and tax rate under the new wording; an untaxed one gets rate 0. A custom line has no
// item id.
DocumentLineItem PosLayawayPlanForm::line() const
{
    DocumentLineItem l;
    if (const InventoryItem* item = chosenItem()) {
        l.item_id = item->id;
        l.unit = item->unit;
        l.tax_rate = item->is_taxable ? item->tax_rate : 0;
    }
    l.name = fields->edit(PlanField::Description)->text().trimmed();
    if (l.name.isEmpty())
        l.name = QStringLiteral("Lipa Mdogo Mdogo Item");
    if (l.unit.isEmpty())
        l.unit = QStringLiteral("pcs");
    l.quantity = fields->number(PlanField::Quantity)->value();
    l.unit_price = fields->number(PlanField::Price)->value();
    return l;
}

// The amount as typed, without the cap the summary applies.
double PosLayawayPlanForm::deposit() const
{
    return fields->number(PlanField::Deposit)->value();
}

QString PosLayawayPlanForm::method() const
{
    return fields->list(PlanField::Method)->currentText();
}

QString PosLayawayPlanForm::reference() const
{
    return fields->edit(PlanField::Reference)->text().trimmed();
}

} // namespace zuvenika
