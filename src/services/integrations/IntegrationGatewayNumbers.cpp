// Phone numbers as SMS, WhatsApp and M-Pesa requests carry them, and the form of an M-Pesa code.
#include "services/integrations/IntegrationGateway.h"

#include "store/VaultCore.h"

#include <QRegularExpression>

namespace zuvenika {

QString IntegrationGateway::normalizePhoneDigits(const QString& phone, const QString& countryCode)
{
    QString digits;
    digits.reserve(phone.size());
    for (const QChar c : phone) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    if (digits.isEmpty())
        return digits;

    const QString country = countryCode.trimmed().toUpper();
    QString prefix = QStringLiteral("254");
    if (country == QLatin1String("TZ"))
        prefix = QStringLiteral("255");
    else if (country == QLatin1String("UG"))
        prefix = QStringLiteral("256");
    else if (country == QLatin1String("RW"))
        prefix = QStringLiteral("250");

    // Typed with the international call prefix: already international, whatever the country.
    if (digits.startsWith(QLatin1String("00")))
        return digits.mid(2);
    if (digits.size() == 10 && digits.startsWith(u'0'))
        return prefix + digits.mid(1);
    if (digits.size() == 9 && (digits.startsWith(u'7') || digits.startsWith(u'1')))
        return prefix + digits;
    return digits;
}

QString IntegrationGateway::normalizeMpesaTransactionCode(const QString& code)
{
    // The store compares and indexes references in this same form.
    return VaultCore::paymentReferenceForm(code);
}

bool IntegrationGateway::isValidMpesaTransactionCode(const QString& code)
{
    static const QRegularExpression shape(QStringLiteral("^[A-Z0-9]{6,24}$"));
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    const QString c = normalizeMpesaTransactionCode(code);
    if (c.size() < 6 || c.size() > 24)
        return false;
    return shape.match(c).hasMatch() && digit.match(c).hasMatch();
}

} // namespace zuvenika
