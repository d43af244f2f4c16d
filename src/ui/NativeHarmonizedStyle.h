#pragma once

#include <QProxyStyle>

namespace zuvenika {

// Fusion with a few hints adjusted: wider push-button contents, no etched or underlined text,
// quick tool tips, animated widgets.
class NativeHarmonizedStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit NativeHarmonizedStyle(QStyle* base);

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

} // namespace zuvenika
