#pragma once

#include <QFrame>

#include <functional>

namespace zuvenika {

// The frame of a KPI card. With a click callback, a left click that is pressed and released
// inside the card calls it; without one it is a plain frame.
class KpiCardFrame : public QFrame
{
    Q_OBJECT
public:
    explicit KpiCardFrame(std::function<void()> onClick, QWidget* parent = nullptr);
    ~KpiCardFrame() override;

    bool isClickable() const { return bool(onClick_); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onClick_;
    bool pressed_ = false;
};

} // namespace zuvenika
