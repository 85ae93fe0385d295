#pragma once
// What every JSON reader here throws: a syntax error or a value of the wrong type. The
// message names where, as a field path ("levels[3].tileID: expected an integer").
#include <stdexcept>
#include <string>

namespace platform {

class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
