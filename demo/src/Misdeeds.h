// The ways a request misbehaves in the stand-in server's fault mode, and the mangling of a
// JSON answer that one of them does.
#pragma once

#include <random>
#include <string>

namespace quillory::demo {

// How a request misbehaves in the fault mode.
enum class Misdeed
{
    None,
    Fail,
    Stall,
    Drop,
    Unauthorized,
    Mangle,
};

// The name the request log gives the misdeed ("" for none).
const char* nameOf(Misdeed m);

// The JSON body with one to three values spoilt, now and then the whole body; other bodies
// as they are.
std::string mangle(const std::string& body, std::mt19937& rng);

} // namespace quillory::demo
