// Opening the bank deposit slip register over 10,000 stored slips and the default chart against
// the slips getter and the active accounts it offers from, on the same warm store, the two in turn
// in every round. The register describes only the rows a screen shows, so it may cost little more
// than the reads of what it lists.
#include "BenchData.h"
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"

#include "pages/accounting/registers/BankDepositSlipsDialog.h"
#include "store/VaultDatabase.h"
#include "store/families/ledgerops/BankDepositSlipRecord.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/LedgerAccount.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

using namespace zuvenika;

namespace {

// Times opening a modal register against reading the lists it draws on, in one process and on one
// seeded store. The store gets a signed-in owner, the default chart and all slips in a single
// write transaction, then is read back before anything is timed. Each opening blocks until a
// callback queued beforehand rejects the dialog, and that callback also counts the openings. The
// run fails if the count is off, so a register that never appeared can't pass as a fast one.
constexpr int kSlips = 10000;
int depositRegistersShown = 0;

// The remainders of i vary the rows. Slip 7 is BNK-DEP-0008 on account 1010 with reference
// KCB-TLR-4007, cash 15000 + 7 * 250 = 16750, no cheque and no notes, dated 2025-01-02 because 7 /
// 4 is 1.
BankDepositSlipRecord benchSlip(int i)
{
    BankDepositSlipRecord s;
    s.id = QStringLiteral("dep-%1").arg(i);
    s.deposit_number = QStringLiteral("BNK-DEP-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    s.bank_account_code = i % 4 == 0 ? QStringLiteral("1020") : QStringLiteral("1010");
    s.bank_account_name =
        i % 4 == 0 ? QStringLiteral("M-Pesa / Mobile Money Till") : QStringLiteral("Business Bank Account (Checking)");
    s.teller_or_agency_slip_ref = i % 5 == 0 ? QString() : QStringLiteral("KCB-TLR-%1").arg(4000 + i);
    s.deposited_by = QStringLiteral("Amina Wanjiru");
    // % and * bind equally from the left, so this is (i % 300) * 250 and cash runs from 15000 to
    // 89750.
    s.cash_amount = 15000 + i % 300 * 250;
    s.cheque_amount = i % 3 == 0 ? 12000 : 0;
    s.notes = i % 2 == 0 ? QStringLiteral("End-of-day register banking") : QString();
    s.journal_number = QStringLiteral("JRN-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    s.deposit_date = QDate(2025, 1, 1).addDays(i / 4).toString(Qt::ISODate);
    s.created_at = s.deposit_date + QStringLiteral("T17:30:00.000Z");
    return s;
}

// Opens the register and closes it as soon as its event loop runs.
double openDepositsUs(VaultDatabase& store, QWidget& page)
{
    // Queued before the register opens, because the call below returns only once the dialog is
    // closed. If no modal dialog is active when it fires, nothing is counted.
    QTimer::singleShot(0, &page, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++depositRegistersShown;
            d->reject();
        }
    });
    QElapsedTimer t;
    t.start();
    runRecordRegister(kBankDepositSlipsRegister, &store, &page);
    return double(t.nsecsElapsed()) / 1000.0;
}

} // namespace

int zuvenika_bench_deposit_register_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto store = bench::OperationsBench::freshStore(QStringLiteral("deposit_register"));
    if (!store
        || !bench::BenchData::signInOwner(*store, store->currentTenantId(), QStringLiteral("Bench Shop"),
                                          QStringLiteral("Bench Owner"))
        || !store->ensureDefaultChartOfAccounts(store->currentTenantId())) {
        std::printf("setup failed\n");
        return 1;
    }
    const FamilyCodec<BankDepositSlipRecord> codec{bankDepositSlipRecordFromJson, bankDepositSlipRecordToJson,
                                                   &BankDepositSlipRecord::id, &BankDepositSlipRecord::deposit_number};
    VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        FamilyList<BankDepositSlipRecord> slips(*store, FamilyRegistry::bankDepositSlips, codec, QString());
        for (int i = 0; i < kSlips; ++i)
            slips.insertFront(benchSlip(i));
        return slips.save(*store);
    });
    const QString tenant = store->currentTenantId();
    // The result of the write is not looked at above; this exact count is what catches a failed
    // save. An empty chart would leave the getter side with less to read, so it stops the run too.
    if (store->getBankDepositSlips(tenant).size() != std::size_t(kSlips)
        || store->getLedgerAccounts(tenant, true).isEmpty()) {
        std::printf("setup failed\n");
        return 1;
    }
    QWidget page;
    page.resize(1360, 800);
    openDepositsUs(*store, page); // warm, as after the first opening of the day
    std::size_t seen = 0;
    std::vector<double> registerUs, getterUs;
    for (int round = 0; round < 21; ++round) {
        registerUs.push_back(openDepositsUs(*store, page));
        // Both reads form one sample, since the register needs the slips and the accounts
        // together.
        getterUs.push_back(bench::medianUsPerCall(1, 1, [&] {
            // The sum is printed at the end, so the reads have a visible use. It grows over all 21
            // rounds, so slips alone add 210,000.
            seen += store->getBankDepositSlips(tenant).size();
            seen += std::size_t(store->getLedgerAccounts(tenant, true).size());
        }));
    }
    // One warming opening plus 21 timed ones.
    if (depositRegistersShown != 22) {
        std::printf("the register opened %d times of 22\n", depositRegistersShown);
        return 1;
    }
    const double r = bench::medianOf(registerUs) / 1000.0, g = bench::medianOf(getterUs) / 1000.0;
    std::printf("deposit slip register opened over %d slips: %.2f ms (median); getBankDepositSlips + "
                "getLedgerAccounts: %.3f ms (%zu read)\n",
                kSlips, r, g, seen);
    std::printf("ratio deposit_register_10000 = %.2f (target <= 3)\n", r / g);
    return 0;
}
