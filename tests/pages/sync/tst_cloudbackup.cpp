// The cloud backup vault of the cloud and backups page against a stand-in service: the bodies of
// the status and upload requests, the status replies on the cloud card, the upload with its flag,
// button and failures, the password a manual upload insists on (typed twice), the auto-upload box,
// the refusal of a plain-http address elsewhere, and no secret in any text shown or logged.
#include "TestRegistry.h"
#include "CloudPageFixture.h"
#include "ModalDriver.h"
#include "ScopedLoopbackOnly.h"
#include "TestCertificate.h"
#include "ToastReader.h"

#include "core/AppConstants.h"
#include "core/Clock.h"
#include "services/backup/CloudBackupRequest.h"
#include "services/backup/CloudUploadBody.h"
#include "store/items/InventoryItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QJsonDocument>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTemporaryDir>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;

// Everything the program logged while it lives.
struct LogCapture
{
    // Static because a Qt message handler is a plain function and carries no object with it. All
    // captures share this list, so at most one should live at a time.
    static inline QStringList lines;
    // Messages are kept here and not passed on to the earlier handler, so they do not reach the
    // usual output while a capture lives.
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message) { lines << message; }
    LogCapture()
    {
        // Emptied before the handler is installed, so lines from an earlier row of the same test
        // are not searched again.
        lines.clear();
        previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture() { qInstallMessageHandler(previous); }
    QtMessageHandler previous = nullptr;
};

// The texts of the next message box that shows: title and text; it is closed with OK.
struct BoxWatch
{
    QObject context; // the watch ends with this
    QString title;
    QString text;
    // Starts as something other than PlainText, so a check for PlainText can pass only if a box
    // was really seen.
    Qt::TextFormat format = Qt::AutoText;
    int seen = 0;
    // To be called before the operation that may show the box. The callback keeps a pointer to
    // this object, so the object has to stay in place while the watch is on.
    void arm()
    {
        whenModalShowsWithin<QMessageBox>(&context, [this](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            ++seen;
            // Last on purpose: accepting ends the box's event loop and the box may soon be gone,
            // so its texts are copied first.
            box->accept();
        });
    }
};

// Answers the next masked prompts with these entries in turn; an entry of "\x1b" cancels.
void answerBackupPrompts(QStringList entries, QStringList* labels)
{
    // Ends the chain: once the entries are used up, no further prompt is watched for or answered.
    if (entries.isEmpty())
        return;
    // Each watch answers one prompt and then sets up the next with the entries left. With
    // {"kifaru-7", "kifaru-8"} the first prompt gets "kifaru-7", and a new watch waits for the
    // second with {"kifaru-8"}. The list labels must outlive the prompts, as only its pointer is
    // kept.
    whenModalShows<QInputDialog>([entries, labels](QInputDialog* dialog) mutable {
        if (labels)
            *labels << dialog->labelText();
        const QString entry = entries.takeFirst();
        QStringList rest = entries;
        if (entry == QLatin1String("\x1b"))
            dialog->reject();
        else {
            dialog->setTextValue(entry);
            dialog->accept();
        }
        // accept() and reject() only ask the dialog's loop to end, so this runs before the page
        // goes on, and the new watch is in place by the time a second prompt opens.
        answerBackupPrompts(rest, labels);
    });
}

bool waitForUploadToEnd(SyncVaultPageTestAccess& a)
{
    // Runs the event loop, in which the replies are handled, for at most ten seconds. It is true
    // at once if no upload is running, so a caller that needs proof of an upload must also look at
    // the requests or the stored backups.
    return QTest::qWaitFor([&] { return !a.uploadRunning(); }, 10000);
}

// The temporary folder, for as long as it lives, is a fresh one of its own (the upload builds its
// backup file there). The file may have no name in the folder, so it is found among the files
// this process holds open.
struct OwnTempFolder
{
    // Created before the constructor changes TMPDIR, so this folder itself is made in the usual
    // temporary place.
    QTemporaryDir dir;
    QByteArray before = qgetenv("TMPDIR");
    OwnTempFolder() { qputenv("TMPDIR", dir.path().toLocal8Bit()); }
    // The variable is put back first; the folder is removed after that, when the member is
    // destroyed. qgetenv gives an empty value for a variable that was not set, so in that case it
    // is unset again.
    ~OwnTempFolder() { before.isEmpty() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", before); }
    // The open files in the folder, as paths that open them.
    QStringList uploadFiles() const
    {
        QStringList out;
        // The links under /proc hold real paths, so the folder is resolved first; otherwise a
        // symbolic link in its path would hide every match. The slash at the end keeps a neighbour
        // out: "/tmp/ab/" does not match a file in "/tmp/abc".
        const QString folder = QDir(dir.path()).canonicalPath() + u'/';
        const QDir fds(QStringLiteral("/proc/self/fd"));
        // Each entry stands for one open file of this process. The System filter also lets in
        // links that do not lead to an ordinary named file, which a file without a name in the
        // folder may look like.
        for (const QString& fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
            // What is returned is the entry under /proc, such as "/proc/self/fd/17", not the
            // target. Opening that path reaches the file even when no name in the folder leads to
            // it.
            if (target.startsWith(folder))
                out << fds.filePath(fd);
        }
        return out;
    }
};

// An item whose photo is bytes of Base64 text made at random (none when bytes is 0), so that the
// backup holds about that many bytes after compression.
bool withPhoto(VaultCore& store, qint64 bytes)
{
    if (bytes == 0)
        return true;
    // Base64 turns three bytes into four characters, so 3000 random bytes give the 4000 characters
    // asked for.
    QByteArray raw(bytes * 3 / 4, Qt::Uninitialized);
    // A fixed seed gives the same photo on every run, so the size of the backup does not vary by
    // chance.
    QRandomGenerator random(4711);
    for (char& c : raw)
        c = char(random.bounded(256));
    InventoryItem item;
    item.id = QStringLiteral("item-photo");
    item.tenant_id = store.currentTenantId();
    item.name = QStringLiteral("Kiondo basket");
    item.sku = QStringLiteral("KB-01");
    item.image_data = QString::fromLatin1(raw.toBase64());
    return store.upsertInventoryItem(item, false);
}

// Comparing the whole set of names finds a field too many as well as one that is missing.
QSet<QString> keysOf(const QJsonObject& o)
{
    QSet<QString> keys;
    for (auto it = o.begin(); it != o.end(); ++it)
        keys.insert(it.key());
    return keys;
}

} // namespace

// The page under test talks to the fixture's CloudBackupStandIn, which runs in the same process.
// Both need the event loop, so the tests wait with qWaitFor, QTRY_ macros or qWait and never
// simply block. Replies other than the normal ones are set before the request is made, and boxes
// and prompts are watched for before the call that may open them.
class TstCloudBackup : public QObject
{
    Q_OBJECT

private slots:
    void statusAndUploadBodies_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("password");
        QTest::newRow("status, no password") << "status" << "";
        // The blanks around the password matter: the proof expected below is computed from the
        // stored text exactly as it is.
        QTest::newRow("status, password") << "status" << " kifaru 7 ";
        QTest::newRow("upload, password") << "upload" << "kifaru-7";
    }
    void statusAndUploadBodies()
    {
        QFETCH(QString, request);
        QFETCH(QString, password);
        CloudPageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.setPassword(password));
        SyncVaultPage& page = f.page();
        const bool upload = request == QLatin1String("upload");
        if (upload)
            page.uploadCloudBackupNow(QStringLiteral("manual"), false);
        else
            page.refreshCloudBackupStatus();
        const QString path = upload ? CloudBackupStandIn::kUpload : CloudBackupStandIn::kStatus;
        QVERIFY(QTest::qWaitFor([&] { return !f.cloud.requestsTo(path).isEmpty(); }, 10000));
        const LoopbackHttpServer::Request r = f.cloud.requestsTo(path).first();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.header("content-type"), QByteArray("application/json"));
        QCOMPARE(r.header("accept"), QByteArray("application/json"));
        const QJsonObject body = r.json();
        // The length of compact JSON does not depend on the order of the keys, so comparing sizes
        // shows that no blanks or line breaks were sent without fixing an order.
        QCOMPARE(r.body.size(), QJsonDocument(body).toJson(QJsonDocument::Compact).size()); // compact
        QSet<QString> expected{"email", "machine_id", "business_name", "vault_proof"};
        // Both requests share the four fields above; the upload adds five of its own.
        if (upload)
            expected += QSet<QString>{"filename", "trigger", "device_name", "app_version", "backup_base64"};
        QCOMPARE(keysOf(body), expected);
        QCOMPARE(body.value("email").toString(), CloudPageFixture::kEmail);
        QCOMPARE(body.value("machine_id").toString(), f.store().deviceId());
        // Without this the comparison before it could pass with two empty strings.
        QVERIFY(!f.store().deviceId().isEmpty());
        QCOMPARE(body.value("business_name").toString(), QStringLiteral("Duka Salama"));
        // A password of blanks alone counts as none and gives an empty proof.
        QCOMPARE(body.value("vault_proof").toString(),
                 password.trimmed().isEmpty() ? QString() : BackupService::computeVaultProof(CloudPageFixture::kEmail, password));
        if (!upload)
            return;
        // The name is put together from the date, the time and the trigger: 14:07:09 on 5 March
        // 2024, started by hand.
        QCOMPARE(body.value("filename").toString(), QStringLiteral("ZuvenikaRovez_CloudBackup_2024-03-05_140709_manual.bkp"));
        QCOMPARE(body.value("trigger").toString(), QStringLiteral("manual"));
        QCOMPARE(body.value("device_name").toString(),
                 QSysInfo::machineHostName() + " (" + QSysInfo::prettyProductName() + ")");
        QCOMPARE(body.value("app_version").toString(), QString::fromLatin1(AppConstants::kAppVersion));
        const QByteArray text = body.value("backup_base64").toString().toLatin1();
        // The strict option makes decoding fail on any character outside the alphabet, line breaks
        // included. Encoding the result again and comparing then finds missing padding, which
        // decoding alone might accept.
        const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
        QVERIFY(decoded);
        QCOMPARE(text, decoded.decoded.toBase64()); // standard alphabet, padding kept, no breaks
        ParsedBackup parsed;
        QString error;
        // Opening the decoded bytes with the password shows that the archive was sealed with it,
        // not just that something was sent.
        QVERIFY2(BackupService::readEncryptedBackupBytes(f.store(), decoded.decoded, password, &parsed, &error),
                 qPrintable(error));
        QCOMPARE(parsed.summary.tenantId, CloudPageFixture::kTenant);
    }

    void withoutStoreNothingIsSent()
    {
        CloudBackupStandIn cloud;
        QVERIFY(cloud.start());
        // With neither store nor second argument the page must still answer its getters, and the
        // calls below must return without a dialog or a request.
        SyncVaultPage page(nullptr, nullptr);
        QCOMPARE(page.effectiveMachineId(), QStringLiteral("ZS-LOCAL"));
        QCOMPARE(page.effectiveBusinessEmail(), QString());
        page.refreshCloudBackupStatus();
        page.uploadCloudBackupNow(QStringLiteral("manual"), false);
        page.uploadCloudBackupNow(QStringLiteral("auto_daily"), true);
        QVERIFY(!page.ensurePassphraseConfiguredForCloud(nullptr));
        // An absence cannot be waited for, so a request gets a short span in which it could
        // arrive.
        QTest::qWait(100);
        QCOMPARE(cloud.server().requests().size(), 0);
    }

    void emptyProfileEmailSentEmpty()
    {
        CloudPageFixture f;
        QVERIFY(f.open());
        UserProfile profile = f.store().userProfile();
        profile.email.clear();
        // Saved before the refresh, so the request is built from a profile without an address.
        QVERIFY(f.store().saveUserProfile(profile));
        f.page().refreshCloudBackupStatus();
        QVERIFY(f.cloud.server().waitForRequests(1));
        // The value must be an empty string. A missing field would read as undefined, which is not
        // equal to it.
        QCOMPARE(f.cloud.server().requests().first().json().value("email"), QJsonValue(QString()));
    }

    // Plain http goes nowhere but this computer: refused before any connection, with or without
    // the loopback-only mode of the test runs.
    void plainHttpElsewhereRefused()
    {
        {
            // Turns the loopback-only mode off for this block, so that the refusal can come only
            // from the rule about plain http and not from the mode.
            ScopedLoopbackOnly off(false);
            QNetworkAccessManager network;
            QString refusal;
            QNetworkReply* reply = CloudBackupRequest::post(&network, QStringLiteral("http://192.0.2.10:8080"),
                                                            QLatin1String(CloudBackupRequest::kStatusPath), "{}", true,
                                                            1000, &refusal);
            if (reply)
                reply->abort(); // before the event loop could connect
            // A refusal shows itself as a null reply with the reason in refusal, so no request
            // object is ever handed out.
            QVERIFY(!reply);
            QVERIFY2(refusal.contains(QStringLiteral("Plain http")), qPrintable(refusal));
        }
        CloudPageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.setPassword(QStringLiteral("kifaru-7")));
        SyncVaultPageTestAccess& a = f.a();
        QVERIFY(f.store().setSecret(QStringLiteral("cloud_backup_base_url"), QStringLiteral("http://192.0.2.10:8080")));
        BoxWatch box;
        box.arm();
        f.page().uploadCloudBackupNow(QStringLiteral("manual"), false);
        QTRY_COMPARE(box.seen, 1);
        QCOMPARE(box.title, QStringLiteral("Cloud Backup Upload Failed"));
        QVERIFY(!box.text.isEmpty());
        // The refusal must also undo the running state; a flag left set would turn down later
        // uploads and keep the button greyed out.
        QVERIFY(!a.uploadRunning());
        QVERIFY(a.uploadButton()->isEnabled());
        f.page().refreshCloudBackupStatus();
        QVERIFY(!a.cloudStatusLine()->text().startsWith(QStringLiteral("Zero-Knowledge")));
        QTest::qWait(50);
        QCOMPARE(f.cloud.server().requests().size(), 0);
    }

    void statusReplies_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("statusLine"); // "" for unchanged
        QTest::addColumn<QString>("usageLine");  // "" for unchanged
        const QString unlocked = QStringLiteral("Zero-Knowledge AES-256 Vault Unlocked");
        const QString offline = QStringLiteral("Offline \u00B7 Connect to internet to sync");
        // All four fields are given. The rows that follow leave some out or give them a wrong
        // type, and show what stands in: 0 stored, 30 at most, 0.00 MB used and 500 MB allowed.
        QTest::newRow("usage") << Reply::json(200, {{"used_snapshots", 3}, {"max_snapshots", 30}, {"used_mb", 12.5}, {"max_mb", 500}})
                               << unlocked << "3 of 30 encrypted backups stored  \u00B7  12.50 MB / 500 MB used";
        // The text "3" is not converted to a number but replaced by 0.
        QTest::newRow("count as a string") << Reply::json(200, {{"used_snapshots", "3"}, {"used_mb", 1}})
                                           << unlocked << "0 of 30 encrypted backups stored  \u00B7  1.00 MB / 500 MB used";
        // 2.5 is not cut down to 2: a count that is not whole is read as 0, while the valid
        // maximum of 10 beside it is still used.
        QTest::newRow("count not whole") << Reply::json(200, {{"used_snapshots", 2.5}, {"max_snapshots", 10}})
                                         << unlocked << "0 of 10 encrypted backups stored  \u00B7  0.00 MB / 500 MB used";
        QTest::newRow("none of the fields") << Reply::json(200, {{"note", "hello"}}) << unlocked
                                            << "0 of 30 encrypted backups stored  \u00B7  0.00 MB / 500 MB used";
        // An answer that is no JSON object leaves both lines as they were, and does not count as
        // being offline either, since the service did answer.
        QTest::newRow("empty body") << Reply::empty(200) << "" << "";
        QTest::newRow("not an object") << Reply::raw(200, "[1,2]") << "" << "";
        // The body decides, not the HTTP status: an object sent with 503 is shown just as it would
        // be with 200.
        QTest::newRow("503 with an object") << Reply::json(503, {{"used_snapshots", 4}, {"max_mb", 250}}) << unlocked
                                            << "4 of 30 encrypted backups stored  \u00B7  0.00 MB / 250 MB used";
        // Only the status line turns to offline; the last known usage stays on the card.
        QTest::newRow("no answer") << Reply::closeWithoutAnswer() << offline << "";
        QTest::newRow("silence, then the time-out") << Reply::noAnswer() << offline << "";
    }
    void statusReplies()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, statusLine);
        QFETCH(QString, usageLine);
        CloudPageFixture f;
        QVERIFY(f.open());
        // A first state that no row expects as its result. If it were one of the default figures,
        // "unchanged" and "filled with defaults" would look the same.
        f.cloud.answer(CloudBackupStandIn::Kind::Status, Reply::json(200, {{"used_snapshots", 1}, {"max_snapshots", 9}}));
        SyncVaultPageTestAccess& a = f.a();
        // The test has not called for a refresh yet: the page asks for its status by itself.
        // Waiting here settles that first answer before the one under test.
        QTRY_COMPARE(a.cloudUsageLine()->text(), QStringLiteral("1 of 9 encrypted backups stored  \u00B7  0.00 MB / 500 MB used"));
        const QString statusBefore = a.cloudStatusLine()->text();
        const QString usageBefore = a.cloudUsageLine()->text();
        // Shortened only after the first answer is in, so that the row with silence ends after 300
        // ms while the set-up keeps the longer limit.
        a.setTimeouts(300, 300);
        f.cloud.answer(CloudBackupStandIn::Kind::Status, reply);
        f.page().refreshCloudBackupStatus();
        QVERIFY(f.cloud.server().waitForRequests(1));
        const QString wantStatus = statusLine.isEmpty() ? statusBefore : statusLine;
        const QString wantUsage = usageLine.isEmpty() ? usageBefore : usageLine;
        // Waiting for the expected texts would succeed at once when nothing is to change, and a
        // late wrong update would go unseen. Those rows wait a fixed span instead.
        if (wantStatus == statusBefore && wantUsage == usageBefore)
            QTest::qWait(100); // nothing may change: a quiet span for the answer to be handled
        else
            QTRY_VERIFY_WITH_TIMEOUT(
                a.cloudStatusLine()->text() == wantStatus && a.cloudUsageLine()->text() == wantUsage, 5000);
        QCOMPARE(a.cloudStatusLine()->text(), wantStatus);
        QCOMPARE(a.cloudUsageLine()->text(), wantUsage);
        if (statusLine.startsWith(QStringLiteral("Offline")))
            QVERIFY(a.cloudStatusLine()->styleSheet().contains(QStringLiteral("#64748B")));
    }

    void uploadSucceeds()
    {
        CloudPageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.setPassword(QStringLiteral("kifaru-7")));
        SyncVaultPageTestAccess& a = f.a();
        // Without an answer the first upload stays open for 1.5 seconds, long enough to test what
        // a second trigger does meanwhile.
        f.cloud.answer(CloudBackupStandIn::Kind::Upload, Reply::noAnswer()); // held until its time-out
        a.setTimeouts(1500, 1500);
        QTest::mouseClick(a.uploadButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return f.cloud.requestsTo(CloudBackupStandIn::kUpload).size() == 1; }, 10000));
        QVERIFY(a.uploadRunning());
        QCOMPARE(a.uploadButton()->text(), QStringLiteral("  Uploading..."));
        QVERIFY(!a.uploadButton()->isEnabled());
        // A second click and an automatic trigger while it runs do nothing.
        f.page().uploadCloudBackupNow(QStringLiteral("manual"), false);
        f.page().uploadCloudBackupNow(QStringLiteral("auto_daily"), true);
        // A refresh fills the page again and must not release the button while the upload is still
        // going on.
        f.page().refresh();
        QVERIFY(!a.uploadButton()->isEnabled());
        QTest::qWait(100);
        QCOMPARE(f.cloud.requestsTo(CloudBackupStandIn::kUpload).size(), 1);
        // The time of the last cloud backup is written on success, so it must still be unset while
        // the outcome is open.
        QCOMPARE(f.store().getSecret(QStringLiteral("backup_last_cloud_epoch"), QStringLiteral("-")), QStringLiteral("-"));

        // A fresh upload once the first one ends in its time-out, this time answered normally.
        whenModalShows<QMessageBox>([](QMessageBox* box) { box->accept(); });
        QVERIFY(waitForUploadToEnd(a));
        f.cloud.answerNormally(CloudBackupStandIn::Kind::Upload);
        // Forgets the first upload and earlier status requests, so what is found below belongs to
        // the second upload alone.
        f.cloud.server().clearRequests();
        f.page().uploadCloudBackupNow(QStringLiteral("manual"), false);
        QVERIFY(QTest::qWaitFor([&] { return !f.cloud.requestsTo(CloudBackupStandIn::kUpload).isEmpty(); }, 10000));
        QVERIFY(waitForUploadToEnd(a));
        QCOMPARE(a.uploadButton()->text(), QStringLiteral("  Upload to Cloud Now"));
        QVERIFY(a.uploadButton()->isEnabled());
        // An exact match to the second needs a program clock that stands still between the upload
        // and this line.
        QCOMPARE(f.store().getSecret(QStringLiteral("backup_last_cloud_epoch"), QString()),
                 QString::number(Clock::nowUtc().toSecsSinceEpoch()));
        QTRY_VERIFY(!f.cloud.requestsTo(CloudBackupStandIn::kStatus).isEmpty()); // the card asks again
        // 35 characters reach up to and including the dot, so the count is checked and the size in
        // megabytes, which depends on the archive, is left out.
        QTRY_COMPARE(a.cloudUsageLine()->text().left(35), QStringLiteral("1 of 30 encrypted backups stored  \u00B7"));
        // Exactly one pair: the upload that timed out, and the triggers that were turned down,
        // left no toast behind.
        QCOMPARE(toastTextsOn(&f.page()),
                 (QStringList{"Cloud Backup Uploaded", "Encrypted .bkp archive stored safely"}));
    }

    // The backup goes out from a file of its own, as it is read: the service receives that very
    // file, the request states its length, and the file is gone once the reply is handled; a
    // backup of many pieces arrives whole, in order.
    void uploadSendsTheBuiltFile_data()
    {
        QTest::addColumn<qint64>("photoBytes"); // a product photo that does not compress
        QTest::addColumn<int>("pieces");        // at least as many pieces of the file are sent
        QTest::newRow("a small backup") << qint64(0) << 1;
        // Six pieces of photo text are asked for but only four expected. Base64 carries six bits
        // in eight, so compression can bring such text down to about three quarters: roughly four
        // and a half pieces.
        QTest::newRow("a backup of many pieces") << 6 * CloudUploadBody::kFileBytesPerPiece << 4;
    }
    void uploadSendsTheBuiltFile()
    {
        QFETCH(qint64, photoBytes);
        QFETCH(int, pieces);
        CloudPageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.setPassword(QStringLiteral("kifaru-7")));
        QVERIFY(withPhoto(f.store(), photoBytes));
        SyncVaultPageTestAccess& a = f.a();
        // Has to be in place before the upload starts, since the page makes its file in whatever
        // temporary folder is set at that moment.
        OwnTempFolder temp;
        QVERIFY(temp.dir.isValid());
        BoxWatch failure; // a failed upload's box, closed so that the test goes on to say so
        failure.arm();
        f.page().uploadCloudBackupNow(QStringLiteral("manual"), false);
        // No event loop has run since the call, so the file is built within the call itself and
        // held open until it is sent.
        QCOMPARE(temp.uploadFiles().size(), 1);
        QFile built(temp.uploadFiles().first());
        QVERIFY(built.open(QIODevice::ReadOnly));
        // Opening the path under /proc gives a reader with its own position, so reading the whole
        // file here does not move the place from which the upload reads.
        const QByteArray file = built.readAll();
        built.close();
        QVERIFY(file.startsWith("ZSBKP01P"));
        // For 4 pieces the file must be larger than 3 full ones, so that a fourth has to be sent.
        // For 1 piece this only says that the file is not empty.
        QVERIFY(file.size() > (pieces - 1) * CloudUploadBody::kFileBytesPerPiece);
        QVERIFY(waitForUploadToEnd(a));
        QVERIFY2(failure.seen == 0, qPrintable(failure.text));
        QCOMPARE(f.cloud.stored().size(), 1);
        QVERIFY(f.cloud.stored().first().bytes == file);
        const LoopbackHttpServer::Request r = f.cloud.requestsTo(CloudBackupStandIn::kUpload).first();
        // The stated length must fit the body received, and there must be no chunked transfer,
        // although the body is sent piece by piece.
        QCOMPARE(r.header("content-length").toLongLong(), qint64(r.body.size()));
        QVERIFY(!r.hasHeader("transfer-encoding"));
        QCOMPARE(f.store().getSecret(QStringLiteral("backup_last_cloud_epoch"), QString()),
                 QString::number(Clock::nowUtc().toSecsSinceEpoch()));
        // Waited for, because the file may be closed a little after the running flag is cleared.
        QTRY_VERIFY(temp.uploadFiles().isEmpty());
    }

    // A body that does not reach the service whole is a failed upload, never a stored one: the
    // connection dropped inside the body, or the backup's file cut short before it is read.
    void partialBodyFails_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<qint64>("photoBytes");
        QTest::addColumn<qint64>("cutAt"); // the body's bytes the service reads before it hangs up
        const qint64 piece = CloudUploadBody::kFileBytesPerPiece;
        QTest::newRow("connection cut in the body") << "cut" << false << qint64(0) << qint64(700);
        QTest::newRow("connection cut in the body, silent") << "cut" << true << qint64(0) << qint64(700);
        // The photo fills several pieces and the service hangs up after three pieces' worth of
        // bytes, so the break falls in the middle of a transfer already well under way.
        QTest::newRow("connection cut after several pieces") << "cut" << false << 6 * piece << 3 * piece;
        QTest::newRow("file cut short") << "file" << false << qint64(0) << qint64(0);
        QTest::newRow("file cut short, silent") << "file" << true << qint64(0) << qint64(0);
    }
    void partialBodyFails()
    {
        QFETCH(QString, fault);
        QFETCH(bool, silent);
        QFETCH(qint64, photoBytes);
        QFETCH(qint64, cutAt);
        CloudPageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.setPassword(QStringLiteral("kifaru-7")));
        QVERIFY(withPhoto(f.store(), photoBytes));
        SyncVaultPageTestAccess& a = f.a();
        a.setTimeouts(3000, 3000);
        OwnTempFolder temp;
        QVERIFY(temp.dir.isValid());
        if (fault == QLatin1String("cut"))
            f.cloud.server().cutBodiesTo(CloudBackupStandIn::kUpload, cutAt);
        BoxWatch box;
        box.arm();
        clearToastsOn(&f.page());
        f.page().uploadCloudBackupNow(silent ? QStringLiteral("auto_daily") : QStringLiteral("manual"), silent);
        QCOMPARE(temp.uploadFiles().size(), 1);
        const QString built = temp.uploadFiles().first();
        // Makes sure that cutting the file to 1000 bytes below really takes something away.
        QVERIFY(QFileInfo(built).size() > 2000);
        // The file is shortened after the call has built it and before the event loop has run, so
        // the upload meets a file shorter than the one it prepared.
        if (fault == QLatin1String("file"))
            QVERIFY(QFile::resize(built, 1000));
        QVERIFY(a.uploadRunning());
        QVERIFY(waitForUploadToEnd(a));
        QTest::qWait(150);
        QCOMPARE(f.cloud.stored().size(), 0);
        QCOMPARE(f.store().getSecret(QStringLiteral("backup_last_cloud_epoch"), QStringLiteral("-")), QStringLiteral("-"));
        // At least one, since the network layer may try again by itself after a dropped
        // connection, and that attempt is cut as well.
        if (fault == QLatin1String("cut"))
            QVERIFY(f.cloud.server().cutCount() >= 1);
        QVERIFY(!toastTextsOn(&f.page()).contains(QStringLiteral("Cloud Backup Uploaded")));
        // A silent upload fails without a box; one started by hand must show exactly one.
        QCOMPARE(box.seen, silent ? 0 : 1);
        if (!silent) {
            QCOMPARE(box.title, QStringLiteral("Cloud Backup Upload Failed"));
            QVERIFY2(!box.text.trimmed().isEmpty() && box.text != QLatin1String("Unknown error"), qPrintable(box.text));
            if (fault == QLatin1String("file"))
                QVERIFY2(box.text.contains(QStringLiteral("could not be read")), qPrintable(box.text));
        }
        QVERIFY(a.uploadButton()->isEnabled());
        QTRY_VERIFY(temp.uploadFiles().isEmpty());
    }

    void uploadFails_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("text"); // the box's text, "*" for any, "" for no box
        const Reply full = Reply::json(500, {{"success", false}, {"message", "Vault full: delete <b>old</b> backups"}});
        QTest::newRow("500 with a message") << full << false << "Vault full: delete <b>old</b> backups";
        QTest::newRow("500 with a message, silent") << full << true << "";
        // A good HTTP status is not enough: the upload counts as stored only if the reply does not
        // deny it.
        QTest::newRow("success false with 200") << Reply::json(200, {{"success", false}}) << false << "*";
        QTest::newRow("empty body") << Reply::empty(200) << false << "*";
        QTest::newRow("no answer") << Reply::closeWithoutAnswer() << false << "*";
        // The limit is set to 600 ms below, and the text speaks of 1 second: a part of a second is
        // shown as a whole one, not as 0.
        QTest::newRow("silence") << Reply::noAnswer() << false
                                 << "The cloud backup service did not answer within 1 seconds. Check your internet "
                                    "connection and try again.";
        QTest::newRow("silence, silent") << Reply::noAnswer() << true << "";
    }
    void uploadFails()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, silent);
        QFETCH(QString, text);
        // An unusual word, so that finding it in a text can only mean that the password itself got
        // there.
        const QString password = QStringLiteral("kifaru-siri-9");
        CloudPageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.setPassword(password));
        SyncVaultPageTestAccess& a = f.a();
        a.setTimeouts(600, 600);
        f.cloud.answer(CloudBackupStandIn::Kind::Upload, reply);
        LogCapture log;
        BoxWatch box;
        box.arm();
        clearToastsOn(&f.page());
        f.page().uploadCloudBackupNow(silent ? QStringLiteral("auto_daily") : QStringLiteral("manual"), silent);
        QVERIFY(waitForUploadToEnd(a));
        QTest::qWait(150);
        QCOMPARE(box.seen, text.isEmpty() ? 0 : 1);
        if (!text.isEmpty()) {
            QCOMPARE(box.title, QStringLiteral("Cloud Backup Upload Failed"));
            // The message comes from the service and holds markup. As plain text "<b>" is shown as
            // typed, so a reply cannot format the box.
            QCOMPARE(box.format, Qt::PlainText);
            if (text == QLatin1String("*"))
                QVERIFY2(!box.text.trimmed().isEmpty() && box.text != QLatin1String("Unknown error"), qPrintable(box.text));
            else
                QCOMPARE(box.text, text);
        }
        QVERIFY(a.uploadButton()->isEnabled());
        QCOMPARE(a.uploadButton()->text(), QStringLiteral("  Upload to Cloud Now"));
        QCOMPARE(f.store().getSecret(QStringLiteral("backup_last_cloud_epoch"), QStringLiteral("-")), QStringLiteral("-"));
        // No secret in anything shown or logged.
        const QString proof = BackupService::computeVaultProof(CloudPageFixture::kEmail, password);
        // The first 24 characters stand for 18 bytes: the 8 bytes at the front of the file and 10
        // of what follows. That is enough to recognise the archive in a log line.
        const QString sent = f.cloud.requestsTo(CloudBackupStandIn::kUpload).first().json().value("backup_base64").toString();
        QStringList shown = toastTextsOn(&f.page()) + LogCapture::lines;
        shown << box.title << box.text;
        for (const QString& s : shown) {
            QVERIFY2(!s.contains(password) && !s.contains(proof) && !s.contains(sent.left(24)), qPrintable(s));
        }
        if (silent)
            QVERIFY(toastTextsOn(&f.page()).isEmpty());
    }

    void passwordPrompt_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("toast");    // "" for none
        QTest::addColumn<QString>("nowStored"); // what backup_passphrase holds afterwards
        QTest::addColumn<bool>("uploaded");
        // Stored blanks count as no password, so the prompt opens. " abc " has 3 characters once
        // trimmed, which is too few, and it is refused before a second typing is asked for.
        QTest::newRow("blanks stored, 3 characters") << "   " << QStringList{" abc "} << "Password too short" << "   " << false;
        // Four characters are enough. What is stored, and what the proof is made from, is "abcd"
        // without the blanks, unlike the password of a saved file, which keeps them.
        QTest::newRow("4 characters, trimmed") << "   " << QStringList{"  abcd ", "  abcd "} << "" << "abcd" << true;
        QTest::newRow("none stored, entries differ") << "" << QStringList{"kifaru-7", "kifaru-8"} << "Passwords do not match"
                                                   << "" << false;
        QTest::newRow("cancelled") << "" << QStringList{"\x1b"} << "" << "" << false;
        QTest::newRow("second entry cancelled") << "" << QStringList{"kifaru-7", "\x1b"} << "" << "" << false;
    }
    void passwordPrompt()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, entries);
        QFETCH(QString, toast);
        QFETCH(QString, nowStored);
        QFETCH(bool, uploaded);
        CloudPageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.setPassword(stored));
        SyncVaultPageTestAccess& a = f.a();
        QStringList labels;
        // Set up before the call, because the prompt blocks inside it.
        answerBackupPrompts(entries, &labels);
        clearToastsOn(&f.page());
        f.page().uploadCloudBackupNow(QStringLiteral("manual"), false);
        QVERIFY(waitForUploadToEnd(a));
        QTest::qWait(100);
        // As many prompts as entries: none was skipped, and no entry was left over.
        QCOMPARE(labels.size(), entries.size());
        QVERIFY(labels.first().contains(QStringLiteral("only this password\ncan decrypt")));
        if (labels.size() > 1)
            QCOMPARE(labels.at(1), QStringLiteral("Type the password again:"));
        const QStringList toasts = toastTextsOn(&f.page());
        QCOMPARE(toasts.isEmpty() ? QString() : toasts.first(),
                 uploaded ? QStringLiteral("Cloud Backup Uploaded") : toast);
        // Covers the failures as well: after a refusal or a cancel the earlier value is still
        // there, even if it was only blanks.
        QCOMPARE(f.store().getSecret(QStringLiteral("backup_passphrase"), QString()), nowStored);
        QCOMPARE(f.cloud.requestsTo(CloudBackupStandIn::kUpload).size(), uploaded ? 1 : 0);
        if (uploaded) {
            QCOMPARE(f.cloud.requestsTo(CloudBackupStandIn::kUpload).first().json().value("vault_proof").toString(),
                     BackupService::computeVaultProof(CloudPageFixture::kEmail, nowStored));
            QVERIFY(a.passphraseStatus()->text().startsWith(QStringLiteral("\u2713 Portable Recovery Password Set")));
        }
    }

    void silentUploadWithoutPasswordUsesVaultKey()
    {
        CloudPageFixture f;
        QVERIFY(f.open());
        SyncVaultPageTestAccess& a = f.a();
        int prompts = 0;
        QObject watch;
        // A prompt would be wrong here. If one came it would be counted and closed, so the test
        // would fail at the count instead of hanging.
        whenModalShowsWithin<QInputDialog>(&watch, [&](QInputDialog* d) {
            ++prompts;
            d->reject();
        });
        f.page().uploadCloudBackupNow(QStringLiteral("zreport_Z-0007"), true);
        QVERIFY(waitForUploadToEnd(a));
        QTest::qWait(100);
        QCOMPARE(prompts, 0);
        const QList<LoopbackHttpServer::Request> uploads = f.cloud.requestsTo(CloudBackupStandIn::kUpload);
        QCOMPARE(uploads.size(), 1);
        const QJsonObject body = uploads.first().json();
        QCOMPARE(body.value("vault_proof").toString(), QString());
        QCOMPARE(body.value("trigger").toString(), QStringLiteral("zreport_Z-0007"));
        const QByteArray bytes = QByteArray::fromBase64(body.value("backup_base64").toString().toLatin1());
        // The eight bytes at the front end in 'V', the mark for this computer's key. With no
        // password there is also no proof to send.
        QCOMPARE(bytes.mid(0, 8), QByteArray("ZSBKP01V"));
        // A silent upload says nothing even when it succeeds.
        QVERIFY(toastTextsOn(&f.page()).isEmpty());
    }

    void autoUploadBox()
    {
        CloudPageFixture f;
        QVERIFY(f.open());
        SyncVaultPageTestAccess& a = f.a();
        QVERIFY(a.autoUploadBox()->isChecked()); // unset: on
        // Showing the default tick must not write it: an unset choice stays unset until the user
        // changes the box.
        QCOMPARE(f.store().getSecret(QStringLiteral("cloud_backup_auto_upload"), QStringLiteral("-")), QStringLiteral("-"));
        a.autoUploadBox()->setChecked(false);
        QCOMPARE(f.store().getSecret(QStringLiteral("cloud_backup_auto_upload"), QString()), QStringLiteral("0"));
        // Of the values tried here only "1", or no value at all, shows as ticked; "true" does not.
        // The refresh must also leave the odd value as it is rather than tidy it up.
        QVERIFY(f.store().setSecret(QStringLiteral("cloud_backup_auto_upload"), QStringLiteral("true")));
        f.page().refresh(); // the fill unticks nothing it stores
        QVERIFY(!a.autoUploadBox()->isChecked());
        QCOMPARE(f.store().getSecret(QStringLiteral("cloud_backup_auto_upload"), QString()), QStringLiteral("true"));
        QVERIFY(f.store().setSecret(QStringLiteral("cloud_backup_auto_upload"), QStringLiteral("1")));
        f.page().refresh();
        QVERIFY(a.autoUploadBox()->isChecked());
        QCOMPARE(f.store().getSecret(QStringLiteral("cloud_backup_auto_upload"), QString()), QStringLiteral("1"));
    }

    // A run that may not reach the vault at all (here loopback only, the vault elsewhere) offers no
    // upload: the auto-upload box shows unticked and cannot be changed, the button cannot be
    // pressed, both say why; the shop's stored choice stays for a run that can reach it.
    void aVaultOutOfReachOffersNoUpload()
    {
        CloudPageFixture f;
        QVERIFY(f.open());
        // The address is https, so the rule against plain http does not apply; what stands in the
        // way is the loopback-only mode of the run.
        QVERIFY(f.store().setSecret(QStringLiteral("cloud_backup_base_url"), QStringLiteral("https://vault.zuvenika.app")));
        f.page().refresh();
        SyncVaultPageTestAccess& a = f.a();
        QVERIFY(!a.autoUploadBox()->isChecked());
        QVERIFY(!a.autoUploadBox()->isEnabled());
        QVERIFY2(a.autoUploadBox()->toolTip().contains(QStringLiteral("vault.zuvenika.app is blocked")),
                 qPrintable(a.autoUploadBox()->toolTip()));
        QVERIFY(!a.uploadButton()->isEnabled());
        QVERIFY2(a.uploadButton()->toolTip().startsWith(QStringLiteral("Not in this run: ")),
                 qPrintable(a.uploadButton()->toolTip()));
        // The box was unticked by the page and not by the user, so nothing may be written. Storing
        // "0" here would switch automatic uploads off for good.
        QCOMPARE(f.store().getSecret(QStringLiteral("cloud_backup_auto_upload"), QStringLiteral("-")), QStringLiteral("-"));
    }

    // Over https the status comes from a service whose certificate the client trusts, and not
    // from one it does not.
    void httpsStatus()
    {
        QString error;
        // Made afresh for the run and declared before the fixture, so it outlives the server that
        // uses it.
        const TestCertificate certificate = TestCertificate::makeForLoopback(&error);
        QVERIFY2(!certificate.isNull(), qPrintable(error));
        CloudPageFixture f;
        QVERIFY(f.open(&certificate));
        QVERIFY(f.cloud.baseUrl().startsWith(QStringLiteral("https://")));
        {
            // The trust lasts until the end of this block, so the wait for the status has to stay
            // inside it.
            TrustOnlyCertificate trust(certificate.certificate());
            SyncVaultPageTestAccess& a = f.a();
            QTRY_COMPARE(a.cloudStatusLine()->text(), QStringLiteral("Zero-Knowledge AES-256 Vault Unlocked"));
        }
    }
};

ZUVENIKA_TEST_MAIN(TstCloudBackup)
#include "tst_cloudbackup.moc"
