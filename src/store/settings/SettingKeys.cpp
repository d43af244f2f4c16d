#include "store/settings/SettingKeys.h"

namespace zuvenika {

QString SettingKeys::emailVerified(const QString& email)
{
    return QStringLiteral("email_verified:") + email.toLower();
}

QString SettingKeys::operatorSwitchBackoff(const QString& target)
{
    return QStringLiteral("operator_switch_backoff:") + target;
}

QString SettingKeys::industryProfileSector(const QString& tenant)
{
    return QStringLiteral("industry_profile_sector_") + tenant;
}

QString SettingKeys::pinnedIndustryPacks(const QString& tenant)
{
    return QStringLiteral("pinned_industry_packs_") + tenant;
}

QString SettingKeys::activeHubModules(const QString& tenant)
{
    return QStringLiteral("active_hub_modules_") + tenant;
}

const std::vector<QLatin1StringView>& SettingKeys::all()
{
#define ZUVENIKA_SETTING_KEY(name, text) name,
    static const std::vector<QLatin1StringView> keys{ZUVENIKA_SETTING_KEYS(ZUVENIKA_SETTING_KEY)};
#undef ZUVENIKA_SETTING_KEY
    return keys;
}

} // namespace zuvenika
