#pragma once

#include "store/counter/ZReportRecord.h"

#include <QString>

namespace zuvenika {

class VaultCore;

// The figures of the register period that is open now, in the record a Z closure seals: the sales
// since the last closure by tender, the refunds, the cash the drawer should hold and the grand total
// carried forward. Reads the store only.
class LiveRegisterState
{
public:
    LiveRegisterState() = delete;

    // A negative countedCash means no count was made: the counted cash is then the expected cash.
    // unreadableTimes (may be null) receives the number of documents left out of the period because
    // their time does not read. A null or closed store gives the default record.
    static ZReportRecord read(const VaultCore* store, double countedCash, const QString& closedBy,
                              const QString& notes, int* unreadableTimes = nullptr);

    // Adds the amount to the tender the method names (trimmed, lower case, first match wins):
    // M-Pesa or mobile money, card, bank transfer, else cash (an empty method too). A payment from
    // the customer's wallet credits no tender: that money was taken when the wallet was topped up.
    static void classifyTenderMethod(ZReportRecord& record, const QString& method, double amount);
    // Whether money paid by this method went into the drawer as cash.
    static bool isCashTender(const QString& method);
};

} // namespace zuvenika
