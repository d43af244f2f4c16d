#include "store/settings/TenantConfig.h"

#include "store/common/JsonFields.h"

#include <QJsonObject>

namespace zuvenika {

TenantConfig TenantConfig::fromStoredJson(const QString& text)
{
    using namespace json;
    TenantConfig c;
    const QJsonObject root = parseObject(text);
    const QJsonObject t = root.value(QStringLiteral("tenant")).isObject()
        ? root.value(QStringLiteral("tenant")).toObject() : root;
    const QJsonObject locale = objectMember(root, QStringLiteral("locale"));
    const QJsonObject theme = objectMember(root, QStringLiteral("theme"));

    auto pick = [](std::optional<QString> first, std::optional<QString> second, const QString& fallback) {
        if (first)
            return *first;
        if (second)
            return *second;
        return fallback;
    };

    c.id = anyToText(t.value(QStringLiteral("id")));
    if (c.id.isEmpty())
        c.id = anyToText(root.value(QStringLiteral("tenant_id")));
    c.name = pick(stringMember(t, "name"), stringMember(root, "company_name"), c.name);
    c.business_type = pick(stringMember(t, "business_type"), stringMember(root, "business_type"), c.business_type);
    c.country_code = pick(stringMember(t, "country_code"), stringMember(locale, "country"), c.country_code);
    c.base_currency = pick(stringMember(t, "base_currency"), stringMember(locale, "currency"), c.base_currency);
    c.timezone = pick(stringMember(t, "timezone"), stringMember(locale, "timezone"), c.timezone);
    c.language = pick(stringMember(t, "language"), stringMember(locale, "language"), c.language);
    c.phone = stringMember(t, "phone").value_or(QString());
    c.email = stringMember(t, "email").value_or(QString());
    // Colours and the demo markers: the root (and its theme) wins over the tenant object.
    c.primary_color = pick(stringMember(theme, "primary_color"), stringMember(t, "primary_color"), c.primary_color);
    c.secondary_color = pick(stringMember(theme, "secondary_color"), stringMember(t, "secondary_color"), c.secondary_color);
    c.accent_color = pick(stringMember(theme, "accent_color"), stringMember(t, "accent_color"), c.accent_color);
    if (auto b = boolMember(root, "is_demo"))
        c.is_demo = *b;
    else if (auto b2 = boolMember(t, "is_demo"))
        c.is_demo = *b2;
    c.demo_epoch_timestamp = pick(stringMember(root, "demo_epoch_timestamp"),
                                  stringMember(t, "demo_epoch_timestamp"), QString());
    return c;
}

QString TenantConfig::toStoredJson() const
{
    QJsonObject t{
        {"id", id},
        {"name", name},
        {"business_type", business_type},
        {"country_code", country_code},
        {"base_currency", base_currency},
        {"timezone", timezone},
        {"language", language},
        {"phone", phone},
        {"email", email},
        {"primary_color", primary_color},
        {"secondary_color", secondary_color},
        {"accent_color", accent_color},
        {"is_demo", is_demo},
        {"demo_epoch_timestamp", demo_epoch_timestamp},
    };
    return json::compact(QJsonObject{{"tenant", t}});
}

} // namespace zuvenika
