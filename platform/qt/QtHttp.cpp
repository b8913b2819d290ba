#include "platform/qt/QtHttp.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QTimer>

namespace platform::qt {
namespace {

QNetworkRequest anonymousRequest(std::string_view url) {
    QNetworkRequest request{QUrl(QString::fromUtf8(url))};
    // Without this, a challenge could be answered with the credentials of the system's own session.
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

} // namespace

std::optional<Http::Headers> QtHttp::fetchHeaders(std::string_view url, std::chrono::milliseconds timeout) {
    QEventLoop waiting;
    // One limit for all of it: a server that trickles its answer gets no more time than a silent one.
    QTimer::singleShot(timeout, Qt::PreciseTimer, &waiting, &QEventLoop::quit);
    const std::unique_ptr<QNetworkReply> reply(network_.head(anonymousRequest(url)));
    QObject::connect(reply.get(), &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    waiting.exec();

    std::optional<Headers> headers;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError) {
        headers.emplace();
        for (const auto& [name, value] : reply->rawHeaderPairs())
            headers->push_back({name.toLower().toStdString(), value.toStdString()});
    }
    reply->abort();
    return headers;
}

} // namespace platform::qt
