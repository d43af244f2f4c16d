// The owner's security audit log viewer: who may open it, the chain pill, the search and the
// severity filter, the newest 350 of a longer log, and the forensic PDF read back (broken chain,
// text printed as written, a failed write that keeps the older file).
#include "TestRegistry.h"
#include "FileSizeLimit.h"
#include "ModalDriver.h"
#include "OutputReaders.h"
#include "PageFixture.h"
#include "RawSqlite.h"
#include "RecordingUrlHandler.h"
#include "ReportFileAnswer.h"
#include "ReportsPageTestAccess.h"
#include "ToastReader.h"

#include "pages/reports/ReportsPage.h"
#include "pages/reports/SecurityAuditLogDialog.h"
#include "store/settings/UserProfile.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace zuvenika {

using namespace zuvenika::test;

namespace {

// The fixture's shop, the appended events and the log read back share this id, so the seeded rows
// belong to the tenant whose log the viewer opens.
const QString kAuditTenant = QStringLiteral("tenant-audit");

// The fields keep the order in which appendSecurityAuditEvent takes them after the tenant, and
// seedKinds passes them on as they stand.
struct AuditSeed
{
    // Shown in table column 2. The type differs in each seed, so the tests use it to tell which
    // rows are listed.
    const char* type;
    // The exact spelling decides the filter: "critical", "warning" and "info" are each found by
    // theirs, while "Critical" and "warn" appear only when no severity is chosen.
    const char* severity;
    // Searched as well: the return's "RCP-0042" is what the lower-case "rcp-0042" row looks for.
    const char* summary;
    const char* actor;
};

// One of each kind the filters must tell apart, oldest first.
const AuditSeed kAuditSeeds[] = {
    {"drawer_open", "warning", "Drawer opened without a sale", "Brian Otieno"},
    {"pos_return", "warning", "Returned RCP-0042 for 1,200.00", "Brian Otieno"},
    {"cart_clear", "warn", "Cleared a cart of 3 lines", "Faith Njeri"},
    {"stock_adjust", "Critical", "Reduced Sugar 2kg by 10", "Amina Wanjiru"},
    {"safe_drop", "info", "Dropped 5,000.00 into the safe", "Faith Njeri"},
    {"price_override", "critical", "Sold Rice 5kg below cost", "Brian Otieno"},
};

// Holds the shop whose store the tests write to and the page reads from. open() has to succeed
// before seedKinds() or a page is used; init sees to that for each test.
class AuditFixture : public PageFixture
{
public:
    AuditFixture()
        : PageFixture(kAuditTenant)
    {
    }
    bool open() { return openShop(); }
    bool seedKinds()
    {
        bool ok = true;
        // The append stands to the left of &&, so one failed event does not keep the later ones
        // from being tried, yet the result still ends up false.
        for (const AuditSeed& s : kAuditSeeds)
            ok = store().appendSecurityAuditEvent(kAuditTenant, s.type, s.severity, s.summary, s.actor) && ok;
        return ok;
    }
};

// Opens the viewer from the page, runs body on it, then closes it.
void withViewer(ReportsPage& page, const std::function<void(SecurityAuditLogDialog*)>& body)
{
    // Set only by the handler. Without it, a viewer that never opened would leave the checks in
    // body unrun and the test would pass.
    bool seen = false;
    // The handler has to be in place before the open call below, because seen is checked as soon
    // as that call returns. It captures body and seen by reference, so it must run while this
    // function is still active.
    whenModalShowsWithin<SecurityAuditLogDialog>(&page, [&](SecurityAuditLogDialog* d) {
        seen = true;
        body(d);
        // Closes the viewer even when a comparison in body fails, since by default such a failure
        // returns from body alone and not from this handler.
        d->reject();
    });
    page.openSecurityAuditLogDialog();
    QVERIFY(seen);
}

// Joins the non-empty labels of the pill with '|', so comparing with one plain text also fails if
// a second label or a second pill has text of its own.
QString pillText(QWidget* dialog)
{
    QStringList texts;
    for (QWidget* pill : dialog->findChildren<QWidget*>(QStringLiteral("PillWrap")))
        for (QLabel* l : pill->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                texts << l->text();
    return texts.join(u'|');
}

// The colour each severity the filters know is shown in.
QString auditColourOf(const QString& shownSeverity)
{
    // Expects the upper-case text of the table's severity column, not the spelling held in the
    // store.
    if (shownSeverity == QLatin1String("CRITICAL"))
        return QStringLiteral("#dc2626");
    if (shownSeverity == QLatin1String("WARNING") || shownSeverity == QLatin1String("WARN"))
        return QStringLiteral("#d97706");
    return QStringLiteral("#059669");
}

// Reads the rows from top to bottom, so comparing the result with a list checks the order, newest
// first, as well as the content.
QStringList shownTypes(QTableWidget* table)
{
    QStringList types;
    for (int r = 0; r < table->rowCount(); ++r)
        types << table->item(r, 2)->text();
    return types;
}

} // namespace

// Qt Test calls init and cleanup around each test function and each of its data rows, so no row
// sees another's events. A test seeds the store first, then builds the page over it, opens the
// viewer through withViewer and compares what it shows with the store or with the exported PDF.
class TstSecurityAudit : public QObject
{
    Q_OBJECT

    std::unique_ptr<AuditFixture> f;
    // Shared by the tests of this object and removed with it, so the tests that write here use
    // different file names.
    QTemporaryDir dir;

    // The page works on the shop held by f, so it must be destroyed before cleanup resets f. As a
    // local of the test function, it is.
    std::unique_ptr<ReportsPage> makePage() { return ReportsPageTestAccess::builtPage(&f->whole()); }

private slots:
    void init()
    {
        f = std::make_unique<AuditFixture>();
        QVERIFY(f->open());
    }
    void cleanup() { f.reset(); }

    // Only the owner's session sees the button; another gets the restricted toast and no viewer.
    void onlyTheOwner_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("opens");
        QTest::newRow("owner") << "owner" << true;
        QTest::newRow("manager") << "manager" << false;
        QTest::newRow("cashier") << "cashier" << false;
    }
    void onlyTheOwner()
    {
        QFETCH(QString, role);
        QFETCH(bool, opens);
        UserProfile profile = f->store().userProfile();
        profile.role = role;
        // The role is stored before the page is built, so the page finds it in place when it sets
        // up the button.
        QVERIFY(f->store().saveUserProfile(profile));
        auto page = makePage();
        auto* button = page->findChild<QPushButton*>("ReportAuditButton");
        // The page itself is never shown here; isVisibleTo asks whether the button would appear if
        // it were, where isVisible would be false for the owner too.
        QCOMPARE(button->isVisibleTo(page.get()), opens);
        bool seen = false;
        whenModalShowsWithin<SecurityAuditLogDialog>(page.get(), [&](SecurityAuditLogDialog* d) {
            seen = true;
            d->reject();
        });
        // Called directly and not through the button, so the refusal is tested even for roles
        // whose button is hidden.
        page->openSecurityAuditLogDialog();
        // Leaves time for a viewer to turn up, so that false in seen means none opened and not
        // that the check came too early.
        QTest::qWait(30);
        QCOMPARE(seen, opens);
        const QStringList toasts = toastTextsOn(page.get());
        // One toast yields two strings, its title and its message, hence 2 for a single refusal.
        QCOMPARE(toasts.size(), opens ? 0 : 2);
        if (!opens) {
            QCOMPARE(toasts.first(), QStringLiteral("Restricted action"));
            QVERIFY2(toasts.last().startsWith("The owner's security audit trail (and its PDF) is for the owner only"),
                     qPrintable(toasts.last()));
        }
    }

    void searchAndFilter_data()
    {
        QTest::addColumn<QString>("search");
        // Index into the combo box: 0 leaves the severity open, 1 is critical, 2 warnings, 3
        // informational.
        QTest::addColumn<int>("filter"); // severity filter item
        QTest::addColumn<QStringList>("types"); // newest first
        QTest::newRow("everything") << "" << 0
                                    << QStringList{"price_override", "safe_drop", "stock_adjust", "cart_clear",
                                                   "pos_return", "drawer_open"};
        QTest::newRow("upper-case search") << "DRAWER" << 0 << QStringList{"drawer_open"};
        // The blanks around the name and its case must not matter. Two seeds have this actor, and
        // the later one, safe_drop, comes first.
        QTest::newRow("by actor and detail") << "  faith njeri  " << 0 << QStringList{"safe_drop", "cart_clear"};
        // stock_adjust is missing because its severity is stored as "Critical", with a capital.
        QTest::newRow("critical") << "" << 1 << QStringList{"price_override"};
        // cart_clear is missing because it is stored as "warn" and not "warning".
        QTest::newRow("warnings") << "" << 2 << QStringList{"pos_return", "drawer_open"};
        QTest::newRow("informational") << "" << 3 << QStringList{"safe_drop"};
        // Both conditions apply together: the text picks the return, and its severity "warning"
        // passes filter 2.
        QTest::newRow("search within warnings") << "rcp-0042" << 2 << QStringList{"pos_return"};
        QTest::newRow("nothing matches") << "no such thing" << 0 << QStringList();
    }
    void searchAndFilter()
    {
        QFETCH(QString, search);
        QFETCH(int, filter);
        QFETCH(QStringList, types);
        QVERIFY(f->seedKinds());
        auto page = makePage();
        withViewer(*page, [&](SecurityAuditLogDialog* d) {
            // Search and filter are set on the open viewer and the table is read straight after,
            // so the list has to be refreshed within these calls, without a delay.
            d->findChild<QLineEdit*>("AuditSearch")->setText(search);
            d->findChild<QComboBox*>("AuditSeverity")->setCurrentIndex(filter);
            QCOMPARE(shownTypes(d->findChild<QTableWidget*>("AuditTable")), types);
        });
    }

    // A fragment of a chain hash finds its event; severities are shown in their colours.
    void hashesAndColours()
    {
        QVERIFY(f->seedKinds());
        // Ten is more than the six seeds, so the whole log comes back. It is newest first like the
        // table, which lets events[r] be compared with row r.
        const QList<SecurityAuditEvent> events = f->store().getSecurityAuditLog(kAuditTenant, 10);
        auto page = makePage();
        withViewer(*page, [&](SecurityAuditLogDialog* d) {
            auto* table = d->findChild<QTableWidget*>("AuditTable");
            for (int r = 0; r < table->rowCount(); ++r) {
                const QTableWidgetItem* level = table->item(r, 1);
                const QString expected = table->item(r, 2)->text() == QLatin1String("stock_adjust")
                    ? QStringLiteral("#059669") // "Critical" is no severity the filters know
                    : auditColourOf(level->text());
                QCOMPARE(level->foreground().color().name(), expected);
                QCOMPARE(level->font().weight(), QFont::Bold);
                // Only the first 12 characters of the hash are shown, followed by an ellipsis.
                QCOMPARE(table->item(r, 5)->text(), events[r].chain_hash.left(12) + QStringLiteral("…"));
                // The first 19 characters end at the seconds, dropping fractions and zone, and the
                // T between day and time becomes a space.
                QCOMPARE(table->item(r, 0)->text(), events[r].created_at.left(19).replace(u'T', u' '));
            }
            // Counted from the newest: price_override 0, safe_drop 1, stock_adjust 2, cart_clear
            // 3. The next line guards this index should the seeds be reordered.
            const SecurityAuditEvent& cart = events[3];
            QCOMPARE(cart.event_type, QStringLiteral("cart_clear"));
            // Characters 20 to 29 lie beyond the 12 that the table shows, so a match proves that
            // the search looks at the full hash; the upper case proves that it ignores case.
            d->findChild<QLineEdit*>("AuditSearch")->setText(cart.chain_hash.mid(20, 10).toUpper());
            QCOMPARE(shownTypes(table), QStringList{"cart_clear"});
        });
    }

    void chainAndPdf_data()
    {
        QTest::addColumn<int>("events");
        QTest::addColumn<bool>("tampered");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("status");
        QTest::newRow("no events") << 0 << false << "SHA-256 Chain Verified · 0 Sealed Events" << 0
                                   << "VERIFIED INTACT (0 events)";
        // The pill and the PDF status count the whole log, while the rows stop at 350.
        QTest::newRow("400 events") << 400 << false << "SHA-256 Chain Verified · 400 Sealed Events" << 350
                                    << "VERIFIED INTACT (400 events)";
        // With a broken chain the status counts 0 events, although all 5 rows are still listed.
        QTest::newRow("one row changed") << 5 << true << "ALERT: Audit Hash Chain Mismatch Detected!" << 5
                                         << "MISMATCH ALERT (0 events)";
    }
    // The pill, the table and the PDF: the newest 350 at most, and a broken chain said so.
    void chainAndPdf()
    {
        QFETCH(int, events);
        QFETCH(bool, tampered);
        QFETCH(QString, pill);
        QFETCH(int, rows);
        QFETCH(QString, status);
        VaultCore& db = f->store();
        QVERIFY(db.runAsOneOperation(QString(), [&] {
            // Numbers start at 0, so 400 events run from 0 to 399 and the newest 350 of them are
            // 50 to 399.
            for (int i = 0; i < events; ++i)
                if (!db.appendSecurityAuditEvent(kAuditTenant, QStringLiteral("evt_%1").arg(i, 3, 10, QLatin1Char('0')),
                                                 QStringLiteral("info"), QStringLiteral("Event number %1").arg(i),
                                                 QStringLiteral("Kim & <Jo>")))
                    return false;
            return true;
        }));
        if (tampered) {
            // Changes the oldest event behind the store's back: its actor no longer fits the hash
            // stored with it. This has to happen before the viewer opens, because the pill is read
            // from there.
            RawSqlite raw(f->dbPath());
            QVERIFY(raw.exec("UPDATE security_audit_log SET actor_name = 'Someone else' WHERE id = "
                             "(SELECT MIN(id) FROM security_audit_log)"));
        }
        const QString path = dir.filePath(QStringLiteral("audit-%1.pdf").arg(QTest::currentDataTag()));
        RecordingUrlHandler opened({QStringLiteral("file")});
        auto page = makePage();
        QStringList toast;
        withViewer(*page, [&](SecurityAuditLogDialog* d) {
            QCOMPARE(pillText(d), pill);
            QCOMPARE(d->findChild<QTableWidget*>("AuditTable")->rowCount(), rows);
            // The answer must be ready before the click, which asks for the file name.
            answerFileDialog(path);
            d->findChild<QPushButton*>("PrimaryBtn")->click();
            // Read while the viewer is still open, since the toast sits on the dialog and
            // withViewer closes it next.
            toast = toastTextsOn(d);
        });
        QCOMPARE(toast, (QStringList{"Forensic Audit PDF Exported", path}));
        QCOMPARE(opened.urls().size(), 1);
        QCOMPARE(opened.urls().first().toLocalFile(), path);
        // Line breaks and runs of blanks from the PDF become single blanks, so the searches below
        // do not depend on where the text wraps.
        const QString text = pdfText(path).simplified();
        QVERIFY2(text.contains(QStringLiteral("Duka la Mama — Forensic Security & Anti-Shrinkage Audit Log")),
                 qPrintable(text.left(300)));
        QVERIFY2(text.contains(QStringLiteral("Cryptographic SHA-256 Chain Status: ") + status), qPrintable(text.left(400)));
        QVERIFY(text.contains(QStringLiteral("UTC Timestamp")));
        QCOMPARE(int(text.count(QStringLiteral("Event number "))), rows);
        if (events == 400) {
            QVERIFY(text.contains(QStringLiteral("Event number 399")));
            // The blank after the number ends it, so a longer number that starts with the same
            // digits cannot match. 50 is the oldest event kept and 49 the newest left out.
            QVERIFY(text.contains(QStringLiteral("Event number 50 ")));
            QVERIFY(!text.contains(QStringLiteral("Event number 49 ")));
        }
        // The ampersand and the angle brackets must come out as typed; read as markup, <Jo> would
        // vanish from the text.
        if (rows > 0 && !tampered)
            QVERIFY2(text.contains(QStringLiteral("Kim & <Jo>")), qPrintable(text.left(600)));
    }

    // A write that fails says so, opens nothing and leaves the older file as it was.
    void aFailedPdfKeepsTheOlderFile()
    {
        QVERIFY(f->seedKinds());
        const QString path = dir.filePath(QStringLiteral("older-audit.pdf"));
        // Known content of a known length, so a file that was cut short, emptied or partly
        // overwritten differs in the last comparison.
        const QByteArray older(4096, 'x');
        {
            // The inner block closes the file, which writes out its buffer before the export gets
            // to the same path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(older);
        }
        RecordingUrlHandler opened({QStringLiteral("file")});
        auto page = makePage();
        QStringList toast;
        bool warning = false;
        withViewer(*page, [&](SecurityAuditLogDialog* d) {
            answerFileDialog(path);
            {
                // The limit covers the click alone. It ends with this block, before the toasts are
                // read and the file is opened again.
                FileSizeLimit limit(64);
                d->findChild<QPushButton*>("PrimaryBtn")->click();
            }
            toast = toastTextsOn(d);
            warning = newestToastIsWarningOn(d);
        });
        QCOMPARE(toast, (QStringList{"File not saved", path}));
        QVERIFY(warning);
        QVERIFY(opened.urls().isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), older);
    }
};

ZUVENIKA_TEST_MAIN(TstSecurityAudit)

} // namespace zuvenika

#include "tst_securityaudit.moc"
