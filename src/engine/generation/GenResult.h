#pragma once
// What every generator hands back to its page: the outcome, the messages the page shows (in order),
// and the lines or files it made. Pages stay thin: they show `messages` through their messenger and
// put `lines` into their editor.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vtx {

enum class GenStatus {
    Done, // finished; `messages` may still hold a notice (shortfall) or the closing question
    Refused, // input refused; messages[0] is the refusal, nothing was made or written
    NeedsConfirmation, // messages[0] is a question; run again with the confirmation set (e.g. overwrite)
    Cancelled, // stopped between two steps; what was made so far is kept; messages hold "Cancelado"
    Failed, // a file error stopped the run; files on disk are complete up to the last card written
};

// A message of the dialog component: kind 1 notice, 2 question (yes/no), 3 success, 4 error.
struct GenMessage {
    std::string titulo;
    std::string texto;
    int kind = 1;

    bool operator==(const GenMessage&) const = default;
};

struct GenResult {
    GenStatus status = GenStatus::Done;
    std::vector<GenMessage> messages;
    // Bet lines (or table lines) in the order the page shows them; empty when they went to a sink
    // or to split files.
    std::vector<std::string> lines;
    // Split files written, in series order (Combinações with "Dividir Arquivo").
    std::vector<std::filesystem::path> files;
    // Cards (lines) made, also when they went to a sink or to files.
    std::int64_t made = 0;

    bool ok() const { return status == GenStatus::Done; }
    bool cancelled() const { return status == GenStatus::Cancelled; }
};

// "Cancelado" / "O processo atual foi cancelado", kind 1.
GenMessage cancelledMessage();
// A refused result holding one notice.
GenResult refused(std::string titulo, std::string texto);

} // namespace vtx
