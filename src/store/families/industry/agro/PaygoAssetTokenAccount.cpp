// Pay-as-you-go asset accounts: a kit enrolled with the days its deposit buys, instalments applied
// up to the balance, each payment receipted with the keyed token it mints, and the kit owned for
// good once paid in full.
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/PaygoAssetTokenAccount.h"

#include <QMessageAuthenticationCode>

#include <algorithm>
#include <cmath>

namespace zuvenika {

using PaygoAccount = PaygoAssetTokenAccount;

ZUVENIKA_RECORD_DEFINE(PaygoAssetTokenAccount, ZUVENIKA_PAYGO_ASSET_TOKEN_ACCOUNT);

QString mintPaygoToken(const QString& tenantId, const QString& deviceSerial, bool permanent, double amountPaidToDate,
                       const QByteArray& codeKey)
{
    const QString text = QStringLiteral("%1|%2|%3|%4").arg(tenantId, deviceSerial, fixed(amountPaidToDate, 2),
                                                           permanent ? QStringLiteral("PERM") : QStringLiteral("TEMP"));
    const QByteArray hex =
        QMessageAuthenticationCode::hash(text.toUtf8(), codeKey, QCryptographicHash::Sha256).toHex().toUpper();
    QString digits;
    for (qsizetype i = 0; i < 12; ++i) {
        const char c = hex.at(i);
        digits += QChar(u'0' + (c <= '9' ? c - '0' : (c - 55) % 10));
        if (i == 3 || i == 7)
            digits += u'-';
    }
    return (permanent ? QStringLiteral("PERM-") : QStringLiteral("TOK-")) + digits;
}

namespace {

constexpr double kPaygoCent = 0.01;
const QLatin1String kPaygoOwnedUntil("9999-12-31");

double paygoBalance(const PaygoAccount& a)
{
    return std::max(a.total_contract_price - std::max(a.amount_paid_to_date, 0.0), 0.0);
}

// The days a payment buys at the account's rate, at least one.
qint64 paygoDays(double paid, double rate)
{
    return std::max<qint64>(qint64(std::floor(paid / std::max(rate, 1.0))), 1);
}

// The unlock date from `start`, the token and the status, once the amount paid has changed.
bool unlockPaygo(VaultCore& store, const QString& tenant, PaygoAccount& a, const QDate& start, double paid,
                 QString* error)
{
    const QByteArray key = codeKey(store, tenant, error);
    if (key.isEmpty())
        return false;
    const bool owned = paygoBalance(a) <= kPaygoCent;
    a.unlocked_until_date = owned ? QString(kPaygoOwnedUntil)
                                  : start.addDays(paygoDays(paid, a.daily_rate_for_unlock)).toString(Qt::ISODate);
    a.last_generated_unlock_token = mintPaygoToken(tenant, a.device_serial_number, owned, a.amount_paid_to_date, key);
    a.status = owned ? QString::fromLatin1(kPaygoAssetTokenAccountFullyUnlockedOwned)
                     : QString::fromLatin1(kPaygoAssetTokenAccountActiveUnlocked);
    return true;
}

} // namespace

const FamilySpec<PaygoAccount> kPaygoAssetAccounts{
    .family = FamilyRegistry::paygoAssetAccounts, .notFound = "PAYGO asset account not found.",
    .require = {{.texts = {&PaygoAccount::customer_name, &PaygoAccount::device_serial_number},
                 .above = {{&PaygoAccount::total_contract_price, 0.005}},
                 .message = "Enter customer name, solar/PAYGO device serial, and contract price."}},
    .audit = {.type = "paygo_account_enrolled", .summary = [](const PaygoAccount& a) {
                  return QStringLiteral("Enrolled %1 (%2 · Token %3)")
                      .arg(a.account_number, a.device_serial_number, a.last_generated_unlock_token);
              }}};
const Policy<PaygoAccount> industry::kPaygoAccountPolicy{
    .spec = kPaygoAssetAccounts, .party = &PaygoAccount::customer_name,
    .amount = {.add = {&PaygoAccount::amount_paid_to_date}}, .variant = Variant::Receipt};
ZUVENIKA_FAMILY_GET(AgroVault::getPaygoAssetAccounts, kPaygoAssetAccounts);

bool AgroVault::enrollPaygoAssetAccount(const QString& tenantId, PaygoAccount& account, const QString& paymentMethod,
                                        FinancialDocument* receiptOut, QString* error)
{
    const auto enrol = [this, error](FamilyList<PaygoAccount>& list, PaygoAccount& a) {
        a.device_serial_number = a.device_serial_number.trimmed().toUpper();
        a.daily_rate_for_unlock = std::max(a.daily_rate_for_unlock, 1.0);
        return unlockPaygo(core(), list.tenant(), a, Clock::today(), a.amount_paid_to_date, error);
    };
    const FamilyDocument<PaygoAccount> deposit{
        .amount = [](const PaygoAccount& a) { return a.amount_paid_to_date; }, .above = kPaygoCent,
        .customer = &PaygoAccount::customer_name, .phone = &PaygoAccount::customer_phone, .method = paymentMethod,
        .notes = [](const PaygoAccount& a) {
            return QStringLiteral("PAYGO Downpayment %1 (%2 · Token %3)")
                .arg(a.account_number, a.device_serial_number, a.last_generated_unlock_token);
        },
        .line = [](const PaygoAccount& a) {
            return a.account_number + QStringLiteral(" — ") + a.kit_description + QStringLiteral(" (Initial Deposit)");
        },
        .unit = "paygo", .out = receiptOut, .kind = kPaygoAccountPolicy.money};
    return FamilyList<PaygoAccount>::create(core(), kPaygoAssetAccounts, tenantId, account, error,
                                            {.step = enrol, .document = deposit});
}

bool AgroVault::topUpPaygoInstallmentAndMintToken(const QString& tenantId, const QString& accountId, double amount,
                                                  const QString& paymentMethod, QString* tokenOut,
                                                  FinancialDocument* receiptOut, QString* error)
{
    if (!(amount > kPaygoCent))
        return failWith(error, QStringLiteral("PAYGO installment amount must be positive."));
    double applied = 0;
    PaygoAccount after;
    const auto pay = [&](FamilyList<PaygoAccount>& list, PaygoAccount& a) {
        if (paygoBalance(a) <= kPaygoCent)
            return failWith(error, QStringLiteral("This PAYGO solar/irrigation kit is already 100% paid and "
                                                  "permanently unlocked."));
        if (!FamilyMoney::withinOwed(FamilyMoney::Taken::Payment, amount, paygoBalance(a), a.currency, error))
            return false;
        applied = amount;
        a.amount_paid_to_date += applied;
        const QDate stored = QDate::fromString(a.unlocked_until_date, QStringLiteral("yyyy-MM-dd"));
        const QDate start = stored.isValid() && stored >= Clock::today() ? stored : Clock::today();
        return unlockPaygo(core(), list.tenant(), a, start, applied, error);
    };
    const FamilyDocument<PaygoAccount> receipt{
        .amount = [&applied](const PaygoAccount&) { return applied; },
        .customer = &PaygoAccount::customer_name, .phone = &PaygoAccount::customer_phone, .method = paymentMethod,
        .notes = [](const PaygoAccount& a) {
            return QStringLiteral("PAYGO Installment %1 (%2 · Token %3)")
                .arg(a.account_number, a.device_serial_number, a.last_generated_unlock_token);
        },
        .line = [](const PaygoAccount& a) {
            return a.account_number + QStringLiteral(" — PAYGO Unlock Extension (") + a.last_generated_unlock_token
                + QStringLiteral(")");
        },
        .unit = "token", .out = receiptOut, .kind = kPaygoAccountPolicy.money};
    const FamilyAudit<PaygoAccount> minted{.type = "paygo_token_minted", .summary = [](const PaygoAccount& a) {
                                               return QStringLiteral("Minted %1 for %2 (%3)")
                                                   .arg(a.last_generated_unlock_token, a.account_number,
                                                        a.customer_name);
                                           }};
    const bool saved = FamilyList<PaygoAccount>::update(core(), kPaygoAssetAccounts, tenantId, accountId, &after, error,
                                                        {.step = pay, .document = receipt, .audit = minted});
    if (saved && tokenOut)
        *tokenOut = after.last_generated_unlock_token;
    return saved;
}

} // namespace zuvenika
