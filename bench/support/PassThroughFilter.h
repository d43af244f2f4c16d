#pragma once

#include <QObject>

// An application event filter that looks at every event and passes it on: the baseline a key
// filter's cost is measured against.
class PassThroughFilter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override { return QObject::eventFilter(watched, event); }
};
