// Credential cards on A4 sheets: ten ID-1 cards a page, every holder's name in the PDF's text, the
// QR code printed on a card reading back as its serial, and a refused export leaving an earlier
// file as it was.
#include "OutputReaders.h"
#include "TestRegistry.h"

#include "core/CredentialCardRenderer.h"
#include "services/printing/CredentialCardSheet.h"
#include "store/settings/TenantConfig.h"
#include "store/staff/StaffMember.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;

namespace {

const char* const kFirstNames[] = {"Amina", "Brian", "Chebet", "Daudi", "Esther", "Faraji", "Grace"};
const char* const kLastNames[] = {"Wanjiru", "Otieno", "Kiprono"};

std::vector<StaffMember> members(int count)
{
    std::vector<StaffMember> out;
    for (int i = 0; i < count; ++i) {
        StaffMember m;
        m.id = QStringLiteral("staff-%1").arg(i);
        m.name = QStringLiteral("%1 %2").arg(QLatin1String(kFirstNames[i % 7]), QLatin1String(kLastNames[i / 7 % 3]));
        m.position = QStringLiteral("Sales Associate");
        m.department = QStringLiteral("Front Office");
        m.employee_id = QStringLiteral("EMP-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        m.card_serial = QStringLiteral("ZSN-26-%1").arg(0xA10000 + i, 6, 16, QLatin1Char('0')).toUpper();
        m.card_expiry_date = QStringLiteral("2028-03-01");
        out.push_back(m);
    }
    return out;
}

TenantConfig shop()
{
    TenantConfig t;
    t.name = QStringLiteral("Duka Bora Supermarket");
    return t;
}

} // namespace

class TstCredentialCardSheet : public QObject
{
    Q_OBJECT

private slots:
    void tenCardsAPage_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("kind");
        QTest::newRow("one") << 1 << 1 << int(CredentialType::StaffIdCard);
        QTest::newRow("ten") << 10 << 1 << int(CredentialType::EventBadge);
        QTest::newRow("eleven") << 11 << 2 << int(CredentialType::BusinessCard);
        QTest::newRow("twenty-one") << 21 << 3 << int(CredentialType::StaffIdCard);
    }
    void tenCardsAPage()
    {
        QFETCH(int, cards);
        QFETCH(int, pages);
        QFETCH(int, kind);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("cards.pdf");
        const std::vector<StaffMember> team = members(cards);
        CredentialOptions options;
        options.type = CredentialType(kind);
        options.themeIndex = 5;
        QVERIFY(CredentialCardSheet::exportA4SheetPdf(pdf, team, shop(), options));
        QCOMPARE(test::pdfPages(pdf), pages);
        const QSizeF page = test::pdfPageSizePoints(pdf);
        QVERIFY2(qAbs(page.width() - 595.3) < 1 && qAbs(page.height() - 841.9) < 1, "A4 portrait");
        const QString text = test::pdfText(pdf);
        for (const StaffMember& m : team) {
            QVERIFY2(text.contains(m.name), qPrintable(m.name));
            QVERIFY2(text.contains(m.card_serial), qPrintable(m.card_serial));
        }
        QVERIFY(text.contains(QStringLiteral("Duka Bora Supermarket")));
        // The last page holds what is left over: a name of the first page is not on it.
        if (pages > 1)
            QVERIFY(!test::pdfText(pdf, pages).contains(team.front().card_serial));
    }

    // Two across and five down, each the size of an ID-1 card, inside the page.
    void slotsAreCardSizedAndApart()
    {
        for (int slot = 0; slot < CredentialCardSheet::kCardsPerPage; ++slot) {
            const QRectF r = CredentialCardSheet::slotRectMm(slot);
            QCOMPARE(r.size(), QSizeF(85.6, 54.0));
            QVERIFY(QRectF(5, 5, 200, 287).contains(r)); // printable margins on every side
            for (int other = 0; other < slot; ++other)
                QVERIFY(!r.intersects(CredentialCardSheet::slotRectMm(other)));
        }
        QCOMPARE(CredentialCardSheet::slotRectMm(1).top(), CredentialCardSheet::slotRectMm(0).top());
        QVERIFY(CredentialCardSheet::slotRectMm(2).top() > CredentialCardSheet::slotRectMm(0).bottom());
    }

    // The code printed on the first card of the sheet, as a phone would read it.
    void printedCodeReadsAsTheSerial()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("cards.pdf");
        const std::vector<StaffMember> team = members(2);
        QVERIFY(CredentialCardSheet::exportA4SheetPdf(pdf, team, shop(), CredentialOptions()));
        const int dpi = 300;
        const QImage page = test::pdfPageImage(pdf, 1, dpi);
        QVERIFY(!page.isNull());
        const QRectF mm = CredentialCardSheet::slotRectMm(0);
        const double px = dpi / 25.4;
        const QImage card = page.copy(QRectF(mm.x() * px, mm.y() * px, mm.width() * px, mm.height() * px).toRect());
        QCOMPARE(QString::fromUtf8(test::decodeQrImage(card)), team.front().card_serial);
    }

    void refusedExportLeavesTheEarlierFile_data()
    {
        QTest::addColumn<QString>("name"); // relative to the test folder; blank: no path at all
        QTest::addColumn<int>("cards");
        QTest::addColumn<bool>("blockPart");
        QTest::newRow("empty path") << "" << 3 << false;
        QTest::newRow("blank path") << "   " << 3 << false;
        QTest::newRow("no members") << "earlier.pdf" << 0 << false;
        QTest::newRow("unwritable") << "earlier.pdf" << 3 << true;
        QTest::newRow("missing folder") << "gone/earlier.pdf" << 3 << false;
    }
    void refusedExportLeavesTheEarlierFile()
    {
        QFETCH(QString, name);
        QFETCH(int, cards);
        QFETCH(bool, blockPart);
        QTemporaryDir dir;
        const QString earlier = dir.filePath("earlier.pdf");
        QFile f(earlier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray before = "%PDF-1.4 an earlier sheet that must survive\n%%EOF\n";
        f.write(before);
        f.close();
        if (blockPart) // the part file cannot be made where the writer puts it
            QVERIFY(QDir(dir.path()).mkdir("earlier.pdf.part"));
        const QString path = name.trimmed().isEmpty() ? name : dir.filePath(name);
        const QStringList filesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QString error;
        QVERIFY(!CredentialCardSheet::exportA4SheetPdf(path, members(cards), shop(), CredentialOptions(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore); // nothing new
    }
};

ZUVENIKA_TEST_MAIN(TstCredentialCardSheet)
#include "tst_credentialcardsheet.moc"
