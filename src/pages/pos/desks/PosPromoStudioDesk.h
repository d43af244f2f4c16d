#pragma once

#include "pages/pos/desks/PosDesk.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

namespace zuvenika {

class PosPage;

// The promotions studio: gift vouchers, promo codes, buy-2-get-1 and happy-hour rules made in one
// form line, listed with their state and deleted. Every change redraws the page's cart, so a rule
// saved or deleted here counts in the totals at once.
class PosPromoStudioDesk : PosDesk
{
public:
    static void open(PosPage& page);

private:
    explicit PosPromoStudioDesk(PosPage& page);
    void fill();
    void save();
    void remove(const QString& id);

    QComboBox* kind = nullptr;
    QLineEdit* code = nullptr;
    QLineEdit* title = nullptr;
    QDoubleSpinBox* value = nullptr;
};

} // namespace zuvenika
