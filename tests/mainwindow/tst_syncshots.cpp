// The cloud and backups page as a user sees it in the window, at the window's own size and at
// 1366 x 768: for the owner and for a view-only role, with an empty outbox and with 30 entries of
// every status. Nothing shown is cut short and nothing lies beyond the window's width. The
// pictures (the top of the page and its end) are saved when ZUVENIKA_SHOTS_OUT names a folder.
#include "TestRegistry.h"
#include "MainWindowTestAccess.h"
#include "RawSqlite.h"
#include "ShotsOut.h"
#include "WindowFixture.h"

#include "mainwindow/MainWindow.h"
#include "pages/sync/SyncVaultPage.h"
#include "ui/theme/Theme.h"

#include <QJsonObject>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// 30 outbox entries of the shop: every entity type the page names and one it does not, the three
// operations and another, waiting, sent and set aside.
void fillOutbox(WindowFixture& f)
{
    const char* types[] = {"document", "inventory_item", "customer", "staff_member", "z_report", "payroll",
                           "attendance", "task", "role", "journal_entry"};
    const char* operations[] = {"create", "upsert", "delete", "merge"};
    for (int i = 0; i < 30; ++i)
        f.store().enqueueOutboxUnlocked(WindowFixture::kTenantId, QLatin1String(types[i % 10]),
                                        QStringLiteral("shot-%1").arg(i), QString(), QLatin1String(operations[i % 4]),
                                        QJsonObject{{"n", i}});
    RawSqlite raw(f.files().dbPath());
    QVERIFY(raw.exec(QStringLiteral("UPDATE sync_outbox SET status = 'synced' WHERE id % 3 = 0;")));
    QVERIFY(raw.exec(QStringLiteral("UPDATE sync_outbox SET status = 'failed', retry_count = 10 WHERE id % 7 = 0;")));
}

} // namespace

class TstSyncShots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); }

    void pageAsShown_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<bool>("entries");
        QTest::addColumn<bool>("laptop");
        for (const char* who : {"owner", "view-only"})
            for (bool entries : {false, true})
                for (bool laptop : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1-%2-%3")
                                                 .arg(QLatin1String(who), entries ? "30-entries" : "empty",
                                                      laptop ? "1366x768" : "own-size")))
                        << QString::fromLatin1(who) << entries << laptop;
    }
    void pageAsShown()
    {
        QFETCH(QString, who);
        QFETCH(bool, entries);
        QFETCH(bool, laptop);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        if (entries)
            fillOutbox(f);
        if (who == QLatin1String("view-only"))
            QVERIFY(f.operateWith({{QStringLiteral("sync"), 1}, {QStringLiteral("dashboard"), 2}}));
        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        if (laptop)
            w.resize(1366, 768);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.switchToPage(QStringLiteral("sync")));
        QTest::qWait(400); // the page's fade and its first paint
        WindowFixture::clearToasts(&w);
        SyncVaultPage* page = a.syncVaultPage();
        auto* scroll = page->findChild<QScrollArea*>();
        QVERIFY(scroll);
        const QString name = QStringLiteral("sync-%1").arg(QTest::currentDataTag());
        // The cloud card's status may change late (its request is refused or answered in its own
        // time); its line wraps once the layout has caught up.
        QTRY_COMPARE_WITH_TIMEOUT(firstCutControl(page), QString(), 3000);
        QVERIFY(saveShotIfAsked(grabAsShown(&w), name + QStringLiteral("-top.png")));
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QTest::qWait(100);
        QTRY_COMPARE_WITH_TIMEOUT(firstCutControl(page), QString(), 3000);
        QVERIFY(saveShotIfAsked(grabAsShown(&w), name + QStringLiteral("-end.png")));
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(page->width() <= w.width());
        QCOMPARE(scroll->widget()->width(), scroll->viewport()->width());
    }
};

ZUVENIKA_TEST_MAIN(TstSyncShots)
#include "tst_syncshots.moc"
