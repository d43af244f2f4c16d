#pragma once

#include <QObject>
#include <QString>

class QApplication;
class QWidget;

namespace zuvenika {

// How the light and dark looks change over a running window. The application's style sheet holds
// both looks and is set once: the light rules as they are, then every rule of the dark look again,
// each selector narrowed to widgets marked dark (their "zsLook" property), so on a dark widget the
// dark rules always win, as they would in a dark sheet of their own. A switch therefore changes no
// sheet (a sheet change makes the toolkit polish every widget of the process, each as many times
// as it has styled ancestors, hidden pages and all): it marks and polishes once what is on screen,
// parents before children, with the inline colours following the look. A hidden page of a stacked
// widget, and a hidden window, is set aside: the first time it shows again it is marked and
// polished whole in the look of that moment, before it paints; a hidden page inside it waits in
// the same way for its own showing. A widget made later is marked as it is first polished.
class ThemeSwitch : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kLookProperty = "zsLook";

    // The sheet of both looks: light as given, then dark with each selector narrowed to widgets
    // marked dark.
    static QString bothLooks(const QString& lightSheet, const QString& darkSheet);
    // Installs once on the application the marking of widgets as they are first polished and the
    // restyling of what was set aside as it shows.
    static void install(QApplication& app);
    // Gives every window and what it holds the look: now what is on screen, the rest when shown.
    static void switchTo(bool dark);
    // Whether the widget waits to be restyled when it shows.
    static bool isSetAside(const QWidget* widget);
    // Inline colours of root and all it holds follow the look, except inside what is set aside
    // (that follows it when it shows).
    static void adaptShownTree(QWidget* root, bool dark);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    static ThemeSwitch* instance();
    static void setAside(QWidget* widget);
    // Polishes w and what it holds once each, parents first; hidden pages are set aside, windows
    // inside are left to their own turn.
    void polishShown(QWidget* w, bool dark);
};

} // namespace zuvenika
