#pragma once
// A scripted transport: answers requests in order from a queue and records what was sent (including
// the TLS credentials and time-out the provider chose).
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "REVivavi/pix/HttpTransport.h"

namespace pixtest {

using revivavi::pix::HttpRequest;
using revivavi::pix::HttpResponse;

struct FakeLog {
    std::vector<HttpRequest> requests;
    std::deque<HttpResponse> answers;
    // Used when the queue is empty; by default a 599 that no test expects.
    std::function<HttpResponse(const HttpRequest&)> fallback;
};

inline HttpResponse Answer(int status, QByteArray body = {}, QList<QByteArray> headers = {},
                           QByteArray statusText = "Status") {
    HttpResponse r;
    r.SocketOk = true;
    r.StatusCode = status;
    r.StatusText = std::move(statusText);
    r.Body = std::move(body);
    r.Headers = std::move(headers);
    return r;
}

inline HttpResponse Redirect(int status, const QByteArray& location) {
    return Answer(status, {}, {"Location: " + location}, "Redirect");
}

class FakeHttpTransport : public revivavi::pix::HttpTransport {
  public:
    explicit FakeHttpTransport(std::shared_ptr<FakeLog> log) : log_(std::move(log)) {}
    HttpResponse Send(const HttpRequest& request) override {
        log_->requests.push_back(request);
        if (!log_->answers.empty()) {
            HttpResponse r = log_->answers.front();
            log_->answers.pop_front();
            return r;
        }
        if (log_->fallback) return log_->fallback(request);
        return Answer(599, "unexpected request");
    }

  private:
    std::shared_ptr<FakeLog> log_;
};

// Every HTTP client made while it lives (those the charge operations make for themselves included)
// talks to one scripted transport.
class ScopedFakeTransport {
  public:
    ScopedFakeTransport() {
        revivavi::pix::SetTransportFactory([log = net] { return std::make_unique<FakeHttpTransport>(log); });
    }
    ~ScopedFakeTransport() { revivavi::pix::SetTransportFactory(nullptr); }
    ScopedFakeTransport(const ScopedFakeTransport&) = delete;
    ScopedFakeTransport& operator=(const ScopedFakeTransport&) = delete;

    std::shared_ptr<FakeLog> net = std::make_shared<FakeLog>();
};

}  // namespace pixtest
