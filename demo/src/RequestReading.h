// How the stand-in server reads a request into the `ReceivedRequest` its log keeps and its
// world answers: headers, query values, form bodies whatever the method, multipart parts.
#pragma once

#include "DemoServer.h"

namespace httplib {
struct Request;
}

namespace quillory::demo {

// Before routing: a multipart body is set aside whole for readRequest to take apart (the HTTP
// library refuses a body whose closing delimiter has no line break after it, which the
// standard allows and the app sends).
void setMultipartAside(httplib::Request& request);

ReceivedRequest readRequest(const httplib::Request& req);

std::string lower(std::string s);

} // namespace quillory::demo
