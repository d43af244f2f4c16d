#pragma once

// A loopback stand-in of Paystack through which the real M-Pesa prompt dialog takes a payment, for
// tests of the pages that open the dialog (the checkout, the split tender, documents):
//
//     MpesaPromptStandIn mpesa;
//     QVERIFY(mpesa.start(store, gateway));     // Paystack verified and active, pointed here
//     mpesa.payWith("QHX7Y2K9LM");              // or decline("Insufficient funds")
//     mpesa.answerNextPrompt();                 // the next dialog that shows sends and checks
//     page->promptMpesaAndCheckout();           // runs the dialog modally; it accepts
//
// The prompt is accepted as pending; each check then reports the payment paid with the receipt
// number given, for the amount and currency that were charged (or declined, and the dialog is
// then cancelled). Header only: it needs the dialogs layer, which the support library does not
// link; include it from a test program of the dialogs, pages or main window. The stand-in must
// outlive the dialogs it answers.

#include "LoopbackHttpServer.h"
#include "ModalDriver.h"

#include "dialogs/MpesaPromptDialog.h"
#include "services/integrations/DarajaMpesaConfig.h"
#include "services/integrations/IntegrationGateway.h"
#include "services/integrations/PaystackMpesaConfig.h"
#include "store/VaultCore.h"

#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace zuvenika::test {

class MpesaPromptStandIn
{
public:
    static inline const QString kSecret = QStringLiteral("sk_test_standin0123456789");

    // Starts the stand-in and makes it the business's Paystack route: keys stored as a passed
    // check leaves them (so the checkout's "verified" test passes), Paystack active, its address here.
    bool start(VaultCore& store, IntegrationGateway& gateway)
    {
        http.setHandler([this](const LoopbackHttpServer::Request& r) { return answer(r); });
        if (!http.listen())
            return false;
        PaystackMpesaConfig keys;
        keys.secretKey = kSecret;
        keys.verified = true;
        keys.verifiedHash = IntegrationGateway::computePaystackHash(keys);
        keys.verifiedSummary = QStringLiteral("Verified \u00B7 Paystack API connected (Test Mode)");
        gateway.savePaystackConfig(keys);
        gateway.setActiveMpesaProvider(QStringLiteral("paystack"));
        return store.setSecret(QStringLiteral("paystack_api_base_url"), http.baseUrl());
    }

    // The same as Safaricom Daraja, which asks whole units: its keys stored as checked, Daraja
    // active, its address here. A charge's "amount" reads in minor units as with Paystack.
    bool startDaraja(VaultCore& store, IntegrationGateway& gateway)
    {
        daraja = true;
        http.setHandler([this](const LoopbackHttpServer::Request& r) { return answer(r); });
        if (!http.listen())
            return false;
        DarajaMpesaConfig keys;
        keys.consumerKey = QStringLiteral("ck-standin");
        keys.consumerSecret = kSecret;
        keys.shortcode = QStringLiteral("174379");
        keys.passkey = QStringLiteral("bfb279f9aa9bdbcf");
        keys.verified = true;
        keys.verifiedHash = IntegrationGateway::computeDarajaHash(keys);
        gateway.saveDarajaConfig(keys);
        gateway.setActiveMpesaProvider(QStringLiteral("daraja"));
        return store.setSecret(QStringLiteral("daraja_live_base_url"), http.baseUrl());
    }

    // What the following checks answer.
    void payWith(const QString& receiptNumber)
    {
        declineMessage.clear();
        receipt = receiptNumber;
    }
    void decline(const QString& message = QStringLiteral("Insufficient funds"))
    {
        receipt.clear();
        declineMessage = message;
    }
    // The customer has not answered yet.
    void keepWaiting()
    {
        receipt.clear();
        declineMessage.clear();
    }

    // Arms the next M-Pesa prompt dialog that shows modally: it types phone (when given, or a sample
    // number when the field is empty), sends the prompt and checks every 20 ms until the dialog
    // closes; a declined payment cancels the dialog.
    void answerNextPrompt(const QString& phone = QString())
    {
        whenModalShows<MpesaPromptDialog>([phone](MpesaPromptDialog* dialog) { drive(dialog, phone); });
    }

    // Drives a prompt dialog that is showing as answerNextPrompt does, for a test that watches
    // for the dialog itself.
    static void drive(MpesaPromptDialog* dialog, const QString& phone = QString())
    {
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("MpesaPromptPhone"))) {
            if (!phone.isEmpty())
                edit->setText(phone);
            else if (edit->text().trimmed().isEmpty())
                edit->setText(QStringLiteral("0712 345 678"));
        }
        dialog->sendPromptNow();
        auto* ticker = new QTimer(dialog);
        ticker->setInterval(20);
        QPointer<MpesaPromptDialog> guard(dialog);
        QObject::connect(ticker, &QTimer::timeout, dialog, [guard]() {
            if (!guard)
                return;
            const auto* status = guard->findChild<QLabel*>(QStringLiteral("MpesaPromptStatus"));
            if (status && status->text().startsWith(QLatin1String("M-Pesa payment cancelled")))
                guard->reject();
            else
                guard->pollVerificationNow();
        });
        ticker->start();
    }

    LoopbackHttpServer& server() { return http; }
    int charges() const { return http.requestCount(daraja ? kDarajaPush : QStringLiteral("/charge")); }
    // The body of the last charge: "amount" in minor units, "currency", "reference", "mobile_money"
    // (Daraja's own body, with its whole-unit "Amount", gets "amount" added in minor units).
    QJsonObject lastCharge() const
    {
        const LoopbackHttpServer::Request* r = http.lastRequest(daraja ? kDarajaPush : QStringLiteral("/charge"));
        QJsonObject body = r ? r->json() : QJsonObject();
        if (daraja && r)
            body.insert(QStringLiteral("amount"), body.value(QStringLiteral("Amount")).toInteger() * 100);
        return body;
    }

private:
    static inline const QString kDarajaPush = QStringLiteral("/mpesa/stkpush/v1/processrequest");

    LoopbackHttpServer::Reply answerDaraja(const LoopbackHttpServer::Request& request)
    {
        using Reply = LoopbackHttpServer::Reply;
        if (request.path.startsWith(QLatin1String("/oauth/v1/generate")))
            return Reply::json(200, {{"access_token", "tok-standin"}, {"expires_in", "3599"}});
        if (request.path == kDarajaPush) {
            ++darajaPushes;
            return Reply::json(200, {{"ResponseCode", "0"},
                                     {"CheckoutRequestID", QStringLiteral("ws_CO_%1").arg(darajaPushes)},
                                     {"CustomerMessage", "Success. Request accepted for processing"}});
        }
        if (request.path == QLatin1String("/mpesa/stkpushquery/v1/query")) {
            if (!declineMessage.isEmpty())
                return Reply::json(200, {{"ResultCode", "1032"}, {"ResultDesc", declineMessage}});
            if (receipt.isEmpty())
                return Reply::json(500, {{"errorCode", "500.001.1001"}, {"errorMessage", "The transaction is being processed"}});
            return Reply::json(200, {{"ResultCode", "0"}, {"ResultDesc", "The service request is processed successfully."}});
        }
        return Reply::json(404, {{"errorMessage", "Not found"}});
    }

    LoopbackHttpServer::Reply answer(const LoopbackHttpServer::Request& request)
    {
        using Reply = LoopbackHttpServer::Reply;
        if (daraja)
            return answerDaraja(request);
        if (request.path == QLatin1String("/charge")) {
            const QJsonObject body = request.json();
            charged.insert(body.value(QStringLiteral("reference")).toString(), body);
            return Reply::json(200,
                               {{"status", true},
                                {"message", "Charge attempted"},
                                {"data",
                                 QJsonObject{{"reference", body.value(QStringLiteral("reference"))},
                                             {"status", "pay_offline"},
                                             {"display_text",
                                              "Please complete authorization on your "
                                              "mobile phone"}}}});
        }
        const QString prefix = QStringLiteral("/transaction/verify/");
        if (!request.path.startsWith(prefix))
            return Reply::json(404, {{"status", false}, {"message", "Not found"}});
        const QString reference = QUrl::fromPercentEncoding(request.path.mid(prefix.size()).toUtf8());
        const QJsonObject charge = charged.value(reference);
        if (charge.isEmpty())
            return Reply::json(404, {{"status", false}, {"message", "Transaction reference not found"}});
        if (!declineMessage.isEmpty())
            return Reply::json(
                200,
                {{"status", true},
                 {"data",
                  QJsonObject{{"status", "failed"}, {"reference", reference}, {"gateway_response", declineMessage}}}});
        if (receipt.isEmpty())
            return Reply::json(
                200, {{"status", true}, {"data", QJsonObject{{"status", "ongoing"}, {"reference", reference}}}});
        return Reply::json(200,
                           {{"status", true},
                            {"message", "Verification successful"},
                            {"data",
                             QJsonObject{{"status", "success"},
                                         {"reference", reference},
                                         {"receipt_number", receipt},
                                         {"amount", charge.value(QStringLiteral("amount"))},
                                         {"currency", charge.value(QStringLiteral("currency"))},
                                         {"channel", "mobile_money"},
                                         {"gateway_response", "Approved"}}}});
    }

    LoopbackHttpServer http;
    bool daraja = false;
    int darajaPushes = 0;
    QHash<QString, QJsonObject> charged;
    QString receipt = QStringLiteral("QHX7Y2K9LM");
    QString declineMessage;
};

} // namespace zuvenika::test
