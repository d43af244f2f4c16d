#pragma once

#include <QLatin1StringView>
#include <QString>

#include <vector>

// The keys under which the pages, the dialogs and the window keep their settings in the store, each
// spelled once; BackupSettingKeys says what a backup does with each of them. The stored text of a
// key never changes: shops' stores hold their settings under it.
#define ZUVENIKA_SETTING_KEYS(X)                                                                                       \
    /* The business. */                                                                                                \
    X(businessLogo, "business_logo_base64")                                                                            \
    X(businessAddress, "business_address")                                                                             \
    X(businessCountry, "business_country")                                                                             \
    X(businessTaxPin, "business_tax_pin")                                                                              \
    X(receiptFooter, "receipt_footer")                                                                                 \
    X(appLanguage, "app_language")                                                                                     \
    X(loyaltyValuePerPoint, "loyalty_value_per_point")                                                                 \
    X(cardStudioDefaultTheme, "card_studio_default_theme")                                                             \
    /* Credentials. */                                                                                                 \
    X(vaultPinHash, "vault_pin_hash")                                                                                  \
    X(localOwnerPassHash, "local_owner_pass_hash")                                                                     \
    X(backupPassphrase, "backup_passphrase")                                                                           \
    /* This computer. */                                                                                               \
    X(darkMode, "dark_mode")                                                                                           \
    X(firstLaunchWizardCompleted, "first_launch_wizard_completed")                                                     \
    X(lockEnabled, "lock_enabled")                                                                                     \
    X(lockMinutes, "lock_minutes")                                                                                     \
    X(posHardwareConfig, "pos_hardware_config")                                                                        \
    X(receiptFormat, "receipt_format")                                                                                 \
    X(printQueueNotes, "print_queue_notes")                                                                            \
    X(apiBaseUrl, "api_base_url")                                                                                      \
    X(localOwnerEmail, "local_owner_email")                                                                            \
    X(backupSafeDir, "backup_safe_dir")                                                                                \
    X(backupLocalRetention, "backup_local_retention")                                                                  \
    X(backupScheduleSeconds, "backup_schedule_seconds")                                                                \
    X(backupOnZReport, "backup_on_zreport")                                                                            \
    X(backupOnExit, "backup_on_exit")                                                                                  \
    X(backupLastLocalEpoch, "backup_last_local_epoch")                                                                 \
    X(cloudBackupAutoUpload, "cloud_backup_auto_upload")

namespace zuvenika {

class SettingKeys
{
public:
#define ZUVENIKA_SETTING_KEY(name, text) static constexpr QLatin1StringView name{text};
    ZUVENIKA_SETTING_KEYS(ZUVENIKA_SETTING_KEY)
#undef ZUVENIKA_SETTING_KEY

    // "email_verified:" and the address in lower case: the owner's address was confirmed on this computer.
    static QString emailVerified(const QString& email);
    // "operator_switch_backoff:" and the staff id switched to: the wrong PINs typed for that person.
    static QString operatorSwitchBackoff(const QString& target);
    // The industry hub's, each followed by the tenant id: the business sector profile (bare text),
    // and the pinned and the activated module ids (compact JSON arrays of text).
    static QString industryProfileSector(const QString& tenant);
    static QString pinnedIndustryPacks(const QString& tenant);
    static QString activeHubModules(const QString& tenant);

    // Every key of the list above, in its order.
    static const std::vector<QLatin1StringView>& all();
};

} // namespace zuvenika
