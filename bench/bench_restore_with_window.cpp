// Restoring a backup file of 20,000 records (1,000 shelves, 4,000 items, 5,000 customers, 10,000
// two-line receipts) through the cloud and backups page, in the main window with every page built
// and shown once (offscreen): from "Restore" in the question to the page's toast, against the
// plain restore of the same file into a store with no window, each into an empty store of its
// own, timed in turn. Also prints the time until the window has nothing left to do (the pages'
// refreshes that follow on the next turns of the event loop) and how often each page refreshed.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"
#include "ModalDriver.h"

#include "../tests/pages/inventory/InventoryPageTestAccess.h"
#include "../tests/pages/staff/StaffPageTestAccess.h"

#include "mainwindow/MainWindow.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/staff/StaffPage.h"
#include "pages/sync/RestoreBackupQuestion.h"
#include "pages/sync/SyncVaultPage.h"
#include "services/backup/BackupService.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/engine/CryptoVault.h"
#include "store/staff/AttendanceRecord.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kRestoreWithWindowRounds = 3;
const QString kRestoreWithWindowTenant = QStringLiteral("bench-restore-tenant");
const QString kRestoreWithWindowPassword = QStringLiteral("bench restore password");

// The backup's JSON: what a shop of this size writes, in the sections it fills.
QByteArray backupJson()
{
    // The four sections add up to 1,000 + 4,000 + 5,000 + 10,000 = 20,000 records, the number
    // plainRestoreMs expects back. Changing a loop bound here means changing that check, and for
    // the documents also the one in windowRestore.
    QJsonArray shelves;
    for (int i = 0; i < 1000; ++i)
        shelves.append(
            QJsonObject{{"id", QStringLiteral("rb-cat-%1").arg(i)}, {"name", QStringLiteral("Shelf %1").arg(i)}});
    // Shelves are shared out by remainder, four items to a shelf: items 7, 1007, 2007 and 3007 all
    // name rb-cat-7. Adding i to 100000000 keeps the barcode's tail at nine digits, so item 7 gets
    // 6161100000007.
    QJsonArray items;
    for (int i = 0; i < 4000; ++i)
        items.append(QJsonObject{{"id", QStringLiteral("rb-item-%1").arg(i)},
                                 {"category_id", QStringLiteral("rb-cat-%1").arg(i % 1000)},
                                 {"sku", QStringLiteral("SKU-%1").arg(i, 6, 10, QLatin1Char('0'))},
                                 {"barcode", QStringLiteral("6161%1").arg(100000000 + i)},
                                 {"name", QStringLiteral("Item %1").arg(i)},
                                 {"stock_qty", 20 + i % 50},
                                 {"unit_price", 50 + i % 900},
                                 {"cost_price", 30 + i % 600}});
    // The base of 10000000 keeps the phone numbers at one length: customer 42 gets 0710000042.
    QJsonArray customers;
    for (int i = 0; i < 5000; ++i)
        customers.append(QJsonObject{{"id", QStringLiteral("rb-cust-%1").arg(i)},
                                     {"name", QStringLiteral("Customer %1").arg(i)},
                                     {"phone", QStringLiteral("07%1").arg(10000000 + i)},
                                     {"email", QStringLiteral("customer%1@example.com").arg(i)}});
    // The remainders keep the dates valid without padding: months run from 1 to 9 and days from 10
    // to 19. Document 25 is dated 2026-08-15T10:25. Its first line points at a stored item through
    // i % 4000, while the second has a name and no item_id.
    QJsonArray documents;
    for (int i = 0; i < 10000; ++i)
        documents.append(
            QJsonObject{{"id", QStringLiteral("rb-doc-%1").arg(i)},
                        {"doc_type", "receipt"},
                        {"status", "paid"},
                        {"doc_number", QStringLiteral("RCP-%1").arg(i, 6, 10, QLatin1Char('0'))},
                        {"customer_name", QStringLiteral("Customer %1").arg(i % 5000)},
                        {"grand_total", 160 + i % 400},
                        {"created_at",
                         QStringLiteral("2026-0%1-1%2T10:%3:00.000Z")
                             .arg(1 + i % 9)
                             .arg(i % 10)
                             .arg(i % 60, 2, 10, QLatin1Char('0'))},
                        {"line_items",
                         QJsonArray{QJsonObject{{"item_id", QStringLiteral("rb-item-%1").arg(i % 4000)},
                                                {"name", "Bread"},
                                                {"qty", 1},
                                                {"unit_price", 100}},
                                    QJsonObject{{"name", "Milk"}, {"qty", 2}, {"unit_price", 30 + i % 400}}}}});
    const QJsonObject root{{"version", BackupService::kFormatVersion},
                           {"app_version", "bench"},
                           {"exported_at", "2026-03-01T08:00:00.000Z"},
                           {"tenant_id", kRestoreWithWindowTenant},
                           {"currency", "KES"},
                           {"categories", shelves},
                           {"inventory", items},
                           {"customers", customers},
                           {"documents", documents}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// The file is the seven magic bytes, the letter P, then the encrypted payload. Compression has to
// come before encryption, because encrypted bytes hardly shrink. The same seven bytes are also
// handed to encryptWithPassphrase, so the header and that argument must stay equal. A short write
// counts as failure.
bool writeBackupFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray magic(BackupService::kMagic, 7);
    const QByteArray bytes = magic + 'P'
        + CryptoVault::encryptWithPassphrase(BackupService::compressPayload(backupJson()), kRestoreWithWindowPassword, magic);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An empty store of the tenant with its owner signed in, as the sign-in leaves it.
BenchStore emptyShop(const QString& name)
{
    // Whatever an earlier run left under this name is removed before the store is opened, so the
    // restore starts from nothing. Callers get nullptr when a step fails and must test for it.
    const QString dir = BenchData::workDir(name);
    QDir(dir).removeRecursively();
    auto db = std::make_unique<VaultDatabase>();
    QString error;
    if (!db->open(dir, &error)) {
        std::printf("no store: %s\n", qPrintable(error));
        return nullptr;
    }
    if (!BenchData::signInOwner(*db, kRestoreWithWindowTenant, QStringLiteral("Duka Bora"), QStringLiteral("Amina Wanjiru"))
        || !db->setSecret(QStringLiteral("first_launch_wizard_completed"), QStringLiteral("true")))
        return nullptr;
    return db;
}

// Deferred deletions are sent explicitly because processEvents alone does not reliably deliver
// them outside a running event loop. The four passes let work that queues further work run as
// well; the number is fixed, so this does not wait for timers that fall due later.
void settleRestoreWithWindow()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// The plain restore of the file into an empty store: milliseconds, -1 when it failed.
double plainRestoreMs(const QString& path, int round)
{
    auto db = emptyShop(QStringLiteral("restore-plain-%1").arg(round));
    if (!db)
        return -1;
    QString error;
    // Opening the store and signing in are already done, so the time covers the restore call
    // alone.
    QElapsedTimer timer;
    timer.start();
    const int count = BackupService::restoreBackupFile(*db, path, kRestoreWithWindowPassword, &error);
    const double ms = timer.nsecsElapsed() / 1e6;
    // A partial restore would look fast, so any count other than the full 20,000 discards the
    // time.
    if (count != 20000) {
        std::printf("the plain restore gave %d: %s\n", count, qPrintable(error));
        return -1;
    }
    // The store is closed before its directory is removed, since some platforms refuse to delete
    // files that are still open.
    db.reset();
    QDir(BenchData::workDir(QStringLiteral("restore-plain-%1").arg(round))).removeRecursively();
    return ms;
}

// The times start at -1, so an early return from windowRestore reads as a failure. main tests
// toToastMs alone, which makes that field the one to reset when a later check fails.
struct WindowRound
{
    double toToastMs = -1;
    double toIdleMs = -1;
    QString refreshes;
};

const QStringList kPages{"dashboard", "pos",       "documents", "customers", "inventory", "accounting",
                         "reports",   "analytics", "staff",     "devices",   "settings",  "sync"};

// The same file restored through the page of a window whose pages were all built and shown once.
WindowRound windowRestore(const QString& path, int round)
{
    WindowRound out;
    const QString name = QStringLiteral("restore-window-%1").arg(round);
    auto db = emptyShop(name);
    if (!db)
        return out;
    bool ok = false;
    db->startShiftCheckIn(QString(), QStringLiteral("Amina Wanjiru"), 0, &ok); // no check-in asked at start
    // The passphrase the file was encrypted with is stored before the window exists, so the store
    // already holds it when the page is asked to restore.
    if (!ok || !db->setSecret(QStringLiteral("backup_passphrase"), kRestoreWithWindowPassword))
        return out;
    {
        // The window works on a raw pointer to the store. This inner block destroys the window
        // before db.reset() below runs.
        MainWindow window(db.get(), nullptr, nullptr);
        window.show();
        // Settling after each page lets its first refreshes finish here, so they are not charged
        // to the restore.
        for (const QString& key : kPages) {
            if (!window.switchToPage(key)) {
                std::printf("page %s did not show\n", qPrintable(key));
                return out;
            }
            settleRestoreWithWindow();
        }
        auto* page = window.findChild<SyncVaultPage*>();
        auto* inventory = window.findChild<InventoryPage*>();
        auto* staff = window.findChild<StaffPage*>();
        if (!page || !inventory || !staff)
            return out;
        // Showing the pages may already have refreshed them, so the counts are taken now and
        // subtracted later.
        const int inventoryBefore = InventoryPageTestAccess(*inventory).refreshes();
        const int staffBefore = StaffPageTestAccess(*staff).refreshCount();
        int changes = 0;
        int permissionChanges = 0;
        QObject::connect(db.get(), &VaultCore::dataChanged, page, [&changes] { ++changes; });
        QObject::connect(db.get(), &VaultCore::permissionsChanged, page, [&permissionChanges] { ++permissionChanges; });
        QElapsedTimer timer;
        bool asked = false;
        // This has to be armed before the prompt, which does not return until the question has
        // been answered. The clock starts just before the click, leaving the building and showing
        // of the question out of the time.
        test::whenModalShows<RestoreBackupQuestion>([&](RestoreBackupQuestion* q) {
            asked = true;
            timer.start();
            q->restoreButton()->click();
        });
        page->promptRestoreBackupFromFile(path);
        // Without the question the timer was never started, so its value must not be read.
        if (!asked) {
            std::printf("no restore question\n");
            return out;
        }
        // Both times run from the same click, so the idle time includes the time to the toast and
        // cannot be smaller.
        out.toToastMs = timer.nsecsElapsed() / 1e6;
        settleRestoreWithWindow();
        out.toIdleMs = timer.nsecsElapsed() / 1e6;
        // Read from the store itself, since the page's call returns no count to test. Setting
        // toToastMs back to -1 is what tells main that the round failed.
        if (db->getDocuments(kRestoreWithWindowTenant, QString()).size() != 10000) {
            std::printf("the window's restore did not write the documents\n");
            out.toToastMs = -1;
            return out;
        }
        // One arg() call replaces every %1, so the dataChanged count appears in two places. The
        // last value is worked out, not counted: 1 if any signal came, otherwise 0.
        out.refreshes = QStringLiteral("store signals: dataChanged %1, permissionsChanged %2; inventory page %3, staff "
                                       "page %4 (their own counts); documents and accounting pages refresh on each "
                                       "dataChanged (%1); cloud and backups, reports and sale screen once a turn (%5)")
                            .arg(changes)
                            .arg(permissionChanges)
                            .arg(InventoryPageTestAccess(*inventory).refreshes() - inventoryBefore)
                            .arg(StaffPageTestAccess(*staff).refreshCount() - staffBefore)
                            .arg(changes + permissionChanges > 0 ? 1 : 0);
    }
    db.reset();
    QDir(BenchData::workDir(name)).removeRecursively();
    return out;
}

} // namespace

int zuvenika_bench_restore_with_window_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The file has a directory of its own, so the clearing done by emptyShop does not touch it. It
    // is written once, and both kinds of restore read it in every round.
    const QString path = QDir(BenchData::workDir(QStringLiteral("restore-with-window-file")))
                             .filePath(QStringLiteral("ZuvenikaRovez_Backup_bench.bkp"));
    if (!writeBackupFile(path)) {
        std::printf("the backup file could not be written\n");
        return 1;
    }
    std::printf("backup file: %.1f MB, 20,000 records\n", double(QFile(path).size()) / 1e6);
    std::vector<double> plain;
    std::vector<double> toToast;
    std::vector<double> toIdle;
    QString refreshes;
    for (int round = 0; round < kRestoreWithWindowRounds; ++round) {
        const double p = plainRestoreMs(path, round);
        const WindowRound w = windowRestore(path, round);
        // One failed round ends the run, so the medians are taken over complete rounds.
        if (p < 0 || w.toToastMs < 0)
            return 1;
        plain.push_back(p);
        toToast.push_back(w.toToastMs);
        toIdle.push_back(w.toIdleMs);
        // Keeps the last round's text; the counts are not added up over the rounds.
        refreshes = w.refreshes;
        std::printf("round %d: plain %.0f ms; window, Restore to toast %.0f ms, to idle %.0f ms\n", round + 1, p,
                    w.toToastMs, w.toIdleMs);
        std::fflush(stdout);
    }
    QDir(BenchData::workDir(QStringLiteral("restore-with-window-file"))).removeRecursively();
    const double p = medianOf(plain);
    const double t = medianOf(toToast);
    const double i = medianOf(toIdle);
    std::printf("%s\n", qPrintable(refreshes));
    std::printf("medians of %d: plain restore %.0f ms; through the window, Restore to toast %.0f ms, to idle %.0f ms "
                "(idle against plain %.2f)\n",
                kRestoreWithWindowRounds, p, t, i, i / p);
    // The target covers the time to the toast; the idle time is reported in the line above without
    // a limit. A toast at 1,300 ms against a plain 1,000 ms gives 1.30.
    std::printf("ratio restore_with_window_vs_store = %.2f (target <= 1.5)\n", t / p);
    return 0;
}
