#pragma once

#include <QStackedWidget>

namespace zuvenika {

// Stacked widget whose smooth switch fades the new page in. A second switch during a fade cancels
// it and shows the page at once, so quick tab changes never leave a half-transparent page.
class SmoothStackedWidget : public QStackedWidget {
    Q_OBJECT
public:
    explicit SmoothStackedWidget(QWidget* parent = nullptr);

    void setCurrentIndexSmooth(int index);
    bool isFading() const { return fadeRunning; }

private:
    bool fadeRunning = false;
};

} // namespace zuvenika
