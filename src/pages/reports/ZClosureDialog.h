#pragma once

#include "store/counter/ZReportRecord.h"

#include <QDialog>
#include <QString>

class QDoubleSpinBox;
class QFormLayout;
class QGridLayout;
class QLabel;
class QLineEdit;

class QVBoxLayout;

namespace zuvenika {

class OptionalAmountEdit;
class VaultDatabase;

// The end-of-day closure: the open period's totals (the cash the books paid out of the drawer's
// account among them, so that the lines add up to the expected cash), each money account as the
// books moved it (takings, other money in, money paid out), the cash counted in the drawer
// with its variance, the next shift's float, who closed and notes. The count opens empty and
// "Seal" refuses until a figure is typed: a count is what someone counted, never the expected cash
// taken for it. "Seal" then works the figures out again from the store and accepts only when they
// are still the ones shown; otherwise it shows the new ones and waits for the next "Seal".
class ZClosureDialog : public QDialog
{
    Q_OBJECT
public:
    ZClosureDialog(const VaultDatabase* store, const ZReportRecord& shown, const QString& closerName,
                   QWidget* parent = nullptr);

    // The drawer variance line for a count that differs by `difference` from the expected cash.
    struct Variance
    {
        QString text;
        QString style;
    };
    static Variance drawerVariance(double difference, const QString& currency);

    // The record to seal, worked out on the accepted "Seal".
    const ZReportRecord& sealedRecord() const { return sealed; }
    double nextOpeningFloat() const;

private:
    // The steps of the constructor: the period's figures, the count and its details, the buttons.
    void buildSummary(QVBoxLayout* column);
    void buildLedgerMoney(QVBoxLayout* column);
    void buildEntry(QVBoxLayout* column, const QString& closerName);
    void buildButtons(QVBoxLayout* column);
    void showFigures();
    void updateVariance();
    void onSeal();
    QString money(double amount) const;
    // With its sign: "−KES 2,000.00", "+KES 150.00".
    QString signedMoney(double amount) const;

    const VaultDatabase* store = nullptr;
    ZReportRecord shown;
    ZReportRecord sealed;
    QString currency;

    QLabel* txValue = nullptr;
    QLabel* grossValue = nullptr;
    QLabel* floatValue = nullptr;
    QLabel* cashValue = nullptr;
    QLabel* expectedValue = nullptr;
    QLabel* paidOutValue = nullptr;
    QLabel* otherMovementsValue = nullptr;
    QFormLayout* summaryForm = nullptr;
    QGridLayout* ledgerGrid = nullptr; // a row per money account: takings, other in, paid out, net
    OptionalAmountEdit* counted = nullptr;
    QLabel* variance = nullptr;
    QDoubleSpinBox* nextFloat = nullptr;
    QLineEdit* closer = nullptr;
    QLineEdit* notes = nullptr;
};

} // namespace zuvenika
