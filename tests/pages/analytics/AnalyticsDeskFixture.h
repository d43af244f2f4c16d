#pragma once
// What the tests of the analytics page's desks share: a signed-in shop with the page shown, a
// desk opened from it under its title, and the look at a desk at its opening size and on a
// 1366 x 768 screen.

#include "../../dialogs/kpi/KpiFixture.h"
#include "ModalDriver.h"
#include "ShotsOut.h"

#include "pages/analytics/AnalyticsFxPage.h"

#include <QDialog>
#include <QSize>
#include <QString>
#include <QTest>

#include <functional>
#include <memory>

namespace zuvenika::test {

struct AnalyticsDeskFixture
{
    std::unique_ptr<KpiFixture> shop;
    std::unique_ptr<AnalyticsFxPage> page;

    bool open()
    {
        shop = std::make_unique<KpiFixture>();
        if (!shop->open())
            return false;
        page = std::make_unique<AnalyticsFxPage>(&shop->whole());
        page->resize(1280, 860);
        page->show();
        return QTest::qWaitForWindowExposed(page.get());
    }
    void close()
    {
        page.reset();
        shop.reset();
    }
    VaultDatabase& store() { return shop->whole(); }

    // Runs body over the desk of that title that the page's opener shows; false when none opened.
    bool withDesk(const QString& title, void (AnalyticsFxPage::*opener)(), const std::function<void(QDialog*)>& body)
    {
        bool opened = false;
        QObject watch;
        whenModalTitled(&watch, title, [&](QDialog* d) {
            opened = true;
            body(d);
        });
        (page.get()->*opener)();
        QCoreApplication::processEvents();
        return opened;
    }
};

// Its opening size and a 1366 x 768 screen, each with the file its shot is kept in.
inline void addDeskSizes(const QString& stem)
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("file");
    QTest::newRow("opening size") << QSize() << stem + QStringLiteral("_default.png");
    QTest::newRow("1366 x 768") << QSize(1366, 768) << stem + QStringLiteral("_1366x768.png");
}

// The desk at that size (its own when none): nothing cut, every button inside; the shot kept when
// asked for.
inline void lookAtDesk(QDialog* d, const QSize& size, const QString& file)
{
    if (size.isValid())
        d->resize(size);
    QTest::qWait(200);
    QCOMPARE(firstCutControl(d), QString());
    QCOMPARE(firstButtonOutside(d), QString());
    QVERIFY(saveShotIfAsked(grabAsShown(d), file));
}

} // namespace zuvenika::test
