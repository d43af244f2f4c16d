// The hub page: its widgets, the sector profile, the chip row and the card grid. Every change
// rebuilds the whole row or grid from the registry and the tenant's stored lists, read once per
// rebuild into hash sets; the order is one stable sort of references to registry entries.
#include "pages/hub/IndustryHubPage.h"

#include "pages/hub/HubSpelling.h"
#include "pages/hub/IndustrySectors.h"
#include "store/VaultDatabase.h"
#include "store/settings/SettingKeys.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/ModernToggle.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace zuvenika {

namespace {

// The most cards shown before "Show All" is pressed. 36 divides by 2, 3 and 4, so the compact grid
// ends in a full row at each column count.
constexpr int kCompactCards = 36;

// The colours a rebuild takes from the theme, read at its start.
struct HubColours
{
    // hubColours fills these by position and all are strings, so a changed order would compile and
    // silently swap colours.
    QString chipBackground, chipText, chipBorder, cardBackground, cardBorder, offStatus;
};

HubColours hubColours(bool dark)
{
    if (dark)
        return {QStringLiteral("#1E293B"), QStringLiteral("#CBD5E1"), QStringLiteral("#334155"),
                QStringLiteral("#15192B"), QStringLiteral("#26304A"), QStringLiteral("#94A3B8")};
    return {QStringLiteral("#F1F5F9"), QStringLiteral("#334155"), QStringLiteral("#CBD5E1"),
            QStringLiteral("#FFFFFF"), QStringLiteral("#E2E8F0"), QStringLiteral("#64748B")};
}

// A row of chips or badges that wraps onto further lines rather than run past the page's edge;
// the row's layout is handed back.
QWidget* wrappingRow(QWidget* parent, int spacing, FlowLayout** row)
{
    // The parent owns the holder and the holder owns the layout, so the pointer handed back stays
    // usable as long as the holder lives.
    auto* holder = new QWidget(parent);
    holder->setStyleSheet(QStringLiteral("background: transparent;"));
    *row = new FlowLayout(holder, spacing, 6);
    (*row)->setContentsMargins(0, 2, 0, 2);
    return holder;
}

// Runs its call after each resize of the widget it watches (its parent).
class ResizeWatch : public QObject
{
public:
    // The watched widget becomes the parent and deletes the watch along with itself. The
    // constructor does not start the watching: the caller still has to install the object as an
    // event filter.
    ResizeWatch(QObject* watched, std::function<void()> call)
        : QObject(watched)
        , onResize(std::move(call))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The widget already has its new size when this event arrives, so the call can read the
        // current width. Returning false lets the event go on to the widget.
        if (event->type() == QEvent::Resize && watched == parent())
            onResize();
        return false;
    }

private:
    std::function<void()> onResize;
};

// Runs of spaces leave no empty words, and an empty query gives an empty list, which
// rebuildCardsGrid takes as no text filter.
QStringList queryTokens(const QString& query)
{
    return query.split(u' ', Qt::SkipEmptyParts);
}

// Words may stand in any order and match inside longer words, but all must be present. An empty
// list matches every text.
bool holdsEveryToken(const QString& text, const QStringList& tokens)
{
    for (const QString& token : tokens)
        if (!text.contains(token))
            return false;
    return true;
}

// The look every card shares, set once on the cards' container: one sheet for all cards, where a
// sheet of each label's own was parsed again for every label of every rebuild. The accent-coloured
// parts carry their own, and so does a status flipped after the card was made.
QString cardsSheet(const HubColours& c)
{
    // The pinned and active rules select on dynamic properties, which Qt evaluates when it styles
    // a widget. The properties are therefore set while a card is being made; changing one later
    // would not recolour the label by itself.
    return QStringLiteral(
               "QWidget#HubCards { background: transparent; }"
               "QLabel#HubCardSector { font-size: 10.5px; font-weight: 700; color: #64748B; background: transparent; }"
               "QPushButton#HubCardStar { background: transparent; border: none; padding: 0px; font-size: 16px; "
               "color: #94A3B8; }"
               "QPushButton#HubCardStar[pinned=\"true\"] { color: #D97706; }"
               "QPushButton#HubCardStar:hover { color: #D97706; }"
               "QLabel#HubCardTitle { font-size: 13px; font-weight: 700; background: transparent; }"
               "QLabel#HubCardArea { font-size: 11px; color: #64748B; background: transparent; border: none; }"
               "QLabel#HubCardStatus { font-size: 11px; font-weight: 800; color: %1; background: transparent; "
               "border: none; }"
               "QLabel#HubCardStatus[active=\"true\"] { color: #059669; }")
        .arg(c.offStatus);
}

// Repeats the font and weight of the HubCardStatus rule in cardsSheet, so that a status flipped by
// its switch looks like one built that way. Change the two together.
QString statusStyle(const QString& colour)
{
    return QStringLiteral("QLabel { font-size: 11px; font-weight: 800; color: %1; background: transparent; "
                          "border: none; }")
        .arg(colour);
}

} // namespace

// Adds nothing to the tagged constructor it calls: the modules are registered, while the widgets
// wait for ensureBuilt.
IndustryHubPage::IndustryHubPage(VaultDatabase* store, PosPage* posPage, InventoryPage* inventoryPage,
                                 DocumentsPage* documentsPage, QWidget* parent)
    : IndustryHubPage(Unbuilt{}, store, posPage, inventoryPage, documentsPage, parent)
{
}

IndustryHubPage::IndustryHubPage(Unbuilt, VaultDatabase* store, PosPage* posPage, InventoryPage* inventoryPage,
                                 DocumentsPage* documentsPage, QWidget* parent)
    : IndustryHubPage(Unregistered{}, store, posPage, inventoryPage, documentsPage, parent)
{
    // Has to happen before buildPage, which writes the number of modules into the badge, the
    // search hint and the sector list.
    registerAllModules();
}

// Only stores the pointers, with neither modules nor widgets. The store may be null; the profile
// methods check it before they use core.
IndustryHubPage::IndustryHubPage(Unregistered, VaultDatabase* store, PosPage* posPage, InventoryPage* inventoryPage,
                                 DocumentsPage* documentsPage, QWidget* parent)
    : QWidget(parent)
    , store(store)
    , core(store)
    , posPage(posPage)
    , inventoryPage(inventoryPage)
    , documentsPage(documentsPage)
{
}

// Builds once, on the first show or the first focusSearch. refresh comes second because it returns
// at once until the page is marked as built.
void IndustryHubPage::ensureBuilt()
{
    if (built)
        return;
    buildPage();
    refresh();
}

// Before the widget's own show runs (a stack making it current, or a parent's show, both come
// here), so that the new children are shown and laid out with it and the first frame is the full page.
void IndustryHubPage::setVisible(bool visible)
{
    // Hiding a page that was never shown builds nothing.
    if (visible)
        ensureBuilt();
    QWidget::setVisible(visible);
}

void IndustryHubPage::buildPage()
{
    if (built)
        return;
    // Set before the first child is made, so a nested call to ensureBuilt during the building
    // returns instead of starting a second page.
    built = true;
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(24, 20, 24, 18);
    page->setSpacing(14);
    page->addWidget(buildHeader());
    page->addWidget(buildPinnedPanel());

    // The caption line.
    auto* captionLine = new QHBoxLayout;
    gridCaption = new QLabel(this);
    gridCaption->setObjectName(QStringLiteral("Caption"));
    showAllButton = new QPushButton(QStringLiteral("Show All Modules"), this);
    showAllButton->setCursor(Qt::PointingHandCursor);
    showAllButton->hide();
    captionLine->addWidget(gridCaption, 1);
    captionLine->addWidget(showAllButton);
    page->addLayout(captionLine);
    // The cards area alone has a stretch factor, so it takes the height the header, pinned panel
    // and caption leave over.
    page->addWidget(buildCardsArea(), 1);

    // The list is filled before its signal is connected below. Adding the first entry selects it,
    // and with the connection in place that would store "All" over the tenant's saved profile. The
    // shown text carries a count, so the plain key goes into the item data.
    sectorCombo->addItem(QStringLiteral("All Sectors (%1 Modules)").arg(modules.size()), QStringLiteral("All"));
    for (const IndustrySector& sector : kIndustrySectors)
        sectorCombo->addItem(sector.name.toString(), sector.name.toString());

    // The button works both ways; rebuildCardsGrid sets its text to match the new state.
    connect(showAllButton, &QPushButton::clicked, this, [this] {
        showAll = !showAll;
        rebuildCardsGrid();
    });
    // Typing drops the expanded view, so clearing the search returns to the compact grid.
    connect(searchField, &QLineEdit::textChanged, this, [this] {
        showAll = false;
        rebuildCardsGrid();
    });
    connect(searchField, &QLineEdit::returnPressed, this, &IndustryHubPage::launchBySearch);
    // Only a choice made by the user should get here, since it is written to the store; refresh
    // blocks the signal when it sets the list itself.
    connect(sectorCombo, &QComboBox::currentIndexChanged, this,
            [this](int index) { setActiveBusinessProfile(sectorCombo->itemData(index).toString()); });
}

// The header card: title, count, guide, profile, quick launch, search and chips.
QFrame* IndustryHubPage::buildHeader()
{
    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("Card"));
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(20, 16, 20, 16);
    headerLayout->setSpacing(12);

    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->addLayout(buildHeaderTitle(header), 1);
    auto* profile = new QVBoxLayout;
    profile->setSpacing(3);
    auto* profileLabel = new QLabel(QStringLiteral("MY BUSINESS SECTOR PROFILE"), header);
    profileLabel->setStyleSheet(
        QStringLiteral("font-size: 10px; font-weight: 800; color: #64748B; background: transparent;"));
    sectorCombo = new QComboBox(header);
    sectorCombo->setMinimumWidth(240);
    profile->addWidget(profileLabel);
    profile->addWidget(sectorCombo);
    top->addLayout(profile);

    headerLayout->addLayout(top);
    headerLayout->addLayout(buildSearchRow(header));
    // The chip row starts empty and chipRow keeps its layout; rebuildSectorChips fills it when
    // ensureBuilt calls refresh.
    headerLayout->addWidget(wrappingRow(header, 6, &chipRow));
    return header;
}

QVBoxLayout* IndustryHubPage::buildHeaderTitle(QFrame* header)
{
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(10);
    auto* title = new QLabel(QStringLiteral("Industry Modules & Compliance Hub"), header);
    title->setStyleSheet(QStringLiteral("font-size: 19px; font-weight: 800; background: transparent;"));
    countBadge = new QLabel(QStringLiteral("%1 Modules · %2 Sectors").arg(modules.size()).arg(kIndustrySectors.size()),
                            header);
    countBadge->setStyleSheet(QStringLiteral(
        "QLabel { background-color: rgba(79, 70, 229, 0.14); color: #4F46E5; border-radius: 10px; padding: 3px 10px; "
        "font-size: 11.5px; font-weight: 800; }"));
    titleRow->addWidget(title);
    titleRow->addWidget(countBadge);
    titleRow->addStretch(1);
    auto* guide = new QLabel(
        QStringLiteral("Switch a module on to list it under Industry Hub in your left sidebar; click it there to open "
                       "it in your workspace. Press Ctrl+K to search every module."),
        header);
    guide->setObjectName(QStringLiteral("Caption"));
    guide->setWordWrap(true);
    left->addLayout(titleRow);
    left->addWidget(guide);
    return left;
}

QHBoxLayout* IndustryHubPage::buildSearchRow(QFrame* header)
{
    // Made before the search field, so that Tab reaches it after the profile, as before the move.
    auto* quickLaunch = new QPushButton(QStringLiteral(" Quick Launch (Ctrl+K)"), header);
    quickLaunch->setObjectName(QStringLiteral("AccentBtn"));
    quickLaunch->setIcon(IconFont::icon(0xF0E7, QColor(Qt::white), 13));
    quickLaunch->setCursor(Qt::PointingHandCursor);
    quickLaunch->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    quickLaunch->setMinimumHeight(38);
    // The launcher is given the top-level window rather than this page.
    connect(quickLaunch, &QPushButton::clicked, this, [this] { openQuickLauncherDialog(window()); });

    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(10);
    searchField = new QLineEdit(header);
    searchField->setPlaceholderText(
        QStringLiteral("Search all %1 modules by name, code, sector or regulator (KEBS, EPRA, KCAA, PPB, DOSH...)")
            .arg(modules.size()));
    searchField->setMinimumHeight(42);
    searchField->setClearButtonEnabled(true);
    IconFont::attachLeadingIcon(searchField, 0xF002, QColor(QStringLiteral("#4F46E5")));
    searchRow->addWidget(searchField, 1);
    // Beside the search, not beside the profile: in the title's row it would hold the page wider
    // than a 1366-wide window leaves it.
    searchRow->addWidget(quickLaunch, 0, Qt::AlignVCenter);
    return searchRow;
}

QFrame* IndustryHubPage::buildPinnedPanel()
{
    pinnedPanel = new QFrame(this);
    pinnedPanel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* pinnedLayout = new QVBoxLayout(pinnedPanel);
    pinnedLayout->setContentsMargins(14, 10, 14, 10);
    pinnedLayout->setSpacing(6);
    auto* pinnedHeading = new QLabel(QStringLiteral("★  PINNED FOR DAILY QUICK ACCESS  (Click any badge to open · "
                                                    "Click ★ on cards below to customize)"),
                                     pinnedPanel);
    pinnedHeading->setStyleSheet(
        QStringLiteral("font-size: 10.5px; font-weight: 800; color: #D97706; background: transparent;"));
    pinnedLayout->addWidget(pinnedHeading);
    pinnedLayout->addWidget(wrappingRow(pinnedPanel, 8, &pinnedBar));
    return pinnedPanel;
}

QScrollArea* IndustryHubPage::buildCardsArea()
{
    cardsScroll = new QScrollArea(this);
    cardsScroll->setFrameShape(QFrame::NoFrame);
    // Lets the container follow the width of the viewport, so the cards stretch and shrink with
    // the window.
    cardsScroll->setWidgetResizable(true);
    cardsScroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; border: none; }"));
    cardsContainer = new QWidget(cardsScroll);
    cardsContainer->setObjectName(QStringLiteral("HubCards"));
    auto* containerLayout = new QVBoxLayout(cardsContainer);
    containerLayout->setContentsMargins(0, 0, 6, 16);
    containerLayout->setSpacing(12);
    cardsGrid = new QGridLayout;
    cardsGrid->setSpacing(12);
    containerLayout->addLayout(cardsGrid);
    // Takes up spare height below the grid, so a few cards stay at the top instead of spreading
    // down the page.
    containerLayout->addStretch(1);
    cardsScroll->setWidget(cardsContainer);
    // The viewport takes its width from the page's layout after the page's own resize (at the first
    // show, only then): its resizes are checked against the column bands too.
    cardsScroll->viewport()->installEventFilter(new ResizeWatch(cardsScroll->viewport(), [this] {
        // Rebuilds only when the width crosses a column band. Going from 900 to 1000 pixels keeps
        // three columns and leaves the cards alone.
        if (columnsForWidth(cardsViewportWidth()) != columnCount)
            rebuildCardsGrid();
    }));
    return cardsScroll;
}

// The setting's key contains the tenant, so each tenant has its own profile. Without a store, or
// with a blank value, the answer is "All", which is also the filter key for no restriction.
QString IndustryHubPage::activeBusinessProfile() const
{
    if (!store)
        return QStringLiteral("All");
    const QString value =
        core->getSecret(SettingKeys::industryProfileSector(core->currentTenantId()), QString()).trimmed();
    return value.isEmpty() ? QStringLiteral("All") : value;
}

void IndustryHubPage::setActiveBusinessProfile(const QString& sector)
{
    QString value = sector.trimmed();
    if (value.isEmpty())
        value = QStringLiteral("All");
    // A profile that did not stay stored still filters now; the next start shows what is stored.
    if (store && !core->setSecret(SettingKeys::industryProfileSector(core->currentTenantId()), value))
        UiKit::showToast(this, QStringLiteral("Not saved"), QStringLiteral("The change could not be stored."), true);
    // The chosen sector is also the grid's filter key. Chips are rebuilt as well, because the
    // selected one is drawn differently; the pinned row does not depend on the filter and is left
    // as it is.
    filterKey = value;
    showAll = false;
    rebuildSectorChips();
    rebuildCardsGrid();
}

void IndustryHubPage::refresh()
{
    if (!built)
        return;
    const QString profile = activeBusinessProfile();
    if (sectorCombo) {
        // Without the blocker, setting the index would run setActiveBusinessProfile, which would
        // write the setting again and rebuild chips and grid one extra time.
        const QSignalBlocker blocker(sectorCombo);
        // Entry 0 is "All Sectors", the fallback when the stored name is no longer in the list.
        int index = 0;
        for (int i = 0; i < sectorCombo->count(); ++i)
            if (sectorCombo->itemData(i).toString() == profile) {
                index = i;
                break;
            }
        sectorCombo->setCurrentIndex(index);
    }
    rebuildSectorChips();
    rebuildPinnedBar();
    rebuildCardsGrid();
}

void IndustryHubPage::focusSearch()
{
    // May be called before the page was ever shown, when the search field does not exist yet.
    ensureBuilt();
    if (!searchField)
        return;
    searchField->setFocus(Qt::OtherFocusReason);
    // With the old query selected, the next key typed replaces it.
    searchField->selectAll();
}

QPushButton* IndustryHubPage::makeSectorChip(const QString& label, const QString& key)
{
    // replace changes the string in place, so it works on a copy. A single "&" in a button's text
    // marks a shortcut letter and is not drawn; doubling it shows a sector name with its "&"
    // intact.
    QString shown = label;
    auto* chip = new QPushButton(shown.replace(u'&', QStringLiteral("&&")), this);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (key == filterKey) {
        chip->setStyleSheet(QStringLiteral("QPushButton { background-color: #4F46E5; color: #FFFFFF; border: none; "
                                           "border-radius: 14px; padding: 5px 13px; font-size: 12px; "
                                           "font-weight: 700; }"));
    } else {
        const HubColours c = hubColours(Theme::isDark());
        chip->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3; "
                                           "border-radius: 14px; padding: 5px 12px; font-size: 12px; "
                                           "font-weight: 600; }QPushButton:hover { border-color: #4F46E5; }")
                                .arg(c.chipBackground, c.chipText, c.chipBorder));
    }
    // Filters without storing a profile, unlike the sector list. The rebuild clears away the very
    // chip whose click is running; this works because clearLayoutRecursive defers the deletion
    // until control is back in the event loop.
    connect(chip, &QPushButton::clicked, this, [this, key] {
        filterKey = key;
        showAll = false;
        rebuildSectorChips();
        rebuildCardsGrid();
    });
    return chip;
}

void IndustryHubPage::rebuildSectorChips()
{
    if (!chipRow)
        return;
    clearLayoutRecursive(chipRow);
    // Counts are read anew at each rebuild, so the chips follow a change only once this method
    // runs again.
    const qsizetype pinned = pinnedModuleIds().size();
    const qsizetype active = activeHubModuleIds().size();
    chipRow->addWidget(makeSectorChip(QStringLiteral("All (%1)").arg(modules.size()), QStringLiteral("All")));
    chipRow->addWidget(makeSectorChip(QStringLiteral("✓ Active in Menu (%1)").arg(active), QStringLiteral("Active")));
    chipRow->addWidget(makeSectorChip(QStringLiteral("★ Pinned (%1)").arg(pinned), QStringLiteral("Pinned")));
    for (const IndustrySector& sector : kIndustrySectors) {
        const QString name = sector.name.toString();
        // Sector names are compared exactly. A sector without modules gets no chip, although the
        // sector list still offers it.
        const auto count = std::count_if(modules.cbegin(), modules.cend(),
                                         [&name](const IndustryModuleEntry& e) { return e.sector == name; });
        if (count > 0)
            chipRow->addWidget(makeSectorChip(QStringLiteral("%1 (%2)").arg(name).arg(count), name));
    }
}

// Keeps the folded texts in the order of modules, so one index serves both lists. The cache is
// renewed when the counts differ; changing an entry's searchText at the same count would need the
// cache cleared.
const QStringList& IndustryHubPage::loweredSearchTexts() const
{
    if (loweredSearch.size() != modules.size()) {
        loweredSearch.clear();
        loweredSearch.reserve(modules.size());
        for (const IndustryModuleEntry& e : modules)
            loweredSearch << HubSpelling::fold(e.searchText.toLower());
    }
    return loweredSearch;
}

int IndustryHubPage::columnsForWidth(int width) const
{
    // Up to 819 pixels gives two columns, 820 to 1319 three, and 1320 or more four.
    // rebuildCardsGrid repeats both limits for its column stretches, so change them together.
    return width > 1319 ? 4 : width > 819 ? 3 : 2;
}

int IndustryHubPage::cardsViewportWidth() const
{
    // The viewport is narrower than the page by margins and scroll bar, so it is what the columns
    // must fit. The page's own width serves only until the cards area exists.
    return cardsScroll && cardsScroll->viewport() ? cardsScroll->viewport()->width() : width();
}

void IndustryHubPage::rebuildCardsGrid()
{
    if (!cardsGrid)
        return;
    clearLayoutRecursive(cardsGrid);
    // The query gets the same lower-casing and folding as the module texts; skipping either step
    // would make equal words differ.
    const QString query = searchField ? HubSpelling::fold(searchField->text().trimmed().toLower()) : QString();
    const QStringList tokens = queryTokens(query);
    const QStringList pinnedIds = pinnedModuleIds();
    const QStringList activeIds = activeHubModuleIds();
    const QSet<QString> pinned(pinnedIds.cbegin(), pinnedIds.cend());
    const QSet<QString> active(activeIds.cbegin(), activeIds.cend());
    const bool dark = Theme::isDark();
    // Setting a style sheet makes Qt restyle the container and its children, so it is set only
    // when the text changed, as after a switch of theme.
    if (const QString sheet = cardsSheet(hubColours(dark)); cardsContainer->styleSheet() != sheet)
        cardsContainer->setStyleSheet(sheet);

    // "Pinned", "Active" and "All" are reserved keys. Any other key is taken as a sector name, and
    // one that no module has gives an empty grid.
    const bool byPinned = filterKey == QLatin1String("Pinned");
    const bool byActive = filterKey == QLatin1String("Active");
    const bool bySector = !byPinned && !byActive && filterKey != QLatin1String("All");
    // Null means that no text filter applies; the folded texts are then not even built.
    const QStringList* lowered = tokens.isEmpty() ? nullptr : &loweredSearchTexts();
    std::vector<const IndustryModuleEntry*> kept;
    // Holds pointers into modules, valid because the list is not changed while the grid is being
    // built.
    kept.reserve(std::size_t(modules.size()));
    for (qsizetype i = 0; i < modules.size(); ++i) {
        const IndustryModuleEntry& e = modules[i];
        if ((byPinned && !pinned.contains(e.moduleId)) || (byActive && !active.contains(e.moduleId))
            || (bySector && e.sector != filterKey) || (lowered && !holdsEveryToken(lowered->at(i), tokens)))
            continue;
        kept.push_back(&e);
    }
    // Moves pinned modules to the front and keeps the registry order within both groups: A, B, C,
    // D with B and D pinned becomes B, D, A, C.
    std::stable_partition(kept.begin(), kept.end(),
                          [&pinned](const IndustryModuleEntry* e) { return pinned.contains(e->moduleId); });

    const qsizetype n = qsizetype(kept.size());
    // A search always shows all its results. With 50 modules kept, no query and the view not
    // expanded, 36 are shown; with a query matching 50, all 50 are.
    const bool compact = n > kCompactCards && query.isEmpty() && !showAll;
    const qsizetype shown = compact ? kCompactCards : n;

    if (n == 0) {
        gridCaption->setText(
            QStringLiteral("0 matching industry modules — try another keyword or select All Sectors."));
        showAllButton->hide();
        // The message sits in the grid like a card, so the next rebuild clears it away with
        // everything else.
        auto* empty = new QLabel(QStringLiteral("No matching packs found for your search filter."), cardsContainer);
        empty->setStyleSheet(QStringLiteral("padding: 40px; font-size: 14px; font-weight: 600; color: #64748B;"));
        empty->setAlignment(Qt::AlignCenter);
        cardsGrid->addWidget(empty, 0, 0, 1, 3);
        return;
    }
    if (compact)
        gridCaption->setText(QStringLiteral("Showing %1 of %2 modules in %3 (type to search all %4 modules instantly)")
                                 .arg(QString::number(kCompactCards), QString::number(n), filterKey,
                                      QString::number(modules.size())));
    else
        gridCaption->setText(QStringLiteral("Showing %1 matching module%2 in %3")
                                 .arg(QString::number(n), n == 1 ? QString() : QStringLiteral("s"), filterKey));
    // Stays visible in the expanded view too, where it offers the way back to the compact one.
    showAllButton->setVisible(n > kCompactCards && query.isEmpty());
    showAllButton->setText(showAll ? QStringLiteral("Show Compact View (%1)").arg(kCompactCards)
                                   : QStringLiteral("Show All %1 Modules").arg(n));

    const int w = cardsViewportWidth();
    // Remembered so that both resize checks can tell whether a new width needs another column
    // count.
    columnCount = columnsForWidth(w);
    cardsGrid->setColumnStretch(0, 1);
    cardsGrid->setColumnStretch(1, 1);
    // A grid layout keeps its stretch factors after its items are gone. Without the reset to 0,
    // going from four columns to two would leave empty columns holding part of the width.
    cardsGrid->setColumnStretch(2, w > 819 ? 1 : 0);
    cardsGrid->setColumnStretch(3, w > 1319 ? 1 : 0);
    // Fills row by row: with three columns, the card at index 7 lands in row 2, column 1, both
    // counted from zero.
    for (qsizetype i = 0; i < shown; ++i) {
        const IndustryModuleEntry& e = *kept[std::size_t(i)];
        cardsGrid->addWidget(makeCard(e, pinned.contains(e.moduleId), active.contains(e.moduleId), dark),
                             int(i / columnCount), int(i % columnCount));
    }
}

QFrame* IndustryHubPage::makeCard(const IndustryModuleEntry& e, bool pinned, bool active, bool dark)
{
    const HubColours c = hubColours(dark);
    auto* card = new QFrame(cardsContainer);
    card->setObjectName(QStringLiteral("Card"));
    // The rule names the card's object name because QLabel is itself a QFrame; a plain QFrame rule
    // would put the border and accent stripe on the labels inside as well.
    card->setStyleSheet(QStringLiteral("QFrame#Card { background-color: %1; border: 1px solid %2; border-left: 4px "
                                       "solid %3; border-radius: 12px; }")
                            .arg(c.cardBackground, c.cardBorder, e.accentColor));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    layout->addLayout(makeCardHead(card, e, pinned));
    auto* title = new QLabel(e.title, card);
    // Without this a label guesses its format and could render a title that looks like markup
    // instead of showing it literally.
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    title->setObjectName(QStringLiteral("HubCardTitle"));
    title->setMinimumHeight(38);
    layout->addWidget(title, 1);
    layout->addLayout(makeCardFoot(card, e, active, c.offStatus));
    return card;
}

// The code badge, the sector and the pin star.
QHBoxLayout* IndustryHubPage::makeCardHead(QFrame* card, const IndustryModuleEntry& e, bool pinned)
{
    auto* head = new QHBoxLayout;
    head->setSpacing(6);
    auto* code = new QLabel(e.packCode, card);
    code->setTextFormat(Qt::PlainText);
    code->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: #FFFFFF; border-radius: 6px; padding: "
                                       "2px 8px; font-size: 10.5px; font-weight: 800; }")
                            .arg(e.accentColor));
    auto* sector = new QLabel(e.sector, card);
    sector->setTextFormat(Qt::PlainText);
    sector->setObjectName(QStringLiteral("HubCardSector"));
    // In a narrow column (three on a laptop's page) the name takes a second line rather than being
    // cut or widening the grid past its view.
    sector->setWordWrap(true);
    sector->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* star = new QPushButton(pinned ? QStringLiteral("★") : QStringLiteral("☆"), card);
    star->setFixedSize(28, 26);
    star->setCursor(Qt::PointingHandCursor);
    star->setToolTip(pinned ? QStringLiteral("Unpin from daily favorites") : QStringLiteral("Pin to daily favorites"));
    // No padding (in the cards' sheet): the window's button padding would leave the star no room.
    star->setObjectName(QStringLiteral("HubCardStar"));
    // Set before the star is first styled, so the pinned rule in the cards' sheet colours it from
    // the start.
    star->setProperty("pinned", pinned);
    head->addWidget(code);
    head->addWidget(sector, 1);
    head->addWidget(star);
    // The id is copied into the handler, which runs long after the reference to the entry has gone
    // out of scope.
    connect(star, &QPushButton::clicked, this, [this, id = e.moduleId] { togglePin(id); });
    return head;
}

// The area, the status and the switch that puts the module in the sidebar.
QHBoxLayout* IndustryHubPage::makeCardFoot(QFrame* card, const IndustryModuleEntry& e, bool active,
                                           const QString& offColour)
{
    auto* foot = new QHBoxLayout;
    foot->setSpacing(8);
    auto* area = new QLabel(QStringLiteral("Area: %1").arg(e.hostPage), card);
    area->setTextFormat(Qt::PlainText);
    area->setObjectName(QStringLiteral("HubCardArea"));
    auto* status = new QLabel(active ? QStringLiteral("Active in Sidebar") : QStringLiteral("Off"), card);
    status->setObjectName(QStringLiteral("HubCardStatus"));
    status->setProperty("active", active);
    auto* toggle = new ModernToggle(QString(), card);
    // Set before the handler is connected, so showing the stored state does not count as a change
    // to be stored.
    toggle->setChecked(active);
    toggle->setToolTip(
        QStringLiteral("Toggle ON to activate this module as a submenu under Industry Hub in the left sidebar"));
    foot->addWidget(area, 1);
    foot->addWidget(status);
    foot->addWidget(toggle);

    // Texts are captured by value because the handler outlives this call. The label and switch
    // pointers belong to the same card as the sender, so they exist whenever it fires.
    connect(toggle, &ModernToggle::toggled, this,
            [this, id = e.moduleId, code = e.packCode, name = e.title, offColour, status, toggle](bool on) {
                if (!setHubModuleActive(id, on)) {
                    // Not stored: the switch shows what the store holds, and nothing claims otherwise.
                    const QSignalBlocker blocker(toggle);
                    // Reads the state back from the store. The blocker keeps this correction from
                    // emitting toggled again and starting another attempt to save.
                    toggle->setChecked(isHubModuleActive(id));
                    return;
                }
                status->setText(on ? QStringLiteral("Active in Sidebar") : QStringLiteral("Off"));
                // Recolours just this label instead of rebuilding the grid. The off colour is the
                // one read from the theme when the card was made.
                status->setStyleSheet(statusStyle(on ? QStringLiteral("#059669") : offColour));
                if (on)
                    UiKit::showToast(this, QStringLiteral("Activated: ") + code,
                                     name + QStringLiteral(" added under Industry Hub in your left menu."));
                else
                    UiKit::showToast(this, QStringLiteral("Removed: ") + code,
                                     name + QStringLiteral(" removed from your left menu."));
            });
    return foot;
}

void IndustryHubPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Before the page is built there is no grid and nothing to do. This covers the page's own
    // resizes, and the watch on the viewport covers those that come from the layout.
    if (cardsGrid && columnsForWidth(cardsViewportWidth()) != columnCount)
        rebuildCardsGrid();
}


void IndustryHubPage::launchBySearch()
{
    // Takes the query as one piece, where the grid splits it into words: the typed words must
    // stand side by side in the text, in that order.
    const QString query = searchField ? HubSpelling::fold(searchField->text().trimmed().toLower()) : QString();
    if (query.isEmpty())
        return;
    const QStringList& lowered = loweredSearchTexts();
    for (qsizetype i = 0; i < modules.size(); ++i)
        if (lowered.at(i).contains(query)) {
            // Opens the first match in registry order, whatever sector filter is set and whichever
            // modules are pinned.
            launchModule(modules.at(i));
            return;
        }
}

void IndustryHubPage::clearLayoutRecursive(QLayout* layout)
{
    if (!layout)
        return;
    // Taking an item out hands it to the caller, hence the delete at the end of the loop. takeAt
    // returns null once the layout is empty.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide(); // out of sight at once, though deleted only by the event loop
            // Deferred because a rebuild is often started by a click on one of these widgets;
            // deleting it at once would destroy the sender while its signal is still being
            // handled.
            w->deleteLater();
        }
        else if (QLayout* inner = item->layout())
            clearLayoutRecursive(inner);
        // Frees the item but not its widget, which deleteLater handles. For a nested layout the
        // item is the layout itself, so its contents have to be cleared first.
        delete item;
    }
}

} // namespace zuvenika
