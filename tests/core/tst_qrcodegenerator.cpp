// QR symbols for receipts: the symbol size follows the text and the error-correction level, text
// too long for any symbol gives none, and the painted image reads back as the text it encodes
// (checked with zbarimg, a QR reader independent of the encoder).
#include "OutputReaders.h"
#include "TestRegistry.h"

#include "core/QrCodeGenerator.h"

#include <QStandardPaths>
#include <QTest>

using namespace zuvenika;

class TstQrCodeGenerator : public QObject
{
    Q_OBJECT

private slots:
    void symbolSizeFollowsTextAndLevel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ecc");
        QTest::addColumn<int>("count");
        // Byte capacities: version 1 holds 14 bytes at M; 100 bytes need version 6 at M, 5 at L, 10 at H.
        QTest::newRow("short, medium") << "hello" << int(QrCodeGenerator::Ecc::Medium) << 21;
        QTest::newRow("100 bytes, medium") << QString(100, u'x') << int(QrCodeGenerator::Ecc::Medium) << 41;
        QTest::newRow("100 bytes, low") << QString(100, u'x') << int(QrCodeGenerator::Ecc::Low) << 37;
        QTest::newRow("100 bytes, high") << QString(100, u'x') << int(QrCodeGenerator::Ecc::High) << 57;
        QTest::newRow("nothing") << QString() << int(QrCodeGenerator::Ecc::Medium) << 0;
        QTest::newRow("beyond version 40") << QString(2400, u'x') << int(QrCodeGenerator::Ecc::Medium) << 0;
    }
    void symbolSizeFollowsTextAndLevel()
    {
        QFETCH(QString, text);
        QFETCH(int, ecc);
        QFETCH(int, count);
        const QrCodeGenerator::Matrix m = QrCodeGenerator::encodeText(text, QrCodeGenerator::Ecc(ecc));
        QCOMPARE(m.count, count);
        QCOMPARE(int(m.modules.size()), count * count);
        if (count > 0) {
            // The finder pattern's dark ring and light ring at the top left.
            QVERIFY(m.isDark(0, 0) && m.isDark(6, 0) && m.isDark(0, 6) && m.isDark(6, 6));
            QVERIFY(!m.isDark(1, 1) && !m.isDark(5, 5));
            QVERIFY(m.isDark(3, 3));
        }
    }

    void imageHasItsQuietZoneAndWholeModules()
    {
        const QrCodeGenerator::Matrix m = QrCodeGenerator::encodeText("KRA-CU-0042", QrCodeGenerator::Ecc::Medium);
        QCOMPARE(m.count, 21);
        const QImage img = QrCodeGenerator::toImage(m, 290, Qt::black, Qt::white, 4);
        QCOMPARE(img.size(), QSize(290, 290));
        // 29 modules of 10 pixels: the symbol starts 40 pixels in.
        QCOMPARE(img.pixelColor(39, 39), QColor(Qt::white));
        QCOMPARE(img.pixelColor(40, 40), QColor(Qt::black));
        QCOMPARE(img.pixelColor(49, 49), QColor(Qt::black));
        QCOMPARE(img.pixelColor(50, 50), QColor(Qt::white)); // the light ring of the finder
        QVERIFY(QrCodeGenerator::toImage(m, 28, Qt::black, Qt::white, 4).isNull());
        QVERIFY(QrCodeGenerator::toImage({}, 100, Qt::black, Qt::white, 4).isNull());
    }

    void paintedSymbolReadsBackAsItsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("fiscal link")
            << "https://itax.kra.go.ke/KRA-Portal/invoiceChk.htm?actionCode=loadPage&invoiceNo=0042";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Caf\xc3\xa9 \xe2\x80\x94 KES 1,234.50");
    }
    void paintedSymbolReadsBackAsItsText()
    {
        QFETCH(QString, text);
        const QString reader = QStandardPaths::findExecutable("zbarimg");
        QVERIFY2(!reader.isEmpty(), "zbarimg (zbar-tools) is installed by scripts/install-deps.sh");
        const QImage img = QrCodeGenerator::toImage(QrCodeGenerator::encodeText(text, QrCodeGenerator::Ecc::Medium),
                                                    400, Qt::black, Qt::white, 4);
        const QByteArray out = test::decodeQrImage(img);
        QCOMPARE(QString::fromUtf8(out), text);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstQrCodeGenerator)
#include "tst_qrcodegenerator.moc"
