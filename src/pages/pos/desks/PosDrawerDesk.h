#pragma once

#include "pages/pos/desks/PosDesk.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

namespace zuvenika {

class PosPage;

// The cash drawer desk: the drawer opened without a sale (written to the audit log first, every
// time) and the slips of cash dropped to the safe, paid out or put in during the shift. Every
// movement of the tenant is listed, also those other records made.
class PosDrawerDesk : PosDesk
{
public:
    static void open(PosPage& page);

private:
    explicit PosDrawerDesk(PosPage& page);
    void fill();
    void record();
    void popDrawer();

    QComboBox* kind = nullptr;
    QDoubleSpinBox* amount = nullptr;
    QLineEdit* reason = nullptr;
};

} // namespace zuvenika
