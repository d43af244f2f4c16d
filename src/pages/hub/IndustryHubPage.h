#pragma once

#include "pages/hub/IndustryModuleEntry.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QResizeEvent;
class QScrollArea;
class QVBoxLayout;

namespace zuvenika {

class DocumentsPage;
class FlowLayout;
class InventoryPage;
class PosPage;
class VaultCore;
class VaultDatabase;
struct IndustryHubPageTestAccess;

// The industry module hub: the registry of the industry modules (the page lists' rows on the hub),
// each tied to one dialog method of the point-of-sale, inventory or documents page, and the page on
// which the shop filters, searches, pins and switches them into its sidebar. The tenant's sector
// profile, pinned and activated modules live in the store; nothing of them is kept in the page
// between calls, and every change rebuilds the whole chip row, pinned bar or card grid. The widgets
// are made when the page is first shown or its search first focused, not with the main window.
class IndustryHubPage : public QWidget
{
    Q_OBJECT
public:
    // Any of the three pages may be null: its modules stay registered and their launchers do nothing.
    // Without a store nothing is read or stored: profile "All", the default pins, nothing active.
    IndustryHubPage(VaultDatabase* store, PosPage* posPage, InventoryPage* inventoryPage, DocumentsPage* documentsPage,
                    QWidget* parent = nullptr);

    // Empties the registry and fills it again with the rows in registry order.
    void registerAllModules();
    const QList<IndustryModuleEntry>& registry() const { return modules; }

    // The business sector profile: "All" or a sector name, stored per tenant.
    QString activeBusinessProfile() const;
    void setActiveBusinessProfile(const QString& sector);

    void rebuildSectorChips();
    void rebuildCardsGrid();
    void rebuildPinnedBar();
    void focusSearch();

    QStringList defaultPinnedIds() const;
    // The stored lists as read: blank or not a JSON array gives the defaults (pinned) or nothing
    // (active); blanks, non-strings and repeats are dropped; ids without an entry are kept.
    QStringList pinnedModuleIds() const;
    QStringList activeHubModuleIds() const;
    bool isHubModuleActive(const QString& moduleId) const;
    // Both false only when the store refused the write (a warning toast has said so).
    bool togglePin(const QString& moduleId);
    bool setHubModuleActive(const QString& moduleId, bool active);
    // Copies of the entries of the active ids, in list order; ids without an entry are skipped.
    QList<IndustryModuleEntry> activeHubModules() const;

    bool launchModuleById(const QString& moduleId);
    // Hands the module to a receiver of moduleLaunchRequested when one is connected, else runs it.
    void launchModule(const IndustryModuleEntry& entry);

    // The modal keyboard search over every module; a null parent makes the dialog the page's child.
    void openQuickLauncherDialog(QWidget* parent);

    // Makes the widgets and fills them, once; showing the page does it by itself.
    void ensureBuilt();
    void setVisible(bool visible) override;

signals:
    void moduleLaunchRequested(const QString& title, std::function<void()> launcher);
    void activeHubModulesChanged();

public slots:
    // Nothing to do before the widgets are made: the first build reads everything afresh.
    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend struct IndustryHubPageTestAccess;
    struct Unregistered
    {
    };
    struct Unbuilt
    {
    };
    // The page with nothing registered and no widgets: what registration costs is measured against it.
    IndustryHubPage(Unregistered, VaultDatabase* store, PosPage* posPage, InventoryPage* inventoryPage,
                    DocumentsPage* documentsPage, QWidget* parent);
    // Registered, but no widgets built.
    IndustryHubPage(Unbuilt, VaultDatabase* store, PosPage* posPage, InventoryPage* inventoryPage,
                    DocumentsPage* documentsPage, QWidget* parent);

    // What one opening of the quick launcher works on.
    struct QuickLauncher
    {
        QListWidget* list = nullptr;
        QList<int> rows; // registry positions, in display order
        QSet<QString> pinned;
    };
    void fillQuickLauncherList(QuickLauncher& launcher, const QString& query) const;

    void buildPage();
    QFrame* buildHeader();
    QVBoxLayout* buildHeaderTitle(QFrame* header);
    QHBoxLayout* buildSearchRow(QFrame* header);
    QFrame* buildPinnedPanel();
    QScrollArea* buildCardsArea();
    QPushButton* makeSectorChip(const QString& label, const QString& key);
    QFrame* makeCard(const IndustryModuleEntry& entry, bool pinned, bool active, bool dark);
    QHBoxLayout* makeCardHead(QFrame* card, const IndustryModuleEntry& entry, bool pinned);
    QHBoxLayout* makeCardFoot(QFrame* card, const IndustryModuleEntry& entry, bool active, const QString& offColour);
    void clearLayoutRecursive(QLayout* layout);
    void launchBySearch();
    int columnsForWidth(int width) const;
    int cardsViewportWidth() const;
    QStringList readIdList(const QString& key, bool pinned) const;
    bool writeIdList(const QString& key, const QStringList& ids);
    // The lower-cased search text of each entry, in registry order, made on first use.
    const QStringList& loweredSearchTexts() const;
    const IndustryModuleEntry* entryOf(const QString& moduleId) const;

    VaultDatabase* store = nullptr;

    VaultCore* core = nullptr; // the same store, as the core face this page reads
    // Read by each launcher when it runs, not when it is registered.
    PosPage* posPage = nullptr;
    InventoryPage* inventoryPage = nullptr;
    DocumentsPage* documentsPage = nullptr;
    QList<IndustryModuleEntry> modules;
    mutable QStringList loweredSearch;

    bool built = false;
    QString filterKey = QStringLiteral("All");
    bool showAll = false;
    int columnCount = 3;

    QLineEdit* searchField = nullptr;
    QComboBox* sectorCombo = nullptr;
    QLabel* countBadge = nullptr;
    QFrame* pinnedPanel = nullptr;
    FlowLayout* pinnedBar = nullptr;
    FlowLayout* chipRow = nullptr;
    QScrollArea* cardsScroll = nullptr;
    QWidget* cardsContainer = nullptr;
    QGridLayout* cardsGrid = nullptr;
    QPushButton* showAllButton = nullptr;
    QLabel* gridCaption = nullptr;
};

} // namespace zuvenika
