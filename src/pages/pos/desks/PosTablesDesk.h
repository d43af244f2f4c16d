#pragma once

#include "pages/pos/PosSaleAccess.h"
#include "pages/pos/desks/PosDesk.h"
#include "store/counter/HospitalityTab.h"
#include "ui/registers/RegisterDialog.h"

#include <QList>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace zuvenika {

class PosPage;

// The tables desk: every service space with its running tab; the cart sent onto a space, tickets
// for the kitchen and bar, bills merged, split onto the checkout or loaded whole (Bill Out). The
// checkout clears a tab loaded by Bill Out inside the sale's own transaction.
class PosTablesDesk : PosDesk
{
public:
    static void open(PosPage& page);

private:
    explicit PosTablesDesk(PosPage& page);
    void buildTiles(QBoxLayout* slot);
    void buildCartPanel(QBoxLayout* slot);
    void fill();
    void fitToGrid();
    QWidget* actions(const HospitalityTab& tab, bool cartHasLines);
    bool gridLacksRoomFor(QWidget* cell) const;
    // Row actions read the tab again by id: a copy from the grid may be stale.
    bool stored(const HospitalityTab& row, HospitalityTab* out);
    // Bill Out, Split and Merge of a tab whose bill waits among the held carts are refused.
    bool refuseHeld(const HospitalityTab& row);
    // True (with a warning) when the sale in the cart came from that tab.
    bool refuseInCart(const HospitalityTab& row);
    // Replacing the cart asks first; lines a Split took off a tab go back before any tab is read.
    bool replaceCartWith(const HospitalityTab& row, const QString& question, HospitalityTab* tab);
    void sendCart(const HospitalityTab& row);
    void merge(const HospitalityTab& row);
    void billOut(const HospitalityTab& row);
    void split(const HospitalityTab& row);
    // How much of each tab line to bill now, one value a line; false when cancelled.
    bool askSplit(const HospitalityTab& tab, QList<double>* payNow);
    void addSpace();
    void printTicket(const HospitalityTab& tab);

    QLabel* occupiedTile = nullptr;
    QLabel* valueTile = nullptr;
    QLabel* unprintedTile = nullptr;
    QFrame* cartPanel = nullptr;
    QLineEdit* guestEdit = nullptr;
    QLineEdit* waiterEdit = nullptr;
    QComboBox* stationCombo = nullptr;
    QLineEdit* notesEdit = nullptr;
    QComboBox* filterCombo = nullptr;
    QLineEdit* searchEdit = nullptr;
    bool fitted = false;
    bool measuringGrid = false;
};

} // namespace zuvenika
