// The A4 job card as a reader sees it: the text poppler reads off the page, the QR code zbarimg
// reads off the drawn page, what stands in for missing details, escaping, and a file written whole
// or not at all.
#include "TestRegistry.h"
#include "OutputReaders.h"
#include "PosFixture.h"
#include "ShotsOut.h"

#include "services/printing/JobCardDocument.h"
#include "store/families/counter/ServiceJobCard.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// JOB-0003 for a walk-in client: labour 5,000 and two parts with 16 % tax, 12,500 in all.
ServiceJobCard walkInCard()
{
    ServiceJobCard card;
    card.job_number = QStringLiteral("JOB-0003");
    card.customer_name = QStringLiteral("Walk-in Client");
    card.customer_phone = QStringLiteral("0722000111");
    card.asset_description = QStringLiteral("Toyota Prado");
    card.serial_or_plate = QStringLiteral("KDM 110A");
    card.reported_fault = QStringLiteral("Brake pads worn");
    card.technician_name = QStringLiteral("Mwangi");
    card.status = QStringLiteral("in_progress");
    card.created_at = QStringLiteral("2026-03-10T06:00:00.000Z");
    card.labour_charge = 5000;
    DocumentLineItem pads;
    pads.name = QStringLiteral("Brake pads");
    pads.quantity = 2;
    pads.unit_price = 2500;
    pads.tax_rate = 16;
    DocumentLineItem fluid;
    fluid.name = QStringLiteral("Brake fluid");
    fluid.quantity = 1;
    fluid.unit_price = 1700;
    fluid.tax_rate = 0;
    card.parts_used = {pads, fluid};
    return card;
}

} // namespace

class TstPosJobCardPdf : public QObject
{
    Q_OBJECT

private slots:
    void pageAndCode()
    {
        PosFixture f;
        QVERIFY(f.open());
        QTemporaryDir dir;
        const QString path = dir.filePath("JOB-0003_JobCard.pdf");
        const ServiceJobCard card = walkInCard();
        QCOMPARE(card.jobTotal(), 12500.0);
        QVERIFY(JobCardDocument::write(card, &f.store(), path));
        QCOMPARE(pdfPages(path), 1);
        const QSizeF a4 = pdfPageSizePoints(path);
        QVERIFY(qAbs(a4.width() - 595) < 2 && qAbs(a4.height() - 842) < 2);
        QVERIFY(saveShotIfAsked(pdfPageImage(path, 1, 80), "jobcard_pdf.png"));
        const QString text = pdfText(path);
        // pdftotext drops the case forms of "-", "(" and ")" that the font draws beside capitals and
        // digits; the page shows them (and the QR below carries the exact number).
        for (const char* shown : {"Duka la Mama", "SERVICE / REPAIR JOB CARD", "#JOB", "0003", "Status: IN_PROGRESS",
                                  "Date: 2026", "Walk-in Client", "0722000111", "Mwangi", "KDM 110A",
                                  "Brake pads worn", "Brake pads 2.0 KES 5,800.00", "Brake fluid 1.0 KES 1,700.00",
                                  "Service / Workshop Labour 1.0 KES 5,000.00", "GRAND TOTAL KES 12,500.00",
                                  "Scan to Verify Job Card", "Customer Signature & Date", "Workshop Stamp & Signature"})
            QVERIFY2(text.contains(QString::fromUtf8(shown)), qPrintable(QString::fromUtf8(shown) + " in " + text));
        const QImage page = pdfPageImage(path, 1, 200);
        QVERIFY(!page.isNull());

        QCOMPARE(QString::fromUtf8(decodeQrImage(page)),
                 QStringLiteral("ZUVENIKA-JOB|JOB-0003|Walk-in Client|KDM 110A|12500.00"));
    }

    void standInsAndEscaping()
    {
        PosFixture f;
        QVERIFY(f.open());
        QTemporaryDir dir;
        const QString path = dir.filePath("card.pdf");
        ServiceJobCard card;
        card.job_number = QStringLiteral("JOB-0001");
        card.customer_name = QStringLiteral("Otieno <bros> & co");
        card.asset_description = QStringLiteral("Generator");
        QVERIFY(JobCardDocument::write(card, &f.store(), path));
        const QString text = pdfText(path);
        for (const char* shown : {"Otieno <bros> & co", "N/A", "Workshop Team", "Reg Plate / IMEI / Serial: —",
                                  "Standard inspection & service", "No spare parts attached yet.",
                                  "Service / Workshop Labour", "1.0 KES 0.00", "GRAND TOTAL KES 0.00"})
            QVERIFY2(text.contains(QString::fromUtf8(shown)), qPrintable(QString::fromUtf8(shown) + " in " + text));
        QCOMPARE(QString::fromUtf8(decodeQrImage(pdfPageImage(path, 1, 200))),
                 QStringLiteral("ZUVENIKA-JOB|JOB-0001|Otieno <bros> & co||0.00"));
    }

    // A file that cannot be written reports false, even with an earlier file at the path, which
    // stays as it was.
    void writtenWholeOrNotAtAll()
    {
        PosFixture f;
        QVERIFY(f.open());
        QTemporaryDir dir;
        const QString path = dir.filePath("JOB-0003_JobCard.pdf");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier card");
        old.close();
        // The writer's working file beside the target cannot be made.
        QVERIFY(QDir(dir.path()).mkdir("JOB-0003_JobCard.pdf.part"));
        QVERIFY(!JobCardDocument::write(walkInCard(), &f.store(), path));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("earlier card"));
    }
};

ZUVENIKA_TEST_MAIN(TstPosJobCardPdf)
#include "tst_posjobcardpdf.moc"
