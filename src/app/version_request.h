#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace cs {

// The maker's web site and download server of this build (no trailing slash).
QString Vendor_Site();

// The one HTTP GET of the version check. It runs without blocking the window; its answer (the response
// body, or an empty text on any failure) goes to every caller that asked while it ran, so one request
// serves them all and a second is never started alongside.
class VersionRequest : public QObject {
    Q_OBJECT
public:
    explicit VersionRequest(QObject* parent = nullptr);
    ~VersionRequest() override;

    // Base address of the download server (tests point it at a local server).
    void Set_Base_Address(const QString& site) { site_ = site; }
    const QString& Base_Address() const { return site_; }
    // Longest pause without data, and longest whole exchange, before the request is given up.
    void Set_Timeouts(std::chrono::milliseconds idle, std::chrono::milliseconds total);

    bool Is_Running() const { return reply_ != nullptr; }

    // Asks the server (or joins the request already running); `done` gets the answer unless `receiver`
    // has gone by then.
    void Fetch(QObject* receiver, std::function<void(const std::string& answer)> done);

    // Most bytes of the body that are read; the answer is a few characters.
    static constexpr qint64 kBodyLimit = 4096;

private:
    void Finish();

    struct Waiter {
        QPointer<QObject> receiver;
        std::function<void(const std::string&)> done;
    };

    QString site_;
    std::chrono::milliseconds idle_{5000};
    std::chrono::milliseconds total_{10000};
    QNetworkAccessManager* manager_ = nullptr;
    QNetworkReply* reply_ = nullptr;
    QTimer* deadline_ = nullptr;
    QByteArray body_;
    std::vector<Waiter> waiters_;
};

}  // namespace cs
