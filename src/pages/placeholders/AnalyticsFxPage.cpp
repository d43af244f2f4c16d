/*
 * Supplies the glyph and heading that the shared base shows, and keeps the store pointer it is
 * given.
 */
#include "pages/placeholders/AnalyticsFxPage.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

AnalyticsFxPage::AnalyticsFxPage(VaultDatabase* store, QWidget* parent)
    : PlaceholderPage(0xF201, QStringLiteral("Analytics & FX"), parent)
    , store(store)
{
}

} // namespace zuvenika
