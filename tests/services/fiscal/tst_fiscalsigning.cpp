// Fiscal signing against a loopback stand-in of the fiscal endpoint: the signed request, the
// refusals that send nothing, the reply rules, the sandbox simulation, finalising onto the current
// stored document with a checked write and its outbox update, one request per document and
// re-signing only when confirmed.
#include "TestRegistry.h"
#include "LoopbackHttpServer.h"
#include "RawSqlite.h"
#include "RecordBuilders.h"
#include "RefusingPort.h"
#include "StoreFixture.h"

#include "services/fiscal/FiscalDeviceManager.h"
#include "services/fiscal/FiscalMetadata.h"
#include "store/documents/FinancialDocument.h"
#include "store/sales/PosCartItem.h"
#include "store/outbox/SyncOutboxEntry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;

// The store is opened for this tenant, the sample documents carry it, and reread() and
// documentUpdatesQueued() query by it. A document saved under another tenant would look missing to
// the tests.
const QString kSigningTenant = QStringLiteral("tenant-duka-1");
// Used as the signing key and also as a search term: several tests check that no message shown to
// the user contains this text.
const QString kKey = QStringLiteral("cmc-key-0042");
// Messages are searched for this PIN without regard to case, because one reply in replyRules_data
// sends it back as "p051234567x".
const QString kPin = QStringLiteral("P051234567X");
// The loopback server picks its reply by path, so liveConfig() and the setReply() calls must use
// the same one.
const QString kPath = QStringLiteral("/etims-api/saveTrnsSalesOsdc");

// Filled in by the signing callback through a reference, so it has to stay in place until the
// callback has run or the manager is gone.
struct SignOutcome
{
    // A counter rather than a flag, so that a callback that never ran (0) and one that ran twice
    // (2) both fail a check for exactly 1.
    int calls = 0;
    // True when the callback ran before signDocument() returned. The tests use it to tell a
    // refusal made on the spot from an outcome that came through the event loop.
    bool synchronous = false;
    FiscalSignResult result;
};

// Text that is empty or not a JSON object gives an empty object, so the caller sees absent keys
// and not an error. reread() of a missing document ends up the same way.
QJsonObject metaOf(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Works out the expected HMAC-SHA256 with Qt directly, as 64 lower-case hex digits. The live test
// compares the whole value with the request header; the sandbox test takes its first 16 digits, in
// upper case.
QString hmacHex(const QByteArray& body, const QString& key)
{
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(body, key.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// A port on 127.0.0.1 where nothing listens.
quint16 deadPort()
{
    return RefusingPort::forTheRun();
}

} // namespace

// Qt Test runs each private slot as a test, once per row of the slot of the same name ending in
// _data, with init() before and cleanup() after every run. No stored document, queued entry or
// server reply carries over from one row to the next.
class TstFiscalSigning : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    std::unique_ptr<LoopbackHttpServer> server;
    // Holds a plain pointer to the store owned by t. Members are destroyed in reverse order, so
    // declaring it last means it goes before the store and the server.
    std::unique_ptr<FiscalDeviceManager> fiscal;

    // Dereferences t, so it can be used only between init() and cleanup().
    VaultCore& db() { return t->store(); }

    // Signing on, production, every credential set, receipts signed automatically at the checkout.
    FiscalConfig liveConfig()
    {
        // Reads the server's address when called, so the server must already be listening, as
        // init() arranges.
        FiscalConfig c;
        c.enabled = true;
        c.environment = "production";
        c.taxpayerPin = kPin;
        c.deviceSerial = "KRAMW0042";
        c.signingKey = kKey;
        c.endpointUrl = server->baseUrl() + kPath;
        // Together with allowPosReceipts this makes shouldAutoSignOnCheckout() answer yes for a
        // receipt, which the first test checks before signing.
        c.triggerMode = "auto_eligible";
        c.allowPosReceipts = true;
        return c;
    }
    void configure(const std::function<void(FiscalConfig&)>& change = {})
    {
        // Starts from the full live settings on every call and not from what was saved last. A
        // second configure() in a test therefore undoes the first one's changes, which
        // manualSigningSkipsOnlyTheTypePolicy and aLiveSignatureReplacesASandboxOne rely on.
        FiscalConfig c = liveConfig();
        if (change)
            change(c);
        QVERIFY(fiscal->saveConfig(c));
    }

    // A cash sale committed by the store, as the checkout leaves it.
    FinancialDocument storedReceipt(double price = 580)
    {
        InventoryItem item = makeItem(kSigningTenant, QString(), "Unga Pembe 2kg", 20, price);
        // QVERIFY expands to a plain return on failure, which does not compile in a function that
        // returns a value. The lambda gives it a void function to return from; the test is still
        // marked as failed. The same wrapper appears below for the sale and for saveDocument().
        [&] { QVERIFY(db().upsertInventoryItem(item, false)); }();
        PosCartItem line;
        line.item = item;
        line.qty = 2;
        FinancialDocument d;
        d.tenant_id = kSigningTenant;
        d.customer_name = "Amina Wanjiru";
        // The figures fit the default price: 2 x 580 = 1160, and 1500 - 1160 = 340. Later tests
        // look for these two keys to see that signing keeps metadata it did not write.
        d.metadata = R"({"cash_tendered":1500,"change_due":340})";
        QString error;
        // The sale is completed in place: the id and document number that the tests read from d
        // afterwards are not set here, so they have to come from this call.
        [&] { QVERIFY2(db().completePosSale(d, {line}, &error), qPrintable(error)); }();
        return d;
    }
    FinancialDocument savedDocument(const QString& type, const QString& number, double grand)
    {
        FinancialDocument d;
        d.id = VaultCore::newUuid();
        d.tenant_id = kSigningTenant;
        d.doc_type = type;
        d.doc_number = number;
        // The total includes 16% tax: 1160 / 1.16 = 1000, leaving 160. Taking the tax as the
        // difference keeps both parts adding up to the grand total.
        d.subtotal = grand / 1.16;
        d.tax_total = grand - d.subtotal;
        d.grand_total = grand;
        [&] { QVERIFY(db().saveDocument(d, false)); }();
        return d;
    }
    FinancialDocument reread(const FinancialDocument& d)
    {
        // Finds the stored copy by id, since the caller's copy does not change when the store
        // does. With no match, as for a document whose id was cleared, the result is a default
        // document with empty metadata.
        for (const FinancialDocument& s : db().getDocuments(kSigningTenant, QString()))
            if (s.id == d.id)
                return s;
        return {};
    }
    int documentUpdatesQueued(const FinancialDocument& d)
    {
        // Counts only updates of this one document, so entries for the stock item or for other
        // documents do not matter. Callers take the count before signing and compare the
        // difference, because the number already queued is not their concern.
        int n = 0;
        for (const SyncOutboxEntry& e : db().getOutboxEntries(kSigningTenant, true))
            if (e.entity_type == "document" && e.entity_id == d.id && e.operation == "update")
                ++n;
        return n;
    }

    // Starts a request without running the event loop, so a test can change the store or start
    // further requests before any reply is handled. The callback writes to out by reference, so
    // out must outlive the request.
    void startSigning(SignOutcome& out, const FinancialDocument& d, bool manual = false, bool confirm = false)
    {
        fiscal->signDocument(
            d, QString(), manual,
            [&out](const FiscalSignResult& r) {
                ++out.calls;
                out.result = r;
            },
            confirm);
        // Read right after signDocument() returns: a refusal has already raised calls to 1 here,
        // while a request waiting for the network still has 0. A later callback does not touch
        // this flag.
        out.synchronous = out.calls > 0;
    }
    SignOutcome sign(const FinancialDocument& d, bool manual = false, bool confirm = false, int waitMs = 5000)
    {
        // The wait runs the event loop, which the network reply needs, and ends at once if the
        // callback has already run. Its result is dropped on purpose: a time-out shows as calls ==
        // 0, which the callers check or notice through an unsuccessful result.
        SignOutcome out;
        startSigning(out, d, manual, confirm);
        (void)QTest::qWaitFor([&] { return out.calls > 0; }, waitMs);
        return out;
    }

private slots:
    void init()
    {
        // A fixed clock makes the stored time predictable: 09:15:02.480 UTC must appear as
        // "2026-03-15T09:15:02Z", with the milliseconds dropped.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 15, 2, 480), Qt::UTC));
        QVERIFY(t->openAs(kSigningTenant));
        server = std::make_unique<LoopbackHttpServer>();
        QVERIFY(server->listen());
        // The default answer, used by every test that does not set another for this path. Its
        // fields sit under "data", and the numeric "intrlData" is there to be passed over in
        // favour of the text in "rcptSign".
        server->setReply(kPath, Reply::json(200, {{"resultCd", "000"},
                                                  {"data", QJsonObject{{"intrlData", 5},
                                                                       {"rcptSign", "RS9F2CA1B7"},
                                                                       {"curRcptNo", "0000123"}}}}));
        fiscal = std::make_unique<FiscalDeviceManager>(&db(), nullptr, nullptr);
    }
    void cleanup()
    {
        // The manager goes first because it points into the store and may still have a request
        // open to the server. The store goes last.
        fiscal.reset();
        server.reset();
        t.reset();
    }

    void signsAStoredReceiptWithTheSignedRequest()
    {
        configure();
        const FinancialDocument sale = storedReceipt();
        QCOMPARE(sale.doc_type, QStringLiteral("receipt"));
        // What the checkout asks before it signs.
        QVERIFY(FiscalDeviceManager::shouldAutoSignOnCheckout(sale, fiscal->loadConfig()));
        // Taken after the sale is stored and before it is signed, so the check at the end sees
        // only what signing added.
        const int updates = documentUpdatesQueued(sale);

        const SignOutcome out = sign(sale);
        QCOMPARE(out.calls, 1);
        QVERIFY(!out.synchronous);
        QVERIFY2(out.result.success, qPrintable(out.result.message));
        QCOMPARE(out.result.controlCode, QStringLiteral("RS9F2CA1B7")); // a number under "intrlData" does not count
        QCOMPARE(out.result.invoiceNumber, QStringLiteral("0000123"));
        // Parsed as a URL so that each part is checked by itself. The query must carry the same
        // control code as the result.
        const QUrl qr(out.result.qrCodeUrl);
        QCOMPARE(qr.scheme(), QStringLiteral("https"));
        QCOMPARE(qr.path(), QStringLiteral("/common/link/etims/receipt/indexEtimsReceiptData"));
        QCOMPARE(qr.query(), QStringLiteral("Data=RS9F2CA1B7"));
        QCOMPARE(out.result.fiscalRegime, QStringLiteral("Kenya (KRA)"));
        QCOMPARE(out.result.message, QStringLiteral("Signed live via KRA eTIMS VSCU (Local Virtual Sales Control Unit)"));
        QVERIFY(!out.result.simulated);

        // The request: the sanitized payload, signed under the configured key, with its headers.
        QCOMPARE(server->requestCount(), 1);
        const LoopbackHttpServer::Request* req = server->lastRequest(kPath);
        QVERIFY(req);
        QCOMPARE(req->method, QByteArray("POST"));
        QCOMPARE(req->header("content-type"), QByteArray("application/json"));
        QCOMPARE(req->header("accept"), QByteArray("application/json"));
        QCOMPARE(req->header("x-kra-pin"), kPin.toUtf8());
        QCOMPARE(req->header("cmckey"), kKey.toUtf8());
        // Compared byte for byte, because the signature covers the exact bytes sent. The same
        // fields in another order or spacing would give a different HMAC.
        QCOMPARE(req->body, FiscalDeviceManager::signingBody(FiscalDeviceManager::buildSanitizedSigningPayload(
                                sale, fiscal->loadConfig(), QString())));
        // Computed over the body the server received, not over a rebuilt one, so the test proves
        // that header and body belong together.
        QCOMPARE(QString::fromLatin1(req->header("x-kra-signature")), hmacHex(req->body, kKey));
        QCOMPARE(req->json().value("invoiceNumber").toString(), sale.doc_number);
        // The sale was made out to "Amina Wanjiru". The whole object is compared, so neither that
        // name nor any other buyer field may leave the shop.
        QCOMPARE(req->json().value("buyer").toObject(), (QJsonObject{{"buyerName", "Walk-in Buyer"}}));

        // The stored receipt holds the fiscal fields beside the sale's own.
        const QJsonObject meta = metaOf(reread(sale).metadata);
        QCOMPARE(meta.value("kra_control_code").toString(), QStringLiteral("RS9F2CA1B7"));
        QCOMPARE(meta.value("kra_invoice_number").toString(), QStringLiteral("0000123"));
        QCOMPARE(meta.value("kra_qr_code_url").toString(), out.result.qrCodeUrl);
        QCOMPARE(meta.value("fiscal_regime").toString(), QStringLiteral("Kenya (KRA)"));
        QCOMPARE(meta.value("fiscal_profile").toString(), QStringLiteral("kra_vscu"));
        QCOMPARE(meta.value("seller_tax_id").toString(), kPin);
        QCOMPARE(meta.value("signed_at").toString(), QStringLiteral("2026-03-15T09:15:02Z"));
        // Written by the sale before signing: the fiscal fields must be added to the existing
        // metadata and not replace it.
        QCOMPARE(meta.value("cash_tendered").toDouble(), 1500.0);
        QVERIFY(!meta.contains("fiscal_simulated"));
        // The fiscal fields travel to the cloud as an update of the document.
        QCOMPARE(documentUpdatesQueued(sale), updates + 1);
        QVERIFY(!fiscal->isSigning(sale));
    }

    void refusalsSendNothing_data()
    {
        // A small list of edits separated by ";", applied by the test to the live settings. The
        // words "unsaved" and "unknown id" change the document instead.
        QTest::addColumn<QString>("change");
        // Empty for the first two rows, where signing is refused before a regime is reported. From
        // the environment check onwards the result names the regime.
        QTest::addColumn<QString>("regime");
        QTest::addColumn<QString>("message");
        QTest::newRow("signing off") << "disabled" << ""
                                     << "Enable KRA ETR / Fiscal Signing in Settings -> KRA ETR & Global Tax first.";
        QTest::newRow("type excluded") << "no receipts" << ""
                                       << "Document type is excluded from automatic fiscal signing by your privacy rules.";
        // An empty environment must be refused, not taken as either production or sandbox. The
        // next row shows that the name must match in case as well.
        QTest::newRow("environment never chosen") << "env=" << "Kenya (KRA)" << "as the fiscal environment";
        QTest::newRow("environment in capitals") << "env=Sandbox" << "Kenya (KRA)" << "as the fiscal environment";
        QTest::newRow("no signing key") << "key=" << "Kenya (KRA)" << "No fiscal signing key is set";
        // Three spaces count as no key. The sandbox needs a key too, since its simulated code is
        // derived from an HMAC under that key.
        QTest::newRow("blank signing key, sandbox") << "key=   ;env=sandbox" << "Kenya (KRA)" << "No fiscal signing key is set";
        QTest::newRow("production without seller PIN")
            << "pin=  " << "Kenya (KRA)" << "Live production signing needs the seller's KRA PIN: enter it";
        QTest::newRow("production without device serial")
            << "serial=" << "Kenya (KRA)" << "Live production signing needs the device serial number: enter it";
        // With both values missing, a single message has to name both, so the user is not sent
        // back twice.
        QTest::newRow("production without either")
            << "pin=;serial=" << "Kenya (KRA)" << "needs the seller's KRA PIN and the device serial number";
        QTest::newRow("ftp endpoint") << "url=ftp://127.0.0.1/sign" << "Kenya (KRA)"
                                      << "Configure a valid Fiscal Endpoint URL in Settings.";
        QTest::newRow("host and port without scheme")
            << "url=127.0.0.1:8088/etims" << "Kenya (KRA)" << "Configure a valid Fiscal Endpoint URL in Settings.";
        // A separate row from the numeric address because URL parsing treats them differently:
        // "localhost" before the colon can be read as a scheme, while a scheme cannot start with a
        // digit.
        QTest::newRow("name and port without scheme")
            << "url=localhost:8088/etims" << "Kenya (KRA)" << "Configure a valid Fiscal Endpoint URL in Settings.";
        // Plain http is accepted for the loopback server used by the other tests, but not for any
        // other host, since the key travels in a request header.
        QTest::newRow("plain http to another host")
            << "url=http://fiscal.example.com/sign" << "Kenya (KRA)" << "the signing key is never sent over plain http";
        // A private network address is no exception to the http rule, and neither is another
        // profile. The profile does change the regime that is reported.
        QTest::newRow("plain http to the LAN, other profile")
            << "url=http://192.168.1.20:8080/sign;profile=kra_etr_daisy" << "Kenya (KRA ETR)"
            << "the signing key is never sent over plain http";
        QTest::newRow("document never saved") << "unsaved" << "Kenya (KRA)" << "Save the document before signing it.";
        QTest::newRow("document not in the store") << "unknown id" << "Kenya (KRA)" << "is not in the store";
    }
    void refusalsSendNothing()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        FinancialDocument sale = storedReceipt();
        configure([&](FiscalConfig& c) {
            // "key=   ;env=sandbox" becomes two edits: the key is set to three spaces and the
            // environment to "sandbox". section() from index 1 keeps everything after the first
            // "=", so a value may itself contain one. Words that match no branch leave the
            // settings alone.
            for (const QString& w : change.split(u';')) {
                const QString v = w.section(u'=', 1);
                if (w == "disabled")
                    c.enabled = false;
                else if (w == "no receipts")
                    c.allowPosReceipts = false;
                else if (w.startsWith("env="))
                    c.environment = v;
                else if (w.startsWith("key="))
                    c.signingKey = v;
                else if (w.startsWith("pin="))
                    c.taxpayerPin = v;
                else if (w.startsWith("serial="))
                    c.deviceSerial = v;
                else if (w.startsWith("url="))
                    c.endpointUrl = v;
                else if (w.startsWith("profile="))
                    c.profileKey = v;
            }
        });
        // Both identifiers are changed in this step and the next, because the store can know a
        // document by its id or by its local_uuid. Leaving one in place could still lead to the
        // stored sale.
        if (change == "unsaved")
            sale.id.clear(), sale.local_uuid.clear();
        if (change == "unknown id")
            sale.id = VaultCore::newUuid(), sale.local_uuid = VaultCore::newUuid();
        const QString before = reread(sale).metadata;
        // Counts the whole outbox and not just this document's updates, so an entry of any kind
        // queued by a refusal would be noticed.
        const int queued = db().getOutboxEntries(kSigningTenant, true).size();

        // A short wait is enough, because a refusal must already have called back by the time
        // signDocument() returns.
        const SignOutcome out = sign(sale, false, false, 300);
        QCOMPARE(out.calls, 1);
        QVERIFY(out.synchronous);
        QVERIFY(!out.result.success);
        QVERIFY2(out.result.message.contains(message), qPrintable(out.result.message));
        // Compares with the "regime" column of the current row, so that column needs no QFETCH.
        QTEST(out.result.fiscalRegime, "regime");
        QVERIFY(out.result.controlCode.isEmpty() && out.result.invoiceNumber.isEmpty() && out.result.qrCodeUrl.isEmpty());
        QVERIFY(!out.result.message.contains(kKey));
        QVERIFY(!out.result.message.contains(kPin, Qt::CaseInsensitive));
        QCOMPARE(server->requestCount(), 0);
        QCOMPARE(reread(sale).metadata, before);
        QCOMPARE(db().getOutboxEntries(kSigningTenant, true).size(), queued);
        QVERIFY(!fiscal->isSigning(sale));
    }

    void manualSigningSkipsOnlyTheTypePolicy()
    {
        // Only the type rule stands in the way here; everything else is ready for live signing.
        configure([](FiscalConfig& c) { c.allowQuotations = false; });
        const FinancialDocument quote = savedDocument("quote", "QUO-202603-0001", 1160);
        QVERIFY(!FiscalDeviceManager::shouldAutoSignOnCheckout(quote, fiscal->loadConfig()));
        const SignOutcome automatic = sign(quote, false);
        QVERIFY(automatic.synchronous && !automatic.result.success);
        QCOMPARE(server->requestCount(), 0);

        // The same quote and the same settings as above: only the manual flag differs, and now one
        // request goes out.
        const SignOutcome manual = sign(quote, true);
        QVERIFY2(manual.result.success, qPrintable(manual.result.message));
        QCOMPARE(server->requestCount(), 1);

        // Built from the live settings again, so quotations are allowed once more and the refusal
        // can come only from signing being switched off, which a manual request does not get past.
        configure([](FiscalConfig& c) { c.enabled = false; });
        const FinancialDocument other = savedDocument("quote", "QUO-202603-0002", 50);
        const SignOutcome off = sign(other, true);
        QVERIFY(off.synchronous && !off.result.success);
        QCOMPARE(off.result.message, QStringLiteral("Enable KRA ETR / Fiscal Signing in Settings -> KRA ETR & Global Tax first."));
        QCOMPARE(server->requestCount(), 1);
    }

    void replyRules_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("controlCode");
        QTest::addColumn<QString>("invoiceNumber"); // "CU-" stands for "CU-" + the document number
        QTest::addColumn<QString>("qrCodeUrl");     // "link" stands for the receipt link of the control code
        QTest::addColumn<QString>("message");       // a part of it
        QTest::newRow("fields under data")
            << "production" << Reply::json(200, {{"data", QJsonObject{{"rcptSign", "S1"}, {"curRcptNo", "C1"}}}}) << true
            << "S1" << "C1" << "link" << "Signed live via";
        // An invoice number that is present but empty is kept as it is. Only a missing or non-text
        // one is replaced by "CU-" and the document number, as the next row shows.
        QTest::newRow("fields at the top, empty invoice number counts")
            << "production"
            << Reply::json(201, {{"control_code", "CC-7"}, {"invoice_number", ""}, {"qr_code", "https://verify.example/q?c=CC-7"}})
            << true << "CC-7" << "" << "https://verify.example/q?c=CC-7" << "Signed live via";
        // "data" is text here, so the fields are read from the top level. The receipt number 77 is
        // a JSON number and is ignored, which gives the "CU-" fallback.
        QTest::newRow("data not an object: the top level")
            << "production" << Reply::json(200, {{"data", "none"}, {"intrlData", "ID-5"}, {"curRcptNo", 77}}) << true
            << "ID-5" << "CU-" << "link" << "Signed live via";
        // Unlike an empty invoice number, an empty control code is passed over and the next field,
        // "rcptSign", is used.
        QTest::newRow("an empty control code is none")
            << "production" << Reply::json(200, {{"control_code", ""}, {"rcptSign", "RS-2"}}) << true << "RS-2" << "CU-"
            << "link" << "Signed live via";
        // Status 200 alone is not a signature. The endpoint's message is passed on with the PIN
        // masked, even though the reply wrote it with a small p and x; the device serial stays
        // readable.
        QTest::newRow("no control code: the reply's message")
            << "production"
            << Reply::json(200, {{"resultCd", "910"}, {"resultMsg", "Invalid PIN p051234567x for device KRAMW0042"}})
            << false << "" << "" << "" << "answered without a control code, so the document was not signed: Invalid PIN •••• for device KRAMW0042";
        // An endpoint that answers without a control code has not failed, so the sandbox must
        // report the refusal and not simulate a signature.
        QTest::newRow("no control code in sandbox either")
            << "sandbox" << Reply::json(200, {{"data", QJsonObject{{"curRcptNo", "C9"}}}, {"message", "Queue full"}})
            << false << "" << "" << "" << "was not signed: Queue full";
        QTest::newRow("body not JSON") << "production" << Reply::raw(200, "OK", "text/plain") << false << "" << "" << ""
                                       << "answered without a control code, so the document was not signed.";
        // The number is not turned into the text "12345"; a control code has to arrive as a
        // string.
        QTest::newRow("control code a number")
            << "production" << Reply::json(200, {{"control_code", 12345}}) << false << "" << "" << "" << "without a control code";
        QTest::newRow("refused with a message")
            << "production" << Reply::json(500, {{"error", "Device locked: Z report due"}}) << false << "" << "" << ""
            << "The fiscal endpoint refused the document (HTTP 500): Device locked: Z report due";
        // Without a message to pass on, the error status is reported in the same words as an
        // endpoint that could not be reached.
        QTest::newRow("error status without a message")
            << "production" << Reply::empty(503) << false << "" << "" << ""
            << "Fiscal device/endpoint unreachable (http://127.0.0.1:";
        // Following the redirect would carry the signed request and its key header to another
        // host.
        QTest::newRow("a redirect is not followed")
            << "production"
            << Reply{302, QByteArray(), "text/plain", false, {{"Location", "https://elsewhere.example/sign"}}} << false
            << "" << "" << "" << "Fiscal device/endpoint unreachable";
    }
    void replyRules()
    {
        QFETCH(QString, environment);
        QFETCH(Reply, reply);
        QFETCH(bool, success);
        QFETCH(QString, invoiceNumber);
        QFETCH(QString, qrCodeUrl);
        QFETCH(QString, message);
        configure([&](FiscalConfig& c) { c.environment = environment; });
        server->setReply(kPath, reply);
        const FinancialDocument sale = storedReceipt();
        // Taken per row, because a failed row must leave this count unchanged and a successful one
        // must raise it by exactly one.
        const int updates = documentUpdatesQueued(sale);
        const SignOutcome out = sign(sale);
        QCOMPARE(out.calls, 1);
        QCOMPARE(server->requestCount(), 1);
        QCOMPARE(out.result.success, success);
        QVERIFY2(out.result.message.contains(message), qPrintable(out.result.message));
        QVERIFY(!out.result.message.contains(kKey));
        QVERIFY(!out.result.message.contains(kPin, Qt::CaseInsensitive));
        QCOMPARE(out.result.fiscalRegime, QStringLiteral("Kenya (KRA)"));
        QVERIFY(!out.result.simulated);
        const QJsonObject meta = metaOf(reread(sale).metadata);
        // A failed row ends here. The remaining checks compare stored fields that exist only after
        // a successful signature.
        if (!success) {
            QVERIFY(out.result.controlCode.isEmpty());
            QVERIFY(!meta.contains("kra_control_code"));
            QCOMPARE(documentUpdatesQueued(sale), updates);
            return;
        }
        QTEST(out.result.controlCode, "controlCode");
        // The document number is known only once the sale is stored, so the data row holds just
        // the prefix and the rest is added here.
        if (invoiceNumber == "CU-")
            invoiceNumber += sale.doc_number;
        QCOMPARE(out.result.invoiceNumber, invoiceNumber);
        if (qrCodeUrl == "link")
            QVERIFY2(out.result.qrCodeUrl.endsWith("/common/link/etims/receipt/indexEtimsReceiptData?Data=" + out.result.controlCode),
                     qPrintable(out.result.qrCodeUrl));
        else
            QCOMPARE(out.result.qrCodeUrl, qrCodeUrl);
        QCOMPARE(meta.value("kra_control_code").toString(), out.result.controlCode);
        QCOMPARE(meta.value("kra_invoice_number").toString(), invoiceNumber);
        QCOMPARE(meta.value("kra_qr_code_url").toString(), out.result.qrCodeUrl);
        QCOMPARE(documentUpdatesQueued(sale), updates + 1);
    }

    void sandboxSimulatesOnlyWhenTheEndpointFails_data()
    {
        QTest::addColumn<QString>("endpoint"); // "dead", "500", "silent", "blocked"
        QTest::newRow("nothing listening") << "dead";
        QTest::newRow("HTTP 500") << "500";
        QTest::newRow("silent until the time-out") << "silent";
        QTest::newRow("refused by the network gate") << "blocked";
    }
    void sandboxSimulatesOnlyWhenTheEndpointFails()
    {
        QFETCH(QString, endpoint);
        // A precondition for the "blocked" row: in loopback-only mode the request to the outside
        // host is stopped before it leaves. Without it the test would try to reach a real network
        // address.
        QVERIFY(qgetenv("ZUVENIKA_LOOPBACK_ONLY") == "1");
        configure([&](FiscalConfig& c) {
            c.environment = "sandbox";
            c.taxpayerPin.clear(); // sandbox signs without seller PIN and device serial
            c.deviceSerial.clear();
            // A blank branch code must become "00", which is where the middle part of
            // "SBX-00-INV-0001" comes from.
            c.branchCode = " ";
            if (endpoint == "dead")
                c.endpointUrl = QStringLiteral("http://127.0.0.1:%1/etims-api/saveTrnsSalesOsdc").arg(deadPort());
            else if (endpoint == "blocked")
                c.endpointUrl = "https://etims.example.com/api/v1/invoices/submit";
        });
        // In production this same kind of reply is reported as a refusal with its message; in the
        // sandbox a 500 counts as a failed endpoint and leads to a simulation.
        if (endpoint == "500")
            server->setReply(kPath, Reply::json(500, {{"error", "Internal"}}));
        else if (endpoint == "silent")
            server->setReply(kPath, Reply::noAnswer());
        // Keeps the silent row well below the 5000 ms that sign() waits, so the manager's own
        // time-out ends the request and not the test's.
        fiscal->setTransferTimeoutMs(300);
        const FinancialDocument invoice = savedDocument("invoice", "INV-0001", 1160);
        const int updates = documentUpdatesQueued(invoice);

        const SignOutcome out = sign(invoice, true);
        QCOMPARE(out.calls, 1);
        QVERIFY(!out.synchronous);
        QVERIFY2(out.result.success, qPrintable(out.result.message));
        QVERIFY(out.result.simulated);
        // Nothing a caller shows can pass for a fiscal code.
        QCOMPARE(out.result.controlCode, QStringLiteral("SANDBOX — NOT A FISCAL RECEIPT"));
        QCOMPARE(out.result.message, QStringLiteral("Signed in Sandbox VSCU mode (Kenya (KRA)): SANDBOX — NOT A FISCAL RECEIPT"));
        QCOMPARE(out.result.invoiceNumber, QStringLiteral("SBX-00-INV-0001"));

        // The simulated code depends on the exact payload, so the expected body is rebuilt with
        // the saved settings, including the cleared PIN and the blank branch.
        const QByteArray body = FiscalDeviceManager::signingBody(
            FiscalDeviceManager::buildSanitizedSigningPayload(invoice, fiscal->loadConfig(), QString()));
        // The first 16 hex digits of the HMAC are its first 8 bytes. The same body and key always
        // give the same code, so it can be predicted here.
        const QString code = "KRA-" + hmacHex(body, kKey).left(16).toUpper();
        QCOMPARE(out.result.qrCodeUrl,
                 "http://127.0.0.1:8088/sandbox-verify?fiscal=" + code + "&inv=SBX-00-INV-0001&tot=1160.00");
        // The store and the QR link keep the derived code, while the result handed to the caller
        // shows only the sandbox wording checked above.
        const QJsonObject meta = metaOf(reread(invoice).metadata);
        QCOMPARE(meta.value("kra_control_code").toString(), code);
        QCOMPARE(meta.value("kra_invoice_number").toString(), QStringLiteral("SBX-00-INV-0001"));
        QCOMPARE(meta.value("seller_tax_id").toString(), QString());
        QVERIFY(FiscalMetadata::isSimulated(meta));
        QCOMPARE(documentUpdatesQueued(invoice), updates + 1);
        if (endpoint == "blocked")
            QCOMPARE(server->requestCount(), 0);
    }

    void productionReportsAFailedEndpoint_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing listening") << "dead" << "Fiscal device/endpoint unreachable (http://127.0.0.1:";
        QTest::newRow("silent until the time-out") << "silent" << "Fiscal device/endpoint unreachable (http://127.0.0.1:";
        QTest::newRow("credentials in the address are not shown")
            << "userinfo" << "Fiscal device/endpoint unreachable (http://127.0.0.1:";
        QTest::newRow("refused by the network gate") << "blocked" << "loopback-only mode is on";
    }
    void productionReportsAFailedEndpoint()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, message);
        configure([&](FiscalConfig& c) {
            if (endpoint == "dead")
                c.endpointUrl = QStringLiteral("http://127.0.0.1:%1/etims").arg(deadPort());
            else if (endpoint == "userinfo")
                c.endpointUrl = QStringLiteral("http://admin:%1@127.0.0.1:%2/etims?cmcKey=%1").arg(kKey).arg(deadPort());
            else if (endpoint == "blocked")
                c.endpointUrl = "https://etims.example.com/api/v1/invoices/submit";
        });
        // Matters only for the "silent" row; the other rows point away from this server.
        server->setReply(kPath, Reply::noAnswer());
        fiscal->setTransferTimeoutMs(300);
        const FinancialDocument sale = storedReceipt();
        const int updates = documentUpdatesQueued(sale);
        const SignOutcome out = sign(sale);
        QCOMPARE(out.calls, 1);
        QVERIFY(!out.synchronous);
        QVERIFY(!out.result.success);
        QVERIFY2(out.result.message.contains(message), qPrintable(out.result.message));
        QVERIFY(!out.result.message.contains(kKey));
        QVERIFY(!out.result.message.contains("admin"));
        QVERIFY(!metaOf(reread(sale).metadata).contains("kra_control_code"));
        QCOMPARE(documentUpdatesQueued(sale), updates);
        QVERIFY(!fiscal->isSigning(sale));
    }

    void finalisingMergesWhatWasWrittenMeanwhile()
    {
        configure();
        const FinancialDocument sale = storedReceipt();
        SignOutcome out;
        // The event loop does not run between here and the wait below, so the reply cannot be
        // handled before the payment reference is stored.
        startSigning(out, sale);
        QVERIFY(fiscal->isSigning(sale));
        // While the request is out, a payment reference is recorded on the same sale.
        QJsonObject meta = metaOf(reread(sale).metadata);
        meta.insert("payment_reference", "QK12ABC345");
        // Uses local_uuid where the sale has one and falls back to the id. The sale object in this
        // test still holds the old metadata, so finalising must merge into the stored row and not
        // into the copy it was given.
        QVERIFY(db().updateDocumentMetadata(sale.local_uuid.isEmpty() ? sale.id : sale.local_uuid, QString::fromUtf8(QJsonDocument(meta).toJson(QJsonDocument::Compact))));
        QVERIFY(QTest::qWaitFor([&] { return out.calls > 0; }, 5000));
        QVERIFY(out.result.success);
        const QJsonObject after = metaOf(reread(sale).metadata);
        QCOMPARE(after.value("payment_reference").toString(), QStringLiteral("QK12ABC345"));
        // From the checkout itself: 340 must survive both the payment update and the signing.
        QCOMPARE(after.value("change_due").toDouble(), 340.0);
        QCOMPARE(after.value("kra_control_code").toString(), QStringLiteral("RS9F2CA1B7"));
        // The last queued update carries both.
        QString lastPayload;
        // Each match overwrites the one before, so the last entry in the returned order is kept.
        // Checking an earlier update would miss the fiscal fields.
        for (const SyncOutboxEntry& e : db().getOutboxEntries(kSigningTenant, true))
            if (e.entity_id == sale.id && e.operation == "update")
                lastPayload = e.payload;
        // The metadata must be a nested JSON object in the payload. If it were sent as a string,
        // toObject() would give an empty object and both checks below would fail.
        const QJsonObject carried = metaOf(lastPayload).value("metadata").toObject();
        QCOMPARE(carried.value("kra_control_code").toString(), QStringLiteral("RS9F2CA1B7"));
        QCOMPARE(carried.value("payment_reference").toString(), QStringLiteral("QK12ABC345"));
    }

    void finalisingChecksTheWrite_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("message");
        QTest::newRow("document deleted") << "delete" << "is no longer in the store";
        QTest::newRow("write refused") << "refuse writes" << "the fiscal fields could not be saved on";
        QTest::newRow("workspace closed") << "close" << "the workspace is closed";
    }
    void finalisingChecksTheWrite()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, message);
        configure();
        const FinancialDocument sale = storedReceipt();
        const int queued = db().getOutboxEntries(kSigningTenant, true).size();
        SignOutcome out;
        startSigning(out, sale);
        // All three changes happen after the request has started and before its reply is handled,
        // so they hit the finalising step and not the checks made before sending.
        if (meanwhile == "close") {
            db().close();
        } else {
            // Changes the database file behind the store's back over its own connection. The
            // trigger aborts updates but still allows reads, so the document is found and only the
            // write fails.
            RawSqlite raw(t->dbPath());
            QVERIFY(raw.exec(meanwhile == "delete"
                                 ? QStringLiteral("DELETE FROM documents WHERE id = '%1';").arg(sale.id)
                                 : QStringLiteral("CREATE TRIGGER no_doc_updates BEFORE UPDATE ON documents "
                                                  "BEGIN SELECT RAISE(ABORT, 'read-only'); END;")));
        }
        QVERIFY(QTest::qWaitFor([&] { return out.calls > 0; }, 5000));
        QVERIFY(!out.result.success);
        // The endpoint has already issued the code by now. The message must give both the code and
        // the invoice number, because the store does not hold them.
        QVERIFY2(out.result.message.startsWith("Signed with control code RS9F2CA1B7 (invoice 0000123), but "),
                 qPrintable(out.result.message));
        QVERIFY2(out.result.message.contains(message), qPrintable(out.result.message));
        // Only this row still has both an open store and the document to look at. A refused write
        // must leave no outbox entry either, or the cloud would receive fields the store does not
        // have.
        if (meanwhile == "refuse writes") {
            QVERIFY(!metaOf(reread(sale).metadata).contains("kra_control_code"));
            QCOMPARE(db().getOutboxEntries(kSigningTenant, true).size(), queued);
        }
    }

    void droppedConnectionGetsOneSigningRequest()
    {
        // The endpoint reads the signing request and closes without a reply: it is not sent again
        // underneath, and the document stays unsigned.
        configure();
        server->setReply(kPath, Reply::closeWithoutAnswer());
        const FinancialDocument invoice = savedDocument("invoice", "INV-0007", 1160);
        const SignOutcome out = sign(invoice, true);
        QCOMPARE(out.calls, 1);
        // Runs the event loop a little longer, so that a repeated request, which a network layer
        // may send after a dropped connection, would reach the server before the count is taken.
        QTest::qWait(300);
        QCOMPARE(server->requestCount(kPath), 1);
        QVERIFY(!out.result.success);
        QVERIFY(!metaOf(reread(invoice).metadata).contains("kra_control_code"));
    }

    void oneRequestPerDocumentAndResigningOnlyWhenConfirmed()
    {
        configure();
        const FinancialDocument first = storedReceipt();
        const FinancialDocument second = storedReceipt(120);
        SignOutcome a, again, b;
        startSigning(a, first);
        // The first request is still open, since no events have been handled in between. This call
        // must be refused without disturbing it.
        startSigning(again, first);
        startSigning(b, second); // another document goes out at the same time
        QVERIFY(again.synchronous);
        QVERIFY(!again.result.success);
        QVERIFY2(again.result.message.contains("is being signed already"), qPrintable(again.result.message));
        QVERIFY(QTest::qWaitFor([&] { return a.calls > 0 && b.calls > 0; }, 5000));
        QVERIFY(a.result.success && b.result.success);
        // Three calls but two requests: one for each document, none for the repeated call.
        QCOMPARE(server->requestCount(), 2);
        // Checked again after both replies: the refused call must not be called back a second time
        // when the first request finishes.
        QCOMPARE(again.calls, 1);

        // It holds a control code now: not signed again unless the caller confirms.
        const SignOutcome unconfirmed = sign(first);
        // The copy passed in was taken before signing and holds no control code, so this refusal
        // cannot be based on the metadata given by the caller.
        QVERIFY(unconfirmed.synchronous);
        QVERIFY(!unconfirmed.result.success);
        QVERIFY(unconfirmed.result.alreadySigned);
        QVERIFY2(unconfirmed.result.message.contains("already holds the fiscal control code RS9F2CA1B7"),
                 qPrintable(unconfirmed.result.message));
        QCOMPARE(server->requestCount(), 2);

        // A different code and number from the default reply, so the checks below can tell the new
        // signature from the one already stored.
        server->setReply(kPath, Reply::json(200, {{"control_code", "CC-SECOND"}, {"invoice_number", "0000124"}}));
        const SignOutcome confirmed = sign(first, false, true);
        QVERIFY2(confirmed.result.success, qPrintable(confirmed.result.message));
        QCOMPARE(server->requestCount(), 3);
        const QJsonObject meta = metaOf(reread(first).metadata);
        QCOMPARE(meta.value("kra_control_code").toString(), QStringLiteral("CC-SECOND"));
        QCOMPARE(meta.value("kra_invoice_number").toString(), QStringLiteral("0000124"));
    }

    void aLiveSignatureReplacesASandboxOne()
    {
        configure([](FiscalConfig& c) {
            c.environment = "sandbox";
            c.endpointUrl = QStringLiteral("http://127.0.0.1:%1/etims").arg(deadPort());
        });
        const FinancialDocument sale = storedReceipt();
        // The dead port makes the endpoint fail, and the sandbox then stores a simulated
        // signature.
        QVERIFY(sign(sale).result.simulated);
        const SignOutcome unconfirmed = sign(sale);
        QVERIFY(unconfirmed.result.alreadySigned);
        QVERIFY2(unconfirmed.result.message.contains("already holds a sandbox signature"), qPrintable(unconfirmed.result.message));
        // Simulated codes start with "KRA-". The refusal must not show one, where it could be
        // mistaken for a real code.
        QVERIFY(!unconfirmed.result.message.contains("KRA-"));

        // Goes back to production and to the working endpoint. The confirmation is still needed
        // below, because a sandbox signature counts as an existing one.
        configure();
        const SignOutcome live = sign(sale, false, true);
        QVERIFY2(live.result.success && !live.result.simulated, qPrintable(live.result.message));
        const QJsonObject meta = metaOf(reread(sale).metadata);
        QCOMPARE(meta.value("kra_control_code").toString(), QStringLiteral("RS9F2CA1B7"));
        // Merging new fields over the old metadata would not be enough: the sandbox marker has to
        // be removed, or the live signature would still read as simulated.
        QVERIFY(!meta.contains("fiscal_simulated"));
    }

    void destroyingTheManagerDropsRequestsInFlight()
    {
        configure();
        server->setReply(kPath, Reply::noAnswer());
        const FinancialDocument sale = storedReceipt();
        SignOutcome out;
        startSigning(out, sale);
        // Makes sure the request has reached the server, so that the manager is destroyed with a
        // request really in flight.
        QVERIFY(server->waitForRequests(1));
        fiscal.reset();
        // Gives a late callback the chance to run. None may come, because whatever the caller
        // handed over for it may be gone by then.
        QTest::qWait(100);
        QCOMPARE(out.calls, 0);
        QVERIFY(!metaOf(reread(sale).metadata).contains("kra_control_code"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFiscalSigning)
#include "tst_fiscalsigning.moc"
