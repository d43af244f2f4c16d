// Opening the post-dated cheque register over 10,000 stored cheques against the cheques getter on
// the same warm list, the two in turn in every round. The register describes only the rows a
// screen shows, so it may cost little more than the read of what it lists.
#include "BenchData.h"
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"

#include "pages/accounting/registers/PostDatedChequesDialog.h"
#include "store/VaultDatabase.h"
#include "store/families/finance/PostDatedChequeRecord.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

using namespace zuvenika;

namespace {

// Fills a fresh store with generated cheques, then times a full opening and closing of the
// register against a plain read of the same list. openChequesUs sets a timer that closes the
// dialog from inside its own event loop and counts it in chequeRegistersShown. The main function
// opens the register once untimed, takes 21 rounds of both timings, and prints the ratio only if
// that count proves that every opening showed a dialog.
constexpr int kCheques = 10000;
int chequeRegistersShown = 0;

// Direction turns over every 3 cheques and status every 4, so all eight pairs occur within 12.
// Cheque 6 is outgoing and cleared, matures on 7 January 2026, is for 2,500 + 6 x 50 = 2,800 and,
// being cleared, carries a linked document number.
PostDatedChequeRecord benchCheque(int i)
{
    static const char* const statuses[] = {"pending", "banked", "cleared", "bounced"};
    PostDatedChequeRecord c;
    c.id = QStringLiteral("pdc-%1").arg(i);
    c.pdc_number = QStringLiteral("PDC-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    c.direction = i % 3 == 0 ? QStringLiteral("outgoing_supplier") : QStringLiteral("incoming_customer");
    c.party_name = QStringLiteral("Customer %1 Hardware & Supplies").arg(i);
    c.bank_name = QStringLiteral("KCB Bank Kenya");
    c.cheque_number = QStringLiteral("%1").arg(4000 + i, 6, 10, QLatin1Char('0'));
    c.maturity_date = QDate(2026, 1, 1).addDays(i % 120).toString(Qt::ISODate);
    c.amount = 2500 + i % 700 * 50;
    c.status = QString::fromLatin1(statuses[i % 4]);
    if (c.status == QLatin1String("cleared"))
        c.linked_doc_number = QStringLiteral("RCP-202603-%1").arg(i, 4, 10, QLatin1Char('0'));
    c.created_at = c.updated_at = QStringLiteral("2026-01-05T09:00:00.000Z");
    return c;
}

// Opens the register and closes it as soon as its event loop runs.
double openChequesUs(VaultDatabase& store, QWidget& page)
{
    // Must be set before the register is opened, because that call returns only once the dialog is
    // closed.
    QTimer::singleShot(0, &page, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++chequeRegistersShown;
            d->reject();
        }
    });
    QElapsedTimer t;
    t.start();
    runRecordRegister(kPostDatedChequesRegister, &store, &page);
    return double(t.nsecsElapsed()) / 1000.0;
}

} // namespace

int zuvenika_bench_cheque_register_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto store = bench::OperationsBench::freshStore(QStringLiteral("cheque_register"));
    if (!store
        || !bench::BenchData::signInOwner(*store, store->currentTenantId(), QStringLiteral("Bench Shop"),
                                          QStringLiteral("Bench Owner"))) {
        std::printf("setup failed\n");
        return 1;
    }
    const FamilyCodec<PostDatedChequeRecord> codec{postDatedChequeFromJson, postDatedChequeToJson,
                                                   &PostDatedChequeRecord::id, &PostDatedChequeRecord::pdc_number};
    // All the cheques are put in the list in memory and saved once, within one transaction. Each
    // goes to the front, so the last one made heads the list.
    VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        FamilyList<PostDatedChequeRecord> cheques(*store, FamilyRegistry::postDatedCheques, codec, QString());
        for (int i = 0; i < kCheques; ++i)
            cheques.insertFront(benchCheque(i));
        return cheques.save(*store);
    });
    // The result of the transaction is not looked at above; a failed save shows up here as a wrong
    // count.
    if (store->getPostDatedCheques(QString()).size() != std::size_t(kCheques)) {
        std::printf("setup failed\n");
        return 1;
    }
    QWidget page;
    page.resize(1360, 800);
    openChequesUs(*store, page); // warm, as after the first opening of the day
    std::size_t seen = 0;
    std::vector<double> registerUs, getterUs;
    for (int round = 0; round < 21; ++round) {
        registerUs.push_back(openChequesUs(*store, page));
        getterUs.push_back(bench::medianUsPerCall(1, 1, [&] { seen += store->getPostDatedCheques(QString()).size(); }));
    }
    // One warm opening and 21 timed ones make 22. A register that returned without showing a
    // dialog would give very short times and a flattering ratio, so a different count ends the
    // run.
    if (chequeRegistersShown != 22) {
        std::printf("the register opened %d times of 22\n", chequeRegistersShown);
        return 1;
    }
    // Microseconds become milliseconds for the printed line; the ratio is the same in either unit.
    const double r = bench::medianOf(registerUs) / 1000.0, g = bench::medianOf(getterUs) / 1000.0;
    std::printf("cheque register opened over %d cheques: %.2f ms (median); getPostDatedCheques: %.3f ms (%zu read)\n",
                kCheques, r, g, seen);
    std::printf("ratio cheque_register_10000 = %.2f (target <= 3)\n", r / g);
    return 0;
}
