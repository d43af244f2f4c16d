#include "pages/documents/registers/RecurringInvoicesDialog.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/customers/Customer.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/finance/RecurringInvoiceSchedule.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

constexpr RegisterAction kRecurringHeader[] = {
    {.text = "  Run Due Schedules Now", .glyph = 0xF0E7, .glyphSize = 13, .name = "AccentBtn"},
    {.text = "  New Schedule", .glyph = 0xF067, .glyphSize = 13},
};
constexpr RegisterAction kRecurringRemove{.text = "Remove", .look = RegisterAction::Look::TableAction};

using RecurringFit = RegisterColumn::Fit;
constexpr RegisterColumn kRecurringColumns[] = {
    {"Ref"},
    {"Client", RecurringFit::Width, 200},
    {"Contract / Retainer", RecurringFit::Stretch},
    {"Frequency"},
    {"Next Run"},
    {"Amount (Incl. Tax)"},
    {"Action", RecurringFit::Painted, 120},
};

constexpr RegisterFrame kRecurringFrame{
    .title = "Recurring Retainer Invoices & Subscriptions",
    .minimum = {820, 520},
    .open = {1180, 620}, // wider than its minimum where the screen allows, so the contracts have room
    .opening = RegisterFrame::Opening::Resize,
    .header = RegisterFrame::Header::TitleRow,
    .headerText = "Recurring Retainer Invoices & Contracts",
    .headerStyle = "font-size: 16px; font-weight: 800;",
    .captionText = "Automate monthly rent, retainers, SaaS subscriptions, maintenance contracts & school/club "
                   "billing. Due schedules generate official Tax Invoices and advance their next billing date "
                   "automatically.",
    .headerActions = kRecurringHeader,
    .columns = kRecurringColumns,
    .rowHeight = 42,
    .horizontalScroll = true, // where the window is too narrow, sideways rather than the actions out of sight
    .writeKey = "documents.invoices",
    .family = &FamilyRegistry::recurringSchedules,
};

struct BillingCycle
{
    const char* label;
    const char* key;
};
constexpr BillingCycle kBillingCycles[] = {{"Monthly", "monthly"},
                                           {"Weekly", "weekly"},
                                           {"Quarterly (Every 3 Months)", "quarterly"},
                                           {"Annual (Every 12 Months)", "annual"}};

} // namespace

RecurringInvoicesDialog::RecurringInvoicesDialog(RegisterDialog& dialog)
    : dialog(dialog)
{
}

double RecurringInvoicesDialog::amountWithTax(const RecurringInvoiceSchedule& schedule)
{
    double total = 0;
    for (const DocumentLineItem& line : schedule.items)
        total += line.net() * (1.0 + line.tax_rate / 100.0);
    return total;
}

void RecurringInvoicesDialog::run(VaultDatabase& db, QWidget* page)
{
    if (!RegisterDialog::storeReady(&db))
        return;
    RegisterDialog dialog(kRecurringFrame, db, page);
    RecurringInvoicesDialog reg(dialog);
    QObject::connect(dialog.headerButton(0), &QPushButton::clicked, &dialog, [&reg] { reg.runDue(); });
    QObject::connect(dialog.headerButton(1), &QPushButton::clicked, &dialog, [&reg] { reg.newSchedule(); });
    dialog.setRefill([&reg] { reg.fill(); });
    dialog.run();
}

void RecurringInvoicesDialog::fill()
{
    const SharedRecords<RecurringInvoiceSchedule> schedules = dialog.store().sharedRecurringSchedules(dialog.tenant());
    dialog.setRecords(schedules, [this](const RecurringInvoiceSchedule& s, RegisterRow& row) {
        QString contract = s.notes.trimmed();
        if (contract.isEmpty())
            contract = s.items.isEmpty() ? QStringLiteral("Recurring Retainer") : s.items.first().name;
        row.setCell(0, s.schedule_number);
        row.setCell(1, s.customer_name);
        row.setCell(2, contract);
        row.setCell(3, s.frequency.toUpper());
        row.setCell(4, s.is_active ? s.next_run_date : s.next_run_date + QStringLiteral(" (PAUSED)"));
        row.setCell(5, moneyText(amountWithTax(s), {.currency = s.currency}));
        row.addAction(6, kRecurringRemove, [this, id = s.id] {
            if (!dialog.mayWrite())
                return;
            // Removed without asking; a failed delete is shown, the list shows what is stored.
            if (!dialog.store().deleteRecurringSchedule(dialog.tenant(), id))
                dialog.notSaved(QString());
            dialog.refill();
        });
    });
}

void RecurringInvoicesDialog::runDue()
{
    if (!dialog.mayWrite())
        return;
    QList<QString> numbers;
    const int issued = dialog.store().runDueRecurringInvoices(dialog.tenant(), Clock::today(), &numbers);
    dialog.refill();
    if (issued < 1) {
        dialog.notify(QStringLiteral("All Caught Up"), QStringLiteral("No recurring schedules are due on or before today."));
        return;
    }
    UiKit::showToast(dialog.page(), QStringLiteral("%1 Recurring Invoice(s) Generated").arg(issued),
                     numbers.join(QStringLiteral(", ")) + QStringLiteral(" posted & next billing dates advanced."));
}

void RecurringInvoicesDialog::newSchedule()
{
    if (!dialog.mayWrite())
        return;
    QDialog form(&dialog);
    form.setWindowTitle(QStringLiteral("Create Recurring Retainer / Subscription Schedule"));
    form.setMinimumWidth(460);
    auto* layout = new QVBoxLayout(&form);
    layout->setContentsMargins(22, 18, 22, 18);
    auto* rows = new QFormLayout;
    rows->setSpacing(10);
    layout->addLayout(rows);

    auto* client = new QComboBox(&form);
    client->setObjectName(QStringLiteral("clientName"));
    client->setEditable(true);
    for (const Customer& c : dialog.store().getCustomers(dialog.tenant()))
        client->addItem(c.name);
    client->setCurrentIndex(-1);
    auto* phone = new QLineEdit(&form);
    phone->setObjectName(QStringLiteral("clientPhone"));
    phone->setPlaceholderText(QStringLiteral("Optional phone for SMS/WhatsApp invoice alerts"));
    auto* service = new QLineEdit(&form);
    service->setObjectName(QStringLiteral("service"));
    service->setPlaceholderText(QStringLiteral("e.g. Monthly IT Support Retainer / Shop Unit Rent"));
    auto* cycle = new QComboBox(&form);
    cycle->setObjectName(QStringLiteral("cycle"));
    for (const BillingCycle& c : kBillingCycles)
        cycle->addItem(QLatin1String(c.label), QLatin1String(c.key));
    auto* date = new QDateEdit(Clock::today(), &form);
    date->setObjectName(QStringLiteral("nextDate"));
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    auto* net = new QDoubleSpinBox(&form);
    net->setObjectName(QStringLiteral("netAmount"));
    net->setRange(1, 999999999);
    net->setDecimals(2);
    net->setPrefix(dialog.currency() + u' ');
    net->setGroupSeparatorShown(true);
    net->setValue(10000);
    auto* tax = new QDoubleSpinBox(&form);
    tax->setObjectName(QStringLiteral("taxRate"));
    tax->setRange(0, 100);
    tax->setDecimals(1);
    tax->setSuffix(QStringLiteral(" %"));
    tax->setValue(16);
    rows->addRow(QStringLiteral("Client Name *:"), client);
    rows->addRow(QStringLiteral("Client Phone:"), phone);
    rows->addRow(QStringLiteral("Service / Contract *:"), service);
    rows->addRow(QStringLiteral("Billing Cycle:"), cycle);
    rows->addRow(QStringLiteral("First / Next Invoice Date:"), date);
    rows->addRow(QStringLiteral("Net Retainer Amount:"), net);
    rows->addRow(QStringLiteral("VAT / Tax Rate:"), tax);

    QPushButton* save = RegisterDialog::addOkCancel(form, layout, QStringLiteral("Save"));
    // Checked and stored before the form closes: a refusal keeps it open with what was typed.
    QObject::connect(save, &QPushButton::clicked, &form, [this, &form] {
        if (saveFrom(&form))
            form.accept();
    });
    form.exec();
}

bool RecurringInvoicesDialog::saveFrom(QWidget* form)
{
    const QString client = form->findChild<QComboBox*>(QStringLiteral("clientName"))->currentText().trimmed();
    const QString service = form->findChild<QLineEdit*>(QStringLiteral("service"))->text().trimmed();
    if (client.isEmpty() || service.isEmpty()) {
        UiKit::showToast(form, QStringLiteral("Missing Fields"),
                         QStringLiteral("Enter both the client name and contract description."), true);
        return false;
    }
    if (!dialog.mayWrite())
        return false;
    RecurringInvoiceSchedule s;
    s.tenant_id = dialog.tenant();
    s.customer_name = client;
    s.customer_phone = form->findChild<QLineEdit*>(QStringLiteral("clientPhone"))->text().trimmed();
    s.frequency = form->findChild<QComboBox*>(QStringLiteral("cycle"))->currentData().toString();
    s.next_run_date = form->findChild<QDateEdit*>(QStringLiteral("nextDate"))->date().toString(Qt::ISODate);
    s.currency = dialog.currency();
    s.notes = service;
    DocumentLineItem line;
    line.name = service;
    line.unit = QStringLiteral("service");
    line.quantity = 1;
    line.unit_price = form->findChild<QDoubleSpinBox*>(QStringLiteral("netAmount"))->value();
    line.discount_percent = 0;
    line.tax_rate = form->findChild<QDoubleSpinBox*>(QStringLiteral("taxRate"))->value();
    s.items = {line};
    if (!dialog.store().upsertRecurringSchedule(dialog.tenant(), s)) {
        RegisterDialog::showNotSaved(form, QString());
        return false;
    }
    dialog.refill();
    dialog.notify(QStringLiteral("Schedule Saved"), client + QStringLiteral(" · ") + s.frequency.toUpper());
    return true;
}

} // namespace zuvenika
