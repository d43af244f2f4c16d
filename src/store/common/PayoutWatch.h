#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace zuvenika {

// A watch a screen holds over one store call that may pay money out. Each outermost write the call
// makes on this thread reads the money accounts before it and again before its commit: a write
// that takes an account below 0 (its balance before was less than what it paid out of it) is
// undone and its figures kept here, for the screen to ask about, unless the watch allows it. A
// watch sees its own thread only: other threads' writes (a sync, a backup) are never held up.
class PayoutWatch
{
public:
    struct Account
    {
        QString code;
        QString name;
        double balance = 0;
    };
    // The money accounts (cash, bank, mobile money) with their balances in the shop's currency.
    using Balances = std::function<QList<Account>()>;

    // The account a payout took below 0: its balance before, and what the write paid out of it.
    struct Shortfall
    {
        QString code;
        QString name;
        double balance = 0;
        double paid = 0;
        bool found() const { return !code.isEmpty(); }
    };

    explicit PayoutWatch(Balances read);
    ~PayoutWatch();
    PayoutWatch(const PayoutWatch&) = delete;
    PayoutWatch& operator=(const PayoutWatch&) = delete;

    // The writes from now on may pay past a balance (the user said so).
    void allow();
    // The first payout refused, if any.
    const Shortfall& shortfall() const { return refused; }

    // The store's outermost writer: at its start, and before its commit (false, with the refusal
    // in error, when an unallowed payout takes an account below 0: the writer then rolls back).
    static void opening();
    static bool closing(QString* error);

private:
    Balances read;
    QList<Account> before;
    Shortfall refused;
    bool allowed = false;
    bool reading = false;
    PayoutWatch* outer = nullptr;
};

} // namespace zuvenika
