#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zuvenika {

class IntegrationGateway;
class VaultDatabase;

// Captures a mobile-money payment the customer already made outside the system: their mobile
// number and the transaction code from the confirmation SMS. Checks the form of both and warns
// when the code was already recorded on an earlier document (also as a split leg).
class MpesaManualDialog : public QDialog
{
    Q_OBJECT

public:
    // store and gateway may be null (no duplicate check; no payment hint). customerPhone pre-fills
    // the mobile field.
    MpesaManualDialog(VaultDatabase* store, IntegrationGateway* gateway, double amountDue, const QString& currency,
                      bool printReceipt, const QString& customerPhone, QWidget* parent = nullptr);

    // Runs the dialog modally. True when confirmed; only then are the outputs (either may be null)
    // written: the mobile number as typed (trimmed) and the code in its stored form.
    static bool prompt(QWidget* parent, VaultDatabase* store, IntegrationGateway* gateway, double amountDue,
                       const QString& currency, bool printReceipt, const QString& customerPhone, QString* phoneOut,
                       QString* codeOut);

    QString enteredPhone() const;
    // Trimmed, upper case, white space and dashes removed: the form the store keeps and compares.
    QString enteredCode() const;
    // The mobile number in international digits, read with the business's country.
    QString normalisedPhone() const;

    // Updates the status line and the confirm button; true when both entries are valid.
    bool validate();
    // Accepts when both entries are valid and the code is new, or the cashier confirms a repeat.
    void confirm();

private:
    void build(bool printReceipt, double amountDue, const QString& currency, const QString& hint,
               const QString& customerPhone);

    VaultDatabase* store = nullptr;
    QString country;
    QLineEdit* phoneEdit = nullptr;
    QLineEdit* codeEdit = nullptr;
    QLabel* statusLabel = nullptr;
    QPushButton* confirmButton = nullptr;
};

} // namespace zuvenika
