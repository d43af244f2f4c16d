// The safety training desk's live cohort bill, typed into: 100 value changes of its trainee box with
// 10,000 cohorts listed against the same 100 changes with 100 cohorts listed, the two desks open
// together and timed in turn in every round. The bill formats the two box values and nothing else,
// so its cost must not follow the list: it reads neither the store nor the table.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"

#include "pages/industry/IndustryDialog.h"
#include "pages/pos/industry/construction/OshSafetyTrainingDesk.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kVerifyLiveManyCohorts = 10000;
constexpr int kVerifyLiveFewCohorts = 100;
constexpr int kVerifyLiveChanges = 100;

// Certified cohorts of a few sizes; one in five kept by another till without the accreditation.
OshSafetyTrainingCohort verifyLiveCohort(int i)
{
    OshSafetyTrainingCohort c;
    c.id = QStringLiteral("osh-%1").arg(i);
    c.cohort_cert_number = QStringLiteral("OSH-TRN-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    c.corporate_client_name = QStringLiteral("Client %1 Works Ltd").arg(i);
    c.course_and_trainer_spec = QStringLiteral("First-Aid, Fire Marshal & Forklift Ops");
    c.trainees_certified_count = 5 + i % 40;
    c.fee_per_trainee = 6500;
    c.practical_assessment_passed = i % 5 != 0;
    if (i % 5 != 0)
        c.nita_dosh_trainer_accred_ref = QStringLiteral("NITA-DOSH-TRN-2026-%1").arg(i % 900);
    c.receipt_doc_number = QStringLiteral("RCP-%1").arg(i + 1, 6, 10, QLatin1Char('0'));
    c.currency = QStringLiteral("KES");
    c.created_at = QStringLiteral("2026-12-01T08:00:00Z");
    return c;
}

// The trainee box: the form's number box with the trainees' suffix.
QDoubleSpinBox* verifyLiveTraineeBox(QDialog* d)
{
    for (QDoubleSpinBox* box : d->findChildren<QDoubleSpinBox*>())
        if (box->suffix() == QLatin1String(" trainees"))
            return box;
    return nullptr;
}

QLabel* verifyLiveBill(QDialog* d)
{
    for (QLabel* l : d->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Calculated Total Cohort Bill: ")))
            return l;
    return nullptr;
}

// 100 changes of the box, each to another count, and the events they posted handled.
void verifyLiveTyping(QDoubleSpinBox* trainees, int round)
{
    for (int i = 0; i < kVerifyLiveChanges; ++i)
        trainees->setValue(1 + (round * kVerifyLiveChanges + i) % 499 + (i % 2));
    QCoreApplication::processEvents();
}

} // namespace

int zuvenika_bench_verify_desk_live_label_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto many = OperationsBench::freshStore(QStringLiteral("verify_desk_live_label_many"));
    auto few = OperationsBench::freshStore(QStringLiteral("verify_desk_live_label_few"));
    if (!many || !few
        || !IndustryDialogBench::seed<OshSafetyTrainingCohort>(*many, kOshSafetyTrainingCohorts, QString(),
                                                               kVerifyLiveManyCohorts, &verifyLiveCohort)
        || !IndustryDialogBench::seed<OshSafetyTrainingCohort>(*few, kOshSafetyTrainingCohorts, QString(),
                                                               kVerifyLiveFewCohorts, &verifyLiveCohort)) {
        std::printf("setup failed\n");
        return 1;
    }
    QWidget page;
    page.resize(1360, 800);
    IndustryDialogBench::Typing typing;
    const bool typed = IndustryDialogBench::typedInTurn<QDoubleSpinBox, QLabel>(
        page, [&](QWidget* over) { runRecordRegister(kOshSafetyTrainingDesk, many.get(), over); },
        [&](QWidget* over) { runRecordRegister(kOshSafetyTrainingDesk, few.get(), over); }, &verifyLiveTraineeBox,
        &verifyLiveBill, &verifyLiveTyping, typing);
    if (!typed || typing.listedMany != kVerifyLiveManyCohorts) {
        std::printf("the desks did not open over their cohorts, or their bills did not follow the box\n");
        return 1;
    }
    const std::vector<double>& manyUs = typing.manyUs;
    const std::vector<double>& fewUs = typing.fewUs;
    const QString& lastShown = typing.lastShown;
    const double m = medianOf(manyUs), f = medianOf(fewUs);
    std::printf("%d changes of the trainee box: %.1f us with %d cohorts listed, %.1f us with %d (%.2f us a "
                "change against %.2f); last bill shown \"%s\"\n",
                kVerifyLiveChanges, m, kVerifyLiveManyCohorts, f, kVerifyLiveFewCohorts, m / kVerifyLiveChanges,
                f / kVerifyLiveChanges, qPrintable(lastShown));
    std::printf("ratio verify_desk_live_label_10000_vs_100 = %.2f (target <= 3)\n", m / f);
    return 0;
}
