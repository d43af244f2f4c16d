/*
 * Compares account balances at the start and end of a write and refuses it when a payout leaves an
 * account overdrawn. The static calls find the current thread's innermost watch through a
 * thread-local pointer; without one, each write passes.
 */
#include "store/common/PayoutWatch.h"

#include <utility>

namespace zuvenika {

namespace {

thread_local PayoutWatch* armed = nullptr;

// Half a cent of tolerance, so floating-point residue does not count as a payout or a debt.
constexpr double kCent = 0.005;

double balanceIn(const QList<PayoutWatch::Account>& accounts, const QString& code)
{
    for (const PayoutWatch::Account& a : accounts)
        if (a.code == code)
            return a.balance;
    return 0; // an account the write made starts at 0
}

} // namespace

PayoutWatch::PayoutWatch(Balances read)
    : read(std::move(read))
    , outer(armed)
{
    armed = this;
}

PayoutWatch::~PayoutWatch()
{
    armed = outer;
}

void PayoutWatch::allow()
{
    allowed = true;
    refused = Shortfall();
}

void PayoutWatch::opening()
{
    PayoutWatch* w = armed;
    if (!w || w->reading || !w->read)
        return;
    // Set while the callback runs, so a write made inside it returns early instead of reading
    // balances again.
    w->reading = true;
    w->before = w->read();
    w->reading = false;
}

bool PayoutWatch::closing(QString* error)
{
    PayoutWatch* w = armed;
    if (!w || w->reading || !w->read)
        return true;
    w->reading = true;
    const QList<Account> after = w->read();
    w->reading = false;
    for (const Account& a : after) {
        const double was = balanceIn(w->before, a.code);
        const double paid = was - a.balance;
        // From 100 to -30 is a payout of 130 and refused; from -50 to -30 money came in, so it
        // passes although still below 0.
        if (paid <= kCent || a.balance >= -kCent || w->allowed)
            continue;
        w->refused = {a.code, a.name, was, paid};
        if (error)
            *error = QStringLiteral("Nothing was paid: %1 holds less than this pays out of it.").arg(a.name);
        return false;
    }
    return true;
}

} // namespace zuvenika
