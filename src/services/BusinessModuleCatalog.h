#pragma once

#include "services/BusinessModulePack.h"

#include <QList>
#include <QStringList>

namespace zuvenika {

class VaultCore;

// The fixed catalogue of business module packs and the tenant's choice among them, kept in the
// settings "active_business_modules" and "enterprise_verticals_enabled". Nothing is cached: every
// call reads the setting again. A null store, or one that is not open, reads as the defaults
// ("general" alone, industry modules off) and takes no writes; setters say whether they wrote.
class BusinessModuleCatalog
{
public:
    BusinessModuleCatalog() = delete;

    static const QList<BusinessModulePack>& allPacks();
    static const BusinessModulePack* findPack(const QString& id);

    // In stored order; only catalogue ids, each once, never empty.
    static QStringList activePackIds(VaultCore* store);
    static bool saveActivePackIds(VaultCore* store, const QStringList& ids);
    static bool isPackActive(VaultCore* store, const QString& id);
    // Switching the last active pack off leaves "general" active; unknown ids write nothing.
    static bool setPackActive(VaultCore* store, const QString& id, bool on);

    // The industry-module hub; off unless the setting holds exactly "true".
    static bool isEnterpriseVerticalsEnabled(VaultCore* store);
    static bool setEnterpriseVerticalsEnabled(VaultCore* store, bool on);

    // The modules of the active packs in catalogue order, each key once.
    static QList<BusinessModuleShortcut> activeShortcuts(VaultCore* store);
    // "General Business (Everyday Shop), ..." for the settings page.
    static QString activeSummaryText(VaultCore* store);
};

} // namespace zuvenika
