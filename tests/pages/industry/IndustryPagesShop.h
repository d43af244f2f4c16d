#pragma once
// A shop on the sale screen with the inventory and documents pages beside it, so that every
// industry dialog of the registry opens on its own page; and a dialog of the registry by its code.

#include "IndustryDialogRegistry.h"
#include "../pos/PosFixture.h"
#include "store/ledger/LedgerAccount.h"

#include <memory>

namespace zuvenika::test {

class IndustryPagesShop : public PosFixture
{
public:
    IndustryPages& pages()
    {
        if (!inventory) {
            inventory = std::make_unique<InventoryPage>(&whole());
            documents = std::make_unique<DocumentsPage>(&whole(), nullptr, nullptr, nullptr, nullptr);
            held = {&page(), inventory.get(), documents.get()};
        }
        return held;
    }

private:
    std::unique_ptr<InventoryPage> inventory;
    std::unique_ptr<DocumentsPage> documents;
    IndustryPages held;
};

// The chart's cash, bank and mobile-money balances (1000, 1010, 1020), in that order.
inline QList<double> moneyBalances(VaultDatabase& store)
{
    static const QStringList accounts = {QStringLiteral("1000"), QStringLiteral("1010"), QStringLiteral("1020")};
    QList<double> out(accounts.size(), 0.0);
    if (!store.ensureDefaultChartOfAccounts(PosFixture::kTenant))
        return {};
    for (const LedgerAccount& a : store.computeChartOfAccountsWithBalances(PosFixture::kTenant))
        if (const qsizetype i = accounts.indexOf(a.code); i >= 0)
            out[i] = a.balance;
    return out;
}

inline const BuiltDialog* builtDialogOf(const QString& code)
{
    for (const BuiltDialog& b : kBuiltDialogs)
        if (QString::fromUtf8(b.code) == code)
            return &b;
    return nullptr;
}

} // namespace zuvenika::test
