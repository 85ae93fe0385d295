#pragma once
// One cell of a layout: row i and column j of the tile mesh.
#include <cstdint>

class ArrayInfo {
public:
    int32_t i = 0;
    int32_t j = 0;

    ArrayInfo() = default;
    ArrayInfo(int32_t row, int32_t column) : i(row), j(column) {}

    template <class V>
    void Reflect(V& v) {
        v("i", i);
        v("j", j);
    }
};
