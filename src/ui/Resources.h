#pragma once

class QIcon;

namespace zuvenika {

// Registers the resources built into the program (fonts, licences, style sheet, icons). The ui
// library is static, so the resource data is pulled in through this call; safe to call often.
void ensureResources();

// The application icon ":/icons/zuvenika.png". It is decoded through QPixmap, which keeps the image
// in the pixmap cache under its path, so the window icons and the sign-in logo share one decode.
QIcon appIcon();

} // namespace zuvenika
