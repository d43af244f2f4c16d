// Driving school logbooks: a learner enrolled with the deposit receipted, lessons logged up to the
// requirement, tuition receipted up to the balance and the exam clearance gated on both. A blocked
// clearance keeps the lessons and payment of its own call, with its warning event, in one commit.
#include "store/families/industry/hospitality/DrivingPracticalLogbookCard.h"
#include "store/families/industry/hospitality/HospitalityOperations.h"

#include <algorithm>

namespace zuvenika {

using LogbookCard = DrivingPracticalLogbookCard;

ZUVENIKA_RECORD_DEFINE(DrivingPracticalLogbookCard, ZUVENIKA_DRIVING_PRACTICAL_LOGBOOK_CARD);

namespace {

// A cent and its rounding noise count as nothing owed and nothing to receipt.
constexpr double kDrivingCent = 0.01 + 1e-9;

} // namespace

// A logbook needs a learner name and a tuition total above 0.005, so a total of 0 is refused while
// one cent passes.
const FamilySpec<LogbookCard> kDrivingPracticalLogbooks{
    .family = FamilyRegistry::drivingPracticalLogbooks, .initialStatus = kDrivingPracticalLogbookCardInTraining,
    .notFound = "Driving practical logbook not found.",
    .require = {{.texts = {&LogbookCard::learner_full_name}, .above = {{&LogbookCard::course_tuition_total, 0.005}},
                 .message = "Enter learner full name and total practical course tuition."}},
    .audit = {.type = "driving_logbook_enrolled", .summary = [](const LogbookCard& c) {
                  // One arg call with all three strings fills the places in a single pass, so a
                  // percent sign and digit inside a learner's name is not taken for a placeholder.
                  return QStringLiteral("Enrolled %1 (%2 · %3)").arg(c.logbook_number, c.learner_full_name,
                                                                     c.license_category);
              }}};
const Policy<LogbookCard> industry::kDrivingLogbookPolicy{
    .spec = kDrivingPracticalLogbooks, .party = &LogbookCard::learner_full_name,
    .amount = {.add = {&LogbookCard::tuition_paid_to_date}}, .variant = Variant::Receipt,
    .document = &LogbookCard::last_receipt_number};
ZUVENIKA_FAMILY_GET(HospitalityVault::getDrivingPracticalLogbooks, kDrivingPracticalLogbooks);

double drivingTuitionBalance(const LogbookCard& c)
{
    // With a tuition of 18000, a paid sum of -500 leaves 18000 owed rather than 18500, and a paid
    // sum of 19000 leaves 0 rather than -1000.
    return std::max(c.course_tuition_total - std::max(c.tuition_paid_to_date, 0.0), 0.0);
}

// Creates the logbook with its deposit receipt described alongside, so both go through the one
// create call. The card is passed by reference and the step below may change it.
bool HospitalityVault::enrollDrivingLearnerLogbook(const QString& tenantId, LogbookCard& card,
                                                   const QString& paymentMethod, FinancialDocument* receiptOut,
                                                   QString* error)
{
    // With a requirement of 0 the exam gate would find no lesson missing on a logbook with none
    // logged.
    const auto atLeastOneLesson = [](FamilyList<LogbookCard>&, LogbookCard& c) {
        c.required_practical_lessons = std::max(c.required_practical_lessons, 1);
        return true;
    };
    // The amount, notes and line are functions of the card, so they read its values when they are
    // called and not when this description is built. The threshold is the one used for
    // instalments: a deposit of one cent or less gets no receipt.
    const FamilyDocument<LogbookCard> deposit{
        .amount = [](const LogbookCard& c) { return c.tuition_paid_to_date; }, .above = kDrivingCent,
        .customer = &LogbookCard::learner_full_name, .phone = &LogbookCard::learner_phone, .method = paymentMethod,
        .notes = [](const LogbookCard& c) {
            return QStringLiteral("Driving Course Deposit %1 (%2)").arg(c.logbook_number, c.license_category);
        },
        .line = [](const LogbookCard& c) {
            return c.logbook_number + QStringLiteral(" — ") + c.license_category + QStringLiteral(" Tuition Deposit");
        },
        .unit = "course", .number = &LogbookCard::last_receipt_number, .out = receiptOut,
        .kind = kDrivingLogbookPolicy.money};
    return FamilyList<LogbookCard>::create(core(), kDrivingPracticalLogbooks, tenantId, card, error,
                                           {.step = atLeastOneLesson, .document = deposit});
}

// Applies the payment, the lessons and the clearance to the card in one update. A false result
// does not prove that nothing changed: a blocked clearance can still save the lessons and the
// payment, so a caller should read the logbook again.
bool HospitalityVault::logPracticalLessonsOrClearExam(const QString& tenantId, const QString& logbookId, int lessons,
                                                      double payment, bool clearForExam, const QString& paymentMethod,
                                                      FinancialDocument* receiptOut, QString* error)
{
    // Both outlive the step: an empty receipt id means no payment was receipted, and a filled
    // refusal means the update was kept although the clearance was blocked.
    FinancialDocument receipt;
    QString refusal;
    const auto step = [&](FamilyList<LogbookCard>& list, LogbookCard& c) {
        // Checked before anything on the card changes, so an overpayment also leaves the lessons
        // of the same call unlogged. Sums of a cent or less, negative ones included, skip the
        // check and are ignored below.
        if (payment > kDrivingCent
            && !FamilyMoney::withinOwed(FamilyMoney::Taken::Payment, payment, drivingTuitionBalance(c), c.currency,
                                        error))
            return false;
        const int loggedBefore = c.completed_practical_lessons;
        // The sum is made in 64 bits so that a huge lesson count cannot overflow before the cap.
        // With 18 of 20 logged, 5 more give 20.
        if (lessons >= 1)
            c.completed_practical_lessons = int(std::min<qint64>(qint64(c.completed_practical_lessons) + lessons,
                                                                 c.required_practical_lessons));
        const double applied = payment > kDrivingCent ? payment : 0;
        if (applied > kDrivingCent) {
            const Issue doc{.method = paymentMethod, .currency = c.currency, .customer = c.learner_full_name,
                            .phone = c.learner_phone,
                            .notes = QStringLiteral("Driving Tuition Installment %1").arg(c.logbook_number),
                            .lines = {FamilyPostings::line(c.logbook_number + QStringLiteral(" — Practical Tuition Settlement"),
                                                           QStringLiteral("course"), 1, applied)},
                            .total = applied};
            // The receipt is issued before the paid sum moves, so a failed issue ends the step
            // with no tuition credited.
            if (!issue(core(), list.tenant(), doc, &receipt, error))
                return false;
            // The balance counted a negative sum as 0, so the sum starts there too.
            c.tuition_paid_to_date = std::max(c.tuition_paid_to_date, 0.0) + applied;
            c.last_receipt_number = receipt.doc_number;
        }
        if (clearForExam) {
            // Read after this call's lessons and payment are applied, so the last ones can clear
            // the learner at once: 18 of 20 lessons with 3000 owed, plus 2 lessons and 3000 paid,
            // leaves nothing missing and nothing due.
            const int missing = std::max(c.required_practical_lessons - c.completed_practical_lessons, 0);
            const double due = drivingTuitionBalance(c);
            if (missing > 0 || due > kDrivingCent) {
                const QString blocked = QStringLiteral("Exam Gate Blocked: Learner needs %1 more lesson(s) and %2 %3 "
                                                       "tuition clearance before test booking!")
                                            .arg(QString::number(missing), c.currency, fixed(due, 2));
                // A refusal with nothing logged or taken changes nothing; otherwise what the call did is kept.
                if (c.completed_practical_lessons == loggedBefore && receipt.id.isEmpty())
                    return failWith(error, blocked);
                // The step goes on to succeed so that the update is saved; this text is what later
                // turns the method's result into a failure.
                refusal = blocked;
                return auditKeptRefusal(core(), list.tenant(), c.logbook_number, refusal, error);
            }
            c.status = QString::fromLatin1(kDrivingPracticalLogbookCardClearedForExam);
        }
        // Written last, so the event shows the status and lesson count as this call leaves them.
        return FamilyPostings::audit(core(), list.tenant(), QStringLiteral("driving_logbook_updated"),
                                     QStringLiteral("info"),
                                     QStringLiteral("Updated %1 -> %2 (%3/%4 lessons)")
                                         .arg(c.logbook_number, c.status, QString::number(c.completed_practical_lessons),
                                              QString::number(c.required_practical_lessons)),
                                     error);
    };
    const bool saved = FamilyList<LogbookCard>::update(core(), kDrivingPracticalLogbooks, tenantId, logbookId, nullptr,
                                                       error, {.step = step});
    postedOut(saved, receiptOut, receipt);
    // Success needs both a saved update and no refusal. After a blocked clearance that was saved,
    // failWith puts the gate's text in error and makes the result false.
    return saved && (refusal.isEmpty() || failWith(error, refusal));
}

} // namespace zuvenika
