#include "engine/net/HttpClient.h"

#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/net/HttpTransfer.h"

namespace engine {
namespace {

/// A silent transfer must be looked at now and then to time out; with none, the worker sleeps until it is woken.
constexpr int kBusyPollMs = 100;
constexpr int kIdlePollMs = 60'000;

}  // namespace

class HttpClient::Worker {
public:
    Worker() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

    ~Worker() {
        thread_.request_stop();
        curl_multi_wakeup(multi_);
        thread_.join();
        for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_, handle);
        curl_multi_cleanup(multi_);
    }

    void add(std::unique_ptr<HttpTransfer> transfer) {
        const std::lock_guard lock(mutex_);
        queued_.push_back(std::move(transfer));
        ++inFlight_;
        curl_multi_wakeup(multi_);
    }

    bool waitForReplies(std::size_t stillInFlight, std::chrono::milliseconds patience) {
        std::unique_lock lock(mutex_);
        return finished_.wait_for(lock, patience, [&] { return inFlight_ <= stillInFlight; });
    }

private:
    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            startQueued();
            int active = 0;
            curl_multi_perform(multi_, &active);
            finishEnded();
            curl_multi_poll(multi_, nullptr, 0, running_.empty() ? kIdlePollMs : kBusyPollMs, nullptr);
        }
    }

    void startQueued() {
        const std::lock_guard lock(mutex_);
        for (auto& transfer : queued_) {
            CURL* handle = transfer->handle();
            curl_multi_add_handle(multi_, handle);
            running_[handle] = std::move(transfer);
        }
        queued_.clear();
    }

    void finishEnded() {
        int remaining = 0;
        while (const CURLMsg* ended = curl_multi_info_read(multi_, &remaining)) {
            const CURLcode result = ended->data.result;
            const auto entry = running_.extract(ended->easy_handle);
            curl_multi_remove_handle(multi_, entry.key());

            // Under the lock, so that a callback never finds its own request still counted.
            const std::lock_guard lock(mutex_);
            entry.mapped()->finish(result);
            --inFlight_;
            finished_.notify_all();
        }
    }

    CURLM* multi_ = curl_multi_init();
    std::map<CURL*, std::unique_ptr<HttpTransfer>> running_;

    std::mutex mutex_;
    std::condition_variable finished_;
    std::vector<std::unique_ptr<HttpTransfer>> queued_;
    std::size_t inFlight_ = 0;

    std::jthread thread_;
};

HttpClient* HttpClient::getInstance() {
    static Immortal<HttpClient> instance;
    // Registered after the TLS library's own clean-up, and so run before it.
    [[maybe_unused]] static const int registered = std::atexit([] { instance->shutdown(); });
    return instance.get();
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, HttpCallback callback) {
    if (!worker_) worker_ = std::make_unique<Worker>();
    worker_->add(std::make_unique<HttpTransfer>(std::move(request), options_, std::move(callback)));
}

bool HttpClient::waitForReplies(std::size_t stillInFlight, std::chrono::milliseconds patience) {
    return !worker_ || worker_->waitForReplies(stillInFlight, patience);
}

void HttpClient::shutdown() {
    worker_.reset();
}

}  // namespace engine
