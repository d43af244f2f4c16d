#pragma once

#include <QString>

class QUrl;

namespace zuvenika {

// The one way the program hands a link to the desktop: a web page to the browser, "mailto:" to
// the mail program, "tel:" to the dialler; no other kind of link is ever opened. The network gate
// decides first: a web link must pass it as any connection would, and in loopback-only runs no
// mail or phone link opens either, since the program started would reach the network on our
// behalf. Nothing here shows anything; the caller tells the user the reason.
class ExternalLinkOpener
{
public:
    // True when the desktop took the link; otherwise false and, in plain words, why not.
    static bool open(const QUrl& url, QString* reason = nullptr);
};

} // namespace zuvenika
