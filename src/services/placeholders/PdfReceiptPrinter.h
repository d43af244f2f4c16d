#pragma once

#include <QString>

class QWidget;

namespace zuvenika {

class HardwareManager;
class VaultDatabase;
struct FinancialDocument;

// Stands in for the receipt and document printer until it is built: the print call is recorded in
// PlaceholderCalls and prints nothing, so it reports that no printer is connected, unless a test
// sets another result.
class PdfReceiptPrinter
{
public:
    PdfReceiptPrinter() = delete;

    static bool printRovez(QWidget* parent, VaultDatabase* db, HardwareManager* hw, const FinancialDocument& doc,
                           bool receiptMode, bool allowDialog, QString* message);

    static bool printResult;
    static QString printMessage;
};

} // namespace zuvenika
