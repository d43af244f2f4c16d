#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QFrame;
class QVBoxLayout;

namespace zuvenika {

struct LegalDocument;

// The about card laid over a whole window: product page, support contacts and the three legal
// documents, each of which can be saved as a PDF. A child widget, not a window; it deletes itself
// when dismissed, and at most one stays per window.
class AboutOverlay : public QWidget {
    Q_OBJECT
public:
    enum class Section { AboutSupport = 0, Terms = 1, Privacy = 2, Disclaimer = 3 };

    // The one way to open it: replaces any overlay already on the anchor's window.
    static AboutOverlay* showOn(QWidget* anchor, Section section);

    AboutOverlay(QWidget* host, Section section);

    void dismiss();
    QFrame* cardFrame() const { return card; }

    // "Check for Updates" opens the updater, 160 ms after closing, when the card sits on this window.
    static void setUpdateCheckHandler(QWidget* mainWindow, std::function<void()> openUpdater);
    // Replaces the save dialog (the screenshot mode and tests have no one to answer it). Given the
    // page and the proposed path, returns the chosen path or an empty text for "cancelled".
    using SavePathPrompt = std::function<QString(QWidget* page, const QString& proposedPath)>;
    static void setSavePathPrompt(SavePathPrompt prompt);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The card's parts: badge, product name and version, chip and close button; the footer's
    // notice, update check and Done.
    void buildHeader(QVBoxLayout* lay);
    void buildFooter(QVBoxLayout* lay);
    QWidget* makeAboutPage(QWidget* parent);
    QWidget* makeLegalDocumentPage(const LegalDocument& doc, QWidget* parent);
    void checkForUpdates();

    QFrame* card = nullptr;
};

} // namespace zuvenika
