// Backups made and read in pieces: the same bytes as a writer that holds the whole document makes,
// a compressed payload the same whatever pieces the text comes in, a damaged copy refused late in
// a large file that changes nothing, texts read as the toolkit's parser reads a whole document,
// and a temporary folder with no room for the working copy.
#include "BackupSeed.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "core/AppConstants.h"
#include "core/Clock.h"
#include "services/backup/BackupRecordJson.h"
#include "services/backup/PayloadDeflater.h"
#include "store/VaultCore.h"
#include "store/backup/BackupFamilyStores.h"
#include "store/backup/BackupSettingKeys.h"
#include "store/engine/CryptoVault.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <memory>
#include <thread>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::backuptest;

namespace {

const QDateTime kStreamsNow(QDate(2026, 3, 7), QTime(11, 15, 40), Qt::UTC);
const QString kStreamsTenant = QStringLiteral("tenant-streams");
const QString kStreamsPassword = QStringLiteral("streams pass");

// root[key] = the records' objects, in the order the reader gives them.
template <typename Records, typename Convert>
void putList(QJsonObject& root, const char* key, const Records& records, Convert convert)
{
    QJsonArray list;
    for (const auto& r : records)
        list.append(convert(r));
    root.insert(QLatin1String(key), list);
}

// The backup's JSON text as a writer that holds the whole document makes it: every member in one
// object of the toolkit's, written at once (the toolkit keeps the members of an object sorted).
QByteArray wholeDocumentJson(VaultCore& db)
{
    using namespace backupjson;
    const QString t = db.currentTenantId();
    QJsonObject root;
    putList(root, "categories", db.getCategories(t), fromCategory);
    putList(root, "inventory", db.getInventoryItems(t, false), fromItem);
    putList(root, "serial_units", db.getSerialUnits(t, QString(), QString()), serialUnitToBackupJson);
    putList(root, "documents", db.getDocuments(t, QString()), fromDocument);
    putList(root, "customers", db.getCustomers(t), fromCustomer);
    putList(root, "roles", db.getRoles(t), fromRole);
    putList(root, "staff", db.getStaffMembers(t), fromStaff);
    putList(root, "ledger_accounts", db.getLedgerAccounts(t, false), fromLedgerAccount);
    putList(root, "vendors", db.getVendors(t), fromVendor);
    putList(root, "expenses_bills", db.getExpensesAndBills(t, QString()), fromExpense);
    putList(root, "journal_entries", db.getJournalEntries(t), fromJournal);
    putList(root, "z_reports", db.getZReports(t), fromZReport);
    putList(root, "attendances", db.getAttendances(t), fromAttendance);
    putList(root, "payroll_payments", db.getPayrollRecords(t), fromPayroll);
    putList(root, "departments", db.getDepartments(t), fromDepartment);
    putList(root, "positions", db.getPositions(t), fromPosition);
    putList(root, "tasks", db.getTasks(t), fromTask);
    putList(root, "leave_requests", db.getLeaveRequests(t), fromLeave);
    putList(root, "campaigns", db.getCampaigns(t, 0), fromCampaign);
    putList(root, "customer_feedback", db.getCustomerFeedback(t, 0), fromFeedback);
    putList(root, "fx_rates", db.getFxRates(QString()), fromFxRate);
    root.insert("version", QLatin1String(BackupService::kFormatVersion));
    root.insert("app_version", QLatin1String(AppConstants::kAppVersion));
    root.insert("exported_at", Clock::nowUtc().toString(Qt::ISODate));
    root.insert("tenant_id", t);
    root.insert("currency", db.tenantConfig().base_currency);
    for (const QLatin1String& prefix : BackupFamilyStores::prefixes())
        root.insert(BackupFamilyStores::memberKey(prefix), db.familyStoreText(prefix, t));
    QJsonObject settings;
    for (const QString& key : db.keyValueKeys()) {
        const QString settingsKey = BackupSettingKeys::settingsKeyOf(key, t);
        if (!settingsKey.isEmpty())
            settings.insert(settingsKey, db.getSecret(key, QString()));
    }
    root.insert("settings", settings);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// The compressed payload as it was made from the whole text at once: up to 8 MiB the toolkit's
// compression call; above, blocks of 8 MiB each deflated alone (primed with the 32 KiB before it,
// ended on a byte boundary, the last finished), on a thread each, joined under one zlib header and
// one Adler-32 of the whole text.
QByteArray wholeTextPayload(const QByteArray& text)
{
    constexpr qsizetype block = qsizetype(8) << 20;
    if (text.size() <= block || QThread::idealThreadCount() < 2)
        return qCompress(text, 9);
    const qsizetype blocks = (text.size() + block - 1) / block;
    std::vector<QByteArray> parts(static_cast<size_t>(blocks));
    std::vector<std::thread> threads;
    for (qsizetype b = 0; b < blocks; ++b) {
        threads.emplace_back([&, b] {
            const qsizetype begin = b * block;
            const qsizetype end = std::min(text.size(), begin + block);
            const bool last = b == blocks - 1;
            z_stream zs{};
            deflateInit2(&zs, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
            const auto* bytes = reinterpret_cast<const Bytef*>(text.constData());
            if (begin > 0)
                deflateSetDictionary(&zs, bytes + begin - 32 * 1024, 32 * 1024);
            QByteArray& out = parts[size_t(b)];
            out.resize(qsizetype(deflateBound(&zs, uLong(end - begin))) + 16);
            zs.next_in = const_cast<Bytef*>(bytes + begin);
            zs.avail_in = uInt(end - begin);
            zs.next_out = reinterpret_cast<Bytef*>(out.data());
            zs.avail_out = uInt(out.size());
            deflate(&zs, last ? Z_FINISH : Z_SYNC_FLUSH);
            out.resize(qsizetype(zs.total_out));
            deflateEnd(&zs);
        });
    }
    for (std::thread& t : threads)
        t.join();
    QByteArray out(4, Qt::Uninitialized);
    qToBigEndian(quint32(text.size()), out.data());
    out += QByteArray("\x78\xDA", 2);
    for (const QByteArray& p : parts)
        out += p;
    char check[4];
    qToBigEndian(
        quint32(adler32(adler32(0, Z_NULL, 0), reinterpret_cast<const Bytef*>(text.constData()), uInt(text.size()))),
        check);
    return out + QByteArray(check, 4);
}

// The compressed payload inside a passphrase backup, opened with OpenSSL alone.
QByteArray sealedPayload(const QByteArray& backup)
{
    if (backup.size() < 52 || !backup.startsWith("ZSBKP01P"))
        return QByteArray();
    unsigned char key[32];
    QByteArray tag = backup.right(16);
    QByteArray plain;
    if (!derive(kStreamsPassword.toUtf8(), backup.mid(8, 16), CryptoVault::stretching(), key)
        || !gcm(false, key, backup.mid(24, 12), backup.mid(36, backup.size() - 52), &plain, &tag))
        return QByteArray();
    return plain;
}

QByteArray streamedFileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool storeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A text like the backup's own: JSON objects of varied fields, not one byte pattern repeated. Each
// length is the start of one text, made once.
QByteArray jsonLikeText(qsizetype length)
{
    static QByteArray text;
    if (text.size() < length) {
        QRandomGenerator random(20260307);
        text.reserve(length + 256);
        // Pieces that come again within the window, so that matches reach back across a block's start.
        QByteArrayList pool;
        for (int i = 0; i < 97; ++i) {
            QByteArray noise(48, Qt::Uninitialized);
            random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
            pool << noise.toBase64();
        }
        while (text.size() < length)
            text += "{\"id\":\"doc-" + QByteArray::number(random.bounded(1000000)) + "\",\"name\":\"Item "
                + QByteArray::number(random.bounded(5000)) + "\",\"qty\":" + QByteArray::number(random.bounded(40))
                + ",\"image\":\"" + pool.at(random.bounded(97)) + "\"},";
    }
    return text.left(length);
}

// The whole business, and when `documents` is above 0 that many more documents of about 12 KB each
// (four created at each moment), so that 800 of them take the text past the first compression
// block.
bool seedStreams(VaultCore& db, int documents)
{
    if (!seedWholeBusiness(db, kStreamsTenant))
        return false;
    QRandomGenerator random(20260307);
    // Notes of random letters: level 9 spends long on texts of a few short words repeated.
    QStringList notes;
    for (int n = 0; n < 64; ++n) {
        QByteArray bytes(9000, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        notes << QString::fromLatin1(bytes.toBase64());
    }
    return db.runAsOneOperation(QString(), [&] {
        for (int i = 0; i < documents; ++i) {
            FinancialDocument d;
            d.id = QStringLiteral("streams-doc-%1").arg(i);
            d.tenant_id = kStreamsTenant;
            d.doc_type = i % 3 ? QStringLiteral("receipt") : QStringLiteral("invoice");
            d.doc_number = QStringLiteral("RCP-%1").arg(i, 6, 10, QLatin1Char('0'));
            d.status = QStringLiteral("paid");
            d.customer_name = QStringLiteral("Customer %1").arg(random.bounded(500));
            d.created_at = QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC)
                               .addSecs(60 * (i / 4)) // four at each moment
                               .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
            d.notes = notes.at(i % notes.size()) + QString::number(i);
            DocumentLineItem line;
            line.item_id = QStringLiteral("item-soda");
            line.name = QStringLiteral("Soda");
            line.quantity = 1 + random.bounded(5);
            line.unit_price = 60;
            d.line_items.append(line);
            d.subtotal = line.net();
            d.grand_total = line.net() + line.taxAmount();
            if (!db.saveDocument(d, false))
                return false;
        }
        return true;
    });
}

// The backup of a JSON text of the test's own, sealed with the test's password.
QByteArray sealedJson(const QByteArray& json)
{
    const QByteArray magic(BackupService::kMagic, 7);
    return magic + 'P'
        + CryptoVault::encryptWithPassphrase(BackupService::compressPayload(json), kStreamsPassword, magic);
}

// The text with a copy of the section's first element added at its end.
QByteArray withFirstRepeatedLast(const QByteArray& json, const char* section, QString* id)
{
    QJsonObject root = QJsonDocument::fromJson(json).object();
    QJsonArray list = root.value(QLatin1String(section)).toArray();
    *id = list.at(0).toObject().value("id").toString();
    list.append(list.at(0));
    root.insert(QLatin1String(section), list);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Sets TMPDIR for as long as it lives.
class TemporaryFolder
{
public:
    explicit TemporaryFolder(const QByteArray& path)
        : before(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", path);
    }
    ~TemporaryFolder() { qputenv("TMPDIR", before); }

private:
    QByteArray before;
};

} // namespace

class TstBackupStreams : public QObject
{
    Q_OBJECT

private slots:
    void payloadTheSameWhateverThePieces_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<qint64>("piece"); // 0: the whole text in one piece
        constexpr qint64 block = PayloadDeflater::kBlock;
        QTest::newRow("a short text, whole") << qint64(100000) << qint64(0);
        QTest::newRow("a short text, in pieces") << qint64(100000) << qint64(997);
        QTest::newRow("one byte short of a block") << block - 1 << qint64(65537);
        QTest::newRow("exactly one block") << block << qint64(7919);
        QTest::newRow("one byte into a second block") << block + 1 << qint64(7919);
        QTest::newRow("exactly two blocks") << 2 * block << qint64(1048573);
        QTest::newRow("into a third block, whole") << 2 * block + 70001 << qint64(0);
    }

    void payloadTheSameWhateverThePieces()
    {
        QFETCH(qint64, length);
        QFETCH(qint64, piece);
        const QByteArray text = jsonLikeText(length);
        QByteArray made(4, Qt::Uninitialized);
        qToBigEndian(quint32(text.size()), made.data());
        PayloadDeflater deflater(text.size(), [&](QByteArrayView bytes) {
            made.append(bytes);
            return true;
        });
        const qint64 step = piece > 0 ? piece : length;
        for (qint64 at = 0; at < length; at += step)
            QVERIFY(deflater.add(QByteArrayView(text).sliced(at, std::min(step, length - at))));
        QVERIFY(deflater.finish());
        const QByteArray expected = wholeTextPayload(text);
        QCOMPARE(made.size(), expected.size());
        QVERIFY(made == expected);
        if (piece == 0)
            QVERIFY(BackupService::compressPayload(text) == expected);
        QVERIFY(BackupService::decompressPayload(made) == text);
    }

    void sameBytesAsTheWholeDocumentWriter_data()
    {
        QTest::addColumn<int>("documents");
        QTest::newRow("a business of every kind") << 0;
        QTest::newRow("documents past the first compression block") << 800;
    }

    // The change from one text held whole to pieces changed no byte of a backup: its text and
    // its compressed payload are those of the writer that holds the whole document, through the
    // bytes call and through a file alike.
    void sameBytesAsTheWholeDocumentWriter()
    {
        QFETCH(int, documents);
        StoreFixture f(kStreamsNow);
        QVERIFY(f.openAs(kStreamsTenant));
        QVERIFY(seedStreams(f.store(), documents));
        const QByteArray expectedJson = wholeDocumentJson(f.store());
        const QByteArray expectedPayload = wholeTextPayload(expectedJson);
        QVERIFY(documents == 0 || expectedJson.size() > PayloadDeflater::kBlock);

        QByteArray json;
        QVERIFY(BackupService::buildBackupJson(f.store(), &json, nullptr));
        QCOMPARE(json.size(), expectedJson.size());
        QVERIFY(json == expectedJson);

        QByteArray backup;
        QVERIFY(BackupService::buildEncryptedBackupBytes(f.store(), kStreamsPassword, &backup, nullptr));
        const QByteArray payload = sealedPayload(backup);
        QCOMPARE(payload.size(), expectedPayload.size());
        QVERIFY(payload == expectedPayload);
        QCOMPARE(backup.size(), payload.size() + 52);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shop.bkp"));
        QVERIFY(BackupService::exportBackupFile(f.store(), path, kStreamsPassword, nullptr));
        QVERIFY(sealedPayload(streamedFileBytes(path)) == expectedPayload);
    }

    void lateRefusalChangesNothing_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("text");
        const QString twice = QStringLiteral("The backup is damaged: %1 holds the id %2 twice; nothing was restored.");
        const QString seal = QStringLiteral("Wrong password, or the file was changed after it was made: nothing was "
                                            "restored.");
        QTest::newRow("a document held twice, at the end of its list") << "documents" << twice;
        QTest::newRow("a Z report held twice, in the last member") << "z_reports" << twice;
        QTest::newRow("the last byte of the seal changed") << "tag" << seal;
        QTest::newRow("the last sealed byte changed") << "cipher" << seal;
    }

    // A file of several compression blocks whose fault lies at its end is refused once it has
    // been read to there: the store is as it was, no recovery point is taken, no signal is sent.
    void lateRefusalChangesNothing()
    {
        QFETCH(QString, damage);
        QFETCH(QString, text);
        // One store for every row: each row checks that it was left as it was.
        if (!large) {
            large = std::make_unique<StoreFixture>(kStreamsNow);
            QVERIFY(large->openAs(kStreamsTenant));
            QVERIFY(seedStreams(large->store(), 800));
            QVERIFY(BackupService::buildBackupJson(large->store(), &largeJson, nullptr));
            QVERIFY(largeJson.size() > PayloadDeflater::kBlock);
        }
        StoreFixture& f = *large;
        const QByteArray& json = largeJson;
        QByteArray backup;
        if (damage == QLatin1String("tag") || damage == QLatin1String("cipher")) {
            // The store is as it was after every row, so one sealed backup of it serves both rows;
            // each damages a copy of its own.
            if (largeBackup.isEmpty())
                QVERIFY(BackupService::buildEncryptedBackupBytes(f.store(), kStreamsPassword, &largeBackup, nullptr));
            backup = largeBackup;
            const qsizetype at = backup.size() - (damage == QLatin1String("tag") ? 1 : 17);
            backup[at] = char(backup.at(at) ^ 0x20);
        } else {
            QString id;
            backup = sealedJson(withFirstRepeatedLast(json, qPrintable(damage), &id));
            text = text.arg(damage, id);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("damaged.bkp"));
        QVERIFY(storeFileBytes(path, backup));

        // The store already holds these records: a restore that went ahead would rewrite them.
        const QByteArray before = storeDigest(f.store());
        const QStringList snapshots = snapshotState(f.dataDir());
        QSignalSpy changed(&f.store(), &VaultCore::dataChanged);
        QSignalSpy committed(&f.store(), &VaultCore::vaultCommitted);
        QString error = QStringLiteral("untouched");
        QCOMPARE(BackupService::restoreBackupFile(f.store(), path, kStreamsPassword, &error), -1);
        QCOMPARE(error, text);
        QCOMPARE(storeDigest(f.store()), before);
        QCOMPARE(snapshotState(f.dataDir()), snapshots);
        QCOMPARE(changed.count() + committed.count(), 0);
        // The bytes call reads the same way.
        QString bytesError;
        QCOMPARE(BackupService::restoreEncryptedBackupBytes(f.store(), backup, kStreamsPassword, &bytesError), -1);
        QCOMPARE(bytesError, text);
        QCOMPARE(storeDigest(f.store()), before);
    }

    void readAsOneParsedDocument_data()
    {
        large.reset();
        largeJson.clear();
        largeBackup.clear();
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("a key given twice: the last counts")
            << QByteArray("{\"documents\":[{\"id\":\"a\"},{\"id\":\"b\"}],\"version\":\"1.0\",\"documents\":[{\"id\":"
                          "\"c\"}],\"version\":\"1.3\"}");
        QTest::newRow("a section that is no array, after one that is")
            << QByteArray("{\"customers\":[{\"id\":\"c1\"}],\"customers\":{\"id\":\"c2\"}}");
        QTest::newRow("white space everywhere and a byte order mark")
            << QByteArray("\xEF\xBB\xBF \r\n{ \"documents\" :\t[ {\"id\" : \"a\"} ,\n{\"id\":\"b\"} ] , \"tenant_id\" "
                          ": \"t-1\" }\n ");
        QTest::newRow("a key written with escapes")
            << QByteArray("{\"docu\\u006dents\":[{\"id\":\"a\"}],\"ten\\u0061nt_id\":\"t\\\"2\"}");
        QTest::newRow("elements that are no objects") << QByteArray("{\"documents\":[1,\"x\",null,[2],true]}");
        QTest::newRow("brackets and quotes inside texts")
            << QByteArray("{\"zeta\":{\"a\":[1,{\"b\":\"]}\"}]},\"documents\":[{\"id\":\"a\",\"x\":\"}{[]\\\"\\\\\"}],"
                          "\"layaway_plans_raw\":\"[{\\\"id\\\":\\\"L\\\\\\\\\\\"}]\",\"stock_wastage_raw\":\"\"}");
        QTest::newRow("settings, a family store that is no text, an empty document")
            << QByteArray("{\"settings\":{\"a\":\"1\",\"b\":\"2\"},\"fixed_assets_raw\":5,\"documents\":[{}]}");
        QTest::newRow("no members at all") << QByteArray("{}");
        QTest::newRow("a header text given as a list") << QByteArray("{\"version\":\"1.3\",\"version\":[\"1.3\"]}");
        QTest::newRow("a comma before the end of a list") << QByteArray("{\"documents\":[{\"id\":\"a\"},]}");
        QTest::newRow("a comma before the end of the object") << QByteArray("{\"documents\":[],}");
        QTest::newRow("text after the object") << QByteArray("{\"documents\":[]} x");
        QTest::newRow("an element broken inside") << QByteArray("{\"documents\":[{\"id\":\"a\",}]}");
        QTest::newRow("a text not closed") << QByteArray("{\"documents\":[{\"id\":\"a}");
        QTest::newRow("the object not closed") << QByteArray("{\"documents\":[{\"id\":\"a\"}]");
        QTest::newRow("a key that is no text") << QByteArray("{documents:[]}");
        QTest::newRow("a member without a value") << QByteArray("{\"documents\":}");
        QTest::newRow("bytes that are no UTF-8 in a text") << QByteArray("{\"tenant_id\":\"\xff\"}");
        QTest::newRow("a control character in a key") << QByteArray("{\"docu\x01ments\":[]}");
    }

    // Whatever the text, reading it in pieces comes to what the toolkit's parser makes of the
    // whole document: refused where that parse fails or gives no object, else the same counts,
    // header and kept members.
    void readAsOneParsedDocument()
    {
        QFETCH(QByteArray, json);
        StoreFixture f(kStreamsNow);
        QVERIFY(f.openAs(kStreamsTenant));
        QJsonParseError parseError{};
        const QJsonDocument whole = QJsonDocument::fromJson(json, &parseError);
        const bool readable = parseError.error == QJsonParseError::NoError && whole.isObject();
        ParsedBackup parsed;
        QString error;
        QCOMPARE(
            BackupService::readEncryptedBackupBytes(f.store(), sealedJson(json), kStreamsPassword, &parsed, &error),
            readable);
        if (!readable) {
            QCOMPARE(error, QStringLiteral("The backup's contents could not be read; nothing was restored."));
            return;
        }
        const QJsonObject root = whole.object();
        const BackupSummary& s = parsed.summary;
        QCOMPARE(s.version, root.value("version").toString());
        QCOMPARE(s.tenantId, root.value("tenant_id").toString());
        for (const auto& [key, count] : s.sections)
            QCOMPARE(count, int(root.value(key).toArray().size()));
        int families = 0;
        for (const QLatin1String& prefix : BackupFamilyStores::prefixes())
            families += root.value(BackupFamilyStores::memberKey(prefix)).toString().isEmpty() ? 0 : 1;
        QCOMPARE(s.familyStores, families);
        QCOMPARE(s.settings, int(root.value("settings").toObject().size()));
    }

    // A key given twice writes what its last value holds, as the whole document's parse took it.
    void aKeyGivenTwiceRestoresItsLastValue()
    {
        StoreFixture f(kStreamsNow);
        QVERIFY(f.openAs(kStreamsTenant));
        const QByteArray json = "{\"customers\":[{\"id\":\"c-first\",\"name\":\"First\"}],"
                                "\"layaway_plans_raw\":\"[{\\\"id\\\":\\\"L-first\\\"}]\","
                                "\"customers\":[{\"id\":\"c-last\",\"name\":\"Last\"}],"
                                "\"layaway_plans_raw\":\"[{\\\"id\\\":\\\"L-last\\\"}]\"}";
        QCOMPARE(QJsonDocument::fromJson(json).object().value("customers").toArray().size(), 1);
        QString error;
        QCOMPARE(BackupService::restoreEncryptedBackupBytes(f.store(), sealedJson(json), kStreamsPassword, &error), 1);
        QStringList ids;
        for (const Customer& c : f->getCustomers(kStreamsTenant))
            ids << c.id;
        QCOMPARE(ids, QStringList{QStringLiteral("c-last")});
        QCOMPARE(f->familyStoreText(QStringLiteral("layaway_plans_"), kStreamsTenant),
                 QStringLiteral("[{\"id\":\"L-last\"}]"));
    }

    // No room for the working copy: neither a backup nor a restore goes ahead, and each says where.
    void noRoomForTheWorkingCopy()
    {
        StoreFixture f(kStreamsNow);
        QVERIFY(f.openAs(kStreamsTenant));
        QVERIFY(seedBusiness(f.store(), kStreamsTenant));
        QByteArray backup;
        QVERIFY(BackupService::buildEncryptedBackupBytes(f.store(), kStreamsPassword, &backup, nullptr));
        const QByteArray before = storeDigest(f.store());
        // A temporary folder that is a file: nothing can be made in it, whoever the user.
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("not-a-folder"));
        QVERIFY(storeFileBytes(missing, "a file"));
        TemporaryFolder tmp(QFile::encodeName(missing));
        QByteArray out("earlier bytes");
        QString error;
        QVERIFY(!BackupService::buildEncryptedBackupBytes(f.store(), kStreamsPassword, &out, &error));
        QCOMPARE(error,
                 QStringLiteral("Backup not made: its working copy could not be written to or read from %1.")
                     .arg(QDir::toNativeSeparators(missing)));
        QCOMPARE(out, QByteArray("earlier bytes"));
        QCOMPARE(BackupService::restoreEncryptedBackupBytes(f.store(), backup, kStreamsPassword, &error), -1);
        QCOMPARE(error,
                 QStringLiteral("The backup could not be read: its working copy could not be written to %1; "
                                "nothing was restored.")
                     .arg(QDir::toNativeSeparators(missing)));
        QCOMPARE(storeDigest(f.store()), before);
    }

private:
    std::unique_ptr<StoreFixture> large;
    QByteArray largeJson;
    QByteArray largeBackup; // sealed from `large` as it was seeded
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBackupStreams)
#include "tst_backupstreams.moc"
