#pragma once
// Text listings of bet lines for printing and preview: one numbered entry per line, or entries in
// two or three columns. Lines are joined with CR LF; the bold variants wrap the captions in
// <b></b> for the rich-text preview.

#include "core/progress/Progress.h"

#include <string>
#include <string_view>
#include <vector>

namespace vtx {

// "Cart0001 - 01 02 03" per line ("<b>Cart0001</b> - 01 02 03" when bold).
std::string numberedListing(const std::vector<std::string>& lines, bool bold, Progress* progress = nullptr);

// Pairs of entries "Cart0001 - <line padded to width>  |  Cart0002 - <line>"; the caller passes
// "|" or a blank as separator and width 44. A missing last entry leaves its caption, line and
// separator empty.
std::string twoColumnListing(const std::vector<std::string>& lines, std::string_view separator, int width,
    bool bold, Progress* progress = nullptr);

// Triples of entries, each line padded to 17 characters.
std::string threeColumnListing(const std::vector<std::string>& lines, std::string_view separator, bool bold,
    Progress* progress = nullptr);

} // namespace vtx
