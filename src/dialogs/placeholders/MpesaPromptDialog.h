#pragma once

#include <QDialog>
#include <QString>

namespace zuvenika {

class IntegrationGateway;
class VaultDatabase;

// Stands in for the M-Pesa STK prompt until it is built: exec() is recorded in PlaceholderCalls
// and returns at once, without sending any prompt, with the outcome a test set (Rejected and no
// reference unless set), so no payment is ever taken as confirmed by default.
class MpesaPromptDialog : public QDialog
{
    Q_OBJECT
public:
    MpesaPromptDialog(VaultDatabase* store, IntegrationGateway* gateway, double amount, const QString& currency,
                      const QString& phone, const QString& payerEmail, const QString& description,
                      QWidget* parent = nullptr);

    int exec() override;
    QString enteredPhone() const { return phone.trimmed(); }

    // Set once the dialog accepted; empty otherwise.
    QString confirmedReference;

    static int nextResult;
    static QString nextConfirmedReference;
    static QString nextEnteredPhone; // empty: the phone given to the constructor

private:
    VaultDatabase* store = nullptr;
    IntegrationGateway* gateway = nullptr;
    double amount = 0;
    QString currency;
    QString phone;
};

} // namespace zuvenika
