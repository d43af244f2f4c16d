// The modules section: one switch per business module pack and the industry-module hub, each
// stored as soon as it is flipped.
#include "pages/settings/SettingsPage.h"

#include "services/BusinessModuleCatalog.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/widgets/ModernToggle.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zuvenika {

// Makes the switches but reads no stored state; loadModules fills them in afterwards. The packs
// come from the catalogue, so the section follows whatever allPacks returns, in that order.
void SettingsPage::buildModules()
{
    QWidget* parent = sectionWidget(Modules);
    QVBoxLayout* card = addCard(Modules, QStringLiteral("Activate / Deactivate Modules"),
                                QStringLiteral("Switch on the module packs your kind of business uses; their "
                                               "shortcuts appear in the sidebar."));
    modules.summary = new QLabel(parent);
    modules.summary->setObjectName(QStringLiteral("ModulesSummary"));
    modules.summary->setWordWrap(true);
    card->addWidget(modules.summary);
    for (const BusinessModulePack& pack : BusinessModuleCatalog::allPacks()) {
        auto* toggle = new ModernToggle(pack.title, parent);
        toggle->setObjectName(QStringLiteral("ModulePack_") + pack.id);
        // The pack id travels with the switch as a property. The slot below and loadModules both
        // read it back, so neither depends on a switch's position in modules.packs.
        toggle->setProperty("packId", pack.id);
        card->addWidget(control(Modules, toggle));
        auto* description = new QLabel(pack.description, parent);
        description->setObjectName(QStringLiteral("Muted"));
        description->setWordWrap(true);
        description->setContentsMargins(58, 0, 0, 6);
        card->addWidget(description);
        modules.packs << toggle;
        // The loading check separates a flip by the user from a setChecked made by loadModules.
        // Without it, showing the stored state would write it again.
        connect(toggle, &ModernToggle::toggled, this, [this, toggle](bool on) {
            if (!loading)
                setPackActive(toggle->property("packId").toString(), on);
        });
    }
    modules.industry = new ModernToggle(QStringLiteral("Industry modules (the industry hub)"), parent);
    modules.industry->setObjectName(QStringLiteral("ModulesIndustry"));
    card->addWidget(control(Modules, modules.industry));
    connect(modules.industry, &ModernToggle::toggled, this, [this](bool on) {
        if (!loading)
            setIndustryModules(on);
    });
}

void SettingsPage::loadModules()
{
    // The earlier value is put back at the end instead of false, so a load that runs inside a
    // wider load does not lift the guard too soon.
    const bool wasLoading = loading;
    loading = true;
    for (ModernToggle* toggle : std::as_const(modules.packs))
        toggle->setChecked(BusinessModuleCatalog::isPackActive(core, toggle->property("packId").toString()));
    modules.industry->setChecked(BusinessModuleCatalog::isEnterpriseVerticalsEnabled(core));
    modules.summary->setText(QStringLiteral("Active: ") + BusinessModuleCatalog::activeSummaryText(core));
    loading = wasLoading;
}

void SettingsPage::setPackActive(const QString& packId, bool on)
{
    // The switch has already moved when this slot runs, so a refusal reloads the section to put it
    // back.
    if (!writeAllowed(Modules)) {
        loadModules();
        return;
    }
    const QStringList before = BusinessModuleCatalog::activePackIds(core);
    const bool stored = BusinessModuleCatalog::setPackActive(core, packId, on);
    loadModules(); // the catalogue may have kept "general" on
    if (!stored) {
        warnNotStored();
        return;
    }
    // The lists are compared instead of trusting the requested value. If "general" is switched off
    // but the catalogue keeps it on, both lists are equal and no signal goes out.
    if (BusinessModuleCatalog::activePackIds(core) != before)
        emit businessModulesChanged();
}

void SettingsPage::setIndustryModules(bool on)
{
    if (!writeAllowed(Modules)) {
        loadModules();
        return;
    }
    const bool before = BusinessModuleCatalog::isEnterpriseVerticalsEnabled(core);
    const bool stored = BusinessModuleCatalog::setEnterpriseVerticalsEnabled(core, on);
    loadModules();
    if (!stored) {
        warnNotStored();
        return;
    }
    // This is a single flag, so comparing the old value with the requested one is enough to keep
    // an unchanged setting from being announced.
    if (before != on)
        emit businessModulesChanged();
}

} // namespace zuvenika
