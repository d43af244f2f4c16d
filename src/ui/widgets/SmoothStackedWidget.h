#pragma once

#include <QPointer>
#include <QStackedWidget>

namespace zuvenika {

// Stacked widget whose smooth switch fades the new page in. A second switch during a fade cancels
// it and shows the page at once, so quick tab changes never leave a half-transparent page; so does a
// modal dialog opened over the window.
class SmoothStackedWidget : public QStackedWidget {
    Q_OBJECT
public:
    explicit SmoothStackedWidget(QWidget* parent = nullptr);

    void setCurrentIndexSmooth(int index);
    bool isFading() const { return fadeRunning; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void endFade();

    bool fadeRunning = false;
    QPointer<QWidget> fadingPage;
    QPointer<QWidget> fadingUnder; // the window watched for a modal dialog during a fade
};

} // namespace zuvenika
