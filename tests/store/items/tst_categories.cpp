// Inventory categories: display order, self-parent guard, delete detaching children and items,
// the path label, the filter, tenant isolation and the outbox entries.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "TempStore.h"

#include "store/items/Category.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Checks inventory categories on a temporary store that is opened anew for each test. Categories
// built here are saved through the store and read back as a list, while raw SQL on the same file
// sets up rows the store would not write itself and reads columns directly. Signals and outbox
// entries are checked along with the rows, since a refused save must leave no trace in either. The
// path label and the filter are static functions that work only on the list they are given.
Category cat(const QString& id, const QString& name, const QString& parent = QString(), const QString& tenant = "t1")
{
    Category c;
    c.id = id;
    c.tenant_id = tenant;
    c.name = name;
    c.parent_id = parent;
    return c;
}

// Reduces a list to its names, so that one comparison covers content and order and a failure shows
// which name is out of place.
QStringList names(const QList<Category>& list)
{
    QStringList out;
    for (const Category& c : list)
        out << c.name;
    return out;
}

} // namespace

class TstCategories : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

    // Three levels, a, a1 and a1x, next to a plain top-level b and a z whose parent does not
    // exist. They are saved in an order that differs from the display order, so the list test
    // cannot pass by insertion order.
    void saveTree()
    {
        for (const Category& c : {cat("b", "B"), cat("a", "A"), cat("a1", "A1", "a"), cat("a1x", "A1x", "a1"),
                                  cat("z", "Z", "missing")})
            QVERIFY(t->store().upsertCategory(c, true));
    }

private slots:
    void init()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanup() { t.reset(); }

    void listsTopLevelWithDirectChildrenThenTheRest()
    {
        saveTree();
        // Each top-level category is followed by its direct children: A with A1, then B. A1x is a
        // grandchild and Z has no parent to stand under, so both come after the tree.
        QCOMPARE(names(t->store().getCategories("t1")), (QStringList{"A", "A1", "B", "A1x", "Z"}));
        // A blank tenant gets nothing, not the categories of all tenants.
        QVERIFY(t->store().getCategories("").isEmpty());
        QVERIFY(t->store().getCategories("t2").isEmpty());
    }

    void categoryIsNeverItsOwnParent()
    {
        // The save succeeds and drops the parent. It is not refused.
        QVERIFY(t->store().upsertCategory(cat("s", "Self", "s"), false));
        QCOMPARE(t->store().getCategories("t1").first().parent_id, QString());
        // A row written elsewhere that names itself is read back as top level.
        {
            // The inner block closes this connection before the store reads again.
            RawSqlite raw(t->dbPath());
            QVERIFY(raw.exec("UPDATE inventory_categories SET parent_id = 's' WHERE id = 's'"));
        }
        const QList<Category> read = t->store().getCategories("t1");
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().parent_id, QString());
    }

    void saveUpdatesInPlaceAndSignals()
    {
        QSignalSpy changed(&t->store(), &VaultCore::dataChanged);
        QSignalSpy committed(&t->store(), &VaultCore::vaultCommitted);
        QVERIFY(t->store().upsertCategory(cat("c", "Drinks"), true));
        Category edited = cat("c", "Soft Drinks", "", "t1");
        edited.color = "#10B981";
        QVERIFY(t->store().upsertCategory(edited, true));
        const QList<Category> read = t->store().getCategories("t1");
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().name, QStringLiteral("Soft Drinks"));
        QCOMPARE(read.first().color, QStringLiteral("#10B981"));
        // One signal for each save, the update included.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(committed.last().first().toString(), QStringLiteral("Category saved"));

        const auto outbox = t->store().getOutboxEntries("t1", true);
        // An update adds an entry of its own and does not replace the earlier one. With true as
        // second argument the latest change is the last entry.
        QCOMPARE(outbox.size(), 2);
        const QJsonObject payload = QJsonDocument::fromJson(outbox.last().payload.toUtf8()).object();
        QCOMPARE(outbox.last().entity_type, QStringLiteral("inventory_category"));
        QCOMPARE(outbox.last().operation, QStringLiteral("upsert"));
        QCOMPARE(payload.value("name").toString(), QStringLiteral("Soft Drinks"));
        // An empty parent is sent as an explicit JSON null. A missing key would fail here, because
        // Qt reports it as undefined and not as null.
        QVERIFY(payload.value("parent_id").isNull());
    }

    void anotherTenantsRowIsNotTakenOver()
    {
        QVERIFY(t->store().upsertCategory(cat("shared", "Mine", "", "t1"), false));
        QSignalSpy changed(&t->store(), &VaultCore::dataChanged);
        // The id already belongs to t1. Saving it for t2 must fail instead of changing the row's
        // owner or name.
        QVERIFY(!t->store().upsertCategory(cat("shared", "Theirs", "", "t2"), true));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(t->store().getCategories("t1").first().name, QStringLiteral("Mine"));
        QVERIFY(t->store().getCategories("t2").isEmpty());
        QCOMPARE(t->store().pendingOutboxCount("t2"), 0);
    }

    void deleteDetachesChildrenAndItems()
    {
        saveTree();
        {
            RawSqlite raw(t->dbPath());
            // Both items point to category a but belong to different tenants. Raw SQL can set this
            // up without going through the store's item checks.
            QVERIFY(raw.exec("INSERT INTO inventory_items(id, tenant_id, category_id, name, updated_at) "
                             "VALUES('i1', 't1', 'a', 'Soap', 'x'), ('i2', 't2', 'a', 'Other tenant', 'x')"));
        }
        QSignalSpy committed(&t->store(), &VaultCore::vaultCommitted);
        QVERIFY(t->store().deleteCategory("t1", "a", true));
        QCOMPARE(committed.last().first().toString(), QStringLiteral("Category deleted"));
        const QList<Category> read = t->store().getCategories("t1");
        // A1 lost its parent and is now top level, so A1x has become a direct child and moves up
        // behind it. Before the delete it stood after B.
        QCOMPARE(names(read), (QStringList{"A1", "A1x", "B", "Z"}));
        QCOMPARE(read.at(1).parent_id, QStringLiteral("a1")); // the grandchild keeps its link

        RawSqlite raw(t->dbPath(), true);
        // A NULL column and an empty one both pass, as QString treats null and empty as equal. The
        // item of t2 must keep its category although the id is the same.
        QCOMPARE(raw.scalar("SELECT category_id FROM inventory_items WHERE id = 'i1'").toString(), QString());
        QCOMPARE(raw.scalar("SELECT category_id FROM inventory_items WHERE id = 'i2'").toString(), QStringLiteral("a"));

        const auto outbox = t->store().getOutboxEntries("t1", false);
        // Read with false, the list has the latest change first, ahead of the five entries from
        // saveTree.
        QCOMPARE(outbox.first().operation, QStringLiteral("delete"));
        QCOMPARE(outbox.first().entity_id, QStringLiteral("a"));
        // A blank id is refused, not taken as a delete of nothing that succeeds.
        QVERIFY(!t->store().deleteCategory("t1", "  ", true));
    }

    void pathLabel_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("label");
        QTest::newRow("top level") << "a" << "A";
        QTest::newRow("child") << "a1" << QString::fromUtf8("A \u203A A1");
        // The label has two levels at most: a1x shows A1 but not the A above it.
        QTest::newRow("grandchild shows its parent only") << "a1x" << QString::fromUtf8("A1 \u203A A1x");
        // When the parent is not in the list, the label is the bare name with no separator.
        QTest::newRow("parent missing") << "z" << "Z";
    }
    void pathLabel()
    {
        QFETCH(QString, id);
        QFETCH(QString, label);
        const QList<Category> all{cat("a", "A"), cat("a1", "A1", "a"), cat("a1x", "A1x", "a1"), cat("z", "Z", "gone")};
        // The result is dereferenced without a check, so each id in the data rows must also be in
        // the list above.
        const auto it = std::find_if(all.begin(), all.end(), [&](const Category& c) { return c.id == id; });
        QCOMPARE(VaultCore::formatCategoryPath(*it, all), label);
    }

    void filter_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("matches");
        // A filter of blanks counts as no filter and lets every category through.
        QTest::newRow("blank filter") << "a1x" << "  " << true;
        QTest::newRow("itself") << "a" << "a" << true;
        QTest::newRow("direct child") << "a1" << "a" << true;
        // The filter reaches one level down: a1 matches a through its parent, but a1x has a1 as
        // parent and does not.
        QTest::newRow("grandchild") << "a1x" << "a" << false;
        QTest::newRow("sibling tree") << "b" << "a" << false;
        // An item without a category passes only when there is no filter.
        QTest::newRow("uncategorised") << "" << "a" << false;
    }
    void filter()
    {
        QFETCH(QString, category);
        QFETCH(QString, filter);
        QFETCH(bool, matches);
        const QList<Category> all{cat("a", "A"), cat("a1", "A1", "a"), cat("a1x", "A1x", "a1"), cat("b", "B")};
        QCOMPARE(VaultCore::categoryMatchesFilter(category, filter, all), matches);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCategories)
#include "tst_categories.moc"
