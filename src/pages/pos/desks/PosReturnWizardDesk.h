#pragma once

#include "pages/pos/desks/PosDesk.h"
#include "store/documents/FinancialDocument.h"
#include "store/sales/ReturnableSaleLine.h"

#include <QList>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;

namespace zuvenika {

class PosPage;
struct PosReturnItem;

// The return wizard: the cashier picks a recent sale, sets how much of each line comes back and how
// the money goes back; the store issues the credit note, restocks and releases the serial units in
// one operation. Each line offers only what is still returnable, at the net price the credit note
// will carry, so the total shown is the credit note's.
class PosReturnWizardDesk : PosDesk
{
public:
    static void open(PosPage& page);

private:
    PosReturnWizardDesk(PosPage& page, QList<FinancialDocument> sales);
    // The chosen candidate's position, or -1 when it is out of range.
    int chosen() const;
    void showLines();
    void offerRefundMethods(const FinancialDocument& sale);
    void recomputeTotal();
    QList<PosReturnItem> returnedItems(const FinancialDocument& sale) const;
    void issue();

    QList<FinancialDocument> sales;
    QList<ReturnableSaleLine> lines; // of the chosen sale, beside its line items
    QList<QDoubleSpinBox*> quantities;
    QComboBox* pick = nullptr;
    QComboBox* method = nullptr;
    QLineEdit* reason = nullptr;
    QLabel* total = nullptr;
    FinancialDocument note;
    bool issued = false;
    int returnedLines = 0;
};

} // namespace zuvenika
