#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace zuvenika::test {

// Stands in for the desktop's browser, mail program and dialler while it lives: every link the
// program hands to the desktop (QDesktopServices::openUrl) with one of the schemes is recorded
// here instead of being opened.
class RecordingUrlHandler : public QObject
{
    Q_OBJECT

public:
    explicit RecordingUrlHandler(const QStringList& schemes = {QStringLiteral("http"), QStringLiteral("https"),
                                                              QStringLiteral("mailto"), QStringLiteral("tel")});
    ~RecordingUrlHandler() override;

    const QList<QUrl>& urls() const { return opened; }
    void clear() { opened.clear(); }

public slots:
    void record(const QUrl& url) { opened.append(url); }

private:
    QStringList schemes;
    QList<QUrl> opened;
};

} // namespace zuvenika::test
