/*
 * Records painting instead of rendering it. A QPainter opened on the device draws through the
 * nested engine, which lists each text run and counts the other drawing calls. The engine follows
 * the painter's pen and transform as they change, so a run is stored with the colour and place in
 * force when it was drawn. The device owns the engine, and its accessors read the engine's records
 * directly.
 */
#include "RecordingPaintDevice.h"

#include <QPaintEngine>
#include <QTextItem>
#include <QTransform>

namespace zuvenika::test {

class RecordingPaintDevice::Engine : public QPaintEngine
{
public:
    // Claims every feature, so QPainter hands drawing on instead of emulating parts of it, and
    // text arrives in untransformed coordinates for drawTextItem to map.
    Engine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override
    {
        // The flags tell what changed since the last update; a pen or transform that is not
        // flagged keeps its stored value.
        if (state.state() & QPaintEngine::DirtyPen)
            pen = state.pen();
        if (state.state() & QPaintEngine::DirtyTransform)
            transform = state.transform();
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        // Under a translation of (100, 50), text drawn at (10, 20) is stored at (110, 70).
        texts.append({item.text(), item.font(), pen.color(), transform.map(at)});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++others; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { ++others; }
    void drawRects(const QRectF*, int) override { ++others; }
    void drawRects(const QRect*, int) override { ++others; }
    void drawLines(const QLineF*, int) override { ++others; }
    void drawLines(const QLine*, int) override { ++others; }
    void drawEllipse(const QRectF&) override { ++others; }
    void drawPath(const QPainterPath&) override { ++others; }
    void drawPoints(const QPointF*, int) override { ++others; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++others; }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { ++others; }

    QPen pen;
    QTransform transform;
    QList<RecordedText> texts;
    int others = 0;
};

RecordingPaintDevice::RecordingPaintDevice(int width, int height)
    : width(width)
    , height(height)
    , engine(std::make_unique<Engine>())
{
}

RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine* RecordingPaintDevice::paintEngine() const
{
    return engine.get();
}

// The reference is to the live list: more painting extends it and clear() empties it, so a test
// that compares before and after needs a copy.
const QList<RecordedText>& RecordingPaintDevice::texts() const
{
    return engine->texts;
}

QStringList RecordingPaintDevice::textRuns() const
{
    QStringList runs;
    for (const RecordedText& t : engine->texts)
        runs << t.text;
    return runs;
}

QList<RecordedText> RecordingPaintDevice::textsContaining(const QString& part) const
{
    QList<RecordedText> found;
    for (const RecordedText& t : engine->texts)
        if (t.text.contains(part))
            found << t;
    return found;
}

int RecordingPaintDevice::drawingCalls() const
{
    // An engine call counts once however many shapes it carries: two text runs and one drawLines
    // of five lines give 3.
    return int(engine->texts.size()) + engine->others;
}

void RecordingPaintDevice::clear()
{
    // Pen and transform are kept, since a painter still active does not send unchanged state
    // again.
    engine->texts.clear();
    engine->others = 0;
}

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return width;
    case PdmHeight:
        return height;
    case PdmWidthMM:
        // Ten units make a millimetre at 254 dots per inch; the division drops the rest, so a
        // width of 2105 gives 210.
        return width / 10;
    case PdmHeightMM:
        return height / 10;
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 254; // one device unit a tenth of a millimetre, as a report page's units
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

} // namespace zuvenika::test
