// Partner equity: a partner's share of a capital call is booked into the owner's capital, a share of
// a dividend pool out of the drawings, with the tax withheld kept as owed and the rest paid out.
#include "store/families/FamilyOperations.h"
#include "store/families/industry/PartnerEquityDistribution.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/JournalLine.h"
#include "store/ledger/LedgerAccountHelpers.h"

#include <algorithm>

namespace zuvenika {

// Books a capital call or a dividend for one partner, with its ledger journal.
// recordPartnerEquityOrDividend hands the family's create two lambdas: one settles the name and
// the gross share, the other builds the journal lines and posts them. Tax and net cash are
// computed on request from the entry, so the journal and the audit summary rest on the same
// figures. The gross share has to be settled before the lines are built, as their amounts start
// from it.
ZUVENIKA_RECORD_DEFINE(PartnerEquityDistribution, ZUVENIKA_PARTNER_EQUITY_DISTRIBUTION);

// A rate of 5 on a share of 200,000 gives 10,000; a rate of 80 counts as 50. The type must match
// exactly, so an empty or unknown type shows no tax until equityLines has named it a dividend.
double PartnerEquityDistribution::withholdingTax() const
{
    if (entry_type != QLatin1String("dividend_distribution"))
        return 0;
    return std::clamp(withholding_tax_percent, 0.0, 50.0) / 100.0 * partner_gross_share;
}

// A positive share keeps at least half, so the floor acts on a negative one: -100 at 5 percent
// would leave -95 and returns 0.
double PartnerEquityDistribution::netCash() const
{
    return std::max(partner_gross_share - withholdingTax(), 0.0);
}

namespace {

using EquityList = FamilyList<PartnerEquityDistribution>;

QString onePlace(double value)
{
    return QString::number(value, 'f', 1);
}

// The partner's part of the pool, unless the caller gave the share itself.
void computeGrossShare(PartnerEquityDistribution& e)
{
    if (e.partner_gross_share > 0.005 || !(e.gross_pool_or_call_amount > 0.005))
        return;
    // 30 percent of a pool of 1,000,000 gives 300,000. Anything under 0.01 percent, zero included,
    // counts as 0.01 percent, here 100.
    const double share =
        e.ownership_share_percent < 0.01 ? 0.0001 : std::min(e.ownership_share_percent, 100.0) / 100.0;
    e.partner_gross_share = e.gross_pool_or_call_amount * share;
}

// The lines of the entry's journal, with its memo; a capital call takes no tax.
QList<JournalLine> equityLines(PartnerEquityDistribution& e, QString* memo)
{
    const QString cash = cashAccountCodeForPaymentMethod(e.payment_method);
    const QString cashName = cashAccountNameForCode(cash);
    const double gross = e.partner_gross_share;
    if (e.entry_type == QLatin1String("capital_injection")) {
        e.withholding_tax_percent = 0;
        *memo = QStringLiteral("Partner Capital Injection %1 — %2 (%3% Equity)")
                    .arg(e.record_number, e.partner_name, onePlace(e.ownership_share_percent));
        return {JournalLine{cash, cashName, gross, 0, QString()},
                JournalLine{QStringLiteral("3000"), QStringLiteral("Owner's Capital & Opening Equity"), 0, gross,
                            QString()}};
    }
    // Any type but capital_injection becomes a dividend. This must precede the withholdingTax
    // calls below, which read the type: with another text the tax would be 0 and the whole share
    // would go out as cash.
    e.entry_type = QStringLiteral("dividend_distribution");
    *memo = QStringLiteral("Partner Dividend / Profit Distribution %1 — %2 (%3% share · WHT %4%)")
                .arg(e.record_number, e.partner_name, onePlace(e.ownership_share_percent),
                     onePlace(e.withholding_tax_percent));
    QList<JournalLine> lines{JournalLine{QStringLiteral("3100"), QStringLiteral("Owner's Drawings / Distributions"),
                                         gross, 0, QString()}};
    // The credits split the debit above: 200,000 at 5 percent gives 10,000 tax and 190,000 cash.
    // At a zero rate the tax line is left out.
    if (e.withholdingTax() > 0.005)
        lines.append(JournalLine{QStringLiteral("2100"), QStringLiteral("VAT / Sales Tax Payable"), 0,
                                 e.withholdingTax(), QString()});
    if (e.netCash() > 0.005)
        lines.append(JournalLine{cash, cashName, 0, e.netCash(), QString()});
    return lines;
}

} // namespace

const FamilySpec<PartnerEquityDistribution> kPartnerEquityDistributions{
    .family = FamilyRegistry::partnerEquityDistributions,
    .audit = {.type = "partner_equity_dividend", .summary = [](const PartnerEquityDistribution& e) {
                  // The single currency argument fills both places marked %4.
                  return QStringLiteral("Posted %1 (%2 · %3 · Gross %4 %5 · Net Cash %4 %6)")
                      .arg(e.record_number, e.partner_name, e.entry_type, e.currency,
                           familyAmount(e.partner_gross_share), familyAmount(e.netCash()));
              }},
};

// Stands below kPartnerEquityDistributions because objects in one source are initialised in order,
// and the policy takes the spec.
const industry::Policy<PartnerEquityDistribution> industry::kPartnerEquityPolicy{
    .spec = kPartnerEquityDistributions, .party = &PartnerEquityDistribution::partner_name,
    .amount = {.add = {&PartnerEquityDistribution::partner_gross_share}}, .above = 0.005,
    .document = &PartnerEquityDistribution::journal_number};
ZUVENIKA_FAMILY_GET(VaultCore::getPartnerEquityDistributions, kPartnerEquityDistributions);

bool VaultCore::recordPartnerEquityOrDividend(const QString& tenantId, PartnerEquityDistribution& entry,
                                              JournalEntry* journalOut, QString* error)
{
    JournalEntry journal;
    const auto check = [&](EquityList&, PartnerEquityDistribution& e) {
        e.partner_name = e.partner_name.trimmed();
        if (e.partner_name.isEmpty())
            return failWith(error, QStringLiteral("Enter partner or shareholder full name."));
        computeGrossShare(e);
        if (!(e.partner_gross_share > 0.005))
            return failWith(error,
                            QStringLiteral("Partner capital injection or dividend share amount must be positive."));
        return true;
    };
    // Relies on check having filled the gross share.
    const auto post = [&](EquityList& list, PartnerEquityDistribution& e) {
        QString memo;
        const QList<JournalLine> lines = equityLines(e, &memo);
        return FamilyPostings::journalLines(*this, list.tenant(), memo, lines, QString(), nullptr, &e.journal_number,
                                            &journal)
            || failWith(error, QStringLiteral("Failed to post Partner Equity / Dividend GL journal."));
    };
    if (!EquityList::create(*this, kPartnerEquityDistributions, tenantId, entry, error, {.check = check, .step = post}))
        return false;
    // Written after create has succeeded, so a failure leaves the caller's journal as it was.
    if (journalOut)
        *journalOut = journal;
    return true;
}

} // namespace zuvenika
