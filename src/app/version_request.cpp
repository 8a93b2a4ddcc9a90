#include "app/version_request.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <utility>

#include "app/version_check.h"
#include "foundation/shared_state.h"

namespace cs {

QString Vendor_Site() { return QStringLiteral(CS_VENDOR_SITE); }

VersionRequest::VersionRequest(QObject* parent) : QObject(parent), site_(Vendor_Site()) {
    manager_ = new QNetworkAccessManager(this);
    // Straight to the server: no proxy settings of the environment, no cookies kept between runs.
    manager_->setProxy(QNetworkProxy::NoProxy);
    deadline_ = new QTimer(this);
    deadline_->setSingleShot(true);
    connect(deadline_, &QTimer::timeout, this, [this] {
        if (reply_) reply_->abort();  // finished() follows with an error: no answer
    });
}

VersionRequest::~VersionRequest() {
    if (!reply_) return;
    // Nobody is told any more: the callers may be going away with this object.
    reply_->disconnect(this);
    reply_->abort();
    delete reply_;
}

void VersionRequest::Set_Timeouts(std::chrono::milliseconds idle, std::chrono::milliseconds total) {
    idle_ = idle;
    total_ = total;
}

void VersionRequest::Fetch(QObject* receiver, std::function<void(const std::string& answer)> done) {
    waiters_.push_back({receiver, std::move(done)});
    if (reply_) return;

    QNetworkRequest request(QUrl(site_ + QString::fromLatin1(kVersionQuery)));
    // As close to a plain HTTP/1.0 exchange as the client allows: one request, then the server closes.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("Connection", "close");
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // A redirect is an answer we do not understand, like any status outside 2xx.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Accept", kVersionAccept);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("%1/%2").arg(QString::fromLatin1(SW_Code), QString::fromLatin1(SW_Version)));
    request.setTransferTimeout(static_cast<int>(idle_.count()));

    body_.clear();
    reply_ = manager_->get(request);
    connect(reply_, &QNetworkReply::readyRead, this, [this] {
        body_ += reply_->read(kBodyLimit - body_.size());
        if (body_.size() >= kBodyLimit) Finish();  // enough read; the rest is not wanted
    });
    connect(reply_, &QNetworkReply::finished, this, &VersionRequest::Finish);
    deadline_->start(total_);
}

void VersionRequest::Finish() {
    QNetworkReply* reply = std::exchange(reply_, nullptr);
    if (!reply) return;
    deadline_->stop();
    reply->disconnect(this);

    const bool bodyFull = body_.size() >= kBodyLimit;
    if (!bodyFull && reply->isOpen()) body_ += reply->read(kBodyLimit - body_.size());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool answered = (bodyFull || reply->error() == QNetworkReply::NoError) && status >= 200 && status < 300;
    if (reply->isRunning()) reply->abort();
    reply->deleteLater();

    const std::string answer = answered ? body_.toStdString() : std::string();
    body_.clear();
    const std::vector<Waiter> waiters = std::exchange(waiters_, {});
    for (const Waiter& waiter : waiters)
        if (waiter.receiver) waiter.done(answer);
}

}  // namespace cs
