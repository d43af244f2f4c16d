// Messages to customers one at a time: the direct message of a directory row, and the overdue
// reminders of unpaid invoices and instalment plans, by SMS in one batch or by WhatsApp per row.
#include "pages/customers/CustomersPage.h"

#include "core/PermissionMatrix.h"
#include "services/integrations/IntegrationGateway.h"
#include "store/VaultCore.h"
#include "store/reports/DuePaymentReminder.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace zuvenika {

namespace {

QString reminderAmount(double amount)
{
    return QLocale(QLocale::English).toString(amount, 'f', 2);
}

// Overrides whatever enabled state the button had, so callers run it after their own setEnabled().
// The tooltip tells the user why the button is grey.
void markMessageReadOnly(QPushButton* button)
{
    button->setEnabled(false);
    button->setToolTip(QString::fromLatin1(UiKit::kViewOnlyButtonTip));
}

// The reminders dialog's title line with its batch button, and the guide under it.
QPushButton* addRemindersHeading(QDialog& dialog, QVBoxLayout* layout, size_t count, bool viewOnly)
{
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Overdue Credit (\"Deni\") & Lipa Pole Pole Reminders (%1 Active)")
                                 .arg(count),
                             &dialog);
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 800;"));
    auto* sendAll = new QPushButton(QStringLiteral("  Send Batch SMS to Selected"), &dialog);
    sendAll->setObjectName(QStringLiteral("PrimaryBtn"));
    sendAll->setIcon(IconFont::icon(0xF1D8, Qt::white, 13));
    sendAll->setCursor(Qt::PointingHandCursor);
    // With no reminders there is nothing to batch. The view-only step must follow this line: in
    // the other order, a count above zero would switch the button back on for a role that may only
    // read.
    sendAll->setEnabled(count > 0);
    if (viewOnly)
        markMessageReadOnly(sendAll);
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(sendAll);
    layout->addLayout(header);
    auto* intro = new QLabel(QStringLiteral("Review customers with unpaid Credit ('Deni') invoices or active Lipa Pole "
                                            "Pole installment balances. Send polite automated SMS reminders in batch "
                                            "or open a 1-click pre-filled WhatsApp message."),
                             &dialog);
    intro->setObjectName(QStringLiteral("PageSubtitle"));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    // The button is returned unconnected, because its click handler needs the reminders and the
    // ticks, which exist only in the calling dialog.
    return sendAll;
}

// Builds the empty grid; addReminderRow() fills it and relies on this column order: 0 send tick, 1
// customer, 2 source, 3 aging, 4 balance, 5 WhatsApp. Moving a column means changing the header
// labels, the resize modes below and the indexes used there together.
QTableWidget* remindersTable(QDialog& dialog, int rows)
{
    auto* table = new QTableWidget(rows, 6, &dialog);
    table->setObjectName(QStringLiteral("RemindersTable"));
    table->setHorizontalHeaderLabels({QStringLiteral("Send"), QStringLiteral("Customer & Phone"),
                                      QStringLiteral("Source / Ref"), QStringLiteral("Aging"),
                                      QStringLiteral("Balance Due"), QStringLiteral("1-Click WhatsApp")});
    UiKit::styleTable(table, 44);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    // Rows keep a fixed 44 pixels, so the widgets placed in columns 0 and 5 get a steady height;
    // with word wrap off, long text does not ask for taller rows. The customer column takes the
    // spare width.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(44);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(5, QHeaderView::ResizeToContents);
    return table;
}

// A reminder row's two controls: its send tick and its WhatsApp button.
struct ReminderRow
{
    // Both pointers are borrowed: the widgets belong to the table through their parents and die
    // with the dialog.
    QCheckBox* tick;
    QPushButton* whatsApp;
};

// Fills one row and hands back the two controls that the dialog has to read or connect. The caller
// must store the ticks in row order, since the batch send pairs tick i with reminder i.
ReminderRow addReminderRow(QTableWidget* table, int row, const DuePaymentReminder& r, bool viewOnly)
{
    // A phone of nothing but spaces counts as none. An unreachable customer is still listed, but
    // with the tick cleared and locked and the WhatsApp button off, so the balance stays visible
    // without a message being possible.
    const bool reachable = !r.customerPhone.trimmed().isEmpty();
    // A cell widget is stretched over its whole cell, so the tick sits in a plain container whose
    // layout can centre it. The table takes ownership of the container in setCellWidget().
    auto* cell = new QWidget(table);
    auto* cellLayout = new QHBoxLayout(cell);
    cellLayout->setContentsMargins(10, 0, 10, 0);
    auto* tick = new QCheckBox(cell);
    tick->setChecked(reachable);
    tick->setEnabled(reachable);
    cellLayout->addWidget(tick, 0, Qt::AlignCenter);
    table->setCellWidget(row, 0, cell);
    auto* who = new QTableWidgetItem(r.customerPhone.isEmpty() ? r.customerName + QStringLiteral(" (No Phone)")
                                                               : r.customerName + QStringLiteral(" · ")
                                                                     + r.customerPhone);
    who->setToolTip(who->text());
    table->setItem(row, 1, who);
    // Only the exact kind "lipa_pole_pole" gets the instalment label; every other value is shown
    // as a credit invoice, so a new kind would need its own case here.
    table->setItem(row, 2,
                   new QTableWidgetItem((r.kind == QLatin1String("lipa_pole_pole") ? QStringLiteral("LIPA POLE POLE · ")
                                                                                    : QStringLiteral("DENI INVOICE · "))
                                        + r.reference));
    // The date is shown as the text it arrives as, with no count of days worked out; a reminder
    // without one reads "Due Now".
    table->setItem(row, 3, new QTableWidgetItem(r.referenceDate.isEmpty() ? QStringLiteral("Due Now") : r.referenceDate));
    // The currency comes from the reminder itself, not from the page, so rows may differ: "KES"
    // with 1234.5 reads "KES 1,234.50".
    table->setItem(row, 4, new QTableWidgetItem(r.currency + u' ' + reminderAmount(r.balanceDue)));
    auto* whatsApp = new QPushButton(QStringLiteral("  WhatsApp"), table);
    whatsApp->setObjectName(QStringLiteral("TableActionBtn"));
    whatsApp->setIcon(IconFont::icon(0xF086, QColor(QStringLiteral("#059669")), 12));
    whatsApp->setCursor(Qt::PointingHandCursor);
    // Same order as for the batch button: reachability first, then the view-only lock, which must
    // have the last word.
    whatsApp->setEnabled(reachable);
    if (viewOnly)
        markMessageReadOnly(whatsApp);
    auto* whatsAppCell = new QWidget(table);
    auto* whatsAppLayout = new QHBoxLayout(whatsAppCell);
    whatsAppLayout->setContentsMargins(8, 5, 8, 5);
    whatsAppLayout->addWidget(whatsApp);
    table->setCellWidget(row, 5, whatsAppCell);
    return {tick, whatsApp};
}

// Close ends the dialog through reject(). The reminders dialog ignores the result of exec(), so
// closing has no effect beyond leaving; messages already handed to the gateway are not called
// back.
void addCloseRow(QDialog& dialog, QVBoxLayout* layout)
{
    auto* bottom = new QHBoxLayout;
    auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    bottom->addStretch(1);
    bottom->addWidget(close);
    layout->addLayout(bottom);
}

// Without the SMS settings nothing would leave: says so before anything is counted.
bool smsReady(IntegrationGateway& gateway, QWidget* over)
{
    // Loaded afresh at each call, so settings changed while the dialog is open count at the next
    // click. Username, sender id and API key must each hold more than spaces.
    const MSpaceSmsConfig sms = gateway.loadMSpaceConfig();
    if (sms.enabled && !sms.username.trimmed().isEmpty() && !sms.senderId.trimmed().isEmpty()
        && !sms.apiKey.trimmed().isEmpty())
        return true;
    // The switch decides which explanation is shown: switched off is reported first, even if
    // fields are blank as well, and the missing-settings text appears only when SMS is on.
    UiKit::showToast(over, QStringLiteral("SMS Not Configured"),
                     sms.enabled ? IntegrationGateway::mspaceSettingsMissingText()
                                 : IntegrationGateway::mspaceSwitchedOffText(),
                     true);
    return false;
}

// The two counts add up to the number of chosen reminders. "Handed" means the gateway did not
// refuse the message during the call; it does not mean the message was delivered.
struct ReminderSends
{
    int handed = 0;
    int refused = 0;
};

// A send the gateway refuses inside the call (an invalid number) never reached the SMS service:
// it is not counted as dispatched.
ReminderSends sendReminderSms(IntegrationGateway& gateway, const std::vector<DuePaymentReminder>& reminders,
                              const std::vector<size_t>& chosen)
{
    ReminderSends sent;
    // Each entry is an index into reminders, not a table row object, so the vector must be the one
    // the choice was made from.
    for (size_t i : chosen) {
        // The reply of a send that went out arrives after this loop: the flags outlive it.
        auto inCall = std::make_shared<bool>(true);
        auto refusedNow = std::make_shared<bool>(false);
        // The callback can run at two moments. During sendSms(), inCall is still true, so a
        // failure marks the send as refused. Later, inCall is false and the reply changes nothing,
        // because the counts have already been returned. A success during the call also leaves the
        // send as handed.
        gateway.sendSms(reminders[i].customerPhone, reminders[i].message,
                        [inCall, refusedNow](bool ok, const QString&, const QString&) {
                            if (*inCall && !ok)
                                *refusedNow = true;
                        });
        *inCall = false;
        // One counter goes up per message. With three chosen and one refused inside the call, the
        // result is handed 2 and refused 1; if one of the other two fails later, it still counts
        // as handed.
        ++(*refusedNow ? sent.refused : sent.handed);
    }
    return sent;
}

} // namespace

// Lets the user pick a channel and edit a prepared text, then hands a single message to the
// gateway. The work is in two halves: everything up to exec() builds the form, and everything
// after it rechecks the conditions and sends.
void CustomersPage::openDirectMessageDialog(const Customer& customer, const QString& channel)
{
    if (!gateway || !db || !campaignsRegisterOpens())
        return;
    // A level below 2 still opens the dialog for reading, with the send button locked. The
    // permission is asked again after the dialog closes.
    const bool viewOnly = levelOf("customers.campaigns") < 2;
    const QString shop = core->tenantConfig().name;

    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("DirectMessageDialog"));
    dialog.setWindowTitle(QStringLiteral("Send Message to ") + customer.name);
    dialog.setMinimumWidth(460);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);

    // Each entry carries a key as its data: "sms", "whatsapp" or "email". The choice of send call
    // at the end compares these keys, not the visible labels, so the labels can be reworded freely
    // but the keys cannot.
    auto* channels = new QComboBox(&dialog);
    channels->setObjectName(QStringLiteral("MessageChannel"));
    // One phone number serves both SMS and WhatsApp, so the two entries appear or vanish together.
    if (!customer.phone.isEmpty()) {
        channels->addItem(QStringLiteral("MSpace SMS (") + customer.phone + u')', QStringLiteral("sms"));
        channels->addItem(QStringLiteral("WhatsApp (") + customer.phone + u')', QStringLiteral("whatsapp"));
    }
    if (!customer.email.isEmpty())
        channels->addItem(QStringLiteral("Email (") + customer.email + u')', QStringLiteral("email"));
    // findData() gives -1 when the requested channel is not on offer, for example "email" for a
    // customer with no email address. The box then stays on its first entry.
    const int preselected = channels->findData(channel);
    if (preselected >= 0)
        channels->setCurrentIndex(preselected);
    auto* subject = new QLineEdit(QStringLiteral("Update from ") + shop, &dialog);
    subject->setObjectName(QStringLiteral("MessageSubject"));
    auto* body = new QPlainTextEdit(&dialog);
    body->setObjectName(QStringLiteral("MessageBody"));
    body->setMinimumHeight(100);
    // Both values go in through one arg() call, which replaces the markers in a single pass. A
    // "%2" inside a customer's name therefore stays as typed instead of being replaced by the
    // shop's name.
    body->setPlainText(QStringLiteral("Hello %1, thank you for shopping with %2! Let us know how we can assist you today.")
                           .arg(firstName(customer.name), shop));

    auto* form = new QFormLayout;
    form->setVerticalSpacing(9);
    form->addRow(QStringLiteral("Channel:"), channels);
    form->addRow(QStringLiteral("Subject (Email):"), subject);
    layout->addLayout(form);
    layout->addWidget(body, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* send = buttons->button(QDialogButtonBox::Ok);
    send->setText(QStringLiteral("Send Now"));
    send->setObjectName(QStringLiteral("PrimaryBtn"));
    if (viewOnly)
        markMessageReadOnly(send);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // exec() runs its own event loop, so the database and the gateway may have gone while the form
    // was open; both are tested again before use. The form's widgets can still be read, as the
    // dialog lives until this function returns.
    if (dialog.exec() != QDialog::Accepted || !db || !gateway)
        return;

    const QString key = channels->currentData().toString();
    const QString text = body->toPlainText().trimmed();
    // A text of only spaces is dropped without a notice, and nothing is sent.
    if (text.isEmpty())
        return;
    // Judged by the permissions active now, not by the viewOnly value taken when the dialog
    // opened.
    if (!UiKit::writeAllowed(core->activePermissions(), QStringLiteral("customers.campaigns"), this))
        return;
    // The reply may come after this function has returned and after the page is destroyed. The
    // callback therefore holds a guarded pointer, which turns null with the page, and its own copy
    // of the name instead of a reference to the customer.
    QPointer<CustomersPage> page(this);
    const QString name = customer.name;
    const auto done = [page, name](bool ok, const QString& message, const QString& error) {
        if (!page)
            return;
        if (ok)
            UiKit::showToast(page, QStringLiteral("Sent to ") + name, message);
        else
            UiKit::showToast(page, QStringLiteral("Delivery Notice"), error, true);
    };
    // The subject field is read for email alone; what was typed there is ignored for SMS and
    // WhatsApp.
    if (key == QLatin1String("sms"))
        gateway->sendSms(customer.phone, text, done);
    else if (key == QLatin1String("whatsapp"))
        gateway->sendWhatsApp(customer.phone, text, true, done);
    else
        gateway->sendEmail(customer.email, subject->text().trimmed(), text, done);
}

// Shows one row per reminder and offers two ways out: a WhatsApp message for a single row, which
// leaves the dialog open, and an SMS batch over the ticked rows, which closes it once something
// was handed over. The gateway is not needed to open the list; the two click handlers test it
// instead.
void CustomersPage::openBatchDebtRemindersDialog()
{
    if (!db || !core->isOpen() || !campaignsRegisterOpens())
        return;
    const bool viewOnly = levelOf("customers.campaigns") < 2;
    const QString tenantId = core->currentTenantId();
    // A snapshot taken once. The table rows, the ticks and the batch handler all index this same
    // vector, so it must not be reordered or changed while the dialog is up.
    const std::vector<DuePaymentReminder> reminders = core->buildDuePaymentReminders(tenantId);

    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("DebtRemindersDialog"));
    dialog.setWindowTitle(QStringLiteral("Overdue Deni & Lipa Pole Pole Reminders"));
    dialog.setMinimumSize(860, 520);
    // Opened roomier than its minimum, so a customer's name and phone fit on one line.
    dialog.resize(1060, 580);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    QPushButton* sendAll = addRemindersHeading(dialog, layout, reminders.size(), viewOnly);

    QTableWidget* table = remindersTable(dialog, int(reminders.size()));
    std::vector<QCheckBox*> ticks;
    ticks.reserve(reminders.size());
    QPointer<CustomersPage> page(this);
    for (int row = 0; row < int(reminders.size()); ++row) {
        const DuePaymentReminder& r = reminders[size_t(row)];
        const ReminderRow cells = addReminderRow(table, row, r, viewOnly);
        // Pushed once per row, in order, which keeps ticks[i] and reminders[i] about the same
        // customer.
        ticks.push_back(cells.tick);
        // The reminder is captured by value, so each button keeps its own copy of phone and
        // message. The dialog is the connection's context object, so the connection ends with it
        // and the reference to it is not used later.
        connect(cells.whatsApp, &QPushButton::clicked, &dialog, [this, page, r, &dialog] {
            if (!gateway
                || !UiKit::writeAllowed(core->activePermissions(), QStringLiteral("customers.campaigns"), &dialog))
                return;
            const QString name = r.customerName;
            // The reply handler uses the guarded page and the copied name, never the dialog,
            // because the dialog may be closed before the reply comes. A failure without an error
            // text is passed over silently.
            gateway->sendWhatsApp(r.customerPhone, r.message, true,
                                  [page, name](bool ok, const QString&, const QString& error) {
                                      if (!page)
                                          return;
                                      if (ok)
                                          UiKit::showToast(page, QStringLiteral("WhatsApp Opened"),
                                                           QStringLiteral("Reminder prepared for ") + name);
                                      else if (!error.isEmpty())
                                          UiKit::showToast(page, QStringLiteral("WhatsApp Notice"), error, true);
                                  });
        });
    }
    layout->addWidget(table, 1);
    addCloseRow(dialog, layout);

    // Capturing everything by reference works because the handler can run only inside exec()
    // below, while all these locals are alive.
    connect(sendAll, &QPushButton::clicked, &dialog, [&] {
        if (!gateway || !UiKit::writeAllowed(core->activePermissions(), QStringLiteral("customers.campaigns"), &dialog))
            return;
        // Gathers indexes instead of copies. The phone is tested again beside the tick, so a row
        // without a number cannot enter the batch even if its tick were set.
        std::vector<size_t> chosen;
        for (size_t i = 0; i < reminders.size(); ++i)
            if (ticks[i]->isChecked() && !reminders[i].customerPhone.trimmed().isEmpty())
                chosen.push_back(i);
        if (chosen.empty()) {
            UiKit::showToast(&dialog, QStringLiteral("No Recipients Selected"),
                             QStringLiteral("Tick at least one customer with a valid phone number."), true);
            return;
        }
        // Tested after the choice and before the first send, so unusable settings give one
        // explanation instead of a refusal per customer.
        if (!smsReady(*gateway, &dialog))
            return;
        const ReminderSends sent = sendReminderSms(*gateway, reminders, chosen);
        // When every number was refused, no audit event is written and the dialog stays open, so
        // the user can tick other rows.
        if (sent.handed == 0) {
            UiKit::showToast(&dialog, QStringLiteral("No Reminders Sent"),
                             QStringLiteral("None of the selected phone numbers is valid; nothing was sent."), true);
            return;
        }
        // The audit event and the toast title carry the handed count, not the ticked one. With
        // five ticked and one refused, both say 4, and the toast's text adds that 1 was not sent.
        core->appendSecurityAuditEvent(
            tenantId, QStringLiteral("debt_reminders_batch"), QStringLiteral("info"),
            QStringLiteral("Dispatched %1 overdue Deni / Lipa Pole Pole SMS reminder(s)").arg(sent.handed));
        // Shown on the page, since the dialog closes on the next step; the earlier notices are
        // shown on the dialog, which stays open after them.
        UiKit::showToast(this, QStringLiteral("%1 Reminder SMS Dispatched").arg(sent.handed),
                         sent.refused == 0 ? QStringLiteral("Sent via your configured SMS gateway.")
                                           : QStringLiteral("Sent via your configured SMS gateway; %1 not sent "
                                                            "(invalid phone number).")
                                                 .arg(sent.refused));
        dialog.accept();
    });
    dialog.exec();
}

} // namespace zuvenika
