// The cloud upload's body read from the backup's file: the very bytes of the body made whole in
// memory, for files that end on every Base64 boundary and past the size of one piece, whatever
// sizes it is read in and wherever the network layer seeks; and a file cut short while it is sent
// fails the read instead of ending the body early.
#include "TestRegistry.h"

#include "services/backup/CloudBackupRequest.h"
#include "services/backup/CloudUploadBody.h"

#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace zuvenika;

namespace {

const QJsonObject kFields{{"email", "owner@example.com"},
                          {"machine_id", "ZS-7"},
                          {"business_name", "Duka \"Salama\" & Sons"},
                          {"filename", "ZuvenikaRovez_CloudBackup_2024-03-05_140709_manual.bkp"}};

QByteArray randomBytes(qint64 size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator rng(seed);
    for (char& c : bytes)
        c = char(rng.bounded(256));
    return bytes;
}

// The bytes in a file of the folder, opened for reading.
std::unique_ptr<QFile> fileWith(const QTemporaryDir& dir, const QByteArray& bytes)
{
    auto file = std::make_unique<QFile>(dir.filePath(QStringLiteral("upload.bkp")));
    if (!file->open(QIODevice::WriteOnly) || file->write(bytes) != bytes.size())
        return nullptr;
    file->close();
    return file->open(QIODevice::ReadOnly) ? std::move(file) : nullptr;
}

} // namespace

class TstCloudBody : public QObject
{
    Q_OBJECT

private slots:
    void sameBytesAsTheWholeBody_data()
    {
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<qint64>("readSize");
        QTest::addColumn<bool>("withFields");
        const qint64 piece = 48 * 1024; // the file's bytes one piece of text is made from
        QTest::newRow("empty file") << qint64(0) << qint64(4096) << true;
        QTest::newRow("one byte, padded twice") << qint64(1) << qint64(4096) << true;
        QTest::newRow("two bytes, padded once") << qint64(2) << qint64(3) << true;
        QTest::newRow("three bytes, no padding") << qint64(3) << qint64(1) << true;
        QTest::newRow("no fields") << qint64(10) << qint64(4096) << false;
        QTest::newRow("a piece less one") << piece - 1 << qint64(16384) << true;
        QTest::newRow("one piece") << piece << qint64(65536) << true;
        QTest::newRow("a piece and one") << piece + 1 << qint64(7) << true;
        QTest::newRow("many pieces, odd reads") << 5 * piece + 2 << qint64(10007) << true;
        QTest::newRow("many pieces, one read") << 5 * piece + 2 << qint64(1) << true;
    }
    void sameBytesAsTheWholeBody()
    {
        QFETCH(qint64, fileSize);
        QFETCH(qint64, readSize);
        QFETCH(bool, withFields);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray backup = randomBytes(fileSize, quint32(fileSize));
        const QJsonObject fields = withFields ? kFields : QJsonObject();
        const QByteArray expected = CloudBackupRequest::uploadBody(fields, backup);
        CloudUploadBody body(fields, fileWith(dir, backup));
        QVERIFY(body.open(QIODevice::ReadOnly));
        QVERIFY(!body.isSequential());
        QCOMPARE(body.size(), expected.size());
        QByteArray got;
        while (got.size() < expected.size()) {
            const QByteArray part = body.read(readSize);
            QVERIFY2(!part.isEmpty(), qPrintable(body.errorString()));
            got += part;
        }
        QCOMPARE(got.size(), expected.size());
        QVERIFY(got == expected);
        QVERIFY(body.atEnd());
        QVERIFY(body.read(16).isEmpty());
        QVERIFY(!body.failed());
        // What the service reads: the fields and the file in standard Base64.
        const QJsonObject parsed = QJsonDocument::fromJson(got).object();
        QCOMPARE(QByteArray::fromBase64(parsed.value("backup_base64").toString().toLatin1()), backup);
        QCOMPARE(parsed.value("business_name").toString(), withFields ? QStringLiteral("Duka \"Salama\" & Sons") : QString());
    }

    // The network layer seeks back to the front (a request sent again) and to where it stopped.
    void readsFromWhereverItSeeks()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray backup = randomBytes(200 * 1024 + 1, 77);
        const QByteArray expected = CloudBackupRequest::uploadBody(kFields, backup);
        CloudUploadBody body(kFields, fileWith(dir, backup));
        QVERIFY(body.open(QIODevice::ReadOnly));
        QRandomGenerator rng(5);
        for (int i = 0; i < 200; ++i) {
            const qint64 at = rng.bounded(expected.size() + 1);
            const qint64 n = rng.bounded(70000);
            QVERIFY(body.seek(at));
            QCOMPARE(body.pos(), at);
            const QByteArray part = body.read(n);
            QVERIFY2(part == expected.mid(at, n), qPrintable(QStringLiteral("at %1, %2 bytes").arg(at).arg(n)));
        }
        QVERIFY(body.reset());
        QVERIFY(body.readAll() == expected);
        QVERIFY(!body.seek(expected.size() + 1));
        QVERIFY(!body.seek(-1));
    }

    // The file loses its end after the body was made: the read fails where the bytes run out, once
    // announced, and the body never reaches its length.
    void fileCutShortFailsTheRead()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray backup = randomBytes(300 * 1024, 9);
        CloudUploadBody body(kFields, fileWith(dir, backup));
        QVERIFY(body.open(QIODevice::ReadOnly));
        QSignalSpy failed(&body, &CloudUploadBody::readFailed);
        QVERIFY(QFile::resize(dir.filePath(QStringLiteral("upload.bkp")), 100 * 1024));
        qint64 delivered = 0;
        qint64 n = 0;
        char buffer[16384];
        while ((n = body.read(buffer, sizeof buffer)) > 0)
            delivered += n;
        QCOMPARE(n, qint64(-1));
        QVERIFY(delivered < body.size());
        QVERIFY(delivered <= CloudBackupRequest::uploadBodyHead(kFields).size() + 100 * 1024 / 3 * 4 + 4);
        QVERIFY(body.failed());
        QVERIFY2(body.errorString().contains(QStringLiteral("could not be read")), qPrintable(body.errorString()));
        QCOMPARE(body.read(buffer, sizeof buffer), qint64(-1));
        QCOMPARE(failed.count(), 1);
    }

    void noFileNoBody()
    {
        CloudUploadBody body(kFields, nullptr);
        QVERIFY(!body.open(QIODevice::ReadOnly));
        QVERIFY(!body.errorString().isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCloudBody)
#include "tst_cloudbody.moc"
