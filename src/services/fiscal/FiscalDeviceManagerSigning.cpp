// Fiscal signing: the signed request, the reply (or the sandbox simulation) and the writing of the
// fiscal fields onto the stored document.
#include "services/fiscal/FiscalDeviceManager.h"

#include "BuildConfig.h"
#include "core/Clock.h"
#include "core/NetworkGate.h"
#include "services/ApiClient.h"
#include "services/SendOnceBody.h"
#include "services/fiscal/FiscalMetadata.h"
#include "store/documents/FinancialDocument.h"
#include "store/common/JsonFields.h"
#include "store/VaultCore.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <initializer_list>

namespace zuvenika {

// What one request needs when its answer arrives. The members are copies, so settings or a
// document changed during the wait do not alter how the answer is judged; the shared pointer held
// by the waiting lambda keeps them alive.
struct FiscalDeviceManager::PendingSign
{
    FinancialDocument doc;
    FiscalConfig config;
    FiscalProfile profile;
    // Hex text of the request's HMAC, kept because the sandbox control code is cut from it.
    QString signature;
    SignCallback callback;
    // The exact entry put into signingNow, so that settleSigning removes the same one.
    QString docKey;
};

namespace {

const char kFiscalSettingsPlace[] = "Settings -> KRA ETR & Global Tax";

// The store addresses a document by its local uuid, else by its id.
QString fiscalDocumentKey(const FinancialDocument& doc)
{
    // A uuid of blanks counts as missing. The in-progress set and the store lookup both use this
    // key, so they mean the same document; an empty result marks one that was not saved yet.
    return doc.local_uuid.trimmed().isEmpty() ? doc.id.trimmed() : doc.local_uuid.trimmed();
}

// No signing key or seller PIN ever reaches a text the user sees, whatever an endpoint echoes back.
QString fiscalRedacted(QString text, const FiscalConfig& config)
{
    const QString mask = QStringLiteral("••••");
    // The emptiness test is required: replacing an empty string would put the mask between all
    // characters of the text.
    if (const QString key = config.signingKey.trimmed(); !key.isEmpty())
        text.replace(key, mask);
    // Case is ignored because the PIN is sent in upper case and may be echoed that way, however it
    // was typed.
    if (const QString pin = config.taxpayerPin.trimmed(); !pin.isEmpty())
        text.replace(pin, mask, Qt::CaseInsensitive);
    return text;
}

// Results leave through here, so a caller that wants no answer may pass an empty callback.
void fiscalReport(const FiscalDeviceManager::SignCallback& callback, const FiscalSignResult& result)
{
    if (callback)
        callback(result);
}

// Failure messages are built here so that they pass the redaction; one assembled elsewhere could
// repeat a secret echoed by an endpoint.
FiscalSignResult fiscalFailure(const QString& regime, const QString& message, const FiscalConfig& config)
{
    FiscalSignResult r;
    r.fiscalRegime = regime;
    r.message = fiscalRedacted(message, config);
    return r;
}

// The first of the members that is a JSON string (an empty one included); nothing when none is.
std::optional<QString> fiscalFirstText(const QJsonObject& obj, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        if (const auto text = json::stringMember(obj, QLatin1String(key)))
            return text;
    return std::nullopt;
}

// The first member that holds a non-empty text.
QString fiscalFirstNonEmpty(const QJsonObject& obj, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        // Trimmed before the test, so a control code of blanks does not pass as a signature.
        const QString text = json::stringMember(obj, QLatin1String(key)).value_or(QString()).trimmed();
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

// What the endpoint said about its answer, from the fields or the top level of the reply.
QString fiscalReplyMessage(const QJsonObject& fields, const QJsonObject& top)
{
    // The fields are asked first as the more specific part. Without a data object both hold the
    // same content, and the second pass finds nothing new.
    for (const QJsonObject* obj : {&fields, &top}) {
        const QString text = fiscalFirstNonEmpty(*obj, {"message", "resultMsg", "error", "msg"});
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

// The endpoint as the user may see it: without user name, password or query, where keys may hide.
QString fiscalShownEndpoint(const QString& endpoint)
{
    // By the time settleSigning shows the endpoint, signDocument has already accepted it in strict
    // mode, so the tolerant parse is only for display.
    const QUrl url(endpoint.trimmed(), QUrl::TolerantMode);
    if (!url.isValid())
        return endpoint.trimmed();
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// Leaves the code out for a sandbox signature, so a simulated number is not mistaken for one from
// an authority. finalizeSignedDocument also uses it as the first half of its message when saving
// fails.
QString fiscalSignedText(const QString& controlCode, const QString& invoiceNumber, bool simulated)
{
    if (simulated)
        return QStringLiteral("Signed in sandbox (%1)").arg(FiscalMetadata::sandboxNotice());
    return QStringLiteral("Signed with control code %1 (invoice %2)").arg(controlCode, invoiceNumber);
}

} // namespace

// HMAC-SHA256 of the body as 64 lower-case hex digits. An empty result means there was no key or
// the computation failed.
QString FiscalDeviceManager::requestSignature(const QByteArray& body, const QString& key)
{
    if (key.isEmpty())
        return QString();
    // A separate copy of the key, so that it can be wiped below without touching the caller's
    // string.
    QByteArray keyBytes = key.toUtf8();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const bool ok = HMAC(EVP_sha256(), keyBytes.constData(), int(keyBytes.size()),
                         reinterpret_cast<const unsigned char*>(body.constData()), size_t(body.size()), digest,
                         &length)
                    != nullptr;
    // Runs before the result is tested, so the copy is wiped on failure too. Unlike a plain
    // memset, this call is not optimised away.
    OPENSSL_cleanse(keyBytes.data(), size_t(keyBytes.size()));
    if (!ok)
        return QString();
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex());
}

// True from the moment signDocument has accepted a document until settleSigning starts on its
// answer.
bool FiscalDeviceManager::isSigning(const FinancialDocument& doc) const
{
    return signingNow.contains(fiscalDocumentKey(doc));
}

// False for a closed store as well as for a missing document. A document without a tenant is
// looked up under the current one.
bool FiscalDeviceManager::findStoredDocument(const FinancialDocument& doc, FinancialDocument* stored) const
{
    if (!store || !store->isOpen())
        return false;
    return store->findDocument(doc.tenant_id.isEmpty() ? store->currentTenantId() : doc.tenant_id,
                               fiscalDocumentKey(doc), stored);
}

// Refusals are reported before this method returns; once the document is in signingNow, the
// callback is called later by way of settleSigning. The manual flag skips the type policy but not
// the enabled switch, and confirmResign lifts nothing but the check for an existing control code.
void FiscalDeviceManager::signDocument(const FinancialDocument& doc, const QString& buyerTaxPin, bool manual,
                                       SignCallback callback, bool confirmResign)
{
    const FiscalConfig config = loadConfig();
    // Captures the callback by reference, so it may be used only until the callback is moved into
    // the pending request further down.
    const auto refuse = [&](const QString& regime, const QString& message) {
        fiscalReport(callback, fiscalFailure(regime, message, config));
    };
    if (!config.enabled)
        return refuse(QString(), QStringLiteral("Enable KRA ETR / Fiscal Signing in Settings -> KRA ETR & Global Tax first."));
    if (!manual && !isDocumentEligibleByPolicy(doc, config))
        return refuse(QString(),
                      QStringLiteral("Document type is excluded from automatic fiscal signing by your privacy rules."));

    const FiscalProfile profile = profileByKey(config.profileKey);
    const QString& authority = profile.authority;
    const bool sandbox = config.environment == QLatin1String(FiscalConfig::kSandbox);
    const bool production = config.environment == QLatin1String(FiscalConfig::kProduction);
    // An unknown environment must stop here, because settleSigning simulates on an exact match
    // with the sandbox value and would treat anything else as live.
    if (!sandbox && !production)
        return refuse(authority, QStringLiteral("Choose Sandbox / Local Testing Mode or Live Production Authority / ETR "
                                                "as the fiscal environment in %1 first.")
                                     .arg(QLatin1String(kFiscalSettingsPlace)));
    const QString signingKey = config.signingKey.trimmed();
    // Sandbox needs a key too: without one the signature is empty, and the simulated control code
    // would be a bare prefix.
    if (signingKey.isEmpty())
        return refuse(authority, QStringLiteral("No fiscal signing key is set: enter the control unit's communication "
                                                "key (CMC key) or the ETR password in %1. The document was not signed.")
                                     .arg(QLatin1String(kFiscalSettingsPlace)));
    // Without this check the payload would carry the placeholder PIN or serial to a live
    // authority.
    if (production) {
        // Both gaps are collected first, so one message can name the PIN and the serial together.
        QStringList missing;
        if (config.taxpayerPin.trimmed().isEmpty())
            missing << QStringLiteral("the seller's KRA PIN");
        if (config.deviceSerial.trimmed().isEmpty())
            missing << QStringLiteral("the device serial number");
        if (!missing.isEmpty())
            return refuse(authority, QStringLiteral("Live production signing needs %1: enter it in %2. "
                                                    "The document was not signed.")
                                         .arg(missing.join(QStringLiteral(" and ")), QLatin1String(kFiscalSettingsPlace)));
    }

    const QString docKey = fiscalDocumentKey(doc);
    // Without a key the document could be neither tracked as in progress nor found again when the
    // answer is written.
    if (docKey.isEmpty())
        return refuse(authority, QStringLiteral("Save the document before signing it."));
    // A second click during the wait would otherwise send the same document twice.
    if (signingNow.contains(docKey))
        return refuse(authority, QStringLiteral("%1 is being signed already; wait for the answer.").arg(doc.doc_number));
    // Read for its metadata only, to learn whether a signature is held by now; the payload is
    // built from the document the caller passed.
    FinancialDocument stored;
    if (!findStoredDocument(doc, &stored))
        return refuse(authority, QStringLiteral("%1 is not in the store; save it before signing it.").arg(doc.doc_number));
    const QJsonObject storedMeta = json::parseObject(stored.metadata);
    const QString heldCode = storedMeta.value(QLatin1String(FiscalMetadata::kControlCode)).toString();
    // A sandbox code counts as held as well, so replacing it with a live one also needs
    // confirmation.
    if (!heldCode.isEmpty() && !confirmResign) {
        FiscalSignResult r = fiscalFailure(
            authority,
            FiscalMetadata::isSimulated(storedMeta)
                ? QStringLiteral("%1 already holds a sandbox signature. Confirm to sign it again.").arg(doc.doc_number)
                : QStringLiteral("%1 already holds the fiscal control code %2. Confirm to sign it again.")
                      .arg(doc.doc_number, heldCode),
            config);
        // Tells the caller this is a question rather than a fault: it can ask the user and call
        // again with confirmResign.
        r.alreadySigned = true;
        return fiscalReport(callback, r);
    }

    const QByteArray body = signingBody(buildSanitizedSigningPayload(doc, config, buyerTaxPin));
    const QString signature = requestSignature(body, signingKey);

    // Strict parsing rejects a malformed address instead of repairing it, so the key is not sent
    // to a guessed host.
    const QUrl url(config.endpointUrl.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return refuse(authority, QStringLiteral("Configure a valid Fiscal Endpoint URL in Settings."));
    // The key goes only to middleware on this computer or over https.
    if (scheme == QLatin1String("http") && !NetworkGate::isLoopbackHost(url.host()))
        return refuse(authority, QStringLiteral("The Fiscal Endpoint URL must start with https:// unless the middleware "
                                                "runs on this computer (127.0.0.1); the signing key is never sent over "
                                                "plain http. The document was not signed."));

    // The callback is moved away here, so refuse must not be used below this line.
    auto pending = std::make_shared<PendingSign>(PendingSign{doc, config, profile, signature, std::move(callback), docKey});
    // From here each path has to end in settleSigning, which takes the key out again; a path that
    // skipped it would leave the document marked as being signed.
    signingNow.insert(docKey);

    QString blocked;
    // Goes through settleSigning instead of refuse, so a sandbox setup still gets its simulated
    // signature with the network blocked. The zero timer lets this method return before the
    // callback is called.
    if (!NetworkGate::allowUrl(url, &blocked)) {
        // Refused by the network gate: an ordinary network failure, reported like one.
        QTimer::singleShot(0, this, [this, pending, blocked] { settleSigning(*pending, false, 0, QByteArray(), blocked); });
        return;
    }

    QNetworkRequest request(url);
    // A redirect would carry the key to an address the gate never saw.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("X-KRA-PIN", config.taxpayerPin.trimmed().toUpper().toUtf8());
    request.setRawHeader("X-KRA-SIGNATURE", signature.toLatin1());
    // The key itself travels in this header, not just a signature made with it, which is why the
    // scheme was checked above.
    request.setRawHeader("cmcKey", signingKey.toUtf8());
    // An endpoint that accepts but stays silent is aborted after this time; the reply then
    // finishes with an error, so the document does not stay marked.
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = SendOnceBody::post(nam.get(), request, body);
    // With the manager as context object, Qt drops the connection when it is destroyed, so a late
    // reply does not call into a dead object.
    connect(reply, &QNetworkReply::finished, this, [this, reply, pending] { onFiscalSignReply(reply, pending); });
}

void FiscalDeviceManager::onFiscalSignReply(QNetworkReply* reply, const std::shared_ptr<PendingSign>& pending)
{
    // Zero when no HTTP answer came at all, which settleSigning uses to tell a refusal from an
    // unreachable endpoint.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An aborted transfer (time-out) leaves the device closed.
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    const bool networkOk = reply->error() == QNetworkReply::NoError;
    // Deferred, because this runs inside the reply's own finished signal.
    reply->deleteLater();
    settleSigning(*pending, networkOk, status, body, QString());
}

// Ends a signing in one of three ways, tested in this order: a successful answer judged by its
// control code, a simulated signature in sandbox, or a failure message.
void FiscalDeviceManager::settleSigning(const PendingSign& p, bool networkOk, int status, const QByteArray& body,
                                        const QString& blockedText)
{
    // Removed before anything is reported, so a callback may start signing the same document
    // again, and no early return below can leave the entry behind.
    signingNow.remove(p.docKey);
    const QString& authority = p.profile.authority;
    const QJsonObject top = json::parseObject(QString::fromUtf8(body));
    // Accepts replies that wrap their fields in a data object and replies that put them at the top
    // level.
    const QJsonObject fields = top.value(QLatin1String("data")).isObject()
                                   ? top.value(QLatin1String("data")).toObject()
                                   : top;

    // This branch always returns. A 2xx answer without a control code is therefore a failure even
    // in sandbox, where the endpoint's real reply counts more than a simulation.
    if (networkOk && status >= 200 && status <= 299) {
        // Signed only when the answer carries a control code.
        const QString controlCode = fiscalFirstNonEmpty(fields, {"control_code", "intrlData", "rcptSign"});
        if (controlCode.isEmpty()) {
            const QString said = fiscalReplyMessage(fields, top);
            const QString message = QStringLiteral("The fiscal endpoint answered without a control code, so the document "
                                                   "was not signed")
                                    + (said.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + said);
            return fiscalReport(p.callback, fiscalFailure(authority, message, p.config));
        }
        // If the endpoint gives no number, document INV-7 is recorded as CU-INV-7.
        const QString invoiceNumber = fiscalFirstText(fields, {"invoice_number", "curRcptNo"})
                                          .value_or(QStringLiteral("CU-") + p.doc.doc_number);
        // Built from the control code and used only when the reply brings no qr_code of its own.
        const QString receiptLink = ApiClient::trimmedBaseUrl(QString::fromUtf8(build::fiscal::kraReceiptLinkOrigin))
                                    + QStringLiteral("/common/link/etims/receipt/indexEtimsReceiptData?Data=") + controlCode;
        const QString qrCodeUrl = fiscalFirstText(fields, {"qr_code"}).value_or(receiptLink);
        return finalizeSignedDocument(p.doc, p.config, controlCode, invoiceNumber, qrCodeUrl,
                                      QStringLiteral("Signed live via ") + p.profile.name, p.callback);
    }

    // Any other outcome in sandbox, be it a blocked address, a time-out or an HTTP error, ends as
    // a simulated signature. The environment is the one copied at the start, so switching the
    // setting during the wait cannot turn a live failure into a simulation.
    if (p.config.environment == QLatin1String(FiscalConfig::kSandbox)) {
        // Profile kra_vscu with a signature starting 0a1b2c3d4e5f6071 gives KRA-0A1B2C3D4E5F6071.
        // The same body and key give the same code again.
        const QString controlCode = QStringLiteral("%1-%2").arg(p.config.profileKey.left(3).toUpper(),
                                                                p.signature.left(16).toUpper());
        const QString branch = p.config.branchCode.trimmed().isEmpty() ? QStringLiteral("00") : p.config.branchCode.trimmed();
        // Branch 00 and document INV-7 give SBX-00-INV-7.
        const QString invoiceNumber = QStringLiteral("SBX-%1-%2").arg(branch, p.doc.doc_number);
        const QString qrCodeUrl = QStringLiteral("http://127.0.0.1:8088/sandbox-verify?fiscal=%1&inv=%2&tot=%3")
                                      .arg(controlCode, invoiceNumber, QString::number(p.doc.grand_total, 'f', 2));
        return finalizeSignedDocument(p.doc, p.config, controlCode, invoiceNumber, qrCodeUrl,
                                      QStringLiteral("Signed in Sandbox VSCU mode (%1): %2")
                                          .arg(authority, FiscalMetadata::sandboxNotice()),
                                      p.callback, true);
    }

    QString message;
    const QString said = fiscalReplyMessage(fields, top);
    // The gate's own reason comes first, since no request was made then; the endpoint's words
    // follow, and the unreachable text is what remains.
    if (!blockedText.isEmpty())
        message = blockedText + QStringLiteral(" The document was not signed.");
    else if (status > 0 && !said.isEmpty())
        message = QStringLiteral("The fiscal endpoint refused the document (HTTP %1): %2").arg(status).arg(said);
    else
        message = QStringLiteral("Fiscal device/endpoint unreachable (%1). Switch to Sandbox to test locally or check "
                                 "your ETR connection.")
                      .arg(fiscalShownEndpoint(p.config.endpointUrl));
    fiscalReport(p.callback, fiscalFailure(authority, message, p.config));
}

// Merges the fiscal fields into the stored metadata and reports success only after the store has
// taken them. The PIN and profile written are those the request was made with.
void FiscalDeviceManager::finalizeSignedDocument(const FinancialDocument& doc, const FiscalConfig& config,
                                                 const QString& controlCode, const QString& invoiceNumber,
                                                 const QString& qrCodeUrl, const QString& message,
                                                 SignCallback callback, bool simulated)
{
    const FiscalProfile profile = profileByKey(config.profileKey);
    const QString signedText = fiscalSignedText(controlCode, invoiceNumber, simulated);
    // At this point a live authority has already issued its code, so the message includes it;
    // otherwise the user could not tell that the document was signed.
    const auto notSaved = [&](const QString& why) {
        fiscalReport(callback, fiscalFailure(profile.authority, signedText + QStringLiteral(", but ") + why, config));
    };
    // Tested again because the workspace may have been closed while the answer was awaited.
    if (!store || !store->isOpen())
        return notSaved(QStringLiteral("the workspace is closed, so %1 does not hold it.").arg(doc.doc_number));

    // The current version: whatever was written onto the document meanwhile stays.
    FinancialDocument current;
    if (!findStoredDocument(doc, &current))
        return notSaved(QStringLiteral("%1 is no longer in the store.").arg(doc.doc_number));
    QJsonObject meta = json::parseObject(current.metadata);
    // Inserting into the parsed object keeps unrelated metadata and overwrites the fields of an
    // earlier signature. This member is the one signDocument looks at to detect a signed document.
    meta.insert(QLatin1String(FiscalMetadata::kControlCode), controlCode);
    meta.insert(QLatin1String(FiscalMetadata::kInvoiceNumber), invoiceNumber);
    meta.insert(QLatin1String(FiscalMetadata::kQrCodeUrl), qrCodeUrl);
    meta.insert(QLatin1String(FiscalMetadata::kRegime), profile.authority);
    meta.insert(QLatin1String(FiscalMetadata::kProfile), config.profileKey);
    meta.insert(QLatin1String(FiscalMetadata::kSellerTaxId), config.taxpayerPin.trimmed().toUpper());
    meta.insert(QLatin1String(FiscalMetadata::kSignedAt), Clock::nowUtc().toString(Qt::ISODate));
    // A live signature has to clear the mark left by an earlier sandbox one, or the document would
    // still count as simulated.
    if (simulated)
        meta.insert(QLatin1String(FiscalMetadata::kSimulated), true);
    else
        meta.remove(QLatin1String(FiscalMetadata::kSimulated));
    // The store queues the outbox update that carries these fields to the cloud.
    const QString address = current.local_uuid.isEmpty() ? current.id : current.local_uuid;
    if (!store->updateDocumentMetadata(address, json::compact(meta)))
        return notSaved(QStringLiteral("the fiscal fields could not be saved on %1.").arg(doc.doc_number));

    FiscalSignResult r;
    r.success = true;
    // For a simulation the caller gets the sandbox notice in place of a code, while the stored
    // metadata holds the generated one.
    r.controlCode = simulated ? FiscalMetadata::sandboxNotice() : controlCode;
    r.invoiceNumber = invoiceNumber;
    r.qrCodeUrl = qrCodeUrl;
    r.fiscalRegime = profile.authority;
    r.message = message;
    r.simulated = simulated;
    fiscalReport(callback, r);
}

} // namespace zuvenika
