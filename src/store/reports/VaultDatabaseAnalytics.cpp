// Business analytics read from the records without keeping any: a staff member's commission,
// profit by stock category, sales by salesperson and stock that has stopped selling. Each reads the documents once and looks items,
// categories and staff up by id.
#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/common/JsonFields.h"
#include "store/common/StatementGuard.h"
#include "store/documents/FinancialDocument.h"
#include "store/documents/SaleDocuments.h"
#include "store/families/counter/ServiceJobCard.h"
#include "store/items/Category.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/DocumentPosting.h"
#include "store/reports/CategoryProfitMargin.h"
#include "store/reports/DeadStockItem.h"
#include "store/reports/StaffSalesLeaderboardEntry.h"
#include "store/staff/StaffMember.h"

#include <QDate>
#include <QHash>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// Stock left unsold without a known cost is valued at this share of its price.
constexpr double kCostShareOfPrice = 0.65;

// Copies the hash's values into a vector and sorts them from largest to smallest by the member
// that key points to. Hash order is arbitrary and the sort is not stable, so rows with equal
// values may come in any order.
template <typename Row, typename Key>
std::vector<Row> rowsByLargest(const QHash<QString, Row>& rows, Key key)
{
    std::vector<Row> out(rows.cbegin(), rows.cend());
    std::sort(out.begin(), out.end(), [&](const Row& a, const Row& b) { return a.*key > b.*key; });
    return out;
}

} // namespace

double VaultCore::computeStaffCommissionEarned(const QString& tenantId, const StaffMember& member,
                                               const QString& monthPrefix, int* countOut, double* salesOut) const
{
    // The outputs are cleared first, so they hold 0 even when the method returns early.
    if (countOut)
        *countOut = 0;
    if (salesOut)
        *salesOut = 0;
    // With no rate and no totals asked for, the answer is 0 without reading a single document.
    // When totals are wanted the full pass runs even at a zero rate.
    if (!countOut && !salesOut && member.commission_rate <= 0.001)
        return 0;
    std::vector<int> counts;
    std::vector<double> sales;
    // One member goes in, so each result vector has exactly one element and front() is valid.
    const double commission = computeStaffCommissionsEarned(tenantId, {member}, monthPrefix, &counts, &sales).front();
    if (countOut)
        *countOut = counts.front();
    if (salesOut)
        *salesOut = sales.front();
    return commission;
}

// Credits each sale of the period to the members it names, then applies each member's rate. All
// results are in the order of the members list, and an empty list gives empty results.
std::vector<double> VaultCore::computeStaffCommissionsEarned(const QString& tenantId, const QList<StaffMember>& members,
                                                             const QString& monthPrefix, std::vector<int>* countsOut,
                                                             std::vector<double>* salesOut) const
{
    const std::size_t n = std::size_t(members.size());
    std::vector<int> counts(n, 0);
    std::vector<double> sales(n, 0);
    // Members by id and by folded name, so each document is looked at once for all of them.
    QHash<QString, QList<int>> byId, byName;
    for (qsizetype i = 0; i < members.size(); ++i) {
        // Members without an id or name are left out of that index, so a sale with a blank field
        // credits nobody. Each key holds a list, since two members may share a name.
        if (!members[i].id.isEmpty())
            byId[members[i].id].append(int(i));
        const QString name = members[i].name.trimmed();
        if (!name.isEmpty())
            byName[name.toCaseFolded()].append(int(i));
    }
    const QString tenant = tenantOr(tenantId);
    // Compared with the start of the timestamp: "2024-05" takes in all of May 2024, and an empty
    // prefix takes in every date.
    const QString prefix = monthPrefix.trimmed();
    std::vector<qsizetype> countedIn(n, -1); // a member named by id and by name counts a sale once
    // Holds the number of the last sale credited to each member. If sale 7 names someone by id,
    // the mark becomes 7, and the match by name for sale 7 is then skipped.
    const auto credit = [&](const QList<int>& who, qsizetype sale, double amount) {
        for (int i : who)
            if (countedIn[std::size_t(i)] != sale) {
                countedIn[std::size_t(i)] = sale;
                ++counts[std::size_t(i)];
                sales[std::size_t(i)] += amount;
            }
    };
    qsizetype sale = 0;
    if (n > 0)
        for (const FinancialDocument& doc : getDocuments(tenant, QString())) {
            // Receipts count unless void, and other documents only once paid. Without metadata
            // there is no salesperson to credit.
            if (doc.status == QLatin1String("void")
                || (doc.doc_type != QLatin1String("receipt") && doc.status != QLatin1String("paid"))
                || !doc.created_at.startsWith(prefix) || doc.metadata.isEmpty())
                continue;
            const QJsonObject meta = json::parseObject(doc.metadata);
            // Numbers start at 1, so they never equal the initial mark of -1. Job cards below
            // continue the same sequence, so no two sales share a number.
            ++sale;
            credit(byId.value(meta.value(QLatin1String("salesperson_id")).toString()), sale, doc.grand_total);
            credit(byName.value(meta.value(QLatin1String("salesperson_name")).toString().toCaseFolded()), sale,
                   doc.grand_total);
        }
    // Job cards are matched by technician name alone, so they are not read when no member has a
    // name.
    if (!byName.isEmpty())
        for (const ServiceJobCard& card : getServiceJobCards(tenant)) {
            // The month comes from the card's last update, not from when the job was received.
            if (card.status != QLatin1String("collected") || !card.updated_at.startsWith(prefix))
                continue;
            // Labour alone when charged; a parts-only job counts its parts with their tax.
            credit(byName.value(card.technician_name.trimmed().toCaseFolded()), ++sale,
                   card.labour_charge > 0 ? card.labour_charge : card.jobTotal());
        }
    std::vector<double> commissions(n);
    // The rate is a percentage: sales of 2000 at 2.5 earn 50.
    for (std::size_t i = 0; i < n; ++i)
        commissions[i] = sales[i] * members[qsizetype(i)].commission_rate / 100.0;
    // Moved out only now, because the commissions above still needed the sales.
    if (countsOut)
        *countsOut = std::move(counts);
    if (salesOut)
        *salesOut = std::move(sales);
    return commissions;
}

std::vector<CategoryProfitMargin> VaultCore::computeCategoryProfitMargins(const QString& tenantId) const
{
    const QString tenant = tenantOr(tenantId);
    const QList<Category> categories = getCategories(tenant);
    QHash<QString, QString> pathOf;
    // Paths are worked out once per category, so lines need only a lookup.
    for (const Category& c : categories)
        pathOf.insert(c.id, formatCategoryPath(c, categories));
    QHash<QString, InventoryItem> items;
    for (const InventoryItem& item : getInventoryItems(tenant, false))
        items.insert(item.id, item);

    const QString uncategorized = QStringLiteral("Uncategorized / General");
    QHash<QString, CategoryProfitMargin> rows;
    // The books' own sales and costs (the chart's postings), shared out over the categories: each
    // document's net by its lines' share of it, each line costed as sold (its kept cost, else its
    // item's cost; a line of no item costs nothing). Credit notes take their net off, returns put
    // their goods' cost back.
    for (const FinancialDocument& doc : getDocuments(tenant, QString())) {
        int direction = 0;
        const DocumentPosting posting = DocumentPosting::of(doc, &direction);
        // Skips documents that neither post sales nor move goods.
        if (posting.sales == 0.0 && direction == 0)
            continue;
        double linesNet = 0;
        for (const DocumentLineItem& line : doc.line_items)
            linesNet += line.net();
        // A line total of practically zero cannot be divided by, so such a document's sales are
        // not shared out.
        const bool shared = std::abs(linesNet) > 1e-9;
        if (!shared) {
            // The revenue still has to appear somewhere for the totals to match the postings. The
            // lines' costs go to their own categories below.
            CategoryProfitMargin& row = rows[uncategorized];
            row.category = uncategorized;
            row.revenue += posting.sales;
        }
        for (const DocumentLineItem& line : doc.line_items) {
            // A line falls to the uncategorized row when it has no item id, its item is not found,
            // or the item's category is unknown.
            const auto item = line.item_id.isEmpty() ? items.constEnd() : items.constFind(line.item_id);
            const bool known = item != items.constEnd();
            const auto path = known ? pathOf.constFind(item->category_id) : pathOf.constEnd();
            const QString& category = path != pathOf.constEnd() ? *path : uncategorized;
            // A cost kept on the line wins even when it is 0. A negative item cost counts as 0.
            const double unitCost = line.unit_cost ? *line.unit_cost : known ? std::max(item->cost_price, 0.0) : 0.0;
            CategoryProfitMargin& row = rows[category];
            row.category = category;
            // Sales of 90 over lines netting 60 and 40 give 54 and 36, so the shares add up to the
            // posted amount again.
            if (shared)
                row.revenue += posting.sales * line.net() / linesNet;
            // The sign follows the goods: with direction -1, two units costing 5 take 10 off the
            // cost and 2 off the quantity. With direction 0 only revenue changes.
            row.cost += direction * line.quantity * unitCost;
            row.quantity += direction * line.quantity;
        }
    }
    // Done after all documents are in, since both figures need final sums. Revenue 200 and cost
    // 150 give profit 50 and a margin of 25; revenue of 0.005 or less, or below zero, gives a
    // margin of 0.
    for (CategoryProfitMargin& row : rows) {
        row.profit = row.revenue - row.cost;
        row.marginPercent = row.revenue > 0.005 ? row.profit / row.revenue * 100.0 : 0.0;
    }
    return rowsByLargest(rows, &CategoryProfitMargin::profit);
}

std::vector<StaffSalesLeaderboardEntry> VaultCore::computeStaffSalesLeaderboard(const QString& tenantId) const
{
    const QString tenant = tenantOr(tenantId);
    QHash<QString, StaffMember> staff;
    for (const StaffMember& m : getStaffMembers(tenant))
        staff.insert(m.id, m);

    QHash<QString, StaffSalesLeaderboardEntry> rows;
    for (const FinancialDocument& doc : getDocuments(tenant, QString())) {
        const QJsonObject meta = json::parseObject(doc.metadata);
        if (!countsAsSale(doc, &meta))
            continue;
        QString name = meta.value(QLatin1String("salesperson_name")).toString();
        double rate = 0;
        const QString staffId = meta.value(QLatin1String("salesperson_id")).toString();
        // A matching staff record supplies the current name and the rate, so sales made before a
        // renaming join the same row. Without a match the recorded name stays and the rate is 0,
        // so the sale earns no commission.
        if (const auto m = staffId.isEmpty() ? staff.constEnd() : staff.constFind(staffId); m != staff.constEnd()) {
            name = m->name;
            rate = m->commission_rate;
        }
        if (name.trimmed().isEmpty())
            name = QStringLiteral("Counter / Store Cashier");
        // Rows are keyed by name, so sales recorded with only a name join those linked by id under
        // the same name.
        StaffSalesLeaderboardEntry& row = rows[name];
        row.salesperson = name;
        row.salesCount += 1;
        row.salesTotal += doc.grand_total;
        // Added sale by sale because the rate can differ within a row: 100 at 5 percent and 300
        // without a staff record give a total of 400 and a commission of 5.
        row.commission += doc.grand_total * rate / 100.0;
    }
    for (StaffSalesLeaderboardEntry& row : rows)
        row.averageSale = row.salesCount >= 1 ? row.salesTotal / row.salesCount : 0.0;
    return rowsByLargest(rows, &StaffSalesLeaderboardEntry::salesTotal);
}

std::vector<DeadStockItem> VaultCore::computeDeadStockReport(const QString& tenantId, int minDaysWithoutSale) const
{
    const QString tenant = tenantOr(tenantId);
    QHash<QString, QDate> lastSale;
    for (const FinancialDocument& doc : getDocuments(tenant, QString())) {
        // Unpaid invoices count as sales here, because the goods were sold whether or not the
        // money has come in.
        if (doc.status == QLatin1String("void")
            || (doc.doc_type != QLatin1String("receipt") && doc.doc_type != QLatin1String("invoice")))
            continue;
        // The first ten characters are the date part of an ISO timestamp. A document whose date
        // cannot be read is ignored.
        const QDate date = QDate::fromString(doc.created_at.left(10), Qt::ISODate);
        if (!date.isValid())
            continue;
        for (const DocumentLineItem& line : doc.line_items) {
            if (line.item_id.isEmpty())
                continue;
            // The first lookup creates an invalid date, which the check below replaces. Later
            // dates then win whatever order the documents come in.
            QDate& latest = lastSale[line.item_id];
            if (!latest.isValid() || date > latest)
                latest = date;
        }
    }
    QHash<QString, QDate> lastArrival;
    {
        // The mutex is held for this query alone and is released before the items are read.
        QMutexLocker lock(&mutex);
        if (db) {
            StatementGuard q(db, "SELECT item_id, arrived_at FROM stock_arrivals WHERE tenant_id = ?;");
            q.bindAll(tenant);
            while (q.next())
                lastArrival.insert(q.text(0), QDate::fromString(q.text(1).left(10), Qt::ISODate));
        }
    }
    const QDate today = Clock::today();
    QHash<QString, DeadStockItem> rows;
    for (const InventoryItem& item : getInventoryItems(tenant, true)) {
        // Items without stock tracking, or with practically nothing on hand, tie up no money.
        if (!item.track_inventory || item.stock_qty <= 0.005)
            continue;
        const auto sold = lastSale.constFind(item.id);
        // With a window of 30 days, an item sold 45 days ago goes on and one sold 12 days ago is
        // dropped. The 999 for never sold passes any window up to that length.
        const int days = sold != lastSale.constEnd() ? int(sold->daysTo(today)) : 999;
        if (days < minDaysWithoutSale)
            continue;
        // Stock that came in within the window has not had the time to sell.
        const QDate arrived = lastArrival.value(item.id);
        // An item with no recorded arrival has an invalid date and gets no such grace.
        if (arrived.isValid() && arrived.daysTo(today) < minDaysWithoutSale)
            continue;
        // Four units priced 100 with no cost are valued at 65 each, so 260 in all.
        const double unitCost = item.cost_price > 0 ? item.cost_price : kCostShareOfPrice * item.unit_price;
        // The values are matched to the struct's fields by position, so reordering the fields
        // there changes what is stored here.
        rows.insert(item.id,
                    {item.id, item.sku, item.name, item.unit.isEmpty() ? QStringLiteral("pcs") : item.unit,
                     item.stock_qty, item.stock_qty * unitCost, days});
    }
    return rowsByLargest(rows, &DeadStockItem::stockValue);
}

} // namespace zuvenika
