// Card identity defaults: serial form, and which members are filled or left alone.
#include "TestRegistry.h"
#include "core/Clock.h"
#include "core/CredentialCardRenderer.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace zuvenika;

namespace {

struct Card
{
    QString name = QStringLiteral("Amina");
    QString card_serial;
    int card_version = 1;
    QString join_date;
    QString card_expiry_date;
};

} // namespace

class TstCredentialCard : public QObject
{
    Q_OBJECT

private slots:
    void init() { Clock::setFixedNow(QDateTime(QDate(2026, 2, 28), QTime(21, 30), Qt::UTC)); } // 1 March in Nairobi
    void cleanup() { Clock::clearFixedNow(); }

    void serialForm()
    {
        const QRegularExpression form(QStringLiteral("^ZSN-26-[0-9A-F]{6}$"));
        QSet<QString> seen;
        for (int i = 0; i < 50; ++i) {
            const QString s = CredentialCardRenderer::generateCardSerial();
            QVERIFY2(form.match(s).hasMatch(), qPrintable(s));
            seen.insert(s);
        }
        QVERIFY(seen.size() > 45); // random, not a counter or a constant
    }

    void defaults_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<bool>("newSerial");
        QTest::addColumn<int>("wantVersion");
        QTest::addColumn<QString>("wantJoined");
        QTest::addColumn<QString>("wantExpiry");
        QTest::newRow("blank record") << "" << 0 << "" << "" << true << 1 << "2026-03-01" << "2028-03-01";
        QTest::newRow("blank serial of spaces") << "   " << -4 << "  " << "" << true << 1 << "2026-03-01"
                                                << "2028-03-01";
        QTest::newRow("complete record untouched") << "ZSN-24-ABCDEF" << 3 << "2024-05-02" << "2026-05-02" << false
                                                   << 3 << "2024-05-02" << "2026-05-02";
        QTest::newRow("expiry from today, not from join date")
            << "ZSN-24-ABCDEF" << 2 << "2020-01-01" << "" << false << 2 << "2020-01-01" << "2028-03-01";
    }
    void defaults()
    {
        QFETCH(QString, serial);
        QFETCH(int, version);
        QFETCH(QString, joined);
        QFETCH(QString, expiry);
        QFETCH(bool, newSerial);
        QFETCH(int, wantVersion);
        QFETCH(QString, wantJoined);
        QFETCH(QString, wantExpiry);
        Card c;
        c.card_serial = serial;
        c.card_version = version;
        c.join_date = joined;
        c.card_expiry_date = expiry;
        CredentialCardRenderer::ensureCredentialDefaults(c);
        if (newSerial)
            QVERIFY(c.card_serial.startsWith("ZSN-26-"));
        else
            QCOMPARE(c.card_serial, serial);
        QCOMPARE(c.card_version, wantVersion);
        QCOMPARE(c.join_date, wantJoined);
        QCOMPARE(c.card_expiry_date, wantExpiry);
        QCOMPARE(c.name, QStringLiteral("Amina"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCredentialCard)
#include "tst_credentialcard.moc"
