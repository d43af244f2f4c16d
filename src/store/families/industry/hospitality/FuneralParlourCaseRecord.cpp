// The funeral parlour's cases: admitted without posting, paid in receipted contributions up to
// the balance, released only once nothing is owed. A blocked release keeps the contribution
// receipted in the same call, with its warning event, in one commit.
#include "store/families/industry/hospitality/FuneralParlourCaseRecord.h"
#include "store/families/industry/hospitality/HospitalityOperations.h"

#include <algorithm>

namespace zuvenika {

using FuneralCase = FuneralParlourCaseRecord;

// A cent and its rounding noise count as nothing owed and nothing to receipt.
constexpr double kFuneralCent = 0.01 + 1e-9;

ZUVENIKA_RECORD_DEFINE(FuneralParlourCaseRecord, ZUVENIKA_FUNERAL_PARLOUR_CASE_RECORD);

// Only the two names are required; the phone may be empty. The summary works out the total through
// funeralCaseTotal, so the event and the later balance follow one rule.
const FamilySpec<FuneralCase> kFuneralParlourCases{
    .family = FamilyRegistry::funeralParlourCases, .initialStatus = kFuneralParlourCaseRecordInParlour,
    .notFound = "Funeral parlour case not found.",
    .require = {{.texts = {&FuneralCase::deceased_full_name, &FuneralCase::next_of_kin_name},
                 .message = "Enter deceased full name and next-of-kin contact."}},
    .audit = {.type = "funeral_parlour_intake", .summary = [](const FuneralCase& c) {
                  return QStringLiteral("Admitted %1 (%2 · Total %3 %4)")
                      .arg(c.case_number, c.deceased_full_name, c.currency, fixed(funeralCaseTotal(c), 2));
              }}};
const Policy<FuneralCase> industry::kFuneralCasePolicy{.spec = kFuneralParlourCases, .party = &FuneralCase::next_of_kin_name,
                                                .variant = Variant::Receipt,
                                                .document = &FuneralCase::clearance_receipt_number};
ZUVENIKA_FAMILY_GET(HospitalityVault::getFuneralParlourCases, kFuneralParlourCases);

double funeralCaseTotal(const FuneralCase& c)
{
    // The defaults give 5 x 1500 + 45000 = 52500. With 0 days stored, one day is still charged:
    // 1500 + 45000 = 46500.
    return c.daily_preservation_rate * std::max(c.preservation_days, 1)
        + std::max(c.casket_and_hearse_package_amount, 0.0);
}

double funeralOutstandingBalance(const FuneralCase& c)
{
    // Of 52500, contributions of 20000 leave 32500. Contributions of 60000 leave 0, not a credit
    // of 7500.
    return std::max(funeralCaseTotal(c) - std::max(c.family_contributions_paid, 0.0), 0.0);
}

bool HospitalityVault::intakeFuneralParlourCase(const QString& tenantId, FuneralCase& record, QString* error)
{
    // The total applies the same floor by itself; raising the stored days too keeps the record in
    // line with what is charged.
    const auto atLeastOneDay = [](FamilyList<FuneralCase>&, FuneralCase& c) {
        c.preservation_days = std::max(c.preservation_days, 1);
        return true;
    };
    return FamilyList<FuneralCase>::create(core(), kFuneralParlourCases, tenantId, record, error,
                                           {.step = atLeastOneDay});
}

// Takes a contribution and then, if asked, releases the case, all in one update. False can also
// mean that the contribution was receipted and saved but the release was blocked, so a caller must
// not simply send the same payment again.
bool HospitalityVault::recordFuneralContributionOrRelease(const QString& tenantId, const QString& caseId, double amount,
                                                          bool release, const QString& paymentMethod,
                                                          FinancialDocument* receiptOut, QString* error)
{
    // Filled inside the step and read after it: an empty receipt id tells that this call took no
    // money, and a filled refusal that the release was blocked after money was taken.
    FinancialDocument receipt;
    QString refusal;
    const auto step = [&](FamilyList<FuneralCase>& list, FuneralCase& c) {
        // More than is owed is refused, not cut: the rest would be in hand and on no record.
        if (amount > kFuneralCent
            && !FamilyMoney::withinOwed(FamilyMoney::Taken::Payment, amount, funeralOutstandingBalance(c), c.currency,
                                        error))
            return false;
        // Either the whole amount or 0: sums of a cent or less, negative ones included, bring
        // neither a receipt nor a change to the paid sum.
        const double applied = amount > kFuneralCent ? amount : 0;
        if (applied > kFuneralCent) {
            Issue doc{.method = paymentMethod, .currency = c.currency,
                      .customer = QStringLiteral("%1 (Family of %2)").arg(c.next_of_kin_name, c.deceased_full_name),
                      .phone = c.next_of_kin_phone, .total = applied};
            doc.notes = QStringLiteral("Funeral Parlour Contribution %1 (%2)").arg(c.case_number, c.deceased_full_name);
            doc.lines = {FamilyPostings::line(c.case_number + QStringLiteral(" — Preservation, Casket & Hearse Settlement"),
                                              QStringLiteral("case"), 1, applied)};
            // Issued before the contributions are raised, so a failed receipt leaves no payment
            // counted.
            if (!issue(core(), list.tenant(), doc, &receipt, error))
                return false;
            // The balance counted a negative sum as 0, so the sum starts there too.
            c.family_contributions_paid = std::max(c.family_contributions_paid, 0.0) + applied;
            // Each contribution overwrites the number, so the case points to its latest receipt
            // and not to a list of them.
            c.clearance_receipt_number = receipt.doc_number;
        }
        if (release) {
            // Worked out again after this call's contribution, so a family owing 32500 can pay
            // 32500 and have the release in the same call. A remainder of one cent does not block
            // it.
            const double due = funeralOutstandingBalance(c);
            if (due > kFuneralCent) {
                const QString blocked =
                    QStringLiteral("Clearance Gate Blocked: Outstanding balance of %1 %2 must be settled before release!")
                        .arg(c.currency, fixed(due, 2));
                // A refusal with nothing taken changes nothing; one after a contribution keeps it.
                if (receipt.id.isEmpty())
                    return failWith(error, blocked);
                // The step carries on so that the contribution is saved; the text is kept to fail
                // the method once the update is done.
                refusal = blocked;
                return auditKeptRefusal(core(), list.tenant(), c.case_number, refusal, error);
            }
            c.status = QString::fromLatin1(kFuneralParlourCaseRecordClearedReleased);
        }
        // Reached when no release was asked for or when it was granted, so the status shown is
        // either the unchanged one or the released one.
        return FamilyPostings::audit(core(), list.tenant(), QStringLiteral("funeral_parlour_update"),
                                     QStringLiteral("info"),
                                     QStringLiteral("Updated %1 -> %2 (Paid %3 %4)")
                                         .arg(c.case_number, c.status, c.currency, fixed(c.family_contributions_paid, 2)),
                                     error);
    };
    // The repeat rule turns away a case already released, so it takes no further contribution and
    // is not released twice.
    const bool saved = FamilyList<FuneralCase>::update(
        core(), kFuneralParlourCases, tenantId, caseId, nullptr, error,
        {.step = step, .repeat = {&FuneralCase::status, kFuneralParlourCaseRecordClearedReleased,
                                  "This funeral parlour case has already been cleared and released."}});
    postedOut(saved, receiptOut, receipt);
    // A blocked release that was saved with its contribution still ends as false, with the gate's
    // text in error, although receipt and payment stand.
    return saved && (refusal.isEmpty() || failWith(error, refusal));
}

} // namespace zuvenika
