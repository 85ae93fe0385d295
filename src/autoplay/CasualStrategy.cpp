#include "autoplay/CasualStrategy.h"

#include <map>
#include <string>

PlayerMove CasualStrategy::Decide(const Sight& sight, std::mt19937_64& random) {
    if (sight.board.empty()) return {PlayerMove::Kind::Wait, -1};
    // A triple that has all its tiles in the box only waits to merge; it is not a pair.
    std::map<std::string, int> inBox;
    for (const std::string& face : sight.box) ++inBox[face];
    for (size_t i = 0; i < sight.board.size(); ++i)
        if (inBox[sight.board[i].face] % 3 == 2) return {PlayerMove::Kind::Pick, static_cast<int32_t>(i)};
    std::uniform_int_distribution<size_t> any(0, sight.board.size() - 1);
    return {PlayerMove::Kind::Pick, static_cast<int32_t>(any(random))};
}
