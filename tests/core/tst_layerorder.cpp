// The layer order of src/, read from every #include: a file never includes a header of a higher
// layer, the layers above the store never include its internals, and the store's per-area member
// lists are included by its class header only.
#include "TestRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

const QStringList kLayers = {"core", "store", "services", "ui", "dialogs", "pages", "mainwindow", "app"};

// Headers that only the store's own sources may include: its statement and transaction guards,
// row codecs and writers, and the helpers of its writers. The families' descriptors and their
// registry are not among them: a register names the family it lists by its descriptor.
const QStringList kStoreInternals = {
    "store/common/StatementGuard.h",   "store/common/TransactionGuard.h", "store/documents/DocumentRows.h",
    "store/customers/CustomerRows.h",  "store/stock/StockRows.h",         "store/common/OperationHelpers.h",
    "store/common/FieldContexts.h",    "store/common/JsonListSetting.h",  "store/common/OwnTenantUpsert.h",
    "store/common/RecordFields.h",     "store/families/FamilyCache.h",    "store/families/FamilyFields.h",
    "store/families/FamilyFrame.h",    "store/families/FamilyList.h",     "store/families/FamilyMap.h",
    "store/families/FamilyPostings.h",
};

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
        if (toRank > fromRank)
            out << where + QStringLiteral("includes \"%1\" of the higher layer %2").arg(inc.header, to);
        else if (fromRank > kLayers.indexOf("store") && kStoreInternals.contains(inc.header))
            out << where + QStringLiteral("includes the store internal \"%1\"").arg(inc.header);
        else if (inc.header.startsWith(QLatin1String("store/vault/"))
                 && inc.file != QLatin1String("store/VaultDatabase.h"))
            out << where + QStringLiteral("includes the member list \"%1\" outside the store's class").arg(inc.header);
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
        QTest::newRow("services to a store guard") << "services/SyncEngine.cpp"
                                                   << "store/common/StatementGuard.h" << true;
        QTest::newRow("store to its own guard") << "store/sales/VaultDatabaseSales.cpp"
                                                << "store/common/StatementGuard.h" << false;
        QTest::newRow("a member list elsewhere") << "store/sales/VaultDatabaseSales.cpp"
                                                 << "store/vault/Sales.h" << true;
        QTest::newRow("a member list in the class") << "store/VaultDatabase.h"
                                                    << "store/vault/Sales.h" << false;
        QTest::newRow("same folder") << "app/AuthWindow.cpp"
                                     << "BuildConfig.h" << false;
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
