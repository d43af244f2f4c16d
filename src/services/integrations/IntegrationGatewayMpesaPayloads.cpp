// The request bodies of the M-Pesa routes: the Paystack mobile-money charge, the Daraja STK push
// and its status query.
#include "services/integrations/IntegrationGateway.h"

#include "BuildConfig.h"
#include "core/AppConstants.h"
#include "core/Clock.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

const int kAccountReferenceLength = 12;
const int kTransactionDescLength = 13;

QString darajaTimestamp(const QString& given)
{
    const QString trimmed = given.trimmed();
    if (!trimmed.isEmpty())
        return trimmed;
    return Clock::nowUtc().toLocalTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

// Safaricom's Lipa na M-Pesa Online password: Base64 of shortcode, passkey and time stamp.
QString darajaPassword(const DarajaMpesaConfig& config, const QString& timestamp)
{
    const QString plain = config.shortcode.trimmed() + config.passkey.trimmed() + timestamp;
    return QString::fromLatin1(plain.toUtf8().toBase64());
}

QString accountReferenceText(const QString& given)
{
    QString cleaned;
    for (const QChar c : given.trimmed()) {
        const char16_t u = c.unicode();
        if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'-')
            cleaned.append(c);
    }
    if (cleaned.isEmpty())
        cleaned = QStringLiteral("ZuvenikaPOS");
    return cleaned.left(kAccountReferenceLength);
}

} // namespace

qint64 IntegrationGateway::paystackMinorUnits(double amount)
{
    return std::llround(amount * 100.0);
}

qint64 IntegrationGateway::darajaWholeUnits(double amount)
{
    return static_cast<qint64>(std::ceil(std::max(amount, 1.0)));
}

QJsonObject IntegrationGateway::buildPaystackMpesaPayload(double amount, const QString& currency, const QString& phone,
                                                          const QString& email, const QString& reference,
                                                          const QString& description)
{
    const QString digits = normalizePhoneDigits(phone, QStringLiteral("KE"));
    // Paystack wants a payer address; a customer without one gets an address of the operator's
    // own placeholder domain, which nobody receives mail for.
    const QString payer = !email.isEmpty() && email.contains(u'@')
        ? email.trimmed()
        : (digits.isEmpty() ? QStringLiteral("customer") : digits) + u'@'
            + QString::fromUtf8(build::payments::placeholderMailDomain);
    const QString code = currency.trimmed().toUpper();
    return QJsonObject{
        {QStringLiteral("amount"), paystackMinorUnits(amount)},
        {QStringLiteral("email"), payer},
        {QStringLiteral("currency"), code.isEmpty() ? AppConstants::defaultCurrency() : code},
        {QStringLiteral("reference"), reference},
        {QStringLiteral("mobile_money"),
         QJsonObject{{QStringLiteral("phone"), digits.isEmpty() ? phone.trimmed() : u'+' + digits},
                     {QStringLiteral("provider"), QStringLiteral("mpesa")}}},
        {QStringLiteral("metadata"),
         QJsonObject{{QStringLiteral("custom_fields"),
                      QJsonArray{QJsonObject{{QStringLiteral("display_name"), QStringLiteral("Payment Description")},
                                             {QStringLiteral("variable_name"), QStringLiteral("description")},
                                             {QStringLiteral("value"), description}}}}}},
    };
}

QJsonObject IntegrationGateway::buildDarajaStkPayload(const DarajaMpesaConfig& config, double amount,
                                                      const QString& phone, const QString& accountReference,
                                                      const QString& description, const QString& timestamp)
{
    const QString stamp = darajaTimestamp(timestamp);
    const QString shortcode = config.shortcode.trimmed();
    const QString digits = normalizePhoneDigits(phone, QStringLiteral("KE"));
    const QString callback = config.callbackUrl.trimmed();
    QString desc = description.trimmed();
    if (desc.isEmpty())
        desc = QStringLiteral("POS Payment");
    const bool buyGoods = config.transactionType.trimmed() == QLatin1String("CustomerBuyGoodsOnline");
    return QJsonObject{
        {QStringLiteral("BusinessShortCode"), shortcode},
        {QStringLiteral("Password"), darajaPassword(config, stamp)},
        {QStringLiteral("Timestamp"), stamp},
        {QStringLiteral("TransactionType"),
         buyGoods ? QStringLiteral("CustomerBuyGoodsOnline") : QStringLiteral("CustomerPayBillOnline")},
        {QStringLiteral("Amount"), darajaWholeUnits(amount)},
        {QStringLiteral("PartyA"), digits},
        {QStringLiteral("PartyB"), shortcode},
        {QStringLiteral("PhoneNumber"), digits},
        {QStringLiteral("CallBackURL"), callback.isEmpty() ? defaultDarajaCallbackUrl() : callback},
        {QStringLiteral("AccountReference"), accountReferenceText(accountReference)},
        {QStringLiteral("TransactionDesc"), desc.left(kTransactionDescLength)},
    };
}

QJsonObject IntegrationGateway::buildDarajaQueryPayload(const DarajaMpesaConfig& config,
                                                        const QString& checkoutRequestId, const QString& timestamp)
{
    const QString stamp = darajaTimestamp(timestamp);
    return QJsonObject{
        {QStringLiteral("BusinessShortCode"), config.shortcode.trimmed()},
        {QStringLiteral("Password"), darajaPassword(config, stamp)},
        {QStringLiteral("Timestamp"), stamp},
        {QStringLiteral("CheckoutRequestID"), checkoutRequestId.trimmed()},
    };
}

} // namespace zuvenika
