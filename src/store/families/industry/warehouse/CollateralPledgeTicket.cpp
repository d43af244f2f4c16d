// Collateral pledge tickets of a pawn counter: the advance journalled against the pledge account,
// then either redeemed (the principal back, a custody fee receipted) or forfeited into retail
// stock with its serial unit, each in one commit.
#include "store/families/counter/CashDrawerMovement.h"
#include "store/families/industry/warehouse/CollateralPledgeTicket.h"
#include "store/families/industry/warehouse/WarehouseOperations.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccountHelpers.h"

#include <algorithm>

namespace zuvenika {

using Pledge = CollateralPledgeTicket;

// Keeps a cash advance on the books as a claim against the pledgor until the collateral is bought
// back or kept. Issuing debits the pledge account and credits cash; a redemption posts the
// reverse, and a forfeit moves the same sum into merchandise stock, so a closed ticket leaves
// nothing of its principal on the pledge account. Each operation is a lambda given to FamilyList
// as its step, where the first failing posting ends the step with false. A ticket's status decides
// whether it can still be closed, so it is set last, after the postings.
ZUVENIKA_RECORD_DEFINE(CollateralPledgeTicket, ZUVENIKA_COLLATERAL_PLEDGE_TICKET);

namespace {

const QString kPledgeAccountCode = QStringLiteral("1350");
const QString kPledgeAccountName = QStringLiteral("Collateralized Micro-Pledge Advances");

// The pledge account, beside the default chart.
const Account kPledgeAccount{kPledgeAccountCode, kPledgeAccountName, QStringLiteral("Asset"),
                             QStringLiteral("ShortTermAdvance")};

// Fills both sides of a two-line entry with one amount, so it balances by construction. The debit
// pair comes first: swapping the pairs at a call would turn an advance into a repayment.
FamilyPostings::Journal pledgeJournal(const QString& memo, const QString& debitCode, const QString& debitName,
                                      const QString& creditCode, const QString& creditName, double amount)
{
    return {.memo = memo, .debitCode = debitCode, .debitName = debitName, .creditCode = creditCode,
            .creditName = creditName, .amount = amount};
}

} // namespace

// An advance must exceed 0.005, so 0.004 is refused and 0.01 passes. The guard admits only tickets
// still in custody, which keeps a second redemption or forfeit from posting the principal again. A
// ticket entered without a maturity date gets one 30 days ahead.
const FamilySpec<Pledge> kCollateralPledgeTickets{
    .family = FamilyRegistry::collateralPledgeTickets, .initialStatus = kCollateralPledgeTicketInVaultCustody,
    .notFound = "Collateral pledge ticket not found.",
    .blank = {{.member = &Pledge::maturity_date, .days = 30}},
    .require = {{.texts = {&Pledge::pledgor_name, &Pledge::collateral_description},
                 .message = "Enter pledgor name and pledged collateral description."},
                {.above = {{&Pledge::principal_disbursed, 0.005}},
                 .message = "Principal pledge cash disbursed must be greater than zero."}},
    .guard = {.member = &Pledge::status, .only = kCollateralPledgeTicketInVaultCustody,
              .message = "This pledge ticket has already been redeemed or forfeited."},
    .audit = {.type = "collateral_pledge_issued", .summary = [](const Pledge& t) {
                  return QStringLiteral("Issued Pledge %1 (%2 · %3 · Disbursed %4 %5)")
                      .arg(t.ticket_number, t.pledgor_name, t.collateral_description, t.currency,
                           fixed(t.principal_disbursed, 2));
              }}};
// The floor of 0.005 repeats the one required by the spec above; change the two together.
const Policy<Pledge> industry::kPledgeTicketPolicy{.spec = kCollateralPledgeTickets, .party = &Pledge::pledgor_name,
                                                   .amount = {.add = {&Pledge::principal_disbursed}},
                                                   .above = 0.005, .variant = Variant::Receipt};
ZUVENIKA_FAMILY_GET(WarehouseVault::getCollateralPledgeTickets, kCollateralPledgeTickets);

namespace {

// The advance paid out of the drawer, or its principal paid back into it, in cash: a movement of the
// drawer, so the day's count expects the cash that is there (no other account has a drawer).
bool drawerMoves(VaultCore& store, const QString& tenant, const QString& cashAccount, const char* type,
                 const CollateralPledgeTicket& t, const QString& reason, QString* error)
{
    // Reads as an implication: for an account other than 1000, or a principal of 0.005 or less,
    // the answer is true with nothing written. Otherwise the drawer movement has to be saved, and
    // a failure is reported through error.
    return cashAccount != QLatin1String("1000") || !(t.principal_disbursed > 0.005)
        || FamilyPostings::drawerCash(store, tenant, type, t.principal_disbursed, t.currency, reason)
        || FamilyFrame::failSaving(error, QStringLiteral("drawer movement"));
}

} // namespace

bool WarehouseVault::issueCollateralPledgeTicket(const QString& tenantId, Pledge& ticket, const QString& paymentMethod,
                                                 JournalEntry* journalOut, QString* error)
{
    // Declared outside the step so that the entry filled in there is still at hand for postedOut.
    JournalEntry journal;
    const auto disburse = [&](FamilyList<Pledge>& list, Pledge& t) {
        // Written as a negated test so that a negative or NaN value also takes the default: an
        // advance of 5000 gives 7000. A later forfeit uses this figure as the retail price.
        if (!(t.appraised_market_value > 0))
            t.appraised_market_value = t.principal_disbursed * 1.4;
        const QString cash = cashAccountCodeForPaymentMethod(paymentMethod);
        // The order matters: the pledge account is not in the default chart, so it has to exist
        // before the journal names it, and the drawer is touched only once the journal has been
        // accepted.
        return ensureAccount(core(), list.tenant(), kPledgeAccount, t.currency, error)
            && FamilyPostings::journal(
                   core(), list.tenant(),
                   pledgeJournal(QStringLiteral("Collateral Pledge Disbursed %1 (%2 · %3)")
                                     .arg(t.ticket_number, t.pledgor_name, t.collateral_description),
                                 kPledgeAccountCode, kPledgeAccountName, cash, cashAccountNameForCode(cash), t.principal_disbursed),
                   error, nullptr, &journal)
            && drawerMoves(core(), list.tenant(), cash, CashDrawerMovement::kPettyPayout, t,
                           QStringLiteral("Pledge Advance Out (%1 — %2)").arg(t.ticket_number, t.pledgor_name), error);
    };
    return postedOut(FamilyList<Pledge>::create(core(), kCollateralPledgeTickets, tenantId, ticket, error,
                                                {.step = disburse}),
                     journalOut, journal);
}

bool WarehouseVault::redeemOrForfeitPledgeTicket(const QString& tenantId, const QString& ticketId,
                                                 const QString& action, const QString& paymentMethod,
                                                 FinancialDocument* documentOut, QString* error)
{
    // Stays as constructed on a forfeit, and on a redemption whose storage fee is 0.005 or less,
    // since only the fee branch issues a document.
    FinancialDocument fee;
    // The principal comes back into the account of the method written on the fee receipt.
    const auto redeem = [&](const QString& tenant, Pledge& t) {
        // The default is settled once, here, so that the cash account, the drawer test and the fee
        // receipt all follow the same method.
        const QString method = paymentMethod.isEmpty() ? QStringLiteral("M-Pesa") : paymentMethod;
        const QString cash = cashAccountCodeForPaymentMethod(method);
        // The mirror of the issue: cash is debited and the pledge account credited by the full
        // principal. Part redemptions have no path here, as the amount is read from the ticket and
        // not from the caller.
        if (!FamilyPostings::journal(core(), tenant,
                                     pledgeJournal(QStringLiteral("Redeemed Pledge Principal %1 (%2)")
                                                       .arg(t.ticket_number, t.pledgor_name),
                                                   cash, cashAccountNameForCode(cash), kPledgeAccountCode, kPledgeAccountName,
                                                   t.principal_disbursed),
                                     error)
            || !drawerMoves(core(), tenant, cash, CashDrawerMovement::kCashIn, t,
                            QStringLiteral("Pledge Principal In (%1 — %2)").arg(t.ticket_number, t.pledgor_name), error))
            return false;
        // The fee is kept apart from the principal, which is money returned and not a sale. With a
        // principal of 5000 and a fee of 300, the journal carries 5000 and the receipt 300.
        if (t.storage_fee_amount > 0.005) {
            Issue doc{.method = method, .currency = t.currency, .customer = t.pledgor_name,
                      .notes = QStringLiteral("Custody & Storage Fee on Redeemed Pledge %1").arg(t.ticket_number),
                      .lines = {FamilyPostings::line(t.ticket_number + QStringLiteral(" — Custody & Storage Fee"),
                                                     QStringLiteral("fee"), 1, t.storage_fee_amount)},
                      .total = t.storage_fee_amount};
            if (!issue(core(), tenant, doc, &fee, error))
                return false;
        }
        // Set only after the journal, the drawer and the fee receipt have succeeded; from here on
        // the spec's guard refuses the ticket.
        t.status = QString::fromLatin1(kCollateralPledgeTicketRedeemed);
        return true;
    };
    // The collateral becomes a retail item at its appraised value, with its serial unit when it
    // has one; the advance it secured is what it cost, so it is stock at that cost until sold.
    const auto forfeit = [&](const QString& tenant, Pledge& t) {
        // No cash changes hands in a forfeit, so there is no drawer movement: the claim on the
        // pledgor is exchanged for goods of the same book value.
        if (!FamilyPostings::journal(core(), tenant,
                                     pledgeJournal(QStringLiteral("Forfeited Pledge Collateral %1 -> Retail Stock (%2)")
                                                       .arg(t.ticket_number, t.collateral_description),
                                                   QStringLiteral("1200"), QStringLiteral("Merchandise Inventory Asset"),
                                                   kPledgeAccountCode, kPledgeAccountName, t.principal_disbursed),
                                     error))
            return false;
        // Trimmed first, so a field of blanks counts as no serial; both the tracking flag and the
        // registration below depend on this one value.
        const QString serial = t.serial_or_hallmark.trimmed();
        InventoryItem item;
        item.id = VaultCore::newUuid();
        item.sku = t.ticket_number;
        item.name = t.collateral_description.trimmed() + QStringLiteral(" [Forfeited Pledge]");
        item.unit = QStringLiteral("pcs");
        item.unit_price = t.appraised_market_value;
        // Matches the amount just journalled into account 1200. An advance of 5000 on goods
        // appraised at 7000 gives an item costing 5000 and priced at 7000.
        item.cost_price = std::max(t.principal_disbursed, 0.0);
        item.track_inventory = true;
        item.track_serials = !serial.isEmpty();
        // The item is created before its serial because the serial is registered under the item's
        // id. The quantity is 1 in both calls, so the stock count and the serial units agree.
        if (!newItem(core(), tenant, item, 1, t.currency, error)
            || (!serial.isEmpty() && !registerSerials(core(), tenant, item.id, QString(), {serial}, 1, false, error)))
            return false;
        t.forfeited_inventory_item_id = item.id;
        t.status = QString::fromLatin1(kCollateralPledgeTicketForfeitedToStock);
        return true;
    };
    const auto close = [&](FamilyList<Pledge>& list, Pledge& t) {
        // Only the exact word "forfeit" forfeits; every other action is a redemption. The account
        // is ensured first because both branches credit it.
        return ensureAccount(core(), list.tenant(), kPledgeAccount, t.currency, error)
            && (action == QLatin1String("forfeit") ? forfeit(list.tenant(), t) : redeem(list.tenant(), t));
    };
    // Replaces the spec's own audit entry, which speaks of an issue. The status in the text tells
    // a redemption from a forfeit.
    const FamilyAudit<Pledge> audit{.type = "collateral_pledge_closed", .summary = [](const Pledge& t) {
                                        return QStringLiteral("Closed Pledge %1 -> %2 (%3)")
                                            .arg(t.ticket_number, t.status, t.pledgor_name);
                                    }};
    return postedOut(FamilyList<Pledge>::update(core(), kCollateralPledgeTickets, tenantId, ticketId, nullptr, error,
                                                {.step = close, .audit = audit}),
                     documentOut, fee);
}

} // namespace zuvenika
