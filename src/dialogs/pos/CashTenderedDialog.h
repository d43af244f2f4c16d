#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QDoubleSpinBox;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace zuvenika {

// The cash calculator of a cash sale: the cashier types what the customer handed over, or picks
// one of up to six suggested amounts, and sees the change to give back or what is still owed. It
// only computes; the checkout records the tendered amount and the change with the sale.
class CashTenderedDialog : public QDialog
{
    Q_OBJECT

public:
    struct Note
    {
        QString label;
        double value = 0;
    };
    static constexpr int kMaxNotes = 6;

    // cashFieldText: the page's cash field as typed; a positive amount in it pre-fills the dialog.
    CashTenderedDialog(double amountDue, const QString& currency, bool printReceipt, const QString& cashFieldText,
                       QWidget* parent = nullptr);

    // Runs the dialog modally. True when confirmed; only then are the outputs (either may be null)
    // written: the tendered amount and max(tendered - due, 0).
    static bool prompt(QWidget* parent, double amountDue, const QString& currency, bool printReceipt,
                       const QString& cashFieldText, double* tenderedOut, double* changeOut);

    // The suggested amounts in button order: the exact amount, the next round amounts in notes of
    // 50 to 10,000, then the amount plus 100, 200, 500, 1,000 and 2,000 until there are six.
    static QList<Note> suggestedNotes(double amountDue, const QString& currency);
    static double initialAmount(const QString& cashFieldText, double amountDue);

    double tendered() const;
    double change() const;
    // Whether the tendered amount covers the due (within half a cent).
    bool covers() const;

private:
    void build(bool printReceipt, double initial);
    // The quick notes for the amount due; the change banner.
    void buildQuickNotes(QVBoxLayout* column);
    void buildBanner(QVBoxLayout* column);
    void updateBanner();
    void confirm();

    double amountDue = 0;
    QString currency;
    QDoubleSpinBox* amountSpin = nullptr;
    QFrame* banner = nullptr;
    QLabel* bannerTitle = nullptr;
    QLabel* bannerAmount = nullptr;
    QLabel* bannerDetail = nullptr;
    QPushButton* confirmButton = nullptr;
};

} // namespace zuvenika
