#pragma once

#include "FuzzReply.h"

#include <QNetworkAccessManager>
#include <QStringList>

#include <functional>

namespace zuvenika::fuzz {

// A network access manager whose every request is answered in process by the responder, from the
// request's URL path. Installed in place of a component's own manager, it lets a fuzz input stand
// for what a server sent, through the component's real reply handling.
class CannedNetwork : public QNetworkAccessManager
{
    Q_OBJECT
public:
    using Responder = std::function<FuzzReply(const QString& path)>;

    explicit CannedNetwork(QObject* parent = nullptr);

    void setResponder(Responder answer) { responder = std::move(answer); }
    // The paths asked for since the last clear, in order.
    const QStringList& requests() const { return asked; }
    void clearRequests() { asked.clear(); }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    Responder responder;
    QStringList asked;
};

} // namespace zuvenika::fuzz
