#pragma once

#include "ui/registers/RegisterDialog.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace zuvenika {

struct EquipmentRentalContract;
class VaultDatabase;

// The hire-out register: equipment checked out against a paid receipt for the hire and a
// refundable deposit, and checked back in with late days and damage set against the deposit.
class EquipmentRentalsDialog
{
public:
    EquipmentRentalsDialog(VaultDatabase& db, QWidget* page);
    // Runs the register on the page; nothing without an open store.
    static void run(VaultDatabase& db, QWidget* page);

    RegisterDialog& dialog() { return shell; }

    // The hire fee: quantity x daily rate x the days booked (at least one).
    static double hireFee(const EquipmentRentalContract& contract);

private:
    void takeForm();
    void fill();
    void checkOut();
    void checkIn(const EquipmentRentalContract& contract);

    RegisterDialog shell;
    QLineEdit* client = nullptr;
    QLineEdit* phone = nullptr;
    QComboBox* equipment = nullptr;
    QSpinBox* qty = nullptr;
    QSpinBox* days = nullptr;
    QDoubleSpinBox* rate = nullptr;
    QDoubleSpinBox* deposit = nullptr;
    QDoubleSpinBox* lateFee = nullptr;
    QComboBox* payment = nullptr;
};

} // namespace zuvenika
