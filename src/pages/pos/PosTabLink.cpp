/*
 * Stores the sale's tab link as JSON and restores it, using one shape for both kinds of link. A
 * "split" flag tells them apart, and it decides which pair of id and lines is filled on the way
 * back. The static readers work on the JSON alone, without a live link.
 */
#include "pages/pos/PosTabLink.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace zuvenika {

namespace {

QJsonArray tabLinesJson(const QList<HospitalityTabItem>& lines)
{
    QJsonArray out;
    for (const HospitalityTabItem& line : lines)
        out.append(hospitalityTabItemToJson(line));
    return out;
}

} // namespace

// A loaded tab takes precedence: if both ids are set, only the loaded one is written. The flag is
// added just for a split, and take reads its absence as a billed-out tab.
QJsonObject PosTabLink::toJson() const
{
    const bool split = loadedId.isEmpty() && !splitId.isEmpty();
    if (!split && loadedId.isEmpty())
        return {};
    QJsonObject link{{QStringLiteral("id"), split ? splitId : loadedId},
                     {QStringLiteral("label"), label},
                     {QStringLiteral("lines"), tabLinesJson(split ? splitLines : loadedLines)}};
    if (split)
        link.insert(QStringLiteral("split"), true);
    return link;
}

// Fills only the side the link describes; the other side keeps what it held. A link without an id
// changes nothing, not even the label.
void PosTabLink::take(const QJsonObject& link)
{
    const QString tabId = link.value(u"id").toString();
    if (tabId.isEmpty())
        return;
    const QList<HospitalityTabItem> lines = linesOf(link);
    label = link.value(u"label").toString();
    if (link.value(u"split").toBool()) {
        // Lines a Split took off the tab: back onto it if this cart is cleared before its sale.
        splitId = tabId;
        splitLines = lines;
    } else {
        // A billed-out tab: the sale takes these lines off it.
        loadedId = tabId;
        loadedLines = lines;
    }
}

// Needs no parse check: unreadable text gives a null document, whose object is empty, and the
// lookup then yields an empty link.
QJsonObject PosTabLink::ofCart(const QString& cartJson)
{
    const QJsonDocument doc = QJsonDocument::fromJson(cartJson.toUtf8());
    return doc.object().value(u"hospitality_tab").toObject();
}

QList<HospitalityTabItem> PosTabLink::linesOf(const QJsonObject& link)
{
    QList<HospitalityTabItem> lines;
    for (const QJsonValue& v : link.value(u"lines").toArray())
        lines << hospitalityTabItemFromJson(v.toObject());
    return lines;
}

} // namespace zuvenika
