// The registry's rows are the rows of the three page lists (PosDeskList.h, InventoryRegisterList.h,
// DocumentsRegisterList.h) on the hub, in list order: the point-of-sale page's, then the inventory
// page's and the documents page's, each its opener, code, title and sector (a place in
// kIndustrySectors, 1 to 8). The opener is named once: the launcher's member pointer, the module id
// and the search text are all made from it. The id and the search text are joined when the program
// is compiled, and every text of an entry refers to the table's characters where they lie:
// registering copies no text.
#include "pages/hub/IndustryHubPage.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/hub/IndustryMemberRows.h"
#include "pages/hub/IndustrySectors.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/pos/PosPage.h"

#include <functional>
#include <iterator>

namespace zuvenika {

namespace {

enum class HubHost
{
    Pos,
    Inventory,
    Documents,
};

// One registry row; of the three member pointers, the host's is set.
struct HubRow
{
    void (PosPage::*pos)();
    void (InventoryPage::*inventory)();
    void (DocumentsPage::*documents)();
    HubHost host;
    QStringView moduleId;
    QStringView code;
    QStringView title;
    int sector;
    QStringView searchText; // code, title, sector name, host and method, spaced
};

// clang-format off
// The rows of the three page lists, in list order; a row of sector 0 is not on the hub.
#define ZUVENIKA_INDUSTRY_SECTOR_0 ""
#define ZUVENIKA_HUB_HOST_pos HubHost::Pos, "POS"
#define ZUVENIKA_HUB_HOST_inventory HubHost::Inventory, "Inventory"
#define ZUVENIKA_HUB_HOST_documents HubHost::Documents, "Documents"
#define ZUVENIKA_HUB_ROW(host, hostName, key, method, code, title, sector) \
    host, u"" key "_" #method, u"" code, u"" title, sector, \
    u"" code " " title " " ZUVENIKA_INDUSTRY_SECTOR_##sector " " hostName " " #method
#define ZUVENIKA_HUB_ROW_OF(...) ZUVENIKA_HUB_ROW(__VA_ARGS__)
#define ZUVENIKA_MEMBER_ROW(page, opener, key, sector, code, title) \
    {ZUVENIKA_MEMBER_OPENERS_##page(opener), \
     ZUVENIKA_HUB_ROW_OF(ZUVENIKA_HUB_HOST_##page, #page, opener, code, title, sector)},
constexpr HubRow kListRows[] = {ZUVENIKA_MEMBER_ROWS};
#undef ZUVENIKA_INDUSTRY_SECTOR_0
#undef ZUVENIKA_HUB_HOST_pos
#undef ZUVENIKA_HUB_HOST_inventory
#undef ZUVENIKA_HUB_HOST_documents
#undef ZUVENIKA_HUB_ROW
#undef ZUVENIKA_HUB_ROW_OF
#undef ZUVENIKA_MEMBER_ROW
// clang-format on

constexpr bool onHub(const HubRow& row)
{
    return row.sector != 0;
}

constexpr qsizetype hubRowCount()
{
    qsizetype count = 0;
    for (const HubRow& row : kListRows)
        count += onHub(row);
    return count;
}

// A row is on the hub with a sector of the list, a code and a title, or off it with none of them.
constexpr bool rowsWhole()
{
    for (const HubRow& row : kListRows) {
        if (row.sector < 0 || row.sector > int(kIndustrySectors.size()))
            return false;
        if (onHub(row) == (row.code.size() == 0 || row.title.size() == 0))
            return false;
    }
    return true;
}

constexpr bool sameText(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.utf16()[i] != b.utf16()[i])
            return false;
    return true;
}

// No two members of the hub share a title.
constexpr bool titlesOnce()
{
    for (std::size_t i = 0; i < std::size(kListRows); ++i)
        for (std::size_t j = i + 1; j < std::size(kListRows); ++j)
            if (onHub(kListRows[i]) && sameText(kListRows[i].title, kListRows[j].title))
                return false;
    return true;
}
static_assert(rowsWhole());
static_assert(titlesOnce());

// A text of the table as a QString over its own characters, as a string literal is: nothing is
// copied or counted.
QString tableText(QStringView text)
{
    return QString(QStringPrivate(nullptr, const_cast<char16_t*>(text.utf16()), text.size()));
}

} // namespace

void IndustryHubPage::registerAllModules()
{
    constexpr qsizetype rows = hubRowCount();
    modules.clear();
    if (modules.capacity() < rows)
        modules.reserve(rows);

    QString sectors[kIndustrySectors.size()];
    QString accents[kIndustrySectors.size()];
    for (std::size_t i = 0; i < kIndustrySectors.size(); ++i) {
        sectors[i] = tableText(kIndustrySectors[i].name);
        accents[i] = tableText(kIndustrySectors[i].accentColor);
    }
    const QString hosts[] = {QStringLiteral("POS"), QStringLiteral("Inventory"), QStringLiteral("Documents")};

    for (const HubRow& row : kListRows) {
        if (!onHub(row))
            continue;
        const int host = int(row.host);
        const std::size_t sector = std::size_t(row.sector - 1);
        // The host page is read when the launcher runs: a page missing then opens nothing. The
        // member is called through std::invoke: gcc's undefined-behaviour instrumentation of a
        // direct ->* call warns of a temporary it makes itself (maybe-uninitialized).
        std::function<void()> launcher = [this, r = &row] {
            switch (r->host) {
            case HubHost::Pos:
                if (posPage)
                    std::invoke(r->pos, posPage);
                break;
            case HubHost::Inventory:
                if (inventoryPage)
                    std::invoke(r->inventory, inventoryPage);
                break;
            case HubHost::Documents:
                if (documentsPage)
                    std::invoke(r->documents, documentsPage);
                break;
            }
        };
        // Moved into the room made above (one entry, its texts shared, not copied).
        modules.append(IndustryModuleEntry{tableText(row.moduleId), tableText(row.code), tableText(row.title),
                                           sectors[sector], hosts[host], accents[sector], tableText(row.searchText),
                                           std::move(launcher)});
    }
}

} // namespace zuvenika
