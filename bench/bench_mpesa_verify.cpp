// Verifying a confirmed M-Pesa payment, the check that its code is on no other document included,
// on a store of 100,000 documents against one of 1,000. Paystack is a loopback stand-in that
// confirms every reference with a receipt number of its own; the look-up of the code goes through
// the keyed-hash index of payment references, so its cost must not grow with the history.
#include "BenchTiming.h"
#include "LoopbackHttpServer.h"
#include "PaymentReferenceStore.h"

#include "services/ApiClient.h"
#include "services/integrations/IntegrationGateway.h"
#include "services/integrations/MpesaVerifyResult.h"
#include "store/VaultDatabase.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonObject>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;
using zuvenika::test::LoopbackHttpServer;

namespace {

const QString kUsedCode = QStringLiteral("QB0007X7Y2K9");

// One check, run to its end: paid (and not refused) or not.
bool verifiedPaid(IntegrationGateway& gateway, const QString& reference)
{
    QEventLoop loop;
    bool paid = false;
    gateway.verifyPaystackTransaction(reference, 150, QStringLiteral("KES"), [&](const MpesaVerifyResult& r) {
        paid = r.paid && !r.refused;
        loop.quit();
    });
    loop.exec();
    return paid;
}

// One store with its Paystack stand-in and gateway, ready to verify payments.
class Rig
{
public:
    explicit Rig(VaultDatabase* db)
        : db(db)
        , api(db)
        , gateway(db, &api)
    {
    }

    bool start(QString* error)
    {
        paystack.setHandler([](const LoopbackHttpServer::Request& request) {
            // The receipt number comes from the reference, so each payment has a code of its own.
            const QString reference = request.path.section(u'/', -1);
            const QString receipt = reference == QLatin1String("USED") ? kUsedCode : QStringLiteral("QN") + reference;
            return LoopbackHttpServer::Reply::json(200,
                                                   {{"status", true},
                                                    {"data",
                                                     QJsonObject{{"status", "success"},
                                                                 {"receipt_number", receipt},
                                                                 {"amount", 15000},
                                                                 {"currency", "KES"},
                                                                 {"reference", reference}}}});
        });
        if (!paystack.listen()) {
            *error = QStringLiteral("the Paystack stand-in could not listen");
            return false;
        }
        db->setSecret(QStringLiteral("paystack_api_base_url"), paystack.baseUrl());
        PaystackMpesaConfig keys;
        keys.secretKey = QStringLiteral("sk_test_bench0123456789");
        gateway.savePaystackConfig(keys);
        if (verifiedPaid(gateway, QStringLiteral("USED"))) {
            *error = QStringLiteral("a code already recorded on a document was confirmed");
            return false;
        }
        return true;
    }

    // Microseconds per verification of `calls` new payments in a row; 0 when one was not confirmed.
    double usPerCall(int calls)
    {
        bool allPaid = true;
        const double us = medianUsPerCall(1, calls, [&] {
            allPaid = verifiedPaid(gateway, QStringLiteral("K%1M9").arg(++n, 6, 10, QChar('0'))) && allPaid;
        });
        return allPaid ? us : 0;
    }

private:
    VaultDatabase* db;
    LoopbackHttpServer paystack;
    ApiClient api;
    IntegrationGateway gateway;
    int n = 0;
};

} // namespace

int zuvenika_bench_mpesa_verify_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString error;
    auto big = benchStoreWithPaymentReferences(QStringLiteral("mpesa_verify_big"), 100000, &error);
    auto small = big ? benchStoreWithPaymentReferences(QStringLiteral("mpesa_verify_small"), 1000, &error) : nullptr;
    if (!small) {
        std::printf("store not prepared: %s\n", qPrintable(error));
        return 1;
    }
    Rig bigRig(big.get());
    Rig smallRig(small.get());
    if (!bigRig.start(&error) || !smallRig.start(&error)) {
        std::printf("verification failed: %s\n", qPrintable(error));
        return 1;
    }
    // Rounds alternate between the two stores, so a slower moment of the machine weighs on both.
    std::vector<double> bigUs, smallUs;
    for (int round = 0; round < 21; ++round) {
        bigUs.push_back(bigRig.usPerCall(40));
        smallUs.push_back(smallRig.usPerCall(40));
        if (bigUs.back() <= 0 || smallUs.back() <= 0) {
            std::printf("verification failed: a new payment was not confirmed\n");
            return 1;
        }
    }
    const double us[2] = {medianOf(bigUs), medianOf(smallUs)};
    std::printf("M-Pesa payment verification with 100,000 documents: %.1f us (median); with 1,000: %.1f us\n", us[0],
                us[1]);
    std::printf("ratio mpesa_verify = %.2f (target <= 2)\n", us[0] / us[1]);
    return 0;
}
