// The logo on printed documents in the program as built: with the application icon in the
// resources, a business without a usable logo gets the icon, whatever its name.
#include "TestRegistry.h"

#include "services/printing/PdfReceiptPrinter.h"
#include "store/settings/TenantConfig.h"
#include "ui/Resources.h"

#include <QFile>
#include <QTest>

using namespace zuvenika;

class TstDocumentLogo : public QObject
{
    Q_OBJECT

private slots:
    void applicationIconStandsInForTheLogo_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        QTest::newRow("no logo") << "" << "Savannah Mini Mart";
        QTest::newRow("spaces") << "   " << "acme trading co ltd";
        QTest::newRow("not an image") << "data:text/html;base64,PGI+eDwvYj4=" << "";
    }
    void applicationIconStandsInForTheLogo()
    {
        QFETCH(QString, stored);
        QFETCH(QString, name);
        ensureResources();
        QFile icon(":/icons/zuvenika-128.png");
        QVERIFY(icon.open(QIODevice::ReadOnly));
        TenantConfig t;
        t.name = name;
        t.business_logo_base64 = stored;
        QCOMPARE(PdfReceiptPrinter::resolveBrandLogoDataUri(t),
                 "data:image/png;base64," + QString::fromLatin1(icon.readAll().toBase64()));
    }
};

ZUVENIKA_TEST_MAIN(TstDocumentLogo)
#include "tst_documentlogo.moc"
