// Opening the pawn pledge register (the card under its heading) over 10,000 tickets in custody,
// each row with its two buttons (built, first refill, the first screen of rows described with
// their buttons, shown modal and closed at once) against the tickets getter on the same warm list,
// the two in turn in every round. Rows and their painted buttons are made only as they come into
// view, so the register may cost little more than reading its list.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"
#include "RegisterOpening.h"

#include "pages/inventory/industry/warehouse/CollateralPledgeRegister.h"

#include "store/families/industry/warehouse/WarehouseVault.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kPledgeBenchTickets = 10000;

CollateralPledgeTicket benchPledge(int i)
{
    CollateralPledgeTicket t;
    t.id = QStringLiteral("pledge-%1").arg(i);
    t.ticket_number = QStringLiteral("PWN-PLG-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    t.pledgor_name = QStringLiteral("Pledgor %1").arg(i % 700);
    t.pledgor_id_number = QStringLiteral("2781%1").arg(i, 4, 10, QLatin1Char('0'));
    t.collateral_description = i % 2 ? QStringLiteral("HP EliteBook 840 Laptop") : QStringLiteral("18K Gold Chain");
    t.serial_or_hallmark = i % 2 ? QStringLiteral("5CD%1").arg(i) : QString();
    t.principal_disbursed = 25000 + i % 20 * 500;
    t.appraised_market_value = t.principal_disbursed * 1.45;
    t.storage_fee_amount = 3500;
    t.maturity_date = QStringLiteral("2027-01-28");
    t.created_at = QStringLiteral("2026-12-29T08:00:00Z");
    return t;
}

} // namespace

int zuvenika_bench_pledge_register_rowactions_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return IndustryDialogBench::openedAgainstGetter<CollateralPledgeTicket>(
        QStringLiteral("pledge_register_rowactions"), kCollateralPledgeTickets, kPledgeBenchTickets, &benchPledge,
        &WarehouseVault::getCollateralPledgeTickets,
        [](VaultDatabase* store, QWidget* page) { runRecordRegister(kCollateralPledgeRegister, store, page); },
        "the register did not open over its tickets",
        "pledge register opened over %d tickets in custody: %.2f ms (median; the first %.2f ms); "
        "getCollateralPledgeTickets: %.3f ms\n",
        "pledge_register_rowaction_fill_vs_getter");
}
