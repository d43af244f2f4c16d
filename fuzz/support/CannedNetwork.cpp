#include "CannedNetwork.h"

#include "CannedReply.h"

#include <QNetworkRequest>
#include <QUrl>

namespace zuvenika::fuzz {

CannedNetwork::CannedNetwork(QObject* parent)
    : QNetworkAccessManager(parent)
{
}

QNetworkReply* CannedNetwork::createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData)
{
    if (outgoingData)
        outgoingData->readAll(); // the body is not looked at, but a sender may wait for it to be taken
    const QString path = request.url().path();
    asked.append(path);
    const FuzzReply answer = responder ? responder(path) : FuzzReply{0, {}};
    return new CannedReply(op, request, answer.status, answer.body, this);
}

} // namespace zuvenika::fuzz
