#pragma once
// A 64-bit fingerprint of a record's fields (the same fields its JSON holds), taken without
// formatting a single number, so the periodic save can tell which level records changed
// since it last wrote them far faster than it could write them again. Floats go in by
// their bits: the JSON spells every float differently, so equal bits mean equal text.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/data/JsonRecord.h"
#include "platform/core/Math.h"

class RecordHash {
public:
    template <class T>
    static uint64_t Of(T& record) {
        RecordHash hash;
        hash.Add(record);
        return hash.Finish();
    }

    // A fingerprint of bytes: a text read back from a file is checked against the one it had.
    static uint64_t OfText(std::string_view text) {
        RecordHash hash;
        hash.MixBytes(text);
        return hash.Finish();
    }

    // Called by a record's Reflect for each of its fields. Names are left out: they are
    // the same for every record of a type.
    template <class F>
    void operator()(std::string_view, F& field) {
        Add(field);
    }

private:
    // Words go to four lanes in turn, so four multiplications are under way at once instead
    // of each waiting for the last: fingerprinting every record is the periodic save's cost
    // in the frame. The fingerprint lives for one run only, so its form may change freely.
    void Mix(uint64_t word) {
        uint64_t& lane = lanes_[next_++ & 3];
        lane = (lane ^ word) * 0x9E3779B97F4A7C15ull;
        lane ^= lane >> 29;
    }
    void MixBytes(std::string_view bytes) {
        Mix(bytes.size());
        size_t at = 0;
        for (; at + 8 <= bytes.size(); at += 8) {
            uint64_t word;
            std::memcpy(&word, bytes.data() + at, 8);
            Mix(word);
        }
        uint64_t tail = 0;
        std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
        Mix(tail);
    }
    static uint64_t Bits(float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        return bits;
    }
    uint64_t Finish() const {
        uint64_t state = next_;
        for (uint64_t lane : lanes_) {
            state = (state ^ lane) * 0x9E3779B97F4A7C15ull;
            state ^= state >> 29;
        }
        return state ^ (state >> 32);
    }

    template <class T>
    void Add(T& value) {
        using V = std::remove_cv_t<T>;
        if constexpr (std::is_same_v<V, bool> || std::is_integral_v<V> || std::is_enum_v<V>) {
            Mix(static_cast<uint64_t>(value));
        } else if constexpr (std::is_same_v<V, float>) {
            Mix(Bits(value));
        } else if constexpr (std::is_same_v<V, double>) {
            uint64_t bits;
            std::memcpy(&bits, &value, 8);
            Mix(bits);
        } else if constexpr (std::is_same_v<V, std::string>) {
            MixBytes(value);
        } else if constexpr (std::is_same_v<V, platform::Vector3>) {
            Mix(Bits(value.x) | (Bits(value.y) << 32));
            Mix(Bits(value.z));
        } else if constexpr (platform::IsStdVector<V>::value) {
            Mix(value.size());
            for (auto&& element : value) {
                if constexpr (std::is_same_v<typename V::value_type, bool>) {
                    Mix(element ? 1 : 0);  // vector<bool> hands out proxies, not bools
                } else {
                    Add(element);
                }
            }
        } else {
            static_assert(platform::JsonRecord<V>, "a field without a JSON form cannot be fingerprinted");
            Mix(0x7265636f7264ull);  // marks where a nested record starts
            value.Reflect(*this);
        }
    }

    uint64_t lanes_[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull, 0x082EFA98EC4E6C89ull};
    uint64_t next_ = 0;
};
