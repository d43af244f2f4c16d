// The cloud backups browser against a stand-in service: the list and download requests, the
// table from the list, the restore (rights, the password prompt, the restore question, the
// records written or not) and the saved .bkp file (whole or not at all).
#include "TestRegistry.h"
#include "CloudPageFixture.h"
#include "ModalDriver.h"
#include "ToastReader.h"
#include "VaultDatabaseTestAccess.h"

#include "pages/sync/CloudBackupsBrowser.h"
#include "pages/sync/RestoreBackupQuestion.h"
#include "store/items/Category.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace zuvenika {
// Keeps only a reference, so an instance is good only while the browser exists. withBrowser makes
// one for the length of its body, and nothing should hold it past that.
class CloudBackupsBrowserTestAccess
{
public:
    explicit CloudBackupsBrowserTestAccess(CloudBackupsBrowser& b)
        : b(b)
    {
    }
    QLineEdit* email() const { return b.emailField; }
    QLineEdit* password() const { return b.passwordField; }
    QLabel* status() const { return b.statusLine; }
    QTableWidget* table() const { return b.table; }
    // The buttons sit in the widget of column 4 and are matched by their exact caption. Null means
    // the row has no such widget or no button of that caption. Tests click the result directly, so
    // they first wait for the row count.
    QPushButton* rowButton(int row, const QString& text) const
    {
        QWidget* cell = b.table->cellWidget(row, 4);
        if (!cell)
            return nullptr;
        for (QPushButton* p : cell->findChildren<QPushButton*>())
            if (p->text() == text)
                return p;
        return nullptr;
    }

private:
    CloudBackupsBrowser& b;
};
} // namespace zuvenika

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;
const QString kBackupPassword = QStringLiteral("kifaru-7");

// A password backup of another shop's store holding only `categories` categories.
QByteArray categoriesBackup(int categories, const QString& password)
{
    StoreFixture source(QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC));
    // The source store takes the fixture's own tenant id, so the restore question has no other
    // business to report; restorePasswordBackup checks that.
    if (!source.openAs(CloudPageFixture::kTenant))
        return {};
    for (int i = 0; i < categories; ++i) {
        Category c;
        // The id prefix is what countCategories looks for; change both together.
        c.id = QStringLiteral("cloud-cat-%1").arg(i);
        c.tenant_id = CloudPageFixture::kTenant;
        c.name = QStringLiteral("Shelf %1").arg(i);
        if (!source.store().upsertCategory(c, false))
            return {};
    }
    QByteArray bytes;
    QString error;
    // The error text is dropped here. Every failure in this function comes out as an empty array,
    // so a caller has to test for that before serving the bytes.
    return BackupService::buildEncryptedBackupBytes(source.store(), password, &bytes, &error) ? bytes : QByteArray();
}

// The usage numbers are the same for every list, and the status line checked in
// rowsFollowTheLatestList depends on them: 3.456 has to show as 3.46 MB.
Reply listOf(const QJsonArray& backups)
{
    return Reply::json(200, {{"backups", backups}, {"used_mb", 3.456}, {"max_mb", 500}});
}

// Runs the browser of the page; body drives it once it shows (its event loop runs meanwhile).
void withBrowser(CloudPageFixture& f, std::function<void(CloudBackupsBrowser*, CloudBackupsBrowserTestAccess&)> body)
{
    // The driver is armed before the dialog opens, because the call that opens it returns only
    // once the dialog has closed. The body is copied into the lambda. A QVERIFY or QCOMPARE that
    // fails in a body returns from that body only, so the closing step below still runs.
    whenModalShows<CloudBackupsBrowser>([body](CloudBackupsBrowser* b) {
        CloudBackupsBrowserTestAccess a(*b);
        body(b, a);
        // A body may already have closed the browser. Otherwise it is closed here, or its event
        // loop would keep the test waiting.
        if (b->isVisible())
            b->reject();
    });
    f.page().openCloudBackupsBrowserDialog();
}

int countCategories(VaultCore& store)
{
    sqlite3_stmt* st = nullptr;
    sqlite3* c = VaultDatabaseTestAccess::connection(store);
    sqlite3_prepare_v2(c, "SELECT COUNT(*) FROM inventory_categories WHERE id LIKE 'cloud-cat-%'", -1, &st, nullptr);
    // Stays -1 if the query cannot be prepared or gives no row, so a broken query cannot pass for
    // the 0 that several tests expect.
    int n = -1;
    if (st && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return n;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Each test builds its own CloudPageFixture, so answers, recorded requests and stored
// rows do not carry over. Values needed after the browser has closed are copied into locals of the
// test, and the checks on them follow the withBrowser call.
class TstCloudBrowser : public QObject
{
    Q_OBJECT

private slots:
    void listAsksForTheProof()
    {
        CloudPageFixture f;
        QVERIFY(f.open());
        f.page();
        withBrowser(f, [&](CloudBackupsBrowser*, CloudBackupsBrowserTestAccess& a) {
            QCOMPARE(a.email()->text(), CloudPageFixture::kEmail);
            QCOMPARE(a.password()->text(), QString());
            // The list answer arrives through the event loop, so the status is polled rather than
            // read once.
            QTRY_VERIFY(a.status()->text().startsWith(QStringLiteral("Enter your Backup Recovery Password above")));
            QCOMPARE(a.table()->rowCount(), 0);
            const LoopbackHttpServer::Request r = f.cloud.server().requests().first();
            QVERIFY(CloudBackupStandIn::isList(r));
            QVERIFY(!r.hasHeader("accept"));
            // QJsonObject gives its keys sorted, hence the alphabetical list. The comparison is
            // exact: an extra field in the request fails the test as surely as a missing one.
            QCOMPARE(r.json().keys(), (QStringList{"email", "machine_id", "vault_proof"}));
            // An empty password field sends an empty proof, not a proof computed from an empty
            // password.
            QCOMPARE(r.json().value("vault_proof").toString(), QString());
            QCOMPARE(r.json().value("machine_id").toString(), f.store().deviceId());
            // Another vault typed in: the e-mail trimmed and lower-cased, the password as typed.
            a.email()->setText(QStringLiteral("  Old.Shop@Mail.TEST "));
            // The outer spaces belong to the password. The expected proof below is computed with
            // them, so trimming this field would give a different proof.
            a.password()->setText(QStringLiteral(" siri ya zamani "));
            // Drops the opening request, so that first() below is the one sent by the button.
            f.cloud.server().clearRequests();
            a.table()->window()->findChild<QPushButton*>(QStringLiteral("PrimaryBtn"))->click();
            QVERIFY(f.cloud.server().waitForRequests(1));
            const QJsonObject body = f.cloud.server().requests().first().json();
            QCOMPARE(body.value("email").toString(), QStringLiteral("old.shop@mail.test"));
            // The proof is computed from the normalised e-mail, the same form that is sent beside
            // it. Using the text as typed in the field would not match.
            QCOMPARE(body.value("vault_proof").toString(),
                     BackupService::computeVaultProof(QStringLiteral("old.shop@mail.test"), QStringLiteral(" siri ya zamani ")));
        });
    }

    void rowsFollowTheLatestList()
    {
        CloudPageFixture f;
        QVERIFY(f.open());
        f.page();
        const QJsonObject whole{{"id", "b-1"},
                                {"filename", "Shop_2024.bkp"},
                                {"created_at", "2024-03-04T10:30:00Z"},
                                {"device_name", "TILL-1 (Debian)"},
                                {"trigger", "auto_daily"},
                                {"size_kb", 20.25}};
        // No file name, device or trigger, and a created_at that is no date: this entry exercises
        // the fallback of each column.
        const QJsonObject bare{{"id", "b-2"}, {"size_kb", 1536.44}, {"created_at", "yesterday"}};
        // The bare number is not an object, yet it still takes a row, so table rows keep the same
        // positions as the entries of the list.
        f.cloud.answer(CloudBackupStandIn::Kind::List, listOf({whole, bare, QJsonValue(7)}));
        withBrowser(f, [&](CloudBackupsBrowser* b, CloudBackupsBrowserTestAccess& a) {
            QTRY_COMPARE(a.table()->rowCount(), 3);
            QCOMPARE(a.status()->text(), QStringLiteral("Showing 3 encrypted cloud snapshot(s)  \u00B7  3.46 MB / 500 MB used."));
            // The service sends UTC and the table shows local time. The expected text goes through
            // the same conversion, so the check holds in any time zone.
            QCOMPARE(a.table()->item(0, 0)->text(), QDateTime(QDate(2024, 3, 4), QTime(10, 30), Qt::UTC)
                                                        .toLocalTime()
                                                        .toString(QStringLiteral("dd MMM yyyy, HH:mm")));
            QCOMPARE(a.table()->item(0, 1)->text(), QStringLiteral("TILL-1 (Debian)"));
            // 20.25 lies exactly between two tenths and is expected to go up, to 20.3. Row 1 goes
            // from 1536.44 to 1536.4 and stays in KB although it is more than 1024.
            QCOMPARE(a.table()->item(0, 3)->text(), QStringLiteral("20.3 KB"));
            // A date that cannot be read leaves the cell empty instead of showing the raw text.
            QCOMPARE(a.table()->item(1, 0)->text(), QString());
            QCOMPARE(a.table()->item(1, 1)->text(), QStringLiteral("Zuvenika Rovez"));
            QCOMPARE(a.table()->item(1, 2)->text(), QStringLiteral("manual"));
            QCOMPARE(a.table()->item(1, 3)->text(), QStringLiteral("1536.4 KB"));
            QCOMPARE(a.table()->item(2, 1)->text(), QStringLiteral("Zuvenika Rovez")); // not an object: empty
            QVERIFY(a.rowButton(1, "Restore") && a.rowButton(1, "Save .bkp"));
            f.cloud.answer(CloudBackupStandIn::Kind::List, listOf({bare}));
            b->findChild<QPushButton*>(QStringLiteral("PrimaryBtn"))->click();
            // Three rows becoming one shows that a new list replaces the old rows; appending would
            // give four.
            QTRY_COMPARE(a.table()->rowCount(), 1);
            // Row 0 held the 20.3 KB entry before, so this also proves that the cells were
            // refilled and not merely cut off.
            QCOMPARE(a.table()->item(0, 3)->text(), QStringLiteral("1536.4 KB"));
        });
    }

    void proposedFileName_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("its file name") << QJsonObject{{"id", "b-1"}, {"filename", "Shop_2024.bkp"}} << "Shop_2024.bkp";
        QTest::newRow("none: the id") << QJsonObject{{"id", "b-2"}} << "b-2.bkp";
    }
    void proposedFileName()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(QString, proposed);
        CloudPageFixture f;
        QVERIFY(f.open());
        f.page();
        f.cloud.answer(CloudBackupStandIn::Kind::List, listOf({entry}));
        QString offered;
        // A null path plays the user cancelling the dialog, while the name the dialog was offered
        // is written to the local. It must be set before the click that opens the dialog.
        f.access->answerSaveDialog(QString(), &offered); // cancelled
        withBrowser(f, [&](CloudBackupsBrowser*, CloudBackupsBrowserTestAccess& a) {
            QTRY_COMPARE(a.table()->rowCount(), 1);
            a.rowButton(0, "Save .bkp")->click();
        });
        QCOMPARE(offered, proposed);
        // Gives a request sent by mistake time to reach the server; a count of 0 taken at once
        // would prove little.
        QTest::qWait(50);
        QCOMPARE(f.cloud.requestsTo(CloudBackupStandIn::kDownload).size(), 0); // cancelled: nothing asked
    }

    void viewOnlyRestoreSendsNothing()
    {
        CloudPageFixture f;
        QVERIFY(f.open());
        QVERIFY(ShopOperators::operateAs(f.store(), CloudPageFixture::kTenant,
                                         {{QStringLiteral("sync.backups"), AccessLevel::ViewOnly}}));
        f.page();
        f.cloud.answer(CloudBackupStandIn::Kind::List, listOf({QJsonObject{{"id", "b-1"}}}));
        QTemporaryDir dir;
        // Saving needs a chosen path to get as far as the download, which the last check of this
        // test counts.
        f.access->answerSaveDialog(dir.filePath(QStringLiteral("kept.bkp")));
        withBrowser(f, [&](CloudBackupsBrowser* b, CloudBackupsBrowserTestAccess& a) {
            QTRY_COMPARE(a.table()->rowCount(), 1);
            a.rowButton(0, "Restore")->click();
            // The refusal shows as a toast on the browser itself, title first and then text, and
            // it is there as soon as the click returns.
            QCOMPARE(toastTextsOn(b), (QStringList{"View-only access", "Only administrators can restore backups."}));
            QTest::qWait(100);
            QCOMPARE(f.cloud.requestsTo(CloudBackupStandIn::kDownload).size(), 0);
            // No download answer is set up for b-1, so the save may end in a message box. It is
            // accepted here so that it cannot hold up the test.
            whenModalShowsWithin<QMessageBox>(b, [](QMessageBox* box) { box->accept(); });
            a.rowButton(0, "Save .bkp")->click(); // saving stays open to the role
            QTRY_COMPARE(f.cloud.requestsTo(CloudBackupStandIn::kDownload).size(), 1);
        });
    }

    void restorePasswordBackup_data()
    {
        QTest::addColumn<QString>("typed");  // in the prompt
        QTest::addColumn<QString>("answer"); // in the question: "Restore", "Cancel" or "" (none shows)
        QTest::newRow("restore") << kBackupPassword << "Restore";
        QTest::newRow("cancel") << kBackupPassword << "Cancel";
        QTest::newRow("wrong password") << "kifaru-8" << "";
        // The escape character is a marker for this test, never text for the prompt: the driver
        // rejects the prompt when it sees it.
        QTest::newRow("prompt cancelled") << "\x1b" << "";
    }
    void restorePasswordBackup()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        // 1,249 categories and the business's one setting (its configuration): 1,250 records.
        const QByteArray bytes = categoriesBackup(1249, kBackupPassword);
        // An empty array means that the source backup could not be built. Stopping here keeps that
        // from looking like a failure of the restore. The four-digit count also makes the
        // thousands separator visible in the question, as 1,249.
        QVERIFY(!bytes.isEmpty());
        CloudPageFixture f;
        QVERIFY(f.open());
        f.page();
        f.cloud.answer(CloudBackupStandIn::Kind::List,
                       listOf({QJsonObject{{"id", "b-9"}, {"filename", "Duka_March.bkp"}, {"created_at", "2024-03-04T10:30:00Z"}}}));
        // The backup travels as base64 inside JSON, which fits the as_json flag that is checked in
        // the request further down.
        f.cloud.answer(CloudBackupStandIn::Kind::Download,
                       Reply::json(200, {{"success", true}, {"backup_base64", QString::fromLatin1(bytes.toBase64())}}));
        QStringList promptTitles;
        QString source;
        QString boxTitle;
        QString boxText;
        bool closedByRestore = false;
        QObject watch; // every watch of this row ends with it
        // Prompt, question and error box open one inside the other's event loop, so each is driven
        // from a watch set beforehand. This one handles the password prompt and, depending on the
        // row, arms the next.
        whenModalShowsWithin<QInputDialog>(&watch, [&](QInputDialog* d) {
            promptTitles << d->windowTitle() << d->labelText();
            if (typed == QLatin1String("\x1b")) {
                d->reject();
                return;
            }
            d->setTextValue(typed);
            // The watch for the next dialog is armed before d->accept() below, since that dialog
            // can show as soon as the prompt closes. Armed later, it could miss it and leave the
            // test hanging.
            if (!answer.isEmpty()) {
                whenModalShowsWithin<RestoreBackupQuestion>(&watch, [&](RestoreBackupQuestion* q) {
                    source = q->findChild<QLabel*>(QStringLiteral("RestoreSource"))->property("source").toString();
                    // Enter pressed without reading must not start a restore, so Cancel has to be
                    // the default button.
                    QVERIFY(q->cancelButton()->isDefault());
                    QCOMPARE(q->findChild<QLabel*>(QStringLiteral("SectionCount_categories"))->text(),
                             QStringLiteral("1,249"));
                    QVERIFY(!q->findChild<QLabel*>(QStringLiteral("RestoreOtherBusiness"))); // this business's own
                    QCOMPARE(countCategories(f.store()), 0); // asked before anything is written
                    (answer == QLatin1String("Restore") ? q->restoreButton() : q->cancelButton())->click();
                });
            } else if (typed != QLatin1String("\x1b")) {
                // With a wrong password no question follows, only the error box. Its texts are
                // kept for the checks after the browser has closed.
                whenModalShowsWithin<QMessageBox>(&watch, [&](QMessageBox* box) {
                    boxTitle = box->windowTitle();
                    boxText = box->text();
                    box->accept();
                });
            }
            d->accept();
        });
        // withBrowser is not used here because this test must learn whether the restore closed the
        // browser by itself, and so reads its visibility before rejecting it.
        whenModalShowsWithin<CloudBackupsBrowser>(&watch, [&](CloudBackupsBrowser* b) {
            CloudBackupsBrowserTestAccess a(*b);
            QTRY_COMPARE(a.table()->rowCount(), 1);
            // The field above the table feeds the proof, while the backup's own password comes
            // from the prompt. Emptying the field makes sure that the prompt has to supply it.
            a.password()->clear(); // restoring a password backup with an empty field
            a.rowButton(0, "Restore")->click();
            // In three of the four rows the browser stays open, so the appearance of the prompt
            // must be able to end this wait too.
            QTRY_VERIFY_WITH_TIMEOUT(!b->isVisible() || !promptTitles.isEmpty(), 10000);
            // Leaves time for whatever follows the prompt, so that the visibility read next is the
            // final one.
            QTest::qWait(300);
            closedByRestore = !b->isVisible();
            if (b->isVisible())
                b->reject();
        });
        // Removes earlier toasts, so those read at the end come from this run; the rows without a
        // restore expect none at all.
        clearToastsOn(&f.page());
        f.page().openCloudBackupsBrowserDialog();
        // value() gives an empty string if the prompt never came, so the test fails on a
        // comparison instead of reading past the end of the list.
        QCOMPARE(promptTitles.value(0), QStringLiteral("Enter Backup Recovery Password"));
        QCOMPARE(promptTitles.value(1), QStringLiteral("Enter the password used to encrypt this cloud backup:"));
        const QJsonObject sent = f.cloud.requestsTo(CloudBackupStandIn::kDownload).first().json();
        QCOMPARE(sent.value("as_json"), QJsonValue(true));
        QCOMPARE(sent.value("vault_proof").toString(), QString());
        if (answer == QLatin1String("Restore")) {
            QVERIFY(source.contains(QStringLiteral("Duka_March.bkp")));
            QVERIFY(closedByRestore);
            QCOMPARE(countCategories(f.store()), 1249);
            // A successful restore closes the browser, so its toast is looked for on the page. Its
            // total is 1,249 categories plus 1 setting, and it is written without a separator.
            const QStringList toasts = toastTextsOn(&f.page());
            QCOMPARE(toasts.value(0), QStringLiteral("Cloud Backup Restored"));
            QCOMPARE(toasts.value(1), QStringLiteral("Restored 1250 records"));
        } else {
            // Anything short of a restore leaves the browser open and the store untouched, so the
            // user can try again.
            QVERIFY(!closedByRestore);
            QCOMPARE(countCategories(f.store()), 0);
            QVERIFY(toastTextsOn(&f.page()).isEmpty());
        }
        if (typed == QLatin1String("kifaru-8")) {
            QCOMPARE(boxTitle, QStringLiteral("Decryption Failed"));
            QCOMPARE(boxText, BackupService::decryptionErrorText());
        }
    }

    void downloadFailureShownAsText()
    {
        CloudPageFixture f;
        QVERIFY(f.open());
        f.page();
        f.cloud.answer(CloudBackupStandIn::Kind::List, listOf({QJsonObject{{"id", "b-1"}}}));
        f.cloud.answer(CloudBackupStandIn::Kind::Download,
                       Reply::json(500, {{"success", false}, {"message", "<b>Vault</b> locked <a href='x'>here</a>"}}));
        QString title;
        QString text;
        // Starts as AutoText so that PlainText can only have come from the box. Under AutoText, Qt
        // would render this message as rich text, with the service's link in it.
        Qt::TextFormat format = Qt::AutoText;
        withBrowser(f, [&](CloudBackupsBrowser* b, CloudBackupsBrowserTestAccess& a) {
            QTRY_COMPARE(a.table()->rowCount(), 1);
            whenModalShowsWithin<QMessageBox>(b, [&](QMessageBox* box) {
                title = box->windowTitle();
                text = box->text();
                format = box->textFormat();
                box->accept();
            });
            a.rowButton(0, "Restore")->click();
            QTRY_VERIFY(!title.isEmpty());
            // A failed download closes only its message box; the browser and its list stay for
            // another try.
            QVERIFY(b->isVisible());
        });
        QCOMPARE(title, QStringLiteral("Cloud Download Failed"));
        QCOMPARE(text, QStringLiteral("<b>Vault</b> locked <a href='x'>here</a>"));
        QCOMPARE(format, Qt::PlainText);
    }

    void replyAfterCloseDoesNothing()
    {
        CloudPageFixture f;
        QVERIFY(f.open());
        // Short time-outs let the unanswered download fail within the wait at the end of this
        // test.
        f.a().setTimeouts(400, 400);
        f.cloud.answer(CloudBackupStandIn::Kind::List, listOf({QJsonObject{{"id", "b-1"}}}));
        f.cloud.answer(CloudBackupStandIn::Kind::Download, Reply::noAnswer());
        int boxes = 0;
        QObject watch;
        withBrowser(f, [&](CloudBackupsBrowser*, CloudBackupsBrowserTestAccess& a) {
            QTRY_COMPARE(a.table()->rowCount(), 1);
            a.rowButton(0, "Restore")->click();
            // The browser may close only after the request has reached the server. Closing earlier
            // could mean that no download was pending and the test would prove nothing.
            QTRY_COMPARE(f.cloud.requestsTo(CloudBackupStandIn::kDownload).size(), 1);
        }); // closed while the download waits
        // Armed after the browser has closed, so it counts only boxes that come late. Accepting
        // one keeps a failure from blocking the run.
        whenModalShowsWithin<QMessageBox>(&watch, [&](QMessageBox* box) {
            ++boxes;
            box->accept();
        });
        // 900 ms is more than both 400 ms limits together.
        QTest::qWait(900); // the download ends in its time-out after the browser has gone
        QCOMPARE(boxes, 0);
        QCOMPARE(countCategories(f.store()), 0);
    }

    void idIsOneEncodedSegment()
    {
        CloudPageFixture f;
        QVERIFY(f.open());
        f.page();
        // Each special character would change an unencoded URL: the slash adds a segment, the dots
        // climb out of the download path, the question mark starts a query and the hash cuts off
        // the rest.
        const QString id = QStringLiteral("../x?y#z");
        f.cloud.answer(CloudBackupStandIn::Kind::List, listOf({QJsonObject{{"id", id}}}));
        QTemporaryDir dir;
        f.access->answerSaveDialog(dir.filePath(QStringLiteral("x.bkp")));
        withBrowser(f, [&](CloudBackupsBrowser* b, CloudBackupsBrowserTestAccess& a) {
            QTRY_COMPARE(a.table()->rowCount(), 1);
            whenModalShowsWithin<QMessageBox>(b, [](QMessageBox* box) { box->accept(); }); // not found
            a.rowButton(0, "Save .bkp")->click();
            QTRY_COMPARE(f.cloud.requestsTo(CloudBackupStandIn::kDownload).size(), 1);
        });
        const LoopbackHttpServer::Request r = f.cloud.requestsTo(CloudBackupStandIn::kDownload).first();
        // The raw path is used, still percent-encoded, and what follows the download prefix must
        // be the id alone.
        const QString segment = r.path.mid(CloudBackupStandIn::kDownload.size());
        QVERIFY2(!segment.contains(u'/') && r.query.isEmpty(), qPrintable(r.path));
        // Decoding once has to give the id back, so encoding it twice fails as well.
        QCOMPARE(QUrl::fromPercentEncoding(segment.toUtf8()), id);
    }

    void saveBackupFile_data()
    {
        QTest::addColumn<QString>("fault"); // "", "damaged" or "unwritable"
        QTest::newRow("whole") << "";
        QTest::newRow("damaged download") << "damaged";
        QTest::newRow("part file cannot be written") << "unwritable";
    }
    void saveBackupFile()
    {
        QFETCH(QString, fault);
        CloudPageFixture f;
        QVERIFY(f.open());
        // The same password encrypts the upload and later opens the saved file.
        QVERIFY(f.setPassword(kBackupPassword));
        SyncVaultPageTestAccess& pa = f.a();
        f.page().uploadCloudBackupNow(QStringLiteral("manual"), true);
        // Both conditions are needed: an idle page alone could also mean that the upload had not
        // begun.
        QTRY_VERIFY_WITH_TIMEOUT(!pa.uploadRunning() && f.cloud.stored().size() == 1, 10000);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Saved.bkp"));
        QFile earlier(path);
        // An existing file at the target shows the difference between a save that failed cleanly
        // and one that had already emptied or replaced it.
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("an earlier file") > 0);
        earlier.close();
        if (fault == QLatin1String("damaged"))
            f.cloud.damageDownloads(true);
        // A directory at the .tmp path cannot be opened as a file, and the directory inside it
        // keeps it from being removed as an empty one.
        if (fault == QLatin1String("unwritable"))
            QVERIFY(QDir().mkpath(path + QStringLiteral(".tmp/inside"))); // the part file's place is taken
        pa.answerSaveDialog(path);
        QString title;
        QString text;
        QStringList toasts;
        withBrowser(f, [&](CloudBackupsBrowser* b, CloudBackupsBrowserTestAccess& a) {
            QTRY_COMPARE(a.table()->rowCount(), 1);
            whenModalShowsWithin<QMessageBox>(b, [&](QMessageBox* box) {
                title = box->windowTitle();
                text = box->text();
                box->accept();
            });
            a.rowButton(0, "Save .bkp")->click();
            // Success reports by a toast on the browser and failure by a message box, so either
            // one ends the wait.
            QTRY_VERIFY(!title.isEmpty() || !toastTextsOn(b).isEmpty());
            // Copied while the browser is still there, since the toasts belong to it.
            toasts = toastTextsOn(b);
        });
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray onDisk = saved.readAll();
        if (fault.isEmpty()) {
            QCOMPARE(toasts, (QStringList{"Saved Encrypted .bkp", path}));
            QCOMPARE(onDisk, f.cloud.stored().first().bytes);
            ParsedBackup parsed;
            QString error;
            // Equal bytes show a faithful copy; opening them with the password shows that the copy
            // can really be restored from.
            QVERIFY2(BackupService::readEncryptedBackupBytes(f.store(), onDisk, kBackupPassword, &parsed, &error),
                     qPrintable(error));
            QVERIFY(!QFileInfo::exists(path + QStringLiteral(".tmp")));
            return;
        }
        QCOMPARE(title, QStringLiteral("Download Failed"));
        QCOMPARE(text, fault == QLatin1String("damaged") ? QStringLiteral("The downloaded backup is damaged.")
                                                         : QStringLiteral("Could not write %1.").arg(path));
        // Both failures must leave the earlier file byte for byte as it was, so the target may be
        // replaced only once the new content is complete.
        QCOMPARE(onDisk, QByteArray("an earlier file"));
        QVERIFY(toasts.isEmpty());
        // Asks for a file and not for mere existence, because in the unwritable row the directory
        // made above is still there.
        QVERIFY(!QFileInfo(path + QStringLiteral(".tmp")).isFile());
        // Here nothing was placed at the .tmp path beforehand, so nothing at all may remain there.
        if (fault == QLatin1String("damaged"))
            QVERIFY(!QFileInfo::exists(path + QStringLiteral(".tmp")));
    }
};

ZUVENIKA_TEST_MAIN(TstCloudBrowser)
#include "tst_cloudbrowser.moc"
