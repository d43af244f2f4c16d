// The Tools menu: every entry in order with the separator before the accounting-package entry,
// each opening what it names; the six kept entries shown by the role's rights; the page refreshed
// after the accounting-package dialog closes, whatever its result.
#include "TestRegistry.h"
#include "InventoryFixture.h"
#include "StockDialogDriver.h"

#include "dialogs/QuickBooksImportDialog.h"
#include "pages/inventory/InventoryRegisterList.h"
#include "CallLog.h"

#include <QAction>
#include <QMenu>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

struct Entry
{
    QString text;
    QString shown; // "title:" the window title of the dialog it opens, "call:" the call it records
};

// The page's own entries, each before the list row whose opener it names (none: after every row,
// behind a separator).
struct PageEntry
{
    const char* text;
    const char* shown;
    const char* before;
};
const PageEntry kPageEntries[] = {
        {"Manage Categories & Subcategories...", "title:Product Categories & Subcategories Manager",
         "openStockTakeDialog"},
        {"Serial / IMEI & Warranty Lookup...", "title:Serial / IMEI Ledger & Customer Warranty Verification",
         "openBreakBulkDialog"},
        {"QuickBooks Import / Export (.CSV / .IIF)...", "title:QuickBooks & Spreadsheet Import", nullptr},
        {"Import Excel (.XLSX) / CSV...", "title:Import Products from Excel (.XLSX / .XLS) or CSV", nullptr},
        {"Export Excel (.XLSX) / CSV...", "title:Export Products to Excel (.XLSX) or CSV", nullptr},
};
// The one register whose dialog keeps a title of its own rather than its row's.
const char* const kOwnTitleOpener = "openProductionBatchesDialog";
const char* const kOwnTitle = "title:Multi-Material Manufacturing, Recipes & Costing (MFG-XXXX)";

// A row's menu text, the first of its look's columns.
template <typename... Rest>
QString menuText(const char* text, Rest...)
{
    return QString::fromUtf8(text) + QStringLiteral("...");
}

// The whole menu, in order: a register entry for each of the page list's rows, the page's own among
// them; an empty entry stands for the separator.
QList<Entry> menuEntries()
{
    QList<Entry> entries;
    const auto pageEntriesBefore = [&entries](const char* opener) {
        for (const PageEntry& e : kPageEntries)
            if ((!e.before && !opener) || (e.before && opener && qstrcmp(e.before, opener) == 0))
                entries << Entry{QString::fromUtf8(e.text), QString::fromUtf8(e.shown)};
    };
    const auto row = [&](const char* opener, const char* title, const QString& text) {
        pageEntriesBefore(opener);
        const bool ownTitle = qstrcmp(opener, kOwnTitleOpener) == 0;
        entries << Entry{text, ownTitle ? QString::fromUtf8(kOwnTitle) : "title:" + QString::fromUtf8(title)};
    };
// clang-format off
#define ZUVENIKA_TOOLS_ROW(opener, unit, key, sector, code, title, look) row(#opener, title, menuText look);
#define ZUVENIKA_TOOLS_OWN(opener, key, sector, code, title, look) row(#opener, title, menuText look);
    ZUVENIKA_INVENTORY_REGISTERS(ZUVENIKA_TOOLS_ROW, ZUVENIKA_TOOLS_ROW, ZUVENIKA_TOOLS_OWN)
#undef ZUVENIKA_TOOLS_ROW
#undef ZUVENIKA_TOOLS_OWN
    // clang-format on
    entries << Entry{};
    pageEntriesBefore(nullptr);
    return entries;
}

QMenu* toolsMenu(InventoryFixture& f)
{
    return f.a().toolsButton()->menu();
}

// The entry's text as the menu shows it ("&&" draws one "&").
QString shownText(const QAction* a)
{
    return QString(a->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QAction* entry(InventoryFixture& f, const QString& text)
{
    for (QAction* a : toolsMenu(f)->actions())
        if (shownText(a) == text)
            return a;
    return nullptr;
}

} // namespace

class TstInventoryTools : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;

private slots:
    void init()
    {
        CallLog::clear();
        // The entries' rows share one shop (each opening a shop takes a while); the others start afresh.
        if (f && QTest::currentTestFunction() == QLatin1String("entryOpens"))
            return;
        f = std::make_unique<InventoryFixture>();
        QVERIFY(f->open());
        f->item(QStringLiteral("Maize Flour 2kg"));
        f->item(QStringLiteral("Sugar 1kg"));
    }
    void cleanup() { dropDeskAnswers(); }
    void cleanupTestCase() { f.reset(); }

    void entriesInOrder()
    {
        QStringList expected;
        for (const Entry& e : menuEntries())
            expected << (e.text.isEmpty() ? QStringLiteral("-") : e.text);
        QStringList shown;
        for (QAction* a : toolsMenu(*f)->actions()) {
            shown << (a->isSeparator() ? QStringLiteral("-") : shownText(a));
            QVERIFY2(a->isSeparator() || !QString(a->text()).remove(QStringLiteral("&&")).contains(u'&'),
                     qPrintable(a->text())); // no "&" taken for a shortcut marker
            QVERIFY2(a->isSeparator() || !a->icon().isNull(), qPrintable(shownText(a)));
        }
        QCOMPARE(shown, expected);
    }

    void entryOpens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        int number = 0;
        for (const Entry& e : menuEntries())
            if (!e.text.isEmpty())
                QTest::newRow(qPrintable(QString::number(++number))) << e.text << e.shown;
    }
    void entryOpens()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QAction* action = entry(*f, text);
        QVERIFY(action);
        QString title;
        QVERIFY(whileDialogShows([action] { action->trigger(); }, [&](QDialog* d) { title = d->windowTitle(); }));
        if (shown.startsWith(QLatin1String("title:")))
            QCOMPARE(title, shown.mid(6));
        else
            QCOMPARE(CallLog::all().value(0), shown.mid(5));
    }

    void keptEntriesFollowRights_data()
    {
        QTest::addColumn<QString>("levels"); // "key=level" pairs, every other key full access
        QTest::addColumn<QStringList>("visible"); // of the kept entries, in menu order
        const QString categories = QStringLiteral("Manage Categories & Subcategories...");
        const QString stockTake = QStringLiteral("Physical Stock-Take & Variance Audit...");
        const QString transfers = QStringLiteral("Branch-to-Branch Stock Transfers...");
        const QString books = QStringLiteral("QuickBooks Import / Export (.CSV / .IIF)...");
        const QString import = QStringLiteral("Import Excel (.XLSX) / CSV...");
        const QString exportText = QStringLiteral("Export Excel (.XLSX) / CSV...");
        QTest::newRow("full access") << QString()
                                     << QStringList{categories, stockTake, transfers, books, import, exportText};
        QTest::newRow("categories view-only")
            << QStringLiteral("inventory.categories=1")
            << QStringList{categories, stockTake, transfers, books, exportText};
        QTest::newRow("categories hidden")
            << QStringLiteral("inventory.categories=0")
            << QStringList{stockTake, transfers, books};
        QTest::newRow("stock view-only") << QStringLiteral("inventory.stock_adjust=1")
                                         << QStringList{categories, books, import, exportText};
        QTest::newRow("catalog view-only, accounting full")
            << QStringLiteral("inventory.catalog=1 accounting.quickbooks=2")
            << QStringList{categories, stockTake, transfers, books, import, exportText};
        QTest::newRow("catalog and accounting view-only")
            << QStringLiteral("inventory.catalog=1 accounting.quickbooks=1")
            << QStringList{categories, stockTake, transfers, import, exportText};
    }
    void keptEntriesFollowRights()
    {
        QFETCH(QString, levels);
        QFETCH(QStringList, visible);
        QMap<QString, AccessLevel> role;
        for (const QString& pair : levels.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            role.insert(pair.section(QLatin1Char('='), 0, 0), AccessLevel(pair.section(QLatin1Char('='), 1).toInt()));
        QVERIFY(role.isEmpty() || f->operateAs(role)); // no pairs: the owner, who has every right
        f->page().refresh();
        const QStringList kept{QStringLiteral("Manage Categories & Subcategories..."),
                               QStringLiteral("Physical Stock-Take & Variance Audit..."),
                               QStringLiteral("Branch-to-Branch Stock Transfers..."),
                               QStringLiteral("QuickBooks Import / Export (.CSV / .IIF)..."),
                               QStringLiteral("Import Excel (.XLSX) / CSV..."),
                               QStringLiteral("Export Excel (.XLSX) / CSV...")};
        QStringList shown;
        for (const QString& text : kept) {
            QAction* a = entry(*f, text);
            QVERIFY(a);
            if (a->isVisible()) {
                QVERIFY2(a->isEnabled(), qPrintable(text)); // a shown entry is never a dead one
                shown << text;
            }
        }
        QCOMPARE(shown, visible);
    }

    void accountingDialogRefreshesThePage_data()
    {
        QTest::addColumn<bool>("imported");
        QTest::newRow("sample imported") << true;
        QTest::newRow("closed without importing") << false;
    }
    void accountingDialogRefreshesThePage()
    {
        QFETCH(bool, imported);
        const int before = f->a().refreshes();
        const int itemsBefore = int(f->store().getInventoryItems(f->store().currentTenantId(), false).size());
        QVERIFY(whileDialogShows(
            [this] { entry(*f, QStringLiteral("QuickBooks Import / Export (.CSV / .IIF)..."))->trigger(); },
            [&](QDialog* d) {
                QVERIFY(qobject_cast<QuickBooksImportDialog*>(d));
                if (imported) {
                    buttonWith(d, "Load Sample QB File")->click();
                    buttonWith(d, "Import")->click();
                }
                d->accept();
            }));
        // The dialog wrote to the store itself; the page shows it as it is now.
        QCOMPARE(f->a().refreshes(), before + 1);
        const int itemsAfter = int(f->store().getInventoryItems(f->store().currentTenantId(), false).size());
        QCOMPARE(itemsAfter, itemsBefore + (imported ? 4 : 0));
    }
};

ZUVENIKA_TEST_MAIN(TstInventoryTools)
#include "tst_inventorytools.moc"
