#pragma once

#include <QAbstractButton>

class QPropertyAnimation;

namespace zuvenika {

// Animated on/off switch with a text. A checkable button, so it stands wherever a check box does.
// `offset` runs from 0 (off) to 1 (on) and drives both the knob position and the track colour.
class ModernToggle : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(qreal offset READ offset WRITE setOffset)
public:
    explicit ModernToggle(const QString& text = QString(), QWidget* parent = nullptr);

    qreal offset() const { return offsetValue; }
    void setOffset(qreal value);
    QPropertyAnimation* offsetAnimation() const { return animation; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void checkStateSet() override;
    void nextCheckState() override;

private:
    void animateTo(bool on);

    qreal offsetValue = 0.0;
    QPropertyAnimation* animation = nullptr;
};

} // namespace zuvenika
