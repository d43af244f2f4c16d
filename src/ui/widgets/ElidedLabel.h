#pragma once

#include "ui/widgets/HeightCachedLabel.h"

namespace zuvenika {

// A one-line label that, when narrower than its text, draws the text cut short with "…" and
// carries the whole text in its tool tip; text() is always the whole text. It can be squeezed to
// a few characters, so a tight row never pushes its neighbours off.
class ElidedLabel : public HeightCachedLabel
{
    Q_OBJECT
public:
    using HeightCachedLabel::HeightCachedLabel;

    QSize minimumSizeHint() const override;
    // Whether the text is drawn cut short at the present width.
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool tipIsOurs = false; // the tool tip was set here, for an elided text
};

} // namespace zuvenika
