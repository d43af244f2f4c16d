#pragma once

#include "store/families/warehouse/OutgrowerProduceDelivery.h"

#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QWidget;

namespace zuvenika {

class RegisterDialog;
class VaultDatabase;

// The produce weigh-in desk: a farmer's delivery is weighed gross and tare, the moisture deduction
// taken off, the net weight taken into stock in kilograms and the farmer paid for it less any
// input advance. The page refreshes itself from the store's change signal.
class OutgrowerIntakeDialog
{
public:
    static void run(VaultDatabase& db, QWidget* page);

    // The figures of a delivery, with its moisture deduction held to 0..90 %.
    static double moistureLoss(const OutgrowerProduceDelivery& d);
    static double netPayableWeight(const OutgrowerProduceDelivery& d);
    static double farmerPayout(const OutgrowerProduceDelivery& d);

private:
    explicit OutgrowerIntakeDialog(RegisterDialog& dialog);
    void takeForm();
    void fill();
    void weighAndPay();

    RegisterDialog& dialog;
    QLineEdit* farmer = nullptr;
    QLineEdit* growerCode = nullptr;
    QLineEdit* commodity = nullptr;
    QDoubleSpinBox* gross = nullptr;
    QDoubleSpinBox* tare = nullptr;
    QDoubleSpinBox* moisture = nullptr;
    QDoubleSpinBox* price = nullptr;
    QDoubleSpinBox* advance = nullptr;
    QComboBox* payment = nullptr;
};

} // namespace zuvenika
