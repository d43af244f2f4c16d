// The layer order of src/, read from every #include: a file never includes a header of a higher
// layer, the layers above the store never include its internals, and the store's per-area member
// lists are included by its core face only. Inside the store, its own order: the engine and the
// common helpers include no area, the record-family frame no area and no family, no area a
// family (the families stand on the areas), nothing a report (the reports read them all) and
// nothing an industry sector (each sector stands on the core alone, and no sector on another).
// The store's core face (store/VaultCore.h, with the member lists and record declarations it
// gathers) is the one the sources of the core's parts include. It stands with the families, whose
// operations define its members: it includes nothing of a report or a sector, and no header below
// the families (the engine, the frame, an area) includes it, for that header would climb through
// it to the families' records. The class every caller names (store/VaultDatabase.h, the core face
// joined to each sector's face) stands above them all: nothing inside the store includes it. Outside
// the store a header declares the class and its source includes it, or a face; a page of a sector
// (pages/<page>/industry/<sector>/) includes its own sector's face or the core's, never the joined
// class. A sector's operations header, which opens the industry kit's names, is included by that
// sector's sources only.
#include "TestRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

const QStringList kLayers = {"core", "store", "services", "ui", "dialogs", "pages", "mainwindow", "app"};

// Headers that only the store's own sources may include: its statement and transaction guards,
// row codecs and writers, the helpers of its writers, and the record-family frame: all of
// store/frame/ but the shared records a register holds, the face it reaches them through and the
// families' descriptors with their registry, by which a register names the family it lists.
const QStringList kStoreInternals = {
    "store/common/StatementGuard.h",  "store/common/TransactionGuard.h", "store/documents/DocumentRows.h",
    "store/customers/CustomerRows.h", "store/stock/StockRows.h",         "store/common/OperationHelpers.h",
    "store/common/FieldContexts.h",   "store/common/OwnTenantUpsert.h",  "store/engine/FamilyCache.h",
    "store/families/FamilyPostings.h", "store/families/FamilyStock.h",
};

bool storeInternal(const QString& header)
{
    static const QStringList open = {"store/frame/SharedRecords.h", "store/frame/RecordFace.h",
                                     "store/frame/FamilyDescriptor.h", "store/frame/FamilyRegistry.h"};
    return kStoreInternals.contains(header) || (header.startsWith(QLatin1String("store/frame/")) && !open.contains(header));
}

const QString kCoreHeader = QStringLiteral("store/VaultCore.h");
const QString kStoreHeader = QStringLiteral("store/VaultDatabase.h");
const int kCoreRank = 3; // the families'
const int kReportRank = 4;
const int kSectorRank = 5;

// The industry sector a path lies in (store/families/industry/<sector>/…), or none.
QString sectorOf(const QString& path)
{
    const QStringList parts = path.split(u'/');
    const bool inSector = parts.size() >= 5 && parts[0] == QLatin1String("store")
                          && parts[1] == QLatin1String("families") && parts[2] == QLatin1String("industry");
    return inSector ? parts[3] : QString();
}

// A sector's face: the header named after its class in the sector's folder ("health/HealthVault.h").
bool sectorFace(const QString& path)
{
    return !sectorOf(path).isEmpty() && path.endsWith(QLatin1String("Vault.h"));
}

// A sector's operations header ("health/HealthOperations.h"), which opens the industry kit's names to
// whatever includes it: the sector's own sources only.
bool sectorOperations(const QString& path)
{
    return !sectorOf(path).isEmpty() && path.endsWith(QLatin1String("Operations.h"));
}

// The industry sector a page's file describes (pages/<page>/industry/<sector>/…), or none.
QString pageSectorOf(const QString& path)
{
    const QStringList parts = path.split(u'/');
    const bool inSector = parts.size() >= 5 && parts[0] == QLatin1String("pages") && parts[2] == QLatin1String("industry");
    return inSector ? parts[3] : QString();
}

// A file's or header's place in the store's own order: 0 the engine and the common helpers, 1 the
// frame, 2 an area, 3 a family, 4 a report, 5 an industry sector, 6 the class every caller names;
// -1 the core face and its member lists, which are not ranked.
int storeRank(const QString& path)
{
    if (path == kStoreHeader)
        return 6;
    if (!sectorOf(path).isEmpty())
        return kSectorRank;
    const QStringList parts = path.split(u'/');
    if (parts.size() < 3 || parts[0] != QLatin1String("store") || parts[1] == QLatin1String("vault"))
        return -1;
    if (parts[1] == QLatin1String("engine") || parts[1] == QLatin1String("common"))
        return 0;
    if (parts[1] == QLatin1String("frame"))
        return 1;
    if (parts[1] == QLatin1String("reports"))
        return 4;
    return parts[1] == QLatin1String("families") ? 3 : 2;
}

const char* const kStoreRankNames[] = {"the engine or the common helpers", "the frame", "an area", "a family",
                                       "a report", "an industry sector", "the class every caller names"};

struct Include
{
    QString file; // relative to src/
    int line = 0;
    QString header;
};

QString sourceRoot()
{
    return QDir(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../src")).absolutePath();
}

QList<Include> includesUnder(const QString& root)
{
    static const QRegularExpression quoted(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""));
    QList<Include> out;
    QDirIterator it(root, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        int n = 0;
        while (!f.atEnd()) {
            ++n;
            const QRegularExpressionMatch m = quoted.match(QString::fromUtf8(f.readLine()));
            if (m.hasMatch())
                out.append({QDir(root).relativeFilePath(path), n, m.captured(1)});
        }
    }
    return out;
}

// The rules broken by the includes, one line each: "file:line: why".
QStringList breaches(const QList<Include>& includes)
{
    QStringList out;
    for (const Include& inc : includes) {
        const QString from = inc.file.section(u'/', 0, 0);
        const QString to = inc.header.section(u'/', 0, 0);
        const qsizetype fromRank = kLayers.indexOf(from);
        const qsizetype toRank = kLayers.indexOf(to);
        if (fromRank < 0 || toRank < 0)
            continue; // a header of the same folder, generated or outside src/
        const QString where = QStringLiteral("%1:%2: ").arg(inc.file).arg(inc.line);
        const int fromStore = storeRank(inc.file);
        const int toStore = storeRank(inc.header);
        if (toRank > fromRank)
            out << where + QStringLiteral("includes \"%1\" of the higher layer %2").arg(inc.header, to);
        else if (fromRank > kLayers.indexOf("store") && storeInternal(inc.header))
            out << where + QStringLiteral("includes the store internal \"%1\"").arg(inc.header);
        else if (fromStore >= 0 && toStore > fromStore)
            out << where
                    + QStringLiteral("%1 includes \"%2\" of %3 above it")
                          .arg(QLatin1String(kStoreRankNames[fromStore]), inc.header,
                               QLatin1String(kStoreRankNames[toStore]));
        else if (fromStore == kSectorRank && toStore == kSectorRank && sectorOf(inc.file) != sectorOf(inc.header))
            out << where + QStringLiteral("a sector includes \"%1\" of another sector").arg(inc.header);
        else if (inc.file == kCoreHeader && toStore > kCoreRank)
            out << where
                    + QStringLiteral("the core face includes \"%1\" of %2, above the families")
                          .arg(inc.header, QLatin1String(kStoreRankNames[toStore]));
        else if ((inc.file == kStoreHeader || sectorFace(inc.file)) && toStore == kReportRank)
            out << where + QStringLiteral("a face of the store includes \"%1\" of a report").arg(inc.header);
        else if ((inc.header == kStoreHeader || inc.header == kCoreHeader || sectorFace(inc.header))
                 && inc.file.endsWith(QLatin1String(".h")) && fromRank > kLayers.indexOf("store"))
            out << where + QStringLiteral("a header outside the store includes a face of it (declare the class)");
        else if (inc.header == kCoreHeader && inc.file.endsWith(QLatin1String(".h")) && fromStore >= 0
                 && fromStore < kCoreRank)
            out << where
                    + QStringLiteral("%1 includes the core face, and through it the families' records above it")
                          .arg(QLatin1String(kStoreRankNames[fromStore]));
        else if (inc.header.startsWith(QLatin1String("store/vault/")) && inc.file != kCoreHeader)
            out << where + QStringLiteral("includes the member list \"%1\" outside the core face").arg(inc.header);
        else if (!pageSectorOf(inc.file).isEmpty()
                 && (inc.header == kStoreHeader
                     || (sectorFace(inc.header) && sectorOf(inc.header) != pageSectorOf(inc.file))))
            out << where + QStringLiteral("a sector's page includes \"%1\" (its own sector's face is what it reads)")
                               .arg(inc.header);
        else if (sectorOperations(inc.header)
                 && !(inc.file.endsWith(QLatin1String(".cpp")) && sectorOf(inc.file) == sectorOf(inc.header)))
            out << where + QStringLiteral("includes \"%1\", which only its sector's sources include").arg(inc.header);
    }
    return out;
}

} // namespace

class TstLayerOrder : public QObject
{
    Q_OBJECT

private slots:
    void theRulesCatchWhatTheyAreFor_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("breach");
        QTest::newRow("store up to the ui") << "store/sales/VaultDatabaseSales.cpp"
                                            << "ui/UiKit.h" << true;
        QTest::newRow("core up to the store") << "core/Clock.cpp"
                                              << "store/VaultDatabase.h" << true;
        QTest::newRow("pages down to the store") << "pages/pos/PosPage.cpp"
                                                 << "store/VaultDatabase.h" << false;
        QTest::newRow("services to a store guard") << "services/sync/SyncEngine.cpp"
                                                   << "store/common/StatementGuard.h" << true;
        QTest::newRow("store to its own guard") << "store/sales/VaultDatabaseSales.cpp"
                                                << "store/common/StatementGuard.h" << false;
        QTest::newRow("a member list elsewhere") << "store/sales/VaultDatabaseSales.cpp"
                                                 << "store/vault/Sales.h" << true;
        QTest::newRow("a member list in the class") << "store/VaultCore.h"
                                                    << "store/vault/Sales.h" << false;
        QTest::newRow("a member list in the joined class") << "store/VaultDatabase.h"
                                                           << "store/vault/Sales.h" << true;
        QTest::newRow("same folder") << "app/AuthWindow.cpp"
                                     << "BuildConfig.h" << false;
        QTest::newRow("pages to the family frame") << "pages/pos/PosPage.cpp"
                                                   << "store/frame/FamilyList.h" << true;
        QTest::newRow("ui to the shared records") << "ui/registers/RegisterDialog.h"
                                                  << "store/frame/SharedRecords.h" << false;
        QTest::newRow("pages to the family registry") << "pages/pos/desks/PosDrawerDesk.cpp"
                                                      << "store/frame/FamilyRegistry.h" << false;
        QTest::newRow("an area up to a family") << "store/sales/VaultDatabaseSales.cpp"
                                                << "store/families/counter/ServiceAppointment.h" << true;
        QTest::newRow("the frame up to an area") << "store/frame/FamilyFrame.cpp"
                                                 << "store/settings/TenantConfig.h" << true;
        QTest::newRow("the frame up to a family") << "store/frame/FamilyRegistry.cpp"
                                                  << "store/families/FamilyStock.h" << true;
        QTest::newRow("the engine up to an area") << "store/engine/VaultDatabaseSchema.cpp"
                                                  << "store/documents/DocumentNumbering.h" << true;
        QTest::newRow("the engine up to the frame") << "store/engine/VaultDatabase.cpp"
                                                    << "store/frame/FamilyFrame.h" << true;
        QTest::newRow("a family up to a report") << "store/families/finance/VaultDatabaseBudgets.cpp"
                                                 << "store/reports/DeadStockItem.h" << true;
        QTest::newRow("a report down to a family") << "store/reports/VaultDatabaseReminders.cpp"
                                                   << "store/families/counter/LayawayRecord.h" << false;
        QTest::newRow("a family down to an area") << "store/families/stock/VaultDatabaseWastage.cpp"
                                                  << "store/items/InventoryItem.h" << false;
        QTest::newRow("an area down to the frame") << "store/stock/VaultDatabaseStock.cpp"
                                                   << "store/frame/FamilyList.h" << false;
        QTest::newRow("the frame down to the engine") << "store/frame/FamilyFrame.h"
                                                      << "store/engine/FamilyCache.h" << false;
        QTest::newRow("an area to another area") << "store/documents/DocumentPosting.cpp"
                                                 << "store/ledger/JournalLine.h" << false;
        QTest::newRow("the class header to a family's records") << "store/VaultDatabase.h"
                                                                << "store/families/counter/Records.h" << false;
        QTest::newRow("the class header to a report's rows") << "store/VaultDatabase.h"
                                                             << "store/reports/DeadStockItem.h" << true;
        QTest::newRow("the frame's header to the class") << "store/frame/FamilyFrame.h"
                                                         << "store/VaultDatabase.h" << true;
        QTest::newRow("the engine's header to the class") << "store/engine/VaultHotReads.h"
                                                          << "store/VaultDatabase.h" << true;
        QTest::newRow("an area's header to the class") << "store/settings/DeviceJsonList.h"
                                                       << "store/VaultDatabase.h" << true;
        QTest::newRow("the families' kit to the class") << "store/families/FamilyOperations.h"
                                                        << "store/VaultCore.h" << false;
        QTest::newRow("a service's header to the class") << "services/edge/EdgeList.h"
                                                         << "store/VaultDatabase.h" << true;
        QTest::newRow("the frame's source to the class") << "store/frame/FamilyFrame.cpp"
                                                         << "store/VaultCore.h" << false;
        QTest::newRow("an area's source to the joined class") << "store/sales/VaultDatabaseSales.cpp"
                                                              << "store/VaultDatabase.h" << true;
        QTest::newRow("a report's source to the joined class") << "store/reports/VaultDatabaseReminders.cpp"
                                                               << "store/VaultDatabase.h" << true;
        QTest::newRow("a sector's source to the joined class") << "store/families/industry/health/ColdChain.cpp"
                                                               << "store/VaultDatabase.h" << true;
        QTest::newRow("a sector's source to its face") << "store/families/industry/health/ColdChain.cpp"
                                                       << "store/families/industry/health/HealthVault.h" << false;
        QTest::newRow("a sector's source to its operations") << "store/families/industry/health/ColdChain.cpp"
                                                             << "store/families/industry/health/HealthOperations.h"
                                                             << false;
        QTest::newRow("a sector's header to its operations") << "store/families/industry/health/ColdChain.h"
                                                             << "store/families/industry/health/HealthOperations.h"
                                                             << true;
        QTest::newRow("a page's source to a sector's operations")
            << "pages/pos/PosPage.cpp" << "store/families/industry/health/HealthOperations.h" << true;
        QTest::newRow("a sector's face to the core") << "store/families/industry/health/HealthVault.h"
                                                     << "store/VaultCore.h" << false;
        QTest::newRow("a sector to another sector") << "store/families/industry/health/ColdChain.cpp"
                                                    << "store/families/industry/agro/AgroVault.h" << true;
        QTest::newRow("the joined class to a sector's face") << "store/VaultDatabase.h"
                                                             << "store/families/industry/agro/AgroVault.h" << false;
        QTest::newRow("the core face to a sector's records") << "store/VaultCore.h"
                                                             << "store/families/industry/agro/Records.h" << true;
        QTest::newRow("the core face to a report's rows") << "store/VaultCore.h"
                                                          << "store/reports/DeadStockItem.h" << true;
        QTest::newRow("a sector's face to a report's rows") << "store/families/industry/agro/AgroVault.h"
                                                            << "store/reports/DeadStockItem.h" << true;
        QTest::newRow("the industry kit up to a sector") << "store/families/industry/IndustryKit.h"
                                                         << "store/families/industry/agro/Records.h" << true;
        QTest::newRow("a report up to a sector") << "store/reports/VaultDatabaseReminders.cpp"
                                                 << "store/families/industry/agro/AgroVault.h" << true;
        QTest::newRow("a page's header to a sector's face") << "pages/pos/PosPage.h"
                                                            << "store/families/industry/agro/AgroVault.h" << true;
        QTest::newRow("a page's source to a sector's face") << "pages/pos/PosPage.cpp"
                                                            << "store/families/industry/agro/AgroVault.h" << false;
        QTest::newRow("a sector's page to its face") << "pages/pos/industry/agro/MilkIntakeDesk.cpp"
                                                     << "store/families/industry/agro/AgroVault.h" << false;
        QTest::newRow("a sector's page to the core face") << "pages/pos/industry/agro/MilkIntakeDesk.cpp"
                                                          << "store/VaultCore.h" << false;
        QTest::newRow("a sector's page to the joined class") << "pages/pos/industry/agro/MilkIntakeDesk.cpp"
                                                             << "store/VaultDatabase.h" << true;
        QTest::newRow("a sector's page to another sector's face") << "pages/pos/industry/agro/MilkIntakeDesk.cpp"
                                                                  << "store/families/industry/health/HealthVault.h"
                                                                  << true;
    }
    void theRulesCatchWhatTheyAreFor()
    {
        QFETCH(QString, file);
        QFETCH(QString, header);
        QFETCH(bool, breach);
        const QStringList found = breaches({{file, 7, header}});
        QCOMPARE(found.size(), breach ? 1 : 0);
        if (breach)
            QVERIFY2(found.first().startsWith(file + ":7: "), qPrintable(found.first()));
    }

    void sourcesKeepTheLayerOrder()
    {
        const QList<Include> includes = includesUnder(sourceRoot());
        QVERIFY2(includes.size() > 100, qPrintable(sourceRoot())); // the tree was found and read
        const QStringList found = breaches(includes);
        QVERIFY2(found.isEmpty(), qPrintable(u'\n' + found.join(u'\n')));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstLayerOrder)
#include "tst_layerorder.moc"
