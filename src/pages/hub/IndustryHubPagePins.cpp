// The tenant's pinned and activated modules, the pinned bar, and launching a module. The lists are
// read from the store on every call; a write the store refuses is said in a warning toast.
#include "pages/hub/IndustryHubPage.h"

#include "store/VaultCore.h"
#include "store/settings/SettingKeys.h"
#include "ui/UiKit.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/ElidedTitle.h"
#include "ui/widgets/FlowLayout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>

namespace zuvenika {

namespace {

void warnNotSaved(QWidget* page)
{
    UiKit::showToast(page, QStringLiteral("Not saved"), QStringLiteral("The change could not be stored."), true);
}

} // namespace

QStringList IndustryHubPage::defaultPinnedIds() const
{
    return {QStringLiteral("pos_openLayawayDialog"),         QStringLiteral("pos_openJobCardsDialog"),
            QStringLiteral("pos_openHospitalityTabsDialog"), QStringLiteral("inventory_openStockTakeDialog"),
            QStringLiteral("inventory_openReorderForecastDialog"),
            QStringLiteral("documents_openRecurringInvoicesDialog")};
}

QStringList IndustryHubPage::readIdList(const QString& key, bool pinned) const
{
    const QStringList fallback = pinned ? defaultPinnedIds() : QStringList();
    if (!store)
        return fallback;
    const QString value = core->getSecret(key, QString()).trimmed();
    if (value.isEmpty())
        return fallback;
    const QJsonDocument doc = QJsonDocument::fromJson(value.toUtf8());
    if (!doc.isArray())
        return fallback;
    QStringList ids;
    for (const QJsonValue& element : doc.array()) {
        const QString id = element.toString().trimmed();
        if (!id.isEmpty() && !ids.contains(id))
            ids << id;
    }
    return ids;
}

bool IndustryHubPage::writeIdList(const QString& key, const QStringList& ids)
{
    if (!store)
        return true;
    return core->setSecret(
        key, QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(ids)).toJson(QJsonDocument::Compact)));
}

QStringList IndustryHubPage::pinnedModuleIds() const
{
    return readIdList(store ? SettingKeys::pinnedIndustryPacks(core->currentTenantId()) : QString(), true);
}

QStringList IndustryHubPage::activeHubModuleIds() const
{
    return readIdList(store ? SettingKeys::activeHubModules(core->currentTenantId()) : QString(), false);
}

bool IndustryHubPage::isHubModuleActive(const QString& moduleId) const
{
    return activeHubModuleIds().contains(moduleId);
}

bool IndustryHubPage::togglePin(const QString& moduleId)
{
    QStringList ids = pinnedModuleIds();
    if (ids.contains(moduleId))
        ids.removeAll(moduleId);
    else
        ids.prepend(moduleId);
    const bool stored = writeIdList(store ? SettingKeys::pinnedIndustryPacks(core->currentTenantId()) : QString(), ids);
    if (!stored)
        warnNotSaved(this);
    // Rebuilt either way, from what the store holds.
    rebuildPinnedBar();
    rebuildSectorChips();
    rebuildCardsGrid();
    return stored;
}

bool IndustryHubPage::setHubModuleActive(const QString& moduleId, bool active)
{
    QStringList ids = activeHubModuleIds();
    if (active && !ids.contains(moduleId))
        ids << moduleId;
    else if (!active)
        ids.removeAll(moduleId);
    const bool stored = writeIdList(store ? SettingKeys::activeHubModules(core->currentTenantId()) : QString(), ids);
    if (!stored)
        warnNotSaved(this);
    rebuildSectorChips();
    emit activeHubModulesChanged();
    return stored;
}

const IndustryModuleEntry* IndustryHubPage::entryOf(const QString& moduleId) const
{
    for (const IndustryModuleEntry& e : modules)
        if (e.moduleId == moduleId)
            return &e;
    return nullptr;
}

QList<IndustryModuleEntry> IndustryHubPage::activeHubModules() const
{
    QList<IndustryModuleEntry> entries;
    for (const QString& id : activeHubModuleIds())
        if (const IndustryModuleEntry* e = entryOf(id))
            entries << *e;
    return entries;
}

bool IndustryHubPage::launchModuleById(const QString& moduleId)
{
    const IndustryModuleEntry* e = entryOf(moduleId);
    if (!e)
        return false;
    launchModule(*e);
    return true;
}

void IndustryHubPage::launchModule(const IndustryModuleEntry& entry)
{
    if (!entry.launcher)
        return;
    static const QMetaMethod requested = QMetaMethod::fromSignal(&IndustryHubPage::moduleLaunchRequested);
    if (isSignalConnected(requested)) {
        emit moduleLaunchRequested(entry.title, entry.launcher);
        return;
    }
    // A copy: the launcher may run a dialog whose event loop rebuilds what held the entry.
    const std::function<void()> launcher = entry.launcher;
    launcher();
}

void IndustryHubPage::rebuildPinnedBar()
{
    if (!pinnedBar)
        return;
    clearLayoutRecursive(pinnedBar);
    const bool dark = Theme::isDark();
    const QString background = dark ? QStringLiteral("#1E293B") : QStringLiteral("#FFFFFF");
    const QString text = dark ? QStringLiteral("#F8FAFC") : QStringLiteral("#1E293B");
    const QString border = dark ? QStringLiteral("#334155") : QStringLiteral("#CBD5E1");
    const QString style = QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3; "
                                         "border-radius: 10px; padding: 5px 11px; font-size: 11.5px; font-weight: "
                                         "700; }QPushButton:hover { background-color: #4F46E5; color: #FFFFFF; "
                                         "border-color: #4F46E5; }")
                              .arg(background, text, border);
    int badges = 0;
    for (const QString& id : pinnedModuleIds()) {
        const IndustryModuleEntry* e = entryOf(id);
        if (!e)
            continue;
        QString label = e->title.size() > 28 ? e->title.left(26) + QStringLiteral("…") : e->title;
        label.replace(u'&', QStringLiteral("&&"));
        auto* badge = new QPushButton(QStringLiteral("★ %1 · %2").arg(e->packCode, label), pinnedPanel);
        badge->setCursor(Qt::PointingHandCursor);
        badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        badge->setToolTip(e->title + QStringLiteral("\nSector: ") + e->sector);
        ElidedTitle::mark(badge); // a long title shows its start, the tip all of it
        badge->setStyleSheet(style);
        connect(badge, &QPushButton::clicked, this, [this, entry = *e] { launchModule(entry); });
        pinnedBar->addWidget(badge);
        ++badges;
    }
    if (badges == 0) {
        auto* none = new QLabel(
            QStringLiteral("No pinned modules yet — click ★ on any card below to pin your daily workflows."),
            pinnedPanel);
        none->setObjectName(QStringLiteral("Caption"));
        pinnedBar->addWidget(none);
    }
}

} // namespace zuvenika
