#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace zuvenika {

// Panel shown in place of an empty table: glyph badge, title, muted explanation and an optional
// primary action. The badge hides when the panel gets too short for it.
class EmptyStateWidget : public QWidget {
    Q_OBJECT
public:
    EmptyStateWidget(char32_t glyph, const QString& accent, const QString& title, const QString& subtitle,
                     const QString& actionText = QString(), QWidget* parent = nullptr);

    void setTitleAndSubtitle(const QString& title, const QString& subtitle);

    QLabel* badgeLabel() const { return badge; }
    QLabel* titleText() const { return titleLabel; }
    QLabel* subtitleText() const { return subtitleLabel; }
    QPushButton* action() const { return actionButton; }

signals:
    void actionClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* badge = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* subtitleLabel = nullptr;
    QPushButton* actionButton = nullptr;
};

} // namespace zuvenika
