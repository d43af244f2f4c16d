#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace zuvenika {

// The payment step of a sale paid by card or bank transfer: the cashier sees the amount and the
// method, types the card slip's approval code or the transfer's reference when there is one, and
// confirms that the money came in. Nothing is charged here; it only asks.
class ReferencedTenderDialog : public QDialog
{
    Q_OBJECT

public:
    // method: "Card" or "Bank Transfer".
    ReferencedTenderDialog(const QString& method, double amountDue, const QString& currency, bool printReceipt,
                           QWidget* parent = nullptr);

    // Runs the dialog modally. True when confirmed; only then is referenceOut (may be null) written,
    // with the reference typed (may be empty).
    static bool prompt(QWidget* parent, const QString& method, double amountDue, const QString& currency,
                       bool printReceipt, QString* referenceOut);

    QString reference() const;

private:
    QLineEdit* referenceEdit = nullptr;
};

} // namespace zuvenika
