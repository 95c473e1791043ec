/*
 * Gives a test a folder of its own, which lasts as long as the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "pavilion-XXXXXX";
        /* mkdtemp writes the unique name over the X's, so it needs a string it may change. */
        path_ = mkdtemp(pattern.data());
    }
    /* A copy's destructor would delete the folder under the original. */
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, std::string_view content) const { std::ofstream(path_ / name) << content; }

private:
    std::filesystem::path path_;
};
