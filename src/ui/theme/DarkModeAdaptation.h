#pragma once

#include <QString>

class QWidget;

namespace zuvenika {

// Inline style sheets and rich-text labels of pages carry colours chosen for the light look. In
// the dark look their text colours are rewritten into readable light variants; the page's own
// text is kept in the dynamic properties zs_orig_qss / zs_orig_html (the last rewrite in
// zs_last_adapted_qss / zs_last_adapted_html) and put back in the light look.

// A colour readable on a dark surface: light colours unchanged, greys to fixed light slates,
// other colours lightened with their hue kept. Not a colour: the text unchanged.
QString readableOnDark(const QString& colour);

// The sheet with its plain "color:" values made readable, unless it paints a light background of
// its own; unchanged when nothing needed rewriting.
QString rewriteColorsForDarkMode(const QString& sheet);

// Adapts one widget's own sheet (and a label's rich text) to the mode.
void adaptStyleSheetForTheme(QWidget* widget, bool dark);

} // namespace zuvenika
