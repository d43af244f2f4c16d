// The sidebar's entries that change at run time: one collapsible group per active business-module
// pack under "MY BUSINESS MODULES", and the industry modules marked for the menu under the hub
// entry. Each is rebuilt only when the entries it would show differ from those on show (a change of
// operator with the same rights, or any other refresh, only marks the active entry); the open or
// closed state of a group stays either way.
#include "mainwindow/MainWindow.h"

#include "core/PermissionMatrix.h"
#include "pages/hub/IndustryHubPage.h"
#include "services/BusinessModuleCatalog.h"
#include "store/VaultCore.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/ElidedTitle.h"
#include "ui/widgets/SidebarNavItem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

const QString kModuleView = QStringLiteral("module_view");

bool canSee(const PermissionMatrix& rights, const QString& key)
{
    return rights.effectiveLevel(key) >= AccessLevel::ViewOnly;
}

// Entries are deleted through the event loop: the click that started the rebuild may come from
// one of them.
void emptyLater(QVBoxLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

QPixmap chevron(bool open)
{
    return IconFont::pixmap(open ? 0xF078 : 0xF054, QColor(QStringLiteral("#64748B")), 10, 2.0);
}

} // namespace

QString MainWindow::hubSubmenuLabel(const QString& title)
{
    // "Dairy Milk Intake Ledger (DMI)" loses its code; a "(" early in the title is part of it. A
    // longer label is shortened once, to the entry's width, as it is painted (the tip holds it).
    const qsizetype paren = title.lastIndexOf(QLatin1Char('('));
    return paren >= 9 ? title.left(paren).trimmed() : title;
}

void MainWindow::rebuildDynamicBusinessNav()
{
    if (db)
        rebuildBusinessNavWith(core->activePermissions());
}

void MainWindow::rebuildBusinessNavWith(const PermissionMatrix& rights)
{
    if (!db || !businessNavLayout || !businessModulesHeader || !businessNavHost)
        return;
    const bool hub = hubRuleHolds(rights);
    showIf(navItemsByKey.value(QStringLiteral("modules")), hub);
    showIf(hub ? ensureModulesButton() : modulesButton, hub);
    const bool dashboardOpen = canSee(rights, QStringLiteral("dashboard"));
    if (currentPageKey == QLatin1String("modules") && !hub && dashboardOpen)
        switchToPageWith(QStringLiteral("dashboard"), &rights);

    const QStringList activeIds =
        canSee(rights, QStringLiteral("modules.use")) ? BusinessModuleCatalog::activePackIds(core) : QStringList();
    // What the groups would hold: each pack with the entries the rights leave, and the module on
    // show (its group opens).
    QList<BusinessNavGroup> planned;
    QStringList plan{embeddedModuleKey};
    QSet<QString> shownKeys;
    for (const BusinessModulePack& pack : BusinessModuleCatalog::allPacks()) {
        if (!activeIds.contains(pack.id))
            continue;
        BusinessNavGroup g{&pack, {}, false};
        QString line = pack.id;
        for (const BusinessModuleShortcut& shortcut : pack.modules) {
            if (!shortcut.hostPage.isEmpty() && !canSee(rights, shortcut.hostPage))
                continue;
            g.entries << &shortcut;
            line += u'|' + shortcut.key;
            shownKeys.insert(shortcut.key);
            g.holdsEmbedded = g.holdsEmbedded || (!embeddedModuleKey.isEmpty() && shortcut.key == embeddedModuleKey);
        }
        if (g.entries.isEmpty())
            continue;
        planned << g;
        plan << line;
    }
    if (plan != businessNavPlan) {
        businessNavPlan = plan;
        buildBusinessNavGroups(planned);
    } else {
        for (auto it = businessNavItemsByKey.cbegin(); it != businessNavItemsByKey.cend(); ++it)
            it.value()->setActive(currentPageKey == kModuleView && embeddedModuleKey == it.key());
    }
    const int groups = int(planned.size());

    // A module whose entry is gone is closed, hub modules included.
    if (currentPageKey == kModuleView && !embeddedModuleKey.isEmpty() && !shownKeys.contains(embeddedModuleKey)) {
        dismissEmbeddedModule();
        if (dashboardOpen)
            switchToPageWith(QStringLiteral("dashboard"), &rights);
    }
    showIf(businessModulesHeader, groups > 0);
    showIf(businessNavHost, groups > 0);
    rebuildHubSubmenusWith(rights);
}

void MainWindow::buildBusinessNavGroups(const QList<BusinessNavGroup>& planned)
{
    businessNavItems.clear();
    businessNavItemsByKey.clear();
    emptyLater(businessNavLayout);
    for (const BusinessNavGroup& g : planned) {
        const BusinessModulePack& pack = *g.pack;
        const QList<const BusinessModuleShortcut*>& taken = g.entries;
        const bool open = businessGroupExpanded.value(pack.id, true) || g.holdsEmbedded;
        businessGroupExpanded.insert(pack.id, open);

        auto* group = new QWidget(businessNavHost);
        group->setObjectName(QStringLiteral("TransparentWrap"));
        auto* groupLayout = new QVBoxLayout(group);
        groupLayout->setContentsMargins(0, 2, 0, 2);
        groupLayout->setSpacing(2);
        auto* header = new QPushButton(group);
        header->setCursor(Qt::PointingHandCursor);
        header->setFixedHeight(36);
        header->setToolTip(pack.description);
        header->setStyleSheet(QStringLiteral(
            "QPushButton { background: transparent; border: none; border-radius: 9px; text-align: left; }"
            "QPushButton:hover { background: rgba(37, 99, 235, 0.08); }"));
        auto* headerRow = new QHBoxLayout(header);
        headerRow->setContentsMargins(12, 0, 10, 0);
        headerRow->setSpacing(9);
        headerRow->addWidget(IconFont::makeGlyphLabel(pack.iconGlyph, pack.accentColor, 14, header));
        auto* title = new QLabel(pack.shortTitle, header);
        title->setStyleSheet(
            QStringLiteral("QLabel { font-size: 12.5px; font-weight: 800; background: transparent; border: none; }"));
        // A pack's title longer than the sidebar's width takes the header's second line.
        title->setWordWrap(true);
        headerRow->addWidget(title, 1);
        auto* chevronLabel = new QLabel(header);
        chevronLabel->setFixedSize(14, 14);
        chevronLabel->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        chevronLabel->setPixmap(chevron(open));
        headerRow->addWidget(chevronLabel);
        groupLayout->addWidget(header);

        auto* list = new QWidget(group);
        list->setObjectName(QStringLiteral("TransparentWrap"));
        auto* listLayout = new QVBoxLayout(list);
        listLayout->setContentsMargins(6, 0, 0, 2);
        listLayout->setSpacing(1);
        for (const BusinessModuleShortcut* shortcut : std::as_const(taken)) {
            auto* item = new SidebarNavItem(shortcut->title, shortcut->iconGlyph, QString(), list);
            item->setSubmenuStyle(true);
            // A long title shows its start in the sidebar's width; its tip holds the whole of it.
            item->setToolTip(shortcut->title + u'\n' + shortcut->description);
            ElidedTitle::mark(item);
            item->setActive(currentPageKey == kModuleView && embeddedModuleKey == shortcut->key);
            const QString key = shortcut->key;
            connect(item, &SidebarNavItem::clicked, this, [this, key] { launchBusinessShortcut(key); });
            listLayout->addWidget(item);
            businessNavItems.append(item);
            businessNavItemsByKey.insert(key, item);
        }
        list->setVisible(open);
        groupLayout->addWidget(list);
        connect(header, &QPushButton::clicked, this, [this, list, chevronLabel, id = pack.id] {
            const bool nowOpen = list->isHidden();
            list->setVisible(nowOpen);
            businessGroupExpanded.insert(id, nowOpen);
            chevronLabel->setPixmap(chevron(nowOpen));
        });
        businessNavLayout->addWidget(group);
    }
}

void MainWindow::rebuildIndustryHubSubmenus()
{
    if (db)
        rebuildHubSubmenusWith(core->activePermissions());
}

void MainWindow::rebuildHubSubmenusWith(const PermissionMatrix& rights)
{
    if (!db || !hubPage || !hubSubmenuHost || !hubSubmenuLayout)
        return;
    const bool allowed = BusinessModuleCatalog::isEnterpriseVerticalsEnabled(core)
        && canSee(rights, QStringLiteral("modules.use"))
        && (canSee(rights, QStringLiteral("pos")) || canSee(rights, QStringLiteral("inventory"))
            || canSee(rights, QStringLiteral("documents")));
    const QList<IndustryModuleEntry> modules = allowed ? hubPage->activeHubModules() : QList<IndustryModuleEntry>();
    QStringList plan;
    QSet<QString> keys;
    for (const IndustryModuleEntry& module : modules) {
        keys.insert(QStringLiteral("hub:") + module.moduleId);
        plan << module.moduleId + u'|' + module.packCode + u'|' + module.title;
    }
    if (plan != hubSubmenuPlan || hubSubmenuItems.size() != modules.size()) {
        hubSubmenuPlan = plan;
        hubSubmenuItems.clear();
        hubSubmenuItemsByKey.clear();
        emptyLater(hubSubmenuLayout);
        for (const IndustryModuleEntry& module : modules) {
            const QString key = QStringLiteral("hub:") + module.moduleId;
            auto* item = new SidebarNavItem(hubSubmenuLabel(module.title), 0xF5FD, QString(), hubSubmenuHost);
            item->setSubmenuStyle(true);
            item->setToolTip(QStringLiteral("[%1] %2 — Click to open in workspace").arg(module.packCode, module.title));
            ElidedTitle::mark(item);
            // The module is looked up when clicked, so an entry kept over a refresh opens what the
            // hub holds now.
            connect(item, &SidebarNavItem::clicked, this, [this, key, id = module.moduleId] {
                if (!hubPage)
                    return;
                for (const IndustryModuleEntry& m : hubPage->activeHubModules()) {
                    if (m.moduleId != id)
                        continue;
                    const bool viewOnly = db
                        && core->activePermissions().effectiveLevel(QStringLiteral("modules.use"))
                            < AccessLevel::FullAccess;
                    launchEmbeddedModule(key, m.title, m.launcher, viewOnly);
                    return;
                }
            });
            hubSubmenuLayout->addWidget(item);
            hubSubmenuItems.append(item);
            hubSubmenuItemsByKey.insert(key, item);
        }
    }
    for (auto it = hubSubmenuItemsByKey.cbegin(); it != hubSubmenuItemsByKey.cend(); ++it)
        it.value()->setActive(currentPageKey == kModuleView && embeddedModuleKey == it.key());
    // The module on show was unmarked in the hub: back to the hub.
    if (currentPageKey == kModuleView && embeddedModuleKey.startsWith(QLatin1String("hub:"))
        && !keys.contains(embeddedModuleKey)) {
        dismissEmbeddedModule();
        switchToPage(QStringLiteral("modules"));
    }
    showIf(hubSubmenuHost, !hubSubmenuItems.isEmpty());
}

} // namespace zuvenika
