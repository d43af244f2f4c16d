// The staff welfare passbook: share contributions into a pooled fund, advances lent out of its cash
// and their repayments, replayed from the oldest line for the pool and each member's balances.
#include "store/families/FamilyOperations.h"
#include "store/families/industry/ChamaWelfareEntry.h"

#include <QHash>

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(ChamaWelfareEntry, ZUVENIKA_CHAMA_WELFARE_ENTRY);

namespace {

using Passbook = FamilyList<ChamaWelfareEntry>;

const QLatin1String kWelfareContribution("share_contribution");
const QLatin1String kWelfareAdvance("loan_disbursement");
const QLatin1String kWelfareRepayment("loan_repayment");

// One member however the name was typed: blanks around it and letter case do not count.
QString welfareMemberKey(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

// The same test for one member, without making a key for every line a post replays.
bool sameWelfareMember(const QString& name, QStringView key)
{
    return QStringView(name).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

// What one member holds: shares paid in and the loan still owed.
struct WelfareMember
{
    double shares = 0;
    double loan = 0;
};

// A line's effect on the pool and on its member. A fee below 0 counts as none; an unknown type
// counts for nothing.
void applyWelfareLine(const ChamaWelfareEntry& e, double& pool, WelfareMember& member)
{
    if (e.entry_type == kWelfareContribution) {
        pool += e.amount;
        member.shares += e.amount;
    } else if (e.entry_type == kWelfareAdvance) {
        pool -= e.amount;
        member.loan += e.amount + std::max(e.interest_fee_amount, 0.0);
    } else if (e.entry_type == kWelfareRepayment) {
        pool += e.amount;
        member.loan = std::max(member.loan - e.amount, 0.0);
    }
}

// The pool and every member's balances, the passbook (newest first) replayed from its oldest line.
double replayPassbook(const std::vector<ChamaWelfareEntry>& passbook, QHash<QString, WelfareMember>& members)
{
    double pool = 0;
    for (auto e = passbook.crbegin(); e != passbook.crend(); ++e)
        applyWelfareLine(*e, pool, members[welfareMemberKey(e->member_name)]);
    return pool;
}

// The pool and one member's balances, replayed the same way.
double replayPassbookFor(const std::vector<ChamaWelfareEntry>& passbook, const QString& name, WelfareMember& member)
{
    const QStringView key = QStringView(name).trimmed();
    double pool = 0;
    WelfareMember others;
    for (auto e = passbook.crbegin(); e != passbook.crend(); ++e)
        applyWelfareLine(*e, pool, sameWelfareMember(e->member_name, key) ? member : others);
    return pool;
}

} // namespace

const FamilySpec<ChamaWelfareEntry> kChamaWelfareLedger{
    .family = FamilyRegistry::chamaWelfareLedger,
    .require = {{.texts = {&ChamaWelfareEntry::member_name},
                 .above = {{&ChamaWelfareEntry::amount, 0.005}},
                 .message = "Enter member name and transaction amount greater than zero."}},
    .audit = {.type = "chama_welfare_tx", .summary = [](const ChamaWelfareEntry& e) {
                  return QStringLiteral("Logged %1 (%2 · %3 · %4 %5)")
                      .arg(e.entry_number, e.member_name, e.entry_type, e.currency, familyAmount(e.amount));
              }},
};

const industry::Policy<ChamaWelfareEntry> industry::kChamaWelfarePolicy{
    .spec = kChamaWelfareLedger, .party = &ChamaWelfareEntry::member_name,
    .amount = {.add = {&ChamaWelfareEntry::amount}}, .above = 0.005};
ZUVENIKA_FAMILY_GET(VaultCore::getChamaWelfareLedger, kChamaWelfareLedger);

void VaultCore::computeChamaPoolSummary(const QString& tenantId, double* poolCash, double* advancesOutstanding) const
{
    QHash<QString, WelfareMember> members;
    const double pool = replayPassbook(*Passbook::shared(*this, kChamaWelfareLedger, tenantId), members);
    double outstanding = 0;
    for (const WelfareMember& m : std::as_const(members))
        outstanding += m.loan;
    if (poolCash)
        *poolCash = std::max(pool, 0.0);
    if (advancesOutstanding)
        *advancesOutstanding = outstanding;
}

bool VaultCore::recordChamaWelfareTransaction(const QString& tenantId, ChamaWelfareEntry& entry, QString* error)
{
    const auto post = [&](Passbook& passbook, ChamaWelfareEntry& e) {
        if (e.entry_type != kWelfareAdvance && e.entry_type != kWelfareRepayment)
            e.entry_type = kWelfareContribution;
        WelfareMember member;
        const double pool = replayPassbookFor(passbook.records(), e.member_name, member);
        if (e.entry_type == kWelfareAdvance && e.amount > pool + 0.01)
            return failWith(error, QStringLiteral("Revolving Chama / Welfare pool cash is insufficient for this advance."));
        double poolAfter = pool;
        applyWelfareLine(e, poolAfter, member);
        e.member_savings_after = member.shares;
        e.member_loan_balance_after = member.loan;
        return true;
    };
    return Passbook::create(*this, kChamaWelfareLedger, tenantId, entry, error, {.step = post});
}

} // namespace zuvenika
