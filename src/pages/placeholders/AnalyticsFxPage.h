#pragma once

#include "pages/placeholders/PlaceholderPage.h"

namespace zuvenika {

class VaultDatabase;

// Stands in for the analytics and exchange-rate page until it is built: an empty panel naming the
// section, with the page's constructor, signals and calls. Each call is recorded in
// PlaceholderCalls and does nothing else.
class AnalyticsFxPage : public PlaceholderPage
{
    Q_OBJECT
public:
    AnalyticsFxPage(VaultDatabase* store, QWidget* parent = nullptr);

signals:
    void navigateRequested(const QString& pageKey);

private:
    VaultDatabase* store = nullptr;
};

} // namespace zuvenika
