#pragma once

#include <QWidget>

namespace zuvenika {

// One painted entry of the main window's sidebar: glyph, title, optional shortcut pill, and the
// normal / hovered / active looks. The translation walk rewrites the title through `label`.
class SidebarNavItem : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel)
public:
    SidebarNavItem(const QString& title, char32_t glyph, const QString& shortcutHint = QString(),
                   QWidget* parent = nullptr);

    QString label() const { return title; }
    QString hint() const { return shortcutHint; }
    void setLabel(const QString& text);

    bool isActive() const { return active; }
    void setActive(bool on);
    bool isSubmenuStyle() const { return submenuStyle; }
    void setSubmenuStyle(bool on);
    bool isHovered() const { return hovered; }
    bool isPressed() const { return pressed; }

    // Width the title may take at the current size (never below 20 px).
    int titleWidth() const;
    // The title as painted: whole on one line or, a page's, on two; else elided to titleWidth().
    QString displayedTitle() const;
    bool titleTakesTwoLines() const;

    QSize sizeHint() const override;

    static constexpr int kEntryHeight = 36;
    static constexpr int kSubmenuEntryHeight = 32;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The title's font, painted text and line count at one width and font: measured once, not at
    // every paint and resize, and kept for the program (an entry made again takes its measures).
    struct TitleLayout
    {
        QSize size{-1, -1};
        QFont base;
        int titleWidth = 20;
        QFont font;
        bool twoLines = false;
        QString shown;
    };
    const TitleLayout& titleLayout() const;
    TitleLayout measuredLayout(const QFont& base) const;
    QFont measuredTitleFont(const QFont& base, int width) const;
    int measuredTitleWidth() const;

    QFont titleFont() const;
    void tipTheTitle();
    QFont hintFont() const;
    int titleLeft() const { return submenuStyle ? 44 : 43; }

    QString title;
    char32_t glyph = 0;
    QString shortcutHint;
    QString titleTip; // the tip this entry set itself: its title, while shortened
    bool active = false;
    bool submenuStyle = false;
    bool hovered = false;
    bool pressed = false;
    mutable TitleLayout layout;
};

} // namespace zuvenika
