// Prepaid session punch passes: the package price held as unearned revenue when sold and one
// session's share recognised as income at each punch, each in one commit.
#include "store/families/industry/health/HealthOperations.h"
#include "store/families/industry/health/PrepaidSessionPunchPass.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccountHelpers.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zuvenika {

using PunchPass = PrepaidSessionPunchPass;

// Takes the same field list as the declaration in the header, so a new field is added there once.
ZUVENIKA_RECORD_DEFINE(PrepaidSessionPunchPass, ZUVENIKA_PREPAID_SESSION_PUNCH_PASS);

namespace {

// The sale credits this account and each punch with a share to recognise debits it, so both must
// use the same code for the liability to run down. The code is also written out in the sale's memo
// and receipt notes, which have to change with it.
const QString kPunchUnearnedCode = QStringLiteral("2400");
const QString kPunchUnearnedName = QStringLiteral("Unearned Revenue & Retainers");
constexpr const char* kEnterPunchPass = "Enter client name, treatment package title, session count, and package price.";

// Built from the two strings above, which must stay ahead of it: objects in one source file are
// initialised in the order they are defined.
const Account kPunchUnearnedAccount{kPunchUnearnedCode, kPunchUnearnedName, QStringLiteral("Liability"),
                                    QStringLiteral("DeferredRevenue")};

} // namespace

// The rules here cover the two texts and a price above 0.005, so a zero price is refused. The
// session count is checked separately in the sale, with the same message.
const FamilySpec<PunchPass> kPrepaidSessionPunchPasses{
    .family = FamilyRegistry::prepaidSessionPunchPasses, .initialStatus = kPrepaidSessionPunchPassActive,
    .notFound = "Prepaid session punch-pass not found.",
    .require = {{.texts = {&PunchPass::client_name, &PunchPass::package_title}, .above = {{&PunchPass::package_price_paid, 0.005}},
                 .message = kEnterPunchPass}},
    .audit = {.type = "spa_punch_pass_sold", .summary = [](const PunchPass& p) {
                  return QStringLiteral("Sold %1 (%2 · %3 sessions · %4 %5)")
                      .arg(p.pass_number, p.client_name, QString::number(p.total_sessions), p.currency,
                           fixed(p.package_price_paid, 2));
              }}};
// The sale below builds its own journal and receipt; the methods here read just the money kind
// from this policy, to find the income account for a punch.
const Policy<PunchPass> industry::kPunchPassPolicy{.spec = kPrepaidSessionPunchPasses, .party = &PunchPass::client_name,
                                              .amount = {.add = {&PunchPass::package_price_paid}}, .above = 0.005,
                                              .variant = Variant::Receipt, .document = &PunchPass::upfront_receipt_number};
ZUVENIKA_FAMILY_GET(HealthVault::getPrepaidSessionPunchPasses, kPrepaidSessionPunchPasses);

// The check runs on the session count and the step then posts the money, both handed to the list's
// create. Inside the step, the price is debited to the payment method's account and credited to
// unearned revenue, then a receipt is issued for the same sum. No income is booked at this point.
bool HealthVault::sellPrepaidSessionPunchPass(const QString& tenantId, PunchPass& pass, const QString& paymentMethod,
                                              FinancialDocument* receiptOut, QString* error)
{
    const auto counted = [error](FamilyList<PunchPass>&, PunchPass& p) {
        return p.total_sessions >= 1 || failWith(error, QString::fromUtf8(kEnterPunchPass));
    };
    // Declared outside the step because the lambda fills it by reference and postedOut needs it
    // after the create.
    FinancialDocument receipt;
    // The money account is the one of the method the receipt names.
    const auto sell = [&](FamilyList<PunchPass>& list, PunchPass& p) {
        // A new pass starts unused, whatever count the caller's record carried.
        p.redeemed_sessions = 0;
        // Settled once, so that the cash account and the receipt agree even when the caller names
        // no method.
        const QString method = paymentMethod.isEmpty() ? QStringLiteral("M-Pesa") : paymentMethod;
        const QString cash = cashAccountCodeForPaymentMethod(method);
        const FamilyPostings::Journal deferral{
            .memo = QStringLiteral("Prepaid Session Pass Sold %1 (%2 · %3 sessions — deferred in GL 2400)")
                        .arg(p.pass_number, p.client_name, QString::number(p.total_sessions)),
            .debitCode = cash, .debitName = cashAccountNameForCode(cash), .creditCode = kPunchUnearnedCode,
            .creditName = kPunchUnearnedName, .amount = p.package_price_paid};
        // Links the receipt to the pass by its id and to the liability account that holds the
        // price.
        const QJsonObject metadata{{QStringLiteral("deferred_schedule_id"), p.id},
                                   {QStringLiteral("unearned_liability_account"), kPunchUnearnedCode}};
        const Issue doc{
            .method = method, .currency = p.currency, .customer = p.client_name, .phone = p.client_phone,
            .notes = QStringLiteral("Prepaid Multi-Session Pass %1 (%2 sessions — GL 2400)")
                         .arg(p.pass_number, QString::number(p.total_sessions)),
            .lines = {FamilyPostings::line(p.pass_number + QStringLiteral(" — ") + p.package_title,
                                           QStringLiteral("pack"), 1, p.package_price_paid)},
            .total = p.package_price_paid,
            .metadata = QString::fromUtf8(QJsonDocument(metadata).toJson(QJsonDocument::Compact))};
        // Order matters: the unearned account must exist before the journal credits it, and the
        // receipt comes last. The first failure ends the step with false, so the later calls are
        // not made.
        if (!ensureAccount(core(), list.tenant(), kPunchUnearnedAccount, p.currency, error)
            || !FamilyPostings::journal(core(), list.tenant(), deferral, error)
            || !issue(core(), list.tenant(), doc, &receipt, error))
            return false;
        // The number is known only after the receipt has been issued.
        p.upfront_receipt_number = receipt.doc_number;
        return true;
    };
    return postedOut(FamilyList<PunchPass>::create(core(), kPrepaidSessionPunchPasses, tenantId, pass, error,
                                              {.check = counted, .step = sell}),
                     receiptOut, receipt);
}

// Uses up one session and moves its share of the price from the liability to income. A pass of 6
// sessions sold at 9000 releases 1500 at each punch, and the sixth punch also turns the status to
// exhausted.
bool HealthVault::redeemPrepaidSessionPunch(const QString& tenantId, const QString& passId, const QString& practitioner,
                                            JournalEntry* journalOut, QString* error)
{
    JournalEntry journal;
    // One session's share of the price, unrounded, so the punches release the whole of it.
    const auto punch = [&](FamilyList<PunchPass>& list, PunchPass& p) {
        // Tested before anything changes, so a pass at 6 of 6 is refused with its count intact.
        if (p.redeemed_sessions >= p.total_sessions)
            return failWith(error,
                            QStringLiteral("All prepaid sessions on this punch-pass have already been redeemed."));
        if (!ensureAccount(core(), list.tenant(), kPunchUnearnedAccount, p.currency, error))
            return false;
        // Raised before the status and the memo are worked out, because both read the new count:
        // going from 5 to 6 of 6 gives exhausted and a memo showing 6/6.
        ++p.redeemed_sessions;
        // A blank name keeps the practitioner from the previous punch.
        if (!practitioner.trimmed().isEmpty())
            p.last_practitioner_name = practitioner.trimmed();
        p.status = p.redeemed_sessions < p.total_sessions ? QString::fromLatin1(kPrepaidSessionPunchPassActive)
                                                          : QString::fromLatin1(kPrepaidSessionPunchPassExhausted);
        const double share = p.package_price_paid / std::max(p.total_sessions, 1);
        // A share of 0.01 or less posts nothing, yet the session still counts: a price of 0.05
        // over 6 sessions gives about 0.008. The journal then stays as it was constructed.
        if (!(share > 0.01))
            return true;
        // The mirror of the sale's entry on the liability side: unearned revenue is debited here
        // and income credited.
        const FamilyPostings::Journal recognition{
            .memo = QStringLiteral("Session Punch Recognized %1 (%2/%3 · %4)")
                        .arg(p.pass_number, QString::number(p.redeemed_sessions), QString::number(p.total_sessions),
                             p.client_name),
            .debitCode = kPunchUnearnedCode, .debitName = kPunchUnearnedName,
            .creditCode = QString::fromUtf8(FamilyMoney::account(kPunchPassPolicy.money).code),
            .creditName = QString::fromUtf8(FamilyMoney::account(kPunchPassPolicy.money).name), .amount = share};
        return FamilyPostings::journal(core(), list.tenant(), recognition, error, nullptr, &journal);
    };
    // Passed with the update so that a punch is audited under its own type, not as the sale named
    // in the spec.
    const FamilyAudit<PunchPass> audit{.type = "spa_punch_pass_redeemed", .summary = [](const PunchPass& p) {
                                      return QStringLiteral("Punched %1 (%2/%3 · %4)")
                                          .arg(p.pass_number, QString::number(p.redeemed_sessions),
                                               QString::number(p.total_sessions), p.client_name);
                                  }};
    return postedOut(FamilyList<PunchPass>::update(core(), kPrepaidSessionPunchPasses, tenantId, passId, nullptr, error,
                                              {.step = punch, .audit = audit}),
                     journalOut, journal);
}

} // namespace zuvenika
