#pragma once

#include "pages/pos/PosSaleAccess.h"
#include "pages/pos/desks/PosDesk.h"
#include "store/documents/FinancialDocument.h"
#include "ui/registers/RegisterDialog.h"

#include <QList>

namespace zuvenika {

struct LayawayRecord;
class PosPage;

// The layaway desk ("Lipa Pole Pole"): plans opened from the cart, a stock item or a custom line,
// instalments taken and plans cancelled, each on the plan as stored now.
class PosLayawayDesk : PosDesk
{
public:
    static void open(PosPage& page);

    // The cart as plan lines, and its total less the automatic promotions only (a plan is priced
    // before any voucher or points: neither is spent by a plan).
    static QList<DocumentLineItem> cartLines(const PosPage& page);
    static double cartTotal(const PosPage& page, VaultDatabase& store);

private:
    explicit PosLayawayDesk(PosPage& page);
    void fill();
    QWidget* actions(const LayawayRecord& plan);
    void newPlan();
    // A row acts on the plan as stored now: gone or no longer open, the list is refreshed instead.
    bool stored(const QString& id, LayawayRecord* out);
    void topUp(const QString& id);
    void cancel(const QString& id);

};

} // namespace zuvenika
