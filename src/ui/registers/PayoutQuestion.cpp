#include "ui/registers/PayoutQuestion.h"

#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/ledger/LedgerAccount.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace zuvenika {

namespace {

// A figure never broken from its currency where the text wraps.
QString money(double amount, const QString& currency)
{
    return moneyText(amount, {.currency = currency}).replace(u' ', QChar(0x00A0));
}

bool isMoneyAccount(const LedgerAccount& a)
{
    return a.account_type == QLatin1String("Asset")
        && (a.sub_type == QLatin1String("Cash") || a.sub_type == QLatin1String("Bank")
            || a.sub_type == QLatin1String("MobileMoney"));
}

} // namespace

PayoutWatch::Balances PayoutQuestion::moneyAccounts(VaultCore& store, const QString& tenantId)
{
    return [&store, tenantId] {
        QList<PayoutWatch::Account> out;
        if (!store.ensureDefaultChartOfAccounts(tenantId))
            return out;
        for (const LedgerAccount& a : store.computeChartOfAccountsFromKeptTotals(tenantId))
            if (isMoneyAccount(a))
                out.append({a.code, a.name, a.balance});
        return out;
    };
}

bool PayoutQuestion::payAnyway(QWidget* over, const PayoutWatch::Shortfall& shortfall, const QString& currency)
{
    const QString text = QStringLiteral("%1 holds %2; this pays out %3 from it, which leaves %4.\n\nPay it anyway?")
                             .arg(shortfall.name, money(shortfall.balance, currency), money(shortfall.paid, currency),
                                  money(shortfall.balance - shortfall.paid, currency));
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Pay More Than the Account Holds?"), text,
                    QMessageBox::Yes | QMessageBox::No, over);
    ask.setObjectName(QString::fromLatin1(kObjectName));
    // Enter answers No: a payout past the balance is never made by a stray key press.
    for (QAbstractButton* b : ask.buttons())
        if (auto* push = qobject_cast<QPushButton*>(b))
            push->setAutoDefault(false);
    ask.setDefaultButton(QMessageBox::No);
    return ask.exec() == QMessageBox::Yes;
}

QString PayoutQuestion::belowZeroText(const PayoutWatch::Balances& read, const PayoutWatch::Shortfall& shortfall,
                                     const QString& currency)
{
    for (const PayoutWatch::Account& a : read())
        if (a.code == shortfall.code && a.balance < -0.005)
            // The figure and "below 0" wrap as one, never leaving the "0." alone on a line.
            return QStringLiteral("%1 now holds %2:\u00A0below\u00A00.").arg(a.name, money(a.balance, currency));
    return QString();
}

QString PayoutQuestion::notPaidText(const PayoutWatch::Shortfall& shortfall, const QString& currency)
{
    return QStringLiteral("Nothing was paid or posted: %1 holds %2, less than the %3 this pays out.")
        .arg(shortfall.name, money(shortfall.balance, currency), money(shortfall.paid, currency));
}

} // namespace zuvenika
