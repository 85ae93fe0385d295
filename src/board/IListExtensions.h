#pragma once
// Random helpers over lists: an in-place shuffle (used by refresh) and a weighted pick.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

class IListExtensions {
public:
    template <class T>
    using GetWeight = std::function<float(const T&)>;

    template <class T>
    static void Shuffle(std::vector<T>& ts) {
        const int count = static_cast<int>(ts.size());
        for (int index = 0; index < count - 1; ++index) {
            const int j = platform::Random::Range(index, count);
            std::swap(ts[index], ts[j]);
        }
    }

    // One element with probability proportional to its weight; none for an empty list or
    // when the draw lands exactly on the full sum.
    template <class T>
    static std::optional<T> GetRandomCfgWeight(const std::vector<T>& cfglist, const GetWeight<T>& weightFunc) {
        float sum = 0;
        for (const T& item : cfglist) sum += weightFunc(item);
        const float r = platform::Random::Range(0.0f, sum);
        float running = 0;
        for (const T& item : cfglist) {
            running += weightFunc(item);
            if (r < running) return item;
        }
        return std::nullopt;
    }
};
