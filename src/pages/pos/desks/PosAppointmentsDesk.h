#pragma once

#include "pages/pos/desks/PosDesk.h"

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

namespace zuvenika {

class PosPage;
struct ServiceAppointment;

// The appointments desk: clients booked into a specialist's slot, their WhatsApp confirmation, and
// a booking loaded into the cart as a service line for the sale that completes it.
class PosAppointmentsDesk : PosDesk
{
public:
    static void open(PosPage& page);

private:
    explicit PosAppointmentsDesk(PosPage& page);
    void fill();
    QWidget* actions(const ServiceAppointment& a);
    void book();
    void confirmByWhatsApp(const ServiceAppointment& a);
    void loadToCart(const QString& id);

    QLineEdit* client = nullptr;
    QLineEdit* phone = nullptr;
    QLineEdit* service = nullptr;
    QComboBox* specialist = nullptr;
    QDateEdit* date = nullptr;
    QComboBox* start = nullptr;
    QSpinBox* duration = nullptr;
    QDoubleSpinBox* fee = nullptr;
    QDoubleSpinBox* deposit = nullptr;
};

} // namespace zuvenika
