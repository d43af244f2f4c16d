#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class QFrame;

namespace zuvenika {

class VaultDatabase;

// The employer's statutory remittances (register PAY-REM): what a month's payroll owes the tax,
// pension, health and housing-levy authorities, recording its payment as a numbered voucher, the
// vouchers so far, and one member's annual tax deduction card as a PDF.
class StatutoryRemittanceDialog : public QDialog
{
    Q_OBJECT
public:
    // posted runs after a remittance was recorded (the page's refresh).
    StatutoryRemittanceDialog(VaultDatabase* db, bool mayWrite, std::function<void()> posted, QWidget* parent);

    void rebuildRemittanceTable();

private:
    // The constructor's step: the card of references, the method, the record and P9 buttons.
    QFrame* buildEntryCard(bool mayWrite);
    void recordRemittance();
    void exportP9Card();
    QString month() const;

    VaultDatabase* db = nullptr;
    QString tenant;
    QString currency;
    std::function<void()> posted;
    QLineEdit* monthEdit = nullptr;
    QLabel* summaryLabel = nullptr;
    QLineEdit* prnEdit = nullptr;
    QLineEdit* nssfEdit = nullptr;
    QLineEdit* shifEdit = nullptr;
    QComboBox* methodBox = nullptr;
    QComboBox* staffBox = nullptr;
    QPushButton* recordButton = nullptr;
    QTableWidget* table = nullptr;
};

} // namespace zuvenika
