#pragma once

#include "pages/pos/desks/PosDesk.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

namespace zuvenika {

struct DeliveryDispatchOrder;
class PosPage;

// The delivery dispatch desk: dispatches created for a rider from the sale's customer, their gate
// pass, and the delivery that settles the cash the rider collected.
class PosDispatchDesk : PosDesk
{
public:
    static void open(PosPage& page);

private:
    explicit PosDispatchDesk(PosPage& page);
    void fill();
    QWidget* actions(const DeliveryDispatchOrder& d);
    void create();
    void deliver(const QString& id);
    void saveGatePass(const DeliveryDispatchOrder& d);
    // The dispatch as stored now, or the stale-record warning when it is gone or closed.
    bool storedOpen(const QString& id, DeliveryDispatchOrder* out);

    QLineEdit* name = nullptr;
    QLineEdit* phone = nullptr;
    QLineEdit* address = nullptr;
    QComboBox* rider = nullptr;
    QLineEdit* vehicle = nullptr;
    QDoubleSpinBox* fee = nullptr;
    QDoubleSpinBox* cod = nullptr;
};

} // namespace zuvenika
