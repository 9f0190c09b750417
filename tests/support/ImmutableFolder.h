#pragma once
#include <string>

// Keeps anything from being made, changed or removed in a folder while the object lives, root
// included (the tests run as root, whom permissions do not stop): the file system's immutable flag.
// Made() is false where the file system has no such flag; the folder is then left as it was.
class ImmutableFolder
{
public:
    explicit ImmutableFolder(const std::u16string& windowsFolder);
    ~ImmutableFolder();
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;

    bool Made() const { return m_made; }

private:
    std::string m_nativeFolder;
    bool m_made = false;
};
