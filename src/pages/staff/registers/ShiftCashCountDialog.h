#pragma once

#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QSpinBox;

namespace zuvenika {

class RegisterDialog;
class VaultDatabase;
struct ShiftCashDenominationCount;

// The shift handover count of the cash drawer, note by note and coin by coin, against the cash the
// system expects; each count is kept as a numbered sheet, and any sheet prints as the signed
// handover denomination sheet (PDF).
class ShiftCashCountDialog
{
public:
    static void run(VaultDatabase* db, QWidget* page);

    // The line under the pieces: counted, expected and the variance with its status.
    static QString summaryText(const QString& currency, double counted, double expected);
    // The handover sheet's file name for a sheet.
    static QString sheetFileName(const ShiftCashDenominationCount& count);

private:
    explicit ShiftCashCountDialog(RegisterDialog& dialog);
    void takeForm();
    ShiftCashDenominationCount counted() const;
    void updateSummary();
    void fill();
    void record();
    void exportSheet(const ShiftCashDenominationCount& count);

    RegisterDialog& dialog;
    QLineEdit* cashier = nullptr;
    QLineEdit* supervisor = nullptr;
    std::array<QSpinBox*, 10> pieces{};
    QLabel* summary = nullptr;
};

} // namespace zuvenika
