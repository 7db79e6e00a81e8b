/*
 * Builds printable listings of bet lines, each entry captioned "Cart" with its 1-based position
 * zero-padded to four digits (entry 12 gives "Cart0012", entry 12345 gives "Cart12345"). The
 * numbered form writes one entry per CR LF line. The column forms share columnListing, which fills
 * rows left to right, trims each line, pads it to the column width and joins entries with "
 * <separator>  ". Every form calls begin() on the optional Progress with the line count, reports
 * each entry written, and returns the text built so far once the user cancels.
 */
#include "core/betline/Listings.h"

#include "core/betline/BetLine.h"
#include "core/betline/TFormatar.h"

namespace vtx {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kThreeColumnWidth = 17;

// Reports a step; false once the user asked to stop, keeping what was listed so far.
bool proceed(Progress* progress, std::size_t done)
{
    if (!progress)
        return true;
    progress->step(static_cast<std::int64_t>(done));
    return !progress->cancelled();
}

void appendCaption(std::string& out, std::string_view word, std::string_view number, bool bold)
{
    if (bold)
        out += "<b>";
    out += word;
    out += number;
    if (bold)
        out += "</b>";
}

std::string columnListing(const std::vector<std::string>& lines, std::string_view separator, int width,
    std::size_t columns, bool bold, Progress* progress)
{
    if (progress)
        progress->begin(static_cast<std::int64_t>(lines.size()));
    std::string out;
    // Each row starts at the index of its first entry: with 3 lines in two columns the rows start
    // at 0 and 2, and the second row has one missing entry.
    for (std::size_t row = 0; row < lines.size(); row += columns) {
        if (row > 0)
            out += kLineEnd;
        for (std::size_t col = 0; col < columns; ++col) {
            const std::size_t i = row + col;
            const bool present = i < lines.size();
            if (col > 0) {
                out += ' ';
                if (present) {
                    out += ' ';
                    out += separator;
                    out += ' ';
                }
                out += ' ';
            }
            if (present) {
                appendCaption(
                    out, "Cart", TFormatar::zeroPadded(static_cast<std::int64_t>(i + 1), 4) + " -", bold);
                out += ' ';
                out += blankPad(trimBlanks(lines[i]), width);
                if (!proceed(progress, i + 1))
                    return out;
            } else {
                // A missing entry keeps only its caption tags and one blank, so that last row ends
                // in three blanks, or "  <b></b> " when bold.
                appendCaption(out, "", "", bold);
                out += ' ';
            }
        }
    }
    return out;
}

} // namespace

std::string numberedListing(const std::vector<std::string>& lines, bool bold, Progress* progress)
{
    if (progress)
        progress->begin(static_cast<std::int64_t>(lines.size()));
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += kLineEnd;
        appendCaption(out, "Cart", TFormatar::zeroPadded(static_cast<std::int64_t>(i + 1), 4), bold);
        out += " - ";
        // Lines are written as given, without the trimming and padding the column forms apply.
        out += lines[i];
        if (!proceed(progress, i + 1))
            break;
    }
    return out;
}

std::string twoColumnListing(const std::vector<std::string>& lines, std::string_view separator, int width,
    bool bold, Progress* progress)
{
    return columnListing(lines, separator, width, 2, bold, progress);
}

std::string threeColumnListing(
    const std::vector<std::string>& lines, std::string_view separator, bool bold, Progress* progress)
{
    return columnListing(lines, separator, kThreeColumnWidth, 3, bold, progress);
}

} // namespace vtx
