#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace zuvenika {

// Fusion with a few hints adjusted: wider push-button contents, no etched or underlined text,
// quick tool tips, animated widgets. Standard icons asked for without an option are decoded once:
// every menu bar made asks for its extension arrow.
class NativeHarmonizedStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit NativeHarmonizedStyle(QStyle* base);

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const override;

private:
    mutable QHash<int, QIcon> decodedIcons;
};

} // namespace zuvenika
