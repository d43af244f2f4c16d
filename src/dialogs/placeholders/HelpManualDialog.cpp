/*
 * Turns a request for a help chapter into one recorded line with the chapter's index.
 */
#include "dialogs/placeholders/HelpManualDialog.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

void HelpManualDialog::open(QWidget*, int chapterIndex)
{
    PlaceholderCalls::record(QStringLiteral("HelpManualDialog::open(%1)").arg(chapterIndex));
}

} // namespace zuvenika
