#pragma once

#include "pages/pos/desks/PosDesk.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

namespace zuvenika {

class PosPage;

// The returnable containers desk: containers handed to a customer on a deposit, a swap or a loan,
// what each customer still holds, and empties taken back with their deposit refunded in cash.
class PosContainersDesk : PosDesk
{
public:
    static void open(PosPage& page);

private:
    explicit PosContainersDesk(PosPage& page);
    void fill();
    void logContainers();
    void returnEmpties(const QString& id);

    QLineEdit* name = nullptr;
    QLineEdit* phone = nullptr;
    QComboBox* kind = nullptr;
    QComboBox* terms = nullptr;
    QSpinBox* count = nullptr;
    QDoubleSpinBox* deposit = nullptr;
};

} // namespace zuvenika
