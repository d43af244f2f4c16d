#pragma once

#include "services/printing/AfterSaleOutput.h"
#include "ui/UiKit.h"

#include <QString>

class QWidget;

namespace zuvenika {

// The second notice after money taken whose receipt or drawer pulse was still on its way through a
// print queue when the first one showed: what became of each, once both have ended. The till and
// every module step that prints a receipt follow their jobs here, so the word after is the same.
class AfterSaleFollowUp
{
public:
    AfterSaleFollowUp() = delete;

    // Nothing when nothing was still on its way. docNumber names the document in the notice's title;
    // `again` (with a text): the notice's button that prints the receipt again.
    static void follow(QWidget* over, const AfterSaleOutput& atFirstNotice, const QString& docNumber,
                       const UiKit::ToastAction& again = {});
};

} // namespace zuvenika
