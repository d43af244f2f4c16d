// Card identity defaults (serial form, which members are filled or left alone), the passport
// photo as stored and read back, and the theme presets.
#include "TestRegistry.h"
#include "core/Clock.h"
#include "core/CredentialCardRenderer.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace zuvenika;

namespace {

// A record type known to this test alone: ensureCredentialDefaults has to work on it through the
// names of its members. The name is no card default and is there to show that other members are
// left as they were.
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
    // 21:30 UTC is 00:30 the next day at UTC+3, so a date taken in UTC would give 2026-02-28 and
    // fail the rows that expect 2026-03-01.
    void init() { Clock::setFixedNow(QDateTime(QDate(2026, 2, 28), QTime(21, 30), Qt::UTC)); } // 1 March in Nairobi
    // Runs after each test, and after each row of a table, so the fixed time does not outlast the
    // test that needed it.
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
        // Six hex digits give 16,777,216 serials, so 50 draws hardly ever repeat; the margin of a
        // few keeps a chance repeat from failing the test.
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
        // Spaces count as blank for the serial and the join date, and a version below 1 is raised
        // to 1 just as 0 is.
        QTest::newRow("blank serial of spaces") << "   " << -4 << "  " << "" << true << 1 << "2026-03-01"
                                                << "2028-03-01";
        QTest::newRow("complete record untouched") << "ZSN-24-ABCDEF" << 3 << "2024-05-02" << "2026-05-02" << false
                                                   << 3 << "2024-05-02" << "2026-05-02";
        // Two years from the fixed today gives 2028-03-01; counted from the join date it would be
        // 2022-01-01, a card already expired when issued.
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
        // A new serial ends in random digits, so its prefix is all that can be compared. The rows
        // that keep theirs use year 24, which a newly made serial would not show.
        if (newSerial)
            QVERIFY(c.card_serial.startsWith("ZSN-26-"));
        else
            QCOMPARE(c.card_serial, serial);
        QCOMPARE(c.card_version, wantVersion);
        QCOMPARE(c.join_date, wantJoined);
        QCOMPARE(c.card_expiry_date, wantExpiry);
        QCOMPARE(c.name, QStringLiteral("Amina"));
    }

    // A 1000 x 800 picture: the centred 640 x 800 part (the sides cut off) as a 400 x 500 JPEG.
    void photoIsCroppedToAPortraitJpeg()
    {
        // At 4:5 a height of 800 allows a width of 640, which leaves (1000 - 640) / 2 = 180 pixels
        // to cut on each side. The red and blue stripes are exactly that wide, so a crop that is
        // off centre lets one of them into the photo.
        QImage source(1000, 800, QImage::Format_RGB32);
        source.fill(Qt::green);
        {
            QPainter p(&source);
            p.fillRect(0, 0, 180, 800, Qt::red);    // cut off on the left
            p.fillRect(820, 0, 180, 800, Qt::blue); // and on the right
        }
        const QString text = CredentialCardRenderer::encodePassportPhoto(source);
        const QByteArray jpeg = QByteArray::fromBase64(text.toLatin1());
        QVERIFY(jpeg.startsWith("\xFF\xD8\xFF")); // a JPEG
        const QImage back = CredentialCardRenderer::decodePassportPhoto(text);
        QCOMPARE(back.size(), QSize(400, 500));
        // Points just inside the left, right and top edges, where a wrong crop would show first.
        // The 640 pixels shrink to 400, so x = 2 lies about 3 source pixels from the cut. The
        // limits on the colour leave room for JPEG loss and for blending at the edges.
        for (const QPoint at : {QPoint(2, 250), QPoint(397, 250), QPoint(200, 2)}) {
            const QColor c = back.pixelColor(at);
            QVERIFY2(c.green() > 200 && c.red() < 60 && c.blue() < 60, qPrintable(c.name()));
        }
        // A tall picture keeps its width and loses top and bottom.
        QImage tall(300, 900, QImage::Format_RGB32);
        tall.fill(Qt::white);
        // A width of 300 allows a height of 375 at 4:5, so this picture is enlarged to reach 400 x
        // 500, where the first one was shrunk.
        QCOMPARE(CredentialCardRenderer::decodePassportPhoto(CredentialCardRenderer::encodePassportPhoto(tall)).size(),
                 QSize(400, 500));
        QVERIFY(CredentialCardRenderer::encodePassportPhoto(QImage()).isEmpty());
    }

    void photoTextDecodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("image");
        // Far smaller than a stored photo, to show that decoding gives the picture at its own size
        // and does not scale it to 400 x 500.
        QImage small(8, 10, QImage::Format_RGB32);
        small.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "PNG");
        const QString base64 = QString::fromLatin1(png.toBase64());
        QTest::newRow("plain Base64") << base64 << true;
        QTest::newRow("data: URL") << "data:image/png;base64," + base64 << true;
        QTest::newRow("data: URL, upper case") << "DATA:image/png;base64," + base64 << true;
        QTest::newRow("wrapped lines") << base64.left(20) + "\n" + base64.mid(20) << true;
        QTest::newRow("blank") << "  \n " << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("not Base64") << "not a photo!" << false;
        // Decodes well as Base64, but the bytes are no picture, so the result must still be a null
        // image.
        QTest::newRow("Base64 of no picture") << QString::fromLatin1(QByteArray("hello world").toBase64()) << false;
        QTest::newRow("data: URL without comma") << "data:image/png;base64" << false;
    }
    void photoTextDecodes()
    {
        QFETCH(QString, text);
        QFETCH(bool, image);
        const QImage decoded = CredentialCardRenderer::decodePassportPhoto(text);
        QCOMPARE(!decoded.isNull(), image);
        if (image)
            QCOMPARE(decoded.size(), QSize(8, 10));
    }

    void eighteenThemesOutsideGiveTheFirst()
    {
        const QStringList names = CredentialCardRenderer::themeNames();
        QCOMPARE(names.size(), 18);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 18);
        // Just below the range, just past it and well past it: an index outside 0 to 17 falls back
        // to the first theme, so a bad stored number still gives a usable card.
        for (int bad : {-1, 18, 25})
            QCOMPARE(CredentialCardRenderer::theme(bad).name, names.first());
        QCOMPARE(CredentialCardRenderer::theme(17).name, names.last());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCredentialCard)
#include "tst_credentialcard.moc"
