#pragma once
// A temporary copy of the installed settings file for one test, so dialogs can write freely.
// Header-only: the source folder comes from the test executable's compile definitions.

#include "core/settings/DataPaths.h"

#include <QTemporaryDir>
#include <filesystem>

namespace vtxtest {

class TempSettings {
public:
    TempSettings()
    {
        const auto installed
            = vtx::resolveDataPath(std::filesystem::path(VTX_SOURCE_DIR) / "data", "config\\config.ini");
        m_file = std::filesystem::path(m_dir.path().toStdString()) / "config.ini";
        std::filesystem::copy_file(installed, m_file);
    }
    // An empty settings file (no keys at all) in a folder of its own.
    static std::filesystem::path emptyIn(const QTemporaryDir& dir)
    {
        return std::filesystem::path(dir.path().toStdString()) / "vazio.ini";
    }
    const std::filesystem::path& file() const { return m_file; }

private:
    QTemporaryDir m_dir;
    std::filesystem::path m_file;
};

} // namespace vtxtest
