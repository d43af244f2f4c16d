// The ".bkp" bytes read by a reader of the test's own (OpenSSL EVP and zlib, not the program's):
// the envelope of both modes, the key derivation over the exact UTF-8 bytes, the payload framing,
// compact sorted JSON and the members of every object. And the other way: a backup that the test
// seals from a JSON text of its own is restored by the program.
#include "TestRegistry.h"
#include "StoreFixture.h"
#include "BackupSeed.h"

#include "store/backup/BackupFamilyStores.h"
#include "store/engine/CryptoVault.h"

#include <QSet>
#include <QtEndian>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::backuptest;

namespace {

const QDateTime kFormatNow(QDate(2026, 3, 4), QTime(9, 30, 15), Qt::UTC);
const QString kFormatTenant = QStringLiteral("tenant-format");

// Every object kind of the document with the members it may have: the smallest and the largest
// count (equal but for components and lines).
struct MemberCount
{
    const char* what;
    int least;
    int most;
};

void checkObjects(const QJsonArray& objects, const MemberCount& expected)
{
    QVERIFY2(!objects.isEmpty(), expected.what);
    for (const QJsonValue& v : objects) {
        const int n = int(v.toObject().size());
        QVERIFY2(n >= expected.least && n <= expected.most,
                 qPrintable(QStringLiteral("%1 has %2 members").arg(QLatin1String(expected.what)).arg(n)));
    }
}

} // namespace

class TstBackupFormat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The format fixes the derivation: the test programs' light stretching is put back.
        CryptoVault::setStretchingForTests(CryptoVault::kPbkdf2Iterations);
    }

    void passphraseModeReadByAnIndependentReader_data()
    {
        QTest::addColumn<QString>("passphrase");
        QTest::newRow("a single space") << QStringLiteral(" ");
        QTest::newRow("non-ASCII letters") << QStringLiteral("pässwörd");
    }

    void passphraseModeReadByAnIndependentReader()
    {
        QFETCH(QString, passphrase);
        StoreFixture f(kFormatNow);
        QVERIFY(f.openAs(kFormatTenant));
        QVERIFY(seedWholeBusiness(f.store(), kFormatTenant));
        QByteArray backup;
        QString error;
        QVERIFY2(BackupService::buildEncryptedBackupBytes(f.store(), passphrase, &backup, &error), qPrintable(error));

        QCOMPARE(backup.left(7), QByteArray("ZSBKP01"));
        QCOMPARE(backup.at(7), 'P');
        const QByteArray json = openWithPassphrase(backup, passphrase.toUtf8(), 210000);
        QVERIFY2(!json.isEmpty(), "the independent reader could not open the backup");
        // Trimmed, normalised or differently encoded passphrases open nothing.
        QVERIFY(openWithPassphrase(backup, passphrase.trimmed().toUtf8(), 210000).isEmpty()
                || passphrase.trimmed() == passphrase);
        QVERIFY(openWithPassphrase(backup, passphrase.toLatin1(), 210000).isEmpty() || passphrase.toLatin1() == passphrase.toUtf8());

        // The compressed payload: n bytes, the backup n + 52; a level-9 zlib header.
        const qsizetype n = backup.size() - 52;
        QVERIFY(n > 6);
        const QJsonDocument doc = QJsonDocument::fromJson(json);
        QVERIFY(doc.isObject());
        QCOMPARE(doc.toJson(QJsonDocument::Compact), json); // compact, keys sorted, no final line break
        QVERIFY(!json.endsWith('\n'));
        const QJsonObject root = doc.object();
        QCOMPARE(root.value("version").toString(), QStringLiteral("1.3"));
        // 27 tables and sections, and a member for each family store carried.
        QCOMPARE(root.size(), 27 + BackupFamilyStores::prefixes().size());
        QCOMPARE(root.value("tenant_id").toString(), kFormatTenant);
        QCOMPARE(root.value("exported_at").toString(), QStringLiteral("2026-03-04T09:30:15Z"));
        bool njeri = false;
        for (const QJsonValue& c : root.value("customers").toArray())
            njeri = njeri || c.toObject().value("name").toString() == QLatin1String("Mama Njeri");
        QVERIFY(njeri);
        QCOMPARE(root.value("inventory").toArray().size(), 2);

        const MemberCount counts[] = {{"categories", 5, 5},         {"inventory", 25, 25},
                                      {"documents", 19, 19},        {"customers", 12, 12},
                                      {"roles", 7, 7},              {"staff", 25, 25},
                                      {"ledger_accounts", 11, 11},  {"vendors", 10, 10},
                                      {"expenses_bills", 21, 21},   {"journal_entries", 8, 8},
                                      {"serial_units", 15, 15},     {"z_reports", 9, 9},
                                      {"attendances", 7, 7},        {"payroll_payments", 7, 7},
                                      {"departments", 2, 2},        {"positions", 2, 2},
                                      {"tasks", 11, 11},            {"leave_requests", 8, 8},
                                      {"campaigns", 10, 10},        {"customer_feedback", 8, 8},
                                      {"fx_rates", 4, 4}};
        for (const MemberCount& c : counts)
            checkObjects(root.value(QLatin1String(c.what)).toArray(), c);
        const QJsonObject soda = root.value("inventory").toArray().at(1).toObject();
        checkObjects(soda.value("variants").toArray(), {"variant", 9, 9});
        const QJsonArray components = soda.value("bom_components").toArray();
        QCOMPARE(components.size(), 2);
        QSet<int> componentSizes{int(components.at(0).toObject().size()), int(components.at(1).toObject().size())};
        QCOMPARE(componentSizes, (QSet<int>{3, 4}));
        for (const QJsonValue& d : root.value("documents").toArray()) {
            // A sold line of a catalogue item keeps what it cost when sold ("unit_cost").
            checkObjects(d.toObject().value("line_items").toArray(), {"line", 13, 19});
            if (d.toObject().value("id").toString() == QLatin1String("doc-invoice")) {
                const QJsonArray lines = d.toObject().value("line_items").toArray();
                QCOMPARE(lines.at(0).toObject().size(), 19);
                QVERIFY(lines.at(0).toObject().value("unit_cost").isDouble());
                QCOMPARE(lines.at(1).toObject().size(), 13); // a bare line
            }
        }
        checkObjects(root.value("journal_entries").toArray().at(0).toObject().value("lines").toArray(),
                     {"journal line", 5, 5});
        const QJsonObject bill = root.value("expenses_bills").toArray().at(0).toObject();
        QCOMPARE(bill.value("credit_offset").toDouble(), 150.0);
        QVERIFY(root.value("settings").isObject());
        QCOMPARE(root.value("layaway_plans_raw").type(), QJsonValue::String);
        QCOMPARE(root.value("petty_cash_balance_raw").toString(), QStringLiteral("1250.5"));
        QCOMPARE(root.value("stock_wastage_raw").toString(), QString());
    }

    void envelopeOfBothModes()
    {
        StoreFixture f(kFormatNow);
        QVERIFY(f.openAs(kFormatTenant));
        QVERIFY(seedBusiness(f.store(), kFormatTenant));
        QByteArray vaultBackup;
        QByteArray passphraseBackup;
        QVERIFY(BackupService::buildEncryptedBackupBytes(f.store(), QString(), &vaultBackup, nullptr));
        QVERIFY(BackupService::buildEncryptedBackupBytes(f.store(), QStringLiteral("pw"), &passphraseBackup, nullptr));
        QCOMPARE(vaultBackup.at(7), 'V');
        // Same data, same texts: the compressed payloads have one length; the envelopes add 36 and 52.
        const QByteArray json = openWithPassphrase(passphraseBackup, "pw", 210000);
        QVERIFY(!json.isEmpty());
        const qsizetype n = passphraseBackup.size() - 52;
        QCOMPARE(vaultBackup.size(), n + 36);
        QCOMPARE(qsizetype(BackupService::compressPayload(json).size()), n);
        // Fresh salt and nonce: sealing the same data twice gives other bytes after the mode byte.
        QByteArray again;
        QVERIFY(BackupService::buildEncryptedBackupBytes(f.store(), QStringLiteral("pw"), &again, nullptr));
        QVERIFY(again.mid(8, 28) != passphraseBackup.mid(8, 28));
        // The level-9 zlib header follows the 4-byte length.
        const QByteArray payload = BackupService::compressPayload(json);
        QCOMPARE(quint32(qFromBigEndian<quint32>(payload.constData())), quint32(json.size()));
        QCOMPARE(uchar(payload.at(4)), uchar(0x78));
        QCOMPARE(uchar(payload.at(5)), uchar(0xDA));
    }

    void backupSealedByTheTestIsRestored()
    {
        StoreFixture f(kFormatNow);
        QVERIFY(f.openAs(kFormatTenant));
        const QByteArray fixture = QJsonDocument(QJsonObject{
            {"categories", QJsonArray{QJsonObject{{"color", "#ABCDEF"}, {"id", "c1"}, {"name", "Tea"}, {"parent_id", ""}}}},
            {"customers", QJsonArray{QJsonObject{{"id", "k1"}, {"name", "Juma"}, {"loyalty_points", 3}, {"opening_debt", 12.5}}}},
            {"documents", QJsonArray{QJsonObject{{"id", "d1"}, {"doc_number", "RCP-0009"}, {"doc_type", "receipt"},
                                                 {"status", "paid"}, {"grand_total", 99.5},
                                                 {"line_items", QJsonArray{QJsonObject{{"name", "Tea"}, {"qty", 2},
                                                                                       {"unit_price", 49.75}}}}}}},
            {"layaway_plans_raw", "[{\"id\":\"LPP-0003\"}]"},
            {"version", "1.3"}}).toJson(QJsonDocument::Compact);
        const QByteArray backup = sealWithPassphrase(fixture, QStringLiteral("chai").toUtf8(), 210000);
        QString error;
        QCOMPARE(BackupService::restoreEncryptedBackupBytes(f.store(), backup, QStringLiteral("chai"), &error), 3);
        Category tea;
        QVERIFY(f->findCategory(kFormatTenant, QStringLiteral("c1"), &tea));
        QCOMPARE(tea.color, QStringLiteral("#ABCDEF"));
        Customer juma;
        QVERIFY(f->findCustomerById(kFormatTenant, QStringLiteral("k1"), &juma));
        QCOMPARE(juma.opening_debt, 12.5);
        FinancialDocument doc;
        QVERIFY(f->findDocument(kFormatTenant, QStringLiteral("d1"), &doc));
        QCOMPARE(doc.doc_number, QStringLiteral("RCP-0009"));
        QCOMPARE(doc.local_uuid, QStringLiteral("d1"));
        QCOMPARE(doc.line_items.size(), 1);
        QCOMPARE(doc.line_items.at(0).quantity, 2.0);
        QCOMPARE(f->getSecret(QStringLiteral("layaway_plans_") + kFormatTenant), QStringLiteral("[{\"id\":\"LPP-0003\"}]"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBackupFormat)
#include "tst_backupformat.moc"
