// The cloud and backups page: what it shows of the outbox, the sync engine, the store's health and
// recovery points and the backup settings; what each role may do; the health check and the
// recovery point; one refresh per burst of changes that never runs the integrity check; and a
// content that never scrolls sideways.
#include "TestRegistry.h"
#include "ModalDriver.h"
#include "RawSqlite.h"
#include "ShopOperators.h"
#include "StoreFiles.h"
#include "SyncVaultPageTestAccess.h"
#include "StoreFixture.h"
#include "ToastReader.h"
#include "VaultDatabaseTestAccess.h"

#include "pages/sync/SyncVaultPage.h"
#include "services/ApiClient.h"
#include "services/sync/SyncEngine.h"
#include "CallLog.h"
#include "store/VaultCore.h"
#include "ui/tables/TableViewStack.h"
#include "ui/widgets/EmptyStateWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <sqlite3.h>

#include <array>
#include <memory>


using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Tenant the fixtures open and sign in to. It is also the default owner of queued entries and the
// suffix of the last_sync_at: key that lastSync writes, so the three have to stay the same string
// for the page to find its own data.
const QString kSyncTenant = QStringLiteral("tenant-sync-page");
// Positions of the cards, passed to the test access as plain ints for both the value label and the
// clickable card. The order has to match the order that access uses; CloudSync is 0 and
// RecoveryPoints is 3.
enum Card { CloudSync, AutoSave, DataHealth, RecoveryPoints };

// The page over a shop whose owner is signed in, with a sync engine that never leaves this
// computer (no cloud session).
class SyncPageFixture
{
public:
    // Only hands the store fixture a fixed moment. The work that can fail is left to open(), whose
    // result a test can check with QVERIFY.
    SyncPageFixture()
        : files(QDateTime(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC))
    {
    }
    // The page holds a raw pointer to the engine, and the engine holds raw pointers to the API
    // client and the store, so users go before what they use. The store itself goes last, after
    // this body, as an ordinary member.
    ~SyncPageFixture()
    {
        pagePtr.reset();
        engine.reset();
        api.reset();
    }
    // Has to succeed before page() is called. The sign-in runs only once the store is open, and
    // the client and engine are built only after both steps; on false they stay null.
    bool open()
    {
        if (!files.openAs(kSyncTenant) || !ShopOperators::signInOwner(store(), kSyncTenant, QStringLiteral("Duka Salama")))
            return false;
        api = std::make_unique<ApiClient>(&store());
        engine = std::make_unique<SyncEngine>(&store(), api.get());
        return true;
    }
    // Builds the page on the first call and returns the same one afterwards. A test can therefore
    // put outbox entries, secrets or another operator in place first and have the page start from
    // them.
    SyncVaultPage& page()
    {
        if (!pagePtr) {
            pagePtr = std::make_unique<SyncVaultPage>(&whole(), engine.get());
            pagePtr->resize(1280, 900);
        }
        return *pagePtr;
    }
    VaultCore& store() { return files.store(); }
    VaultDatabase& whole() { return files.whole(); }
    // Runs the event loop for 20 ms. The page puts its reaction to store and engine signals off to
    // a later turn, so without this wait a test would still see the old state.
    void settle() { QTest::qWait(20); }

    // An outbox entry of the tenant; its id.
    qint64 queue(const QString& type, const QString& operation, const QString& status = QStringLiteral("pending"),
                 const QString& tenant = kSyncTenant)
    {
        // The counter is shared by all fixtures of the run, so two queued entries never carry the
        // same entity id: the first is entity-1, the next entity-2, even in another test.
        static int n = 0;
        const QString id = QStringLiteral("entity-%1").arg(++n);
        store().enqueueOutboxUnlocked(tenant, type, id, QString(), operation, QJsonObject{{"id", id}});
        // Opens the database file by its path, next to the store's own connection. The highest id
        // is the entry just queued, because nothing else writes between the two statements.
        RawSqlite raw(files.dbPath());
        const qint64 row = raw.scalar(QStringLiteral("SELECT MAX(id) FROM sync_outbox;")).toLongLong();
        // The entry starts out pending, so another status is written over it directly in the file,
        // bypassing the store. With one entry present, queueing a "synced" one yields row 2 and an
        // UPDATE for id 2. A page that is already built shows this only after a refresh.
        if (status != QLatin1String("pending"))
            raw.exec(QStringLiteral("UPDATE sync_outbox SET status = '%1' WHERE id = %2;").arg(status).arg(row));
        return row;
    }

    // Declared first so that it is destroyed last: the client, the engine and the page all point
    // into this store.
    StoreFixture files;
    std::unique_ptr<ApiClient> api;
    std::unique_ptr<SyncEngine> engine;
    std::unique_ptr<SyncVaultPage> pagePtr;
};

// Joins the non-empty label texts below the chip with a bar. A label without text is skipped, so a
// chip with one wording gives just "Synced", while a second wording would give "Synced|..." and
// fail an exact comparison.
QString chipText(QWidget* chip)
{
    QStringList texts;
    for (QLabel* l : chip->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            texts << l->text();
    return texts.join(u'|');
}

// Gathers the style sheets of the chip's descendants, not of the chip widget itself, because
// findChildren leaves out the object it is called on. Callers search the joined text, so it
// doesn't matter which child carries the colour.
QString chipStyle(QWidget* chip)
{
    QStringList sheets;
    for (QWidget* w : chip->findChildren<QWidget*>())
        sheets << w->styleSheet();
    return sheets.join(u'|');
}

// Counts the statements the store runs whose text holds a part.
struct StatementCount
{
    // Matched byte for byte, case included, against the SQL text. It has to be a fragment that
    // occurs only in the statement being counted.
    QByteArray part;
    int count = 0;
    // Static, because SQLite takes a plain function pointer; the counter comes back through the
    // context pointer given to sqlite3_trace_v2. With the SQLITE_TRACE_STMT mask the third
    // argument is the prepared statement that is about to run.
    static int onTrace(unsigned, void* self, void* stmt, void*)
    {
        auto* c = static_cast<StatementCount*>(self);
        // sqlite3_sql gives the text as it was prepared, with parameters unexpanded, so bound
        // values can't cause a match. The pointer is tested before a QByteArray is made from it.
        if (const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)); sql && QByteArray(sql).contains(c->part))
            ++c->count;
        return 0;
    }
};

} // namespace

// Tests that need a store build their own SyncPageFixture, so entries and settings of one can't
// reach the next. A slot ending in _data supplies the rows, and Qt Test runs the slot of the same
// name once for each. Widgets are mostly reached through SyncVaultPageTestAccess and the results
// read from their texts.
class TstSyncVaultPage : public QObject
{
    Q_OBJECT

private slots:
    // With no entries the stack has to switch to its empty state instead of showing a bare table.
    void emptyOutbox()
    {
        SyncPageFixture f;
        QVERIFY(f.open());
        SyncVaultPageTestAccess a(f.page());
        QCOMPARE(a.table()->rowCount(), 0);
        QCOMPARE(a.stack()->currentWidget(), static_cast<QWidget*>(a.stack()->emptyStateWidget()));
        // Only the end of the strip is compared, since the last sync time stands before the
        // separator. Zero takes the plural wording.
        QVERIFY(a.infoStrip()->text().endsWith(QStringLiteral("  \u00B7  0 items waiting to sync")));
        QCOMPARE(a.value(AutoSave)->text(), QStringLiteral("Active"));
    }

    // One and two are the values on either side of the change from "item" to "items".
    void pendingCount_data()
    {
        QTest::addColumn<int>("pending");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1 << "1 item waiting to sync";
        QTest::newRow("two") << 2 << "2 items waiting to sync";
    }
    // The strip and the table count different things: the strip takes this tenant's pending
    // entries, the table lists this tenant's entries of any status. For the row "two", four
    // entries are queued, the strip says 2 and the table has 3 rows.
    void pendingCount()
    {
        QFETCH(int, pending);
        QFETCH(QString, text);
        SyncPageFixture f;
        QVERIFY(f.open());
        for (int i = 0; i < pending; ++i)
            f.queue("document", "create");
        f.queue("document", "create", "synced");           // sent already
        f.queue("customer", "upsert", "pending", "other"); // another business's
        SyncVaultPageTestAccess a(f.page());
        QVERIFY2(a.infoStrip()->text().endsWith(QStringLiteral("  \u00B7  ") + text), qPrintable(a.infoStrip()->text()));
        // The extra row is the synced entry; the other tenant's entry appears nowhere.
        QCOMPARE(a.table()->rowCount(), pending + 1);
        QCOMPARE(a.stack()->currentWidget(), static_cast<QWidget*>(a.table()));
    }

    void recoveryPoints_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "0 copies";
        QTest::newRow("one") << 1 << "1 copy";
        QTest::newRow("three") << 3 << "3 copies";
    }
    // The number of copies is set up in the store before the page exists, so the card has to read
    // it from there.
    void recoveryPoints()
    {
        QFETCH(int, points);
        QFETCH(QString, text);
        SyncPageFixture f;
        QVERIFY(f.open());
        // Opening the store already leaves a copy in slot 1. Clearing the three slots makes the
        // count start from zero; otherwise the row "none" would show one copy.
        for (int n = 1; n <= 3; ++n)
            QFile::remove(f.files.snapshotPath(n));
        for (int n = 0; n < points; ++n)
            QVERIFY(f.store().createHotSnapshot());
        SyncVaultPageTestAccess a(f.page());
        QCOMPARE(a.value(RecoveryPoints)->text(), text);
    }

    // The time is stored in UTC but shown in local time. The expected text goes through the same
    // conversion, so the row holds in any time zone: 17:45 UTC is shown as 20:45 on a computer at
    // UTC+3.
    void lastSync_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        const QDateTime at(QDate(2026, 3, 9), QTime(17, 45), Qt::UTC);
        QTest::newRow("none") << "" << "Not synced yet";
        QTest::newRow("not a time") << "yesterday" << "Not synced yet";
        QTest::newRow("a time") << at.toString(Qt::ISODateWithMs)
                                << at.toLocalTime().toString(QStringLiteral("dd MMM yyyy, HH:mm"));
    }
    void lastSync()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        SyncPageFixture f;
        QVERIFY(f.open());
        // For the empty row nothing is written, so that case covers a missing key and not an empty
        // value.
        if (!stored.isEmpty())
            QVERIFY(f.store().setSecret(QStringLiteral("last_sync_at:") + kSyncTenant, stored));
        SyncVaultPageTestAccess a(f.page());
        // The separator after the time is part of the match, so extra text behind the expected
        // wording would fail too.
        QVERIFY2(a.infoStrip()->text().contains(QStringLiteral("Last cloud sync: ") + shown + QStringLiteral("  \u00B7  ")),
                 qPrintable(a.infoStrip()->text()));
    }

    // Five engine states come down to three wordings: with no cloud session, Ready and Paused read
    // the same as Offline.
    void cloudSyncValue_data()
    {
        QTest::addColumn<SyncEngine::State>("state");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ready") << SyncEngine::State::Ready << "Offline Mode";
        QTest::newRow("syncing") << SyncEngine::State::Syncing << "Syncing...";
        QTest::newRow("synced") << SyncEngine::State::Synced << "Up to date";
        QTest::newRow("offline") << SyncEngine::State::Offline << "Offline Mode";
        QTest::newRow("paused") << SyncEngine::State::Paused << "Offline Mode";
    }
    void cloudSyncValue()
    {
        QFETCH(SyncEngine::State, state);
        QFETCH(QString, shown);
        SyncPageFixture f;
        QVERIFY(f.open());
        SyncVaultPageTestAccess a(f.page());
        // Passing through Syncing first makes the next call a real change whatever state the
        // engine started in. Settling in between lets the page show Syncing before the tested
        // state arrives, instead of merging both into one update.
        f.engine->setState(SyncEngine::State::Syncing, QString());
        f.settle();
        f.engine->setState(state, QString());
        f.settle();
        QCOMPARE(a.value(CloudSync)->text(), shown);
    }

    // The last two rows cover the fallback. "Document" with a capital shows that the match is
    // case-sensitive, and "journal_entry" is a type without a label of its own; both read
    // "Workspace Record".
    void activityLabels_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("label");
        const char* rows[][2] = {{"document", "Sale / Invoice"},
                                 {"inventory_item", "Product"},
                                 {"inventory_category", "Product Category"},
                                 {"customer", "Customer"},
                                 {"staff_member", "Team Member"},
                                 {"department", "Department"},
                                 {"position", "Role"},
                                 {"attendance", "Shift Clock-In / Out"},
                                 {"z_report", "Fiscal Z-Report Closure"},
                                 {"role", "Security Role"},
                                 {"task", "Team Task"},
                                 {"payroll", "Salary Payment"},
                                 {"Document", "Workspace Record"},
                                 {"journal_entry", "Workspace Record"}};
        for (const auto& r : rows)
            QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]);
    }
    // The label comes from a static function, so no store or page is needed.
    void activityLabels()
    {
        QFETCH(QString, type);
        QFETCH(QString, label);
        QCOMPARE(SyncVaultPage::activityLabel(type), label);
    }

    // The last row covers both fallbacks at once: an unlisted operation reads "Saved", and an
    // unlisted status is shown like a pending one, in wording and in colour.
    void actionsAndChips_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("colour");
        QTest::newRow("created, synced") << "create" << "Created" << "synced" << "Synced" << "#059669";
        QTest::newRow("updated, pending") << "upsert" << "Updated" << "pending" << "Waiting for internet" << "#D97706";
        QTest::newRow("removed, failed") << "delete" << "Removed" << "failed" << "Sync failed" << "#DC2626";
        QTest::newRow("other, unknown status") << "merge" << "Saved" << "queued" << "Waiting for internet" << "#D97706";
    }
    // One entry gives one table row. Its type, action and last column are ordinary items, while
    // the status in column 2 is a widget set into the cell.
    void actionsAndChips()
    {
        QFETCH(QString, operation);
        QFETCH(QString, action);
        QFETCH(QString, status);
        QFETCH(QString, chip);
        QFETCH(QString, colour);
        SyncPageFixture f;
        QVERIFY(f.open());
        f.queue("document", operation, status);
        SyncVaultPageTestAccess a(f.page());
        QCOMPARE(a.table()->rowCount(), 1);
        QCOMPARE(a.table()->item(0, 0)->text(), QStringLiteral("Sale / Invoice"));
        QCOMPARE(a.table()->item(0, 0)->font().weight(), QFont::DemiBold);
        QCOMPARE(a.table()->item(0, 1)->text(), action);
        // cellWidget returns null when a cell holds only an item, so the pointer is checked before
        // the chip helpers walk its children.
        QWidget* cell = a.table()->cellWidget(0, 2);
        QVERIFY(cell);
        QCOMPARE(chipText(cell), chip);
        QVERIFY(chipStyle(cell).contains(colour));
        // The failed chip's translucent background is another red (239, 68, 68) than its #DC2626,
        // so the colour check above would not notice if it were missing.
        if (status == QLatin1String("failed"))
            QVERIFY(chipStyle(cell).contains(QStringLiteral("rgba(239, 68, 68, 0.15)")));
        QVERIFY(!a.table()->item(0, 3)->text().isEmpty());
    }

    // Follows one entry on a page that is already built: a refresh has to replace the old chip,
    // and after a new entry is added each chip has to stay with its own entry.
    void chipFollowsTheStatus()
    {
        SyncPageFixture f;
        QVERIFY(f.open());
        const qint64 first = f.queue("document", "create");
        SyncVaultPageTestAccess a(f.page());
        QCOMPARE(chipText(a.table()->cellWidget(0, 2)), QStringLiteral("Waiting for internet"));
        // Uses the row id that queue() returned, so exactly this entry changes.
        QVERIFY(f.store().markOutboxSynced(first));
        f.page().refresh();
        QCOMPARE(chipText(a.table()->cellWidget(0, 2)), QStringLiteral("Synced"));
        // The newer entry takes row 0 and pushes the synced one down to row 1. Chips left at their
        // old positions would show up here as swapped texts.
        f.queue("customer", "upsert");
        f.page().refresh();
        QCOMPARE(a.table()->rowCount(), 2);
        QCOMPARE(chipText(a.table()->cellWidget(0, 2)), QStringLiteral("Waiting for internet"));
        QCOMPARE(chipText(a.table()->cellWidget(1, 2)), QStringLiteral("Synced"));
    }

    // The table stops at 200 rows, but the strip counts all 205 pending entries, so its number
    // can't be taken from the table. The last one queued, i = 204, is the only payroll entry;
    // finding it in row 0 proves that the oldest entries are the ones cut off.
    void newestFirstAndBounded()
    {
        SyncPageFixture f;
        QVERIFY(f.open());
        for (int i = 0; i < 205; ++i)
            f.queue(i == 204 ? "payroll" : "document", "create");
        SyncVaultPageTestAccess a(f.page());
        QCOMPARE(a.table()->rowCount(), 200);
        QCOMPARE(a.table()->item(0, 0)->text(), QStringLiteral("Salary Payment"));
        QVERIFY(a.infoStrip()->text().endsWith(QStringLiteral("205 items waiting to sync")));
    }

    // The numbers are access levels: 0 hidden, 1 view only, 2 full. In an expected value the first
    // digit is visibility and the second the enabled state; a single digit leaves the enabled
    // state unchecked. "Restore=10" is thus shown but greyed out.
    void roles_data()
    {
        QTest::addColumn<int>("cloud");
        QTest::addColumn<int>("monitor");
        QTest::addColumn<int>("backups");
        // controls as name=shown/enabled ("1"/"0")
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("all full") << 2 << 2 << 2
                                  << QStringList{"Sync=11", "Pair Phone=11", "Health=11", "Snapshot=01", "Save .bkp=11",
                                                 "Restore=11", "Choose Folder=11", "schedule=11", "Z-report box=11",
                                                 "exit box=11", "Backup Password=11", "Backup Now=11",
                                                 "Cloud Backups=11", "Upload Now=11"};
        // View only blocks what changes settings or data, such as Sync, Restore and the schedule,
        // but still allows Health, Save .bkp, Backup Now and Upload Now.
        QTest::newRow("all view only") << 1 << 1 << 1
                                       << QStringList{"Sync=10", "Pair Phone=11", "Health=11", "Snapshot=00",
                                                      "Save .bkp=11", "Restore=10", "Choose Folder=10", "schedule=10",
                                                      "Z-report box=10", "exit box=10", "Backup Password=10",
                                                      "Backup Now=11", "Cloud Backups=11", "Upload Now=11"};
        // Hiding is not uniform: Sync and Restore disappear, while Choose Folder and the backup
        // buttons stay in view but disabled. The cloud refresh and the auto-upload box keep
        // working.
        QTest::newRow("all hidden") << 0 << 0 << 0
                                    << QStringList{"Sync=00", "Pair Phone=0", "Health=0", "Snapshot=00", "Save .bkp=0",
                                                   "Restore=00", "Choose Folder=10", "Backup Now=10",
                                                   "Cloud Backups=10", "Upload Now=10", "cloud refresh=11",
                                                   "auto-upload box=11"};
    }
    void roles()
    {
        QFETCH(int, cloud);
        QFETCH(int, monitor);
        QFETCH(int, backups);
        QFETCH(QStringList, expected);
        SyncPageFixture f;
        QVERIFY(f.open());
        // A vault this run may reach (on this computer; nothing listens there) and a Safe Folder
        // chosen: the rights alone decide.
        QVERIFY(f.store().setSecret(QStringLiteral("cloud_backup_base_url"), QStringLiteral("http://127.0.0.1:9")));
        QVERIFY(f.store().setSecret(QStringLiteral("backup_safe_dir"), QStringLiteral("/media/usb/Backups")));
        // The settings above are written while the owner is still signed in. The operator changes
        // before the page is created, so the page is built under the rights being tested.
        QVERIFY(ShopOperators::operateAs(f.store(), kSyncTenant,
                                         {{QStringLiteral("sync.cloud"), AccessLevel(cloud)},
                                          {QStringLiteral("sync.monitor"), AccessLevel(monitor)},
                                          {QStringLiteral("sync.backups"), AccessLevel(backups)}}));
        SyncVaultPage& page = f.page();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        SyncVaultPageTestAccess a(page);
        for (const QString& e : expected) {
            // Splits at the equals sign: "Z-report box=11" gives the name "Z-report box" and the
            // wanted state "11".
            const QString name = e.section(u'=', 0, 0);
            const QString want = e.section(u'=', 1);
            QWidget* w = a.control(name);
            QVERIFY2(w, qPrintable(name));
            // isVisibleTo asks whether the control would show whenever the page does, so one
            // scrolled out of view still counts as shown.
            QCOMPARE(QString::number(w->isVisibleTo(&page)) + (want.size() > 1 ? QString::number(w->isEnabled()) : QString()),
                     want);
        }
        // A check box's wrapping text goes with it, and clicking the text toggles only a box that may change.
        for (const char* name : {"Z-report box", "exit box"}) {
            // The wrapping text is a separate label under the same parent as the box, so neither
            // its greying nor its clicks come with the check box by themselves.
            auto* box = static_cast<QCheckBox*>(a.control(QLatin1String(name)));
            auto* text = box->parentWidget()->findChild<QLabel*>();
            QVERIFY(text);
            QCOMPARE(text->isEnabled(), box->isEnabled());
            // The expected result depends on the box: enabled, one click on the text flips it;
            // disabled, it keeps its state.
            const bool before = box->isChecked();
            QTest::mouseClick(text, Qt::LeftButton);
            QCOMPARE(box->isChecked(), box->isEnabled() ? !before : before);
        }
    }

    // The cards do what their buttons may do, and nothing where the buttons may not.
    void cardsFollowTheButtons_data()
    {
        // Only the sync.cloud level varies, and each card answers to it differently: cloud sync
        // and recovery point need full access, the health check is content with view only, and the
        // auto-save card answers even when the right is hidden.
        QTest::addColumn<int>("cloud");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("toast"); // "" for none
        QTest::addColumn<int>("pointsAdded");
        QTest::newRow("cloud sync, full") << 2 << int(CloudSync) << "Sync started" << 0;
        QTest::newRow("cloud sync, view only") << 1 << int(CloudSync) << "" << 0;
        QTest::newRow("recovery point, full") << 2 << int(RecoveryPoints) << "Recovery point saved" << 1;
        QTest::newRow("recovery point, view only") << 1 << int(RecoveryPoints) << "" << 0;
        QTest::newRow("data health, view only") << 1 << int(DataHealth) << "Data health check passed" << 0;
        QTest::newRow("data health, hidden") << 0 << int(DataHealth) << "" << 0;
        QTest::newRow("auto-save") << 0 << int(AutoSave) << "Instant Local Auto-Save Active" << 0;
    }
    void cardsFollowTheButtons()
    {
        QFETCH(int, cloud);
        QFETCH(int, card);
        QFETCH(QString, toast);
        QFETCH(int, pointsAdded);
        SyncPageFixture f;
        QVERIFY(f.open());
        QVERIFY(QFile::remove(f.files.snapshotPath(1))); // room for one more
        // Comes before the page is built, so the cards get this operator's rights from the start.
        QVERIFY(ShopOperators::operateAs(f.store(), kSyncTenant, {{QStringLiteral("sync.cloud"), AccessLevel(cloud)}}));
        SyncVaultPage& page = f.page();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        SyncVaultPageTestAccess a(page);
        // Read after the page is shown and before the click, so the difference at the end is the
        // click's doing alone.
        const int before = f.store().lastCheckedHealth().snapshot_count;
        // Removes earlier toasts, so the first one found later belongs to this click.
        clearToastsOn(&page);
        QTest::mouseClick(a.card(card), Qt::LeftButton);
        f.settle();
        const QStringList toasts = toastTextsOn(&page);
        // Only the title is compared. No toast at all becomes an empty string, which is how the
        // rows write "none".
        QCOMPARE(toasts.isEmpty() ? QString() : toasts.first(), toast);
        QCOMPARE(f.store().lastCheckedHealth().snapshot_count - before, pointsAdded);
    }

    // Covers values that can't be used as stored. A schedule that isn't one of the choices falls
    // back to Disabled, even one too large for 32 bits. Retention below 3 or not a number becomes
    // 3, while a missing one means 30. The folder is trimmed, but a password of one space counts
    // as set.
    void storedSettings_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // "-" for none
        QTest::addColumn<QString>("shown");
        QTest::newRow("schedule 7200") << "backup_schedule_seconds" << "7200" << "Disabled (Manual / Event Only)";
        QTest::newRow("schedule 14400") << "backup_schedule_seconds" << "14400" << "Every 4 Hours";
        QTest::newRow("schedule beyond 32 bits") << "backup_schedule_seconds" << "4294970000"
                                                 << "Disabled (Manual / Event Only)";
        QTest::newRow("retention 1") << "backup_local_retention" << "1" << "Keeps latest 3 encrypted";
        QTest::newRow("retention abc") << "backup_local_retention" << "abc" << "Keeps latest 3 encrypted";
        QTest::newRow("retention 2") << "backup_local_retention" << "2" << "Keeps latest 3 encrypted";
        QTest::newRow("retention 45") << "backup_local_retention" << "45" << "Keeps latest 45 encrypted";
        QTest::newRow("retention default") << "backup_local_retention" << "-" << "Keeps latest 30 encrypted";
        QTest::newRow("folder of spaces") << "backup_safe_dir" << "   " << "Not set yet \u2014 click 'Choose Folder...'";
        QTest::newRow("folder") << "backup_safe_dir" << " /media/usb/Backups " << "/media/usb/Backups";
        QTest::newRow("password") << "backup_passphrase" << " " << "\u2713 Portable Recovery Password Set";
        QTest::newRow("no password") << "backup_passphrase" << "" << "\u26A0 Local-PC Encryption Key Active";
        // Only the beginning of the line is expected, since the time that follows depends on the
        // computer's time zone. An epoch of 0 counts as no backup.
        QTest::newRow("last backup") << "backup_last_local_epoch" << "1773100800" << "Last safe-folder backup: ";
        QTest::newRow("no last backup") << "backup_last_local_epoch" << "0" << "No automated safe-folder backup run yet";
    }
    void storedSettings()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        SyncPageFixture f;
        QVERIFY(f.open());
        if (value != QLatin1String("-"))
            QVERIFY(f.store().setSecret(key, value));
        SyncVaultPageTestAccess a(f.page());
        // The log is cleared once the page exists, so it holds only what the refresh below does.
        // Filling a control emits its change signal, and a handler that took this for a user's
        // choice would write a setting and appear in the log.
        CallLog::clear();
        f.page().refresh();
        QCOMPARE(CallLog::all(), QStringList()); // loading the controls stored nothing
        if (key == QLatin1String("backup_schedule_seconds")) {
            QCOMPARE(a.schedule()->currentText(), shown);
            // A schedule the list doesn't offer is shown as Disabled, yet the stored 7200 has to
            // survive being displayed.
            QCOMPARE(f.store().getSecret(key, QString()), value);
        } else if (key == QLatin1String("backup_safe_dir")) {
            QVERIFY2(a.folderLine()->text().startsWith(shown), qPrintable(a.folderLine()->text()));
            // A folder of spaces counts as no folder, so Open has nothing to open and is disabled.
            QCOMPARE(a.control("Open")->isEnabled(), !value.trimmed().isEmpty());
        } else if (key == QLatin1String("backup_passphrase")) {
            QVERIFY(a.passphraseStatus()->text().startsWith(shown));
        } else {
            // Retention and the last backup share one line, so the text is searched anywhere in
            // it.
            QVERIFY2(a.lastBackupLine()->text().contains(shown), qPrintable(a.lastBackupLine()->text()));
        }
    }

    // An automatic backup goes to the Safe Folder: without one both choices show off, cannot be
    // ticked and say why, and the shop's stored choices are kept for when a folder is chosen.
    void automaticBackupsNeedAFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("no folder") << "";
        QTest::newRow("a folder of spaces") << "   ";
        QTest::newRow("a folder") << "/media/usb/Backups";
    }
    void automaticBackupsNeedAFolder()
    {
        QFETCH(QString, folder);
        SyncPageFixture f;
        QVERIFY(f.open());
        // Stores the exit choice as on, so a box shown unticked can come only from the missing
        // folder.
        QVERIFY(f.store().setSecret(QStringLiteral("backup_on_exit"), QStringLiteral("1")));
        if (!folder.isEmpty())
            QVERIFY(f.store().setSecret(QStringLiteral("backup_safe_dir"), folder));
        SyncVaultPage& page = f.page();
        SyncVaultPageTestAccess a(page);
        page.refresh();
        // Blank and missing folders are treated alike, so one flag gives the expected state of
        // both boxes. The tooltip runs the other way: it is filled only when the box is blocked.
        const bool chosen = !folder.trimmed().isEmpty();
        for (const char* name : {"Z-report box", "exit box"}) {
            auto* box = static_cast<QCheckBox*>(a.control(QLatin1String(name)));
            QCOMPARE(box->isChecked(), chosen); // the Z-report's unset choice is on, the exit's stored on
            QCOMPARE(box->isEnabled(), chosen);
            QCOMPARE(box->toolTip().isEmpty(), chosen);
        }
        QCOMPARE(f.store().getSecret(QStringLiteral("backup_on_exit"), QString()), QStringLiteral("1"));
        // The default "-" comes back only if the key was never written, which proves that showing
        // the box unticked did not store a 0.
        QCOMPARE(f.store().getSecret(QStringLiteral("backup_on_zreport"), QStringLiteral("-")), QStringLiteral("-"));
    }

    // Records the loading flag at the very moment the schedule changes, first by a refresh and
    // then as a user would do it. The flag is what lets the change handler tell the two apart.
    void settingsLoadingOnlyWhileFilling()
    {
        SyncPageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().setSecret(QStringLiteral("backup_schedule_seconds"), QStringLiteral("86400")));
        QVERIFY(f.store().setSecret(QStringLiteral("backup_on_exit"), QStringLiteral("1")));
        QVERIFY(f.store().setSecret(QStringLiteral("backup_safe_dir"), QStringLiteral("/media/usb/Backups")));
        SyncVaultPage& page = f.page();
        SyncVaultPageTestAccess a(page);
        QList<bool> seen;
        // Connected after the controls exist and the 86400 loaded from the store, so the first
        // fill isn't recorded.
        connect(a.schedule(), &QComboBox::currentIndexChanged, this, [&] { seen << a.settingsLoading(); });
        // Has to differ from the value already shown: a combo box emits currentIndexChanged only
        // on a real change, and with the same value the list would stay empty.
        QVERIFY(f.store().setSecret(QStringLiteral("backup_schedule_seconds"), QStringLiteral("3600")));
        page.refresh();
        QCOMPARE(seen, QList<bool>{true});
        QVERIFY(!a.settingsLoading());
        QVERIFY(static_cast<QCheckBox*>(a.control("exit box"))->isChecked());
        QVERIFY(static_cast<QCheckBox*>(a.control("Z-report box"))->isChecked()); // unset: "1"
        QCOMPARE(f.store().getSecret(QStringLiteral("backup_schedule_seconds"), QString()), QStringLiteral("3600"));
        clearToastsOn(&page);
        // Index 3 is the daily choice. setCurrentIndex emits the same signal as a user's pick, but
        // with the flag now off, so the handler stores 86400 and reports it.
        a.schedule()->setCurrentIndex(3); // the user's own change reaches its handler
        QCOMPARE(seen, (QList<bool>{true, false}));
        QCOMPARE(f.store().getSecret(QStringLiteral("backup_schedule_seconds"), QString()), QStringLiteral("86400"));
        QCOMPARE(toastTextsOn(&page), (QStringList{"Backup Schedule Saved", "Daily (Every 24 Hours)"}));
    }

    void healthCheckPasses()
    {
        SyncPageFixture f;
        QVERIFY(f.open());
        SyncVaultPage& page = f.page();
        page.show();
        SyncVaultPageTestAccess a(page);
        clearToastsOn(&page);
        // The check runs inside click(), so its toast and the new card value can be read straight
        // away without settling.
        static_cast<QPushButton*>(a.control("Health"))->click();
        QCOMPARE(toastTextsOn(&page),
                 (QStringList{"Data health check passed", "All sales, products, and records are healthy."}));
        QVERIFY(!newestToastIsWarningOn(&page));
        QCOMPARE(a.value(DataHealth)->text(), QStringLiteral("Healthy"));
        QVERIFY(a.value(DataHealth)->styleSheet().contains(QStringLiteral("#10B981")));
    }

    void damagedStoreNeedsCheck()
    {
        SyncPageFixture f;
        QVERIFY(f.open());
        // Puts an entry into the outbox before the damage, so the index has a row it can be
        // missing.
        f.queue("document", "create");
        SyncVaultPage& page = f.page();
        page.show();
        SyncVaultPageTestAccess a(page);
        // The damage is done in the file, without telling the store; only an integrity check can
        // find it.
        QVERIFY(StoreFiles::damageOutboxIndex(f.files.dbPath()));
        page.refresh();
        QCOMPARE(a.value(DataHealth)->text(), QStringLiteral("Healthy")); // a refresh runs no check
        QString title;
        QString text;
        // Has to be armed before the click. The message box runs its own event loop inside
        // click(), which returns only once the box is closed; accepting it here lets the test go
        // on, with the texts copied out while the box still exists.
        whenModalShows<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        static_cast<QPushButton*>(a.control("Health"))->click();
        QCOMPARE(title, QStringLiteral("Data Health Check"));
        // The message has to pass on SQLite's own finding with the index name, not just say that
        // something is wrong.
        QVERIFY2(text.contains(QStringLiteral("missing from index idx_outbox_pending")), qPrintable(text));
        QCOMPARE(a.value(DataHealth)->text(), QStringLiteral("Needs Check"));
        QVERIFY(a.value(DataHealth)->styleSheet().contains(QStringLiteral("color: #EF4444")));
    }

    // Takes one recovery point that works and one that can't be written, and checks that the
    // failure is reported as a warning.
    void recoveryPoint()
    {
        SyncPageFixture f;
        QVERIFY(f.open());
        SyncVaultPage& page = f.page();
        page.show();
        SyncVaultPageTestAccess a(page);
        QCOMPARE(a.value(RecoveryPoints)->text(), QStringLiteral("1 copy"));
        clearToastsOn(&page);
        page.takeSnapshotNow();
        QCOMPARE(a.value(RecoveryPoints)->text(), QStringLiteral("2 copies"));
        QCOMPARE(toastTextsOn(&page), (QStringList{"Recovery point saved", "Created a fresh local recovery copy."}));

        // A folder where the new copy's part file belongs: the copy cannot be written.
        const QString blocker = f.files.snapshotPath(1) + QStringLiteral(".tmp");
        // The inner folder makes the blocker non-empty, so a plain delete can't clear it out of
        // the way of the part file.
        QVERIFY(QDir().mkpath(blocker + QStringLiteral("/inside")));
        clearToastsOn(&page);
        page.takeSnapshotNow();
        QCOMPARE(toastTextsOn(&page), (QStringList{"Recovery point not saved", "The local recovery copy could not be written."}));
        QVERIFY(newestToastIsWarningOn(&page));
    }

    // Signing in builds the page without showing it: until it first shows (or is first used) it
    // reads nothing, however busy the store, and then it is whole at once.
    void unshownPageReadsNothing()
    {
        SyncPageFixture f;
        QVERIFY(f.open());
        f.queue("document", "create");
        // This fragment belongs to the query that fills the activity table. A refresh runs it
        // once, so its count is the number of refreshes.
        StatementCount reads{"ORDER BY id DESC LIMIT 200"};
        sqlite3* c = VaultDatabaseTestAccess::connection(f.store());
        // Installed before the page is created, so reads made during construction would be counted
        // too.
        sqlite3_trace_v2(c, SQLITE_TRACE_STMT, &StatementCount::onTrace, &reads);
        SyncVaultPage& page = f.page();
        // Neither the ten store signals nor the engine's change may cause a read or build the
        // table while the page has not been shown.
        for (int i = 0; i < 10; ++i)
            emit f.store().dataChanged();
        f.engine->setState(SyncEngine::State::Offline, QString());
        f.settle();
        QCOMPARE(reads.count, 0);
        QVERIFY(page.findChildren<QTableWidget*>().isEmpty());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The first show builds the page and fills it with a single read; the signals that arrived
        // earlier must not add further ones.
        QCOMPARE(reads.count, 1);
        auto* table = page.findChild<QTableWidget*>();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 1);
        emit f.store().dataChanged(); // built, it follows the store again
        f.settle();
        // Stops the tracing before the count is compared and before the counter goes out of scope.
        sqlite3_trace_v2(c, 0, nullptr, nullptr);
        QCOMPARE(reads.count, 2);
    }

    void burstGivesOneRefreshWithoutCheck()
    {
        SyncPageFixture f;
        QVERIFY(f.open());
        SyncVaultPage& page = f.page();
        // An unbuilt page ignores signals, so without this first use the burst would count 0 for
        // the wrong reason.
        page.refresh(); // its first use builds it
        f.settle();
        StatementCount refreshes{"ORDER BY id DESC LIMIT 200"};
        StatementCount checks{"integrity_check"};
        sqlite3* c = VaultDatabaseTestAccess::connection(f.store());
        sqlite3_trace_v2(c, SQLITE_TRACE_STMT, &StatementCount::onTrace, &refreshes);
        // Sends 1000 data changes plus, at i = 0, 100, ... 900, ten permission changes and ten
        // engine states. Signals from all three sources have to end in one shared refresh, not one
        // for each source.
        for (int i = 0; i < 1000; ++i) {
            emit f.store().dataChanged();
            if (i % 100 == 0) {
                emit f.store().permissionsChanged();
                f.engine->setState(SyncEngine::State::Offline, QString());
            }
        }
        QCOMPARE(refreshes.count, 0); // nothing in the same turn
        f.settle();
        QCOMPARE(refreshes.count, 1);
        // SQLite keeps one trace callback per connection, so this replaces the refresh counter. A
        // direct refresh and a signalled one then both run under the integrity check counter.
        sqlite3_trace_v2(c, SQLITE_TRACE_STMT, &StatementCount::onTrace, &checks);
        page.refresh();
        emit f.store().dataChanged();
        f.settle();
        sqlite3_trace_v2(c, 0, nullptr, nullptr);
        QCOMPARE(checks.count, 0);
    }

    // Fills the table with 30 entries, ten synced and twenty pending, so chips of different widths
    // are present, and then narrows the page step by step.
    void neverScrollsSideways()
    {
        SyncPageFixture f;
        QVERIFY(f.open());
        for (int i = 0; i < 30; ++i)
            f.queue("document", "create", i % 3 == 0 ? "synced" : "pending");
        SyncVaultPage& page = f.page();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* scroll = page.findChild<QScrollArea*>();
        QVERIFY(scroll);
        for (int width : {1280, 1000, 800, 640, 480}) {
            page.resize(width, 700);
            f.settle();
            // Makes sure the page really became this narrow. If its minimum size held it wider,
            // the checks below would pass without testing the width.
            QCOMPARE(page.width(), width);
            QVERIFY2(!scroll->horizontalScrollBar()->isVisible(), qPrintable(QString::number(width)));
            // Equal widths show that the content was laid out to fit; a hidden scroll bar alone
            // would not reveal content cut off at the edge.
            QCOMPARE(scroll->widget()->width(), scroll->viewport()->width());
        }
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
ZUVENIKA_TEST_MAIN(TstSyncVaultPage)
#include "tst_syncvaultpage.moc"
