// The layaway desk ("Lipa Pole Pole"): plans opened from the cart, a stock item or a custom line,
// instalments taken and plans cancelled, each on the plan as stored now.
#include "pages/pos/PosPage.h"
#include "store/items/InventoryItem.h"
#include "pages/pos/desks/PosDeskFrame.h"

#include "core/Clock.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/LayawayRecord.h"
#include "store/sales/CartLine.h"
#include "ui/UiKit.h"
#include "ui/forms/ResponsiveFormGrid.h"
#include "ui/theme/IconFont.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>

#include <cmath>

namespace zuvenika {

// The desk's controls, for the life of the dialog.
struct PosLayawayDesk
{
    // Held by reference: openLayawayDialog declares the frame before this struct on its own stack,
    // so the frame outlives it. The button slots keep a reference to the struct in turn, so
    // neither may go out of scope while the dialog can still send clicks.
    PosDeskFrame& desk;
    // Null until openLayawayDialog builds the table. refreshLayawayDesk uses it without a check,
    // so the table has to be set before any refresh can run.
    QTableWidget* table = nullptr;
};

namespace {

// These two marks share the source box's item data with real stock ids. The cart mark is compared
// directly; the custom mark simply matches no stock item, which makes layawayChosenItem return
// null. A stock id must never equal either of them.
const QString kLayawayCart = QStringLiteral("__CART__");
const QString kLayawayCustom = QStringLiteral("__CUSTOM__");
// The shown text is also the value handed to the store, both for the deposit and for later
// instalments. Rewording an entry therefore changes what gets recorded.
const QStringList kLayawayMethods{QStringLiteral("M-Pesa"), QStringLiteral("Cash"), QStringLiteral("Card"),
                                  QStringLiteral("Bank Transfer")};

// The new-plan form's fields.
struct LayawayForm
{
    QDialog* dialog = nullptr;
    QComboBox* source = nullptr;
    QLineEdit* description = nullptr;
    QDoubleSpinBox* quantity = nullptr;
    QDoubleSpinBox* price = nullptr;
    QDoubleSpinBox* deposit = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* phone = nullptr;
    QComboBox* method = nullptr;
    QLineEdit* reference = nullptr;
    QDateEdit* due = nullptr;
    QLineEdit* notes = nullptr;
    QLabel* summary = nullptr;
    QPushButton* reserve = nullptr;
    // Loaded once when the form opens. layawayChosenItem returns pointers into this list, so it
    // must not change while such a pointer is in use.
    QList<InventoryItem> items;
    // Counts cart lines, not units. At 0 the source box offers no cart entry at all.
    int cartLines = 0;
    // Taken when the form opens. For a cart plan this figure is the plan total, whatever the
    // quantity and price boxes hold.
    double cartTotal = 0;
};

// The lower bound of 0 keeps negative money out, and a value set from code is clamped to the same
// range. Prices and deposits share this box so that both hold two decimals.
QDoubleSpinBox* layawayMoneyBox(QWidget* parent, const QString& currency)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(0, 99999999);
    box->setDecimals(2);
    box->setPrefix(currency + u' ');
    return box;
}

// The locale is fixed to English so that amounts look the same on every machine: 1234.5 becomes
// 1,234.50 whatever the system's own separators are.
QString layawayNumber(double v)
{
    return QLocale(QLocale::English).toString(v, 'f', 2);
}

// Tests the entry's data, not its index: with an empty cart the first entry is the custom one, so
// index 0 does not always mean the cart.
bool layawayCartChosen(const LayawayForm& f) { return f.source->currentData().toString() == kLayawayCart; }

// A cart plan takes the cart's own total, because line discounts and automatic promotions cannot
// be rebuilt from one quantity and one price. Any other plan is quantity times price: 3 at 1,500
// gives 4,500. The summary, the checks and the saved plan all use this figure.
double layawayFormTotal(const LayawayForm& f)
{
    if (layawayCartChosen(f))
        return f.cartTotal;
    return std::max(0.0, f.quantity->value() * f.price->value());
}

void updateLayawaySummary(const LayawayForm& f, const QString& currency)
{
    const double total = layawayFormTotal(f);
    // Capped for display only: with a total of 4,000 and a deposit of 5,000 the line shows a
    // deposit of 4,000 and a balance of 0. The typed 5,000 stays in its box, and layawayFormChecks
    // refuses it on saving.
    const double deposit = std::min(f.deposit->value(), total);
    f.summary->setText(QStringLiteral("Plan Total: %1 %2   ·   Initial Deposit: %1 %3   ·   Balance Due: %1 %4")
                           .arg(currency, layawayNumber(total), layawayNumber(deposit),
                                layawayNumber(std::max(0.0, total - deposit))));
}

// Returns null for the cart and custom entries, which callers use to tell a stock item from the
// rest. The pointer leads into f.items and lasts only as long as that list is unchanged.
const InventoryItem* layawayChosenItem(const LayawayForm& f)
{
    const QString id = f.source->currentData().toString();
    for (const InventoryItem& item : f.items)
        if (item.id == id)
            return &item;
    return nullptr;
}

// Brings the fields in line with the chosen source. It runs once by hand when the form opens and
// then on each change of source; it does not touch the summary, so the caller updates that
// afterwards.
void applyLayawaySource(LayawayForm& f)
{
    const bool cart = layawayCartChosen(f);
    // For a cart plan these three fields only mirror the cart, so they are locked. Editing them
    // would not change the plan, whose lines and total come from the cart.
    f.description->setEnabled(!cart);
    f.quantity->setEnabled(!cart);
    f.price->setEnabled(!cart);
    if (cart) {
        f.description->setText(QStringLiteral("POS Cart (%1 item(s))").arg(f.cartLines));
        f.quantity->setValue(1);
        f.price->setValue(f.cartTotal);
        // Suggests a quarter of the cart, rounded to a whole unit: 4,999 gives 1,249.75 and so
        // 1,250. Choosing the cart replaces any deposit already entered, unlike the stock item
        // branch.
        f.deposit->setValue(std::round(f.cartTotal * 0.25));
    } else if (const InventoryItem* item = layawayChosenItem(f)) {
        f.description->setText(item->name);
        f.price->setValue(item->unit_price);
        // Suggests 20% of one unit's price, so an item at 15,000 proposes 3,000. This happens only
        // while the deposit is still zero; an amount typed earlier or left by another choice is
        // kept.
        if (f.deposit->value() <= 0 && item->unit_price > 0)
            f.deposit->setValue(std::round(item->unit_price * 0.20));
    } else if (f.description->text().startsWith(QStringLiteral("POS Cart ("))) {
        // Reached for a custom line. Only the text written by the cart branch is cleared,
        // recognised by its opening words, so a description typed by hand or copied from a stock
        // item survives. The two wordings must stay in step.
        f.description->clear();
    }
}

QWidget* layawayField(QWidget* field)
{
    field->setMinimumHeight(38);
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return field;
}

// Reads f.items, f.cartLines and f.cartTotal, so the caller must fill those before building the
// form. The pointers it stores in f belong to the grid through Qt's parent links.
void buildLayawayFields(LayawayForm& f, ResponsiveFormGrid* grid, const QString& currency)
{
    QWidget* parent = grid;
    f.source = new QComboBox(parent);
    // The cart entry goes in first, and a combo box selects the first entry it receives. A filled
    // cart is therefore the default source, and the custom entry is the default when the cart is
    // empty.
    if (f.cartLines > 0)
        f.source->addItem(QStringLiteral("Current POS Cart (%1 item(s) · %2 %3)")
                              .arg(f.cartLines)
                              .arg(currency, layawayNumber(f.cartTotal)),
                          kLayawayCart);
    f.source->addItem(QStringLiteral("Custom Item / Phone / Asset (Enter below)"), kLayawayCustom);
    // All the values go into a single arg call, which replaces the markers in one pass. An item
    // name that itself contains something like %2 is then shown as written.
    for (const InventoryItem& item : f.items)
        f.source->addItem(QStringLiteral("%1 — %2 %3 (Stock: %4)")
                              .arg(item.name, currency, layawayNumber(item.unit_price),
                                   QString::number(item.stock_qty, 'f', 0)),
                          item.id);
    f.description = new QLineEdit(parent);
    f.description->setPlaceholderText(QStringLiteral("e.g. Samsung Galaxy A15 128GB / 5-Seater Sofa"));
    f.quantity = new QDoubleSpinBox(parent);
    // The minimum of 1 with no decimals means a plan made from this form holds whole units and
    // never an empty quantity, so a zero total can only come from the price.
    f.quantity->setRange(1, 9999);
    f.quantity->setDecimals(0);
    f.quantity->setValue(1);
    f.price = layawayMoneyBox(parent, currency);
    f.deposit = layawayMoneyBox(parent, currency);
    f.name = new QLineEdit(parent);
    f.name->setPlaceholderText(QStringLiteral("Customer Full Name *"));
    f.phone = new QLineEdit(parent);
    f.phone->setPlaceholderText(QStringLiteral("Customer Phone (e.g. 0712345678)"));
    f.method = new QComboBox(parent);
    f.method->addItems(kLayawayMethods);
    f.reference = new QLineEdit(parent);
    f.reference->setPlaceholderText(QStringLiteral("Optional M-Pesa / Transaction Ref"));
    f.due = new QDateEdit(Clock::today().addDays(30), parent);
    f.due->setCalendarPopup(true);
    f.due->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    f.notes = new QLineEdit(parent);
    f.notes->setPlaceholderText(QStringLiteral("e.g. Weekly KES 1,500 installments · IMEI / Serial / Collection notes"));

    const std::pair<QWidget*, const char*> names[] = {
        {f.source, "LayawaySource"}, {f.description, "LayawayDescription"}, {f.quantity, "LayawayQuantity"},
        {f.price, "LayawayPrice"},   {f.deposit, "LayawayDeposit"},         {f.name, "LayawayCustomerName"},
        {f.method, "LayawayMethod"}, {f.reference, "LayawayReference"},     {f.due, "LayawayDueDate"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QLatin1String(name));
    grid->addField(QStringLiteral("Product / Source:"), layawayField(f.source), true);
    grid->addField(QStringLiteral("Item Description *:"), layawayField(f.description));
    grid->addField(QStringLiteral("Quantity:"), layawayField(f.quantity));
    grid->addField(QStringLiteral("Unit Price (") + currency + QStringLiteral(") *:"), layawayField(f.price));
    grid->addField(QStringLiteral("Initial Deposit (") + currency + QStringLiteral("):"), layawayField(f.deposit));
    grid->addField(QStringLiteral("Customer Full Name *:"), layawayField(f.name));
    grid->addField(QStringLiteral("Customer Phone:"), layawayField(f.phone));
    grid->addField(QStringLiteral("Deposit Payment Method:"), layawayField(f.method));
    grid->addField(QStringLiteral("M-Pesa / Payment Ref:"), layawayField(f.reference));
    grid->addField(QStringLiteral("Target Completion Date:"), layawayField(f.due));
    grid->addField(QStringLiteral("Installment Schedule / Notes:"), layawayField(f.notes), true);
}

// Fills f.summary and f.reserve as well as the fields, but connects only Cancel. The caller
// connects the source box, the amounts and the reserve button once the first values are in place.
void buildLayawayForm(LayawayForm& f, const QString& currency)
{
    QDialog& d = *f.dialog;
    d.setWindowTitle(QStringLiteral("New Lipa Pole Pole / Lipa Mdogo Mdogo Plan"));
    d.setMinimumSize(380, 420);
    d.resize(740, 560);
    auto* layout = new QVBoxLayout(&d);
    layout->setContentsMargins(22, 18, 22, 18);
    layout->setSpacing(12);
    auto* heading = new QLabel(QStringLiteral("Start a New Lipa Mdogo Mdogo / Layaway Plan"), &d);
    heading->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 800; background: transparent;"));
    auto* caption = new QLabel(
        QStringLiteral("Select an item from your inventory, use your current POS cart, or type any custom item & price."), &d);
    caption->setProperty("role", QStringLiteral("Caption"));
    caption->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(caption);
    auto* scroll = new QScrollArea(&d);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; border: none; }"));
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns and deletes it together with the fields inside.
    auto* grid = new ResponsiveFormGrid(240, 2);
    buildLayawayFields(f, grid, currency);
    scroll->setWidget(grid);
    layout->addWidget(scroll, 1);
    f.summary = new QLabel(&d);
    f.summary->setObjectName(QStringLiteral("LayawaySummary"));
    f.summary->setWordWrap(true);
    f.summary->setStyleSheet(QStringLiteral(
        "QLabel { background: rgba(16, 185, 129, 0.12); color: #065F46; border: 1px solid rgba(16, 185, 129, 0.35); "
        "border-radius: 10px; padding: 10px 14px; font-size: 13px; font-weight: 800; }"));
    layout->addWidget(f.summary);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &d);
    cancel->setMinimumHeight(38);
    QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
    // The doubled ampersand shows as a single one; a lone ampersand in a button's text would be
    // taken as a keyboard shortcut mark.
    f.reserve = new QPushButton(QStringLiteral("  + Reserve Stock && Start Plan"), &d);
    f.reserve->setObjectName(QStringLiteral("PrimaryBtn"));
    f.reserve->setProperty("deskAction", QStringLiteral("reserve"));
    f.reserve->setIcon(IconFont::icon(0xF274, Qt::white, 12));
    f.reserve->setMinimumHeight(38);
    f.reserve->setMinimumWidth(220);
    buttons->addWidget(cancel);
    buttons->addWidget(f.reserve);
    layout->addLayout(buttons);
}

// The first failing check of the form, with its toast and the focus on its field.
bool layawayFormChecks(const LayawayForm& f)
{
    struct Check
    {
        bool failed;
        const char* title;
        const char* detail;
        QWidget* field;
    };
    const double total = layawayFormTotal(f);
    // The order of the rows is the order of the messages: with no name and no price, only the
    // missing name is reported. The small margin on the deposit is far below a cent, so
    // floating-point noise cannot refuse a deposit equal to the total.
    const Check checks[] = {
        {f.name->text().trimmed().isEmpty(), "Customer Name Required", "Please enter the customer's full name.", f.name},
        {total <= 0, "Price Required", "Please enter a selling price greater than 0.", f.price},
        {f.deposit->value() > total + 0.000001, "Invalid Deposit", "Initial deposit cannot exceed the plan total.",
         f.deposit},
    };
    for (const Check& c : checks)
        if (c.failed) {
            UiKit::showToast(f.dialog, QString::fromUtf8(c.title), QString::fromUtf8(c.detail), true);
            c.field->setFocus();
            return false;
        }
    return true;
}

// The one line of a plan made from a stock item or typed in.
DocumentLineItem layawayFormLine(const LayawayForm& f)
{
    DocumentLineItem line;
    // The link to stock, the unit and the tax come from the chosen item, while name, quantity and
    // price come from the fields. A stock item renamed or repriced in the form thus still carries
    // its item id. A custom line gets no id.
    if (const InventoryItem* item = layawayChosenItem(f)) {
        line.item_id = item->id;
        line.unit = item->unit;
        // An item marked as not taxable may still have a rate stored, so the flag decides and the
        // rate is then written as 0.
        line.tax_rate = item->is_taxable ? item->tax_rate : 0;
    }
    line.name = f.description->text().trimmed();
    if (line.name.isEmpty())
        line.name = QStringLiteral("Lipa Mdogo Mdogo Item");
    // Covers custom lines as well as stock items saved without a unit.
    if (line.unit.isEmpty())
        line.unit = QStringLiteral("pcs");
    line.quantity = f.quantity->value();
    line.unit_price = f.price->value();
    return line;
}

// Gives text such as "2 × Chair, 1 × Table", with the due date on a second line if there is one. A
// plan without lines still gets a readable label.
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

// Share paid as a whole percentage: 3,000 of 15,000 gives 20. It is rounded, so 9,990 of 10,000
// already shows 100 while 10 is still owed; use the balance or the status to decide whether a plan
// is finished.
int layawayProgress(const LayawayRecord& p)
{
    // A plan with practically no total counts as fully paid, which also keeps the division below
    // away from zero.
    if (p.total_amount <= 0.001)
        return 100;
    return int(std::lround(std::clamp(p.amount_paid / p.total_amount * 100.0, 0.0, 100.0)));
}

} // namespace

QList<DocumentLineItem> PosPage::layawayCartLines() const
{
    QList<DocumentLineItem> lines;
    // Works on the priced lines, the same source layawayCartTotal uses, so the lines and the total
    // of a plan start from the same prices.
    for (const PosCartItem& c : pricedCartLines()) {
        DocumentLineItem line;
        line.item_id = c.item.id;
        line.variant_id = c.variant_id;
        line.name = cartLineDisplayName(c);
        // Serial numbers and warranty are added to the name in brackets, so they appear wherever
        // the line's name is printed, the desk's own list included. The serials are also kept in
        // their own field below.
        QStringList extra;
        if (!c.serial_numbers.isEmpty())
            extra << QStringLiteral("SN/IMEI: ") + c.serial_numbers.join(QStringLiteral(", "));
        // The warranty end is counted from today, the day the plan is opened, and not from the day
        // it is paid off.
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

double PosPage::layawayCartTotal() const
{
    // A plan is priced before any voucher or points: neither is spent by a plan.
    const std::vector<PosCartItem> priced = pricedCartLines();
    const double gross = cartTotalsOf(priced, 0, 0).gross;
    const double automatic = priced.empty() ? 0 : db->computeAutoCartPromotions(db->currentTenantId(), priced, nullptr);
    // Keeps the promotion between 0 and the gross. With a gross of 1,000, a promotion of 1,200
    // gives 0 and not -200, and a negative promotion leaves 1,000 instead of raising the price.
    return std::max(0.0, gross - std::min(std::max(automatic, 0.0), gross));
}

void PosPage::openLayawayDialog()
{
    ensureBuilt();
    if (!PosDeskFrame::storeReady(db))
        return;
    PosDeskFrame desk(this, db, QStringLiteral("Lipa Pole Pole / Lipa Mdogo Mdogo — Customer Layaway & Installments"),
                      PosDeskFrame::checkoutKey(), &PosPage::updateLayawayAndJobBadges);
    QDialog& dialog = desk.dialog();
    dialog.setMinimumSize(860, 600);
    // Seven columns need more than the minimum width to show the row actions whole.
    dialog.resize(1100, 640);
    desk.layout()->setContentsMargins(24, 22, 24, 20);
    desk.layout()->setSpacing(14);
    // Lives on this call's stack and is captured by reference in the slots and the refresh below.
    // That works because desk.run() returns only when the dialog is done.
    PosLayawayDesk v{desk};

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    auto* titles = new QVBoxLayout;
    auto* title = new QLabel(QStringLiteral("Lipa Pole Pole / Lipa Mdogo Mdogo (Layaway & Installment Plans)"), &dialog);
    title->setProperty("role", QStringLiteral("CardTitle"));
    auto* caption = new QLabel(QStringLiteral("Reserve stock or sell items in flexible installments. Collect an initial "
                                              "deposit now and track every M-Pesa/Cash top-up until paid in full."),
                               &dialog);
    caption->setProperty("role", QStringLiteral("Caption"));
    caption->setWordWrap(true);
    titles->addWidget(title);
    titles->addWidget(caption);
    header->addLayout(titles, 1);
    auto* create = new QPushButton(QStringLiteral("  + New Lipa Mdogo Mdogo"), &dialog);
    create->setObjectName(QStringLiteral("PrimaryBtn"));
    create->setIcon(IconFont::icon(0xF067, Qt::white, 12));
    create->setCursor(Qt::PointingHandCursor);
    create->setMinimumHeight(38);
    create->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    desk.restrict(create);
    QObject::connect(create, &QPushButton::clicked, &dialog, [this, &v] { openLayawayPlanForm(v); });
    header->addWidget(create);
    desk.layout()->addLayout(header);

    // The seven columns match the indexes refreshLayawayDesk writes: 0 to 5 for text and 6 for the
    // buttons. Adding or moving a column means changing both places and the loop below.
    v.table = new QTableWidget(0, 7, &dialog);
    v.table->setHorizontalHeaderLabels({QStringLiteral("Plan #"), QStringLiteral("Customer"),
                                        QStringLiteral("Item(s) & Due Date"), QStringLiteral("Total"),
                                        QStringLiteral("Paid & Progress"), QStringLiteral("Balance Due"),
                                        QStringLiteral("Actions")});
    UiKit::styleTable(v.table, 48);
    v.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v.table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only the items column gives way; the others take the width of their content. The horizontal
    // scroll bar is off, so whatever does not fit cannot be scrolled to.
    for (int c = 0; c < 7; ++c)
        v.table->horizontalHeader()->setSectionResizeMode(c, c == 2 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    desk.layout()->addWidget(v.table, 1);
    auto* close = new QPushButton(QStringLiteral("  Close"), &dialog);
    UiKit::markReadOnlyButton(close);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(close);
    desk.layout()->addLayout(closeRow);

    desk.setRefresh([this, &v] { refreshLayawayDesk(v); });
    // The zero timer waits for the event loop, so the warning comes once the dialog is running and
    // not before it is shown. With the dialog as context, the call is dropped if the dialog goes
    // first.
    QTimer::singleShot(0, &dialog, [&desk] { desk.warnWhenUnreadable(QStringLiteral("layaway_plans_")); });
    desk.run();
    updateLayawayAndJobBadges();
}

void PosPage::refreshLayawayDesk(PosLayawayDesk& v)
{
    QTableWidget* table = v.table;
    QDialog& dialog = v.desk.dialog();
    // Every refresh reads the plans again and rewrites each row. Setting an item or a cell widget
    // replaces the one from the previous pass.
    const std::vector<LayawayRecord> plans = db->getLayawayRecords(v.desk.tenant());
    table->setRowCount(int(plans.size()));
    for (int r = 0; r < int(plans.size()); ++r) {
        const LayawayRecord& p = plans[std::size_t(r)];
        auto* number = new QTableWidgetItem(p.plan_number);
        QFont bold = number->font();
        bold.setWeight(QFont::Bold);
        number->setFont(bold);
        table->setItem(r, 0, number);
        table->setItem(r, 1, new QTableWidgetItem(p.customer_phone.isEmpty() ? p.customer_name
                                                                             : p.customer_name + u'\n' + p.customer_phone));
        table->setItem(r, 2, new QTableWidgetItem(layawayItemsText(p)));
        table->setItem(r, 3, new QTableWidgetItem(v.desk.format(p.total_amount)));
        table->setItem(r, 4, new QTableWidgetItem(QStringLiteral("%1 (%2%)").arg(v.desk.format(p.amount_paid)).arg(layawayProgress(p))));
        table->setItem(r, 5, new QTableWidgetItem(v.desk.format(p.balance())));
        auto* cell = new QWidget(table);
        auto* row = new QHBoxLayout(cell);
        row->setContentsMargins(4, 2, 4, 2);
        row->setSpacing(6);
        // Only an active plan can be paid into or cancelled. Any other status gets a chip in place
        // of the buttons.
        if (p.status == QLatin1String("active")) {
            auto* topUp = new QPushButton(QStringLiteral(" + Top Up"), cell);
            topUp->setObjectName(QStringLiteral("PrimaryBtn"));
            topUp->setFixedHeight(30);
            auto* cancel = new QPushButton(cell);
            cancel->setObjectName(QStringLiteral("TableActionBtn"));
            cancel->setFixedSize(30, 30);
            cancel->setIcon(IconFont::icon(0xF00D, QColor(QStringLiteral("#EF4444")), 11));
            cancel->setToolTip(QStringLiteral("Cancel plan & return reserved stock"));
            v.desk.restrict(topUp);
            v.desk.restrict(cancel);
            // Copied because p points into a list that ends with this function. The slots keep
            // just the id and load the plan again when clicked, so an old row never acts on old
            // figures.
            const QString id = p.id;
            QObject::connect(topUp, &QPushButton::clicked, &dialog, [this, &v, id] { topUpLayawayPlan(v, id); });
            QObject::connect(cancel, &QPushButton::clicked, &dialog, [this, &v, id] { cancelLayawayPlanRow(v, id); });
            row->addWidget(topUp);
            row->addWidget(cancel);
        } else {
            const bool done = p.status == QLatin1String("completed");
            row->addWidget(IconFont::makePillChip(p.status.toUpper(), done ? QStringLiteral("#059669") : QStringLiteral("#64748B"),
                                                  done ? QStringLiteral("rgba(16,185,129,0.14)")
                                                       : QStringLiteral("rgba(100,116,139,0.14)"),
                                                  done ? char32_t(0xF00C) : char32_t(0), cell));
        }
        table->setCellWidget(r, 6, UiKit::polishTableActionCell(cell));
    }
    // Customer and item cells can hold two lines, so the row heights are fitted after all the
    // cells are filled.
    table->resizeRowsToContents();
}

void PosPage::openLayawayPlanForm(PosLayawayDesk& v)
{
    // Checked on opening and again on saving, since the form may stay open for a long time in
    // between.
    if (!v.desk.writeAllowed())
        return;
    const QString currency = v.desk.currency();
    QDialog dialog(&v.desk.dialog());
    LayawayForm f;
    f.dialog = &dialog;
    f.items = db->getInventoryItems(v.desk.tenant(), true);
    // The cart's count and total must be set before buildLayawayForm, which decides from them
    // whether to offer the cart.
    f.cartLines = int(cartLines.size());
    f.cartTotal = cartLines.empty() ? 0 : layawayCartTotal();
    buildLayawayForm(f, currency);
    f.name->setText(customerNameEdit->text());
    f.phone->setText(customerPhoneEdit->text());
    // The signals are connected only further down, so the default source and the summary are
    // applied by hand here. Without this the form would open with empty fields and no summary.
    applyLayawaySource(f);
    updateLayawaySummary(f, currency);
    QObject::connect(f.source, &QComboBox::currentIndexChanged, &dialog, [&f, currency] {
        applyLayawaySource(f);
        updateLayawaySummary(f, currency);
    });
    for (QDoubleSpinBox* box : {f.quantity, f.price, f.deposit})
        QObject::connect(box, &QDoubleSpinBox::valueChanged, &dialog, [&f, currency] { updateLayawaySummary(f, currency); });
    QObject::connect(f.reserve, &QPushButton::clicked, &dialog, [&, currency] {
        if (!layawayFormChecks(f) || !v.desk.writeAllowed())
            return;
        const bool fromCart = layawayCartChosen(f);
        LayawayRecord plan;
        plan.customer_name = f.name->text().trimmed();
        plan.customer_phone = f.phone->text().trimmed();
        plan.currency = currency;
        // Stored on its own and not left to the lines: for a cart, automatic promotions lower the
        // total without appearing in any line.
        plan.total_amount = layawayFormTotal(f);
        plan.due_date = f.due->date().toString(QStringLiteral("yyyy-MM-dd"));
        plan.notes = f.notes->text().trimmed();
        plan.items = fromCart ? layawayCartLines() : QList<DocumentLineItem>{layawayFormLine(f)};
        const double deposit = f.deposit->value();
        // On failure nothing has been cleared and the form stays open with its entries, so the
        // user can correct them and try again.
        if (!db->createLayawayPlan(v.desk.tenant(), plan, deposit, f.method->currentText(), f.reference->text().trimmed())) {
            UiKit::showToast(&dialog, QStringLiteral("Could Not Save Plan"),
                             QStringLiteral("Please verify stock availability and try again."), true);
            return;
        }
        // The cart is emptied only after the store has accepted the plan, and the draft is saved
        // straight away so that the sold lines do not come back with an older draft.
        if (fromCart) {
            cartLines.clear();
            rebuildCartTable();
            persistCartDraftNow();
        }
        reloadCatalog();
        dialog.accept();
        v.desk.changed(QStringLiteral("Lipa Mdogo Mdogo Created — ") + plan.plan_number,
                       plan.customer_name + QStringLiteral(" · Deposit ") + v.desk.format(std::min(deposit, plan.total_amount)));
    });
    dialog.exec();
}

// A row acts on the plan as stored now: gone or no longer open, the list is refreshed instead.
bool PosPage::storedLayawayPlan(PosLayawayDesk& v, const QString& id, LayawayRecord* out)
{
    // Both the id and the active status must match. The plan is copied to out only on success;
    // otherwise the desk is told the record is stale and the caller simply returns.
    for (const LayawayRecord& p : db->getLayawayRecords(v.desk.tenant()))
        if (p.id == id && p.status == QLatin1String("active")) {
            *out = p;
            return true;
        }
    v.desk.staleRecord();
    return false;
}

void PosPage::topUpLayawayPlan(PosLayawayDesk& v, const QString& id)
{
    LayawayRecord plan;
    if (!v.desk.writeAllowed() || !storedLayawayPlan(v, id, &plan))
        return;
    const double balance = plan.balance();
    QDialog ask(&v.desk.dialog());
    ask.setWindowTitle(QStringLiteral("Record Lipa Mdogo Mdogo Installment — ") + plan.plan_number);
    ask.setMinimumWidth(420);
    auto* layout = new QVBoxLayout(&ask);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Customer:"),
                 new QLabel(plan.customer_name + QStringLiteral(" (Balance: ") + v.desk.format(balance) + u')', &ask));
    auto* amount = new QDoubleSpinBox(&ask);
    amount->setObjectName(QStringLiteral("LayawayInstalmentAmount"));
    amount->setDecimals(2);
    // The upper bound stops an instalment above the balance: with 2,500 owed the box accepts 0.01
    // to 2,500. Taking the smaller value for the lower bound keeps the range valid when less than
    // 0.01 is left.
    amount->setRange(std::min(0.01, balance), balance);
    amount->setPrefix(v.desk.currency() + u' ');
    // Starts at the whole balance, so recording without a change pays the plan off.
    amount->setValue(balance);
    form->addRow(QStringLiteral("Installment Amount *:"), amount);
    auto* method = new QComboBox(&ask);
    method->addItems(kLayawayMethods);
    form->addRow(QStringLiteral("Payment Method:"), method);
    auto* reference = new QLineEdit(&ask);
    reference->setPlaceholderText(QStringLiteral("Optional M-Pesa / Receipt Ref"));
    form->addRow(QStringLiteral("Payment Ref:"), reference);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &ask);
    auto* record = new QPushButton(QStringLiteral("  Record Installment"), &ask);
    record->setObjectName(QStringLiteral("PrimaryBtn"));
    QObject::connect(cancel, &QPushButton::clicked, &ask, &QDialog::reject);
    QObject::connect(record, &QPushButton::clicked, &ask, &QDialog::accept);
    buttons->addWidget(cancel);
    buttons->addWidget(record);
    layout->addLayout(buttons);
    if (ask.exec() != QDialog::Accepted)
        return;
    FinancialDocument receipt;
    if (!db->recordLayawayInstallment(v.desk.tenant(), plan.id, amount->value(), method->currentText(),
                                      reference->text().trimmed(), &receipt)) {
        v.desk.notSaved(QString());
        return;
    }
    // The toast names what the store took, which an amount above the balance would not be.
    v.desk.changed(receipt.doc_number.isEmpty() ? QStringLiteral("Installment Recorded")
                                                : QStringLiteral("Installment Recorded — ") + receipt.doc_number,
                   plan.customer_name + QStringLiteral(" paid ") + v.desk.format(receipt.grand_total));
}

void PosPage::cancelLayawayPlanRow(PosLayawayDesk& v, const QString& id)
{
    LayawayRecord plan;
    if (!v.desk.writeAllowed() || !storedLayawayPlan(v, id, &plan))
        return;
    // No is the default button, so pressing Enter keeps the plan; anything other than an explicit
    // Yes ends here.
    if (QMessageBox::question(&v.desk.dialog(), QStringLiteral("Cancel Lipa Pole Pole?"),
                              QStringLiteral("Cancel ") + plan.plan_number
                                  + QStringLiteral(" and return reserved items to stock?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    if (!db->cancelLayawayPlan(v.desk.tenant(), plan.id)) {
        v.desk.notSaved(QString());
        return;
    }
    // Redraws the desk's rows first, then the page's catalogue, since cancelling is meant to
    // return the reserved items to stock. The badges are updated at the latest when the desk
    // closes.
    v.desk.refresh();
    reloadCatalog();
}

} // namespace zuvenika
