// Damaged database files: open either recovers from the newest verified snapshot and says so, or
// fails with a text; it never crashes and never deletes the damaged file.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "TempStore.h"

#include "store/VaultDatabase.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Builds one healthy store with a snapshot, keeps the bytes of its database file, then gives each
// damage row its own copy of that folder with a damaged file in it. Opening the copy leads to one
// of three outcomes: refused with a text and the file untouched, recovered with the damaged file
// set aside, or intact because the check found nothing. The counters shared by the rows feed the
// tally printed at the end.
class TstRecoveryLoop : public QObject
{
    Q_OBJECT

    QByteArray pristine;
    QTemporaryDir templateDir;
    int tried = 0, recovered = 0, refused = 0, intact = 0;

    QString templateData() const { return QDir(templateDir.path()).filePath("data"); }

private slots:
    void initTestCase()
    {
        VaultDatabase db;
        QVERIFY(db.open(templateData()));
        for (int i = 0; i < 400; ++i)
            QVERIFY(db.setSecret(QStringLiteral("row_%1").arg(i), QString(120, QChar('a' + i % 26))));
        QVERIFY(db.setSecret("marker", "kept"));
        // Taken after the marker is written, so that a store recovered from this snapshot must
        // hold it.
        QVERIFY(db.createHotSnapshot());
        db.close();
        QFile f(QDir(templateData()).filePath("zuvenika_vault.db"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        pristine = f.readAll();
        QVERIFY(pristine.size() > 64 * 1024);
    }

    void cleanupTestCase()
    {
        qInfo("damaged files tried: %d; recovered from a snapshot: %d; refused with a text: %d; "
              "damage outside the checked structure: %d", tried, recovered, refused, intact);
    }

    void damage_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("seed");
        for (int i = 0; i < 12; ++i)
            QTest::addRow("truncate %d", i) << "truncate" << i;
        for (int i = 0; i < 12; ++i)
            QTest::addRow("overwrite page %d", i) << "page" << i;
        QTest::newRow("zero header") << "header" << 0;
        QTest::newRow("empty file") << "empty" << 0;
    }
    void damage()
    {
        QFETCH(QString, how);
        QFETCH(int, seed);
        TempStore t;
        const QString data = t.dataDir();
        QVERIFY(QDir().mkpath(data + "/snapshots"));
        // Takes the key file along too; the database file copied here is overwritten below.
        for (const QString& name : QDir(templateData()).entryList(QDir::Files))
            QVERIFY(QFile::copy(QDir(templateData()).filePath(name), QDir(data).filePath(name)));
        for (const QString& name : QDir(templateData() + "/snapshots").entryList(QDir::Files))
            QVERIFY(QFile::copy(templateData() + "/snapshots/" + name, data + "/snapshots/" + name));

        // A fixed seed makes a failing row repeatable, and the length of the kind keeps equal
        // seeds apart: seed 3 gives 23765 for truncate and 23761 for page.
        QRandomGenerator rng(quint32(seed * 7919 + how.size()));
        QByteArray bytes = pristine;
        const int pageSize = 4096;
        if (how == "truncate") {
            // bounded() stays below the size, so at least one byte goes, and the cut may leave
            // none.
            bytes.truncate(rng.bounded(bytes.size()));
        } else if (how == "page") {
            const int pages = int(bytes.size() / pageSize);
            // With 20 pages p is at most 19, and the last byte written, 19 * 4096 + 4095, is the
            // last of the file.
            const int p = rng.bounded(pages);
            for (int i = 0; i < pageSize; ++i)
                bytes[p * pageSize + i] = char(rng.bounded(256));
        } else if (how == "header") {
            bytes.replace(0, 100, QByteArray(100, '\0'));
        } else {
            bytes.clear();
        }
        {
            // The inner block closes the file, so the bytes are written out before the store opens
            // it.
            QFile f(t.dbPath());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        ++tried;
        QString error;
        const bool opened = t.open(&error);
        const QStringList aside = QDir(data).entryList({"zuvenika_vault.db.corrupt.*"}, QDir::Files);
        if (!opened) {
            ++refused;
            QVERIFY(!error.isEmpty());
            QFile f(t.dbPath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), bytes); // left where it was
            return;
        }
        if (t->recoveredOnLastOpen()) {
            ++recovered;
            QVERIFY(!t->recoveryNotice().isEmpty());
            // Rules out a recovery that began with an empty store, which also reports itself as
            // recovered.
            QCOMPARE(t->getSecret("marker"), QStringLiteral("kept"));
            QVERIFY(aside.contains(QFileInfo(t.dbPath()).fileName() + aside.first().mid(aside.first().indexOf(".corrupt"))));
            // Names are sorted, so the database copy comes before its -wal and -shm, whose names
            // extend it.
            QFile f(QDir(data).filePath(aside.first()));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), bytes);
        } else {
            // The damage missed every page the check looks at; the store must still be sound.
            ++intact;
            QVERIFY(aside.isEmpty());
            QVERIFY(t->runIntegrityCheck());
        }
        QVERIFY(t->setSecret("after", "works"));
        QCOMPARE(t->getSecret("after"), QStringLiteral("works"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstRecoveryLoop)
#include "tst_recoveryloop.moc"
