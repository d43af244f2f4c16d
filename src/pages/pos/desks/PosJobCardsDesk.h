#pragma once

#include "pages/pos/desks/PosDesk.h"

class QLineEdit;

namespace zuvenika {

class PosPage;
struct ServiceJobCard;

// The job cards desk: intake of an item for service or repair (with one spare part from stock),
// its status through the workshop, the A4 job card and billing at collection, each on the card as
// stored now.
class PosJobCardsDesk : PosDesk
{
public:
    static void open(PosPage& page);

private:
    explicit PosJobCardsDesk(PosPage& page);
    void fill();
    QWidget* statusBox(const ServiceJobCard& card);
    QWidget* actions(const ServiceJobCard& card);
    void newCard();
    // A row acts on the card as stored now: gone or already collected, the list is refreshed instead.
    bool stored(const QString& id, ServiceJobCard* out);
    void changeStatus(const QString& id, const QString& status);
    void savePdf(const ServiceJobCard& card);
    void bill(const QString& id);

    QLineEdit* search = nullptr;
};

} // namespace zuvenika
