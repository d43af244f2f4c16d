#pragma once

#include <QWidget>

namespace zuvenika {

// The gradient tile with the application icon in the header of the about card.
class BrandBadgeWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zuvenika
