#pragma once
// A paint device that draws nothing and keeps what was painted on it: every run of text with its
// font, pen colour and place on the device, and a count of every other drawing call. Tests read
// the texts of a painted page without recognising pixels.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <memory>

namespace zuvenika::test {

struct RecordedText
{
    QString text;
    QFont font;
    QColor colour;
    QPointF at; // the baseline start, in device coordinates
};

class RecordingPaintDevice : public QPaintDevice
{
public:
    RecordingPaintDevice(int width, int height);
    ~RecordingPaintDevice() override;

    QPaintEngine* paintEngine() const override;

    const QList<RecordedText>& texts() const;
    QStringList textRuns() const;
    // The recorded runs that contain part, in painting order.
    QList<RecordedText> textsContaining(const QString& part) const;
    // Text runs and other drawing calls together.
    int drawingCalls() const;
    void clear();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    int width;
    int height;
    std::unique_ptr<Engine> engine;
};

} // namespace zuvenika::test
