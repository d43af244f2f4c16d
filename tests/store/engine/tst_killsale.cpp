// A till killed at random moments: every sale the store reported committed survives, and no
// sale exists half — its document, stock, serial units and outbox entries stand or fall together.
//
// ZUVENIKA_KILL_ROUNDS sets the number of kills (100 by default; 1000 for the long run).
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "TempStore.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/sales/PosCartItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <sys/wait.h>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kTillTenant = QStringLiteral("local-default-tenant");
constexpr double kStartStock = 1000000;
constexpr int kItems = 12;
constexpr int kSerialItems = 3; // the first ones track serial numbers

QByteArray field(const QString& s)
{
    return s.toUtf8().toPercentEncoding();
}

QString unfield(const QByteArray& b)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(b));
}

// A sale as one line: its id, number and lines (item, quantity, serials), each field percent-encoded.
QByteArray saleLine(const FinancialDocument& d)
{
    QByteArray out = "DOC " + field(d.id) + ' ' + field(d.doc_number);
    for (const DocumentLineItem& l : d.line_items)
        out += ' ' + field(l.item_id) + ':' + QByteArray::number(l.quantity, 'g', 17) + ':'
            + field(l.serial_numbers.join(u','));
    return out;
}

bool parseSaleLine(const QByteArray& line, FinancialDocument* d)
{
    const QList<QByteArray> f = line.split(' ');
    if (f.size() < 3 || f[0] != "DOC")
        return false;
    d->id = unfield(f[1]);
    d->doc_number = unfield(f[2]);
    d->line_items.clear();
    for (qsizetype i = 3; i < f.size(); ++i) {
        const QList<QByteArray> parts = f[i].split(':');
        if (parts.size() != 3)
            return false;
        DocumentLineItem l;
        l.item_id = unfield(parts[0]);
        bool ok = false;
        l.quantity = parts[1].toDouble(&ok);
        if (!ok)
            return false;
        const QString serials = unfield(parts[2]);
        l.serial_numbers = serials.isEmpty() ? QStringList() : serials.split(u',');
        d->line_items.push_back(l);
    }
    return true;
}

// Child: open the store as a till does after it was killed, and tell what the open found of the
// file; answer the sales the test asks for through the store's own reader; on "SELL", sell until
// killed, printing each number only after the commit returned.
int runChild(const QString& dataDir, quint32 seed)
{
    VaultDatabase db;
    QString error;
    if (!db.open(dataDir, &error)) {
        std::printf("OPENFAIL %s\n", qPrintable(error));
        return 2;
    }
    const VaultHealthStatus health = db.lastCheckedHealth();
    int audited = -1;
    const bool chain = db.verifySecurityAuditChain(kTillTenant, &audited);
    std::printf("OPENED %d %d %d %s %s\n", int(db.recoveredOnLastOpen()), int(health.integrity_ok), int(chain),
                field(db.recoveryNotice()).constData(), field(health.integrity_findings).constData());
    std::fflush(stdout);
    for (std::string request; std::getline(std::cin, request) && request != "SELL";) {
        if (request.rfind("FIND ", 0) != 0)
            continue;
        const QString id = unfield(QByteArray::fromStdString(request.substr(5)));
        FinancialDocument d;
        if (db.findDocument(kTillTenant, id, &d))
            std::printf("%s\n", saleLine(d).constData());
        else
            std::printf("MISSING %s\n", field(id).constData());
        std::fflush(stdout);
    }
    const QList<InventoryItem> items = db.getInventoryItems(kTillTenant, true);
    QRandomGenerator rng(seed);
    std::printf("READY\n");
    std::fflush(stdout);
    for (int sale = 0;; ++sale) {
        std::vector<PosCartItem> cart;
        const int lines = 1 + int(rng.bounded(4));
        for (int l = 0; l < lines; ++l) {
            PosCartItem line;
            line.item = items.at(int(rng.bounded(qsizetype(items.size()))));
            if (line.item.track_serials) {
                line.qty = 1;
                line.serial_numbers << QStringLiteral("SN-%1-%2-%3").arg(seed).arg(sale).arg(l);
            } else {
                line.qty = 1 + int(rng.bounded(5));
            }
            cart.push_back(line);
        }
        FinancialDocument doc;
        doc.tenant_id = kTillTenant;
        const int kind = int(rng.bounded(10));
        if (kind < 3) {
            doc.customer_name = QStringLiteral("Customer %1").arg(rng.bounded(20));
            doc.customer_phone = QStringLiteral("07%1").arg(10000000 + rng.bounded(20));
        }
        if (kind == 0)
            doc.payment_method = QStringLiteral("Credit");
        if (!db.completePosSale(doc, cart, &error)) {
            std::printf("FAIL %s\n", qPrintable(error));
            std::fflush(stdout);
            continue;
        }
        std::printf("OK %s %s %d\n", qPrintable(doc.id), qPrintable(doc.doc_number), int(doc.line_items.size()));
        std::fflush(stdout);
    }
}

// Reads the child's output into out until it holds a whole line starting with prefix (or the child
// is gone); the line, without its end, or empty.
QByteArray lineFrom(QProcess& child, QByteArray& out, const QByteArray& prefix)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        qsizetype start = 0;
        for (qsizetype end; (end = out.indexOf('\n', start)) >= 0; start = end + 1) {
            if (out.mid(start, prefix.size()) == prefix) {
                const QByteArray line = out.mid(start, end - start);
                out.remove(0, end + 1);
                return line;
            }
        }
        if ((child.state() != QProcess::Running && child.bytesAvailable() == 0) || clock.elapsed() > 120000)
            return {};
        child.waitForReadyRead(5000);
        out += child.readAllStandardOutput();
    }
}

} // namespace

class TstKillSale : public QObject
{
    Q_OBJECT

    TempStore t;
    QHash<QString, double> startStock;
    int kills = 0, committed = 0, lost = 0;

    // What a sale found in the store was when it was first read in full.
    struct SeenSale
    {
        QByteArray digest; // of its stored row
        QString number;
        int lines = 0;
    };
    // Every sale found in the store so far, and what they sold, the serials they carry and their
    // lines: later rounds check these rows unchanged instead of decrypting them all again.
    QHash<QString, SeenSale> seen;
    QHash<QString, double> soldBySeen;
    QSet<QString> serialsOfSeen;
    int linesOfSeen = 0;

    static void addUp(const FinancialDocument& d, QHash<QString, double>& sold, QSet<QString>& serials, int& lines)
    {
        for (const DocumentLineItem& line : d.line_items) {
            sold[line.item_id] += line.quantity;
            ++lines;
            for (const QString& s : line.serial_numbers)
                serials.insert(s + "|" + d.id);
        }
    }

    // Reads the sales of these ids through the store's own reader: a missing or unreadable one is
    // left out.
    using SaleReader = std::function<QHash<QString, FinancialDocument>(const QStringList& ids)>;

    // What the first open after a kill found of the file as the kill left it: damage found there
    // would have been set aside and a snapshot restored.
    static void checkOpenAfterKill(bool recovered, const QString& notice, bool integrityOk, const QString& findings,
                                   bool auditChainOk)
    {
        QVERIFY2(!recovered, qPrintable(notice));
        QVERIFY2(integrityOk, qPrintable(findings));
        QVERIFY(auditChainOk);
    }

    // Everything that must hold after any kill, checked on the file as the first open after the kill
    // left it. The sales new since the last round (those the kill could have caught half-written)
    // are read in full; the ones read before must still be there byte for byte. db, when given, is
    // the store opened by this test, which also reads the whole store again through it.
    void verifyStore(const QHash<QString, QPair<QString, int>>& printed, const SaleReader& readSales,
                     VaultDatabase* db = nullptr)
    {
        RawSqlite raw(t.dbPath(), true);
        // The whole file is read every round: mapped, not copied a page at a time.
        QVERIFY(raw.exec(QStringLiteral("PRAGMA mmap_size = 1073741824;")));
        const QHash<QString, QByteArray> stored =
            raw.rowDigests("SELECT * FROM documents WHERE tenant_id = ? AND doc_type IN ('receipt', 'invoice')",
                           {kTillTenant});
        QVERIFY2(raw.lastError().isEmpty(), qPrintable(raw.lastError()));
        for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
            const auto row = stored.constFind(it.key());
            if (row == stored.cend()) {
                ++lost;
                QFAIL(qPrintable("sale lost since an earlier round: " + it->number));
            }
            QVERIFY2(*row == it->digest, qPrintable("sale changed since an earlier round: " + it->number));
        }
        QStringList fresh;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            if (!seen.contains(it.key()))
                fresh << it.key();
        const QHash<QString, FinancialDocument> read = readSales(fresh);
        for (const QString& id : fresh) {
            const auto d = read.constFind(id);
            QVERIFY2(d != read.cend(), qPrintable("unreadable sale " + id));
            QCOMPARE(d->id, id);
            seen.insert(d->id, {stored.value(id), d->doc_number, int(d->line_items.size())});
            addUp(*d, soldBySeen, serialsOfSeen, linesOfSeen);
        }

        if (db) {
            QList<FinancialDocument> docs = db->getDocuments(kTillTenant, QStringLiteral("receipt"));
            docs += db->getDocuments(kTillTenant, QStringLiteral("invoice"));
            QHash<QString, double> sold;
            QSet<QString> serials;
            int lines = 0;
            QSet<QString> ids;
            for (const FinancialDocument& d : docs) {
                ids.insert(d.id);
                const SeenSale s = seen.value(d.id);
                QCOMPARE(d.doc_number, s.number);
                QCOMPARE(int(d.line_items.size()), s.lines);
                addUp(d, sold, serials, lines);
            }
            QCOMPARE(ids, QSet<QString>(seen.keyBegin(), seen.keyEnd()));
            QCOMPARE(sold, soldBySeen);
            QCOMPARE(serials, serialsOfSeen);
            QCOMPARE(lines, linesOfSeen);
        }

        // Every sale that was reported committed is there with all its lines.
        for (auto it = printed.cbegin(); it != printed.cend(); ++it) {
            const auto d = seen.constFind(it.key());
            if (d == seen.cend()) {
                ++lost;
                QFAIL(qPrintable("committed sale lost: " + it.value().first));
            }
            QCOMPARE(d->number, it.value().first);
            QCOMPARE(d->lines, it.value().second);
        }

        // Stock equals the start less what the surviving documents sold; serials and outbox follow.
        for (const QVariantList& r :
             raw.rows("SELECT id, stock_qty FROM inventory_items WHERE tenant_id = ?", {kTillTenant}))
            QCOMPARE(r[1].toDouble(), startStock.value(r[0].toString()) - soldBySeen.value(r[0].toString()));

        QSet<QString> serialRows;
        for (const QVariantList& r :
             raw.rows("SELECT serial_number, sold_doc_id FROM product_serials WHERE tenant_id = ?", {kTillTenant}))
            serialRows.insert(r[0].toString() + "|" + r[1].toString());
        QCOMPARE(serialRows, serialsOfSeen);

        QSet<QString> outboxDocs;
        for (const QVariantList& r : raw.rows("SELECT entity_id FROM sync_outbox WHERE entity_type = 'document' "
                                              "AND operation = 'create'"))
            outboxDocs.insert(r[0].toString());
        QCOMPARE(outboxDocs, QSet<QString>(seen.keyBegin(), seen.keyEnd()));
        QCOMPARE(raw.scalar("SELECT COUNT(*) FROM sync_outbox WHERE entity_type = 'inventory_item'").toInt(),
                 linesOfSeen);
    }

    // The sales the child reads for the test, asked for one a line.
    static QHash<QString, FinancialDocument> readByChild(QProcess& child, QByteArray& out, const QStringList& ids)
    {
        QByteArray ask;
        for (const QString& id : ids)
            ask += "FIND " + field(id) + '\n';
        child.write(ask);
        QHash<QString, FinancialDocument> read;
        for (qsizetype i = 0; i < ids.size(); ++i) {
            const QByteArray line = lineFrom(child, out, ""); // a sale, or the word that it is missing
            FinancialDocument d;
            if (line.isEmpty() || line.startsWith("MISSING ") || !parseSaleLine(line, &d))
                continue;
            read.insert(d.id, d);
        }
        return read;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(t.open());
        for (int i = 0; i < kItems; ++i) {
            InventoryItem item;
            item.id = VaultCore::newUuid();
            item.tenant_id = kTillTenant;
            item.name = QStringLiteral("Item %1").arg(i);
            item.unit_price = 10 + i;
            item.stock_qty = kStartStock;
            item.track_serials = i < kSerialItems;
            QVERIFY(t->upsertInventoryItem(item, false));
            startStock.insert(item.id, kStartStock);
        }
        t.closeAndDestroy();
    }

    void killedAtRandomMoments()
    {
        const int rounds = qEnvironmentVariableIntValue("ZUVENIKA_KILL_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("ZUVENIKA_KILL_ROUNDS") : 100;
        QHash<QString, QPair<QString, int>> printed; // doc id -> number, lines
        QRandomGenerator rng(20261216);
        // Each round's till opens the store as the last kill left it: that open is the store's own
        // check of the file, and the sales so far are checked on it before the till sells again.
        // After the last kill this test opens the store itself and reads it all.
        for (int round = 0; round < rounds; ++round) {
            QProcess child;
            child.setProcessChannelMode(QProcess::SeparateChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        selfArguments({"--child", t.dataDir(), QString::number(rng.generate())}));
            QVERIFY(child.waitForStarted());
            QByteArray out;
            const QList<QByteArray> opened = lineFrom(child, out, "OPENED ").split(' ');
            QVERIFY2(opened.size() == 6, out.constData());
            checkOpenAfterKill(opened[1] == "1", unfield(opened[4]), opened[2] == "1", unfield(opened[5]),
                               opened[3] == "1");
            if (!QTest::currentTestFailed())
                verifyStore(printed, [&](const QStringList& ids) { return readByChild(child, out, ids); });
            if (QTest::currentTestFailed()) {
                child.kill();
                child.waitForFinished(10000);
                return;
            }
            if (round > 0 && round % 100 == 0)
                qInfo("%d kills, %d sales reported committed so far", kills, int(printed.size()));
            child.write("SELL\n");
            QVERIFY2(!lineFrom(child, out, "READY").isEmpty(), out.constData());
            QTest::qWait(int(rng.bounded(20, 300)));
            child.kill(); // SIGKILL
            QVERIFY(child.waitForFinished(10000));
            out += child.readAllStandardOutput();
            ++kills;
            for (const QByteArray& line : out.split('\n')) {
                if (line.startsWith("OK ")) {
                    const QList<QByteArray> f = line.split(' ');
                    printed.insert(QString::fromLatin1(f[1]), {QString::fromLatin1(f[2]), f[3].toInt()});
                } else {
                    QVERIFY2(!line.startsWith("FAIL") && !line.startsWith("OPENFAIL"), line.constData());
                }
            }
        }
        QString error;
        QVERIFY2(t.reopen(&error), qPrintable(error));
        VaultDatabase& db = t.whole();
        int audited = -1;
        checkOpenAfterKill(db.recoveredOnLastOpen(), db.recoveryNotice(), db.lastCheckedHealth().integrity_ok,
                           db.lastCheckedHealth().integrity_findings,
                           db.verifySecurityAuditChain(kTillTenant, &audited));
        if (QTest::currentTestFailed())
            return;
        verifyStore(
            printed,
            [&db](const QStringList& ids) {
                QHash<QString, FinancialDocument> read;
                for (const QString& id : ids) {
                    FinancialDocument d;
                    if (db.findDocument(kTillTenant, id, &d))
                        read.insert(id, d);
                }
                return read;
            },
            &db);
        t.closeAndDestroy();
        if (QTest::currentTestFailed())
            return;
        committed = int(printed.size());
        qInfo("kills survived: %d; sales reported committed: %d; lost: %d", kills, committed, lost);
        QVERIFY(committed > 0);
    }
};

static int runKillArea(int argc, char** argv)
{
    if (argc >= 4 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        return runChild(QString::fromLocal8Bit(argv[2]), quint32(QByteArray(argv[3]).toUInt()));
    }
    // The long run outlasts Qt Test's five-minute watchdog (each check reopens an ever larger store);
    // give it ten seconds a kill.
    const int rounds = qEnvironmentVariableIntValue("ZUVENIKA_KILL_ROUNDS");
    if (rounds > 100 && qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT") < qint64(rounds) * 10000)
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(qint64(rounds) * 10000));
    QCoreApplication app(argc, argv);
    TstKillSale tc;
    return QTest::qExec(&tc, argc, argv);
}

ZUVENIKA_TEST_REGISTER(runKillArea)
#include "tst_killsale.moc"
