// Launch arguments, links and opened files: which texts open what, under whose rights, and that a
// backup file only opens the restore question on the cloud and backups page, restoring nothing
// unless the owner answers it.
#include "TestRegistry.h"
#include "CloudEngine.h"
#include "DocumentsPageProbe.h"
#include "MainWindowTestAccess.h"
#include "WindowFixture.h"

#include "mainwindow/MainWindow.h"
#include "pages/sync/RestoreBackupQuestion.h"
#include "services/backup/BackupService.h"
#include "store/items/Category.h"
#include "CallLog.h"
#include "store/engine/CryptoVault.h"
#include "ui/overlays/LockOverlay.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Levels = QMap<QString, int>;

// Heading first, then text, the order in which the toasts on the window are read back.
const QStringList kLocked{"Section locked", "Your current role does not have access to this menu."};
const QStringList kRestoreRefused{"Access restricted", "Only the Business Owner can restore encrypted backups."};

// Calls of the pages a request may reach.
QStringList pageCalls()
{
    QStringList out;
    for (const QString& c : CallLog::all())
        if (c.startsWith("DocumentsPage::") || c.startsWith("SyncVaultPage::"))
            out << c;
    return out;
}

} // namespace

class TstLaunchRequests : public QObject
{
    Q_OBJECT

private slots:
    // The call log is shared by the whole process, so each row starts by emptying it.
    void init() { CallLog::clear(); }

    // Each row gives a text, the rights it arrives under and all that may follow from it. Columns
    // that stay empty or 0 matter as much as the others: they say that nothing else happened.
    void requestIsHandled_data()
    {
        QTest::addColumn<QString>("text");    // "@" stands for the folder of the test's backup files
        QTest::addColumn<Levels>("levels");   // empty: the owner
        QTest::addColumn<QString>("page");    // on show afterwards
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<int>("cycles");      // sync cycles begun: handshakes the cloud received
        QTest::addColumn<bool>("raised");

        // No levels at all leaves the shop with its owner; requestIsHandled() then skips the
        // change of rights.
        const Levels owner;
        // Level 2 for the till and 1, view only, for documents and cloud. There is no dashboard
        // level, so where a request opens nothing the page on show is "pos", not "dashboard".
        const Levels cashier{{"pos", 2}, {"pos.checkout", 2}, {"documents", 1}, {"documents.invoices", 1},
                             {"sync", 1}, {"sync.cloud", 1}, {"sync.backups", 1}};
        const QStringList none;
        const QString newInvoice = QStringLiteral("DocumentEditor(invoice)");

        QTest::newRow("pos") << "--pos" << owner << "pos" << none << none << 0 << true;
        // Blanks around the argument are dropped before it is compared.
        QTest::newRow("pos in blanks") << "  --pos \n" << owner << "pos" << none << none << 0 << true;
        // Case counts for the switches, and an unknown text still brings the window forward.
        QTest::newRow("pos in capitals") << "--POS" << owner << "dashboard" << none << none << 0 << true;
        // A switch has to match as a whole, so an extra character makes it unknown.
        QTest::newRow("pos and more") << "--pos2" << owner << "dashboard" << none << none << 0 << true;
        QTest::newRow("pos link") << "zuvenika://pos" << owner << "pos" << none << none << 0 << true;
        QTest::newRow("pos link with a path") << "zuvenika://pos/checkout?item=6161" << owner << "pos" << none << none
                                              << 0 << true;
        // A link, unlike a switch, is matched by how it begins, so "posterminal" opens the till
        // just as "pos/checkout" does.
        QTest::newRow("pos link with more letters") << "zuvenika://posterminal" << owner << "pos" << none << none << 0
                                                    << true;
        QTest::newRow("pos link in capitals") << "ZUVENIKA://POS" << owner << "dashboard" << none << none << 0 << true;
        // With no right to the till the page stays, and the locked-section toast says why.
        QTest::newRow("pos, refused") << "--pos" << Levels{{"dashboard", 2}} << "dashboard" << none << kLocked << 0
                                      << true;

        QTest::newRow("new invoice") << "--new-invoice" << owner << "documents" << QStringList{newInvoice} << none << 0
                                     << true;
        QTest::newRow("invoice link") << "zuvenika://invoice/new?customer=Amina" << owner << "documents"
                                      << QStringList{newInvoice} << none << 0 << true;
        // A request beyond view-only rights is dropped without a toast, and the page does not
        // change either.
        QTest::newRow("invoice link, view-only documents") << "zuvenika://invoice" << cashier << "pos" << none << none
                                                           << 0 << true;

        QTest::newRow("sync") << "--sync" << owner << "dashboard" << none << none << 1 << true;
        QTest::newRow("sync link") << "zuvenika://sync?now=1" << owner << "dashboard" << none << none << 1 << true;
        QTest::newRow("sync, view-only cloud") << "--sync" << cashier << "pos" << none << none << 0 << true;

        // A backup file is read and named in the restore question, which the test cancels.
        QTest::newRow("backup") << "@/shop.bkp" << owner << "sync" << QStringList{"Restore Backup?(@/shop.bkp)"} << none
                                << 0 << true;
        // The ending of a backup file is matched in any case, unlike the switches and links above.
        QTest::newRow("backup in capitals") << "@/SHOP-MAY.BKP" << owner << "sync"
                                            << QStringList{"Restore Backup?(@/SHOP-MAY.BKP)"} << none << 0 << true;
        // A path that leads to no file counts as an unknown request: no question and no toast,
        // just the window raised.
        QTest::newRow("backup not there") << "@/gone.bkp" << owner << "dashboard" << none << none << 0 << true;
        // Here the refusal is spoken, since restoring is kept for the owner; the restore question
        // does not come up.
        QTest::newRow("backup, cashier") << "@/shop.bkp" << cashier << "pos" << none << kRestoreRefused << 0 << true;
        // The name ends as a backup's does, but it is a folder, and only a file opens the
        // question.
        QTest::newRow("backup folder") << "@/folder.bkp" << owner << "dashboard" << none << none << 0 << true;

        QTest::newRow("anything else") << "--export-everything" << owner << "dashboard" << none << none << 0 << true;
        // An empty or blank text is the one kind of request that leaves the window minimised.
        QTest::newRow("empty") << "" << owner << "dashboard" << none << none << 0 << false;
        QTest::newRow("blanks") << "  \t " << owner << "dashboard" << none << none << 0 << false;
    }
    // The set-up makes each possible effect visible: a minimised window, a settled cloud, cleared
    // toasts and calls, and a shelf renamed since the backup. Then the request is made once, and
    // every effect is compared with the row.
    void requestIsHandled()
    {
        QFETCH(QString, text);
        QFETCH(Levels, levels);
        QFETCH(QString, page);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, toast);
        QFETCH(int, cycles);
        QFETCH(bool, raised);
        QTemporaryDir files;
        QVERIFY(files.isValid());
        // The folder does not exist yet when the rows are written, so its path is put in here, in
        // the request and in the expected calls alike: "@/shop.bkp" becomes the full path of that
        // file.
        text.replace('@', files.path());
        for (QString& c : calls)
            c.replace('@', files.path());

        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        // Real backups of this shop holding a shelf the shop renames afterwards: a restore would
        // bring the old name back.
        const QString tenant = f.store().currentTenantId();
        Category shelf;
        shelf.id = QStringLiteral("launch-shelf");
        shelf.tenant_id = tenant;
        shelf.name = QStringLiteral("Shelf as backed up");
        QVERIFY(f.store().upsertCategory(shelf, false));
        QString error;
        for (const char* name : {"shop.bkp", "SHOP-MAY.BKP"})
            QVERIFY2(BackupService::exportBackupFile(f.store(), files.filePath(QLatin1String(name)), QString(), &error),
                     qPrintable(error));
        shelf.name = QStringLiteral("Shelf renamed since");
        QVERIFY(f.store().upsertCategory(shelf, false));
        // A real folder with a backup's name, for the row that tells a folder from a file.
        QVERIFY(QDir(files.path()).mkdir("folder.bkp"));
        // Rights are narrowed only now, so the shelf and the backups above are made as the owner.
        if (!levels.isEmpty())
            QVERIFY(f.operateWith(levels));
        CloudEngine cloud;
        QVERIFY(cloud.start(f.store()));
        MainWindow w(&f.whole(), cloud.api.get(), cloud.engine.get());
        MainWindowTestAccess a(w);
        // The cloud has to be at rest before the request, so that the handshakes counted below, 0
        // or 1, are the request's own.
        QVERIFY(cloud.settle());
        const QString tenantBefore = f.store().tenantConfig().name;
        // Started minimised, because only then can coming forward be seen.
        w.showMinimized();
        // Toasts and calls from the window's start are dropped here, so the lists compared below
        // hold only what the request caused.
        WindowFixture::clearToasts(&w);
        CallLog::clear();

        // The editor a request opens is noted with its type and cancelled.
        QStringList editors;
        // A dialog opened by the request holds handleExternalArgument() until it closes. Its event
        // loop still runs timers, so this one finds the dialog every 5 ms, notes it and cancels
        // it; without it the call would not return.
        auto* watch = new QTimer(&w);
        watch->setInterval(5);
        QObject::connect(watch, &QTimer::timeout, watch, [&editors] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            // editorType() gives an empty text for a dialog that is not a document editor, so such
            // dialogs are not noted here.
            if (const QString type = editorType(d); !type.isEmpty())
                editors << QStringLiteral("DocumentEditor(%1)").arg(type);
            // Title and source file together, such as "Restore Backup?(@/shop.bkp)" with the
            // folder filled in, so the row also proves that the question names the right file.
            if (qobject_cast<RestoreBackupQuestion*>(d))
                editors << QStringLiteral("%1(%2)").arg(
                    d->windowTitle(), d->findChild<QLabel*>(QStringLiteral("RestoreSource"))->property("source").toString());
            // Cancels any modal dialog, noted or not, so an unexpected one cannot hold up the
            // test.
            d->reject();
        });
        watch->start();
        w.handleExternalArgument(text);
        // Stopped before the checks, as its callback writes to the local editors list.
        watch->stop();
        QCOMPARE(a.currentPageKey(), page);
        // Page calls come first and dialogs after them, which is the order a row has to list them
        // in.
        QCOMPARE(pageCalls() + editors, calls);
        QCOMPARE(WindowFixture::toastTexts(&w), toast);
        QCOMPARE(cloud.arrived(StandInCloud::kHandshake, cycles), cycles);
        QCOMPARE(!(w.windowState() & Qt::WindowMinimized), raised);
        QCOMPARE(f.store().tenantConfig().name, tenantBefore); // a backup offer restores nothing itself
        // Collected as a list, so both a name brought back by a restore and a second copy of the
        // shelf would show.
        QStringList shelfNames;
        for (const Category& c : f.store().getCategories(tenant))
            if (c.id == shelf.id)
                shelfNames << c.name;
        QCOMPARE(shelfNames, QStringList{"Shelf renamed since"});
    }

    // While the screen is locked, a request brings the window forward and opens nothing over the
    // lock screen.
    void requestsWaitBehindTheLock_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("pos") << "--pos";
        QTest::newRow("new invoice") << "zuvenika://invoice";
        QTest::newRow("backup") << "@/shop.bkp";
    }
    // No timer cancels dialogs in this test, since none may open. The window must come forward
    // while the page, the page calls and the lock stay as they were.
    void requestsWaitBehindTheLock()
    {
        QFETCH(QString, text);
        QTemporaryDir files;
        QVERIFY(files.isValid());
        QFile backup(files.filePath("shop.bkp"));
        QVERIFY(backup.open(QIODevice::WriteOnly));
        // The file only has to exist under that name: nothing may open it while the screen is
        // locked.
        backup.write("ZSBKP01P not a real backup");
        backup.close();
        text.replace('@', files.path());
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        // The PIN is stored before the window is built, and isLocked() confirms that the lock has
        // taken before the request is sent.
        QVERIFY(f.store().setSecret("vault_pin_hash", CryptoVault::hashPin("1357")));
        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        w.showMinimized();
        a.lockOverlay()->lockNow();
        QVERIFY(a.lockOverlay()->isLocked());
        CallLog::clear();
        w.handleExternalArgument(text);
        QVERIFY(!(w.windowState() & Qt::WindowMinimized));
        // Still the page the owner starts on, even for the request that would otherwise open the
        // till.
        QCOMPARE(a.currentPageKey(), QStringLiteral("dashboard"));
        QCOMPARE(pageCalls(), QStringList());
        QVERIFY(a.lockOverlay()->isLocked());
    }

    // A window the user keeps maximised stays so when a request brings it forward.
    void maximisedWindowStaysMaximised()
    {
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        w.showMaximized();
        // A request that does change the page, so the window is really brought forward and not
        // just left alone.
        w.handleExternalArgument("--pos");
        QCOMPARE(a.currentPageKey(), QStringLiteral("pos"));
        // The window state is a set of flags, so the maximised one is tested by itself; others may
        // be set beside it.
        QVERIFY(w.windowState() & Qt::WindowMaximized);
        QVERIFY(w.isVisible());
    }
};

ZUVENIKA_TEST_MAIN(TstLaunchRequests)
#include "tst_launchrequests.moc"
