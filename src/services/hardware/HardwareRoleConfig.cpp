#include "services/hardware/HardwareRoleConfig.h"

#include "core/OrderedJsonObject.h"
#include "store/common/JsonFields.h"

namespace zuvenika {

namespace {

void readConfigText(const QJsonObject& o, const char* key, QString& field)
{
    if (const auto v = json::stringMember(o, QString::fromLatin1(key)))
        field = *v;
}

void readConfigBool(const QJsonObject& o, const char* key, bool& field)
{
    if (const auto v = json::boolMember(o, QString::fromLatin1(key)))
        field = *v;
}

} // namespace

HardwareRoleConfig HardwareRoleConfig::fromStoredJson(const QString& text)
{
    HardwareRoleConfig c;
    if (text.trimmed().isEmpty())
        return c;
    const QJsonObject o = json::parseObject(text);
    readConfigText(o, "receipt_printer_uri", c.receipt_printer_uri);
    readConfigText(o, "receipt_paper_width", c.receipt_paper_width);
    if (o.contains(QStringLiteral("auto_print_default_v2")))
        readConfigBool(o, "auto_print_pos_receipt", c.auto_print_pos_receipt);
    readConfigBool(o, "auto_cut_receipt", c.auto_cut_receipt);
    readConfigText(o, "invoice_printer_uri", c.invoice_printer_uri);
    readConfigText(o, "kitchen_printer_uri", c.kitchen_printer_uri);
    readConfigText(o, "cash_drawer_mode", c.cash_drawer_mode);
    readConfigText(o, "cash_drawer_uri", c.cash_drawer_uri);
    readConfigBool(o, "auto_open_on_cash", c.auto_open_on_cash);
    readConfigText(o, "scanner_mode", c.scanner_mode);
    readConfigText(o, "scanner_device_uri", c.scanner_device_uri);
    return c;
}

QString HardwareRoleConfig::toStoredJson() const
{
    OrderedJsonObject o;
    o.add(QStringLiteral("receipt_printer_uri"), receipt_printer_uri)
        .add(QStringLiteral("receipt_paper_width"), receipt_paper_width)
        .add(QStringLiteral("auto_print_pos_receipt"), auto_print_pos_receipt)
        .add(QStringLiteral("auto_print_default_v2"), true)
        .add(QStringLiteral("auto_cut_receipt"), auto_cut_receipt)
        .add(QStringLiteral("invoice_printer_uri"), invoice_printer_uri)
        .add(QStringLiteral("kitchen_printer_uri"), kitchen_printer_uri)
        .add(QStringLiteral("cash_drawer_mode"), cash_drawer_mode)
        .add(QStringLiteral("cash_drawer_uri"), cash_drawer_uri)
        .add(QStringLiteral("auto_open_on_cash"), auto_open_on_cash)
        .add(QStringLiteral("scanner_mode"), scanner_mode)
        .add(QStringLiteral("scanner_device_uri"), scanner_device_uri);
    return o.toCompactJson();
}

} // namespace zuvenika
