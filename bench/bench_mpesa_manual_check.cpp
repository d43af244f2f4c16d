// Confirming a manual M-Pesa payment, the duplicate-code check included, on a store of 100,000
// documents against one of 1,000: the check goes through the keyed-hash index of payment
// references, so its cost must not grow with the history.
#include "BenchTiming.h"
#include "PaymentReferenceStore.h"

#include "dialogs/pos/MpesaManualDialog.h"

#include <QApplication>
#include <QLineEdit>

#include <cstdio>
#include <memory>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// Median microseconds of one confirmation of a new code: the code typed, validated, looked up among
// the stored references and the dialog accepted.
double medianConfirmUs(VaultDatabase* db)
{
    MpesaManualDialog dialog(db, nullptr, 1250, QStringLiteral("KES"), false, QStringLiteral("0712 345 678"));
    auto* code = dialog.findChild<QLineEdit*>(QStringLiteral("MpesaManualCode"));
    int n = 0;
    bool allAccepted = true;
    const double us = medianUsPerCall(15, 200, [&] {
        code->setText(QStringLiteral("SN%1K2M9").arg(++n, 6, 10, QChar('0')));
        dialog.setResult(QDialog::Rejected);
        dialog.confirm();
        allAccepted = allAccepted && dialog.result() == QDialog::Accepted;
    });
    return allAccepted ? us : 0;
}

} // namespace

int zuvenika_bench_mpesa_manual_check_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    double us[2] = {0, 0};
    const qint64 sizes[2] = {100000, 1000};
    for (int s = 0; s < 2; ++s) {
        QString error;
        auto db = benchStoreWithPaymentReferences(
            s == 0 ? QStringLiteral("mpesa_manual_big") : QStringLiteral("mpesa_manual_small"), sizes[s], &error);
        us[s] = db ? medianConfirmUs(db.get()) : 0;
        if (us[s] <= 0) {
            std::printf("confirmation failed: %s\n", qPrintable(error));
            return 1;
        }
    }
    std::printf("manual M-Pesa confirmation with 100,000 documents: %.1f us (median); with 1,000: %.1f us\n", us[0],
                us[1]);
    std::printf("ratio mpesa_manual_check = %.2f (target <= 2)\n", us[0] / us[1]);
    return 0;
}
