#pragma once
// What makes a type a JSON record: a member template that names its fields in declaration
// order, `template <class V> void Reflect(V& v) { v("i", i); v("j", j); }`. The writer and
// the reader are both such visitors, so a record lists its fields once.
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

struct JsonFieldProbe {
    template <class F>
    void operator()(std::string_view, F&) {}
};

template <class T>
concept JsonRecord = requires(T& t, JsonFieldProbe& probe) { t.Reflect(probe); };

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};

template <class T>
inline constexpr bool kUnsupportedJsonType = false;

}  // namespace platform
