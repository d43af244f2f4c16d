// The currency bureau's counter deals: each deal numbered and kept, the spread above a cent taken
// as a paid receipt, and an audit event, all in one commit.
#include "store/VaultDatabase.h"

#include "core/MoneyText.h"
#include "store/common/OperationHelpers.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/FamilyPostings.h"
#include "store/families/industry/FxBureauCounterDeal.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"

namespace zuvenika {

namespace {

using BureauDeals = FamilyList<FxBureauCounterDeal>;
// Both public methods below pass this one object to the list code, so reading and creating share
// the same codec and the same tenant, currency and creation members. A renamed member has to be
// followed here.
const FamilySpec<FxBureauCounterDeal> kBureauDeals{
    .family = FamilyRegistry::fxBureauCounterDeals,
    .codec = {fxBureauCounterDealFromJson, fxBureauCounterDealToJson, &FxBureauCounterDeal::id,
              &FxBureauCounterDeal::deal_number},
    .tenant = &FxBureauCounterDeal::tenant_id,
    .currency = &FxBureauCounterDeal::base_currency,
    .created = &FxBureauCounterDeal::created_at,
};

QString bureauFigure(double value)
{
    return moneyText(value, {.grouped = false});
}

} // namespace

std::vector<FxBureauCounterDeal> VaultDatabase::getFxBureauCounterDeals(const QString& tenantId) const
{
    return BureauDeals::get(*this, kBureauDeals, tenantId);
}

bool VaultDatabase::executeFxBureauCounterDeal(const QString& tenantId, FxBureauCounterDeal& deal,
                                               FinancialDocument* receipt, QString* error)
{
    // Declared outside the two lambdas because the posting step fills it and the end of the method
    // reads it. It keeps an empty id when the spread is too small for a receipt.
    FinancialDocument issued;
    const auto check = [&](BureauDeals&, FxBureauCounterDeal& d) {
        // The comparisons are negated so that a NaN is refused too, since NaN is greater than
        // nothing. An amount of 0.005 is refused and 0.01 passes.
        if (!(d.foreign_amount > 0.005) || !(d.counter_rate > 0))
            return failWith(error,
                            QStringLiteral("Foreign currency amount and counter exchange rate must be positive."));
        return true;
    };
    const auto post = [&](BureauDeals& deals, FxBureauCounterDeal& d) {
        // The default goes into the deal itself before the receipt is built, so both carry the
        // same name. A name of blanks counts as empty.
        if (d.customer_name.trimmed().isEmpty())
            d.customer_name = QStringLiteral("Walk-in FX Client");
        const double spread = fxBureauSpread(d);
        // A spread of 0.01 issues no receipt and 0.02 does. A negative spread issues none either,
        // yet such deals still reach the audit below.
        if (spread > 0.01 + 1e-9) { // a cent and its rounding noise issue none
            FamilyPostings::Document doc;
            doc.currency = d.base_currency;
            doc.customerName = d.customer_name;
            doc.paymentMethod = QStringLiteral("Cash");
            doc.notes = QStringLiteral("FX Bureau %1 (%2 %3 %4 @ %5 vs Mid %6)")
                            .arg(d.deal_number, d.deal_side, d.foreign_currency, bureauFigure(d.foreign_amount),
                                 bureauFigure(d.counter_rate), bureauFigure(d.mid_reference_rate));
            doc.lineName = d.deal_number + QStringLiteral(" — Realized FX Counter Spread Margin (") + d.foreign_currency
                           + QLatin1Char(')');
            doc.unit = QStringLiteral("fx");
            doc.amount = spread;
            // Returning here skips the audit and makes the whole create call fail.
            if (!FamilyPostings::document(*this, deals.tenant(), doc, &issued, error))
                return false;
            // The number exists only once the document has been issued, so this cannot move above
            // the call.
            d.spread_receipt_number = issued.doc_number;
        }
        const QString summary = QStringLiteral("Executed %1 (%2 %3 %4 · Spread Profit %5 %6)")
                                    .arg(d.deal_number, d.deal_side, d.foreign_currency, bureauFigure(d.foreign_amount),
                                         d.base_currency, bureauFigure(spread));
        // The audit result is the result of the step, so a deal whose audit entry fails is not
        // reported as executed.
        return FamilyPostings::audit(*this, deals.tenant(), QStringLiteral("fx_bureau_counter_deal"),
                                     QStringLiteral("info"), summary, error);
    };
    if (!BureauDeals::create(*this, kBureauDeals, tenantId, deal, error, {.check = check, .step = post}))
        return false;
    // The caller's receipt is written only after the create call has succeeded. It may be null,
    // and it stays untouched when no receipt was issued.
    if (receipt && !issued.id.isEmpty())
        *receipt = issued;
    return true;
}

} // namespace zuvenika
