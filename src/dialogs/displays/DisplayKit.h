#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QFrame;
class QLabel;
class QPixmap;
class QTableWidget;
class QTimer;
class QVBoxLayout;
class QTableWidgetItem;
class QWidget;

namespace zuvenika {

class VaultDatabase;

// The header bar every display window puts at its top: the business's logo tile and name, the
// window's subtitle, a clock and the exit button that closes `window`. The logo is the setting
// business_logo_base64 when it decodes to an image, else the application icon; the name is the
// tenant's, else "Zuvenika Rovez" (also without a store). The clock label is handed back through
// clockLabelOut (when given) for the window to update. The frame is a child of window.
QFrame* buildDisplayHeader(VaultDatabase* db, const QString& subtitle, QLabel** clockLabelOut, QWidget* window);

// The pieces the display windows share. They are dark screens of their own: every widget carries
// its own colours and font, so the desktop's theme does not reach them.
class DisplayKit
{
public:
    DisplayKit() = delete;

    // The local time as the windows' clocks show it, "HH:mm:ss".
    static QString clockText();

    // A label showing text as typed (never read as rich text), in its own colour, size and weight.
    static QLabel* label(const QString& text, const QString& colour, double pixelSize, int weight, QWidget* parent,
                         double letterSpacing = 0);

    // A read-only table of the headers' columns with no row header and no selection; bodySheet
    // styles its body (background, border, font), the header sections are the windows' own. Rows
    // are rowHeight high, taller where a long name needs a further line to show whole.
    static QTableWidget* table(const QStringList& headers, const QString& bodySheet, int rowHeight, QWidget* parent);
    // One cell, plain text, in the colour when given.
    static QTableWidgetItem* item(const QString& text, const QString& colour = QString());

    // The top-level look of a display window: its title, background and text colour, opening size;
    // it deletes itself when closed. Returns its column, without margins or spacing.
    static QVBoxLayout* dressWindow(QWidget* window, const QString& title, const QString& background, int width,
                                    int height);
    // The window's redraw every intervalMs, started.
    static QTimer* startRefreshTimer(QWidget* window, int intervalMs, const std::function<void()>& redraw);

    // The logo the header shows for the stored setting (the application icon when it is empty or
    // not an image), scaled into 48 x 48.
    static QPixmap headerLogo(const QString& storedBase64);
};

} // namespace zuvenika
