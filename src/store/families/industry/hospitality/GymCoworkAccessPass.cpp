// Gym and co-working passes: sold with a receipt of the fee and the locker deposit; frozen,
// unfrozen, extended and checked at the turnstile, a change stored and audited whichever way the
// gate then decides.
#include "store/families/industry/hospitality/GymCoworkAccessPass.h"
#include "store/families/industry/hospitality/HospitalityOperations.h"

#include "core/Clock.h"

#include <algorithm>

namespace zuvenika {

using GymPass = GymCoworkAccessPass;

ZUVENIKA_RECORD_DEFINE(GymCoworkAccessPass, ZUVENIKA_GYM_COWORK_ACCESS_PASS);

// A blank expiry becomes 30 days on, and a fee of 0.005 or less is refused like a missing name.
// The turnstile check reuses notFound from here for an unknown pass.
const FamilySpec<GymPass> kGymCoworkAccessPasses{
    .family = FamilyRegistry::gymCoworkAccessPasses, .initialStatus = kGymCoworkAccessPassActive,
    .notFound = "Access pass not found.",
    .blank = {{.member = &GymPass::expiry_date, .days = 30}},
    .require = {{.texts = {&GymPass::member_name}, .above = {{&GymPass::membership_fee, 0.005}},
                 .message = "Enter member name and membership pass fee."}},
    .audit = {.type = "gym_pass_enrolled", .summary = [](const GymPass& p) {
                  return QStringLiteral("Enrolled %1 (%2 · Exp %3)").arg(p.pass_number, p.member_name, p.expiry_date);
              }}};
// No amount rule is given here, unlike the hotel folio's policy: the sale's step below adds up the
// fee and the deposit itself.
const Policy<GymPass> industry::kGymAccessPassPolicy{.spec = kGymCoworkAccessPasses, .party = &GymPass::member_name,
                                                     .variant = Variant::Receipt,
                                                     .document = &GymPass::receipt_doc_number};
ZUVENIKA_FAMILY_GET(HospitalityVault::getGymCoworkAccessPasses, kGymCoworkAccessPasses);

// Trimming comes before the cut to ten characters, so a leading space does not push out the last
// digit of the day. Callers test isValid, because an invalid QDate sorts before every valid one
// and would look long expired.
QDate gymPassExpiry(const GymPass& p)
{
    return QDate::fromString(p.expiry_date.trimmed().left(10), Qt::ISODate);
}

bool HospitalityVault::enrollGymCoworkAccessPass(const QString& tenantId, GymPass& pass, const QString& paymentMethod,
                                                 FinancialDocument* receiptOut, QString* error)
{
    // Declared outside the step so that it is still there for postedOut once create has returned.
    FinancialDocument receipt;
    const auto sell = [&](FamilyList<GymPass>& list, GymPass& p) {
        // Negative amounts count as zero. With a fee of 6500 and a deposit of 1000 the total is
        // 7500, of which 1000 is held. The notes need the pass number and the expiry to be filled
        // in before this step runs.
        Issue doc{.method = paymentMethod, .currency = p.currency, .customer = p.member_name,
                  .notes = QStringLiteral("Gym / Co-Work Pass %1 (%2 · Valid thru %3)")
                               .arg(p.pass_number, p.plan_title, p.expiry_date),
                  .total = std::max(p.membership_fee, 0.0) + std::max(p.locker_deposit_held, 0.0),
                  .failure = QStringLiteral("Failed to issue Gym/Co-Work access pass receipt."),
                  // The locker key's deposit comes back with the key: owed, never revenue.
                  .held = std::max(p.locker_deposit_held, 0.0)};
        doc.lines = {FamilyPostings::line(p.pass_number + QStringLiteral(" — ") + p.plan_title, QStringLiteral("pass"), 1,
                                          p.membership_fee)};
        // A deposit of 0.005 or less gets no line. The "#L-01" label goes on the receipt only; the
        // pass keeps its empty locker number.
        if (p.locker_deposit_held > 0.005)
            doc.lines.append(FamilyPostings::line(
                QStringLiteral("Locker %1 Key & Security Deposit")
                    .arg(p.locker_number.isEmpty() ? QStringLiteral("#L-01") : p.locker_number),
                QStringLiteral("locker"), 1, p.locker_deposit_held));
        if (!issue(core(), list.tenant(), doc, &receipt, error))
            return false;
        // Set only after issue succeeds, so the pass never carries the number of a receipt that
        // failed.
        p.receipt_doc_number = receipt.doc_number;
        return true;
    };
    return postedOut(FamilyList<GymPass>::create(core(), kGymCoworkAccessPasses, tenantId, pass, error, {.step = sell}),
                     receiptOut, receipt);
}

namespace {

// The freeze, extension or unfreeze the call asks for, then the expiry as of the check date;
// whether the pass changed.
bool applyPassAction(GymPass& p, int days, bool keepActive, const QDate& checkDate)
{
    // The action runs before the expiry test so that added days count at once. A pass that ended
    // on 2025-03-01, checked on 2025-03-10, is active after 10 more days (2025-03-11) but expired
    // again after 5 (2025-03-06).
    bool changed = false;
    if (days >= 1) {
        // Days are added to the stored expiry even when it is past; today is the base only when
        // that text is not a date.
        const QDate base = gymPassExpiry(p).isValid() ? gymPassExpiry(p) : Clock::today();
        p.expiry_date = base.addDays(days).toString(Qt::ISODate);
        // Extensions add to this count as well as freezes, and both move the expiry by the same
        // number of days.
        p.freeze_days_applied += days;
        p.status = QLatin1String(keepActive ? kGymCoworkAccessPassActive : kGymCoworkAccessPassFrozen);
        changed = true;
    } else if (keepActive && p.status == QLatin1String(kGymCoworkAccessPassFrozen)) {
        // Only a frozen pass is reactivated without days. An expired one keeps its status until
        // days are added.
        p.status = QString::fromLatin1(kGymCoworkAccessPassActive);
        changed = true;
    }
    const QDate expiry = gymPassExpiry(p);
    // A frozen pass past its date stays frozen, and an unreadable expiry changes nothing here. The
    // comparison is strict because the expiry day itself still gives access.
    if (p.status == QLatin1String(kGymCoworkAccessPassActive) && expiry.isValid() && expiry < checkDate) {
        p.status = QString::fromLatin1(kGymCoworkAccessPassExpired);
        changed = true;
    }
    return changed;
}

// An empty text means the gate opens. Frozen is tested first, so a pass both frozen and out of
// date is reported as frozen. Otherwise the date decides, not the "expired" status, and an
// unreadable expiry is refused.
QString turnstileRefusal(const GymPass& p, const QDate& checkDate)
{
    if (p.status == QLatin1String(kGymCoworkAccessPassFrozen))
        return QStringLiteral("Turnstile Gate Blocked: Membership pass %1 is currently frozen.").arg(p.pass_number);
    const QDate expiry = gymPassExpiry(p);
    if (!expiry.isValid() || expiry < checkDate)
        return QStringLiteral("Turnstile Gate Blocked: Access pass %1 expired on %2.").arg(p.pass_number, p.expiry_date);
    return {};
}

} // namespace

bool HospitalityVault::freezeExtendOrCheckGymTurnstile(const QString& tenantId, const QString& passId, int days,
                                                       bool keepActive, const QDate& checkDate, QString* error)
{
    // What the action changed is kept, with its audit event, however the turnstile then decides.
    QString refusal;
    const bool kept = FamilyFrame::operation(
        core(),
        [&] {
            FamilyList<GymPass> list(core(), kGymCoworkAccessPasses, tenantId);
            const int at = list.find(passId, QString::fromUtf8(kGymCoworkAccessPasses.notFound), error);
            if (at < 0)
                return false;
            // Worked on as a copy, so the list is edited, saved and audited only when
            // applyPassAction reports a change; a plain check writes nothing.
            GymPass p = list.records()[std::size_t(at)];
            if (applyPassAction(p, days, keepActive, checkDate)) {
                list.edit(std::size_t(at)) = p;
                if (!list.save(core(), error)
                    || !FamilyPostings::audit(core(), list.tenant(), QStringLiteral("gym_pass_updated"),
                                              QStringLiteral("info"),
                                              QStringLiteral("Updated %1 -> status=%2 exp=%3")
                                                  .arg(p.pass_number, p.status, p.expiry_date),
                                              error))
                    return false;
            }
            // The refusal is judged on the pass after the action and carried out through the
            // captured text, while the operation itself still returns true.
            refusal = turnstileRefusal(p, checkDate);
            return true;
        },
        error);
    // False can mean a failed operation or a closed gate; in the second case any change is already
    // stored and error holds the refusal.
    return kept && (refusal.isEmpty() || failWith(error, refusal));
}

} // namespace zuvenika
