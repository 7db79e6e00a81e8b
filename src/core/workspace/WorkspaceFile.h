#pragma once
// The workspace file (".vtx"): an INI part with the pages' settings, then one text block per bet
// editor ("-COMBINACOES-", its lines, "-FIM-", and so on in a fixed order). Windows-1252 with CR LF.
// A line of an editor that would read as the end of its block ("-FIM-") is written with a leading
// backslash, as is a line that starts with one, so no editor line is ever lost; the reader takes the
// backslash off again.

#include "core/settings/IniDocument.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vtx {

class WorkspaceFile {
public:
    static constexpr int kBlocks = 17;
    // Version code this program writes; readers gate newer keys on it.
    static constexpr int kCodeVersion = 130;

    // Block markers in file order.
    static const std::array<std::string_view, kBlocks>& markers();

    IniDocument settings;
    // Lines of each block; nullopt when the block was not found (its editor keeps its content).
    std::array<std::optional<std::vector<std::string>>, kBlocks> blocks;

    // What the reader made of the bytes. A file that is neither INI text nor holds any block (a
    // list of bets saved as ".vtx", say) is no workspace, and opening it must change nothing.
    bool isWorkspace = true;
    // The first block whose "-FIM-" never came (its lines were taken up to the end of the file);
    // -1 when every block found was whole.
    int unterminatedBlock = -1;
    // Blocks that a file of this version should hold but does not (a file cut short after a "-FIM-").
    int missingBlocks = 0;
    bool truncated() const { return unterminatedBlock >= 0 || missingBlocks > 0; }

    std::string toBytes() const;
    static WorkspaceFile fromBytes(std::string_view bytes);

    // Throws std::runtime_error when the file cannot be read or written.
    static WorkspaceFile load(const std::filesystem::path& file);
    void save(const std::filesystem::path& file) const;

    // A stored game index of a file written with `code`, in the selector lists of this version.
    static int mapGameIndex(int code, int index);
};

} // namespace vtx
