// The industry hub page over a shop's store: the caption, button and cards of each filter, search
// tokens and the launch by Enter, the column bands, the chips and the profile, the stored lists as
// they read whatever they hold, the card switch and pin star, the pinned badges, launching, the quick
// launcher, the page without a store, and writes the store refuses.
#include "TestRegistry.h"
#include "HubMemberCount.h"
#include "IndustryHubPageTestAccess.h"
#include "ModalDriver.h"
#include "PageFixture.h"
#include "RawSqlite.h"
#include "ToastReader.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/hub/IndustryHubPage.h"
#include "pages/hub/IndustrySectors.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/pos/PosPage.h"
#include "ui/widgets/ModernToggle.h"

#include <QApplication>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeySequence>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Also builds the profile's key in chipsAndProfile, while the pinned and active keys take the
// tenant from the store, so both have to name the same tenant.
const QString kGridTenant = QStringLiteral("tenant-hub-grid");
// The order matters twice: pinnedModuleIds must give these ids in this order, and the pinned
// cards, which stand in registry order, must match it too. The count is written into the tests as
// a plain 6, for instance in mid(0, 6) and in the 30 unpinned cards that fill a grid of 36, so a
// seventh default changes those numbers as well.
const QStringList kDefaultPins{"pos_openLayawayDialog",         "pos_openJobCardsDialog",
                               "pos_openHospitalityTabsDialog", "inventory_openStockTakeDialog",
                               "inventory_openReorderForecastDialog", "documents_openRecurringInvoicesDialog"};

// Opens up the fixture's store to the tests and names the keys under which the page keeps its
// lists.
class GridShop : public PageFixture
{
public:
    GridShop()
        : PageFixture(kGridTenant)
    {
    }
    bool open() { return openShop(QStringLiteral("KES")); }
    using PageFixture::store;
    // Has to match the key the page reads. Under another name a list stored by a test would go
    // unseen and the page would read its defaults.
    QString pinsKey() { return QStringLiteral("pinned_industry_packs_") + store().currentTenantId(); }
    QString activeKey() { return QStringLiteral("active_hub_modules_") + store().currentTenantId(); }
};

// The hub over a store (or none), shown on its own at a shop screen's page size.
struct GridHub
{
    // No host pages are passed, so these hubs suit tests of the grid, the lists and the launch
    // signal; launchOpensTheHostsDialog makes its own hub over a real host page.
    explicit GridHub(VaultDatabase* db, QSize size = QSize(1360, 860))
        : hub(std::make_unique<IndustryHubPage>(db, nullptr, nullptr, nullptr))
        , access(*hub)
    {
        // Sized before it is shown, so the first layout already works with the wanted width.
        hub->resize(size);
        hub->show();
        // Lets the resize and layout events posted by the showing run, so that viewport widths and
        // column counts are settled before a test reads them.
        QCoreApplication::processEvents();
    }
    // Declared before access, which is initialised from *hub; members are made in the order they
    // are declared, so swapping the two would dereference an empty pointer.
    std::unique_ptr<IndustryHubPage> hub;
    IndustryHubPageTestAccess access;
};

// Null when the card has no label of that object name. cardIds checks for this, while the other
// callers use the result directly.
QLabel* cardTitle(QWidget* card)
{
    return card->findChild<QLabel*>(QStringLiteral("HubCardTitle"));
}

// Recognises the label by its text, one of the two states, because it has no name to go by here. A
// new wording in the page has to be added here, or callers get null and dereference it.
QLabel* cardStatus(QWidget* card)
{
    for (QLabel* l : card->findChildren<QLabel*>())
        if (l->text() == QLatin1String("Off") || l->text() == QLatin1String("Active in Sidebar"))
            return l;
    return nullptr;
}

// Takes the first push button found inside the card, so another button placed ahead of the star
// would receive these clicks instead.
QPushButton* cardStar(QWidget* card)
{
    return card->findChild<QPushButton*>();
}

// The module ids of the cards on show, by their titles (no two entries share one).
QStringList cardIds(const IndustryHubPage& hub, const IndustryHubPageTestAccess& access)
{
    // Cards are traced back to modules through their titles. A title that is not in the registry
    // yields an empty id in the result, which then fails the comparison, while a card without a
    // title label is left out.
    QHash<QString, QString> byTitle;
    for (const IndustryModuleEntry& e : hub.registry())
        byTitle.insert(e.title, e.moduleId);
    QStringList ids;
    for (QWidget* card : access.cards())
        if (QLabel* t = cardTitle(card))
            ids << byTitle.value(t->text());
    return ids;
}

QStringList ids(const QList<IndustryModuleEntry>& entries)
{
    QStringList out;
    for (const IndustryModuleEntry& e : entries)
        out << e.moduleId;
    return out;
}

QString compactArray(const QStringList& ids)
{
    // Gives the exact text the page stores, without blanks, such as ["a","b"] for the ids a and b.
    // It serves both as input to the store and as the expected stored text.
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(ids)).toJson(QJsonDocument::Compact));
}

// Matches by the start of the text because a count follows the name. Sector prefixes stop before
// the ampersand, which the chip's text holds doubled. On no match QFAIL records the failure but
// returns from this helper alone, so the calling test runs on.
void clickChip(IndustryHubPageTestAccess& access, const QString& startsWith)
{
    for (QPushButton* chip : access.chips())
        if (chip->text().startsWith(startsWith)) {
            chip->click();
            return;
        }
    QFAIL(qPrintable("no chip " + startsWith));
}

// Makes the cards' viewport that wide, resizing the page by what lies beside it.
bool viewportTo(IndustryHubPage& hub, IndustryHubPageTestAccess& access, int width)
{
    // Corrects the page by the viewport's error and measures again, since a resize can also change
    // what lies beside the viewport. With a viewport of 960 in a page of 1000 and 819 wanted, the
    // page goes to 859. Six tries bound the loop when a minimum size stops the page from
    // shrinking.
    for (int i = 0; i < 6; ++i) {
        const int now = access.cardsScroll()->viewport()->width();
        if (now == width)
            return true;
        hub.resize(hub.width() + width - now, hub.height());
        QCoreApplication::processEvents();
    }
    // The loop measures before each resize, so the result of the last one is judged here.
    return access.cardsScroll()->viewport()->width() == width;
}

// The sector of every module, by registry position: its row's in the page lists (the hub lists the
// rows with a sector, in the lists' order).
QStringList sectorsByPosition()
{
    // The macro is defined for the length of this function and expanded once per table row. A
    // sector of 0 marks a row the hub does not list; the others count from 1, so sector 2 reads
    // kIndustrySectors[1]. The result lines up with the registry index by index, which
    // everyCardUnderItsSector relies on.
    QStringList names;
#define ZUVENIKA_MEMBER_ROW(page, opener, key, sector, code, title) \
    if ((sector) != 0)                                              \
        names << kIndustrySectors[std::size_t((sector) - 1)].name.toString();
    ZUVENIKA_MEMBER_ROWS
#undef ZUVENIKA_MEMBER_ROW
    return names;
}

// A text with the count of modules the hub shows (or another count) put in.
QString counted(const char* text, int n = kHubMemberCount)
{
    // QString::arg fills every occurrence of the lowest-numbered marker, so a text that says %1
    // twice gets the same number in both places, and a %2 stays for a further arg call. The texts
    // are read as UTF-8 because some hold dashes and dots outside ASCII.
    return QString::fromUtf8(text).arg(n);
}

// The modules of one sector (its place in kIndustrySectors, 1 to 8), on every page.
int inSector(int sector)
{
    // Adds up the three page keys that host modules. Modules under a further page key would be
    // missing from the expected chip counts until it is added here.
    return hubMembersOn("pos", sector) + hubMembersOn("inventory", sector) + hubMembersOn("documents", sector);
}

// A card as it reads on screen: its code badge, its sector and its title.
struct ShownCard
{
    // The sheet is the card's own style sheet, kept because the sector's accent colour shows there
    // as the left border and not in a label.
    QString code, sector, title, sheet;
};
ShownCard readCard(QWidget* card)
{
    // Sector and title are known by object name and are tested first, so that neither can be taken
    // for the code. The code badge is the first remaining label whose style has a 6px corner
    // radius; a change of that radius in the page leaves code empty.
    ShownCard shown;
    shown.sheet = card->styleSheet();
    for (QLabel* l : card->findChildren<QLabel*>()) {
        if (l->objectName() == QLatin1String("HubCardSector"))
            shown.sector = l->text();
        else if (l->objectName() == QLatin1String("HubCardTitle"))
            shown.title = l->text();
        else if (shown.code.isEmpty() && l->styleSheet().contains(QLatin1String("border-radius: 6px")))
            shown.code = l->text();
    }
    return shown;
}

// The launcher may be null, which badgesAndLaunching uses for an entry that cannot be launched.
// The sector is fixed because the badge's tooltip is compared with it.
IndustryModuleEntry madeEntry(const QString& id, const QString& code, const QString& title,
                              std::function<void()> launcher)
{
    IndustryModuleEntry e;
    e.moduleId = id;
    e.packCode = code;
    e.title = title;
    e.sector = QStringLiteral("Inventory & Warehouse");
    e.hostPage = QStringLiteral("Inventory");
    e.accentColor = QStringLiteral("#0F766E");
    e.searchText = code + u' ' + title;
    e.launcher = std::move(launcher);
    return e;
}

} // namespace

// Qt Test calls init before and cleanup after each test function and each data row, so every row
// starts with a fresh shop and nothing one row stores can reach the next.
class TstIndustryHub : public QObject
{
    Q_OBJECT

    std::unique_ptr<GridShop> shop;

private slots:
    void init()
    {
        // A QVERIFY that fails in init makes Qt Test skip the test function, so no test runs over
        // a shop that did not open.
        shop = std::make_unique<GridShop>();
        QVERIFY(shop->open());
    }
    // Runs after the test function has returned, when its local hubs are already destroyed. The
    // pages hold a plain pointer to the store, so they have to go before the shop does.
    void cleanup() { shop.reset(); }

    // The widgets are made on the first showing, however the page comes to be shown, and are on
    // screen with it: no card waits for a later turn of the event loop. Focusing the search makes
    // them too, without a showing.
    void madeOnFirstShowing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("shown itself") << "itself";
        QTest::newRow("with its parent") << "parent";
        QTest::newRow("a stack's page made current") << "stack";
        QTest::newRow("search focused, not shown") << "focus";
    }
    void madeOnFirstShowing()
    {
        QFETCH(QString, how);
        QWidget holder;
        holder.resize(1360, 860);
        auto* layout = new QVBoxLayout(&holder);
        QStackedWidget* stack = nullptr;
        auto* hub = new IndustryHubPage(&shop->whole(), nullptr, nullptr, nullptr);
        if (how == QLatin1String("itself")) {
            hub->resize(1360, 860);
        } else if (how == QLatin1String("stack")) {
            stack = new QStackedWidget(&holder);
            // The first widget added to a stack becomes its current page, so this blank one keeps
            // the hub hidden until setCurrentWidget.
            stack->addWidget(new QWidget(stack));
            stack->addWidget(hub);
            layout->addWidget(stack);
        } else {
            layout->addWidget(hub);
        }
        // Owns the hub in the two rows that need it. In the "itself" row it has no parent to
        // delete it. In the "focus" row the layout has made holder its parent, but own is declared
        // later and so destroyed first, and the hub leaves its parent before holder deletes its
        // children. In the other rows the parent deletes it.
        std::unique_ptr<IndustryHubPage> own(how == QLatin1String("itself") || how == QLatin1String("focus") ? hub
                                                                                                            : nullptr);
        // The holder is on screen while the hub is still behind the blank page, so the next check
        // also proves that a visible parent alone does not make the widgets.
        if (how == QLatin1String("stack"))
            holder.show();
        QVERIFY(!IndustryHubPageTestAccess::isBuilt(*hub));

        if (how == QLatin1String("itself"))
            hub->show();
        else if (how == QLatin1String("parent"))
            holder.show();
        else if (how == QLatin1String("stack"))
            stack->setCurrentWidget(hub);
        else if (how == QLatin1String("focus"))
            hub->focusSearch();
        // No events are processed between the showing and this check, so the widgets must have
        // been made within the call itself.
        QVERIFY(IndustryHubPageTestAccess::isBuilt(*hub));
        IndustryHubPageTestAccess access(*hub);
        QVERIFY(access.searchField());
        QCOMPARE(access.cards().size(), 36);
        QCOMPARE(access.chips().value(0)->text(), counted("All (%1)"));
        // The page was never shown in this row, so the visibility and width checks below cannot
        // apply to it.
        if (how == QLatin1String("focus")) {
            QVERIFY(!hub->isVisible());
            return;
        }
        QVERIFY(access.searchField()->isVisible());
        QVERIFY(access.chips().value(0)->isVisible());
        for (QWidget* card : access.cards())
            QVERIFY(card->isVisible());
        QVERIFY(access.caption()->isVisible());
        // A child widget that no layout has placed yet is 100 wide by default, so a larger width
        // shows that the grid has already laid the card out.
        QVERIFY(access.cards().first()->width() > 100);
    }

    void captionButtonAndCards_data()
    {
        QTest::addColumn<QString>("pins");   // stored pinned list; empty: none stored
        QTest::addColumn<QString>("chip");   // the chip clicked first; empty: none
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("showAll");   // "Show All" clicked
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("button"); // empty: hidden
        QTest::addColumn<int>("cards");
        // Filled from the live registry so that the rows for 36 and 37 pins stand on either side
        // of the compact limit, whatever modules come first in the table.
        QStringList first36, first37;
        {
            GridHub probe(nullptr);
            // Positions 0 to 35 go to first36 and position 36 to first37, which becomes the full
            // 37 when the two are joined below. The registry needs at least 37 entries for this.
            for (int i = 0; i < 37; ++i)
                (i < 36 ? first36 : first37) << probe.hub->registry().at(i).moduleId;
            first37 = first36 + first37;
        }
        QTest::newRow("fresh tenant") << "" << "" << "" << false
                                      << counted("Showing 36 of %1 modules in All (type to search all %1 modules "
                                                 "instantly)")
                                      << counted("Show All %1 Modules") << 36;
        QTest::newRow("show all") << "" << "" << "" << true << counted("Showing %1 matching modules in All")
                                  << "Show Compact View (36)" << kHubMemberCount;
        // Exactly at the limit: 36 of 36 are shown, so nothing is cut off, the caption speaks of
        // matching modules and the button is hidden. One more pin, in the next row, brings back
        // the "36 of 37" caption and the button.
        QTest::newRow("36 pinned") << compactArray(first36) << "★ Pinned" << "" << false
                                   << "Showing 36 matching modules in Pinned" << "" << 36;
        QTest::newRow("37 pinned") << compactArray(first37) << "★ Pinned" << "" << false
                                   << counted("Showing 36 of 37 modules in Pinned (type to search all %1 modules "
                                              "instantly)")
                                   << "Show All 37 Modules" << 36;
        // Two counts go into one text: counted puts the sector's size in place of %1, and the arg
        // call after it puts the count of all modules in place of %2. The row holds as long as the
        // sector has more than 36 modules.
        QTest::newRow("a sector") << "" << "Agro, Mills" << "" << false
                                  << counted("Showing 36 of %1 modules in Agro, Mills & Export (type to search "
                                             "all %2 modules instantly)",
                                             inSector(2))
                                         .arg(kHubMemberCount)
                                  << counted("Show All %1 Modules", inSector(2)) << 36;
        QTest::newRow("one match") << "" << "" << "HTL-FOL" << false << "Showing 1 matching module in All" << ""
                                   << 1;
        // Chip and query apply together, and the lower-case query has to find the code that is
        // written in capitals.
        QTest::newRow("one match in a sector") << "" << "Hospitality" << "htl-fol" << false
                                               << "Showing 1 matching module in Hospitality, Events & Retail" << ""
                                               << 1;
        QTest::newRow("no match") << "" << "" << "qqzzxx" << false
                                  << "0 matching industry modules — try another keyword or select All Sectors." << ""
                                  << 0;
    }
    void captionButtonAndCards()
    {
        QFETCH(QString, pins);
        QFETCH(QString, chip);
        QFETCH(QString, query);
        QFETCH(bool, showAll);
        QFETCH(QString, caption);
        QFETCH(QString, button);
        QFETCH(int, cards);
        // Stored before the hub is made, so that its first reading of the list finds the pins.
        if (!pins.isEmpty())
            QVERIFY(shop->store().setSecret(shop->pinsKey(), pins));
        GridHub g(&shop->whole());
        if (!chip.isEmpty())
            clickChip(g.access, chip);
        // Comes after the chip and before "Show All", because typing clears "Show All". Setting an
        // empty text on an empty field emits no change, so rows without a query keep the grid the
        // chip made.
        g.access.searchField()->setText(query);
        if (showAll)
            g.access.showAllButton()->click();
        QCOMPARE(g.access.caption()->text(), caption);
        // isVisibleTo asks whether the button would show when the hub does, so the result rests on
        // the button's own state and not on whether the hub is on screen.
        QCOMPARE(g.access.showAllButton()->isVisibleTo(g.hub.get()), !button.isEmpty());
        if (!button.isEmpty())
            QCOMPARE(g.access.showAllButton()->text(), button);
        if (cards == 0) {
            // The empty state, across three columns.
            QCOMPARE(g.access.cardsGrid()->count(), 1);
            auto* empty = qobject_cast<QLabel*>(g.access.cardsGrid()->itemAtPosition(0, 0)->widget());
            QVERIFY(empty);
            QCOMPARE(empty->text(), QStringLiteral("No matching packs found for your search filter."));
            int row, column, rowSpan, columnSpan;
            g.access.cardsGrid()->getItemPosition(0, &row, &column, &rowSpan, &columnSpan);
            QCOMPARE(columnSpan, 3);
            return;
        }
        QCOMPARE(g.access.cards().size(), cards);
    }

    // Pinned first, each group in registry order; typing clears "Show All" and hides the button.
    void orderAndTyping()
    {
        GridHub g(&shop->whole());
        const QStringList shown = cardIds(*g.hub, g.access);
        QCOMPARE(shown.mid(0, 6), kDefaultPins);
        // Six pinned cards and the first 30 unpinned entries make up the 36 of the compact view.
        QStringList rest;
        for (const IndustryModuleEntry& e : g.hub->registry())
            if (!kDefaultPins.contains(e.moduleId) && rest.size() < 30)
                rest << e.moduleId;
        QCOMPARE(shown.mid(6), rest);

        g.access.showAllButton()->click();
        QVERIFY(g.access.showAll());
        QTest::keyClicks(g.access.searchField(), QStringLiteral("a"));
        QVERIFY(!g.access.showAll());
        QVERIFY(!g.access.showAllButton()->isVisibleTo(g.hub.get()));
        int matches = 0;
        for (const IndustryModuleEntry& e : g.hub->registry())
            matches += e.searchText.toLower().contains(u'a');
        // Without more than 36 matches the next check could not tell a lifted limit from one that
        // still holds.
        QVERIFY(matches > 36);
        QCOMPARE(g.access.cards().size(), matches);
        // An emptied search goes back to the compact view of 36. The earlier "Show All" was
        // dropped by the typing and does not return.
        g.access.searchField()->clear();
        QCOMPARE(g.access.cards().size(), 36);
        QVERIFY(!g.access.showAll());
    }

    void searchTokens_data()
    {
        QTest::addColumn<QString>("query");
        // A 0 does not mean that nothing matched: the rows with two words must find at least one
        // card and still launch nothing.
        QTest::addColumn<int>("launched"); // registry position (from 1) Enter launches; 0: none
        QTest::newRow("two words, mixed case, many spaces") << "  Hotel    FOLIOS " << 0;
        QTest::newRow("the same words the other way") << "folios   hotel" << 0;
        QTest::newRow("a code") << "htl-fol" << 11;
        QTest::newRow("a code in capitals") << "  HTL-FOL  " << 11;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("blank") << "    " << 0;
    }
    void searchTokens()
    {
        QFETCH(QString, query);
        QFETCH(int, launched);
        GridHub g(&shop->whole());
        QStringList launches;
        connect(g.hub.get(), &IndustryHubPage::moduleLaunchRequested, this,
                [&launches](const QString& title, std::function<void()>) { launches << title; });
        g.access.searchField()->setText(query);
        // Every entry whose lower-cased search text holds each word, anywhere, in any order.
        const QStringList words = query.trimmed().toLower().split(u' ', Qt::SkipEmptyParts);
        // Counted here from the search texts, so the number of cards is held against the matching
        // rule and not against the page's own result.
        int expected = 0;
        for (const IndustryModuleEntry& e : g.hub->registry()) {
            bool all = true;
            for (const QString& w : words)
                all = all && e.searchText.toLower().contains(w);
            expected += all;
        }
        // With no words every entry passes the loop above, so expected would be the whole registry
        // while the page shows its compact 36; the comparison is left out for the empty and blank
        // rows.
        if (!words.isEmpty()) {
            QVERIFY(expected >= 1);
            QCOMPARE(g.access.cards().size(), expected);
        }
        QTest::keyClick(g.access.searchField(), Qt::Key_Return);
        // The data counts from 1, so 11 reads registry index 10. The whole list is compared, which
        // also catches a second launch from the one key press.
        QCOMPARE(launches, launched ? QStringList{g.hub->registry().at(launched - 1).title} : QStringList());
    }

    // A module is found by either spelling of its words: each pair finds the same cards, at least one.
    void spellingsFindTheSameModules_data()
    {
        QTest::addColumn<QString>("british");
        QTest::addColumn<QString>("american");
        QTest::newRow("fibre") << "fibre" << "fiber";
        QTest::newRow("fibre in capitals, two words") << "FIBRE home" << "fiber Home";
        QTest::newRow("centre") << "data centre" << "data center";
        QTest::newRow("aluminium") << "aluminium" << "aluminum";
        QTest::newRow("metre") << "metre" << "meter";
    }
    void spellingsFindTheSameModules()
    {
        QFETCH(QString, british);
        QFETCH(QString, american);
        GridHub g(&shop->whole());
        // Sets the query and returns how many cards are then on show; the page filters within
        // setText, so no events need to be processed.
        const auto found = [&g](const QString& query) {
            g.access.searchField()->setText(query);
            return g.access.cards().size();
        };
        const auto byAmerican = found(american);
        // Two spellings that both find nothing would have equal counts, so at least one match is
        // required first.
        QVERIFY(byAmerican >= 1);
        QCOMPARE(found(british), byAmerican);
    }

    void columnsByViewportWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("stretch");
        // The rows sit on both sides of each band's edge: two columns up to 819, three from 820 to
        // 1319, four from 1320. An unused column must have stretch 0, or it would keep its share
        // of the width and leave a gap.
        QTest::newRow("819") << 819 << 2 << QList<int>{1, 1, 0, 0};
        QTest::newRow("820") << 820 << 3 << QList<int>{1, 1, 1, 0};
        QTest::newRow("1319") << 1319 << 3 << QList<int>{1, 1, 1, 0};
        QTest::newRow("1320") << 1320 << 4 << QList<int>{1, 1, 1, 1};
    }
    void columnsByViewportWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(QList<int>, stretch);
        GridHub g(&shop->whole(), QSize(1000, 800));
        g.hub->setMinimumSize(1, 1); // narrower than its header asks, to reach the narrow band
        // Checked because the widths below are exact to the pixel: a viewport one off at 819 or
        // 820 would fall into the other band.
        QVERIFY(viewportTo(*g.hub, g.access, width));
        QCOMPARE(g.access.columnCount(), columns);
        QList<int> factors;
        // Reads four columns whatever the band, so that a stretch left over from a wider grid is
        // noticed.
        for (int c = 0; c < 4; ++c)
            factors << g.access.cardsGrid()->columnStretch(c);
        QCOMPARE(factors, stretch);
        int row, column, rowSpan, columnSpan;
        // Item indexes count from 0, so the item at index columns is the first one past the first
        // row: with three columns, item 3 belongs at row 1, column 0.
        g.access.cardsGrid()->getItemPosition(columns, &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row, 1); // the card after the first row starts the second
        QCOMPARE(column, 0);

        // A resize within the band keeps the cards that are there; crossing it makes new ones.
        QPointer<QWidget> first = g.access.cards().first();
        // A second width inside the same band for each row: 819 goes to 700, 820 to 1000, 1319 to
        // 900 and 1320 to 1500.
        const int inBand = width == 819 ? 700 : width == 820 ? 1000 : width == 1319 ? 900 : 1500;
        QVERIFY(viewportTo(*g.hub, g.access, inBand));
        QCOMPARE(g.access.cards().first(), first.data());
        // Leaves the band in each case: two columns grow to three at 1000, and three or four
        // shrink to two at 700.
        QVERIFY(viewportTo(*g.hub, g.access, columns == 2 ? 1000 : 700));
        // The QPointer turns null once the old card is destroyed, so a new card that happens to
        // get the same address is not taken for the old one.
        QVERIFY(g.access.cards().first() != first.data());
    }

    // The grid built while the page was made is rebuilt for the width its cards get once it shows.
    void firstShowTakesTheViewportWidth()
    {
        GridHub g(&shop->whole(), QSize(1366, 768));
        // Makes sure the page is really in the three-column band, so that the column count below
        // is a matter of the right width being used.
        QVERIFY(g.access.cardsScroll()->viewport()->width() > 819);
        QCOMPARE(g.access.columnCount(), 3);
        int row, column, rowSpan, columnSpan;
        // Looks at where the third card stands, since the column count alone would not show that
        // the cards were placed by it.
        g.access.cardsGrid()->getItemPosition(2, &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(column, 2);
    }

    void chipsAndProfile()
    {
        {
            GridHub g(&shop->whole());
            QStringList texts;
            for (QPushButton* chip : g.access.chips())
                texts << chip->text();
            // A button's text takes a single ampersand as the mark of a shortcut key, so the chips
            // carry it doubled, while the filter key and the stored profile keep the plain name.
            // The counts come from the modules' table, not from the page.
            QCOMPARE(texts, (QStringList{counted("All (%1)"), "✓ Active in Menu (0)", "★ Pinned (6)",
                                         counted("Healthcare, Labs && Pharma (%1)", inSector(1)),
                                         counted("Agro, Mills && Export (%1)", inSector(2)),
                                         counted("Energy, Water && Utilities (%1)", inSector(3)),
                                         counted("Aviation, Marine && Rail (%1)", inSector(4)),
                                         counted("Construction, Mining && Fab (%1)", inSector(5)),
                                         counted("Telecom, Cyber && Pro Services (%1)", inSector(6)),
                                         counted("Hospitality, Events && Retail (%1)", inSector(7)),
                                         counted("Inventory && Warehouse (%1)", inSector(8))}));
            // Shown as written: a doubled ampersand makes no shortcut key.
            QVERIFY(QKeySequence::mnemonic(texts.at(3)).isEmpty());
            QVERIFY(g.access.chips().at(0)->styleSheet().contains("#4F46E5")); // "All" is selected

            // A chip filters and leaves the profile alone.
            clickChip(g.access, "Healthcare");
            QCOMPARE(g.access.filterKey(), QStringLiteral("Healthcare, Labs & Pharma"));
            QCOMPARE(g.access.sectorCombo()->currentIndex(), 0);
            // An empty string is what the store gives for a key that was not written, so the
            // chip's filter left no trace there.
            QCOMPARE(shop->store().getSecret("industry_profile_sector_" + kGridTenant), QString());
            QVERIFY(g.access.chips().at(3)->styleSheet().contains("background-color: #4F46E5"));

            // A profile picked is stored and filters.
            g.access.sectorCombo()->setCurrentIndex(g.access.sectorCombo()->findData("Agro, Mills & Export"));
            QCOMPARE(shop->store().getSecret("industry_profile_sector_" + kGridTenant),
                     QStringLiteral("Agro, Mills & Export"));
            QCOMPARE(g.access.filterKey(), QStringLiteral("Agro, Mills & Export"));
            QCOMPARE(g.hub->activeBusinessProfile(), QStringLiteral("Agro, Mills & Export"));
        }
        // After a restart the combo shows the profile; the grid shows every sector.
        GridHub again(&shop->whole());
        // The first hub went out of scope above, so this one can know the profile from the store
        // alone. The filter is not restored with it: the combo shows the sector and the key is
        // back at "All".
        QCOMPARE(again.access.sectorCombo()->currentData().toString(), QStringLiteral("Agro, Mills & Export"));
        QCOMPARE(again.access.filterKey(), QStringLiteral("All"));
        QVERIFY(again.access.caption()->text().startsWith(counted("Showing 36 of %1 modules in All")));
    }

    // Every card under its own sector: with all shown, each card's sector and accent are those
    // the modules' table gives its module, and each sector's chip counts and shows exactly the cards
    // of that sector.
    void everyCardUnderItsSector()
    {
        const QStringList expected = sectorsByPosition();
        // Guards the indexing below, where expected[i] and r[i] are read side by side.
        QCOMPARE(expected.size(), kHubMemberCount);
        GridHub g(&shop->whole());
        const QList<IndustryModuleEntry>& r = g.hub->registry();
        QHash<QString, int> positionOfTitle;
        for (int i = 0; i < r.size(); ++i)
            positionOfTitle.insert(r[i].title, i);
        g.access.showAllButton()->click();
        const QList<QWidget*> cards = g.access.cards();
        QCOMPARE(cards.size(), kHubMemberCount);
        // Collects registry positions. As many cards as modules and as many distinct positions as
        // modules together mean that each module has one card, with no duplicate hiding a missing
        // one.
        QSet<int> seen;
        for (QWidget* card : cards) {
            const ShownCard shown = readCard(card);
            QVERIFY2(positionOfTitle.contains(shown.title), qPrintable(shown.title));
            const int i = positionOfTitle.value(shown.title);
            seen.insert(i);
            const QString where = QStringLiteral("%1 (%2)").arg(shown.code, shown.title);
            QCOMPARE(shown.code, r[i].packCode);
            QVERIFY2(shown.sector == expected[i],
                     qPrintable(where + QStringLiteral(" shows \"%1\", its sector is \"%2\"").arg(shown.sector, expected[i])));
            // Used without a check against end(), which holds because the names in expected were
            // themselves taken from kIndustrySectors.
            const auto accent = std::find_if(kIndustrySectors.begin(), kIndustrySectors.end(),
                                             [&](const IndustrySector& s) { return s.name == expected[i]; });
            QVERIFY2(shown.sheet.contains(QStringLiteral("border-left: 4px solid ") + accent->accentColor.toString()),
                     qPrintable(where));
        }
        QCOMPARE(seen.size(), kHubMemberCount);

        for (const IndustrySector& sector : kIndustrySectors) {
            const QString name = sector.name.toString();
            // Built from the table's sectors, so a module filed under the wrong chip shows up as a
            // difference in both chips' lists.
            QStringList wanted;
            for (int i = 0; i < r.size(); ++i)
                if (expected[i] == name)
                    wanted << r[i].title;
            // Looked up afresh for each sector, since the page may replace its chips. The " ("
            // after the name makes the whole name match, so one sector's name cannot be taken for
            // the start of another's.
            QPushButton* chip = nullptr;
            for (QPushButton* c : g.access.chips())
                if (c->text().startsWith(QString(name).replace(u'&', QStringLiteral("&&")) + QStringLiteral(" (")))
                    chip = c;
            QVERIFY2(chip, qPrintable(name));
            QCOMPARE(chip->text(), QStringLiteral("%1 (%2)").arg(QString(name).replace(u'&', QStringLiteral("&&"))).arg(wanted.size()));
            chip->click();
            // The button shows only when the sector has more than 36 modules; smaller sectors
            // already have every card on show.
            if (g.access.showAllButton()->isVisibleTo(g.hub.get()))
                g.access.showAllButton()->click();
            QStringList under;
            for (QWidget* card : g.access.cards()) {
                const ShownCard shown = readCard(card);
                QCOMPARE(shown.sector, name);
                under << shown.title;
            }
            // Pinned cards come first on the page while wanted is in registry order, so both are
            // sorted and only the contents are compared.
            std::sort(wanted.begin(), wanted.end());
            std::sort(under.begin(), under.end());
            QCOMPARE(under, wanted);
        }
    }

    // One count of modules wherever the page and its launcher say how many there are: the badge, the
    // search hint, the profile's first choice, the "All" chip, the caption and the launcher's title.
    void oneCountOfModules()
    {
        GridHub g(&shop->whole());
        const QString n = QString::number(g.hub->registry().size());
        QCOMPARE(n, QString::number(kHubMemberCount));
        QCOMPARE(g.access.countBadge()->text(), counted("%1 Modules · 8 Sectors"));
        QVERIFY2(g.access.searchField()->placeholderText().startsWith(counted("Search all %1 modules ")),
                 qPrintable(g.access.searchField()->placeholderText()));
        QCOMPARE(g.access.sectorCombo()->itemText(0), counted("All Sectors (%1 Modules)"));
        QCOMPARE(g.access.chips().value(0)->text(), counted("All (%1)"));
        QCOMPARE(g.access.caption()->text(),
                 counted("Showing 36 of %1 modules in All (type to search all %1 modules instantly)"));
        QString title;
        // Set up before the launcher opens, because opening it blocks until the dialog closes. The
        // callback has to reject the dialog, or the call below would not return.
        whenModalShows<QDialog>([&](QDialog* d) {
            title = d->windowTitle();
            d->reject();
        });
        g.hub->openQuickLauncherDialog(g.hub.get());
        QCOMPARE(title, counted("Quick Launch — Search All %1 Zuvenika Rovez Industry Modules (Ctrl+K)"));
        // No other number of modules or packs on the page.
        QStringList texts{g.access.countBadge()->text(), g.access.searchField()->placeholderText(),
                          g.access.sectorCombo()->itemText(0)};
        for (QLabel* l : g.hub->findChildren<QLabel*>())
            texts << l->text();
        // Finds a number directly followed by a blank or hyphen and the word modules, packs or
        // pack. In "36 of 50 modules" it takes 50 and passes over 36, so the size of the compact
        // view is not mistaken for a count of modules.
        const QRegularExpression count(QStringLiteral("(\\d+)[- ](?:modules|packs|pack)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
        for (const QString& text : texts)
            for (auto m = count.globalMatch(text); m.hasNext();) {
                const QString said = m.next().captured(1);
                QVERIFY2(said == n, qPrintable(text));
            }
    }

    void storedListsAsRead_data()
    {
        QTest::addColumn<QVariant>("stored"); // null: nothing stored
        QTest::addColumn<bool>("defaults");   // read as the default (pinned) or empty (active) list
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<int>("badges");
        // A missing or unreadable list has two readings: the pinned list falls back to its six
        // defaults, the active list is empty. The same stored text is written under both keys, so
        // each row checks both.
        QTest::newRow("none") << QVariant() << true << QStringList() << 6;
        QTest::newRow("blank") << QVariant("   ") << true << QStringList() << 6;
        QTest::newRow("an object") << QVariant("{}") << true << QStringList() << 6;
        QTest::newRow("not json") << QVariant("not json") << true << QStringList() << 6;
        // Ids are trimmed, blanks and values that are not strings are dropped, and of equal ids
        // the first stays. The five items thus read as two, since the first and last are the same
        // id once trimmed.
        QTest::newRow("a duplicate, a blank and a number")
            << QVariant(R"([" pos_openJobCardsDialog ","",3,"documents_openRecurringInvoicesDialog","pos_openJobCardsDialog"])")
            << false << QStringList{"pos_openJobCardsDialog", "documents_openRecurringInvoicesDialog"} << 2;
        // An empty array is a valid list, unlike the rows above: the user has no pins, and the
        // defaults must not come back.
        QTest::newRow("empty array") << QVariant("[]") << false << QStringList() << 0;
        // The unknown id stays in the list and in the chip's count but has no entry to draw, hence
        // two ids read and one badge.
        QTest::newRow("an id without an entry")
            << QVariant(R"(["pos_openRetiredDialog","pos_openJobCardsDialog"])") << false
            << QStringList{"pos_openRetiredDialog", "pos_openJobCardsDialog"} << 1;
    }
    void storedListsAsRead()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, defaults);
        QFETCH(QStringList, read);
        QFETCH(int, badges);
        // A null value leaves the key unwritten, which is a different case from the row that
        // stores blanks.
        if (!stored.isNull()) {
            QVERIFY(shop->store().setSecret(shop->pinsKey(), stored.toString()));
            QVERIFY(shop->store().setSecret(shop->activeKey(), stored.toString()));
        }
        GridHub g(&shop->whole());
        const QStringList pins = defaults ? kDefaultPins : read;
        QCOMPARE(g.hub->pinnedModuleIds(), pins);
        QCOMPARE(g.hub->activeHubModuleIds(), defaults ? QStringList() : read);
        // Counted by the chips, skipped where an entry is needed.
        QCOMPARE(g.access.chips().at(1)->text(), QStringLiteral("✓ Active in Menu (%1)").arg(defaults ? 0 : read.size()));
        QCOMPARE(g.access.chips().at(2)->text(), QStringLiteral("★ Pinned (%1)").arg(pins.size()));
        QCOMPARE(g.access.badges().size(), badges);
        // The ids that have an entry, in stored order: what activeHubModules must return, while
        // activeHubModuleIds keeps the unknown id too.
        QStringList registered;
        for (const QString& id : defaults ? QStringList() : read)
            if (id != QLatin1String("pos_openRetiredDialog"))
                registered << id;
        QCOMPARE(ids(g.hub->activeHubModules()), registered);
        if (badges == 0) {
            const QList<QLabel*> none = IndustryHubPageTestAccess::widgetsIn<QLabel>(g.access.pinnedBar());
            QCOMPARE(none.size(), 1);
            QCOMPARE(none.first()->text(),
                     QStringLiteral("No pinned modules yet — click ★ on any card below to pin your daily workflows."));
        }
        clickChip(g.access, "★ Pinned");
        // The filter shows one card for each pinned id that has an entry, so an unknown id can
        // make it fewer than the number on the chip.
        QCOMPARE(g.access.cards().size(), badges);
        // Nothing was written by reading.
        QCOMPARE(shop->store().getSecret(shop->pinsKey()), stored.isNull() ? QString() : stored.toString());
    }

    void pinsAreStored()
    {
        GridHub g(&shop->whole());
        // The first toggle of a fresh tenant stores the defaults with that one change.
        QVERIFY(g.hub->togglePin("pos_openJobCardsDialog"));
        // The other five defaults, in their order. Storing just the change, or an empty list,
        // would lose pins the user still saw on the page.
        QStringList expected = kDefaultPins;
        expected.removeAll("pos_openJobCardsDialog");
        QCOMPARE(shop->store().getSecret(shop->pinsKey()), compactArray(expected));
        // A new pin, by its card's star, goes first in the bar; the cards keep registry order.
        QWidget* outwork = nullptr;
        for (QWidget* card : g.access.cards())
            if (cardTitle(card)->text().startsWith("Sub-Contracted External Lab"))
                outwork = card;
        QVERIFY(outwork);
        QCOMPARE(cardStar(outwork)->text(), QStringLiteral("☆"));
        cardStar(outwork)->click();
        // A new pin is put in front of the five left, so the stored order is the order of pinning.
        // The cards ignore it: the same module comes second in the grid, where registry order
        // decides.
        QCOMPARE(shop->store().getSecret(shop->pinsKey()),
                 compactArray(QStringList{"pos_openExternalOutworkDialog"} + expected));
        QVERIFY(g.access.badges().first()->text().startsWith("★ OUT · "));
        QCOMPARE(cardIds(*g.hub, g.access).mid(0, 6),
                 (QStringList{"pos_openLayawayDialog", "pos_openExternalOutworkDialog", "pos_openHospitalityTabsDialog",
                              "inventory_openStockTakeDialog", "inventory_openReorderForecastDialog",
                              "documents_openRecurringInvoicesDialog"}));
        // Fetched again from the grid, because pinning rebuilt the cards and the earlier pointer
        // is no longer the one on show.
        QCOMPARE(cardStar(g.access.cards().at(1))->text(), QStringLiteral("★"));
        QCOMPARE(g.access.chips().at(2)->text(), QStringLiteral("★ Pinned (6)"));
        // Unpinning everything leaves an empty list, and the defaults do not come back.
        for (const QString& id : g.hub->pinnedModuleIds())
            QVERIFY(g.hub->togglePin(id));
        // The empty list is written out as [], which reads as no pins; a removed key would read as
        // the six defaults again.
        QCOMPARE(shop->store().getSecret(shop->pinsKey()), QStringLiteral("[]"));
        QCOMPARE(g.hub->pinnedModuleIds(), QStringList());
    }

    void cardSwitch()
    {
        GridHub g(&shop->whole());
        QWidget* card = g.access.cards().first(); // the layaway desk, pinned by default
        QCOMPARE(cardTitle(card)->text(), g.hub->registry().first().title);
        // The pointers are kept to tell a rebuilt widget from one that stayed, which texts alone
        // could not show.
        const QList<QPushButton*> badgesBefore = g.access.badges();
        const QPushButton* chipBefore = g.access.chips().first();
        QSignalSpy changed(g.hub.get(), &IndustryHubPage::activeHubModulesChanged);
        card->findChild<ModernToggle*>()->click();
        QCOMPARE(shop->store().getSecret(shop->activeKey()), QStringLiteral(R"(["pos_openLayawayDialog"])"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(g.access.cards().first(), card);         // the grid was not rebuilt
        QCOMPARE(g.access.badges(), badgesBefore);        // nor the pinned bar
        QVERIFY(g.access.chips().first() != chipBefore);  // the chips were
        QCOMPARE(g.access.chips().at(1)->text(), QStringLiteral("✓ Active in Menu (1)"));
        QCOMPARE(cardStatus(card)->text(), QStringLiteral("Active in Sidebar"));
        QCOMPARE(toastTextsOn(g.hub.get()),
                 (QStringList{"Activated: M001",
                              "Lipa Pole Pole — Customer Layaway & Installment Bookings added under Industry Hub in "
                              "your left menu."}));
        QVERIFY(!newestToastIsWarningOn(g.hub.get()));
        // Switching on what is on stores the same list and still says so.
        QVERIFY(g.hub->setHubModuleActive("pos_openLayawayDialog", true));
        QCOMPARE(shop->store().getSecret(shop->activeKey()), QStringLiteral(R"(["pos_openLayawayDialog"])"));
        // The signal is sent for each accepted call, even when the list comes out the same, so a
        // receiver must not take it as proof of a change.
        QCOMPARE(changed.count(), 2);

        // Under "Active", a card switched off stays until the next rebuild.
        clickChip(g.access, "✓ Active");
        QCOMPARE(g.access.cards().size(), 1);
        QWidget* activeCard = g.access.cards().first();
        // Emptied first, so that the texts read below belong to the switching off alone.
        clearToastsOn(g.hub.get());
        activeCard->findChild<ModernToggle*>()->click();
        QCOMPARE(shop->store().getSecret(shop->activeKey()), QStringLiteral("[]"));
        QCOMPARE(changed.count(), 3);
        // The same card object stays although it no longer passes the filter, so the switch does
        // not vanish from under the pointer; refresh then drops it.
        QCOMPARE(g.access.cards(), QList<QWidget*>{activeCard});
        QCOMPARE(cardStatus(activeCard)->text(), QStringLiteral("Off"));
        QCOMPARE(toastTextsOn(g.hub.get()),
                 (QStringList{"Removed: M001",
                              "Lipa Pole Pole — Customer Layaway & Installment Bookings removed from your left menu."}));
        g.hub->refresh();
        QCOMPARE(g.access.cards().size(), 0);
    }

    void badgesAndLaunching()
    {
        GridHub g(&shop->whole());
        int runs = 0;
        // One title at the longest length a badge shows in full and one a character over it.
        const QString exact28 = QStringLiteral("Twenty-Eight Character Title");
        const QString long29 = QStringLiteral("Twenty-Nine Characters Titles");
        // Holds a comparison sign, an ampersand and markup at once, so the badge's escaping and
        // the card's plain text are both put to the test.
        const QString signs = QStringLiteral("Gate <=352k & <b>HEPA</b>");
        QCOMPARE(exact28.size(), 28);
        QCOMPARE(long29.size(), 29);
        IndustryHubPageTestAccess::setRegistry(
            *g.hub, {madeEntry("inventory_openA", "AAA", exact28, [&runs] { ++runs; }),
                     madeEntry("inventory_openB", "BBB", long29, [&runs] { ++runs; }),
                     madeEntry("inventory_openC", "CCC", signs, [&runs] { ++runs; })});
        QVERIFY(shop->store().setSecret(shop->pinsKey(), R"(["inventory_openA","inventory_openB","inventory_openC"])"));
        // The registry and the stored pins were changed behind the page, so it has to read both
        // again before its badges mean anything.
        g.hub->refresh();
        const QList<QPushButton*> badges = g.access.badges();
        QCOMPARE(badges.size(), 3);
        QCOMPARE(badges.at(0)->text(), "★ AAA · " + exact28);
        // 29 characters are cut to the first 26 and an ellipsis, giving "Twenty-Nine Characters
        // Tit…". The tooltip keeps the full title.
        QCOMPARE(badges.at(1)->text(), "★ BBB · " + long29.left(26) + "…");
        QCOMPARE(badges.at(2)->text(), QStringLiteral("★ CCC · Gate <=352k && <b>HEPA</b>"));
        QCOMPARE(badges.at(1)->toolTip(), long29 + "\nSector: Inventory & Warehouse");
        // The card's title shows as written.
        QLabel* title = cardTitle(g.access.cards().at(2));
        QCOMPARE(title->text(), signs);
        QCOMPARE(title->textFormat(), Qt::PlainText);

        // Without a receiver the badge runs the module itself.
        badges.at(0)->click();
        QCOMPARE(runs, 1);
        // With one, the receiver is handed the title and the launcher, and nothing runs here.
        QStringList titles;
        // Holds on to the launcher so that it can be run after the signal has returned, showing
        // that it works on its own.
        std::function<void()> handed;
        connect(g.hub.get(), &IndustryHubPage::moduleLaunchRequested, this,
                [&](const QString& t, std::function<void()> launcher) {
                    titles << t;
                    handed = std::move(launcher);
                });
        badges.at(1)->click();
        // Still 1: with a receiver connected the page leaves the running to it, or the module
        // would open twice. The count goes to 2 only when the test calls the launcher itself.
        QCOMPARE(runs, 1);
        QCOMPARE(titles, QStringList{long29});
        handed();
        QCOMPARE(runs, 2);
        QVERIFY(g.hub->launchModuleById("inventory_openC"));
        QCOMPARE(titles.last(), signs);
        // Ids are matched exactly: an empty id, another letter case, a trailing blank and an
        // unknown id each return false and send no signal.
        for (const char* other : {"", "INVENTORY_openC", "inventory_openC ", "inventory_openZ"})
            QVERIFY2(!g.hub->launchModuleById(QString::fromLatin1(other)), other);
        QCOMPARE(titles.size(), 2);
        // An entry without a launcher is ignored.
        g.hub->launchModule(madeEntry("inventory_openD", "DDD", "No launcher", nullptr));
        QCOMPARE(titles.size(), 2);
    }

    // Without a receiver the module's own dialog opens on its host page.
    void launchOpensTheHostsDialog()
    {
        // Made before the hub, which keeps a plain pointer to it, and so destroyed after it.
        auto pos = std::make_unique<PosPage>(&shop->whole(), nullptr, nullptr, nullptr, nullptr, nullptr);
        // Never shown, so launching by id must not depend on the page being on screen.
        IndustryHubPage hub(&shop->whole(), pos.get(), nullptr, nullptr);
        QString title;
        // The host's dialog blocks the launch until it closes, so it is read and rejected from
        // here.
        whenModalShows<QDialog>([&title](QDialog* d) {
            title = d->windowTitle();
            d->reject();
        });
        QVERIFY(hub.launchModuleById("pos_openLayawayDialog"));
        QCOMPARE(title, QStringLiteral("Lipa Pole Pole / Lipa Mdogo Mdogo — Customer Layaway & Installments"));
    }

    void quickLauncherList()
    {
        GridHub g(&shop->whole());
        QListWidget list;
        // Returns the registry position behind each row, in row order, which is how the checks
        // below tie a row to its entry. Without a query the list stops at 60.
        const QList<int> unfiltered = g.access.fillQuickLauncher(&list, QString(), kDefaultPins);
        QCOMPARE(unfiltered.size(), 60);
        QCOMPARE(list.currentRow(), 0);
        for (int r = 0; r < 6; ++r) {
            const IndustryModuleEntry& e = g.hub->registry().at(unfiltered.at(r));
            QCOMPARE(e.moduleId, kDefaultPins.at(r));
            QCOMPARE(list.item(r)->text(), QStringLiteral("★ [%1]  %2   ·   %3").arg(e.packCode, e.title, e.sector));
        }
        // The first row after the six pins, which must come without the star.
        const IndustryModuleEntry& seventh = g.hub->registry().at(unfiltered.at(6));
        QCOMPARE(list.item(6)->text(), QStringLiteral("[%1]  %2   ·   %3").arg(seventh.packCode, seventh.title, seventh.sector));
        // A query shows every match, pinned first, without the limit.
        const QList<int> matches = g.access.fillQuickLauncher(&list, QStringLiteral("  E "), {"documents_openRecurringInvoicesDialog"});
        // The query is trimmed and lower-cased before matching, so "  E " counts the entries that
        // hold an e.
        int expected = 0;
        for (const IndustryModuleEntry& e : g.hub->registry())
            expected += e.searchText.toLower().contains(u'e');
        QVERIFY(expected > 60);
        QCOMPARE(matches.size(), expected);
        QCOMPARE(g.hub->registry().at(matches.first()).moduleId, QStringLiteral("documents_openRecurringInvoicesDialog"));
        // After the pinned first row the positions ascend, so the other matches keep registry
        // order.
        QVERIFY(std::is_sorted(matches.begin() + 1, matches.end()));
        QCOMPARE(g.access.fillQuickLauncher(&list, QStringLiteral("qqzzxx"), kDefaultPins), QList<int>());
        // With no row current, Enter and "Open Selected" have nothing to launch, which the dialog
        // test relies on in its rows without a match.
        QCOMPARE(list.currentItem(), nullptr);
    }

    void quickLauncherDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("action"); // enter, open, escape, close, double
        QTest::addColumn<QString>("launched"); // module id; empty: none
        // The first row is current from the start, and it is the first pinned module.
        QTest::newRow("enter at once") << "" << "enter" << "pos_openLayawayDialog";
        QTest::newRow("enter on a query") << "hotel folio" << "enter" << "pos_openHotelRoomFoliosDialog";
        QTest::newRow("open selected") << "htl-fol" << "open" << "pos_openHotelRoomFoliosDialog";
        QTest::newRow("enter without a match") << "qqzzxx" << "enter" << "";
        QTest::newRow("open without a match") << "qqzzxx" << "open" << "";
        QTest::newRow("escape") << "" << "escape" << "";
        QTest::newRow("close") << "" << "close" << "";
        QTest::newRow("double click") << "" << "double" << "pos_openAmcServiceContractsDialog";
    }
    void quickLauncherDialog()
    {
        QFETCH(QString, typed);
        QFETCH(QString, action);
        QFETCH(QString, launched);
        GridHub g(&shop->whole());
        QString title;
        bool dialogClosed = false;
        // Set by the callback below and read in the receiver, which uses it to note whether the
        // dialog was already off screen when the launch arrived.
        QDialog* shown = nullptr;
        connect(g.hub.get(), &IndustryHubPage::moduleLaunchRequested, this,
                [&](const QString& t, std::function<void()>) {
                    title = t;
                    dialogClosed = shown && !shown->isVisible();
                });
        bool stayedOpen = false;
        QObject* parent = nullptr;
        whenModalShows<QDialog>([&](QDialog* d) {
            shown = d;
            parent = d->parent();
            auto* query = d->findChild<QLineEdit*>();
            auto* list = d->findChild<QListWidget*>();
            QTest::keyClicks(query, typed);
            if (action == "enter")
                QTest::keyClick(query, Qt::Key_Return);
            else if (action == "escape")
                QTest::keyClick(d, Qt::Key_Escape);
            else if (action == "double") {
                // The row of the fourth entry in registry order (after the six pins), whichever is current.
                QListWidgetItem* item = list->item(6 + 1);
                // Sent directly instead of through mouse events, so the result does not depend on
                // where the row is drawn. Rows 0 to 5 are the pins, so item 7 is the second
                // unpinned row, while row 0 is current: the clicked row must win.
                emit list->itemDoubleClicked(item);
            } else
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->text() == (action == "open" ? "Open Selected" : "Close"))
                        b->click();
            // Noted before the reject below, which is there so that the blocking call can return
            // when the action left the dialog open.
            stayedOpen = d->isVisible();
            if (stayedOpen)
                d->reject();
        });
        g.hub->openQuickLauncherDialog(nullptr);
        // Opened with a null parent, the dialog takes the page itself as its parent.
        QCOMPARE(parent, g.hub.get());
        // Only Enter or "Open Selected" without a match leave the dialog open, so the user can
        // change the query; a launch, Escape and "Close" end it.
        QCOMPARE(stayedOpen, launched.isEmpty() && (action == "enter" || action == "open"));
        const IndustryModuleEntry* e = nullptr;
        for (const IndustryModuleEntry& m : g.hub->registry())
            if (m.moduleId == launched)
                e = &m;
        QCOMPARE(title, e ? e->title : QString());
        if (e)
            QVERIFY(dialogClosed); // handed over only once the dialog had closed
    }

    void withoutAStore()
    {
        GridHub g(nullptr);
        QCOMPARE(g.hub->activeBusinessProfile(), QStringLiteral("All"));
        QCOMPARE(g.hub->pinnedModuleIds(), kDefaultPins);
        QCOMPARE(g.hub->activeHubModuleIds(), QStringList());
        QCOMPARE(g.access.badges().size(), 6);
        QSignalSpy changed(g.hub.get(), &IndustryHubPage::activeHubModulesChanged);
        const QPushButton* chip = g.access.chips().first();
        // Counts as done even though there is nowhere to store it: true is returned, the signal
        // goes out and the chips are rebuilt, yet the active list still reads as empty.
        QVERIFY(g.hub->setHubModuleActive("pos_openLayawayDialog", true));
        QCOMPARE(changed.count(), 1);
        QVERIFY(g.access.chips().first() != chip);
        QVERIFY(g.hub->activeHubModules().isEmpty());
        const QPushButton* badge = g.access.badges().first();
        // The same for a pin: the bar is rebuilt from the defaults, which are unchanged because
        // nothing was kept.
        QVERIFY(g.hub->togglePin("pos_openLayawayDialog"));
        QVERIFY(g.access.badges().first() != badge);
        QCOMPARE(g.hub->pinnedModuleIds(), kDefaultPins);
        // The filter lives in the page and follows the choice, while the profile is read from the
        // store and stays at "All" without one.
        g.hub->setActiveBusinessProfile("Inventory & Warehouse");
        QCOMPARE(g.access.filterKey(), QStringLiteral("Inventory & Warehouse"));
        QCOMPARE(g.hub->activeBusinessProfile(), QStringLiteral("All"));
    }

    // A write the store refuses says so, and the page shows what the store holds.
    void refusedWrites()
    {
        GridHub g(&shop->whole());
        // A connection of its own to the shop's database file, used to add the triggers behind the
        // store's back.
        RawSqlite raw(shop->dbPath());
        // Aborts new rows, and the next trigger aborts changed ones, so a write fails whichever
        // way the store makes it. Reading is untouched, so the page can still fetch what is
        // stored.
        QVERIFY(raw.exec("CREATE TRIGGER fault_i BEFORE INSERT ON secure_kv BEGIN SELECT RAISE(ABORT, 'fault'); END;"));
        QVERIFY(raw.exec("CREATE TRIGGER fault_u BEFORE UPDATE ON secure_kv BEGIN SELECT RAISE(ABORT, 'fault'); END;"));
        const QStringList notSaved{"Not saved", "The change could not be stored."};

        // Index 6 is the first card after the six default pins, so its star would add a pin.
        QWidget* card = g.access.cards().at(6); // not pinned
        cardStar(card)->click();
        QCOMPARE(toastTextsOn(g.hub.get()), notSaved);
        QVERIFY(newestToastIsWarningOn(g.hub.get()));
        QCOMPARE(g.access.badges().size(), 6);
        QCOMPARE(cardIds(*g.hub, g.access).mid(0, 6), kDefaultPins);
        QCOMPARE(cardStar(g.access.cards().at(6))->text(), QStringLiteral("☆"));

        clearToastsOn(g.hub.get());
        QSignalSpy changed(g.hub.get(), &IndustryHubPage::activeHubModulesChanged);
        // Taken again from the grid, since the star click may have replaced the cards.
        card = g.access.cards().first();
        auto* toggle = card->findChild<ModernToggle*>();
        // Counts the toggle's own signals: the click gives one, and putting the switch back must
        // not give another, which would start a second write.
        QSignalSpy toggled(toggle, &ModernToggle::toggled);
        toggle->click();
        QCOMPARE(toastTextsOn(g.hub.get()), notSaved);
        QVERIFY(!toggle->isChecked());
        QCOMPARE(toggled.count(), 1); // set back without a signal
        QCOMPARE(cardStatus(card)->text(), QStringLiteral("Off"));
        // The signal goes out even after a refusal, so receivers read the list again and find it
        // as the store holds it.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(g.hub->activeHubModuleIds(), QStringList());
        QCOMPARE(g.access.chips().at(1)->text(), QStringLiteral("✓ Active in Menu (0)"));
    }
};

// The moc output is included right after this line because the Q_OBJECT class is declared in this
// source file and not in a header; without it the class's meta-object would be undefined at link
// time.
ZUVENIKA_TEST_MAIN(TstIndustryHub)
#include "tst_industryhub.moc"
