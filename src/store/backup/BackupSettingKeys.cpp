#include "store/backup/BackupSettingKeys.h"

#include "store/backup/BackupFamilyStores.h"
#include "store/frame/FamilyRegistry.h"

#include <QByteArray>
#include <QStringView>

#include <deque>

namespace zuvenika {

namespace {

using Carried = BackupSettingKeys::Carried;
using Reason = BackupSettingKeys::Reason;

// Keys other than the family stores. A business setting that a page stores is carried; the
// session, the people signed in on this computer, its devices, its service addresses and every
// credential are not.
const BackupSettingKeys::Rule kRules[] = {
    // The business: its configuration, profile, receipts, modules, numbering and loyalty.
    {"tenant_config", Carried::Business},
    {"business_logo_base64", Carried::Business},
    {"business_address", Carried::Business},
    {"business_city", Carried::Business},
    {"business_country", Carried::Business},
    {"country_name", Carried::Business},
    {"business_industry", Carried::Business},
    {"kra_seller_pin", Carried::Business},
    {"tax_authority_label", Carried::Business},
    {"report_theme_style", Carried::Business},
    {"business_tax_id", Carried::Business},
    {"business_tax_pin", Carried::Business},
    {"receipt_footer", Carried::Business},
    {"hide_quellarocode_footer", Carried::Business},
    {"app_language", Carried::Business},
    {"active_business_modules", Carried::Business},
    {"enterprise_verticals_enabled", Carried::Business},
    {"emp_num_config", Carried::Business},
    {"loyalty_spend_per_point", Carried::Business},
    {"loyalty_value_per_point", Carried::Business},
    {"mpesa_stk_provider", Carried::Business},
    {"pos_payment_methods", Carried::Business},
    {"card_studio_default_theme", Carried::Business},
    // The tenant's own counters and figures.
    {"document_number_counter:{*}:{T}", Carried::Tenant},
    {"accounting_number_counter:{*}:{T}", Carried::Tenant},
    {"monthly_budgets_{T}_{*}", Carried::Tenant},
    {"register_opening_float_{T}", Carried::Tenant},
    // Codes and tokens issued before a backup must still verify after it.
    {"industry_code_key_{T}", Carried::Tenant},
    // How the shop set up its industry hub: a restored shop finds its sector, its pinned modules
    // and its sidebar entries as it left them.
    {"industry_profile_sector_{T}", Carried::Tenant},
    {"pinned_industry_packs_{T}", Carried::Tenant},
    {"active_hub_modules_{T}", Carried::Tenant},

    // Secrets.
    {"auth_token", Carried::Never, Reason::Secret},
    {"vault_pin_hash", Carried::Never, Reason::Secret},
    {"local_owner_pass_hash", Carried::Never, Reason::Secret},
    {"backup_passphrase", Carried::Never, Reason::Secret},
    {"monitor_pairing_token_{T}", Carried::Never, Reason::Secret},
    {"pending_verify_otp:{*}", Carried::Never, Reason::Secret},
    {"integration_paystack", Carried::Never, Reason::Secret},
    {"integration_daraja_mpesa", Carried::Never, Reason::Secret},
    {"integration_mspace_sms", Carried::Never, Reason::Secret},
    {"integration_email", Carried::Never, Reason::Secret},
    {"integration_whatsapp", Carried::Never, Reason::Secret},
    {"fiscal_device_config", Carried::Never, Reason::Secret},
    {"mpesa_managed_summary", Carried::Never, Reason::Secret},
    {"mpesa_managed_verified", Carried::Never, Reason::Secret},

    // This computer: its identity, devices, folders, look, service addresses, the owner it
    // remembers, its markers and its back-off counters.
    {"device_id", Carried::Never, Reason::ThisComputer},
    {"dark_mode", Carried::Never, Reason::ThisComputer},
    {"first_launch_wizard_completed", Carried::Never, Reason::ThisComputer},
    {"lock_enabled", Carried::Never, Reason::ThisComputer},
    {"lock_minutes", Carried::Never, Reason::ThisComputer},
    {"pos_hardware_config", Carried::Never, Reason::ThisComputer},
    {"pos_manual_devices", Carried::Never, Reason::ThisComputer},
    {"receipt_format", Carried::Never, Reason::ThisComputer},
    // What this computer's print queues were seen doing.
    {"print_queue_notes", Carried::Never, Reason::ThisComputer},
    {"receipt_code_page", Carried::Never, Reason::ThisComputer},
    {"print_spooler_path", Carried::Never, Reason::ThisComputer},
    {"lan_host_server_enabled", Carried::Never, Reason::ThisComputer},
    {"lan_host_server_port", Carried::Never, Reason::ThisComputer},
    {"lan_client_host_url", Carried::Never, Reason::ThisComputer},
    {"lan_service_point_label", Carried::Never, Reason::ThisComputer},
    // The edge devices of this desk: its cameras and sensors, its service queue and the queue's
    // day counters, what its cameras and scanners captured, the roles of its screens, and the
    // client terminals of its cluster with the numbered log of what they committed.
    {"edge_cameras_registry", Carried::Never, Reason::ThisComputer},
    {"edge_iot_sensors", Carried::Never, Reason::ThisComputer},
    {"edge_service_queue", Carried::Never, Reason::ThisComputer},
    {"edge_queue_seq_{*}", Carried::Never, Reason::ThisComputer},
    {"edge_recent_captures", Carried::Never, Reason::ThisComputer},
    {"edge_display_mappings", Carried::Never, Reason::ThisComputer},
    {"edge_lan_terminals", Carried::Never, Reason::ThisComputer},
    {"edge_cluster_seq", Carried::Never, Reason::ThisComputer},
    {"edge_cluster_commit_log", Carried::Never, Reason::ThisComputer},
    {"api_base_url", Carried::Never, Reason::ThisComputer},
    {"registration_code_base_url", Carried::Never, Reason::ThisComputer},
    {"mspace_sms_base_url", Carried::Never, Reason::ThisComputer},
    {"whatsapp_api_base_url", Carried::Never, Reason::ThisComputer},
    {"whatsapp_chat_base_url", Carried::Never, Reason::ThisComputer},
    {"paystack_api_base_url", Carried::Never, Reason::ThisComputer},
    {"daraja_live_base_url", Carried::Never, Reason::ThisComputer},
    {"daraja_sandbox_base_url", Carried::Never, Reason::ThisComputer},
    {"update_release_info_url", Carried::Never, Reason::ThisComputer},
    {"update_download_base_url", Carried::Never, Reason::ThisComputer},
    {"update_release_page_url", Carried::Never, Reason::ThisComputer},
    {"backup_safe_dir", Carried::Never, Reason::ThisComputer},
    {"backup_local_retention", Carried::Never, Reason::ThisComputer},
    {"backup_schedule_seconds", Carried::Never, Reason::ThisComputer},
    {"backup_on_zreport", Carried::Never, Reason::ThisComputer},
    {"backup_on_exit", Carried::Never, Reason::ThisComputer},
    {"backup_last_local_epoch", Carried::Never, Reason::ThisComputer},
    {"backup_last_local_path", Carried::Never, Reason::ThisComputer},
    {"backup_last_cloud_epoch", Carried::Never, Reason::ThisComputer},
    {"cloud_backup_auto_upload", Carried::Never, Reason::ThisComputer},
    {"cloud_backup_base_url", Carried::Never, Reason::ThisComputer},
    {"fiscal_queue_verify_base_url", Carried::Never, Reason::ThisComputer},
    {"local_owner_email", Carried::Never, Reason::ThisComputer},
    {"local_owner_tenant_config", Carried::Never, Reason::ThisComputer},
    {"local_owner_profile", Carried::Never, Reason::ThisComputer},
    {"email_verified:{*}", Carried::Never, Reason::ThisComputer},
    {"email_code_backoff:{*}", Carried::Never, Reason::ThisComputer},
    {"operator_switch_backoff:{*}", Carried::Never, Reason::ThisComputer},
    {"staff_signin_backoff:{*}", Carried::Never, Reason::ThisComputer},
    {"rbac_v3_migrated:{*}", Carried::Never, Reason::ThisComputer},
    {"supervisor_figures_locked:{*}", Carried::Never, Reason::ThisComputer},
    {"last_sync_at:{*}", Carried::Never, Reason::ThisComputer},
    {"last_sync_at", Carried::Never, Reason::ThisComputer},
    {"offline_reset_backoff", Carried::Never, Reason::ThisComputer},
    {"relayed_mutation_ids_{T}", Carried::Never, Reason::ThisComputer},

    // This session: who is signed in and works at the desk now, and the drafts of the screens.
    {"user_profile", Carried::Never, Reason::ThisSession},
    {"active_operator_staff_id", Carried::Never, Reason::ThisSession},
    {"active_role_override", Carried::Never, Reason::ThisSession},
    {"active_shift_attendance_id", Carried::Never, Reason::ThisSession},
    {"last_shift_checkin_date_{*}", Carried::Never, Reason::ThisSession},
    {"pos_cart_draft", Carried::Never, Reason::ThisSession},
    {"doc_editor_draft", Carried::Never, Reason::ThisSession},
};

enum class Token { Text, Tenant, Any };

struct Part
{
    Token token;
    QString text;
};

struct Compiled
{
    const BackupSettingKeys::Rule* rule;
    std::vector<Part> parts;
    int literalLength = 0; // the more literal text a rule has, the better it describes a key
};

std::vector<Part> parse(const QString& pattern)
{
    std::vector<Part> parts;
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QStringView rest = QStringView(pattern).mid(i);
        const bool tenant = rest.startsWith(u"{T}");
        if (tenant || rest.startsWith(u"{*}")) {
            if (!text.isEmpty())
                parts.push_back({Token::Text, std::exchange(text, QString())});
            parts.push_back({tenant ? Token::Tenant : Token::Any, QString()});
            i += 2;
        } else {
            text += pattern.at(i);
        }
    }
    if (!text.isEmpty())
        parts.push_back({Token::Text, text});
    return parts;
}

// Matches key from pos against parts from index; a known tenant must stand where {T} is, an
// unknown one (tenant null) is any non-empty text. any receives the text of {*}.
bool matchFrom(const std::vector<Part>& parts, size_t index, QStringView key, const QString* tenant, QString* any)
{
    if (index == parts.size())
        return key.isEmpty();
    const Part& part = parts[index];
    if (part.token == Token::Text)
        return key.startsWith(part.text) && matchFrom(parts, index + 1, key.mid(part.text.size()), tenant, any);
    if (part.token == Token::Tenant && tenant)
        return !tenant->isEmpty() && key.startsWith(*tenant)
            && matchFrom(parts, index + 1, key.mid(tenant->size()), tenant, any);
    for (qsizetype n = key.size(); n >= 1; --n) {
        if (matchFrom(parts, index + 1, key.mid(n), tenant, any)) {
            if (part.token == Token::Any && any)
                *any = key.left(n).toString();
            return true;
        }
    }
    return false;
}

QString build(const std::vector<Part>& parts, const QString& tenant, const QString& any)
{
    QString out;
    for (const Part& p : parts)
        out += p.token == Token::Text ? p.text : p.token == Token::Tenant ? tenant : any;
    return out;
}

// Made once and never destroyed: stores closed while the process exits still classify their keys.
const std::vector<Compiled>& compiled()
{
    static const std::vector<Compiled>& list = *new std::vector<Compiled>([] {
        // The family stores and the number counters the frame keeps beside each of them.
        static auto* const patternTexts = new std::deque<QByteArray>;
        static auto* const familyRuleList = new std::vector<BackupSettingKeys::Rule>;
        auto& patterns = *patternTexts;
        auto& familyRules = *familyRuleList;
        for (const QLatin1String& prefix : BackupFamilyStores::prefixes()) {
            patterns.push_back(QByteArray(prefix.data(), prefix.size()) + "{T}");
            familyRules.push_back({patterns.back().constData(), Carried::FamilyStore});
        }
        for (const QLatin1String& prefix : BackupFamilyStores::prefixes()) {
            patterns.push_back(QByteArray(prefix.data(), prefix.size()) + "#counter_{T}");
            familyRules.push_back({patterns.back().constData(), Carried::Tenant});
        }
        // A family kept one entry a key travels gathered into its store's member.
        for (const FamilyDescriptor* family : FamilyRegistry::built()) {
            if (!family->entryKeys)
                continue;
            patterns.push_back(QByteArray(family->prefix) + "#rec:{*}_{T}");
            familyRules.push_back({patterns.back().constData(), Carried::FamilyStore});
        }
        // The month budgets and the opening float are families of the store kept as settings.
        for (const char* prefix : {"monthly_budgets_", "register_opening_float_"}) {
            patterns.push_back(QByteArray(prefix) + "#counter_{T}");
            familyRules.push_back({patterns.back().constData(), Carried::Tenant});
        }
        std::vector<Compiled> out;
        const auto add = [&out](const BackupSettingKeys::Rule& rule) {
            Compiled c{&rule, parse(QString::fromLatin1(rule.pattern)), 0};
            for (const Part& p : c.parts)
                c.literalLength += int(p.text.size());
            out.push_back(std::move(c));
        };
        for (const BackupSettingKeys::Rule& rule : kRules)
            add(rule);
        for (const BackupSettingKeys::Rule& rule : familyRules)
            add(rule);
        return out;
    }());
    return list;
}

// The rule that describes the key best, with the text its {*} stood for.
const Compiled* bestMatch(const QString& key, const QString* tenant, QString* any)
{
    const Compiled* best = nullptr;
    for (const Compiled& c : compiled()) {
        QString text;
        if ((!best || c.literalLength > best->literalLength) && matchFrom(c.parts, 0, key, tenant, &text)) {
            best = &c;
            if (any)
                *any = text;
        }
    }
    return best;
}

} // namespace

const std::vector<BackupSettingKeys::Rule>& BackupSettingKeys::rules()
{
    static const std::vector<Rule>& list = *new std::vector<Rule>([] {
        std::vector<Rule> out;
        for (const Compiled& c : compiled())
            out.push_back(*c.rule);
        return out;
    }());
    return list;
}

const BackupSettingKeys::Rule* BackupSettingKeys::ruleOf(const QString& storedKey)
{
    const Compiled* c = bestMatch(storedKey, nullptr, nullptr);
    return c ? c->rule : nullptr;
}

QString BackupSettingKeys::settingsKeyOf(const QString& storedKey, const QString& tenantId)
{
    QString any;
    const Compiled* c = bestMatch(storedKey, &tenantId, &any);
    // A key of another tenant may still match a rule by chance under this one: the best rule for
    // any tenant decides.
    if (!c || c != bestMatch(storedKey, nullptr, nullptr))
        return QString();
    if (c->rule->carried == Carried::Business || c->rule->carried == Carried::Tenant)
        return build(c->parts, QString(), any);
    return QString();
}

bool BackupSettingKeys::isNumberCounter(const QString& storedKey)
{
    return storedKey.startsWith(QLatin1String("document_number_counter:"))
        || storedKey.startsWith(QLatin1String("accounting_number_counter:"))
        || storedKey.contains(QLatin1String("#counter_"));
}

QString BackupSettingKeys::storedKeyOf(const QString& settingsKey, const QString& tenantId)
{
    if (tenantId.isEmpty())
        return QString();
    const Compiled* best = nullptr;
    QString bestAny;
    for (const Compiled& c : compiled()) {
        if (c.rule->carried != Carried::Business && c.rule->carried != Carried::Tenant)
            continue;
        std::vector<Part> withoutTenant;
        for (const Part& p : c.parts)
            if (p.token != Token::Tenant)
                withoutTenant.push_back(p);
        QString any;
        if ((!best || c.literalLength > best->literalLength) && matchFrom(withoutTenant, 0, settingsKey, nullptr, &any)) {
            best = &c;
            bestAny = any;
        }
    }
    if (!best)
        return QString();
    const QString stored = build(best->parts, tenantId, bestAny);
    // Written back only where the same rule would carry it again.
    return settingsKeyOf(stored, tenantId) == settingsKey ? stored : QString();
}

} // namespace zuvenika
