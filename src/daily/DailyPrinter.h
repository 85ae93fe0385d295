#pragma once
// `--print-daily`: deals a date's daily board as the daily button would and prints it as a
// level record in JSON, touching no stored progress (no settings, no save, no record).
#include <cstdio>
#include <filesystem>
#include <string>

#include "daily/DailyDate.h"

namespace daily {

// The board's JSON line, or "" with `error` set when it could not be dealt.
std::string DailyBoardJson(const DailyDate& date, const std::filesystem::path& assets, std::string* error);

}  // namespace daily
