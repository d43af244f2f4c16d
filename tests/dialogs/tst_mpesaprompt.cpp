// The M-Pesa prompt dialog driven offscreen against a loopback Paystack (and Daraja): sending,
// waiting with at most 40 timed checks, confirmed (no cancelling any more), declined, refused
// payments, a new prompt only after the earlier one is settled, a code typed in from the SMS,
// closing while a prompt may still be paid, and the dialog as a cashier sees it. Tests call
// pollVerificationNow instead of waiting for the 3 s timer.
#include "ModalDriver.h"
#include "MpesaPromptStandIn.h"
#include "ShotsOut.h"
#include "TempStore.h"
#include "TestRegistry.h"

#include "dialogs/MpesaPromptDialog.h"
#include "services/ApiClient.h"
#include "services/integrations/IntegrationGateway.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/settings/TenantConfig.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QInputDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;

const QString kReceipt = QStringLiteral("QHX7Y2K9LM");
const QString kDeclinedText = QStringLiteral("Customer cancelled the M-Pesa prompt or had insufficient funds. Sale has "
                                             "NOT been completed.");

// Found by object name, so a renamed label in the dialog breaks the status checks throughout these
// tests.
QString statusOf(const MpesaPromptDialog& d)
{
    return d.findChild<QLabel*>("MpesaPromptStatus")->text();
}
// The colour in the style sheet tells a prompt that went out (#059669) from a failed or declined
// one (#DC2626).
QString statusStyleOf(const MpesaPromptDialog& d)
{
    return d.findChild<QLabel*>("MpesaPromptStatus")->styleSheet();
}
// Looks inside the card first, so a "Muted" label elsewhere in the dialog is not taken for the
// detail line.
QString detailOf(const MpesaPromptDialog& d)
{
    const auto* card = d.findChild<QFrame*>("Card");
    return card->findChild<QLabel*>("Muted")->text();
}
// Returns null when the dialog has no button of that name; the callers use the result unchecked.
QPushButton* button(const MpesaPromptDialog& d, const char* name)
{
    return d.findChild<QPushButton*>(name);
}
// Knows the poll timer by its 3000 ms interval. Only direct children are searched, which leaves
// out timers inside nested widgets. A changed interval makes this return null and the timer checks
// must change with it.
QTimer* pollTimerOf(const MpesaPromptDialog& d)
{
    for (QTimer* t : d.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (t->interval() == 3000)
            return t;
    }
    return nullptr;
}
// The toast over the dialog: its title and detail (the toast's own text colours tell them apart).
QStringList toastOf(const QWidget& w)
{
    QStringList texts;
    // The search starts at the top-level window rather than at the widget passed in, and hidden
    // toasts are skipped so that an earlier message is not read as a new one.
    for (QFrame* toast : w.window()->findChildren<QFrame*>("FloatingToastCard")) {
        if (!toast->isVisible())
            continue;
        // Texts are kept in the order the labels are found; callers take index 0 as the title and
        // index 1 as the detail. Other labels on the toast are left out.
        for (QLabel* l : toast->findChildren<QLabel*>()) {
            if (l->styleSheet().contains("#F8FAFC") || l->styleSheet().contains("#94A3B8"))
                texts << l->text();
        }
    }
    return texts;
}

// What the closing warning said, once it has been answered.
struct CloseWarning
{
    // Stays false both when no box came and when the box that came has another object name.
    bool seen = false;
    QString title, text;
    bool noWasDefault = false;
};
// Arm this before the action that closes the dialog: that action waits in the box until the
// callback clicks the answer. The callback writes through noted, so the struct must live until
// then.
void answerCloseWarning(QMessageBox::StandardButton answer, CloseWarning* noted)
{
    whenModalShows<QMessageBox>([answer, noted](QMessageBox* box) {
        noted->seen = box->objectName() == QLatin1String("MpesaPromptCloseWarning");
        noted->title = box->windowTitle();
        noted->text = box->text();
        // The box is read before the click, because the click ends it. The default button matters
        // since a stray Enter would press it.
        noted->noWasDefault = box->defaultButton() == box->button(QMessageBox::No);
        box->button(answer)->click();
    });
}

// Types the answer into the manual-code box once it is up (nothing: cancels it); noted says whether it came.
void answerCodeBox(const std::optional<QString>& answer, bool* noted)
{
    // noted is set before the answer is given, so it records that the box appeared even when it is
    // then cancelled.
    whenModalShows<QInputDialog>([answer, noted](QInputDialog* box) {
        *noted = true;
        // No value cancels the box, while an empty or blank string is entered and accepted. The
        // two take different paths through the dialog.
        if (!answer) {
            box->reject();
            return;
        }
        box->setTextValue(*answer);
        box->accept();
    });
}

} // namespace

// The members form a chain: the client points to the store, the gateway to the store and the
// client, and each dialog to the gateway. init() builds them in that order, so a test starts with
// no earlier requests or sales.
class TstMpesaPrompt : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> temp;
    // Holds a plain pointer to the store inside temp, so it must be released before temp.
    std::unique_ptr<ApiClient> api;
    std::unique_ptr<IntegrationGateway> gateway;
    std::unique_ptr<MpesaPromptStandIn> mpesa;
    // Never reset: the slots run on one object, so the count goes on from test to test although
    // each test has a new store.
    int documentsStored = 0;

    // Builds and shows a dialog with the usual customer and amount. A null through means the
    // shared gateway, so a test that wants a dialog with no gateway has to construct it directly.
    std::unique_ptr<MpesaPromptDialog> dialog(double amount = 1250, const QString& currency = QStringLiteral("KES"),
                                              const QString& phone = QStringLiteral("0712 345 678"),
                                              IntegrationGateway* through = nullptr)
    {
        auto d = std::make_unique<MpesaPromptDialog>(&temp->whole(), through ? through : gateway.get(), amount,
                                                     currency, phone, QStringLiteral("amina@duka.example"),
                                                     QStringLiteral("POS Checkout — Mama Mboga Stores"));
        d->show();
        return d;
    }
    // Sends the prompt and waits for the stand-in's answer to show.
    bool promptSent(MpesaPromptDialog& d)
    {
        // Waits for the status to leave "Sending" rather than for the success text, so a refused
        // prompt returns false at once instead of after the full 5 seconds.
        d.sendPromptNow();
        return QTest::qWaitFor([&] { return statusOf(d) != QLatin1String("Sending M-Pesa STK Push..."); }, 5000)
            && statusOf(d) == QLatin1String("Prompt Sent! Waiting for Customer M-Pesa PIN...");
    }
    QString referenceOf() const { return mpesa->lastCharge().value("reference").toString(); }
    // Counts lookups by their path over all requests so far. Charges are not included, nor are
    // Daraja status queries, which use another path.
    int checks() const
    {
        int n = 0;
        for (const auto& r : mpesa->server().requests())
            n += r.path.startsWith("/transaction/verify/") ? 1 : 0;
        return n;
    }
    // Stores a receipt whose metadata carries the payment reference, which is how a payment counts
    // as already used by another sale. number must not be null; it receives the document number,
    // which the refusal is expected to name.
    bool storeSale(const QString& reference, QString* number)
    {
        FinancialDocument doc;
        doc.id = VaultCore::newUuid();
        doc.tenant_id = temp->store().currentTenantId();
        doc.doc_type = QStringLiteral("receipt");
        // The counter is padded to four digits: the first sale stored is RCP-202603-0001, the
        // tenth RCP-202603-0010.
        doc.doc_number = *number = QStringLiteral("RCP-202603-%1").arg(++documentsStored, 4, 10, QChar('0'));
        doc.metadata = QJsonDocument(QJsonObject{{"payment_reference", reference}}).toJson(QJsonDocument::Compact);
        return temp->store().saveDocument(doc, false);
    }

private slots:
    // Done once for the whole run, before any test builds a dialog.
    void initTestCase() { IconFont::init(); }
    void init()
    {
        // The store comes first because everything after it is given its address.
        temp = std::make_unique<TempStore>();
        QVERIFY(temp->open());
        TenantConfig tenant = temp->store().tenantConfig();
        tenant.name = QStringLiteral("Mama Mboga Stores");
        QVERIFY(temp->store().saveTenantConfig(tenant));
        api = std::make_unique<ApiClient>(&temp->store());
        gateway = std::make_unique<IntegrationGateway>(&temp->store(), api.get());
        mpesa = std::make_unique<MpesaPromptStandIn>();
        // Needs the open store and the gateway, both of which exist by now.
        QVERIFY(mpesa->start(temp->store(), *gateway));
        // Lookups answer "still open" until a test calls payWith() or decline() or sets its own
        // reply, so no prompt settles by accident.
        mpesa->keepWaiting();
    }
    void cleanup()
    {
        // Nothing left modal or armed for the next test.
        QTest::qWait(30);
        // Released from the user to the used: the gateway points to the client and the store, so
        // it goes first and the store goes last.
        gateway.reset();
        mpesa.reset();
        api.reset();
        temp.reset();
    }

    void builtAsACashierSeesIt_data()
    {
        QTest::addColumn<bool>("withGateway");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("amount");
        QTest::newRow("Paystack") << true << "KES"
                                  << "M-Pesa STK Push (Paystack M-Pesa STK)"
                                  << "KES 1,250.00";
        // An empty currency is shown as KES, not as a bare number.
        QTest::newRow("no currency shows KES") << true << ""
                                               << "M-Pesa STK Push (Paystack M-Pesa STK)"
                                               << "KES 1,250.00";
        // Without a gateway the title names no provider, and the given currency is kept.
        QTest::newRow("no gateway") << false << "UGX"
                                    << "M-Pesa STK Push Payment"
                                    << "UGX 1,250.00";
    }
    void builtAsACashierSeesIt()
    {
        QFETCH(bool, withGateway);
        QFETCH(QString, currency);
        QFETCH(QString, title);
        QFETCH(QString, amount);
        // Constructed directly, because dialog() would replace a null gateway with the shared one.
        // The phone has blanks at both ends to show that enteredPhone() trims them and keeps the
        // inner ones.
        MpesaPromptDialog d(&temp->whole(), withGateway ? gateway.get() : nullptr, 1250, currency, " 0712 345 678 ", "",
                            "POS Checkout — Mama Mboga Stores");
        QCOMPARE(d.windowTitle(), QStringLiteral("M-Pesa Payment Confirmation"));
        QVERIFY(d.isModal());
        // Capture autofill never writes into a payment dialog.
        QCOMPARE(d.property("zs_payment_dialog"), QVariant(true));
        // All label texts are gathered because the title is looked for by its words, not by an
        // object name.
        QStringList texts;
        for (QLabel* l : d.findChildren<QLabel*>())
            texts << l->text();
        QVERIFY2(texts.contains(title), qPrintable(texts.join(" | ")));
        QCOMPARE(d.findChild<QLabel*>("MpesaPromptAmount")->text(), amount);
        QCOMPARE(statusOf(d), QStringLiteral("Ready to send STK prompt"));
        QCOMPARE(detailOf(d),
                 QStringLiteral("Enter the customer's phone number above and click Send M-Pesa Prompt. An "
                                "instant PIN prompt will pop up on their phone."));
        QCOMPARE(button(d, "AccentBtn")->text(), QStringLiteral("  Send M-Pesa Prompt to Phone"));
        // There is no prompt to look up before the first send, but a code from an SMS can be
        // entered from the start.
        QVERIFY(!button(d, "MpesaPromptCheck")->isEnabled());
        QVERIFY(button(d, "MpesaPromptManual")->isEnabled());
        QCOMPARE(d.enteredPhone(), QStringLiteral("0712 345 678"));
        QVERIFY(d.findChild<QLineEdit*>("MpesaPromptPhone")->placeholderText().startsWith("e.g. "));
        QVERIFY(!pollTimerOf(d)->isActive());
        QVERIFY(d.confirmedReference.isEmpty());
    }

    void promptWaitsThenConfirms()
    {
        // The blanks around the currency must not stop the payment from being accepted further
        // down.
        auto d = dialog(1250, " KES ");
        d->sendPromptNow();
        // Compared without waiting: this text is set inside sendPromptNow(), before any reply can
        // be read.
        QCOMPARE(statusOf(*d), QStringLiteral("Sending M-Pesa STK Push..."));
        QCOMPARE(detailOf(*d), QStringLiteral("Triggering mobile money PIN prompt on 0712 345 678..."));
        // Disabled while the charge is on its way, so a second click cannot send another.
        QVERIFY(!button(*d, "AccentBtn")->isEnabled());
        QVERIFY(QTest::qWaitFor([&] { return statusOf(*d).startsWith("Prompt Sent!"); }, 5000));
        const QString ref = referenceOf();
        // The charge is in hundredths: KES 1250 goes out as 1250 x 100 = 125000.
        QCOMPARE(mpesa->lastCharge().value("amount").toInteger(), 125000);
        QCOMPARE(detailOf(*d), "Please complete authorization on your mobile phone (Ref: " + ref + ")");
        QVERIFY(statusStyleOf(*d).contains("#059669"));
        QVERIFY(button(*d, "MpesaPromptCheck")->isEnabled());
        QCOMPARE(button(*d, "AccentBtn")->text(), QStringLiteral("  Resend Prompt to Phone"));
        QVERIFY(pollTimerOf(*d)->isActive());
        // From here the reference counts as one that may still be paid, until a final answer
        // removes it.
        QCOMPARE(d->pendingReferences(), QStringList{ref});

        d->pollVerificationNow();
        // The check number goes up as soon as the call is made; the request itself is waited for
        // on the next line.
        QCOMPARE(detailOf(*d), "Waiting for customer confirmation on M-Pesa... (check #1 \u00B7 Ref: " + ref + ")");
        QVERIFY(QTest::qWaitFor([&] { return checks() == 1; }, 5000));
        // The server having seen the request does not mean the dialog has read the answer, so it
        // gets a moment before "nothing changed" is tested.
        QTest::qWait(50);
        QVERIFY(statusOf(*d).startsWith("Prompt Sent!")); // still open: nothing changes

        mpesa->payWith(kReceipt);
        d->pollVerificationNow();
        QVERIFY(QTest::qWaitFor([&] { return statusOf(*d).startsWith("M-Pesa Payment Confirmed!"); }, 5000));
        QCOMPARE(statusOf(*d), "M-Pesa Payment Confirmed! (" + kReceipt + ")");
        QCOMPARE(detailOf(*d), QStringLiteral("Completing sale automatically..."));
        QVERIFY(!pollTimerOf(*d)->isActive());
        // A confirmed payment can no longer be cancelled: not by the button, Escape or the window.
        QVERIFY(!button(*d, "MpesaPromptCancel")->isEnabled());
        // These calls must come straight after the confirmation, in the short time before the
        // dialog accepts itself. If one of them got through, the result would be Rejected for a
        // payment already taken.
        d->reject();
        QTest::keyClick(d.get(), Qt::Key_Escape);
        d->close();
        QVERIFY(d->isVisible());
        // The dialog closes itself after showing the confirmation; nobody clicks here.
        QVERIFY(QTest::qWaitFor([&] { return d->result() == QDialog::Accepted && !d->isVisible(); }, 2000));
        QCOMPARE(d->confirmedReference, kReceipt);
        QVERIFY(d->confirmedByProvider());
        QCOMPARE(d->requestedAmount(), 1250.0);
        QVERIFY(d->pendingReferences().isEmpty());
    }

    void paidAtOnceAcceptsAtOnce()
    {
        // The charge reply itself already says "success", so there is nothing left to wait for.
        mpesa->server().setReply(
            "/charge",
            Reply::json(200, {{"status", true}, {"data", QJsonObject{{"status", "success"}, {"reference", "PSK-9"}}}}));
        auto d = dialog();
        d->sendPromptNow();
        QVERIFY(QTest::qWaitFor([&] { return d->result() == QDialog::Accepted; }, 5000));
        QCOMPARE(d->confirmedReference, QStringLiteral("PSK-9"));
        QVERIFY(d->confirmedByProvider());
        // No lookup may follow, as the charge answer was final.
        QCOMPARE(checks(), 0);
    }

    void paidWithoutReceiptConfirmsTheReference()
    {
        auto d = dialog();
        QVERIFY(promptSent(*d));
        const QString ref = referenceOf();
        // The answer says paid but has no receipt number, so the prompt's own reference has to
        // stand in as the confirmed one.
        mpesa->server().setReply("/transaction/verify/" + ref,
                                 Reply::json(200, {{"status", true}, {"data", QJsonObject{{"status", "success"}}}}));
        d->pollVerificationNow();
        QVERIFY(QTest::qWaitFor([&] { return d->result() == QDialog::Accepted; }, 5000));
        QCOMPARE(d->confirmedReference, ref);
    }

    // While the timer runs, at most 40 checks per prompt (ticks and clicks together); the call
    // after the 40th stops the timer without checking; a click after that checks again.
    void atMostFortyTimedChecks()
    {
        auto d = dialog();
        QVERIFY(promptSent(*d));
        const QString ref = referenceOf();
        // The calls run without returning to the event loop, so the counter reaches 40 before any
        // answer is read. The 40 requests are then waited for.
        for (int i = 0; i < 40; ++i)
            d->pollVerificationNow();
        QCOMPARE(detailOf(*d), "Waiting for customer confirmation on M-Pesa... (check #40 \u00B7 Ref: " + ref + ")");
        QVERIFY(QTest::qWaitFor([&] { return checks() == 40; }, 10000));
        QVERIFY(pollTimerOf(*d)->isActive());

        // The 41st call raises the counter but sends nothing: it stops the timer and shows what
        // the cashier can do next.
        d->pollVerificationNow();
        QVERIFY(!pollTimerOf(*d)->isActive());
        QCOMPARE(statusOf(*d), QStringLiteral("Still awaiting M-Pesa PIN confirmation"));
        QCOMPARE(detailOf(*d),
                 QStringLiteral("Click 'Check Status Now' once the customer enters their PIN, or enter "
                                "their M-Pesa SMS code manually."));
        QTest::qWait(100);
        QCOMPARE(checks(), 40);

        button(*d, "MpesaPromptCheck")->click();
        // Shows #42 although it is only the 41st request, because the call that stopped the timer
        // was counted too.
        QCOMPARE(detailOf(*d), "Waiting for customer confirmation on M-Pesa... (check #42 \u00B7 Ref: " + ref + ")");
        QVERIFY(QTest::qWaitFor([&] { return checks() == 41; }, 5000));

        // Past the time-out a new prompt goes out once the earlier one is looked up and still
        // unpaid, also after a new prompt failed meanwhile; the count starts again, and every
        // prompt that may still be paid is handed back on closing.
        mpesa->server().setReply("/charge", Reply::json(400, {{"status", false}, {"message", "Try later"}}));
        // Sending again first looks up the earlier prompt, which is request 42. That one is still
        // unpaid, so charge 2 goes out and is refused.
        d->sendPromptNow();
        QVERIFY(QTest::qWaitFor([&] { return statusOf(*d) == QLatin1String("Could not send M-Pesa prompt"); }, 5000));
        QCOMPARE(checks(), 42);
        QCOMPARE(mpesa->charges(), 2);
        mpesa->server().setReply(
            "/charge",
            Reply::json(
                200, {{"status", true}, {"data", QJsonObject{{"reference", "PSK-THIRD"}, {"status", "pay_offline"}}}}));
        // The refused charge must not make the dialog forget the first prompt: it is looked up
        // again as request 43 before charge 3.
        d->sendPromptNow();
        QVERIFY(QTest::qWaitFor([&] { return statusOf(*d).startsWith("Prompt Sent!"); }, 5000));
        QCOMPARE(checks(), 43);
        QCOMPARE(mpesa->charges(), 3);
        const QList<LoopbackHttpServer::Request>& all = mpesa->server().requests();
        // The charge is the last request and the lookup must be the one just before it.
        QCOMPARE(all.at(all.size() - 2).path, "/transaction/verify/" + ref); // looked up before the charge
        d->pollVerificationNow();
        QCOMPARE(detailOf(*d),
                 QStringLiteral("Waiting for customer confirmation on M-Pesa... (check #1 \u00B7 Ref: "
                                "PSK-THIRD)"));
        // Two references remain, the first prompt's and the third's. The refused second one left
        // none, as no customer was asked to pay it.
        QCOMPARE(d->pendingReferences(), (QStringList{ref, "PSK-THIRD"}));
    }

    // A new prompt while the earlier one may still be paid: the earlier one is looked up first,
    // and only a final answer lets a second charge go out.
    void resendWhileWaitingLooksUpTheEarlierPrompt_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<int>("charges");
        QTest::newRow("still open: no second charge") << "open" << 1;
        QTest::newRow("declined: a new prompt") << "declined" << 2;
        QTest::newRow("paid meanwhile: confirmed, no second charge") << "paid" << 1;
    }
    void resendWhileWaitingLooksUpTheEarlierPrompt()
    {
        QFETCH(QString, earlier);
        QFETCH(int, charges);
        auto d = dialog();
        QVERIFY(promptSent(*d));
        // The provider's answer is set before the resend, so the lookup that the resend makes is
        // the first to see it. "open" keeps the answer set in init().
        if (earlier == "declined")
            mpesa->decline();
        else if (earlier == "paid")
            mpesa->payWith(kReceipt);
        d->sendPromptNow();
        // Set at once, before the lookup is answered, and the send button is off for that time.
        QCOMPARE(statusOf(*d), QStringLiteral("Checking the earlier M-Pesa prompt..."));
        QVERIFY(!button(*d, "AccentBtn")->isEnabled());
        QVERIFY(QTest::qWaitFor([&] { return checks() == 1; }, 5000));
        // The check's answer read (and, declined, the new prompt sent), however long a loaded
        // machine takes; then time for a wrong second charge to show.
        const QString checking = QStringLiteral("Checking the earlier M-Pesa prompt...");
        // Waits on both the status and the charge count, since in the declined case the dialog
        // passes through the lookup's answer before the new charge reaches the server.
        QVERIFY(QTest::qWaitFor([&] {
            return (statusOf(*d) != checking || d->result() == QDialog::Accepted) && mpesa->charges() >= charges;
        }, 10000));
        QTest::qWait(150);
        QCOMPARE(mpesa->charges(), charges);
        if (earlier == "open") {
            QCOMPARE(statusOf(*d), QStringLiteral("Earlier M-Pesa prompt still open"));
            // The cashier is told which prompt is still open, and the timer keeps checking it.
            QVERIFY(detailOf(*d).contains(referenceOf()));
            QVERIFY(button(*d, "AccentBtn")->isEnabled());
            QVERIFY(pollTimerOf(*d)->isActive());
        } else if (earlier == "paid") {
            QVERIFY(QTest::qWaitFor([&] { return d->result() == QDialog::Accepted; }, 2000));
            QCOMPARE(d->confirmedReference, kReceipt);
        } else {
            QVERIFY(QTest::qWaitFor([&] { return statusOf(*d).startsWith("Prompt Sent!"); }, 5000));
            // The declined reference is dropped, so only the new prompt's is left.
            QCOMPARE(d->pendingReferences(), QStringList{referenceOf()});
        }
    }

    void declinedShowsWhy_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("detail");
        QTest::newRow("provider's message") << "Insufficient funds"
                                            << "Insufficient funds";
        // With no message from the provider the dialog shows its own text, which also says that
        // the sale was not completed.
        QTest::newRow("no message") << "" << kDeclinedText;
    }
    void declinedShowsWhy()
    {
        QFETCH(QString, message);
        QFETCH(QString, detail);
        auto d = dialog();
        QVERIFY(promptSent(*d));
        // The reply is written out here so that gateway_response can be missing altogether in the
        // row without a message.
        mpesa->server().setReply(
            "/transaction/verify/" + referenceOf(),
            Reply::json(200,
                        {{"status", true},
                         {"data",
                          message.isEmpty() ? QJsonObject{{"status", "failed"}}
                                            : QJsonObject{{"status", "failed"}, {"gateway_response", message}}}}));
        d->pollVerificationNow();
        QVERIFY(QTest::qWaitFor([&] { return statusOf(*d) == QLatin1String("M-Pesa payment cancelled or declined"); },
                                5000));
        QCOMPARE(detailOf(*d), detail);
        QVERIFY(statusStyleOf(*d).contains("#DC2626"));
        QVERIFY(!pollTimerOf(*d)->isActive());
        QCOMPARE(button(*d, "AccentBtn")->text(), QStringLiteral("  Resend Prompt to Phone"));
        // A declined prompt is final, so its reference is not handed to the caller as one that may
        // still be paid.
        QVERIFY(d->pendingReferences().isEmpty());
        // Nothing may still be paid: closing asks nothing.
        d->reject();
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QVERIFY(d->confirmedReference.isEmpty());
    }

    // A payment for another amount, or one already recorded on another sale, does not pay this one.
    void refusedPaymentIsNotConfirmed_data()
    {
        QTest::addColumn<QString>("why");
        QTest::newRow("less than asked") << "amount";
        QTest::newRow("recorded on another sale") << "reused";
    }
    void refusedPaymentIsNotConfirmed()
    {
        QFETCH(QString, why);
        QString number;
        auto d = dialog();
        QVERIFY(promptSent(*d));
        if (why == "amount") {
            // 100000 hundredths is KES 1000, while the dialog asked for KES 1250. The answer says
            // "success", so only comparing the amounts can refuse it.
            mpesa->server().setReply("/transaction/verify/" + referenceOf(),
                                     Reply::json(200,
                                                 {{"status", true},
                                                  {"data",
                                                   QJsonObject{{"status", "success"},
                                                               {"receipt_number", kReceipt},
                                                               {"amount", 100000},
                                                               {"currency", "KES"}}}}));
        } else {
            // The other sale is stored before the lookup, so the receipt is already taken when the
            // answer arrives.
            QVERIFY(storeSale(kReceipt, &number));
            mpesa->payWith(kReceipt);
        }
        d->pollVerificationNow();
        QVERIFY(QTest::qWaitFor([&] { return statusOf(*d) == QLatin1String("M-Pesa payment not accepted"); }, 5000));
        // Each refusal has to say why: the amount that was asked for, or the number of the sale
        // that already has this payment.
        QVERIFY2(detailOf(*d).contains(why == "amount" ? QStringLiteral("not the KES 1250.00 asked for") : number),
                 qPrintable(detailOf(*d)));
        QVERIFY(!pollTimerOf(*d)->isActive());
        // The dialog stays open so the cashier can read the reason, and no reference is set that a
        // caller could record.
        QVERIFY(d->isVisible());
        QVERIFY(d->confirmedReference.isEmpty());
    }

    void failedPromptOffersRetry_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("detail");
        // The provider's message is shown with the HTTP status added after it.
        QTest::newRow("refused by Paystack")
            << "0712 345 678" << Reply::json(400, {{"status", false}, {"message", "Invalid phone number"}})
            << "Invalid phone number (HTTP 400)";
        // The number has only seven digits. The error is the dialog's own text for the phone
        // field, and the empty reply just fills the column.
        QTest::newRow("bad phone, nothing sent")
            << "0712 345" << Reply::empty() << "Enter a valid customer M-Pesa phone number (e.g. 0712 345 678).";
    }
    void failedPromptOffersRetry()
    {
        QFETCH(QString, phone);
        QFETCH(Reply, reply);
        QFETCH(QString, detail);
        mpesa->server().setReply("/charge", reply);
        auto d = dialog(1250, "KES", phone);
        d->sendPromptNow();
        QVERIFY(QTest::qWaitFor([&] { return statusOf(*d) == QLatin1String("Could not send M-Pesa prompt"); }, 5000));
        QCOMPARE(detailOf(*d), detail);
        QVERIFY(statusStyleOf(*d).contains("#DC2626"));
        QCOMPARE(button(*d, "AccentBtn")->text(), QStringLiteral("  Retry M-Pesa Prompt"));
        QVERIFY(button(*d, "AccentBtn")->isEnabled());
        // No prompt is open after a failure, so there is nothing to check and nothing to hand
        // back.
        QVERIFY(!button(*d, "MpesaPromptCheck")->isEnabled());
        QVERIFY(!pollTimerOf(*d)->isActive());
        QVERIFY(d->pendingReferences().isEmpty());
    }

    void codeTypedIn_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("answer"); // "-": the box is cancelled
        QTest::addColumn<QString>("confirmed");
        QTest::addColumn<QString>("toast"); // title of the warning, if any
        QTest::addColumn<bool>("boxShown");

        // Blanks are removed and letters raised: " sjk 84l92pq " becomes SJK84L92PQ.
        QTest::newRow("lower case with a space, stored normalised") << "0712 345 678"
                                                                    << " sjk 84l92pq "
                                                                    << "SJK84L92PQ"
                                                                    << "" << true;
        // A number without its leading 0 is accepted when it has nine digits and starts with 7.
        // The hyphen in the code is dropped like a blank.
        QTest::newRow("nine digits starting with 7") << "712345678"
                                                     << "QHX7-Y2K9LM"
                                                     << "QHX7Y2K9LM"
                                                     << "" << true;
        // The phone is tested before the code, so the box never opens for a number that is too
        // short.
        QTest::newRow("eight digits") << "0712 3456"
                                      << ""
                                      << ""
                                      << "Customer Mobile Number Required" << false;
        QTest::newRow("nine digits starting with 8") << "812345678"
                                                     << ""
                                                     << ""
                                                     << "Customer Mobile Number Required" << false;
        // Long enough, but a code made of letters alone is refused.
        QTest::newRow("no digit") << "0712 345 678"
                                  << "ABCDEFGH"
                                  << ""
                                  << "Invalid M-Pesa Code" << true;
        QTest::newRow("five characters") << "0712 345 678"
                                         << "A1B2C"
                                         << ""
                                         << "Invalid M-Pesa Code" << true;
        // Unlike blanks and hyphens, a slash is not stripped, so it makes the code invalid.
        QTest::newRow("a slash") << "0712 345 678"
                                 << "QHX7/Y2K9"
                                 << ""
                                 << "Invalid M-Pesa Code" << true;
        QTest::newRow("cancelled") << "0712 345 678"
                                   << "-"
                                   << ""
                                   << "" << true;
        // A blank entry is treated like cancelling: no code and no warning.
        QTest::newRow("blank") << "0712 345 678"
                               << "   "
                               << ""
                               << "" << true;
        // Typed with a blank and in lower case, stored with a hyphen. Both come to QDUP4K7Z2M, so
        // the match has to be made on the normalised form and not on the text as stored.
        QTest::newRow("recorded on another sale") << "0712 345 678"
                                                  << "qdup 4k7z2m"
                                                  << ""
                                                  << "M-Pesa Code Already Used" << true;
    }
    void codeTypedIn()
    {
        QFETCH(QString, phone);
        QFETCH(QString, answer);
        QFETCH(QString, confirmed);
        QFETCH(QString, toast);
        QFETCH(bool, boxShown);
        QString number;
        // Stored for all rows, so the accepted codes also show that another sale's reference does
        // not block them.
        QVERIFY(storeSale("QDUP-4K7Z2M", &number));
        auto d = dialog(1250, "KES", phone);
        bool boxSeen = false;
        // Armed only for rows that expect the box, and before recordManualCode(), which waits in
        // it.
        if (boxShown)
            answerCodeBox(answer == "-" ? std::nullopt : std::optional<QString>(answer), &boxSeen);
        d->recordManualCode();
        QCOMPARE(boxSeen, boxShown);
        QCOMPARE(d->confirmedReference, confirmed);
        // Only an accepted code closes the dialog. After a refusal it stays visible, and its
        // result is still the initial Rejected.
        QCOMPARE(d->result(), int(confirmed.isEmpty() ? QDialog::Rejected : QDialog::Accepted));
        QCOMPARE(d->isVisible(), confirmed.isEmpty());
        if (!confirmed.isEmpty())
            QVERIFY(!d->confirmedByProvider()); // recorded by the caller as not verified
        const QStringList shown = toastOf(*d);
        if (toast.isEmpty())
            QVERIFY2(shown.isEmpty(), qPrintable(shown.join(" | ")));
        else
            QVERIFY2(shown.value(0) == toast, qPrintable(shown.join(" | ")));
        // The warning names the receipt that holds the code, so the cashier can find it.
        if (toast == "M-Pesa Code Already Used")
            QVERIFY(shown.value(1).contains(number));
        // The focus moves to the phone field, the one that needs correcting.
        if (toast == "Customer Mobile Number Required")
            QCOMPARE(d->focusWidget(), d->findChild<QLineEdit*>("MpesaPromptPhone"));
        // Taking a code by hand asks the provider nothing.
        QCOMPARE(mpesa->server().requestCount(), 0);
    }

    // Closing while a prompt may still be paid asks first, and leaves its reference to the caller.
    void closingWhileAPromptIsOpen_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("waiting, stays") << "waiting" << int(QMessageBox::No) << false;
        QTest::newRow("waiting, closes") << "waiting" << int(QMessageBox::Yes) << true;
        QTest::newRow("sending, closes") << "sending" << int(QMessageBox::Yes) << true;
    }
    void closingWhileAPromptIsOpen()
    {
        QFETCH(QString, stage);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        // Limits a transfer to 300 ms, so the charge that gets no answer ends within this test.
        gateway->setTransferTimeoutCapMs(300);
        // With no answer to the charge, the dialog is still sending when Cancel is clicked.
        if (stage == "sending")
            mpesa->server().setReply("/charge", Reply::noAnswer());
        auto d = dialog();
        if (stage == "waiting")
            QVERIFY(promptSent(*d));
        else
            d->sendPromptNow();
        CloseWarning warning;
        // Armed before the click on Cancel, which does not return until the warning is answered.
        answerCloseWarning(QMessageBox::StandardButton(answer), &warning);
        button(*d, "MpesaPromptCancel")->click();
        QVERIFY(warning.seen);
        QCOMPARE(warning.title, QStringLiteral("M-Pesa Prompt Still Open"));
        QVERIFY(warning.noWasDefault);
        QVERIFY(warning.text.endsWith("If they pay after this window closes, the payment is not recorded on this "
                                      "sale.\n\nClose anyway?"));
        // Checked only for the waiting stage, where the prompt was accepted and its reference is
        // known from the charge.
        if (stage == "waiting")
            QVERIFY(warning.text.contains("(Ref: " + referenceOf() + ")"));
        QCOMPARE(d->isVisible(), !closes);
        // Rejected in all rows, since an open dialog reports it too; the visibility check tells
        // staying from closing.
        QCOMPARE(d->result(), int(QDialog::Rejected));
        // Held for the caller whether the cashier stays or closes, as the customer may pay either
        // way.
        if (stage == "waiting")
            QCOMPARE(d->pendingReferences(), QStringList{referenceOf()});
        if (closes && stage == "waiting") {
            QVERIFY(!pollTimerOf(*d)->isActive());
            // Polling after closing must send nothing, even when called directly and not by the
            // timer.
            d->pollVerificationNow();
            QTest::qWait(50);
            QCOMPARE(checks(), 0);
        }
        // A reply that comes after the dialog is gone is dropped.
        d.reset();
        // 800 ms is longer than the 300 ms limit on the transfer, so the charge ends while the
        // dialog no longer exists.
        QTest::qWait(stage == "sending" ? 800 : 50);
    }

    void nothingToCloseForClosesAtOnce()
    {
        auto d = dialog();
        CloseWarning warning;
        // Armed although no box is expected: had one come, seen would be true.
        answerCloseWarning(QMessageBox::Yes, &warning);
        d->reject();
        QVERIFY(!warning.seen);
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QTest::qWait(40); // lets the armed driver find nothing and stay idle
    }

    void withoutGatewayOnlyACodeCanBeTaken()
    {
        MpesaPromptDialog d(&temp->whole(), nullptr, 500, "KES", "0712 345 678", "", "");
        d.show();
        // Without a gateway both calls do nothing, and the status keeps its first text instead of
        // showing an error.
        d.sendPromptNow();
        d.pollVerificationNow();
        QCOMPARE(statusOf(d), QStringLiteral("Ready to send STK prompt"));
        bool boxSeen = false;
        answerCodeBox(QStringLiteral("QHX7Y2K9LM"), &boxSeen);
        d.recordManualCode();
        QVERIFY(boxSeen);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.confirmedReference, QStringLiteral("QHX7Y2K9LM"));
        QCOMPARE(d.requestedAmount(), 500.0);
        QCOMPARE(mpesa->server().requestCount(), 0);
    }

    // Daraja asks whole units: the dialog says what was asked, for the caller to record with the sale.
    void amountAskedOfDarajaIsHandedBack()
    {
        LoopbackHttpServer& s = mpesa->server();
        // Points the Daraja calls at the loopback server; it is set before the configuration is
        // saved and a prompt sent.
        temp->store().setSecret("daraja_live_base_url", s.baseUrl());
        DarajaMpesaConfig c;
        c.consumerKey = "ck-123";
        c.consumerSecret = "cs-456";
        c.shortcode = "174379";
        c.passkey = "bfb279f9aa9bdbcf";
        gateway->saveDarajaConfig(c);
        // Switches this test's gateway from Paystack to Daraja. init() builds a new one for the
        // next test.
        gateway->setActiveMpesaProvider("daraja");
        s.setReply("/oauth/v1/generate", Reply::json(200, {{"access_token", "tok-1"}}));
        s.setReply("/mpesa/stkpush/v1/processrequest",
                   Reply::json(
                       200, {{"ResponseCode", "0"}, {"CheckoutRequestID", "ws_CO_0103"}, {"CustomerMessage", "Sent"}}));
        // A ResultCode of "0" means paid. The answer holds no receipt number, so the
        // CheckoutRequestID becomes the confirmed reference.
        s.setReply("/mpesa/stkpushquery/v1/query", Reply::json(200, {{"ResultCode", "0"}, {"ResultDesc", "Paid"}}));
        auto d = dialog(99.5);
        d->sendPromptNow();
        QVERIFY(QTest::qWaitFor([&] { return statusOf(*d).startsWith("Prompt Sent!"); }, 5000));
        // 99.5 is asked as 100, in whole units and not in hundredths as Paystack takes it.
        QCOMPARE(s.lastRequest("/mpesa/stkpush/v1/processrequest")->json().value("Amount").toInteger(), 100);
        d->pollVerificationNow();
        QVERIFY(QTest::qWaitFor([&] { return d->result() == QDialog::Accepted; }, 5000));
        QCOMPARE(d->confirmedReference, QStringLiteral("ws_CO_0103"));
        // The caller has to record the 100 that was asked and paid, not the 99.5 the dialog was
        // opened with.
        QCOMPARE(d->requestedAmount(), 100.0);
    }

    // The helper that page tests use: the dialog run modally, as the checkout runs it.
    void standInAnswersAModalRun_data()
    {
        QTest::addColumn<bool>("pays");
        QTest::newRow("paid") << true;
        QTest::newRow("declined") << false;
    }
    void standInAnswersAModalRun()
    {
        QFETCH(bool, pays);
        // The checkout prompts only through a verified route: the stand-in leaves one.
        QVERIFY(gateway->isActiveMpesaStkVerified());
        // The outcome is chosen before exec(), which returns only when the dialog has closed.
        if (pays)
            mpesa->payWith("QPAY4K7Z2M");
        else
            mpesa->decline();
        MpesaPromptDialog d(&temp->whole(), gateway.get(), 730, "KES", "", "", "POS Checkout — Mama Mboga Stores");
        // Also armed before exec(). The dialog starts without a phone number, and the helper
        // supplies the one read back below.
        mpesa->answerNextPrompt("0722 000 111");
        const int outcome = d.exec();
        // A declined prompt has to end the run too, with Rejected and no reference.
        QCOMPARE(outcome, int(pays ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(d.confirmedReference, pays ? QStringLiteral("QPAY4K7Z2M") : QString());
        QCOMPARE(d.enteredPhone(), QStringLiteral("0722 000 111"));
        QCOMPARE(mpesa->charges(), 1);
        // 730 x 100 = 73000, sent in a single charge.
        QCOMPARE(mpesa->lastCharge().value("amount").toInteger(), 73000);
    }

    // As a cashier sees it; saved as PNG files when ZUVENIKA_SHOTS_OUT names a folder.
    void statesAsShown_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("waiting") << "waiting";
        QTest::newRow("confirmed") << "confirmed";
        QTest::newRow("declined") << "declined";
    }
    void statesAsShown()
    {
        QFETCH(QString, state);
        // Sets the theme itself, so the picture does not depend on which tests ran before.
        Theme::apply(*qApp, false);
        auto d = dialog(1250, "KES", "0712 345 678");
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        QVERIFY(promptSent(*d));
        if (state == "confirmed")
            mpesa->payWith(kReceipt);
        else if (state == "declined")
            mpesa->decline("Request cancelled by user");
        d->pollVerificationNow();
        QVERIFY(QTest::qWaitFor([&] { return checks() == 1; }, 5000));
        // The check's answer shown, however long a loaded machine takes to read it.
        QVERIFY(QTest::qWaitFor([&] {
            // The waiting state has no new text to wait for, so its condition holds at once.
            return state == "confirmed" ? statusOf(*d).startsWith("M-Pesa Payment Confirmed!")
                 : state == "declined"  ? statusOf(*d) == QStringLiteral("M-Pesa payment cancelled or declined")
                                        : true;
        }, 10000));
        // Leaves time for a repaint, yet must stay shorter than the time a confirmed dialog
        // remains open, or there would be nothing left to grab.
        QTest::qWait(120);
        QCOMPARE(firstCutControl(d.get()), QString());
        // On xcb the picture is taken from the screen, with what the display really shows; on
        // other platforms the widget is rendered directly.
        const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
        const QImage shot = onScreen ? d->screen()->grabWindow(d->winId()).toImage() : d->grab().toImage();
        QVERIFY(!shot.isNull());
        // The status is compared again after the grab, which shows that the picture holds the
        // state it is named for.
        if (state == "confirmed")
            QVERIFY(statusOf(*d).startsWith("M-Pesa Payment Confirmed!"));
        if (state == "declined")
            QCOMPARE(statusOf(*d), QStringLiteral("M-Pesa payment cancelled or declined"));
        const QString out = qEnvironmentVariable("ZUVENIKA_SHOTS_OUT");
        if (!out.isEmpty()) {
            QDir().mkpath(out);
            QVERIFY(shot.save(out + QStringLiteral("/mpesa-prompt-%1.png").arg(state)));
        }
        // A confirmed dialog closes itself; the test waits for that, while the other two states
        // pass at once.
        QVERIFY(QTest::qWaitFor([&] { return state != "confirmed" || !d->isVisible(); }, 2000));
    }
};

ZUVENIKA_TEST_MAIN(TstMpesaPrompt)
#include "tst_mpesaprompt.moc"
