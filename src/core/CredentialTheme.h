#pragma once

#include <QColor>
#include <QString>

namespace zuvenika {

// One colour preset of the credential cards: the band's gradient, the accent of rules and frames,
// the card's ground and its two text colours (ink on the ground, and the text on the band).
struct CredentialTheme
{
    QString name;
    QColor bandFrom;
    QColor bandTo;
    QColor accent;
    QColor ground;
    QColor ink;
    QColor muted;
    QColor onBand;
};

} // namespace zuvenika
