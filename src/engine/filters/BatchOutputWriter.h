#pragma once
// The output files of a batch run. Kept lines go to a working file beside the output; when a file
// is full it is renamed to the next numbered name ("00000001_saida.txt"), and at the end the rest
// becomes the next numbered file or, when no file was filled, the output name itself. So an output
// file only ever appears complete, and a run that fails leaves the earlier files intact.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace vtx {

class BatchOutputWriter {
public:
    BatchOutputWriter(std::filesystem::path saida, std::int64_t linhasPorArquivo);
    ~BatchOutputWriter();
    BatchOutputWriter(const BatchOutputWriter&) = delete;
    BatchOutputWriter& operator=(const BatchOutputWriter&) = delete;

    // Lines are joined with CR LF, with no line break after the last line of a file. Throws
    // std::runtime_error naming the file when it cannot be written.
    void add(std::string_view line);
    // `lines` lines, each followed by CR LF in `block` (the line ends are this writer's again).
    void addLines(std::string_view block, std::int64_t lines);
    // Writes the remaining lines (nothing when there are none) and answers every file written.
    std::vector<std::filesystem::path> finish();
    // Drops the lines not yet in a finished file.
    void abandon();

    const std::vector<std::filesystem::path>& written() const { return m_written; }

    // The folder of the output name, K in eight zero-filled digits, "_", the output's file name.
    static std::filesystem::path numberedName(const std::filesystem::path& saida, int k);

private:
    void flushBuffer();
    void closeInto(const std::filesystem::path& target);

    std::filesystem::path m_saida;
    std::filesystem::path m_temp;
    std::int64_t m_perFile;
    std::int64_t m_inFile = 0;
    int m_k = 0;
    std::ofstream m_file;
    std::string m_buf;
    std::vector<std::filesystem::path> m_written;
};

} // namespace vtx
