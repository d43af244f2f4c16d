#include "ui/theme/NativeHarmonizedStyle.h"

#include <QGuiApplication>

namespace zuvenika {

NativeHarmonizedStyle::NativeHarmonizedStyle(QStyle* base)
    : QProxyStyle(base)
{
}

QSize NativeHarmonizedStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                              const QWidget* widget) const
{
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_PushButton)
        s.rwidth() += 12;
    return s;
}

int NativeHarmonizedStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                     QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_EtchDisabledText:
        return 0;
    case SH_UnderlineShortcut:
        return 0;
    case SH_ToolTip_WakeUpDelay:
        return 180;
    case SH_Widget_Animate:
        return 1;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QIcon NativeHarmonizedStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                          const QWidget* widget) const
{
    if (option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // Without an option the arrows follow the application's direction.
    const int key = int(standardIcon) * 2 + (QGuiApplication::isRightToLeft() ? 1 : 0);
    const auto hit = decodedIcons.constFind(key);
    if (hit != decodedIcons.cend())
        return *hit;
    const QIcon icon = QProxyStyle::standardIcon(standardIcon, nullptr, widget);
    decodedIcons.insert(key, icon);
    return icon;
}

} // namespace zuvenika
