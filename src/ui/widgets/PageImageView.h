#pragma once

#include <QImage>
#include <QScrollArea>

class QLabel;

namespace zuvenika {

// The picture of a printed page, as wide as the view and no wider: it scrolls up and down only,
// drawn smaller (never larger than it was made) where the view is narrower than the page.
class PageImageView : public QScrollArea
{
    Q_OBJECT
public:
    explicit PageImageView(QWidget* parent = nullptr);

    void setImage(const QImage& page);
    // The page as it was made, before it was fitted to the view.
    const QImage& image() const { return source; }
    QLabel* imageLabel() const { return label; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QImage source;
    QLabel* label = nullptr;
    int fittedWidth = -1;
};

} // namespace zuvenika
