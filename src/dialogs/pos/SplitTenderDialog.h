#pragma once

#include "dialogs/pos/SplitStkPayment.h"
#include "services/integrations/PosPaymentMethodsConfig.h"

#include <QDialog>
#include <QJsonArray>
#include <QString>

class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zuvenika {

class IntegrationGateway;
class VaultDatabase;

// Settles one sale total with up to four legs: cash, M-Pesa (an STK prompt confirmed on the
// customer's phone, or the code from their SMS), card and bank transfer. The non-cash legs never
// together exceed the total; cash covers the rest and may exceed it, the excess being change. All
// amounts are compared in whole cents. A leg confirmed by an STK prompt keeps its amount, and
// closing the dialog while it holds that payment asks first.
class SplitTenderDialog : public QDialog
{
    Q_OBJECT

public:
    // A mobile-money payment the customer confirmed through an STK prompt.
    using StkPayment = SplitStkPayment;

    // What the dialog takes from the sale screen.
    struct Setup
    {
        VaultDatabase* store = nullptr;        // handed to the STK prompt
        IntegrationGateway* gateway = nullptr; // null: no STK prompt
        PosPaymentMethodsConfig methods;       // which legs are offered
        bool stkAvailable = false;             // the STK method is on and its gateway verified
        QString customerPhone;                 // the page's customer phone field as typed
        QString payerEmail;                    // for the STK prompt
        QString tenantName;
        QString countryCode = QStringLiteral("KE"); // the mobile number is read with it
        // A payment confirmed in an earlier attempt at this sale (whose commit failed): the M-Pesa
        // leg starts with it, its amount locked, and no second prompt is offered.
        StkPayment held;

        // The setup from the page's services: the payment-method settings (the defaults without a
        // gateway), STK availability, the tenant's name, e-mail and country, and the payer's e-mail
        // (the matched customer's when it holds an at sign, else the tenant's).
        static Setup fromServices(VaultDatabase* store, IntegrationGateway* gateway, const QString& customerPhoneText,
                                  bool customerMatched, const QString& matchedCustomerEmail);
    };

    // What a confirmed split hands back.
    struct Outcome
    {
        // One object per leg above half a cent, in the order cash, M-Pesa, card, bank: "method",
        // "amount" (for cash the part applied to the sale) and, for M-Pesa, "phone" and "reference".
        QJsonArray tenders;
        double tendered = 0; // the cash handed over
        double change = 0;
        // The mobile number for the page's customer phone field when that field was empty and an
        // M-Pesa leg was taken (the page writes it and refreshes the customer match); else empty.
        QString phoneForPage;
    };

    SplitTenderDialog(double amountDue, const QString& currency, bool printReceipt, const Setup& setup,
                      QWidget* parent = nullptr);

    // Runs the dialog modally. True when confirmed; only then is outcome (may be null) written.
    // confirmedStk (may be null) always receives the STK payment the dialog held at its close (none
    // when it held none), confirmed or cancelled, so the page can keep it for a retry.
    static bool prompt(QWidget* parent, double amountDue, const QString& currency, bool printReceipt,
                       const Setup& setup, Outcome* outcome, StkPayment* confirmedStk);

    // The legs as the boxes stand; meaningful once canConfirm().
    Outcome outcome() const;
    bool canConfirm() const;
    StkPayment heldStkPayment() const { return stk; }
    // Whether the code field holds the reference a confirmed prompt returned.
    bool stkConfirmed() const;

    // Opens the STK prompt for the M-Pesa amount (the "Prompt STK" button).
    void promptStk();
    void recompute();
    // Asks first while a confirmed STK payment is held.
    void reject() override;

private:
    void build(bool printReceipt);
    // A row a leg offered (the others' widgets made but hidden, always at 0).
    QFormLayout* legsForm();
    void setStartingAmounts();
    void takeStkPayment(const StkPayment& payment);
    QDoubleSpinBox* amountBox(const QString& objectName);
    QPushButton* remainderButton(const QString& leg);

    qint64 totalCents = 0;
    QString currency;
    Setup setup;
    bool cashOffered = false, mpesaOffered = false, cardOffered = false, bankOffered = false;
    StkPayment stk;

    QDoubleSpinBox* cashBox = nullptr;
    QDoubleSpinBox* mpesaBox = nullptr;
    QDoubleSpinBox* cardBox = nullptr;
    QDoubleSpinBox* bankBox = nullptr;
    QPushButton* mpesaRemainder = nullptr;
    QPushButton* cardRemainder = nullptr;
    QPushButton* stkButton = nullptr;
    QLineEdit* mobileEdit = nullptr;
    QLineEdit* codeEdit = nullptr;
    QLabel* statusLabel = nullptr;
    QPushButton* okButton = nullptr;
};

} // namespace zuvenika
