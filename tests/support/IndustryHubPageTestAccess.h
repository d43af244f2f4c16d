#pragma once
// Reaches into the industry hub page: the page made with nothing registered or without widgets (the
// baselines of what registration costs), its host page pointers and registry changed after
// registration, its widgets, and one filling of the quick launcher's list.
#include "pages/hub/IndustryHubPage.h"
#include "ui/widgets/FlowLayout.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>

#include <memory>

namespace zuvenika {

struct IndustryHubPageTestAccess
{
    static std::unique_ptr<IndustryHubPage> unregistered(VaultDatabase* store, PosPage* pos, InventoryPage* inventory,
                                                         DocumentsPage* documents)
    {
        return std::unique_ptr<IndustryHubPage>(
            new IndustryHubPage(IndustryHubPage::Unregistered{}, store, pos, inventory, documents, nullptr));
    }
    // Registered, no widgets built: the registry's cost alone.
    static std::unique_ptr<IndustryHubPage> unbuilt(VaultDatabase* store, PosPage* pos, InventoryPage* inventory,
                                                    DocumentsPage* documents)
    {
        return std::unique_ptr<IndustryHubPage>(
            new IndustryHubPage(IndustryHubPage::Unbuilt{}, store, pos, inventory, documents, nullptr));
    }
    // The page's own widgets, without the refresh that fills the grid with cards.
    static void buildWidgets(IndustryHubPage& hub) { hub.buildPage(); }
    static void setPages(IndustryHubPage& hub, PosPage* pos, InventoryPage* inventory, DocumentsPage* documents)
    {
        hub.posPage = pos;
        hub.inventoryPage = inventory;
        hub.documentsPage = documents;
    }
    // Stands other entries in the registry's place (the window's tests give their own launchers).
    static void setRegistry(IndustryHubPage& hub, const QList<IndustryModuleEntry>& entries)
    {
        hub.modules = entries;
        hub.loweredSearch.clear();
    }

    // Reading the page's widgets builds them, as showing the page would.
    explicit IndustryHubPageTestAccess(IndustryHubPage& hub)
        : h(hub)
    {
        h.ensureBuilt();
    }
    static bool isBuilt(const IndustryHubPage& hub) { return hub.built; }
    QLineEdit* searchField() const { return h.searchField; }
    QComboBox* sectorCombo() const { return h.sectorCombo; }
    QLabel* countBadge() const { return h.countBadge; }
    QLabel* caption() const { return h.gridCaption; }
    QPushButton* showAllButton() const { return h.showAllButton; }
    QScrollArea* cardsScroll() const { return h.cardsScroll; }
    QGridLayout* cardsGrid() const { return h.cardsGrid; }
    QLayout* chipRow() const { return h.chipRow; }
    QLayout* pinnedBar() const { return h.pinnedBar; }
    QString filterKey() const { return h.filterKey; }
    bool showAll() const { return h.showAll; }
    int columnCount() const { return h.columnCount; }

    // The widgets a row layout holds now, in order.
    template <typename W>
    static QList<W*> widgetsIn(QLayout* layout)
    {
        QList<W*> out;
        for (int i = 0; i < layout->count(); ++i)
            if (auto* w = qobject_cast<W*>(layout->itemAt(i)->widget()))
                out << w;
        return out;
    }
    QList<QPushButton*> chips() const { return widgetsIn<QPushButton>(h.chipRow); }
    QList<QPushButton*> badges() const { return widgetsIn<QPushButton>(h.pinnedBar); }
    // The cards in grid order (row by row); not the label of an empty grid.
    QList<QWidget*> cards() const
    {
        QList<QWidget*> out;
        for (int i = 0; i < h.cardsGrid->count(); ++i)
            if (QWidget* w = h.cardsGrid->itemAt(i)->widget(); w && w->objectName() == QLatin1String("Card"))
                out << w;
        return out;
    }

    void setShowAll(bool on) { h.showAll = on; }
    // One filling of the quick launcher's list, as on a keystroke.
    void fillQuickLauncherOnce(QListWidget* list, const QString& query, const QSet<QString>& pinned) const
    {
        IndustryHubPage::QuickLauncher launcher;
        launcher.list = list;
        launcher.pinned = pinned;
        h.fillQuickLauncherList(launcher, query);
    }
    // Fills a list as the quick launcher does for that query and pinned set; the registry
    // positions of the rows shown come back.
    QList<int> fillQuickLauncher(QListWidget* list, const QString& query, const QStringList& pinned) const
    {
        IndustryHubPage::QuickLauncher launcher;
        launcher.list = list;
        launcher.pinned = QSet<QString>(pinned.cbegin(), pinned.cend());
        h.fillQuickLauncherList(launcher, query);
        QList<int> shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->data(Qt::UserRole).toInt();
        return shown;
    }

private:
    IndustryHubPage& h;
};

} // namespace zuvenika
