/*
 * Turns a request of the HTTP library into the ReceivedRequest that the server works with. The
 * work is split around the library's own parsing: setMultipartAside relabels a multipart body
 * beforehand, and readRequest later undoes the relabelling and takes the body apart. The two share
 * only a private header, which carries the original content type across. Plain fields of both body
 * kinds end up in one form map and uploaded parts in a list, where header() and field() look
 * values up.
 */
#include "RequestReading.h"

#include <httplib.h>

#include <QMultiMap>
#include <QUrl>
#include <QUrlQuery>

#include <regex>

namespace quillory::demo {

namespace {

// Multipart bodies are read whole and taken apart here: the HTTP library refuses a body whose
// closing delimiter has no line break after it, which the standard allows and the app sends.
const char* const kMultipartHeader = "X-Quillory-Multipart-Type";

// Form bodies are decoded here, whatever the method: the app sends them with PUT and
// DELETE as well as POST.
QMultiMap<QString, QString> decodeForm(const std::string& body)
{
    QMultiMap<QString, QString> out;
    // Plus signs become spaces before percent-decoding, so an encoded plus survives: "1%2B1" gives
    // "1+1", while "1+1" gives "1 1".
    const QString text = QString::fromStdString(body).replace('+', ' ');
    for (const QString& pair : text.split('&', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf('=');
        // Without an equals sign eq is -1 and left(-1) returns the whole pair, which becomes a key
        // with an empty value. Only the first equals sign splits, so a value may hold more of
        // them.
        const QString key = QUrl::fromPercentEncoding(pair.left(eq).toUtf8());
        const QString value = eq < 0 ? QString() : QUrl::fromPercentEncoding(pair.mid(eq + 1).toUtf8());
        out.insert(key, value);
    }
    return out;
}

// A multipart body, part by part, for requests whose parts the HTTP library left unread.
void decodeMultipart(const std::string& body, const std::string& contentType, ReceivedRequest& out)
{
    const auto at = contentType.find("boundary=");
    if (at == std::string::npos)
        return;
    std::string boundary = contentType.substr(at + 9);
    if (!boundary.empty() && boundary.front() == '"')
        boundary = boundary.substr(1, boundary.find('"', 1) - 1);
    const std::string delimiter = "--" + boundary;
    size_t pos = body.find(delimiter);
    // Each turn starts with pos on a delimiter. Two dashes right after it mark the end; a part
    // with no blank line after its headers, or no delimiter after its content, also ends the loop,
    // and the parts read before it are kept.
    while (pos != std::string::npos) {
        pos += delimiter.size();
        if (body.compare(pos, 2, "--") == 0)
            break;
        if (body.compare(pos, 2, "\r\n") == 0)
            pos += 2;
        const size_t headersEnd = body.find("\r\n\r\n", pos);
        if (headersEnd == std::string::npos)
            break;
        const std::string headers = body.substr(pos, headersEnd - pos);
        const size_t next = body.find("\r\n" + delimiter, headersEnd + 4);
        if (next == std::string::npos)
            break;
        ReceivedFile part;
        part.content = body.substr(headersEnd + 4, next - headersEnd - 4);
        std::smatch m;
        if (std::regex_search(headers, m, std::regex(R"re(name="([^"]*)")re")))
            part.name = m[1];
        if (std::regex_search(headers, m, std::regex(R"re(filename="([^"]*)")re")))
            part.filename = m[1];
        if (std::regex_search(headers, m, std::regex(R"(Content-Type:\s*([^\r\n]+))", std::regex::icase)))
            part.contentType = m[1];
        if (part.filename.empty() && part.contentType.empty())
            out.form.emplace(part.name, part.content);
        else
            out.files.push_back(std::move(part));
        // Skips just the line break, so pos is on the next delimiter as the loop expects.
        pos = next + 2;
    }
}

} // namespace

std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void setMultipartAside(httplib::Request& request)
{
    if (lower(request.get_header_value("Content-Type")).find("multipart/form-data") == 0) {
        // The type is carried over as sent, not lower-cased, because the boundary in it is
        // case-sensitive.
        const std::string type = request.get_header_value("Content-Type");
        request.headers.erase("Content-Type");
        request.headers.emplace("Content-Type", "application/octet-stream");
        request.headers.emplace(kMultipartHeader, type);
    }
}

ReceivedRequest readRequest(const httplib::Request& req)
{
    ReceivedRequest r;
    r.method = req.method;
    r.path = req.path;
    r.target = req.target;
    r.body = req.body;
    const std::string multipartType = req.get_header_value(kMultipartHeader);
    for (const auto& [k, v] : req.headers) {
        // The private header and the substitute type are dropped and the original type is put
        // back, so the result shows the headers the client sent.
        if (k == kMultipartHeader || (!multipartType.empty() && lower(k) == "content-type"))
            continue;
        r.headers.emplace(k, v);
    }
    if (!multipartType.empty())
        r.headers.emplace("Content-Type", multipartType);
    for (const auto& [k, v] : req.params)
        r.query.emplace(k, v);
    // Five characters are the length of "/api/": "/api/users" gives "users". Other paths leave
    // apiPath empty.
    if (req.path.rfind("/api/", 0) == 0)
        r.apiPath = req.path.substr(5);
    const std::string contentType = req.get_header_value("Content-Type");
    if (lower(contentType).find("application/x-www-form-urlencoded") == 0) {
        const QMultiMap<QString, QString> form = decodeForm(req.body);
        for (auto it = form.cbegin(); it != form.cend(); ++it)
            r.form.emplace(it.key().toStdString(), it.value().toStdString());
    } else if (!multipartType.empty()) {
        decodeMultipart(req.body, multipartType, r);
    }
    // Query values of the request line win over those the library took from a form body.
    r.query.clear();
    const QUrlQuery query(QUrl(QString::fromStdString(req.target)).query());
    for (const auto& [k, v] : query.queryItems(QUrl::FullyDecoded))
        r.query.emplace(k.toStdString(), v.toStdString());
    return r;
}

// Header names are compared without regard to case. A missing header and an empty one both give an
// empty string.
std::string ReceivedRequest::header(const std::string& name) const
{
    const std::string wanted = lower(name);
    for (const auto& [key, value] : headers)
        if (lower(key) == wanted)
            return value;
    return {};
}

// A form field wins over a query value of the same name.
std::string ReceivedRequest::field(const std::string& name) const
{
    if (auto it = form.find(name); it != form.end())
        return it->second;
    if (auto it = query.find(name); it != query.end())
        return it->second;
    return {};
}

} // namespace quillory::demo
