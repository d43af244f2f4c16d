#pragma once

#include <QObject>

namespace zuvenika {

// Application-wide event filter for numeric fields (spin box editors and line edits with a numeric
// validator): a zero clears when the field gets the focus and comes back when it is left empty; a
// non-zero number is selected so typing replaces it. Keeps its state on the widgets; never consumes.
class RovezNumericInputFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~RovezNumericInputFilter() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zuvenika
