#pragma once
// How big a generation is before it starts. A run of millions of cards costs the player real
// money when played, takes memory the machine may not have, and fills an editor that no one can
// read: the pages ask before such a run, and refuse one whose cards could not be held in memory
// at all, pointing to split files where the page has them. A run that still meets the end of the
// memory is reported in Portuguese, never as the library's exception.

#include "engine/generation/GenResult.h"

#include <cstdint>
#include <optional>

namespace vtx {

class RunSize {
public:
    RunSize() = delete;

    // From this many cards on, the page asks before running.
    static constexpr std::int64_t kAskFrom = 1'000'000;
    // The most cards one editor is given: about 1 GB of text with its lines, the list the
    // generator builds and the editor's own copy, several GB in all.
    static constexpr std::int64_t kEditorLimit = 30'000'000;

    // "Geração grande" (kind 2): how many cards, what they cost, and the question. nullopt below
    // kAskFrom.
    static std::optional<GenMessage> question(long double cards, double unitPrice);

    // "Quantidade excessiva" (kind 1) when `cards` would not fit in an editor; the text points to
    // the split files when the page offers them. nullopt when the run fits.
    static std::optional<GenMessage> editorRefusal(long double cards, bool splitFilesOffered);

    // "Memória insuficiente" (kind 4): what a page shows when a run met the end of the memory;
    // nothing was put into the editor.
    static GenMessage outOfMemory(bool splitFilesOffered);
};

} // namespace vtx
