/*
 * Answers code scans, id look-ups and text searches from tables that rebuild fills in one pass
 * over the catalogue. The tables hold item positions, so an answer is valid only for the list last
 * given to rebuild, in the same order. For a search, startQuery picks a candidate list sure to
 * hold every match, and Query::advance walks it in steps, leaving the exact test to matches. A
 * Query points into the index, so it must not be advanced once the index has been rebuilt or
 * destroyed.
 */
#include "pages/pos/CatalogSearchIndex.h"

#include "store/items/Category.h"
#include "store/sales/DecodedScaleBarcode.h"
#include "store/items/InventoryItem.h"

#include <algorithm>
#include <iterator>

namespace zuvenika {

namespace {

// Keeps a needle from matching across two fields: a name ending in "ab" followed by a SKU starting
// with "cd" must not be found by "bc".
constexpr QChar kCatalogFieldBreak = QChar(0);

// Keeps the first position a key was seen at.
template<typename Value>
void catalogIndexKeepFirst(QHash<QString, Value>& hash, const QString& key, const Value& value)
{
    if (!key.isEmpty() && !hash.contains(key))
        hash.insert(key, value);
}

} // namespace

// Packs three 16-bit units into 48 bits, so different runs cannot share a key: "abc" gives
// 0x6100620063. At least three characters must be readable from c.
std::uint64_t CatalogSearchIndex::trigramKey(const QChar* c)
{
    return (std::uint64_t(c[0].unicode()) << 32) | (std::uint64_t(c[1].unicode()) << 16) | c[2].unicode();
}

void CatalogSearchIndex::rebuild(const QList<InventoryItem>& items, const QList<Category>& categories)
{
    Q_UNUSED(categories);
    haystacks.clear();
    categorySlots.clear();
    slotOfCategory.clear();
    itemsBySlot.clear();
    itemsByTrigram.clear();
    codes.clear();
    itemsById.clear();
    scaleBySku.clear();
    scaleBySkuSuffix.clear();
    scaleByBarcode.clear();
    haystacks.reserve(items.size());
    categorySlots.reserve(items.size());
    codes.reserve(items.size() * 2);
    itemsById.reserve(items.size());

    for (int i = 0; i < items.size(); ++i) {
        const InventoryItem& item = items.at(i);

        QStringList fields{item.name, item.sku, item.barcode};
        for (const ProductVariant& v : item.variants)
            fields << v.name << v.sku << v.barcode;
        QString hay;
        for (const QString& f : std::as_const(fields)) {
            if (f.isEmpty())
                continue;
            const QString lower = f.toLower();
            if (!hay.isEmpty())
                hay.append(kCatalogFieldBreak);
            hay.append(lower);
            // Runs are taken within one field, so "rice" is listed under "ric" and "ice". A field
            // shorter than three characters adds no run but is still part of the haystack.
            for (qsizetype p = 0; p + 3 <= lower.size(); ++p) {
                Postings& list = itemsByTrigram[trigramKey(lower.constData() + p)];
                // Items arrive in rising order, so looking at the last entry is enough to list an
                // item once, even for "banana", which holds "ana" twice. It also leaves each list
                // sorted, which gives results in catalogue order.
                if (list.empty() || list.back() != i)
                    list.push_back(i);
            }
        }
        haystacks.push_back(hay);

        // Slots are numbered as category ids first turn up on items, so a category without items
        // has no slot.
        auto slot = slotOfCategory.constFind(item.category_id);
        if (slot == slotOfCategory.constEnd()) {
            slot = slotOfCategory.insert(item.category_id, int(itemsBySlot.size()));
            itemsBySlot.emplace_back();
        }
        categorySlots.push_back(slot.value());
        itemsBySlot[size_t(slot.value())].push_back(i);

        // Variants go in before the item's own codes: the first entry is kept, so a code shared by
        // both resolves to the variant.
        for (int v = 0; v < item.variants.size(); ++v) {
            const ProductVariant& variant = item.variants.at(v);
            catalogIndexKeepFirst(codes, variant.barcode.toCaseFolded(), CodeHit{i, v});
            catalogIndexKeepFirst(codes, variant.sku.toCaseFolded(), CodeHit{i, v});
        }
        catalogIndexKeepFirst(codes, item.barcode.toCaseFolded(), CodeHit{i, -1});
        catalogIndexKeepFirst(codes, item.sku.toCaseFolded(), CodeHit{i, -1});
        catalogIndexKeepFirst(itemsById, item.id, i);

        const QString sku = item.sku.trimmed();
        catalogIndexKeepFirst(scaleBySku, sku, i);
        // A SKU of "VEG-12-00345" is entered under "00345". One that ends in a dash leaves an
        // empty key, which is not stored.
        if (const qsizetype dash = sku.lastIndexOf(u'-'); dash >= 0)
            catalogIndexKeepFirst(scaleBySkuSuffix, sku.mid(dash + 1), i);
        catalogIndexKeepFirst(scaleByBarcode, item.barcode.trimmed(), i);
    }
}

CatalogSearchIndex::CodeHit CatalogSearchIndex::findCode(const QString& code) const
{
    if (code.isEmpty())
        return {};
    // The folding must be the same as in rebuild. A missing code yields a default CodeHit, whose
    // item is -1.
    return codes.value(code.toCaseFolded());
}

int CatalogSearchIndex::findItem(const QString& id) const
{
    return itemsById.value(id, -1);
}

int CatalogSearchIndex::findScaleItem(const DecodedScaleBarcode& label) const
{
    if (!label.valid)
        return -1;
    // All six look-ups are made and the lowest position wins, whichever table it came from: a SKU
    // match at 7 loses to a barcode match at 3.
    int best = -1;
    for (const QString& code : {label.itemCode, label.shortItemCode()}) {
        for (const QHash<QString, int>* map : {&scaleBySku, &scaleBySkuSuffix, &scaleByBarcode}) {
            const int at = map->value(code, -1);
            if (at >= 0 && (best < 0 || at < best))
                best = at;
        }
    }
    return best;
}

CatalogSearchIndex::Query CatalogSearchIndex::startQuery(const QString& typed, const QString& categoryFilter,
                                                         const QList<Category>& categories) const
{
    Query q;
    q.index = this;
    q.needle = typed.trimmed().toLower();
    // Fields are kept apart by U+0000 in the texts searched, so a needle holding it finds nothing
    // (no typed text holds it).
    if (q.needle.contains(kCatalogFieldBreak)) {
        q.complete = true;
        return q;
    }

    // Candidates: the shortest list that every match must be on.
    const Postings* best = nullptr;
    // Starts at the size of the catalogue, so a list is used only when it is shorter than a full
    // walk.
    size_t bestSize = haystacks.size();
    if (!categoryFilter.trimmed().isEmpty()) {
        q.allowedSlots.assign(itemsBySlot.size(), 0);
        std::vector<const Postings*> lists;
        // The slot mark stops a category from being added twice, which would put its items into
        // the merged list twice.
        const auto allow = [&](const QString& id) {
            const int slot = slotOfCategory.value(id, -1);
            if (slot >= 0 && !q.allowedSlots[size_t(slot)]) {
                q.allowedSlots[size_t(slot)] = 1;
                lists.push_back(&itemsBySlot[size_t(slot)]);
            }
        };
        allow(categoryFilter);
        for (const Category& c : categories)
            if (c.parent_id == categoryFilter)
                allow(c.id);
        // Neither the chosen category nor its direct children hold an item.
        if (lists.empty()) {
            q.complete = true;
            return q;
        }
        if (lists.size() == 1) {
            best = lists.front();
        } else {
            // An item sits in exactly one slot, so merging these sorted lists gives catalogue
            // order without duplicates.
            for (const Postings* list : lists) {
                Postings joined;
                joined.reserve(q.merged.size() + list->size());
                std::merge(q.merged.begin(), q.merged.end(), list->begin(), list->end(), std::back_inserter(joined));
                q.merged.swap(joined);
            }
        }
        bestSize = lists.size() == 1 ? best->size() : q.merged.size();
    }
    // A match must contain every run of the needle, so one unknown run ends the search and
    // otherwise the shortest list is enough. If "ric" lists 40 items and "ice" 12, only the 12 are
    // visited. A needle under three characters skips this and walks the category or the whole
    // catalogue.
    for (qsizetype p = 0; p + 3 <= q.needle.size(); ++p) {
        const auto found = itemsByTrigram.find(trigramKey(q.needle.constData() + p));
        if (found == itemsByTrigram.end()) {
            q.complete = true;
            return q;
        }
        if (found->second.size() < bestSize) {
            best = &found->second;
            bestSize = best->size();
        }
    }
    if (best) {
        q.source = best;
        q.merged.clear();
    } else {
        // The merged list is marked by a flag instead of a pointer, because a pointer to the
        // query's own member would go stale when the query is copied.
        q.fromMerged = !q.merged.empty();
    }
    q.sourceSize = q.source ? q.source->size() : q.fromMerged ? q.merged.size() : haystacks.size();
    q.complete = q.sourceSize == 0;
    return q;
}

// Candidates share just one run with the needle or only pass the category filter, so the full text
// still has to be searched.
bool CatalogSearchIndex::matches(int item, const Query& query) const
{
    if (!query.allowedSlots.empty() && !query.allowedSlots[size_t(categorySlots[size_t(item)])])
        return false;
    return query.needle.isEmpty() || haystacks[size_t(item)].contains(query.needle);
}

void CatalogSearchIndex::Query::advance(int budget, int wanted, std::vector<int>& out)
{
    if (complete || !index)
        return;
    int found = 0;
    // next carries over between calls while visited and found start afresh. With 5000 candidates
    // and a budget of 2048, the calls stop at 2048, 4096 and 5000, and the third one completes the
    // query.
    for (int visited = 0; visited < budget && next < sourceSize && found < wanted; ++visited, ++next) {
        const int item = source ? (*source)[next] : fromMerged ? merged[next] : int(next);
        if (index->matches(item, *this)) {
            out.push_back(item);
            ++found;
        }
    }
    complete = next >= sourceSize;
}

} // namespace zuvenika
