// The promotions composer: its widgets, the preview of characters, SMS units and recipients, the
// broadcast with its campaign record, and the MSpace credit check.
#include "pages/customers/CustomersPage.h"

#include "core/Clock.h"
#include "core/PermissionMatrix.h"
#include "services/integrations/IntegrationGateway.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/theme/IconFont.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace zuvenika {

namespace {

// Rounding under one cent does not make a customer a debtor: 0.005 stays out of the owing
// audience, 0.01 is in.
constexpr double kCampaignOwingAbove = 0.009;
// Used when the button is made and again when a broadcast ends, so the button returns to exactly
// the same words.
const QString kLaunchText = QStringLiteral("  Launch Promotion Broadcast");

// One broadcast, shared by the launch and every send's completion until the last has run.
struct CampaignBatch
{
    // Counts up with the replies and goes back to the store once, after the last of them.
    CampaignRecord record;
    int completed = 0;
    // Guarded because replies may arrive after the store object is gone.
    QPointer<VaultDatabase> store;
};

// The contact is tested before the audience: a customer who owes 500 but has no e-mail is left out
// of an e-mail campaign to debtors. SMS and WhatsApp both go by the phone. The preview and the
// launch share this test, so the count shown and the list sent to follow the same rule.
bool campaignQualifies(const Customer& c, double balance, const QString& channel, const QString& audience)
{
    const QString contact = channel == QLatin1String("email") ? c.email : c.phone;
    if (contact.trimmed().isEmpty())
        return false;
    if (audience == QLatin1String("owing"))
        return balance > kCampaignOwingAbove;
    if (audience == QLatin1String("loyalty"))
        return c.loyalty_points >= 1;
    if (audience == QLatin1String("tax_pin"))
        return !c.tax_id.trimmed().isEmpty();
    // The "all" audience ends here, as would any key not tested above.
    return true;
}

// The balances only where the audience asks for them: the other audiences do not read documents.
std::vector<double> campaignBalances(const VaultDatabase& db, const QString& tenantId, const QList<Customer>& all,
                                     const QString& audience)
{
    if (audience == QLatin1String("owing"))
        return db.computeCustomerDebtBalances(tenantId, all);
    // One zero per customer, so that callers can index the result by customer whether or not the
    // debts were read.
    return std::vector<double>(size_t(all.size()), 0.0);
}

void addTemplateTagButton(QGridLayout* row, int line, int column, const QString& text, const QString& inserts,
                          QPlainTextEdit* editor, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("TableActionBtn"));
    button->setCursor(Qt::PointingHandCursor);
    // The editor is the context of the connection, so the click does nothing once the editor is
    // destroyed. The tag goes in at the cursor, replacing a selection, and the focus returns to
    // the editor so that typing can go on.
    QObject::connect(button, &QPushButton::clicked, editor, [editor, inserts] {
        editor->textCursor().insertText(inserts);
        editor->setFocus();
    });
    row->addWidget(button, line, column);
}

// A broadcast as it goes on record before its first send.
CampaignRecord newCampaignRecord(const QString& tenantId, const QString& title, const QString& channel,
                                 const QString& audience, const QString& message, int recipients)
{
    CampaignRecord record;
    record.id = VaultCore::newUuid();
    record.tenant_id = tenantId;
    record.title = title;
    record.channel = channel;
    record.audience = audience;
    record.message = message;
    // The broadcast counts as finished when this many replies are in, so it must equal the number
    // of sends started.
    record.total_recipients = recipients;
    // Stays "sending" on file until the last reply sets the final status.
    record.status = QStringLiteral("sending");
    // UTC in ISO form, the shape that the campaigns table cuts down to date and minutes.
    record.created_at = Clock::nowUtc().toString(Qt::ISODate);
    return record;
}

} // namespace

QHBoxLayout* CustomersPage::buildComposerHeader(QWidget* content)
{
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Compose Customer Promotion"), content);
    title->setObjectName(QStringLiteral("SectionTitle"));
    // Shows a dash until the first credit check is started; checkMSpaceCredits() writes its
    // progress and result here.
    creditBalanceLabel = new QLabel(QStringLiteral("MSpace Credits: —"), content);
    creditBalanceLabel->setObjectName(QStringLiteral("Caption"));
    balanceButton = new QPushButton(QStringLiteral("  Balance"), content);
    balanceButton->setObjectName(QStringLiteral("TableActionBtn"));
    balanceButton->setIcon(IconFont::icon(0xF021, QColor(QStringLiteral("#4F46E5")), 11));
    balanceButton->setCursor(Qt::PointingHandCursor);
    connect(balanceButton, &QPushButton::clicked, this, &CustomersPage::checkMSpaceCredits);
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(creditBalanceLabel);
    header->addWidget(balanceButton);
    return header;
}

QFormLayout* CustomersPage::buildCampaignForm(QWidget* content)
{
    auto* form = new QFormLayout;
    form->setVerticalSpacing(9);
    campaignTitle = new QLineEdit(content);
    campaignTitle->setObjectName(QStringLiteral("CampaignTitle"));
    campaignTitle->setPlaceholderText(QStringLiteral("e.g. Month-End Flash Offer — 15% Off"));
    IconFont::attachLeadingIcon(campaignTitle, 0xF02B, QColor(QStringLiteral("#64748B")));
    campaignChannel = new QComboBox(content);
    campaignChannel->setObjectName(QStringLiteral("CampaignChannel"));
    // The second argument is the key that campaignQualifies() and dispatchCampaign() compare with.
    // The visible text can be reworded freely, but a changed key must be changed there too.
    campaignChannel->addItem(QStringLiteral("MSpace Bulk SMS (Direct to Phone)"), QStringLiteral("sms"));
    campaignChannel->addItem(QStringLiteral("WhatsApp Broadcast (Cloud API / Web)"), QStringLiteral("whatsapp"));
    campaignChannel->addItem(QStringLiteral("Promotional Email"), QStringLiteral("email"));
    campaignAudience = new QComboBox(content);
    campaignAudience->setObjectName(QStringLiteral("CampaignAudience"));
    // These keys are also stored in the campaign record as its audience, so new wording belongs in
    // the first argument only.
    campaignAudience->addItem(QStringLiteral("All Reachable Customers"), QStringLiteral("all"));
    campaignAudience->addItem(QStringLiteral("Customers Owing Credit ('Deni')"), QStringLiteral("owing"));
    campaignAudience->addItem(QStringLiteral("Loyalty Members (Has Points)"), QStringLiteral("loyalty"));
    campaignAudience->addItem(QStringLiteral("Corporate / Tax-PIN Customers Only"), QStringLiteral("tax_pin"));
    form->addRow(QStringLiteral("Campaign Title:"), campaignTitle);
    form->addRow(QStringLiteral("Delivery Channel:"), campaignChannel);
    form->addRow(QStringLiteral("Target Audience:"), campaignAudience);
    return form;
}

// Needs campaignMessage to exist already, since each button keeps that pointer as the editor it
// writes to.
QGridLayout* CustomersPage::buildTemplateTags(QWidget* content)
{
    // The tags wrap onto a second line: five of them do not fit beside their caption in the
    // composer's width.
    auto* tags = new QGridLayout;
    tags->setHorizontalSpacing(6);
    tags->setVerticalSpacing(6);
    auto* tagCaption = new QLabel(QStringLiteral("Insert Tag:"), content);
    tagCaption->setObjectName(QStringLiteral("Caption"));
    tags->addWidget(tagCaption, 0, 0);
    // The button's caption, then what it inserts. {balance} and {points} are replaced by
    // dispatchCampaign() under exactly this spelling. The opt-out sentence starts with a space so
    // that it can follow the message directly.
    const std::pair<QString, QString> tagTexts[] = {
        {QStringLiteral("+ {first_name}"), QStringLiteral("{first_name}")},
        {QStringLiteral("+ {balance}"), QStringLiteral("{balance}")},
        {QStringLiteral("+ {points}"), QStringLiteral("{points}")},
        {QStringLiteral("+ {shop}"), QStringLiteral("{shop}")},
        {QStringLiteral("+ Opt-Out"), QStringLiteral(" Reply feedback or STOP*456*9*5# to opt out.")}};
    int tagIndex = 0;
    for (const auto& [text, inserts] : tagTexts) {
        addTemplateTagButton(tags, tagIndex / 3, 1 + tagIndex % 3, text, inserts, campaignMessage, content);
        ++tagIndex;
    }
    // The empty column after the tags takes the spare width, so the buttons stay together on the
    // left.
    tags->setColumnStretch(4, 1);
    return tags;
}

// Puts the composer together in two parts: a scrolling area with the form, tags and message, and a
// fixed footer with the metrics and the launch button. The order of creation matters, as the tags
// need the editor and the signals are connected only when every widget they reach exists.
QFrame* CustomersPage::buildComposerCard(QWidget* parent)
{
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("Card"));
    card->setMinimumWidth(420);
    auto* outer = new QVBoxLayout(card);
    outer->setSpacing(11);
    outer->setContentsMargins(0, 0, 0, 0);
    // On a short screen the composer scrolls rather than squeezing the message editor.
    auto* scroll = new QScrollArea(card);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content takes the width of the viewport, so with the horizontal bar switched off the
    // card itself has to be wide enough; its minimum is set at the end for that reason.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("ComposerContent"));
    content->setAttribute(Qt::WA_TranslucentBackground);
    content->setStyleSheet(QStringLiteral("#ComposerContent { background: transparent; }"));
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(20, 18, 20, 0);
    layout->setSpacing(11);

    layout->addLayout(buildComposerHeader(content));

    layout->addLayout(buildCampaignForm(content));

    // Made before the tag buttons, which write into it, although it is laid out below them.
    campaignMessage = new QPlainTextEdit(content);
    campaignMessage->setObjectName(QStringLiteral("CampaignMessage"));
    campaignMessage->setPlaceholderText(QStringLiteral(
        "Hello {first_name}, enjoy special savings this week at {shop}! Visit us today or reply to this SMS with "
        "your order or feedback."));
    campaignMessage->setMinimumHeight(110);

    layout->addLayout(buildTemplateTags(content));
    layout->addWidget(campaignMessage, 1);

    // The metrics and the launch stay in view below what scrolls.
    auto* footer = new QVBoxLayout;
    footer->setContentsMargins(20, 0, 20, 18);
    footer->setSpacing(11);
    outer->addLayout(footer);
    // Stands only until the first recount or keystroke writes the real figures.
    campaignMetrics = new QLabel(QStringLiteral("0 characters · 1 SMS unit · 0 recipients"), card);
    campaignMetrics->setObjectName(QStringLiteral("Caption"));
    campaignMetrics->setWordWrap(true);
    footer->addWidget(campaignMetrics);

    launchButton = new QPushButton(kLaunchText, card);
    launchButton->setObjectName(QStringLiteral("PrimaryBtn"));
    launchButton->setIcon(IconFont::icon(0xF1D8, Qt::white, 14));
    launchButton->setMinimumHeight(40);
    launchButton->setCursor(Qt::PointingHandCursor);
    footer->addWidget(launchButton);

    connect(campaignMessage, &QPlainTextEdit::textChanged, this, &CustomersPage::updateCampaignPreviewMetrics);
    // Connected after the boxes were filled: adding the first item already changes the current
    // index and would start a read of the store during the build. A new channel or audience counts
    // from a fresh read, since the last refresh may be behind.
    connect(campaignChannel, &QComboBox::currentIndexChanged, this, [this] { recountCampaignRecipients(true); });
    connect(campaignAudience, &QComboBox::currentIndexChanged, this, [this] { recountCampaignRecipients(true); });
    connect(launchButton, &QPushButton::clicked, this, &CustomersPage::launchPromotionalCampaign);
    // Never narrower than what it holds: the scroll area is there for the height only.
    card->setMinimumWidth(
        std::max(420, content->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width()));
    return card;
}

// Counts who would receive the message as the composer stands. With freshRead it reads the
// customers now, and their debts only for the owing audience; without it, it uses the lists of the
// rebuild that calls it. It does nothing while the composer has not been built.
void CustomersPage::recountCampaignRecipients(bool freshRead)
{
    if (!db || !campaignChannel || !campaignAudience)
        return;
    const QString channel = campaignChannel->currentData().toString();
    const QString audience = campaignAudience->currentData().toString();
    int count = 0;
    if (freshRead) {
        const QString tenantId = core->currentTenantId();
        const QList<Customer> all = core->getCustomers(tenantId);
        const std::vector<double> owed = campaignBalances(*db, tenantId, all, audience);
        for (int i = 0; i < all.size(); ++i)
            count += campaignQualifies(all.at(i), owed[size_t(i)], channel, audience) ? 1 : 0;
    } else {
        // The refresh has just read the customers and their debts.
        for (int i = 0; i < customers.size(); ++i)
            count += campaignQualifies(customers.at(i), i < int(balances.size()) ? balances[size_t(i)] : 0.0, channel,
                                       audience)
                         ? 1
                         : 0;
    }
    // Kept in the page so that typing can update the metrics without counting customers again.
    campaignRecipients = count;
    updateCampaignPreviewMetrics();
}

void CustomersPage::updateCampaignPreviewMetrics()
{
    if (!db || !campaignMessage || !campaignMetrics)
        return;
    // Counts the message as typed, with its tags not yet filled in, so the text a customer
    // receives can be longer or shorter than the preview says.
    const qsizetype characters = campaignMessage->toPlainText().size();
    if (campaignChannel->currentData().toString() == QLatin1String("sms")) {
        // Rounds up to whole units of 160 characters, with one as the least: 0 and 160 characters
        // give 1, 161 give (161 + 159) / 160 = 2. For 200 recipients those 2 units make 400 in
        // total, multiplied in 64 bits.
        const qsizetype units = std::max<qsizetype>(1, (characters + 159) / 160);
        campaignMetrics->setText(
            QStringLiteral("%1 characters · %2 SMS unit(s) per recipient · %3 target customer(s) (%4 total SMS units)")
                .arg(characters)
                .arg(units)
                .arg(campaignRecipients)
                .arg(qint64(campaignRecipients) * units));
    } else {
        campaignMetrics->setText(QStringLiteral("%1 characters · %2 target customer(s) via %3")
                                     .arg(characters)
                                     .arg(campaignRecipients)
                                     .arg(campaignChannel->currentText()));
    }
}

// Takes a broadcast from the composer to the first send. The checks run from cheap to costly
// (right, message, recipients, SMS keys), then the user confirms, the right is tested again, the
// record is stored, and only then does dispatchCampaign() start. Each early return leaves the
// composer's text as it was.
void CustomersPage::launchPromotionalCampaign()
{
    ensureBuilt();
    if (!db || !gateway)
        return;
    // Asked anew rather than taken from the last refresh, because this is a public slot and does
    // not depend on the button being enabled.
    if (levelOf("customers.campaigns") < 2) {
        UiKit::showToast(this, QStringLiteral("Restricted"), QStringLiteral("Your role cannot send promotional broadcasts."),
                         true);
        return;
    }
    QString title = campaignTitle->text().trimmed();
    if (title.isEmpty())
        title = QStringLiteral("Customer Promotion — %1").arg(Clock::today().toString(QStringLiteral("dd MMM yyyy")));
    // Trimmed first, so a message of blanks or empty lines counts as empty.
    const QString message = campaignMessage->toPlainText().trimmed();
    if (message.isEmpty()) {
        UiKit::showToast(this, QStringLiteral("Empty Message"),
                         QStringLiteral("Write your promotional message before launching."), true);
        return;
    }
    const QString tenantId = core->currentTenantId();
    const QString channel = campaignChannel->currentData().toString();
    const QString channelText = campaignChannel->currentText();
    const QString audience = campaignAudience->currentData().toString();

    const QList<Customer> all = core->getCustomers(tenantId);
    // Read for every audience, unlike in the preview: any message may contain {balance}, and zeros
    // would then be sent to customers as their debt.
    const std::vector<double> owed = core->computeCustomerDebtBalances(tenantId, all);
    QList<Customer> recipients;
    std::vector<double> recipientBalances;
    for (int i = 0; i < all.size(); ++i)
        if (campaignQualifies(all.at(i), owed[size_t(i)], channel, audience)) {
            // Both lists grow in the same step, which keeps each balance at the index of its
            // recipient for the dispatch.
            recipients.append(all.at(i));
            recipientBalances.push_back(owed[size_t(i)]);
        }
    if (recipients.isEmpty()) {
        UiKit::showToast(this, QStringLiteral("No Matching Recipients"),
                         QStringLiteral("Add customer phone numbers or emails in the Directory first."), true);
        return;
    }
    // Asked only once there is someone to send to, and only for SMS; the other channels do not use
    // these keys.
    if (channel == QLatin1String("sms") && !campaignSmsKeysSet())
        return;
    QMessageBox confirm(QMessageBox::Question, QStringLiteral("Confirm Promotional Broadcast"),
                        QStringLiteral("Send \"%1\" via %2 to %3 customer(s) now?")
                            .arg(title, channelText)
                            .arg(recipients.size()),
                        QMessageBox::Yes | QMessageBox::Cancel, this);
    confirm.setObjectName(QStringLiteral("ConfirmBroadcastBox"));
    // The title is typed by the user, so it is shown as plain text and any markup in it stays
    // visible as typed.
    confirm.setTextFormat(Qt::PlainText);
    if (confirm.exec() != QMessageBox::Yes)
        return;
    // The answer may have come after a sign-out or a change of role.
    if (!db || !core->isOpen() || levelOf("customers.campaigns") < 2)
        return;

    const CampaignRecord record =
        newCampaignRecord(tenantId, title, channel, audience, message, int(recipients.size()));
    QString error;
    // Nothing leaves unless the broadcast is on record.
    if (!core->upsertCampaign(record, nullptr, &error)) {
        // The running count has not been raised yet, so the button stays usable and the launch can
        // be tried again with the same text.
        RegisterDialog::showNotSaved(this, error);
        return;
    }
    // Raised, and the button changed, before the first send: a reply that came back during the
    // dispatch would lower the count and restore the button, and doing this afterwards would undo
    // that.
    ++broadcastsRunning;
    launchButton->setEnabled(false);
    launchButton->setText(QStringLiteral("  Dispatching Broadcast..."));
    dispatchCampaign(record, recipients, recipientBalances);
}

// Tests the username and the API key; the sender ID is not required here. The gateway must not be
// null, which the launch has checked.
bool CustomersPage::campaignSmsKeysSet()
{
    const MSpaceSmsConfig sms = gateway->loadMSpaceConfig();
    if (!sms.username.trimmed().isEmpty() && !sms.apiKey.trimmed().isEmpty())
        return true;
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Configure MSpace Bulk SMS Keys"),
                    QStringLiteral("Enter your MSpace Username, Sender ID, and API Key once in Settings so "
                                   "Bulk SMS sends directly.\n\nOpen SMS Settings now?"),
                    QMessageBox::Yes | QMessageBox::Cancel, this);
    ask.setObjectName(QStringLiteral("ConfigureSmsKeysBox"));
    if (ask.exec() == QMessageBox::Yes)
        emit openIntegrationsSettingsRequested();
    // False even when the user chose to open the settings: the launch ends here and has to be
    // started again once the keys are entered.
    return false;
}

// Starts one send per recipient and lets their replies finish the job. The record, the counters
// and the store pointer live in a shared batch held by every completion, so they last until the
// final reply whatever happens to the page. The two lists must be of equal length and in the same
// order.
void CustomersPage::dispatchCampaign(const CampaignRecord& record, const QList<Customer>& recipients,
                                     const std::vector<double>& recipientBalances)
{
    const QString money = currency();
    const QString shop = core->tenantConfig().name;
    auto batch = std::make_shared<CampaignBatch>();
    batch->store = db;
    batch->record = record;
    // The user may leave before the replies are in, so the completion reaches the page only
    // through this pointer.
    QPointer<CustomersPage> page(this);
    const auto completion = [page, batch](bool ok, const QString&, const QString&) {
        CampaignRecord& r = batch->record;
        // Each reply adds to one of the two counts. With three recipients and the replies good,
        // failed, good, the first two return below and the third closes the record with 2
        // delivered, 1 failed and the status "partial".
        ++(ok ? r.delivered_count : r.failed_count);
        // Relies on each send replying exactly once: the record is closed by the reply that brings
        // the count up to the total.
        if (++batch->completed < r.total_recipients)
            return;
        r.status = r.failed_count == 0     ? QStringLiteral("sent")
                   : r.delivered_count > 0 ? QStringLiteral("partial")
                                           : QStringLiteral("failed");
        // The record ends on file whether or not the page is still there.
        if (batch->store)
            batch->store->upsertCampaign(r);
        // From here on it is only about the widgets, which is why the record was stored first.
        if (!page)
            return;
        page->broadcastsRunning = std::max(0, page->broadcastsRunning - 1);
        page->launchButton->setText(kLaunchText);
        // The right is read again, as the role may have changed while the messages were going out.
        page->launchButton->setEnabled(page->broadcastsRunning == 0 && page->levelOf("customers.campaigns") >= 2);
        page->campaignTitle->clear();
        page->campaignMessage->clear();
        UiKit::showToast(page, r.delivered_count > 0 ? QStringLiteral("Promotion Dispatched")
                                                     : QStringLiteral("Broadcast Failed"),
                         QStringLiteral("Delivered: %1 · Failed: %2").arg(r.delivered_count).arg(r.failed_count),
                         r.delivered_count == 0);
    };
    const bool oneRecipient = recipients.size() == 1;
    // Tested before each turn of the loop, so that a gateway destroyed during one send is not used
    // for the next.
    QPointer<IntegrationGateway> sender(gateway);
    for (int i = 0; i < recipients.size() && sender; ++i) {
        const Customer& c = recipients.at(i);
        // Starts from the stored message for each customer, so one customer's name or balance
        // never carries over into the next text.
        QString text = IntegrationGateway::renderMessageTemplate(record.message, c.name, shop);
        // The debt as read when the launch began, before the confirmation, written in the tenant's
        // currency as on the rest of the page.
        text.replace(QStringLiteral("{balance}"), moneyText(money, recipientBalances[size_t(i)]));
        text.replace(QStringLiteral("{points}"), QString::number(c.loyalty_points));
        // The phone serves the first two channels. What is neither SMS nor WhatsApp goes out as
        // e-mail, the only channel that also passes on the campaign title.
        if (record.channel == QLatin1String("sms"))
            sender->sendSms(c.phone, text, completion);
        else if (record.channel == QLatin1String("whatsapp"))
            sender->sendWhatsApp(c.phone, text, oneRecipient, completion);
        else
            sender->sendEmail(c.email, record.title, text, completion);
    }
}

// Asks for the balance and returns at once; the label says that a check is running until the reply
// replaces it.
void CustomersPage::checkMSpaceCredits()
{
    if (!gateway)
        return;
    creditBalanceLabel->setText(QStringLiteral("Checking MSpace..."));
    QPointer<CustomersPage> page(this);
    gateway->checkMSpaceBalance([page](bool ok, const QString& balance, const QString& error) {
        // The reply may come after the page has been closed, when there is no label left to write
        // to.
        if (!page)
            return;
        if (ok) {
            page->creditBalanceLabel->setText(QStringLiteral("MSpace: ") + balance);
            UiKit::showToast(page, QStringLiteral("MSpace Connected"), QStringLiteral("Available SMS Balance: ") + balance);
        } else {
            // The label takes a fixed text for any failure; the reason given in the reply appears
            // in the toast.
            page->creditBalanceLabel->setText(QStringLiteral("MSpace not configured"));
            UiKit::showToast(page, QStringLiteral("MSpace Check"), error, true);
        }
    });
}

bool CustomersPage::campaignsRegisterOpens()
{
    // Without a store the level is 0, so the register is refused then as well.
    if (levelOf("customers.campaigns") > 0)
        return true;
    UiKit::showToast(this, QStringLiteral("Restricted"), QStringLiteral("Your current role cannot open this register."),
                     true);
    return false;
}

} // namespace zuvenika
