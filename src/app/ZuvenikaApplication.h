#pragma once

#include <QApplication>

#include <functional>

namespace zuvenika {

// The application object. Documents and links that the desktop opens with the running program
// arrive as file-open events and go to the external-argument handler.
class ZuvenikaApplication : public QApplication
{
    Q_OBJECT
public:
    using ExternalArgumentHandler = std::function<void(const QString&)>;

    ZuvenikaApplication(int& argc, char** argv);
    ~ZuvenikaApplication() override;

    void setExternalArgumentHandler(ExternalArgumentHandler handler) { externalArgument = std::move(handler); }

protected:
    bool event(QEvent* event) override;

private:
    ExternalArgumentHandler externalArgument;
};

} // namespace zuvenika
