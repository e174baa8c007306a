#include "base/HttpClient.h"

#include <curl/curl.h>

namespace wuxia {

namespace {

constexpr const char* kUserAgent = "Mozilla/5.0 (Windows; U; Windows NT 5.1; pl; rv:1.9) Gecko/2008052906 Firefox/3.0";

CURL* newHandle()
{
    static const CURLcode startUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    return startUp == CURLE_OK ? curl_easy_init() : nullptr;
}

std::size_t onBytes(char* bytes, std::size_t size, std::size_t count, void* sink)
{
    return (*static_cast<HttpClient::Sink*>(sink))({bytes, size * count}) ? size * count : 0;
}

int onProgress(void* progress, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    const int percent = total > 0 ? static_cast<int>(received * 100 / total) : 0;
    return (*static_cast<HttpClient::Progress*>(progress))(percent) ? 0 : 1;
}

} // namespace

HttpClient::HttpClient() : HttpClient(Limits{}) {}

HttpClient::HttpClient(Limits limits) : m_limits(limits), m_handle(newHandle(), curl_easy_cleanup) {}

int HttpClient::get(const std::string& url, Sink sink, Progress progress)
{
    curl_easy_setopt(m_handle.get(), CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(m_handle.get(), CURLOPT_USERAGENT, kUserAgent);
    return perform(url, std::move(sink), std::move(progress));
}

int HttpClient::postFile(const std::string& url, const std::string& field, const std::string& path, Progress progress)
{
    const std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form(curl_mime_init(m_handle.get()), curl_mime_free);
    curl_mimepart* part = curl_mime_addpart(form.get());
    curl_mime_name(part, field.c_str());
    if (const CURLcode result = curl_mime_filedata(part, path.c_str()); result != CURLE_OK)
        return result;
    curl_easy_setopt(m_handle.get(), CURLOPT_MIMEPOST, form.get());
    const auto discard = [](std::string_view) { return true; };
    return perform(url, discard, std::move(progress));
}

int HttpClient::perform(const std::string& url, Sink sink, Progress progress)
{
    CURL* handle = m_handle.get();
    if (!handle)
        return CURLE_FAILED_INIT;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, m_limits.connectSeconds);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, m_limits.slowestBytesPerSecond);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, m_limits.stalledSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, m_limits.totalSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &progress);
    // A proxy named in the environment could not reach a server on this machine.
    if (url.starts_with("http://127.0.0.1"))
        curl_easy_setopt(handle, CURLOPT_PROXY, "");

    const CURLcode result = curl_easy_perform(handle);
    curl_easy_reset(handle);
    return result;
}

} // namespace wuxia
