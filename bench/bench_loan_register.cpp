// Opening the business loans register over 10,000 stored facilities against the facilities getter
// on the same warm list, the two in turn in every round. The register reads the list once and
// describes only the rows a screen shows.
#include "BenchData.h"
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"

#include "pages/accounting/registers/BusinessLoansDialog.h"
#include "store/VaultDatabase.h"
#include "store/families/suppliers/BusinessLoanFacility.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

using namespace zuvenika;

namespace {

constexpr int kFacilities = 10000;
// Raised only when a modal dialog is found during an opening, so the main function can tell a real
// opening from a call that returned without showing one.
int loanRegistersShown = 0;

// Every field follows from i alone, so each run stores the same list. For i = 9: number
// FIN-LOAN-0010, principal 100000 + 9 * 20000 = 280000, rate 10, tenor 24 months, 9 instalments
// paid, 280000 * 9 / 24 = 105000 repaid, status active.
BusinessLoanFacility benchFacility(int i)
{
    BusinessLoanFacility f;
    f.id = QStringLiteral("loan-%1").arg(i);
    f.loan_number = QStringLiteral("FIN-LOAN-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    f.lender_name = i % 2 ? QStringLiteral("KCB Asset Finance") : QStringLiteral("Equity Bank Kenya");
    f.facility_purpose = i % 3 ? QStringLiteral("Delivery Van Chattel %1").arg(i) : QString();
    f.principal_amount = 100000 + i % 50 * 20000;
    f.annual_interest_rate_percent = 10 + i % 9;
    f.tenor_months = 12 + i % 4 * 12;
    // The tenor is 12, 24, 36 or 48, never zero, so the remainder here and the division below are
    // defined, and the instalments paid stay below the tenor.
    f.installments_paid = i % f.tenor_months;
    // Paid down in proportion, every seventh loan cleared.
    f.principal_repaid_to_date =
        i % 7 == 0 ? f.principal_amount : f.principal_amount * f.installments_paid / f.tenor_months;
    f.status = i % 7 == 0 ? QStringLiteral("repaid") : QStringLiteral("active");
    f.start_date = QStringLiteral("2025-01-15");
    f.created_at = QStringLiteral("2025-01-15T09:00:00.000Z");
    return f;
}

// Opens the register and closes it as soon as its event loop runs.
double openLoansUs(VaultDatabase& store, QWidget& page)
{
    // Must be queued before the register opens: runRecordRegister holds this thread in the
    // dialog's event loop, and the reject from this timer is what ends it. The time returned
    // therefore covers opening and closing.
    QTimer::singleShot(0, &page, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++loanRegistersShown;
            d->reject();
        }
    });
    QElapsedTimer t;
    t.start();
    runRecordRegister(kBusinessLoansRegister, &store, &page);
    return double(t.nsecsElapsed()) / 1000.0;
}

} // namespace

int zuvenika_bench_loan_register_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto store = bench::OperationsBench::freshStore(QStringLiteral("loan_register"));
    if (!store
        || !bench::BenchData::signInOwner(*store, store->currentTenantId(), QStringLiteral("Bench Shop"),
                                          QStringLiteral("Bench Owner"))) {
        std::printf("setup failed\n");
        return 1;
    }
    const FamilyCodec<BusinessLoanFacility> codec{businessLoanFacilityFromJson, businessLoanFacilityToJson,
                                                  &BusinessLoanFacility::id, &BusinessLoanFacility::loan_number};
    // All the facilities go in before one save, inside one transaction, so the setup does not
    // write the list once per loan.
    VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        FamilyList<BusinessLoanFacility> loans(*store, FamilyRegistry::businessLoanFacilities, codec, QString());
        for (int i = 0; i < kFacilities; ++i)
            loans.insertFront(benchFacility(i));
        return loans.save(*store);
    });
    // Reading the count back shows that the write took effect before anything is timed.
    if (store->getBusinessLoanFacilities(QString()).size() != std::size_t(kFacilities)) {
        std::printf("setup failed\n");
        return 1;
    }
    QWidget page;
    page.resize(1360, 800);
    openLoansUs(*store, page); // warm, as after the first opening of the day
    // Summed and printed so that the getter's result is used.
    std::size_t seen = 0;
    std::vector<double> registerUs, getterUs;
    for (int round = 0; round < 21; ++round) {
        registerUs.push_back(openLoansUs(*store, page));
        getterUs.push_back(
            bench::medianUsPerCall(1, 1, [&] { seen += store->getBusinessLoanFacilities(QString()).size(); }));
    }
    // One warm-up opening plus 21 rounds; a change to the round count must change this number too.
    if (loanRegistersShown != 22) {
        std::printf("the register opened %d times of 22\n", loanRegistersShown);
        return 1;
    }
    const double r = bench::medianOf(registerUs) / 1000.0, g = bench::medianOf(getterUs) / 1000.0;
    std::printf("loans register opened over %d facilities: %.2f ms (median); getBusinessLoanFacilities: %.3f ms "
                "(%zu read)\n",
                kFacilities, r, g, seen);
    // The target is only printed: a higher ratio still returns 0.
    std::printf("ratio loan_register_10000 = %.2f (target <= 3)\n", r / g);
    return 0;
}
