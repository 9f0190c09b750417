#pragma once
#include <string>

// A volume of its own, of a few pages, mounted over a folder while the object lives, to be filled up
// by the test: a write on it fails for want of room, as on a full disk. The tests run as root; Made()
// is false where no volume can be mounted, and the folder is then left as it was.
class SmallVolume
{
public:
    explicit SmallVolume(const std::u16string& windowsFolder);
    ~SmallVolume();
    SmallVolume(const SmallVolume&) = delete;
    SmallVolume& operator=(const SmallVolume&) = delete;

    bool Made() const { return m_made; }
    // Writes a file of the volume until no byte more fits; true when it filled the volume.
    bool Fill() const;

private:
    std::string m_nativeFolder;
    bool m_made = false;
};
