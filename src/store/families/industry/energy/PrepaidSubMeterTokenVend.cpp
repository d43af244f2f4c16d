// Prepaid sub-meter vends: the tender less the standing charge buys kWh, and the receipt carries a
// token keyed by the tenant's code key, so nobody can work it out from the sale's own data.
#include "store/families/industry/energy/EnergyOperations.h"
#include "store/families/industry/energy/PrepaidSubMeterTokenVend.h"

#include <algorithm>

namespace zuvenika {

using Vend = PrepaidSubMeterTokenVend;

ZUVENIKA_RECORD_DEFINE(PrepaidSubMeterTokenVend, ZUVENIKA_PREPAID_SUB_METER_TOKEN_VEND);

namespace {

// Shared by the spec's field checks and by the tender check in the vend method, so both refusals
// read the same.
constexpr const char* kEnterVend =
    "Enter meter serial, unit/tenant name, kWh tariff rate, and tendered amount > standing charge.";

} // namespace

// The rate limit of 0.01 lies above the 0.001 cut-off in meterVendKwh, so a vend that meets this
// requirement does not fall into that function's zero case.
const FamilySpec<Vend> kPrepaidSubMeterVends{
    .family = FamilyRegistry::prepaidSubmeterVends,
    .require = {{.texts = {&Vend::meter_serial_number, &Vend::tenant_or_unit_name},
                 .above = {{&Vend::rate_per_kwh, 0.01}}, .message = kEnterVend}},
    .audit = {.type = "prepaid_kwh_token_vended", .summary = [](const Vend& v) {
                  return QStringLiteral("Vended %1 (%2 kWh -> %3)")
                      .arg(v.vend_number, fixed(meterVendKwh(v), 1), v.meter_serial_number);
              }}};
// Names no amount, lines or notes, because the vend method builds its receipt itself and takes
// just the money kind from here.
const Policy<Vend> industry::kMeterVendPolicy{.spec = kPrepaidSubMeterVends, .party = &Vend::tenant_or_unit_name,
                                              .variant = Variant::Receipt, .document = &Vend::receipt_doc_number,
                                              .money = FamilyMoney::Kind::Goods};
ZUVENIKA_FAMILY_GET(EnergyVault::getPrepaidSubMeterTokenVends, kPrepaidSubMeterVends);

double meterVendKwh(const Vend& v)
{
    // Written as a negated comparison so that a NaN rate also ends here, before the division.
    if (!(v.rate_per_kwh > 0.001))
        return 0;
    // 1500 less 150 at a rate of 25 buys 54 kWh. The inner floor stops a negative charge from
    // adding energy, the outer one turns a tender below the charge into 0.
    return std::max(v.amount_tendered - std::max(v.standing_charge_deducted, 0.0), 0.0) / v.rate_per_kwh;
}

QString meterTokenDigits(const std::function<QByteArray(int)>& block)
{
    QString digits;
    // The block index keeps rising until twenty digits exist, so the callback must give different
    // bytes for each index.
    for (int i = 0; digits.size() < 20; ++i) {
        // A byte of 137 gives the digit 7 and one of 252 is skipped. The unsigned cast below
        // matters because a plain char may be signed, which would make high bytes negative.
        const QByteArray bytes = block(i);
        if (bytes.isEmpty())
            return {};
        // 250 is the largest multiple of 10 a byte holds: bytes above it would favour 0-5.
        for (const char c : bytes)
            if (const auto b = static_cast<unsigned char>(c); b < 250 && digits.size() < 20)
                digits += QChar(u'0' + b % 10);
    }
    return digits;
}

// Hands two callbacks to the list's create: one refuses a tender that does not cover the charge,
// the other makes the token and then issues the receipt. The token comes first because the
// receipt's notes print it, and because a failed key lookup must stop the vend before a document
// is issued.
bool EnergyVault::vendPrepaidElectricityToken(const QString& tenantId, Vend& vend, const QString& paymentMethod,
                                              FinancialDocument* outDocument, QString* error)
{
    // The margin of 0.01 means that a tender equal to the standing charge is refused, since it
    // would buy no energy.
    const auto covered = [error](FamilyList<Vend>&, Vend& v) {
        return v.amount_tendered > v.standing_charge_deducted + 0.01 || failWith(error, QString::fromUtf8(kEnterVend));
    };
    // Lives outside the callback that fills it, since it is still needed for outDocument once
    // create has returned.
    FinancialDocument receipt;
    const auto vendToken = [&](FamilyList<Vend>& list, Vend& v) {
        const double kwh = meterVendKwh(v);
        // The vend number is part of the hashed text, so two equal purchases for one meter are
        // keyed on different text. It has to be set before this step runs.
        const QByteArray text = QStringLiteral("%1|%2|%3|%4")
                                    .arg(list.tenant(), v.meter_serial_number, v.vend_number, fixed(kwh, 2))
                                    .toUtf8();
        QString why;
        // Block 0 hashes the plain text and later blocks append "|1", "|2" and so on, which gives
        // each further block its own input.
        const QString digits = meterTokenDigits([&](int i) {
            return keyedCode(core(), list.tenant(), i == 0 ? text : text + '|' + QByteArray::number(i), &why);
        });
        if (digits.isEmpty())
            return failWith(error, why);
        // Digits 12345678901234567890 are stored as 1234-5678-9012-3456-7890.
        v.token_code_20_digit = QStringLiteral("%1-%2-%3-%4-%5")
                                    .arg(digits.mid(0, 4), digits.mid(4, 4), digits.mid(8, 4), digits.mid(12, 4),
                                         digits.mid(16, 4));
        // The total is the full tender, which the lines add up to: 54 kWh at 25 is 1350, plus 150
        // standing charge, makes 1500.
        Issue doc{.method = paymentMethod, .currency = v.currency, .customer = v.tenant_or_unit_name,
                  .total = v.amount_tendered, .failure = QStringLiteral("Failed to issue prepaid kWh token receipt."),
                  .kind = kMeterVendPolicy.money};
        doc.notes = QStringLiteral("Prepaid Token %1 | Meter %2 | %3 kWh | STS: %4")
                        .arg(v.vend_number, v.meter_serial_number, fixed(kwh, 2), v.token_code_20_digit);
        // The name shows two decimals but the quantity is passed unrounded, so that quantity times
        // rate still meets the money left after the charge.
        doc.lines = {FamilyPostings::line(QStringLiteral("%1 — Prepaid Energy (%2 kWh · %3)")
                                              .arg(v.vend_number, fixed(kwh, 2), v.tariff_band),
                                          QStringLiteral("kWh"), kwh, v.rate_per_kwh)};
        // A zero or negative charge gets no line, in step with meterVendKwh, which deducts nothing
        // for it.
        if (v.standing_charge_deducted > 0.01)
            doc.lines.append(FamilyPostings::line(v.vend_number + QStringLiteral(" — Mini-Grid / Meter Standing Charge"),
                                                  QStringLiteral("fee"), 1, v.standing_charge_deducted));
        if (!issue(core(), list.tenant(), doc, &receipt, error))
            return false;
        v.receipt_doc_number = receipt.doc_number;
        return true;
    };
    return postedOut(FamilyList<Vend>::create(core(), kPrepaidSubMeterVends, tenantId, vend, error,
                                              {.check = covered, .step = vendToken}),
                     outDocument, receipt);
}

} // namespace zuvenika
