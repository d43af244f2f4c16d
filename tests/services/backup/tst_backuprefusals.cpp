// Backups that are refused: changed, cut or lengthened bytes, the wrong mode, password or key, too
// few bytes, a payload that is no JSON object and sections that hold one id twice. Each gives -1
// with its exact text (a file cut short says so, apart from a wrong password or a changed byte),
// writes nothing, takes no recovery point and sends no signal.
#include "BackupSeed.h"
#include "StoreFixture.h"
#include "TestRegistry.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::backuptest;

namespace {

const QDateTime kRefusalNow(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);
const QString kRefusalTenant = QStringLiteral("tenant-refusals");
// The "wrong password" row uses this text with one space added at the end, so a restore that
// trimmed passwords would accept it and fail that row.
const QString kRefusalPassword = QStringLiteral("correct horse");

// Passes through the data table as an int: refused_data() casts it in and refused() casts it back
// for the switch. The offset and byte columns have an effect for Byte alone.
enum class Change { None, Byte, Add, Cut, Keep8, KeepHalf, Keep5 };

// A backup of the test's store whose decrypted JSON is the given text (vault or passphrase mode).
QByteArray sealedJson(VaultDatabase& db, const QByteArray& json, bool passphrase)
{
    // Seven bytes, so the mode letter sits at offset 7 and the header is 8 bytes long. The rows
    // that change byte 7 and the Keep8 case, which leaves the header with nothing after it, depend
    // on this length.
    const QByteArray magic("ZSBKP01");
    const QByteArray payload = BackupService::compressPayload(json);
    // The vault branch encrypts with the given store's own vault, so the result has to be restored
    // into that same store if the contents check is to be reached.
    return passphrase ? magic + 'P' + CryptoVault::encryptWithPassphrase(payload, kRefusalPassword, magic)
                      : magic + 'V' + db.vault.encryptBytes(payload, magic);
}

// Appends a copy of the section's first record to its end, so the first and last entries share an
// id. The section must not be empty: at(0) would then be undefined, and the list would gain one
// empty object instead of a repeated id.
QByteArray withTwice(const QByteArray& json, const char* section)
{
    QJsonObject root = QJsonDocument::fromJson(json).object();
    QJsonArray list = root.value(QLatin1String(section)).toArray();
    QJsonObject copy = list.at(0).toObject();
    list.append(copy);
    // The list is a copy, so the change reaches the JSON only once it is put back under the same
    // key.
    root.insert(QLatin1String(section), list);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace

class TstBackupRefusals : public QObject
{
    Q_OBJECT

private slots:
    void refused_data()
    {
        QTest::addColumn<bool>("passphraseMode");
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("offset"); // from the start, or from the end when negative
        // A '\0' here does not mean "write a zero": it tells refused() to flip the lowest bit of
        // the byte already there.
        QTest::addColumn<char>("byte");
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<QString>("payload"); // "", "array", or a section holding an id twice
        QTest::addColumn<bool>("otherStore");
        QTest::addColumn<QString>("text");

        // The refusals in words a shop understands: a file that is no backup, a wrong password or a
        // changed byte, and a file cut short.
        const QString format = QStringLiteral("This is not a backup file.");
        const QString decrypt =
            QStringLiteral("Wrong password, or the file was changed after it was made: nothing was restored.");
        const QString cutShort = QStringLiteral("This file is cut short: nothing was restored.");
        // The texts are spelled out above and compared with the service's own, so a change of
        // wording fails here, before a row is added.
        QCOMPARE(BackupService::formatErrorText(), format);
        QCOMPARE(BackupService::decryptionErrorText(), decrypt);
        const QString contents = QStringLiteral("The backup's contents could not be read; nothing was restored.");
        // The repeated id is known only after the store is seeded, so %ID% stays in the text as a
        // marker and refused() replaces it with the real id.
        const auto twice = [](const char* section) {
            return QStringLiteral("The backup is damaged: %1 holds the id %2 twice; nothing was restored.")
                .arg(QLatin1String(section), QStringLiteral("%ID%"));
        };
        const int none = int(Change::None);
        const int byte = int(Change::Byte);
        // Both modes go through the loop, and the P or V prefix keeps row names apart. The offsets
        // differ by mode: the first cipher byte is at 36 with a password and at 20 without, the 16
        // bytes between being the salt that the vault mode lacks.
        for (const bool p : {true, false}) {
            const char* m = p ? "P" : "V";
            const QString pw = kRefusalPassword;
            const auto row = [&](const char* what) -> QTestData& { return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(m), QLatin1String(what)))); };
            row("magic byte changed") << p << byte << 0 << 'X' << pw << QString() << false << format;
            // A letter that is neither P nor V counts as no backup at all, whereas a swap of P and
            // V in the rows below gets as far as the password or the decryption.
            row("mode byte X") << p << byte << 7 << 'X' << pw << QString() << false << format;
            if (p) {
                row("marked V") << p << byte << 7 << 'V' << pw << QString() << false << decrypt;
                row("salt byte") << p << byte << 12 << '\0' << pw << QString() << false << decrypt;
                row("nonce byte") << p << byte << 30 << '\0' << pw << QString() << false << decrypt;
                row("first cipher byte") << p << byte << 36 << '\0' << pw << QString() << false << decrypt;
                row("wrong password") << p << none << 0 << '\0' << QStringLiteral("correct horse ") << QString() << false
                                      << decrypt;
                // An empty password on a P file gives this code in place of a sentence, and it
                // must not be reported as a wrong password.
                row("empty password") << p << none << 0 << '\0' << QString() << QString() << false
                                      << QStringLiteral("PASSPHRASE_REQUIRED");
            } else {
                // The mode letter alone decides that a password is needed: this file was made
                // without one, yet is answered with the same code once it is marked P.
                row("marked P, no password") << p << byte << 7 << 'P' << QString() << QString() << false
                                             << QStringLiteral("PASSPHRASE_REQUIRED");
                row("marked P, a password") << p << byte << 7 << 'P' << pw << QString() << false << decrypt;
                row("nonce byte") << p << byte << 10 << '\0' << pw << QString() << false << decrypt;
                row("first cipher byte") << p << byte << 20 << '\0' << pw << QString() << false << decrypt;
                row("another master key") << p << none << 0 << '\0' << pw << QString() << true << decrypt;
            }
            // Counted from the end, so the seeded backup must be well over 400 bytes long for this
            // to fall inside the cipher text in both modes.
            row("middle cipher byte") << p << byte << -400 << '\0' << pw << QString() << false << decrypt;
            // The tag takes the last 16 bytes, so -17 is the byte just before it and -3 lies
            // within it.
            row("last cipher byte") << p << byte << -17 << '\0' << pw << QString() << false << decrypt;
            row("tag byte") << p << byte << -3 << '\0' << pw << QString() << false << decrypt;
            // A file that is too long counts as changed, while the next row, one byte too short,
            // counts as cut.
            row("one byte added") << p << int(Change::Add) << 0 << '\0' << pw << QString() << false << decrypt;
            row("one byte cut") << p << int(Change::Cut) << 0 << '\0' << pw << QString() << false << cutShort;
            row("half the file") << p << int(Change::KeepHalf) << 0 << '\0' << pw << QString() << false << cutShort;
            row("8 bytes") << p << int(Change::Keep8) << 0 << '\0' << pw << QString() << false << cutShort;
            // Five bytes do not even complete the magic, but they match its beginning, so the
            // answer is "cut short" and not "not a backup file".
            row("5 bytes of the header") << p << int(Change::Keep5) << 0 << '\0' << pw << QString() << false
                                         << cutShort;
            // From here on the bytes decrypt correctly and the refusal comes from what is inside.
            // The V rows also pass a password, which must not get in the way.
            row("not a JSON object") << p << none << 0 << '\0' << pw << QStringLiteral("array") << false << contents;
            row("documents twice") << p << none << 0 << '\0' << pw << QStringLiteral("documents") << false
                                   << twice("documents");
            row("staff twice") << p << none << 0 << '\0' << pw << QStringLiteral("staff") << false << twice("staff");
            row("z_reports twice") << p << none << 0 << '\0' << pw << QStringLiteral("z_reports") << false
                                   << twice("z_reports");
        }
    }

    void refused()
    {
        QFETCH(bool, passphraseMode);
        QFETCH(int, change);
        QFETCH(int, offset);
        QFETCH(char, byte);
        QFETCH(QString, passphrase);
        QFETCH(QString, payload);
        QFETCH(bool, otherStore);
        QFETCH(QString, text);

        StoreFixture f(kRefusalNow);
        QVERIFY(f.openAs(kRefusalTenant));
        QVERIFY(seedWholeBusiness(f.whole(), kRefusalTenant));
        QByteArray json;
        QVERIFY(BackupService::buildBackupJson(f.whole(), &json, nullptr));
        QByteArray backup;
        if (payload == QLatin1String("array")) {
            // Valid JSON, so parsing succeeds and what is refused is the array at the top level.
            backup = sealedJson(f.whole(), "[1,2,3]", passphraseMode);
        } else if (!payload.isEmpty()) {
            const QByteArray damaged = withTwice(json, qPrintable(payload));
            backup = sealedJson(f.whole(), damaged, passphraseMode);
            // Read from the damaged JSON itself, where the first entry is the one that was copied.
            const QString id =
                QJsonDocument::fromJson(damaged).object().value(payload).toArray().at(0).toObject().value("id").toString();
            text.replace(QStringLiteral("%ID%"), id);
        } else {
            // An empty password selects the vault mode.
            QVERIFY(BackupService::buildEncryptedBackupBytes(f.whole(), passphraseMode ? kRefusalPassword : QString(),
                                                             &backup, nullptr));
        }
        // Worked out from the full length before anything is cut: with 1000 bytes, offset -3 gives
        // 997.
        const qsizetype at = offset < 0 ? backup.size() + offset : offset;
        switch (Change(change)) {
        case Change::Byte:
            // Flipping a bit always gives a different byte, for example 0x41 becomes 0x40; a fixed
            // value could equal the one already there and leave the backup intact.
            backup[at] = byte ? byte : char(backup.at(at) ^ 0x01);
            break;
        case Change::Add:
            backup.append('\0');
            break;
        case Change::Cut:
            backup.chop(1);
            break;
        case Change::Keep8:
            backup = backup.left(8);
            break;
        case Change::KeepHalf:
            backup = backup.left(backup.size() / 2);
            break;
        case Change::Keep5:
            backup = backup.left(5);
            break;
        case Change::None:
            break;
        }

        // Declared outside the if, because target may point into it until the end of the function.
        // It is opened for the "another master key" row alone.
        StoreFixture other(kRefusalNow);
        VaultDatabase* target = &f.whole();
        QString targetDir = f.dataDir();
        if (otherStore) {
            QVERIFY(other.openAs(kRefusalTenant));
            target = &other.whole();
            targetDir = other.dataDir();
        }
        const QByteArray before = storeDigest(*target);
        const QStringList snapshots = snapshotState(targetDir);
        // The spies are attached after the seeding, whose own signals would otherwise be counted.
        QSignalSpy changed(target, &VaultCore::dataChanged);
        QSignalSpy permissions(target, &VaultCore::permissionsChanged);
        QSignalSpy committed(target, &VaultCore::vaultCommitted);
        // A starting value that matches no expected text, so a refusal that forgot to set the
        // error would show.
        QString error = QStringLiteral("untouched");
        QCOMPARE(BackupService::restoreEncryptedBackupBytes(*target, backup, passphrase, &error), -1);
        QCOMPARE(error, text);
        QCOMPARE(storeDigest(*target), before);
        QCOMPARE(snapshotState(targetDir), snapshots);
        // Counts cannot be negative, so a sum of 0 means that none of the three signals was sent.
        QCOMPARE(changed.count() + permissions.count() + committed.count(), 0);
        // Reading alone gives the same answer.
        QString readError;
        QVERIFY(!BackupService::readEncryptedBackupBytes(*target, backup, passphrase, nullptr, &readError));
        QCOMPARE(readError, text);
    }

    void unreadableFile()
    {
        StoreFixture f(kRefusalNow);
        QVERIFY(f.openAs(kRefusalTenant));
        // Nothing creates this file, so opening it must fail, and the error has to name the full
        // path. The second call passes no error string, which must be allowed on the failing path
        // too.
        const QString path = f.root() + QStringLiteral("/missing.bkp");
        QString error;
        QCOMPARE(BackupService::restoreBackupFile(f.whole(), path, QString(), &error), -1);
        QCOMPARE(error, QStringLiteral("Cannot open backup file: ") + path);
        QCOMPARE(BackupService::restoreBackupFile(f.whole(), path, QString(), nullptr), -1);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBackupRefusals)
#include "tst_backuprefusals.moc"
