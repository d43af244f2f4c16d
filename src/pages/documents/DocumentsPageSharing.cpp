// Row actions that send a document out: fiscal signing, sharing by SMS, WhatsApp or e-mail, the
// PDF file and printing. Nothing claims more than happened: a link opened for sending by hand is
// reported as opened, a file as saved only once it was written whole.
#include "pages/documents/DocumentsPage.h"

#include "core/MoneyText.h"
#include "services/fiscal/FiscalDeviceManager.h"
#include "services/fiscal/FiscalSignResult.h"
#include "services/hardware/HardwareManager.h"
#include "services/hardware/HardwareRoleConfig.h"
#include "services/hardware/SpooledJob.h"
#include "services/integrations/IntegrationGateway.h"
#include "services/printing/PdfReceiptPrinter.h"
#include "services/reports/TypesetReportEngine.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/customers/Customer.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"
#include "store/settings/SettingKeys.h"
#include "store/settings/TenantConfig.h"
#include "ui/FileQuestion.h"
#include "ui/StatusWords.h"
#include "ui/UiKit.h"
#include "ui/printing/PrintOutcomeNotice.h"
#include "ui/theme/IconFont.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

namespace zuvenika {

namespace {

// Statements are typeset from the ledger instead of printed from the document's own fields, so PDF
// export and printing branch on this first.
bool isStatement(const FinancialDocument& d)
{
    return d.doc_type == QLatin1String("financial_statement");
}

// The condition for rereadForAction() when the document only has to be in the store still,
// whatever its status.
bool exists(const FinancialDocument&)
{
    return true;
}

// The footer text kept in the settings, with a standard thank-you when none is stored.
QString footerOf(const VaultDatabase* store)
{
    return store->getSecret(SettingKeys::receiptFooter, QStringLiteral("Thank you for your business!"));
}

// Everything that differs between the ways of sharing, apart from the gateway call itself. A new
// channel needs a row in kChannels and a branch in shareDocViaChannel(), whose last branch
// otherwise treats it as e-mail.
struct ShareChannel
{
    // Travels as the menu action's data and is looked up again by channelOf().
    const char* key;
    const char* menuText;
    char32_t glyph;
    unsigned colour;
    const char* askTitle;
    const char* askLabel;
    const char* sentTitle;
    const char* failedTitle;
    const char* openedTitle;  // the gateway opened a link for sending by hand
    // Compared with the start of the gateway's confirmation, so it has to follow that wording
    // exactly; otherwise an opened link is announced as sent. Null for a channel that has no such
    // case.
    const char* openedPrefix; // how the gateway words that
};

constexpr ShareChannel kChannels[] = {
    {"sms", "Send via MSpace SMS", 0xF4AD, 0x4F46E5, "Send via MSpace SMS", "Recipient Phone Number:", "SMS Sent",
     "SMS Failed", nullptr, nullptr},
    {"whatsapp", "Send via WhatsApp", 0xF086, 0x10B981, "Send via WhatsApp", "Recipient WhatsApp Number:",
     "WhatsApp Sent", "WhatsApp Failed", "WhatsApp Opened", "Opened in WhatsApp"},
    {"email", "Send via Email", 0xF0E0, 0x6366F1, "Send via Email", "Recipient Email Address:", "Email Sent",
     "Email Failed", "Email Opened", "Opened in Mail App"},
};

// The result points into the constant table, so it stays valid for answers that arrive later. An
// unknown key gives null, which shareDocViaChannel() treats as nothing to do.
const ShareChannel* channelOf(const QString& key)
{
    for (const ShareChannel& c : kChannels)
        if (key == QLatin1String(c.key))
            return &c;
    return nullptr;
}

} // namespace

// Signs the stored record, not the copy held by the row button, so changes made since the row was
// drawn are included. The outcome arrives through the callback, and the page is refreshed only on
// success.
void DocumentsPage::signDocWithFiscal(const FinancialDocument& shown)
{
    if (!fiscalManager || !db)
        return;
    FinancialDocument doc;
    // When this fails, the user has already been told and the page refreshed.
    if (!rereadForAction(shown, &doc, exists))
        return;
    QString pin;
    const QString name = doc.customer_name.trimmed();
    if (!name.isEmpty()) {
        // The tax number comes from the customer list, matched by name without regard to case or
        // outer spaces: " Acme Ltd" finds "ACME LTD". The first match decides, and without one the
        // pin stays empty.
        for (const Customer& c : core->getCustomers(core->currentTenantId())) {
            if (!c.name.trimmed().isEmpty() && c.name.trimmed().compare(name, Qt::CaseInsensitive) == 0) {
                pin = c.tax_id;
                break;
            }
        }
    }
    // The answer may come after the page has been closed; the QPointer is null by then and the
    // callback does nothing. The number is copied for the same reason, as doc is local to this
    // call.
    QPointer<DocumentsPage> page(this);
    const QString number = doc.doc_number;
    fiscalManager->signDocument(doc, pin, true, [page, number](const FiscalSignResult& result) {
        if (!page)
            return;
        if (result.success) {
            page->refresh();
            UiKit::showToast(page, result.fiscalRegime + QStringLiteral(" Signed — ") + number,
                             QStringLiteral("Control Code: ") + result.controlCode);
        } else {
            UiKit::showToast(page, QStringLiteral("Fiscal Signing Notice"), result.message, true);
        }
    });
}

// exec() blocks until the menu closes, so the menu can live on the stack and doc can be used
// directly afterwards. Dismissing the menu returns null and nothing is sent.
void DocumentsPage::openShareMenu(const FinancialDocument& doc, QPushButton* button)
{
    QMenu menu(button ? static_cast<QWidget*>(button) : this);
    menu.setObjectName(QStringLiteral("ShareMenu"));
    for (const ShareChannel& c : kChannels) {
        QAction* action = menu.addAction(IconFont::icon(c.glyph, QColor(QRgb(c.colour)), 13), QString::fromLatin1(c.menuText));
        action->setData(QString::fromLatin1(c.key));
    }
    // Directly below the button's left edge, or at the page's top left corner when there is no
    // button.
    const QPoint at = button ? button->mapToGlobal(QPoint(0, button->height())) : mapToGlobal(QPoint(0, 0));
    if (QAction* chosen = menu.exec(at))
        shareDocViaChannel(doc, chosen->data().toString());
}

// Looks the document up again, finds a recipient and hands over to the gateway. SMS and WhatsApp
// carry the short message; e-mail carries the document itself as HTML.
void DocumentsPage::shareDocViaChannel(const FinancialDocument& shown, const QString& key)
{
    const ShareChannel* channel = channelOf(key);
    if (!integrationGateway || !db || !channel)
        return;
    // Starts from the row's copy, which the lookup is given to overwrite with the stored record.
    FinancialDocument doc = shown;
    core->findDocument(core->currentTenantId(), shown.local_uuid.isEmpty() ? shown.id : shown.local_uuid, &doc);
    const TenantConfig tenant = core->tenantConfig();
    // All six values go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, a customer name containing "%2" would be filled in by the next value.
    const QString message =
        QStringLiteral("Hello %1, here is your %2 %3 from %4 for %5 (%6). Thank you!")
            .arg(doc.customer_name.trimmed().isEmpty() ? QStringLiteral("Customer") : doc.customer_name,
                 documentTypeBanner(doc.doc_type), doc.doc_number, tenant.name,
                 moneyText(doc.grand_total, {.currency = doc.currency}), StatusWords::of(doc.status).toUpper());
    const bool email = key == QLatin1String("email");
    QString recipient = (email ? doc.customer_email : doc.customer_phone).trimmed();
    // Only a document without a stored address or phone number asks for one. Cancelling or leaving
    // the field blank sends nothing.
    if (recipient.isEmpty()) {
        bool ok = false;
        recipient = QInputDialog::getText(this, QString::fromLatin1(channel->askTitle),
                                          QString::fromLatin1(channel->askLabel), QLineEdit::Normal, QString(), &ok)
                        .trimmed();
        if (!ok || recipient.isEmpty())
            return;
    }
    QPointer<DocumentsPage> page(this);
    // Shared by the three channels. A confirmation starting with "Opened in WhatsApp" is titled
    // "WhatsApp Opened", any other successful WhatsApp answer "WhatsApp Sent". SMS has no prefix,
    // so the null test keeps startsWith() from being reached.
    auto done = [page, channel](bool ok, const QString& confirmation, const QString& error) {
        if (!page)
            return;
        if (!ok) {
            UiKit::showToast(page, QString::fromLatin1(channel->failedTitle), error, true);
            return;
        }
        const bool opened = channel->openedPrefix && confirmation.startsWith(QLatin1String(channel->openedPrefix));
        UiKit::showToast(page, QString::fromLatin1(opened ? channel->openedTitle : channel->sentTitle), confirmation);
    };
    if (key == QLatin1String("sms")) {
        integrationGateway->sendSms(recipient, message, done);
    } else if (key == QLatin1String("whatsapp")) {
        integrationGateway->sendWhatsApp(recipient, message, true, done);
    } else {
        const QString html = PdfReceiptPrinter::buildHtml(
            doc, tenant, footerOf(db), false, PdfReceiptPrinter::shouldShowPoweredByFooter(core), QString());
        integrationGateway->sendEmail(recipient, doc.doc_number + QStringLiteral(" from ") + tenant.name, html,
                                      done);
    }
}

// Statements are rebuilt and saved by exportStatementPdf(); other documents are rendered here. The
// success notice depends on the exporter's answer, and an empty path means that the user
// cancelled.
void DocumentsPage::exportDocPdf(const FinancialDocument& doc)
{
    if (!db)
        return;
    if (isStatement(doc)) {
        exportStatementPdf(storedStatementReport(doc), doc.doc_number + QStringLiteral(".pdf"), this,
                           QStringLiteral("Statement PDF saved"));
        return;
    }
    const QString path = askPdfPath(this, QStringLiteral("Save PDF"), doc.doc_number + QStringLiteral(".pdf"));
    if (path.isEmpty())
        return;
    const HardwareRoleConfig config = hardwareManager ? hardwareManager->loadConfig() : HardwareRoleConfig();
    // Only receipts follow the configured roll width, with 80mm when none is set; the other types
    // use a4. A receipt set to 58mm is therefore exported as thermal, an invoice never is.
    const QString paper = doc.doc_type == QLatin1String("receipt")
        ? (config.receipt_paper_width.isEmpty() ? QStringLiteral("80mm") : config.receipt_paper_width)
        : QStringLiteral("a4");
    const bool thermal = paper == QLatin1String("80mm") || paper == QLatin1String("58mm");
    if (!PdfReceiptPrinter::exportToPdf(doc, core->tenantConfig(), footerOf(db), thermal, path,
                                        PdfReceiptPrinter::shouldShowPoweredByFooter(core), paper)) {
        UiKit::showToast(this, QStringLiteral("File not saved"), path, true);
        return;
    }
    UiKit::showToast(this, QStringLiteral("PDF saved"), path);
}

void DocumentsPage::printDoc(const FinancialDocument& doc)
{
    if (!db)
        return;
    if (isStatement(doc)) {
        printStatement(storedStatementReport(doc), this);
        return;
    }
    // Identifies the document in the reprint record. Without a local_uuid, id and number are
    // joined, so id "17" with number "INV-4" gives "17INV-4". The same key must reach both
    // mayPrint() and remember().
    const QString key = doc.local_uuid.isEmpty() ? doc.id + doc.doc_number : doc.local_uuid;
    if (!reprints.mayPrint(this, key, doc.doc_number))
        return;
    // A reprint is no sale: it never opens the drawer.
    PrintOutcome outcome;
    PdfReceiptPrinter::printRovez(this, core, hardwareManager, doc, doc.doc_type == QLatin1String("receipt"), true,
                                  nullptr, &outcome);
    // Remembered before the notice is shown, so the reprint check already knows this outcome while
    // the user reads it.
    reprints.remember(key, outcome);
    PrintOutcomeNotice::show(this, doc.doc_number, outcome,
                             {QStringLiteral("Document Printed"), QStringLiteral("PDF saved"),
                              QStringLiteral("Document Printing"), QStringLiteral("Document Waiting"),
                              QStringLiteral("Document NOT Printed")});
}

// Used for stored statements and for the unsaved report in the generator, so it takes the report
// itself and the window to open over.
void DocumentsPage::printStatement(const TypesetDocument& report, QWidget* over)
{
    PrintOutcome outcome;
    TypesetReportEngine::printReportDialog(over, report, &outcome, SpooledJob::spoolerProgram(core));
    PrintOutcomeNotice::show(over, report.title, outcome,
                             {QStringLiteral("Statement Printed"), QStringLiteral("Statement PDF saved"),
                              QStringLiteral("Statement Printing"), QStringLiteral("Statement Waiting"),
                              QStringLiteral("Statement NOT Printed")});
}

// ---- Shared by the row actions --------------------------------------------------------------------

QString DocumentsPage::askPdfPath(QWidget* over, const QString& caption, const QString& proposedName)
{
    // A prompt set on the page replaces the file dialog entirely. Either way, both callers take an
    // empty path as cancelled.
    if (savePathPrompt)
        return savePathPrompt(caption, proposedName);
    return FileQuestion::save(over, caption, proposedName, QStringLiteral("PDF Files (*.pdf)"));
}

// Guards an action against a row that is out of date: the record must still be found and still
// satisfy stillOffered. Otherwise the user is told, the page is refreshed and false is returned.
// Callers may use fresh only after true.
bool DocumentsPage::rereadForAction(const FinancialDocument& shown, FinancialDocument* fresh,
                                    bool (*stillOffered)(const FinancialDocument&))
{
    const QString key = shown.local_uuid.isEmpty() ? shown.id : shown.local_uuid;
    if (core->findDocument(core->currentTenantId(), key, fresh) && stillOffered(*fresh))
        return true;
    UiKit::showToast(this, QStringLiteral("Record changed"), VaultCore::recordChangedText(), true);
    refresh();
    return false;
}

// Without a sync engine this does nothing.
void DocumentsPage::pushOutbox()
{
    if (syncEngine)
        syncEngine->pushOutboxFast();
}

// An empty error from the store still produces a readable notice.
void DocumentsPage::showNotSaved(const QString& storeError)
{
    UiKit::showToast(this, QStringLiteral("Not saved"),
                     storeError.isEmpty() ? QStringLiteral("The change could not be stored.") : storeError, true);
}

// Accepts the dialog only after store has succeeded. On failure it stays open with its contents,
// so the user can try again or close it.
void DocumentsPage::acceptWhenStored(QDialog* dialog, const std::function<bool(QString* error)>& store)
{
    QString error;
    if (!store(&error)) {
        showNotSaved(error);
        return;
    }
    dialog->accept();
}

} // namespace zuvenika
