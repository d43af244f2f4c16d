#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace zuvenika {

class IntegrationGateway;
class VaultDatabase;
struct MpesaChargeResult;
struct MpesaVerifyResult;

// Collects one M-Pesa payment of a known amount: sends the STK prompt through the active provider,
// checks it every 3 s (at most 40 times per prompt while it checks by itself), or takes the code
// from the customer's confirmation SMS. Accepted means paid (or a code typed in), with
// confirmedReference set; the dialog stores nothing, recording the payment is the caller's work.
//
// Money rules it keeps: once a payment is confirmed it can no longer be cancelled; a new prompt is
// sent only after the earlier one of this dialog failed or timed out (it is checked first, and paid
// counts as paid); closing while a prompt may still be paid asks first and leaves its references
// in pendingReferences(). It carries the dynamic property "zs_payment_dialog" (true), so capture
// autofill never writes into it.
class MpesaPromptDialog : public QDialog
{
    Q_OBJECT

public:
    // gateway may be null: nothing can be sent or checked then, a code can still be typed in.
    MpesaPromptDialog(VaultDatabase* store, IntegrationGateway* gateway, double amount, const QString& currency,
                      const QString& phone, const QString& payerEmail, const QString& description,
                      QWidget* parent = nullptr);

    // The phone field, trimmed.
    QString enteredPhone() const;
    // True when the provider confirmed the payment; false for a code the cashier typed in, which the
    // caller records as not verified.
    bool confirmedByProvider() const { return providerConfirmed; }
    // What the confirming prompt asked of M-Pesa, in major units (Daraja asks whole units, so 99.50
    // is asked as 100); the amount given for a typed-in code. Recorded with the sale when it differs
    // from the sale total.
    double requestedAmount() const;
    // Prompts of this dialog that the customer may still pay (no final answer yet): after Rejected,
    // check them before charging the same sale again.
    QStringList pendingReferences() const { return openReferences; }

    // Does nothing once a payment is confirmed; while a prompt may still be paid, asks first.
    void reject() override;

    // The confirmed payment reference, normalised for a typed-in code; empty until the dialog accepts.
    QString confirmedReference;

public slots:
    void sendPromptNow();
    void pollVerificationNow();
    void recordManualCode();

private:
    enum class Stage { Ready, Sending, CheckingEarlier, PromptFailed, Waiting, GivenUp, Declined, Confirmed, Closed };

    void build(const QString& phone);
    // The badge with the provider's title; the status card; the check, manual-code and cancel row.
    void buildHeader(QVBoxLayout* root);
    void buildStatusCard(QVBoxLayout* root);
    void buildActionRow(QVBoxLayout* root);
    void setStatus(const QString& text, const QString& colour, const QString& size = QStringLiteral("13.5px"));
    void startPrompt();
    void onPromptResult(const MpesaChargeResult& result);
    void onEarlierChecked(const QString& reference, const MpesaVerifyResult& result);
    void onCheckResult(const QString& reference, const MpesaVerifyResult& result);
    void confirm(const QString& reference, const QString& receipt, double asked);
    void forget(const QString& reference);

    VaultDatabase* store = nullptr;
    IntegrationGateway* gateway = nullptr;
    double amount = 0;
    QString currency;
    QString email;
    QString description;
    QString stkReference;
    int pollCount = 0;
    QLineEdit* phoneEdit = nullptr;
    QLabel* statusLabel = nullptr;
    QLabel* detailLabel = nullptr;
    QPushButton* sendButton = nullptr;
    QPushButton* checkStatusButton = nullptr;
    QPushButton* manualCodeButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QTimer* pollTimer = nullptr;

    Stage stage = Stage::Ready;
    Stage stageBeforeCheck = Stage::Ready;
    bool timedOut = false; // the automatic checks of stkReference ran out
    bool providerConfirmed = false;
    double confirmedAsked = 0;
    QStringList openReferences;
    QHash<QString, double> askedFor; // reference -> amount its prompt asked
};

} // namespace zuvenika
