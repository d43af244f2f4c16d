#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zuvenika {

struct Category;
struct DecodedScaleBarcode;
struct InventoryItem;

// The sale screen's look-ups over the catalogue it holds in memory, built once per catalogue load so
// that a keystroke or a scan costs the same whatever the size of the catalogue:
// - scanned codes (variant and item barcodes and SKUs, ignoring case) and item ids in a hash;
// - weighing-scale item codes (trimmed SKU, the SKU's part after its last "-", trimmed barcode);
// - the search text: every item's lower-case name, SKU and barcode and those of its variants, with a
//   list of items per three-character run of them and a list per category, so a search walks only
//   the items that can match. Its results come in catalogue order and in steps (Query), so a broad
//   search shows its first rows at once and finds the rest over the next turns of the event loop.
class CatalogSearchIndex
{
public:
    // Where a scanned code was found: the item's position in the catalogue and the variant's in the
    // item (-1 for the item's own code); item -1 when the code is no catalogue code.
    struct CodeHit
    {
        int item = -1;
        int variant = -1;
    };

    // One search over the catalogue: the items whose category passes the filter and whose texts
    // hold the needle, in catalogue order, found a step at a time.
    class Query
    {
    public:
        bool isComplete() const { return complete; }
        // Visits at most `budget` more candidates, or stops early once `wanted` matches have been
        // appended in this call; appends the matching catalogue positions to `out`.
        void advance(int budget, int wanted, std::vector<int>& out);

    private:
        friend class CatalogSearchIndex;
        const CatalogSearchIndex* index = nullptr;
        QString needle;                     // lower case; empty: every item of the filter
        std::vector<char> allowedSlots;     // by category slot; empty: every category
        // Candidates in catalogue order: a list of the index, or `merged` (several category lists
        // joined) when fromMerged, or every item when neither.
        const std::vector<int>* source = nullptr;
        std::vector<int> merged;
        bool fromMerged = false;
        size_t next = 0;
        size_t sourceSize = 0;
        bool complete = true;
    };

    // Builds the look-ups for `items` (the catalogue, in its order) and the tenant's categories.
    void rebuild(const QList<InventoryItem>& items, const QList<Category>& categories);
    int size() const { return int(haystacks.size()); }

    // The first catalogue code equal to `code` ignoring case: the variants of an item before the
    // item itself, each by barcode before SKU, items in catalogue order. `code` is used as given.
    CodeHit findCode(const QString& code) const;
    // The first item with that id; -1 when none.
    int findItem(const QString& id) const;
    // The first item (in catalogue order) a read scale label names: trimmed SKU equal to the item
    // code or its short form, or ending in "-" and either, or trimmed barcode equal to either.
    int findScaleItem(const DecodedScaleBarcode& label) const;

    // A new search: `needle` is the typed text (trimmed and lower-cased here), `categoryFilter` the
    // category id chosen (empty: all) — that category and its direct children pass.
    Query startQuery(const QString& needle, const QString& categoryFilter, const QList<Category>& categories) const;

private:
    using Postings = std::vector<int>;
    static std::uint64_t trigramKey(const QChar* c);
    bool matches(int item, const Query& query) const;

    std::vector<QString> haystacks; // per item: lower-case texts separated by U+0000
    std::vector<int> categorySlots; // per item: its category id's slot
    QHash<QString, int> slotOfCategory;
    std::vector<Postings> itemsBySlot;
    std::unordered_map<std::uint64_t, Postings> itemsByTrigram;
    QHash<QString, CodeHit> codes;
    QHash<QString, int> itemsById;
    QHash<QString, int> scaleBySku;
    QHash<QString, int> scaleBySkuSuffix;
    QHash<QString, int> scaleByBarcode;
};

} // namespace zuvenika
