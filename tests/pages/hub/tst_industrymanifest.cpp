// The three page lists are the one place a member is named: the hub shows their rows on it, in
// their order, under their codes, titles and sectors; no two rows share an opener or a title, and a
// code only where two members carry it on purpose; no source outside the store spells a row's code
// again; the business modules of the sidebar are the keyed rows, each on the page its pack names,
// and no row keeps a key the sidebar lacks. (The launcher of every entry opening its dialog under
// the entry's title: tst_industryregistry; every key launching its opener: tst_shortcuts.)
#include "TestRegistry.h"

#include "pages/hub/IndustryHubPage.h"
#include "pages/hub/IndustryMemberRows.h"
#include "pages/hub/IndustrySectors.h"
#include "services/BusinessModuleCatalog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace zuvenika;

namespace {

// One row of a page list as the test reads it.
struct ListRow
{
    const char* host; // the module id's page key
    const char* opener;
    const char* key;
    int sector;
    const char* code;
    const char* title;
};

// clang-format off
#define ZUVENIKA_MEMBER_ROW(page, opener, key, sector, code, title) {#page, #opener, key, sector, code, title},
const ListRow kRows[] = {ZUVENIKA_MEMBER_ROWS};
#undef ZUVENIKA_MEMBER_ROW
// clang-format on

QString text(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

} // namespace

class TstIndustryManifest : public QObject
{
    Q_OBJECT

private slots:
    // The hub's entries are the rows with a sector, in list order, each its id, code, title, sector
    // and page from its row; the rows without one are not on it.
    void hubShowsTheRows()
    {
        const QMap<QString, QString> hostPages{{"pos", "POS"}, {"inventory", "Inventory"}, {"documents", "Documents"}};
        IndustryHubPage hub(nullptr, nullptr, nullptr, nullptr);
        const QList<IndustryModuleEntry>& entries = hub.registry();
        qsizetype at = 0;
        for (const ListRow& row : kRows) {
            const QString id = text(row.host) + u'_' + text(row.opener);
            if (row.sector == 0) {
                QVERIFY2(!*row.code && !*row.title, row.opener);
                for (const IndustryModuleEntry& e : entries)
                    QVERIFY2(e.moduleId != id, row.opener);
                continue;
            }
            QVERIFY2(row.sector >= 1 && row.sector <= int(kIndustrySectors.size()), row.opener);
            QVERIFY2(at < entries.size(), row.opener);
            const IndustryModuleEntry& e = entries[at++];
            QCOMPARE(e.moduleId, id);
            QCOMPARE(e.packCode, text(row.code));
            QCOMPARE(e.title, text(row.title));
            QCOMPARE(e.sector, kIndustrySectors[std::size_t(row.sector - 1)].name);
            QCOMPARE(e.hostPage, hostPages.value(text(row.host)));
        }
        QCOMPARE(at, entries.size());
    }

    // An opener and a title name one member; a code stands on one, but for the pairs the hub has
    // always shown under one code.
    void eachNameOnce()
    {
        const QMap<QString, int> sharedCodes{{"ST", 2}, {"BTL-WTR", 2}, {"PHR-GMP", 2}};
        QSet<QString> openers, titles;
        QMap<QString, int> codes;
        for (const ListRow& row : kRows) {
            const QString opener = text(row.host) + u'_' + text(row.opener);
            QVERIFY2(!openers.contains(opener), row.opener);
            openers.insert(opener);
            if (row.sector == 0)
                continue;
            QVERIFY2(!titles.contains(text(row.title)), row.title);
            titles.insert(text(row.title));
            ++codes[text(row.code)];
        }
        for (auto c = codes.cbegin(); c != codes.cend(); ++c)
            QVERIFY2(c.value() == sharedCodes.value(c.key(), 1), qPrintable(c.key()));
        for (auto c = sharedCodes.cbegin(); c != sharedCodes.cend(); ++c)
            QCOMPARE(codes.value(c.key()), c.value());
    }

    // A member's module code is written in its row and read from there: no description, page or
    // window source spells it again as a literal. The store is not read: there a code may also be
    // the prefix its records are numbered under, which the records keep.
    void codesWrittenOnlyInTheRows()
    {
        QSet<QString> codes;
        for (const ListRow& row : kRows)
            if (*row.code)
                codes.insert(text(row.code));
        const QString src = QDir(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../src")).absolutePath();
        const QSet<QString> lists{"pages/pos/PosDeskList.h", "pages/inventory/InventoryRegisterList.h",
                                  "pages/documents/DocumentsRegisterList.h"};
        static const QRegularExpression literal(QStringLiteral("\"([A-Z0-9][A-Z0-9-]*)\""));
        QStringList again;
        int read = 0;
        QDirIterator it(src, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(src).relativeFilePath(path);
            if (relative.startsWith(u"store/") || lists.contains(relative))
                continue;
            QFile f(path);
            QVERIFY2(f.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
            ++read;
            int n = 0;
            while (!f.atEnd()) {
                const QString line = QString::fromUtf8(f.readLine());
                ++n;
                for (auto m = literal.globalMatch(line); m.hasNext();) {
                    const QString code = m.next().captured(1);
                    if (codes.contains(code))
                        again << QStringLiteral("%1:%2 %3").arg(relative).arg(n).arg(code);
                }
            }
        }
        QVERIFY2(read > 100, qPrintable(src)); // the tree was found and read
        QVERIFY2(again.isEmpty(), qPrintable(again.join(u'\n')));
    }

    // Every business module of the catalogue (the sidebar's entries) is one keyed row, on the page
    // its pack names; every keyed row is a module of the catalogue.
    void sidebarModulesAreTheKeyedRows()
    {
        QMap<QString, QString> catalogue; // key: host page
        for (const BusinessModulePack& pack : BusinessModuleCatalog::allPacks())
            for (const BusinessModuleShortcut& shortcut : pack.modules) {
                QVERIFY2(!catalogue.contains(shortcut.key), qPrintable(shortcut.key));
                catalogue.insert(shortcut.key, shortcut.hostPage);
            }
        QVERIFY(!catalogue.isEmpty());
        QMap<QString, QString> keyed;
        for (const ListRow& row : kRows) {
            if (!row.key)
                continue;
            QVERIFY2(!keyed.contains(text(row.key)), row.key);
            keyed.insert(text(row.key), text(row.host));
        }
        QCOMPARE(keyed, catalogue);
    }
};

ZUVENIKA_TEST_MAIN(TstIndustryManifest)
#include "tst_industrymanifest.moc"
