// The industry hub page in the light and the dark theme, and its quick launcher, each at its opening
// size and at 1366 x 768: nothing cut short, no button outside the window. ZUVENIKA_SHOTS_OUT names a
// folder for the pictures.
#include "TestRegistry.h"
#include "IndustryHubPageTestAccess.h"
#include "ModalDriver.h"
#include "PageFixture.h"
#include "ShotsOut.h"

#include "pages/hub/IndustryHubPage.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A shop per data row: both tests build their own on the stack. It re-exports store() publicly,
// since the page test writes a setting through it.
class HubShotsShop : public PageFixture
{
public:
    HubShotsShop()
        : PageFixture(QStringLiteral("tenant-hub-shots"))
    {
    }
    bool open() { return openShop(QStringLiteral("KES")); }
    using PageFixture::store;
};

} // namespace

class TstIndustryHubShots : public QObject
{
    Q_OBJECT

private slots:
    // The theme is set on the whole application, so light is put back even if the last row run was
    // a dark one.
    void cleanupTestCase() { Theme::apply(*qApp, false); }

    void pageShowsWhole_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        // Two themes by two sizes give four rows, named like "dark 1366x768".
        for (const bool dark : {false, true})
            for (const QSize size : {QSize(1360, 860), QSize(1366, 768)})
                QTest::addRow("%s %dx%d", dark ? "dark" : "light", size.width(), size.height()) << dark << size;
    }
    void pageShowsWhole()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        Theme::apply(*qApp, dark);
        HubShotsShop shop;
        QVERIFY(shop.open());
        // One module in the sidebar, so a card shows its "Active in Sidebar" state.
        QVERIFY(shop.store().setSecret("active_hub_modules_" + shop.store().currentTenantId(),
                                       R"(["pos_openJobCardsDialog"])"));
        // Built after the setting is stored, so the module is already on record when the page is
        // made. Declared after the shop, the page is also destroyed before it.
        IndustryHubPage hub(&shop.whole(), nullptr, nullptr, nullptr);
        hub.resize(size);
        hub.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hub));
        settleShown(&hub, 400);
        const QString name = QStringLiteral("hub_%1_%2x%3.png").arg(dark ? "dark" : "light").arg(size.width()).arg(size.height());
        // The picture is taken before the checks, so a row that fails them still leaves one to
        // look at.
        QVERIFY(saveShotIfAsked(grabAsShown(&hub), name));
        // Comparing with an empty string, rather than testing isEmpty(), makes a failure print the
        // text that was returned.
        QCOMPARE(firstCutControl(&hub), QString());
        QCOMPARE(firstButtonOutside(&hub), QString());
    }

    void quickLauncherShowsWhole_data()
    {
        QTest::addColumn<QSize>("size"); // empty: as it opens
        QTest::addColumn<QString>("typed");
        QTest::newRow("as it opens") << QSize() << "";
        QTest::newRow("1366x768, a query") << QSize(1366, 768) << "dairy";
    }
    void quickLauncherShowsWhole()
    {
        QFETCH(QSize, size);
        QFETCH(QString, typed);
        Theme::apply(*qApp, false);
        HubShotsShop shop;
        QVERIFY(shop.open());
        IndustryHubPage hub(&shop.whole(), nullptr, nullptr, nullptr);
        hub.resize(1360, 860);
        hub.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hub));
        // This starts non-empty, so the comparison at the end fails if the handler below never
        // gets to run.
        QString cut = QStringLiteral("not shown"), outside;
        QSize opened;
        bool saved = false;
        // Must be set up before the launcher is opened. A failed QVERIFY in here leaves only the
        // lambda, so results go out through the captured locals and are checked after the call.
        whenModalShows<QDialog>([&](QDialog* d) {
            QVERIFY(QTest::qWaitForWindowExposed(d));
            // Read before any resize, so 740 x 520 is expected in both rows.
            opened = d->size();
            // A default QSize is -1 x -1 and not valid, so the first row keeps the opening size.
            if (size.isValid())
                d->resize(size);
            // An empty text types nothing.
            QTest::keyClicks(d->findChild<QLineEdit*>(), typed);
            settleShown(d, 400);
            cut = firstCutControl(d);
            outside = firstButtonOutside(d);
            saved = saveShotIfAsked(grabAsShown(d),
                                    QStringLiteral("hub_quick_launcher_%1.png")
                                        .arg(size.isValid() ? QStringLiteral("%1x%2").arg(size.width()).arg(size.height())
                                                            : QStringLiteral("opening")));
            d->reject();
        });
        hub.openQuickLauncherDialog(&hub);
        QVERIFY(saved);
        QCOMPARE(cut, QString());
        QCOMPARE(outside, QString());
        QCOMPARE(opened, QSize(740, 520));
    }
};

ZUVENIKA_TEST_MAIN(TstIndustryHubShots)
#include "tst_industryhubshots.moc"
