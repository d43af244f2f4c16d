#pragma once

#include "store/counter/HospitalityTabItem.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace zuvenika {

// How the sale on the page came from a hospitality tab: the tab a Bill Out loaded whole (the sale
// takes its lines off it, inside its own transaction), or the tab a Split took lines off (they go
// back onto it when the cart is cleared or replaced before its sale). A held cart carries the link
// with it and a recalled one brings it back.
struct PosTabLink
{
    QString loadedId;
    QString label;
    QList<HospitalityTabItem> loadedLines; // what the Bill Out took: the sale settles these
    QString splitId;
    QList<HospitalityTabItem> splitLines;

    void forgetLoaded()
    {
        loadedId.clear();
        loadedLines.clear();
    }
    void forgetSplit()
    {
        splitId.clear();
        splitLines.clear();
    }

    // The link as a held cart carries it (empty when the sale came from no tab).
    QJsonObject toJson() const;
    // Takes back the link of a recalled cart (nothing when it names no tab).
    void take(const QJsonObject& link);

    // The link a parked cart's JSON carries (empty when none or unreadable), and its lines.
    static QJsonObject ofCart(const QString& cartJson);
    static QList<HospitalityTabItem> linesOf(const QJsonObject& link);
};

} // namespace zuvenika
