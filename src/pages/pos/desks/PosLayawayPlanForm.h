#pragma once

#include "store/documents/FinancialDocument.h"
#include "store/families/counter/LayawayRecord.h"
#include "store/items/InventoryItem.h"
#include "ui/registers/RegisterField.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace zuvenika {

class RegisterFormFields;

// The form a new layaway plan starts in: its source (the cart, a custom line or a stock item), the
// line, the deposit and the customer, with the plan's total, deposit and balance worked out as
// they are typed.
class PosLayawayPlanForm : public QDialog
{
public:
    // How an instalment can be paid.
    static constexpr RegisterChoice kMethods[] = {{"M-Pesa"}, {"Cash"}, {"Card"}, {"Bank Transfer"}};

    PosLayawayPlanForm(QWidget* over, const QString& currency, QList<InventoryItem> items, int cartLines,
                       double cartTotal);
    ~PosLayawayPlanForm() override;

    void prefill(const QString& customerName, const QString& customerPhone);
    // What "Reserve Stock & Start Plan" runs; it accepts the form once the plan is stored.
    void onReserve(std::function<void()> reserve);

    // The first failing check of the form, with its toast and the focus on its field.
    bool checks();
    bool cartChosen() const;
    // The plan as typed (its lines are the caller's), its one line when not from the cart, and the
    // deposit and how it is paid.
    LayawayRecord plan() const;
    DocumentLineItem line() const;
    double deposit() const;
    QString method() const;
    QString reference() const;

private:
    double total() const;
    const InventoryItem* chosenItem() const;
    void applySource();
    void updateSummary();

    QString money;
    QList<InventoryItem> items;
    int cartLines = 0;
    double cartTotalAmount = 0;
    std::unique_ptr<RegisterFormFields> fields;
    QLabel* summary = nullptr;
    QPushButton* reserve = nullptr;
};

} // namespace zuvenika
