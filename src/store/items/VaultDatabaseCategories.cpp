// Inventory categories: one level of parents, the display order, the path label and the filter.
#include "store/VaultCore.h"

#include "store/items/Category.h"
#include "store/common/RowById.h"
#include "store/common/StatementGuard.h"

#include <QJsonValue>
#include <QSet>

namespace zuvenika {

namespace {

// The column order is the contract with categoryFromRow, which reads by index. COALESCE turns a
// NULL parent into an empty text, so both stored forms of "no parent" look the same afterwards.
constexpr char kCategoryColumns[] =
    "SELECT id, tenant_id, name, color, COALESCE(parent_id, '') FROM inventory_categories";

Category categoryFromRow(const StatementGuard& q)
{
    Category c;
    c.id = q.text(0);
    c.tenant_id = q.text(1);
    c.name = q.text(2);
    c.color = q.text(3);
    c.parent_id = q.text(4);
    // A row that names itself as its parent counts as top level; left alone, it would be shown as
    // its own child in the path label.
    if (c.parent_id == c.id)
        c.parent_id.clear();
    return c;
}

} // namespace

// Reads the tenant's rows by name, then lays them out as each parent followed by its children.
// Rows Apples (under Fruit), Bread and Fruit come out as Bread, Fruit, Apples. The returned list
// is empty when no database is open.
QList<Category> VaultCore::getCategories(const QString& tenantId) const
{
    QList<Category> rows;
    {
        // The lock covers only the query; the ordering below works on the local copy.
        QMutexLocker lock(&mutex);
        if (!db)
            return {};
        StatementGuard q(db, QLatin1String(kCategoryColumns) + QLatin1String(" WHERE tenant_id = ? ORDER BY name ASC;"),
                         StatementGuard::Fixed);
        q.bind(1, tenantId);
        while (q.next())
            rows.append(categoryFromRow(q));
    }

    QList<Category> out;
    out.reserve(rows.size());
    QSet<QString> placed;
    for (const Category& top : std::as_const(rows)) {
        // A parent id of only blanks counts as none. The placed set keeps an id from being
        // appended twice.
        if (!top.parent_id.trimmed().isEmpty() || placed.contains(top.id))
            continue;
        out.append(top);
        placed.insert(top.id);
        for (const Category& child : std::as_const(rows)) {
            if (child.parent_id == top.id && !placed.contains(child.id)) {
                out.append(child);
                placed.insert(child.id);
            }
        }
    }
    // What is left has a parent that is not in the list or is itself a child. These rows go last,
    // in name order, so that no category vanishes from the result.
    for (const Category& rest : std::as_const(rows)) {
        if (!placed.contains(rest.id)) {
            out.append(rest);
            placed.insert(rest.id);
        }
    }
    return out;
}

// Shares the query text and the row reader with getCategories, so a single lookup and the list
// give the same values for a row.
bool VaultCore::findCategory(const QString& tenantId, const QString& categoryId, Category* out) const
{
    QMutexLocker lock(&mutex);
    return readRowById(db, QLatin1String(kCategoryColumns), tenantId, categoryId, out, categoryFromRow);
}

bool VaultCore::upsertCategory(const Category& category, bool queueSync)
{
    Category c = category;
    if (c.parent_id == c.id)
        c.parent_id.clear();
    return writeAndAnnounce(
        [&] {
            // Another tenant's row with the same id is never taken over.
            StatementGuard q(db,
                             "INSERT INTO inventory_categories(id, tenant_id, name, color, parent_id) "
                             "VALUES(?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET name=excluded.name, "
                             "color=excluded.color, parent_id=excluded.parent_id "
                             "WHERE inventory_categories.tenant_id = excluded.tenant_id;");
            // When the id belongs to another tenant the conflict clause updates nothing and the
            // statement still succeeds, so only the change count reveals the refusal.
            if (!q.bindAll(c.id, c.tenant_id, c.name, c.color, c.parent_id).exec() || sqlite3_changes(db) != 1)
                return false;
            if (!queueSync)
                return true;
            // The sync entry carries a null parent for a top-level category, while the local
            // column holds an empty text.
            const QJsonObject payload{{QStringLiteral("name"), c.name},
                                      {QStringLiteral("color"), c.color},
                                      {QStringLiteral("parent_id"),
                                       c.parent_id.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(c.parent_id)}};
            return enqueueOutboxUnlocked(c.tenant_id, QStringLiteral("inventory_category"), c.id, c.id,
                                         QStringLiteral("upsert"), payload);
        },
        DataChanged, QStringLiteral("Category saved"));
}

bool VaultCore::deleteCategory(const QString& tenantId, const QString& categoryId, bool queueSync)
{
    // An empty id would match the rows that have no parent or no category, and would queue a
    // delete that names nothing.
    if (categoryId.trimmed().isEmpty())
        return false;
    const QString tenant = tenantOr(tenantId);
    return writeAndAnnounce(
        [&] {
            // All three or none: a half-done delete would leave children pointing at nothing.
            StatementGuard children(
                db, "UPDATE inventory_categories SET parent_id = '' WHERE tenant_id = ? AND parent_id = ?;");
            StatementGuard items(
                db, "UPDATE inventory_items SET category_id = '' WHERE tenant_id = ? AND category_id = ?;");
            StatementGuard del(db, "DELETE FROM inventory_categories WHERE tenant_id = ? AND id = ?;");
            if (!children.bindAll(tenant, categoryId).exec() || !items.bindAll(tenant, categoryId).exec()
                || !del.bindAll(tenant, categoryId).exec())
                return false;
            // Only the category's own delete is queued here; the links cleared above get no
            // entries of their own.
            return !queueSync
                || enqueueOutboxUnlocked(tenant, QStringLiteral("inventory_category"), categoryId, categoryId,
                                         QStringLiteral("delete"), QJsonObject{{QStringLiteral("id"), categoryId}});
        },
        DataChanged, QStringLiteral("Category deleted"));
}

// Gives "Drinks › Tea" for Tea under Drinks, and the bare name when there is no parent or the
// parent is not in the list. It climbs one level only.
QString VaultCore::formatCategoryPath(const Category& category, const QList<Category>& all)
{
    if (!category.parent_id.trimmed().isEmpty()) {
        for (const Category& c : all) {
            if (c.id == category.parent_id)
                return c.name + QStringLiteral(" \u203A ") + category.name;
        }
    }
    return category.name;
}

// An empty filter lets everything through, uncategorised items included. Otherwise the category
// must be the filter itself or its direct child; a grandchild does not match.
bool VaultCore::categoryMatchesFilter(const QString& categoryId, const QString& filterCategoryId,
                                      const QList<Category>& all)
{
    if (filterCategoryId.trimmed().isEmpty() || categoryId == filterCategoryId)
        return true;
    for (const Category& c : all) {
        if (c.id == categoryId && c.parent_id == filterCategoryId)
            return true;
    }
    return false;
}

} // namespace zuvenika
