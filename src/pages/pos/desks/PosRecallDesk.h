#pragma once

#include "pages/pos/desks/PosDesk.h"

#include <QJsonObject>

namespace zuvenika {

struct ParkedCartSummary;
class PosPage;

// The recall desk: the parked carts, each resumed into the sale (rebuilt from the stock items as
// they are now, with the tab it came from) or discarded (lines a Split took go back onto their tab).
class PosRecallDesk : PosDesk
{
public:
    // Nothing is parked: a notice on the page instead of the desk.
    static void open(PosPage& page);

private:
    explicit PosRecallDesk(PosPage& page);
    void fill();
    QWidget* actions(const QString& id);
    // A row acts on the record as stored now, not on the copy the row was filled from.
    bool stored(const QString& id, ParkedCartSummary* out);
    bool remove(const ParkedCartSummary& parked);
    void resume(const QString& id);
    void discard(const QString& id);
    // The parked lines rebuilt from the stock items as they are now (inactive ones too); lines whose
    // item is gone are dropped. False when the cart JSON does not read as a cart.
    bool rebuild(const ParkedCartSummary& parked, std::vector<PosCartItem>* lines, QJsonObject* cart) const;

    bool reopen = false; // a discard shows the desk again, over the carts still parked
};

} // namespace zuvenika
