/*
 * Accepts a text by its lower-case scheme, the first character after it and a scan for forbidden
 * bytes.
 */
#include "platform/core/WebAddress.h"

#include <algorithm>

namespace platform {

bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    for (std::string_view scheme : {"https://", "http://"})
        if (url.substr(0, scheme.size()) == scheme) rest = url.substr(scheme.size());
    if (rest.empty() || rest.front() == '/' || rest.front() == '.') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

}  // namespace platform
