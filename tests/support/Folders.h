#pragma once

#include <string>

/// The top of the source tree.
std::string SourceFolder();
/// Where the programs are built.
std::string BuildFolder();

/// Empty for a file that cannot be read.
std::string TextOfFile(const std::string& file);

/// A new, empty folder that is removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }
    /// Writes a file below the folder and gives its full path.
    std::string Write(const std::string& name, const std::string& text) const;

private:
    std::string path;
};
