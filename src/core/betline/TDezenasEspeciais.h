#pragma once
// Splitting a bet line into its numbers part and its special part (month, club or trevos), and
// finding a month or club name in its list.

#include "core/betline/TDezenasDefault.h"
#include "core/betline/TDezenasDiaSorte.h"
#include "core/betline/TDezenasMilionaria.h"
#include "core/betline/TDezenasTimeMania.h"

#include <string>
#include <string_view>
#include <vector>

namespace vtx {

class TDezenasEspeciais {
public:
    TDezenasEspeciais() = delete;

    // With the separator present: the text before its first occurrence and the text after it,
    // each without blanks and control characters at either end. Without it: the whole text as the
    // numbers part and an empty special part. Callers pass "|".
    static void split(std::string_view text, std::string_view separator, TDezenasDefault& out);
    static void split(std::string_view text, std::string_view separator, TDezenasDiaSorte& out);
    static void split(std::string_view text, std::string_view separator, TDezenasTimeMania& out);
    static void split(std::string_view text, std::string_view separator, TDezenasMilionaria& out);

    // 0-based position of the name in the list, ignoring case (accented letters included); -1 when
    // absent.
    static int nameIndex(const std::vector<std::string>& names, std::string_view name);
};

} // namespace vtx
