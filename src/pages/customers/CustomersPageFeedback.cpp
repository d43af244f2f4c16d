// The feedback inbox's actions: logging a remark by hand, replying to an entry (saved before it is
// sent), and pulling the replies the cloud collected.
#include "pages/customers/CustomersPage.h"

#include "core/Clock.h"
#include "core/PermissionMatrix.h"
#include "services/integrations/IntegrationGateway.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// The timestamp format shared by created_at and replied_at. Qt::ISODate has no milliseconds, so
// two entries written within the same second carry equal text.
QString feedbackNow()
{
    return Clock::nowUtc().toString(Qt::ISODate);
}

// Derives the stored sentiment from the star rating: 4 and 5 give positive, 3 neutral, and
// whatever is lower gives issue. The form's box limits ratings to 1 to 5, so in practice issue
// means 1 or 2.
QString sentimentOfRating(int rating)
{
    if (rating >= 4)
        return QStringLiteral("positive");
    return rating == 3 ? QStringLiteral("neutral") : QStringLiteral("issue");
}

// Shared frame of both feedback dialogs. Constructing the layout with the dialog as parent
// installs it there, so callers just add to the returned pointer and must not set a second layout.
QVBoxLayout* feedbackDialogLayout(QDialog& dialog, const QString& title, int minimumWidth, const char* name)
{
    dialog.setObjectName(QString::fromLatin1(name));
    dialog.setWindowTitle(title);
    dialog.setMinimumWidth(minimumWidth);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    return layout;
}

} // namespace

// Records feedback by hand. The dialog opens for a view-only role as well, with Save disabled,
// whereas the customer editor refuses to open at all. The message is the one required input; name
// and phone may stay empty.
void CustomersPage::openLogFeedbackDialog()
{
    if (!db || !core->isOpen() || !campaignsRegisterOpens())
        return;
    const bool viewOnly = levelOf("customers.campaigns") < 2;
    QDialog dialog(this);
    QVBoxLayout* layout = feedbackDialogLayout(dialog, QStringLiteral("Log Customer Feedback"), 450, "LogFeedbackDialog");
    auto* form = new QFormLayout;
    form->setVerticalSpacing(9);
    auto* name = new QLineEdit(&dialog);
    name->setObjectName(QStringLiteral("FeedbackName"));
    name->setPlaceholderText(QStringLiteral("Customer name"));
    auto* phone = new QLineEdit(&dialog);
    phone->setObjectName(QStringLiteral("FeedbackPhone"));
    phone->setPlaceholderText(QStringLiteral("254 7XX XXX XXX"));
    auto* source = new QComboBox(&dialog);
    source->setObjectName(QStringLiteral("FeedbackSource"));
    // These texts double as stored values: currentText() goes straight into the entry's channel,
    // and replyChannelBox later compares that with "whatsapp". Rewording or translating an item
    // would change the data.
    source->addItems({QStringLiteral("sms"), QStringLiteral("whatsapp"), QStringLiteral("in_store"), QStringLiteral("email")});
    auto* rating = new TypedWholeBox(&dialog);
    rating->setObjectName(QStringLiteral("FeedbackRating"));
    rating->setRange(1, 5);
    // A rating left untouched is saved as 5, and therefore as positive.
    rating->setValue(5);
    form->addRow(QStringLiteral("Customer Name:"), name);
    form->addRow(QStringLiteral("Phone Number:"), phone);
    form->addRow(QStringLiteral("Source Channel:"), source);
    form->addRow(QStringLiteral("Rating (1–5):"), rating);
    layout->addLayout(form);
    auto* message = new QPlainTextEdit(&dialog);
    message->setObjectName(QStringLiteral("FeedbackMessage"));
    message->setPlaceholderText(QStringLiteral("Enter the customer's question, praise, or feedback..."));
    message->setMinimumHeight(90);
    layout->addWidget(message, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &dialog);
    QPushButton* save = buttons->button(QDialogButtonBox::Save);
    save->setObjectName(QStringLiteral("PrimaryBtn"));
    if (viewOnly) {
        save->setEnabled(false);
        // The tooltip tells a view-only user why the button is greyed out.
        save->setToolTip(QString::fromLatin1(UiKit::kViewOnlyButtonTip));
    }
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Runs when Save is pressed and closes the dialog only after the write has succeeded; a
    // missing message, a refused permission or a failed write leaves the typed text in place. The
    // by-reference captures hold because exec() blocks until the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        const QString text = message->toPlainText().trimmed();
        if (text.isEmpty()) {
            UiKit::showToast(&dialog, QStringLiteral("Missing Details"),
                             QStringLiteral("Enter the customer's feedback message."), true);
            return;
        }
        // The disabled button reflects the level at opening time; this check covers a change made
        // since then.
        if (!UiKit::writeAllowed(core->activePermissions(), QStringLiteral("customers.campaigns"), &dialog))
            return;
        CustomerFeedback entry;
        entry.id = VaultCore::newUuid();
        entry.tenant_id = core->currentTenantId();
        entry.customer_name = name->text().trimmed();
        // With no phone number here, a later reply to this entry can be recorded but not sent,
        // whichever channel is picked.
        entry.customer_phone = phone->text().trimmed();
        entry.channel = source->currentText();
        entry.rating = rating->value();
        // Derived from the rating just set on the entry, so that assignment has to come first.
        entry.sentiment = sentimentOfRating(entry.rating);
        entry.message = text;
        entry.created_at = feedbackNow();
        QString error;
        if (!core->upsertCustomerFeedback(entry, nullptr, &error)) {
            RegisterDialog::showNotSaved(&dialog, error);
            return;
        }
        dialog.accept();
    });
    if (dialog.exec() == QDialog::Accepted)
        UiKit::showToast(this, QStringLiteral("Feedback Logged"), QStringLiteral("Saved to Customer Feedback inbox."));
}

namespace {

// The feedback answered, above the reply.
QFrame* feedbackQuote(const CustomerFeedback& feedback, QWidget* parent)
{
    // The frame belongs to parent, and the labels inside belong to the frame, so nothing here
    // needs deleting by hand. An entry without name and phone from the sms channel is headed
    // "Customer (SMS) wrote:". Both values go into one arg() call, which fills the placeholders in
    // a single pass; with chained calls, a name containing "%2" would be taken for a placeholder
    // itself.
    auto* quote = new QFrame(parent);
    quote->setObjectName(QStringLiteral("SubtlePanel"));
    auto* quoteLayout = new QVBoxLayout(quote);
    quoteLayout->setContentsMargins(14, 10, 14, 10);
    // The customer's own words and name, never read as markup.
    auto* who = new QLabel(QStringLiteral("%1 (%2) wrote:")
                               .arg(feedback.customer_name.isEmpty() ? QStringLiteral("Customer") : feedback.customer_name,
                                    feedback.customer_phone.isEmpty() ? feedback.channel.toUpper()
                                                                      : feedback.customer_phone),
                           quote);
    who->setObjectName(QStringLiteral("FeedbackQuoteWho"));
    who->setTextFormat(Qt::PlainText);
    who->setStyleSheet(QStringLiteral("font-weight: 700;"));
    who->setWordWrap(true);
    auto* said = new QLabel(feedback.message, quote);
    said->setObjectName(QStringLiteral("FeedbackQuoteText"));
    // Without this, QLabel guesses the format from the text and could render a message that looks
    // like HTML.
    said->setTextFormat(Qt::PlainText);
    said->setWordWrap(true);
    quoteLayout->addWidget(who);
    quoteLayout->addWidget(said);
    return quote;
}

// How the reply goes: by the feedback's own channel where that is WhatsApp, else by SMS.
QComboBox* replyChannelBox(const CustomerFeedback& feedback, QWidget* parent)
{
    // Visible labels carry a short key as item data, and openReplyFeedbackDialog branches on that
    // key after the dialog closes. The index set for WhatsApp depends on the order of the items,
    // so a new one belongs at the end. Feedback from email or in_store stays on the first item,
    // SMS.
    auto* channel = new QComboBox(parent);
    channel->setObjectName(QStringLiteral("ReplyChannel"));
    channel->addItem(QStringLiteral("Send Reply via MSpace Bulk SMS"), QStringLiteral("sms"));
    channel->addItem(QStringLiteral("Send Reply via WhatsApp"), QStringLiteral("whatsapp"));
    channel->addItem(QStringLiteral("Record Internal Reply Note Only"), QStringLiteral("note"));
    if (feedback.channel == QLatin1String("whatsapp"))
        channel->setCurrentIndex(1);
    return channel;
}

// The reply as last saved, else a greeting by the customer's first name.
QString replyStart(const CustomerFeedback& feedback, const QString& first)
{
    // A saved reply comes back for editing, so opening an answered entry again does not start over
    // with the greeting.
    if (!feedback.reply_text.isEmpty())
        return feedback.reply_text;
    // For a first name of Amina the text starts "Hi Amina, thank you for your feedback! "; without
    // one it reads "Hi there". The trailing space lets the user type straight on.
    return QStringLiteral("Hi %1, thank you for your feedback! ").arg(first.isEmpty() ? QStringLiteral("there") : first);
}

} // namespace

// Works in two stages: the dialog's handler stores the reply, and once the dialog has closed the
// stored text goes out through the chosen channel. A failed send therefore never loses the reply,
// and a failed save never leads to a send.
void CustomersPage::openReplyFeedbackDialog(const CustomerFeedback& feedback)
{
    if (!db || !core->isOpen() || !campaignsRegisterOpens())
        return;
    const bool viewOnly = levelOf("customers.campaigns") < 2;
    QDialog dialog(this);
    QVBoxLayout* layout =
        feedbackDialogLayout(dialog, QStringLiteral("Reply to Customer Feedback"), 480, "ReplyFeedbackDialog");
    layout->addWidget(feedbackQuote(feedback, &dialog));

    QComboBox* channel = replyChannelBox(feedback, &dialog);
    layout->addWidget(channel);
    auto* reply = new QPlainTextEdit(&dialog);
    reply->setObjectName(QStringLiteral("ReplyText"));
    reply->setMinimumHeight(95);
    reply->setPlainText(replyStart(feedback, firstName(feedback.customer_name)));
    layout->addWidget(reply, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* send = buttons->button(QDialogButtonBox::Ok);
    // Qt reads a single ampersand in a button text as a shortcut marker; the doubled one shows as
    // one "&".
    send->setText(QStringLiteral("Send && Save Reply"));
    send->setObjectName(QStringLiteral("PrimaryBtn"));
    if (viewOnly) {
        send->setEnabled(false);
        send->setToolTip(QString::fromLatin1(UiKit::kViewOnlyButtonTip));
    }
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Carries the record out of the handler. It is filled only after a successful write, so what
    // is sent below is exactly what was stored.
    CustomerFeedback saved;
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        const QString text = reply->toPlainText().trimmed();
        if (text.isEmpty()) {
            UiKit::showToast(&dialog, QStringLiteral("Missing Details"), QStringLiteral("Enter the reply text."), true);
            return;
        }
        if (!UiKit::writeAllowed(core->activePermissions(), QStringLiteral("customers.campaigns"), &dialog))
            return;
        // Starting from a full copy keeps the id, the message, the rating and the rest of the
        // entry; just the reply and its time change.
        CustomerFeedback copy = feedback;
        copy.reply_text = text;
        copy.replied_at = feedbackNow();
        QString error;
        // On file as replied before anything is sent.
        if (!core->upsertCustomerFeedback(copy, nullptr, &error)) {
            RegisterDialog::showNotSaved(&dialog, error);
            return;
        }
        saved = copy;
        dialog.accept();
    });
    // On cancel nothing has been stored, so nothing is sent either.
    if (dialog.exec() != QDialog::Accepted)
        return;

    // The combo box can still be read here because the dialog is a local object that lives until
    // the function returns; closing merely hides it.
    const QString how = channel->currentData().toString();
    // Sending needs both a gateway and a phone number. When either is missing, a choice of SMS or
    // WhatsApp ends in the last branch, the same as an internal note.
    const bool canSend = gateway && !saved.customer_phone.isEmpty();
    // The answer from the gateway may arrive after the page is gone. The callbacks capture this
    // guarded pointer, which becomes null when the page is destroyed, instead of this, and return
    // early in that case.
    QPointer<CustomersPage> page(this);
    if (how == QLatin1String("sms") && canSend) {
        // Both outcomes lead to a toast. The failure one still says that the reply is saved, since
        // the record was written before the send, and adds the gateway's error text.
        gateway->sendSms(saved.customer_phone, saved.reply_text, [page](bool ok, const QString&, const QString& error) {
            if (!page)
                return;
            if (ok)
                UiKit::showToast(page, QStringLiteral("SMS Reply Sent"), QStringLiteral("Delivered via MSpace Bulk SMS."));
            else
                UiKit::showToast(page, QStringLiteral("Reply Saved (SMS Notice)"), error, true);
        });
    } else if (how == QLatin1String("whatsapp") && canSend) {
        // Follows the same pattern as SMS, except that the success toast shows the message the
        // gateway hands back.
        gateway->sendWhatsApp(saved.customer_phone, saved.reply_text, true,
                              [page](bool ok, const QString& message, const QString& error) {
                                  if (!page)
                                      return;
                                  if (ok)
                                      UiKit::showToast(page, QStringLiteral("WhatsApp Reply Ready"), message);
                                  else
                                      UiKit::showToast(page, QStringLiteral("Reply Saved"), error, true);
                              });
    } else {
        // Reached for the note option and also when a send was chosen but is not possible. The
        // reply is on file by now, so the toast speaks of recording, not of sending.
        UiKit::showToast(this, QStringLiteral("Reply Recorded"), QStringLiteral("Customer feedback marked as replied."));
    }
}

// Asks the gateway to fetch replies and reports the result when its callback runs. Without a
// gateway it does nothing and shows no message.
void CustomersPage::syncFeedbackInbox()
{
    if (!gateway)
        return;
    QPointer<CustomersPage> page(this);
    gateway->pullInboundFeedbackFromCloud([page](int imported) {
        if (!page)
            return;
        // Comes before the result is examined, so the page is reloaded after a failed pull as
        // well.
        page->refresh();
        // The callback's number is either this failure marker or a count, so the marker must be
        // ruled out before the number is treated as a count. After that, 3 gives "Imported 3 new
        // customer reply(s)." and 0 gives "Inbox is up to date."
        if (imported == IntegrationGateway::kFeedbackPullFailed) {
            UiKit::showToast(page, QStringLiteral("Inbox Sync Failed"),
                             QStringLiteral("The cloud inbox could not be reached; nothing was imported."), true);
            return;
        }
        UiKit::showToast(page, QStringLiteral("Feedback Inbox Synced"),
                         imported > 0 ? QStringLiteral("Imported %1 new customer reply(s).").arg(imported)
                                      : QStringLiteral("Inbox is up to date."));
    });
}

} // namespace zuvenika
