#pragma once

#include <QString>
#include <QStringList>

class QColor;
class QFont;
class QIcon;
class QLabel;
class QLineEdit;
class QPixmap;
class QWidget;

namespace zuvenika {

// Icons are glyphs of the solid icon font built into the resources, addressed by code point
// (U+F00D is the close cross). Loads the icon font and the fallback UI text font once per process.
class IconFont
{
public:
    static void init();
    static QString uiFontFamily();
    static QString iconFontFamily();

    static QString glyph(char32_t codePoint);
    static QFont font(int pixelSize);
    static QPixmap pixmap(char32_t codePoint, const QColor& colour, int size, double devicePixelRatio);
    static QIcon icon(char32_t codePoint, const QColor& colour, int size);
    static void attachLeadingIcon(QLineEdit* edit, char32_t codePoint, const QColor& colour);

    static QLabel* makeGlyphLabel(char32_t codePoint, const QString& colour, int size, QWidget* parent);
    // The same label without a sheet of its own, for a place whose application-sheet rule styles it.
    static QLabel* makeUnstyledGlyphLabel(char32_t codePoint, const QString& colour, int size, QWidget* parent);
    // A square tile of the colour's tint with its border and the glyph in the middle.
    static QLabel* makeBadge(char32_t codePoint, const QString& colour, int size, QWidget* parent);
    static QPixmap badgePixmap(char32_t codePoint, const QColor& colour, int size, double devicePixelRatio);
    static QWidget* makePillChip(const QString& text, const QString& colour, const QString& background,
                                 char32_t codePoint, QWidget* parent);

    // The UI family for a platform system family and the families the font database lists; the
    // bundled text font's family is the last fallback. Pure, so every platform case can be checked.
    static QString chooseUiFamily(const QString& systemFamily, const QStringList& installedFamilies,
                                  const QString& bundledFamily);

    // Resource path of the bundled UI text font.
    static QString bundledUiFontPath();

private:
    static bool initialized_;
    static QString uiFamily_;
    static QString faFamily_;
};

} // namespace zuvenika
