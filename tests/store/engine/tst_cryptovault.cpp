/*
 * Runs CryptoVault on real key files in a temporary folder and checks what it seals, opens and
 * refuses. A vault first gets its key from initialize, which makes vault.key in the folder given
 * or unwraps the one there; after that a value is sealed together with a context and opens again
 * only under the same key and context. The tests share one temporary folder but work in named
 * folders below it, so a damaged or swapped key does not reach another test. The passphrase, PIN,
 * key derivation and digest tests call static functions and need no vault.
 */
#include "TestRegistry.h"
#include "store/engine/CryptoVault.h"

#include "StoreFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace zuvenika;
using zuvenika::test::StoreFiles;

class TstCryptoVault : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp;

    // Joins the path and does nothing else: the folder is neither made nor emptied. Data rows that
    // pass the same name therefore work with the key made by the first of them, while a test that
    // wants an untouched folder needs a name of its own.
    QString freshDir(const char* name) { return QDir(tmp.path()).filePath(QLatin1String(name)); }

private slots:
    void keyFileIsMadeOnceAndReadBack()
    {
        const QString dir = freshDir("keys");
        CryptoVault a;
        QString error;
        QVERIFY2(a.initialize(dir, &error), qPrintable(error));
        const QString keyPath = QDir(dir).filePath("vault.key");
        // The size adds up as 6 bytes of magic, 16 of salt, 12 of nonce, 32 of wrapped key and 16
        // of tag. The offsets flipped in damagedKeyFile_data follow this layout, so a change here
        // moves those too.
        QCOMPARE(QFileInfo(keyPath).size(), 82);
        QCOMPARE(StoreFiles::fileMode(keyPath), 0600);
        // No temporary file may stay behind next to the finished key.
        QVERIFY(!QFile::exists(keyPath + ".tmp"));
        QFile f(keyPath);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(6), QByteArray("ZSVK01"));
        f.close();

        const QString stored = a.encryptString("shared secret", "ctx:1");
        // A second vault on the same folder must load the key and not make another; opening the
        // text sealed by the first one proves it.
        CryptoVault b;
        QVERIFY(b.initialize(dir, &error));
        bool ok = false;
        QCOMPARE(b.decryptString(stored, "ctx:1", &ok), QStringLiteral("shared secret"));
        QVERIFY(ok);
    }

    // Two messages are told apart: a wrong magic or length is a header error, found without
    // unwrapping, and a flipped bit anywhere else comes out as a failed tag.
    void damagedKeyFile_data()
    {
        QTest::addColumn<int>("flipAt");     // -1: none
        QTest::addColumn<int>("truncateTo"); // -1: none
        QTest::addColumn<QString>("message");
        const QString tag = "Vault key authentication tag verification failed.";
        const QString header = "Vault key file header is invalid or corrupted.";
        QTest::newRow("magic") << 0 << -1 << header;
        // The salt has no check of its own; changing it shows up when the tag is verified, just
        // like damage to the wrapped key.
        QTest::newRow("salt") << 10 << -1 << tag;
        QTest::newRow("nonce") << 22 << -1 << tag;
        QTest::newRow("wrapped key") << 40 << -1 << tag;
        QTest::newRow("tag") << 81 << -1 << tag;
        // One byte short of the full 82, with the magic still intact, so it is the length that
        // gives it away.
        QTest::newRow("81 bytes") << -1 << 81 << header;
        QTest::newRow("empty") << -1 << 0 << header;
    }
    void damagedKeyFile()
    {
        QFETCH(int, flipAt);
        QFETCH(int, truncateTo);
        QFETCH(QString, message);
        // The row's name becomes the folder's name, so each row damages a key of its own and none
        // meets the file an earlier row broke.
        const QString dir = freshDir(QTest::currentDataTag());
        {
            CryptoVault v;
            QVERIFY(v.initialize(dir, nullptr));
        }
        const QString keyPath = QDir(dir).filePath("vault.key");
        QFile f(keyPath);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        // Flipping a bit always changes the byte, whatever random value the key file holds there.
        if (flipAt >= 0)
            bytes[flipAt] = char(bytes[flipAt] ^ 0x01);
        if (truncateTo >= 0)
            bytes.truncate(truncateTo);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();

        CryptoVault v;
        QString error;
        // A key file that is there but does not open has to be an error. Making a new key in its
        // place would lose everything sealed under the old one.
        QVERIFY(!v.initialize(dir, &error));
        QCOMPARE(error, message);
        QVERIFY(!v.isInitialised());
        // The damaged file is left as it was.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
    }

    // A key unwrapped ahead is only taken while the key file still holds the bytes it came from.
    void unwrapAhead_data()
    {
        QTest::addColumn<QString>("change"); // what happens to the key file between the two steps
        QTest::newRow("unchanged") << "none";
        QTest::newRow("replaced by another key") << "replace";
        QTest::newRow("damaged") << "damage";
        QTest::newRow("removed") << "remove";
    }
    void unwrapAhead()
    {
        QFETCH(QString, change);
        const QString dir = freshDir(qPrintable("ahead-" + change));
        const QString keyPath = QDir(dir).filePath("vault.key");
        QString stored;
        {
            CryptoVault v;
            QVERIFY(v.initialize(dir, nullptr));
            // Sealed under the first key, so that each branch below can tell whether that key is
            // still in use.
            stored = v.encryptString("till float", "ctx");
        }
        CryptoVault v;
        v.unwrapAhead(dir);
        // The vault counts as initialised from here on, before initialize has run. The damaged
        // case depends on this: it shows that a failing initialize takes the state back.
        QVERIFY(v.isInitialised());

        QString otherStored;
        if (change == "replace") {
            const QString other = freshDir(qPrintable("other-" + change));
            CryptoVault o;
            QVERIFY(o.initialize(other, nullptr));
            otherStored = o.encryptString("other till", "ctx");
            // QFile::copy does not overwrite, so the old key has to go first.
            QFile::remove(keyPath);
            QVERIFY(QFile::copy(QDir(other).filePath("vault.key"), keyPath));
        } else if (change == "damage") {
            QFile f(keyPath);
            // Flip a bit rather than write a fixed byte, which the random key may already hold.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray bytes = f.readAll();
            // Offset 40 lies in the wrapped key: the header still looks right and just the tag can
            // reveal the damage.
            bytes[40] = char(bytes[40] ^ 0x01);
            // readAll left the position at the end, so without the seek the bytes would be
            // appended and the original ones stay unchanged in front.
            QVERIFY(f.seek(0));
            f.write(bytes);
            f.close();
        } else if (change == "remove") {
            QVERIFY(QFile::remove(keyPath));
        }

        QString error;
        const bool ok = v.initialize(dir, &error);
        bool decrypted = false;
        if (change == "none") {
            QVERIFY2(ok, qPrintable(error));
            QCOMPARE(v.decryptString(stored, "ctx", &decrypted), QStringLiteral("till float"));
            QVERIFY(decrypted);
        } else if (change == "replace") {
            // The new file is a valid key, so initialize succeeds, but with the key on disk and
            // not the one unwrapped ahead. Opening the other vault's text and failing on the old
            // one shows both halves.
            QVERIFY2(ok, qPrintable(error));
            QCOMPARE(v.decryptString(otherStored, "ctx", &decrypted), QStringLiteral("other till"));
            QVERIFY(v.decryptString(stored, "ctx", &decrypted).isEmpty());
            QVERIFY(!decrypted);
        } else if (change == "damage") {
            QVERIFY(!ok);
            QCOMPARE(error, QStringLiteral("Vault key authentication tag verification failed."));
            // The key taken ahead must be dropped together with the failure, or the vault would go
            // on working with a key that its file no longer holds.
            QVERIFY(!v.isInitialised());
        } else {
            // A new key is made, as for any missing key file; the old one is not kept in memory.
            QVERIFY2(ok, qPrintable(error));
            QVERIFY(QFile::exists(keyPath));
            QVERIFY(v.decryptString(stored, "ctx", &decrypted).isEmpty());
            QVERIFY(!decrypted);
        }
    }

    // Covers an empty folder and a folder that does not exist. In both, initialize would make what
    // is missing; unwrapAhead must leave the disk as it is and the vault without a key.
    void unwrapAheadOnlyReads()
    {
        const QString dir = freshDir("ahead-nothing");
        QVERIFY(QDir().mkpath(dir));
        CryptoVault v;
        v.unwrapAhead(dir);
        QVERIFY(!v.isInitialised());
        QVERIFY(QDir(dir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        v.unwrapAhead(freshDir("ahead-no-folder"));
        QVERIFY(!QFileInfo::exists(freshDir("ahead-no-folder")));
    }

    void otherMachineCannotOpenTheKey()
    {
        const QString dir = freshDir("machine");
        {
            CryptoVault v;
            QVERIFY(v.initialize(dir, nullptr));
        }
        // The machine secret goes into the wrapping of the key file, so the same file under
        // another secret fails like a damaged one.
        const QByteArray before = qgetenv("ZUVENIKA_MACHINE_SECRET");
        qputenv("ZUVENIKA_MACHINE_SECRET", "another-machine");
        CryptoVault v;
        QString error;
        const bool opened = v.initialize(dir, &error);
        // Put back before the first check, because a failing QVERIFY returns at once and later
        // tests would then run with the other secret.
        qputenv("ZUVENIKA_MACHINE_SECRET", before);
        QVERIFY(!opened);
        QCOMPARE(error, QStringLiteral("Vault key authentication tag verification failed."));
    }

    void fieldForm()
    {
        CryptoVault v;
        QVERIFY(v.initialize(freshDir("fields"), nullptr));
        // An empty value stays empty and gets no prefix, so it takes no room and needs no
        // decrypting.
        QCOMPARE(v.encryptString(QString(), "c"), QString());
        const QString a = v.encryptString("abc", "c");
        // The same text and context are sealed twice on purpose: a fresh nonce each time makes the
        // results differ, so equal values cannot be recognised by comparing stored fields.
        const QString b = v.encryptString("abc", "c");
        QVERIFY(a.startsWith("ENC1:"));
        QCOMPARE(a.size(), 5 + 44); // 12 nonce + 3 + 16 tag = 31 bytes, 44 Base64 characters
        QVERIFY(a != b);

        bool ok = false;
        QCOMPARE(v.decryptString(a, "c", &ok), QStringLiteral("abc"));
        QVERIFY(ok);
        // Moved to another row or key: does not decrypt there.
        QCOMPARE(v.decryptString(a, "d", &ok), QString());
        QVERIFY(!ok);
        // Plain legacy text reads back unchanged.
        QCOMPARE(v.decryptString("plain value", "c", &ok), QStringLiteral("plain value"));
        QVERIFY(ok);
        // Once the prefix is there, the rest has to be a sealed value. Bad Base64 is a failure and
        // does not fall back to being read as plain text.
        QCOMPARE(v.decryptString("ENC1:!!!not-base64", "c", &ok), QString());
        QVERIFY(!ok);
        const QString unicode = QStringLiteral("Ksh 1,000 — Jüri ☕");
        QCOMPARE(v.decryptString(v.encryptString(unicode, "u"), "u", &ok), unicode);
    }

    // The field form of a UTF-8 value: the prefix, then the cipher text in padded standard Base64
    // (as the string form writes it), whatever the padding its length needs; it reads back.
    void utf8FieldForm_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("no padding") << 2; // 30 bytes of cipher text
        QTest::newRow("two =") << 3;      // 31
        QTest::newRow("one =") << 1;      // 29
        // 1048576 bytes and the 28 of nonce and tag make 1048604, which is 1398140 characters of
        // Base64 with one "=".
        QTest::newRow("a megabyte") << (1 << 20);
    }
    void utf8FieldForm()
    {
        QFETCH(int, length);
        CryptoVault v;
        QVERIFY(v.initialize(freshDir("utf8fields"), nullptr));
        const QByteArray plain(length, 'k');
        const QByteArray field = v.encryptUtf8(plain, "c");
        QVERIFY(field.startsWith("ENC1:"));
        const QByteArray text = field.mid(5);
        // Rounds up to whole groups of three bytes, four characters for each. For length 3: 12 + 3
        // + 16 = 31, plus 2 is 33, divided by 3 is 11 groups, so 44 characters.
        QCOMPARE(text.size(), 4 * ((12 + length + 16 + 2) / 3));
        // fromBase64 skips characters it does not know, so decoding alone proves little. Encoding
        // again and comparing shows that the text is standard Base64 with the right padding and
        // nothing extra.
        QCOMPARE(QByteArray::fromBase64(text).toBase64(), text);
        // No zero byte may sit inside the field; one left over from a buffer made too large would
        // make this count shorter than the size.
        QCOMPARE(qstrlen(field.constData()), size_t(field.size()));
        bool ok = false;
        QCOMPARE(v.decryptString(QString::fromLatin1(field), "c", &ok), QString::fromLatin1(plain));
        QVERIFY(ok);
    }

    // Fields read one after another open each to its own text, whatever the read before it was:
    // one that failed (moved to another context, tampered, cut short), one of another length or
    // context, or one of the same vault's bytes.
    void fieldsReadInTurn_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QByteArray>("context");
        QTest::newRow("name") << QStringLiteral("Wanjiru Kamau") << QByteArray("cust:8f1c");
        QTest::newRow("no context") << QStringLiteral("0712345678") << QByteArray();
        QTest::newRow("unicode") << QStringLiteral("Ksh 1,000 — Jüri ☕") << QByteArray("doc:é1");
        QTest::newRow("one character") << QStringLiteral("x") << QByteArray("c");
        QTest::newRow("long") << QString(100000, u'q') << QByteArray("kv:big");
    }
    void fieldsReadInTurn()
    {
        QFETCH(QString, plain);
        QFETCH(QByteArray, context);
        CryptoVault v;
        QVERIFY(v.initialize(freshDir("inturn"), nullptr));
        const QString sealed = v.encryptString(plain, context);
        const QString other = v.encryptString(QStringLiteral("another field"), "cust:other");
        QString tampered = sealed;
        // Swapping between A and B changes the character whatever it was. It sits 30 from the end,
        // away from the last characters before the padding, where some bits may be unused and a
        // change could go unnoticed.
        tampered[tampered.size() - 30] = tampered[tampered.size() - 30] == u'A' ? u'B' : u'A';
        // Sealed with the same key and context as the text, to be read between the string reads in
        // the loop below.
        const QByteArray bytes = v.encryptBytes("payload", context);

        struct Read
        {
            QString stored;
            QByteArray context;
            QString plain; // empty: does not open
        };
        // The order is the test: the good field is read again after a wrong context, after a
        // tampered and a cut-short one and after another field, and at last twice in a row. Cut to
        // 20 characters, 15 are left after the prefix, fewer bytes than nonce and tag alone need.
        const QList<Read> reads{
            {sealed, context, plain},
            {sealed, context + "x", QString()},
            {sealed, context, plain},
            {tampered, context, QString()},
            {other, "cust:other", QStringLiteral("another field")},
            {sealed.left(20), context, QString()},
            {sealed, context, plain},
            {sealed, context, plain},
        };
        for (const Read& r : reads) {
            bool ok = r.plain.isEmpty(); // the opposite of what the read must report
            QCOMPARE(v.decryptString(r.stored, r.context, &ok), r.plain);
            QCOMPARE(ok, !r.plain.isEmpty());
            // A read of raw bytes after each string read, including the failed ones, shows that
            // neither form leaves something behind that upsets the other.
            QCOMPARE(v.decryptBytes(bytes, context, &ok), QByteArray("payload"));
            QVERIFY(ok);
        }
    }

    // A field read from its stored UTF-8 bytes opens to the bytes of what the text form opens to,
    // and fails where it fails: sealed fields of each padding, the lenient Base64 forms the text
    // form also accepts, plain and unsealed texts, and fields that must not open.
    void utf8ReadAnswersAsTheTextForm_data()
    {
        // With plain empty, form is itself the stored text; otherwise plain is sealed first and
        // form names what is then done to it.
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("form");
        // The first three are 1, 2 and 3 bytes long, giving 29, 30 and 31 bytes of cipher text and
        // so one, no and two "=" at the end.
        for (const char* plain : {"x", "ab", "abc", "Ksh 1,000 — Jüri ☕"}) {
            QTest::addRow("sealed %s", plain) << QString::fromUtf8(plain) << QStringLiteral("sealed");
            QTest::addRow("padding dropped %s", plain) << QString::fromUtf8(plain) << QStringLiteral("unpadded");
        }
        QTest::newRow("line breaks in the Base64") << QStringLiteral("Wanjiru Kamau") << QStringLiteral("broken");
        QTest::newRow("URL-safe alphabet") << QString(40, u'?') << QStringLiteral("urlsafe");
        QTest::newRow("another context") << QStringLiteral("0712345678") << QStringLiteral("moved");
        QTest::newRow("tampered") << QStringLiteral("0712345678") << QStringLiteral("tampered");
        QTest::newRow("cut short") << QStringLiteral("0712345678") << QStringLiteral("short");
        QTest::newRow("prefix only") << QString() << QStringLiteral("ENC1:");
        QTest::newRow("not Base64") << QString() << QStringLiteral("ENC1:!!!not-base64");
        QTest::newRow("non-ASCII in the Base64") << QString() << QStringLiteral("ENC1:AAAAéAAA");
        QTest::newRow("plain legacy text") << QString() << QStringLiteral("plain value");
        QTest::newRow("plain non-ASCII text") << QString() << QStringLiteral("Jüri ☕");
        QTest::newRow("empty") << QString() << QString();
    }
    void utf8ReadAnswersAsTheTextForm()
    {
        QFETCH(QString, plain);
        QFETCH(QString, form);
        CryptoVault v;
        QVERIFY(v.initialize(freshDir("utf8reads"), nullptr));
        QString stored = form;
        if (!plain.isEmpty()) {
            // Both readers below use doc:1, so a field sealed for doc:2 must fail in both.
            stored = v.encryptString(plain, form == QLatin1String("moved") ? "doc:2" : "doc:1");
            if (form == QLatin1String("unpadded")) {
                while (stored.endsWith(u'='))
                    stored.chop(1);
            } else if (form == QLatin1String("broken")) {
                // The later position is filled first, so the second insert does not shift the
                // place of the first. Both lie behind the five characters of the prefix, which has
                // to stay whole.
                stored.insert(20, QStringLiteral("\r\n"));
                stored.insert(9, u'\n');
            } else if (form == QLatin1String("urlsafe")) {
                // Whether "+" or "/" occurs in the cipher text is a matter of chance, so this row
                // asks just that both readers agree.
                stored.replace(u'+', u'-').replace(u'/', u'_');
            } else if (form == QLatin1String("tampered")) {
                // Ten characters from the end is inside the 16-byte tag.
                stored[stored.size() - 10] = stored[stored.size() - 10] == u'A' ? u'B' : u'A';
            } else if (form == QLatin1String("short")) {
                // For the ten-character number, 38 bytes make 52 characters. Without the last 8,
                // 44 characters or 33 bytes remain, still more than the 28 of nonce and tag, so
                // the tag has to catch the cut and not the length.
                stored.chop(8);
            }
        }
        bool textOk = false;
        const QString text = v.decryptString(stored, "doc:1", &textOk);
        // Starts as the opposite of the expected answer, so a decryptUtf8 that never sets the flag
        // fails the comparison.
        bool utf8Ok = !textOk;
        const QByteArray utf8 = v.decryptUtf8(stored.toUtf8(), "doc:1", &utf8Ok);
        QCOMPARE(utf8Ok, textOk);
        QCOMPARE(QString::fromUtf8(utf8), text);
        if (form == QLatin1String("sealed") || form == QLatin1String("unpadded") || form == QLatin1String("broken"))
            QCOMPARE(text, plain); // the row opens at all, so the comparison above says something
    }

    // A vault given another key opens only what that key sealed; many threads reading at once each
    // get their own fields back.
    void readsFollowTheKeyAndThreads()
    {
        CryptoVault v;
        QVERIFY(v.initialize(freshDir("firstkey"), nullptr));
        const QString first = v.encryptString(QStringLiteral("under the first key"), "c");
        bool ok = false;
        QCOMPARE(v.decryptString(first, "c", &ok), QStringLiteral("under the first key"));
        // The same object is given a second key. Whatever it prepared for reading with the first
        // must be replaced, or the old field would still open.
        QVERIFY(v.initialize(freshDir("secondkey"), nullptr));
        QCOMPARE(v.decryptString(first, "c", &ok), QString());
        QVERIFY(!ok);
        const QString second = v.encryptString(QStringLiteral("under the second key"), "c");
        QCOMPARE(v.decryptString(second, "c", &ok), QStringLiteral("under the second key"));
        QVERIFY(ok);

        // Each field has a context of its own, so a thread that picked up the context or text of
        // another would fail or read the wrong number.
        QStringList sealed;
        for (int i = 0; i < 64; ++i)
            sealed << v.encryptString(QStringLiteral("field %1").arg(i), QByteArray("row:") + QByteArray::number(i));
        // Threads only count their errors; the comparison is left to the test's own thread after
        // the join.
        std::atomic<int> wrong{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&] {
                for (int round = 0; round < 200; ++round)
                    for (int i = 0; i < sealed.size(); ++i) {
                        bool opened = false;
                        const QString text = v.decryptString(sealed[i], QByteArray("row:") + QByteArray::number(i), &opened);
                        if (!opened || text != QStringLiteral("field %1").arg(i))
                            ++wrong;
                    }
            });
        // All threads have to end before the count is read and before the vault and the list they
        // refer to go out of scope.
        for (std::thread& t : threads)
            t.join();
        QCOMPARE(wrong.load(), 0);
    }

    // Without a key the two forms differ: text comes back unsealed and without a prefix, bytes
    // come back empty. A caller that needs its text sealed has to ask isInitialised first.
    void notInitialised()
    {
        CryptoVault v;
        QCOMPARE(v.encryptString("abc", "c"), QStringLiteral("abc"));
        bool ok = true;
        // ok starts as true, so the failure must be reported and not merely left unset.
        QCOMPARE(v.decryptString("ENC1:AAAA", "c", &ok), QString());
        QVERIFY(!ok);
        QVERIFY(v.encryptBytes("abc", "c").isEmpty());
    }

    void bytes()
    {
        CryptoVault v;
        QVERIFY(v.initialize(freshDir("bytes"), nullptr));
        bool ok = true;
        // 27 bytes is one less than a nonce of 12 and a tag of 16, so there is not even room for
        // an empty value.
        QVERIFY(v.decryptBytes(QByteArray(27, 'x'), "c", &ok).isEmpty());
        QVERIFY(!ok);
        const QByteArray blob = v.encryptBytes("payload", "c");
        // The byte form has no prefix and no Base64: 7 bytes of payload and 28 of nonce and tag
        // make 35.
        QCOMPARE(blob.size(), 7 + 28);
        QCOMPARE(v.decryptBytes(blob, "c", &ok), QByteArray("payload"));
        QVERIFY(ok);
        QByteArray tampered = blob;
        // Byte 14 comes after the 12 of the nonce and before the tag, so the cipher text itself is
        // changed.
        tampered[14] = char(tampered[14] ^ 0x40);
        QVERIFY(v.decryptBytes(tampered, "c", &ok).isEmpty());
        QVERIFY(!ok);
    }

    void passphrase()
    {
        // The key comes from the passphrase alone, so such data opens without any key file.
        const QByteArray data = CryptoVault::encryptWithPassphrase("backup body", "correct horse", "bkp");
        QVERIFY(data.size() >= 44);
        bool ok = false;
        QCOMPARE(CryptoVault::decryptWithPassphrase(data, "correct horse", "bkp", &ok), QByteArray("backup body"));
        QVERIFY(ok);
        QVERIFY(CryptoVault::decryptWithPassphrase(data, "wrong", "bkp", &ok).isEmpty());
        QVERIFY(!ok);
        // 43 bytes is one below the least size checked above. The right passphrase is used, so the
        // length is the reason for the refusal.
        QVERIFY(CryptoVault::decryptWithPassphrase(data.left(43), "correct horse", "bkp", &ok).isEmpty());
        QVERIFY(!ok);
    }

    void pinHash()
    {
        const QString h = CryptoVault::hashPin("4821");
        QVERIFY(h.startsWith("PBKDF2:"));
        // "PBKDF2:" is 7 characters, a 16-byte salt 24 in Base64, the colon 1 and a 32-byte hash
        // 44, together 76.
        QCOMPARE(h.size(), 76);
        QVERIFY(CryptoVault::verifyPin("4821", h));
        QVERIFY(!CryptoVault::verifyPin("4822", h));
        // The same PIN hashed twice differs because the salt is random, so stored hashes have to
        // be checked with verifyPin and never compared as text.
        QVERIFY(h != CryptoVault::hashPin("4821"));

        const QStringList parts = h.split(':');
        // A salt of 15 bytes, one too few, beside a hash part of the right length.
        const QString shortSalt = "PBKDF2:" + QString::fromLatin1(QByteArray(15, 'a').toBase64()) + ":" + parts[2];
        QVERIFY(!CryptoVault::verifyPin("4821", shortSalt));
        // A fourth part is refused even though the first three would verify; the next check does
        // the same for a prefix in lower case.
        QVERIFY(!CryptoVault::verifyPin("4821", h + ":extra"));
        QVERIFY(!CryptoVault::verifyPin("4821", "pbkdf2:" + parts[1] + ":" + parts[2]));
    }

    void keyDerivationKnownAnswerAndBadCount()
    {
        // RFC 7914, section 11: the first 32 bytes of PBKDF2-HMAC-SHA256("passwd", "salt", 1).
        unsigned char out[CryptoVault::kKeyBytes];
        QVERIFY(CryptoVault::deriveKeyPbkdf2("passwd", "salt", 1, out));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(out), CryptoVault::kKeyBytes).toHex(),
                 QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"));
        // A count below 1 has no meaning in PBKDF2; the call has to return false, and the caller
        // must not use what out holds then.
        QVERIFY(!CryptoVault::deriveKeyPbkdf2("passwd", "salt", 0, out));
        QVERIFY(!CryptoVault::deriveKeyPbkdf2("passwd", "salt", -5, out));
    }

    void digest()
    {
        // The known SHA-256 value of no bytes at all: empty input has a digest and is not an
        // error.
        QCOMPARE(CryptoVault::sha256Hex(QByteArray()),
                 QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
        QTemporaryDir d;
        QFile f(QDir(d.path()).filePath("x"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Three megabytes and 7 bytes, so a file read in blocks ends with a partial one; hashing a
        // full buffer there would give a different digest.
        const QByteArray big(3 * 1024 * 1024 + 7, 'z');
        f.write(big);
        f.close();
        QCOMPARE(CryptoVault::sha256HexOfFile(f.fileName()), CryptoVault::sha256Hex(big));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCryptoVault)
#include "tst_cryptovault.moc"
