// Backup files on the cloud and backups page: saving one (the password prompt prefilled with the
// stored password, a new password typed twice, an empty entry sealing with this computer's key, a
// write that fails) and restoring one (the password asked when needed, the question before any
// write, each failure's text), and a file saved here restored on another computer.
#include "CloudPageFixture.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "pages/sync/RestoreBackupQuestion.h"
#include "store/items/Category.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Answers the modal dialogs of one operation as they come and notes each one: a masked prompt
// takes the next entry ("\x1b" cancels; none left cancels too), the restore question is answered
// with `answer` (onQuestion runs first), a message box is closed.
class DialogScript : public QObject
{
public:
    // The timer is what makes this work: the page call under test blocks inside each dialog's own
    // event loop, and the timer keeps firing there. So the script must exist before the call that
    // opens the dialogs, and it must outlive that call.
    DialogScript(QStringList entries, QString answer, std::function<void(RestoreBackupQuestion*)> onQuestion = {})
        : entries(std::move(entries))
        , answer(std::move(answer))
        , onQuestion(std::move(onQuestion))
    {
        auto* timer = new QTimer(this);
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, this, [this] { step(); });
        timer->start();
    }
    // The notes in the order the dialogs came. Each one is written before its dialog is answered,
    // so a cancelled prompt is noted as well.
    QStringList seen;

private:
    void step()
    {
        // With no modal dialog open this is null, each cast below yields null, and the tick does
        // nothing. One tick answers at most one dialog; a following one waits for the next tick.
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<QInputDialog*>(modal)) {
            QString note = QStringLiteral("prompt: ") + d->windowTitle();
            // A prompt that echoes its text gets " (shown)" in its note. The tables never expect
            // that suffix, so an unmasked password prompt fails the comparison.
            if (d->textEchoMode() != QLineEdit::Password)
                note += QStringLiteral(" (shown)");
            if (!d->textValue().isEmpty())
                note += QStringLiteral(" (prefilled ") + d->textValue() + QStringLiteral(")");
            seen << note;
            // An empty string in the list is a real answer, accepted as an empty password. An
            // exhausted list cancels instead, so an unexpected extra prompt ends the operation and
            // shows up as an extra note rather than hanging the test.
            const QString entry = entries.isEmpty() ? QStringLiteral("\x1b") : entries.takeFirst();
            if (entry == QLatin1String("\x1b")) {
                d->reject();
                return;
            }
            // This replaces a prefilled password too: the entry "" empties the field before it is
            // accepted.
            d->setTextValue(entry);
            d->accept();
        } else if (auto* q = qobject_cast<RestoreBackupQuestion*>(modal)) {
            QString note = QStringLiteral("question: ")
                + q->findChild<QLabel*>(QStringLiteral("RestoreSource"))->property("source").toString();
            if (q->findChild<QLabel*>(QStringLiteral("RestoreOtherBusiness")))
                note += QStringLiteral(" (another business)");
            // Only the wrong state is noted, so a plain "question: @" in a table also states that
            // Cancel is the default button.
            if (!q->cancelButton()->isDefault())
                note += QStringLiteral(" (Restore is the default)");
            seen << note;
            // The callback runs while the question is still open and unanswered. Tests use the
            // moment to look at the store before any restore, or to take a right away, and only
            // then is a button clicked.
            if (onQuestion)
                onQuestion(q);
            (answer == QLatin1String("Restore") ? q->restoreButton() : q->cancelButton())->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Title and text go into the note, so a failure's exact wording can be compared like
            // any other step.
            seen << QStringLiteral("box: %1: %2").arg(box->windowTitle(), box->text());
            box->accept();
        }
    }

    // Used up from the front, one entry for each prompt.
    QStringList entries;
    QString answer;
    std::function<void(RestoreBackupQuestion*)> onQuestion;
};

// Shared by the code that writes the shelves and by shelves(), which counts by it. Categories with
// other ids do not disturb the count.
const QString kShelfPrefix = QStringLiteral("file-shelf-");

// Another shop's store (of this tenant unless told) holding three shelves, built into a backup:
// sealed with password, or with that store's own vault key when password is empty.
QByteArray shelvesBackup(const QString& password, const QString& tenant = CloudPageFixture::kTenant,
                         VaultCore* sealWithKeyOf = nullptr)
{
    // The store lives only inside this function; what comes out is the finished bytes. Any step
    // that fails returns an empty array, which restoreFile() checks before it writes the file.
    StoreFixture source(QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC));
    if (!source.openAs(tenant))
        return {};
    for (int i = 0; i < 3; ++i) {
        Category c;
        c.id = kShelfPrefix + QString::number(i);
        c.tenant_id = tenant;
        c.name = QStringLiteral("Shelf %1").arg(i);
        if (!source.store().upsertCategory(c, false))
            return {};
    }
    QString error;
    if (sealWithKeyOf) {
        // The same records sealed with the key of the store that restores them: a backup made
        // on this computer.
        QByteArray json;
        // The plain JSON is taken here, instead of finished backup bytes, because the sealing has
        // to be done with the vault of another store.
        if (!BackupService::buildBackupJson(source.store(), &json, &error))
            return {};
        // The file starts with seven bytes of magic and one byte for the kind of seal: 'V' for the
        // vault key, 'P' for a password. The sealed, compressed JSON follows from byte 8. The
        // magic is also handed to encryptBytes, so it must be the same seven bytes that stand in
        // front.
        const QByteArray magic(BackupService::kMagic, 7);
        return magic + 'V' + sealWithKeyOf->vault.encryptBytes(BackupService::compressPayload(json), magic);
    }
    QByteArray bytes;
    return BackupService::buildEncryptedBackupBytes(source.store(), password, &bytes, &error) ? bytes : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // write() returns the number of bytes taken, or -1 on an error, so a short write counts as a
    // failure too.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Counts under this shop's tenant. For the row "another business", whose shelves were made under a
// different tenant, a result of 3 therefore means that the restore brought them in as this shop's
// own.
int shelves(VaultCore& store)
{
    int n = 0;
    for (const Category& c : store.getCategories(CloudPageFixture::kTenant))
        n += c.id.startsWith(kShelfPrefix) ? 1 : 0;
    return n;
}

// Every text the operation showed: the dialogs' notes, then the toasts.
QStringList shownBy(const DialogScript& script, QWidget* page)
{
    QStringList all = script.seen;
    // The toasts come as a flat list of title, text, title, text. The loop steps by two and joins
    // each pair, so {"Backup restored", "Restored 4 records successfully."} becomes one line. As
    // the dialogs come first, the result does not show how toasts and dialogs were interleaved.
    const QStringList toasts = toastTextsOn(page);
    for (int i = 0; i + 1 < toasts.size(); i += 2)
        all << QStringLiteral("toast: %1: %2").arg(toasts.at(i), toasts.at(i + 1));
    return all;
}

} // namespace

// Each test opens a page on a CloudPageFixture, sets the file dialog's answer through
// SyncVaultPageTestAccess, starts a DialogScript and then calls the page. The call returns once
// its dialogs are answered, so the checks can follow directly. The functions ending in _data fill
// the table that Qt Test runs the matching function over, once for each row.
class TstBackupFiles : public QObject
{
    Q_OBJECT

private slots:
    void saveFile_data()
    {
        QTest::addColumn<QString>("stored");      // backup_passphrase
        QTest::addColumn<bool>("chosen");         // a file chosen in the save dialog
        QTest::addColumn<QStringList>("entries"); // the password prompts' answers
        QTest::addColumn<QStringList>("shown");   // "@" stands for the chosen path
        QTest::addColumn<QString>("sealedWith");  // the password that opens the file; "-" none written
        const QString prompt = QStringLiteral("prompt: Protect Backup with Password (Recommended)");
        const QString saved = QStringLiteral("toast: Encrypted backup saved: @");
        // Accepting the stored password as it stands needs no second typing. Only an entry that
        // differs from the stored one brings the second prompt, as the rows below show.
        QTest::newRow("the stored password, prefilled")
            << "kifaru-7" << true << QStringList{"kifaru-7"} << QStringList{prompt + " (prefilled kifaru-7)", saved}
            << "kifaru-7";
        // Emptying the field does not fall back to the stored password: the file is sealed with
        // this computer's key, and so it opens with an empty password.
        QTest::newRow("empty entry, a password stored")
            << "kifaru-7" << true << QStringList{""} << QStringList{prompt + " (prefilled kifaru-7)", saved} << "";
        QTest::newRow("no password") << "" << true << QStringList{""} << QStringList{prompt, saved} << "";
        // The blank at the front belongs to the password: the file must open with " simba 9", not
        // with a trimmed form.
        QTest::newRow("a new password, typed twice")
            << "kifaru-7" << true << QStringList{" simba 9", " simba 9"}
            << QStringList{prompt + " (prefilled kifaru-7)", prompt, saved} << " simba 9";
        QTest::newRow("a new password, entries differ")
            << "" << true << QStringList{"simba-9", "simba-8"}
            << QStringList{prompt, prompt,
                           "toast: Passwords do not match: Nothing was changed. Type the same password twice."}
            << "-";
        QTest::newRow("second entry cancelled")
            << "" << true << QStringList{"simba-9", "\x1b"} << QStringList{prompt, prompt} << "-";
        QTest::newRow("prompt cancelled") << "" << true << QStringList{"\x1b"} << QStringList{prompt} << "-";
        // The list of shown texts is empty although a password is stored: the file is chosen
        // first, and a cancel there ends the export before any password prompt.
        QTest::newRow("no file chosen") << "kifaru-7" << false << QStringList() << QStringList() << "-";
    }
    void saveFile()
    {
        QFETCH(QString, stored);
        QFETCH(bool, chosen);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, shown);
        QFETCH(QString, sealedWith);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Shop copy.bkp"));
        CloudPageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.setPassword(stored));
        SyncVaultPageTestAccess& a = f.a();
        QString proposed;
        // An empty path stands for a cancelled dialog. The proposed name is captured either way,
        // so it can be checked in every row.
        a.answerSaveDialog(chosen ? path : QString(), &proposed);
        clearToastsOn(&f.page());
        DialogScript script(entries, QString());
        f.page().exportEncryptedBackup();
        QCOMPARE(proposed, QStringLiteral("ZuvenikaRovez_Backup_2024-03-05.bkp"));
        // The tables are built before the temporary folder exists, so they hold "@" and the real
        // path is put in here.
        for (QString& s : shown)
            s.replace(u'@', path);
        QCOMPARE(shownBy(script, &f.page()), shown);
        QCOMPARE(f.store().getSecret(QStringLiteral("backup_passphrase"), QString()), stored); // never stored here
        QCOMPARE(QFile::exists(path), sealedWith != QLatin1String("-"));
        // Hidden files are listed too, so that a temporary file left beside the backup, after a
        // success or a cancel, would be noticed.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)
                == (QFile::exists(path) ? QStringList{"Shop copy.bkp"} : QStringList()));
        if (sealedWith == QLatin1String("-"))
            return;
        // Read back: sealed as chosen, and holding this shop.
        QByteArray bytes;
        QString error;
        QVERIFY(BackupService::readBackupFile(path, &bytes, &error));
        // Byte 7 is the one after the magic. An empty password must give 'V' and any other 'P',
        // which tells a file that was really sealed with the password from one that merely opens
        // on this computer.
        QCOMPARE(bytes.at(7), sealedWith.isEmpty() ? 'V' : 'P');
        ParsedBackup parsed;
        QVERIFY2(BackupService::readEncryptedBackupBytes(f.store(), bytes, sealedWith, &parsed, &error),
                 qPrintable(error));
        QCOMPARE(parsed.summary.tenantId, CloudPageFixture::kTenant);
    }

    void saveFails()
    {
        QTemporaryDir dir;
        // A plain file stands where the path needs a folder. Opening anything below it fails
        // whatever rights the user running the tests has, which a write-protected folder would not
        // guarantee.
        const QString blocked = dir.filePath(QStringLiteral("a-file"));
        QVERIFY(writeFile(blocked, "x"));
        const QString path = blocked + QStringLiteral("/copy.bkp");
        CloudPageFixture f;
        QVERIFY(f.open());
        f.a().answerSaveDialog(path);
        clearToastsOn(&f.page());
        // One empty entry answers the password prompt, so the expected notes are exactly two: that
        // prompt and then the failure box.
        DialogScript script({QString()}, QString());
        f.page().exportEncryptedBackup();
        QCOMPARE(script.seen.size(), 2);
        QVERIFY2(script.seen.at(1).startsWith(QStringLiteral("box: Unable to Save Backup: ")),
                 qPrintable(script.seen.at(1)));
        QVERIFY2(script.seen.at(1).contains(blocked), qPrintable(script.seen.at(1)));
        QVERIFY(toastTextsOn(&f.page()).isEmpty()); // nothing claims a saved file
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a-file"});
    }

    void restoreFile_data()
    {
        // The kinds are built in restoreFile(). Both "vault" and "other vault" carry the 'V' mark;
        // they differ in whose key sealed them, which is why only the first can be opened here.
        QTest::addColumn<QString>("backup");      // vault, password, other vault, other business, damaged, missing
        QTest::addColumn<QString>("stored");      // backup_passphrase
        QTest::addColumn<QStringList>("entries"); // the password prompts' answers
        QTest::addColumn<QString>("answer");      // to the question
        QTest::addColumn<QStringList>("shown");   // "@" stands for the file's path
        QTest::addColumn<bool>("restored");
        const QString asked = QStringLiteral("prompt: Enter Backup Password");
        const QString question = QStringLiteral("question: @");
        // The three shelves and the one record the other shop's store held of its own.
        const QString done = QStringLiteral("toast: Backup restored: Restored 4 records successfully.");
        const QString failed = QStringLiteral("box: Unable to Restore Backup: ");
        const QString wrong = failed + BackupService::decryptionErrorText();
        QTest::newRow("this computer's key") << "vault"
                                             << "" << QStringList() << "Restore" << QStringList{question, done} << true;
        // A file sealed with this computer's key opens without a prompt even though a stored
        // password does not fit it.
        QTest::newRow("this computer's key, a password stored")
            << "vault"
            << "kifaru-7" << QStringList() << "Restore" << QStringList{question, done} << true;
        QTest::newRow("cancelled at the question") << "vault"
                                                   << "" << QStringList() << "Cancel" << QStringList{question} << false;
        QTest::newRow("password, none stored: asked once")
            << "password"
            << "" << QStringList{"simba-9"} << "Restore" << QStringList{asked, question, done} << true;
        QTest::newRow("password, the stored one")
            << "password"
            << "simba-9" << QStringList() << "Restore" << QStringList{question, done} << true;
        // A stored password that does not open the file is no failure yet: the user is asked once.
        // The row after this one shows that a wrong typed entry ends the restore with a box and no
        // second prompt.
        QTest::newRow("password, another stored: asked")
            << "password"
            << "kifaru-7" << QStringList{"simba-9"} << "Restore" << QStringList{asked, question, done} << true;
        QTest::newRow("password, a wrong one")
            << "password"
            << "" << QStringList{"simba-8"} << "Restore" << QStringList{asked, wrong} << false;
        QTest::newRow("password, prompt cancelled")
            << "password"
            << "" << QStringList{"\x1b"} << "Restore" << QStringList{asked} << false;
        QTest::newRow("another computer's key") << "other vault"
                                                << "" << QStringList() << "Restore" << QStringList{wrong} << false;
        QTest::newRow("another business")
            << "other business"
            << "simba-9" << QStringList() << "Restore" << QStringList{question + " (another business)", done} << true;
        // The eighth byte is 'X', neither of the two marks. With a password stored the prompt
        // still comes before the format error; with none stored the error comes at once.
        QTest::newRow("damaged, a password stored")
            << "damaged"
            << "kifaru-7" << QStringList{"simba-9"} << "Restore"
            << QStringList{asked, failed + BackupService::formatErrorText()} << false;
        QTest::newRow("damaged, no password")
            << "damaged"
            << "" << QStringList() << "Restore" << QStringList{failed + BackupService::formatErrorText()} << false;
        // The file is read before any password is asked for, so a missing one gives the box alone.
        QTest::newRow("not there, a password stored")
            << "missing"
            << "kifaru-7" << QStringList() << "Restore" << QStringList{failed + "Cannot open backup file: @"} << false;
    }
    void restoreFile()
    {
        QFETCH(QString, backup);
        QFETCH(QString, stored);
        QFETCH(QStringList, entries);
        QFETCH(QString, answer);
        QFETCH(QStringList, shown);
        QFETCH(bool, restored);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Shop May.bkp"));
        CloudPageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.setPassword(stored));
        QByteArray bytes;
        if (backup == QLatin1String("vault"))
            bytes = shelvesBackup(QString(), CloudPageFixture::kTenant, &f.store());
        else if (backup == QLatin1String("password"))
            bytes = shelvesBackup(QStringLiteral("simba-9"));
        else if (backup == QLatin1String("other vault"))
            bytes = shelvesBackup(QString());
        else if (backup == QLatin1String("other business"))
            bytes = shelvesBackup(QStringLiteral("simba-9"), QStringLiteral("tenant-other-shop"));
        else if (backup == QLatin1String("damaged"))
            bytes = "ZSBKP01X these bytes were cut short";
        if (backup != QLatin1String("missing")) {
            QVERIFY(!bytes.isEmpty());
            QVERIFY(writeFile(path, bytes));
        }
        SyncVaultPageTestAccess& a = f.a();
        int opened = 0;
        a.answerOpenDialog(path, &opened);
        clearToastsOn(&f.page());
        // -1 means the question never showed; the callback overwrites it with the count found
        // while the question is open.
        int shelvesAtQuestion = -1;
        DialogScript script(entries, answer, [&](RestoreBackupQuestion*) { shelvesAtQuestion = shelves(f.store()); });
        f.page().restoreEncryptedBackup();
        QCOMPARE(opened, 1);
        for (QString& s : shown)
            s.replace(u'@', path);
        QCOMPARE(shownBy(script, &f.page()), shown);
        // Where the question was shown the count must be 0, so nothing had been written before the
        // answer. Otherwise it must still be -1.
        QCOMPARE(shelvesAtQuestion, script.seen.join(u'\n').contains(QStringLiteral("question: ")) ? 0 : -1);
        QCOMPARE(shelves(f.store()), restored ? 3 : 0);
        // Holds for rows without a toast as well as for the success toast, which must not be
        // styled as a warning.
        QCOMPARE(newestToastIsWarningOn(&f.page()), false);
        // A password typed for one restore is used for that file and does not replace the stored
        // one.
        QCOMPARE(f.store().getSecret(QStringLiteral("backup_passphrase"), QString()), stored);
    }

    // The right is read again when "Restore" is pressed: a role that lost it meanwhile restores
    // nothing. A file never chosen opens nothing.
    void restoreRightReadAgainAtRestore()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shop.bkp"));
        CloudPageFixture f;
        QVERIFY(f.open());
        QVERIFY(writeFile(path, shelvesBackup(QString(), CloudPageFixture::kTenant, &f.store())));
        f.a().answerOpenDialog(QString());
        {
            // This script needs its own block. If it were still alive during the second restore,
            // two timers would answer the same dialogs, and this one would press Cancel.
            DialogScript none({}, QString());
            f.page().restoreEncryptedBackup();
            QCOMPARE(none.seen, QStringList());
        }
        clearToastsOn(&f.page());
        // The role drops to view-only while the question is open, after the page has already let
        // the restore begin. A check made only at the start would let this restore through.
        DialogScript script({}, QStringLiteral("Restore"), [&](RestoreBackupQuestion*) {
            QVERIFY(ShopOperators::operateAs(f.store(), CloudPageFixture::kTenant,
                                             {{QStringLiteral("sync.backups"), AccessLevel::ViewOnly}}));
        });
        f.page().promptRestoreBackupFromFile(path);
        QCOMPARE(shownBy(script, &f.page()),
                 (QStringList{"question: " + path,
                              "toast: View-only access: Your current role cannot restore backup files."}));
        QCOMPARE(shelves(f.store()), 0);
    }

    // A file saved here with a password is restored on another computer through its page.
    void savedFileRestoresOnAnotherComputer()
    {
        // Declared outside the inner block, so the file outlives the first computer's page and
        // store and is what the second one starts from.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Moving day.bkp"));
        {
            CloudPageFixture here;
            QVERIFY(here.open());
            for (int i = 0; i < 3; ++i) {
                Category c;
                c.id = kShelfPrefix + QString::number(i);
                c.tenant_id = CloudPageFixture::kTenant;
                c.name = QStringLiteral("Shelf %1").arg(i);
                QVERIFY(here.store().upsertCategory(c, false));
            }
            here.a().answerSaveDialog(path);
            // No password is stored here, so the new one is typed twice for saving; the restore
            // further down asks for it once.
            DialogScript script({QStringLiteral("twiga 4"), QStringLiteral("twiga 4")}, QString());
            here.page().exportEncryptedBackup();
            QCOMPARE(toastTextsOn(&here.page()), (QStringList{"Encrypted backup saved", path}));
        }
        CloudPageFixture there;
        QVERIFY(there.open());
        // Proves that the new fixture starts without the shelves, so the 3 counted later can only
        // have come from the file.
        QCOMPARE(shelves(there.store()), 0);
        clearToastsOn(&there.page());
        DialogScript script({QStringLiteral("twiga 4")}, QStringLiteral("Restore"));
        there.page().promptRestoreBackupFromFile(path);
        QCOMPARE(script.seen, (QStringList{"prompt: Enter Backup Password", "question: " + path}));
        QCOMPARE(shelves(there.store()), 3);
        const QStringList toasts = toastTextsOn(&there.page());
        QCOMPARE(toasts.value(0), QStringLiteral("Backup restored"));
        // The number of records is left open, since a backup holds more than the shelves; the
        // count above covers what this test is about.
        QVERIFY2(toasts.value(1).startsWith(QStringLiteral("Restored ")), qPrintable(toasts.value(1)));
        for (const QString& t : toasts + script.seen)
            QVERIFY2(!t.contains(QStringLiteral("twiga")), qPrintable(t)); // the password is never shown
    }
};

// The .moc file is included below because a class with Q_OBJECT declared in a .cpp needs its
// generated code in the same file.
ZUVENIKA_TEST_MAIN(TstBackupFiles)
#include "tst_backupfiles.moc"
