#pragma once
// The spelling of JSON scalars, shared by the record writer, the settings file and the
// document model. Numbers are written with the fewest significant digits that read back to
// the same bits, so a save/load cycle never moves a tile by a rounding step.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Shortest digits that read back to the same float; always with a decimal point or an
// exponent ("1.0", "0.1", "4.7567498e+08", "1e-45"); zero as "0.0", negative zero as "-0.0".
// JSON has no infinity or NaN: NaN is written 0.0 and infinities as the largest float.
void AppendFloat(std::string& out, float v);
// The same rules for a double.
void AppendDouble(std::string& out, double v);
void AppendInteger(std::string& out, int64_t v);
// A quoted JSON string: quotes, backslashes and control characters escaped, everything else
// (UTF-8 included) passed through as it is.
void AppendJsonString(std::string& out, std::string_view s);

}  // namespace platform
