#pragma once
#include "framework/app/CriticalSectionLock.h"
#include "framework/text/String.h"
#include "framework/app/WinThread.h"
#include "postprocess/finishing/ImageWorkLock.h"
#include "postprocess/options/PostParams.h"

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>

// A small JPEG of a few kilobytes.
const std::string& TestJpeg();
// Settings that leave the image as it is: the worker reads it and writes it back.
PostParams NoFinishingSteps();

// The test programs' registry location, emptied before each test.
void ResetTestRegistry();

// Dispatches this thread's messages until the condition holds, at most about five seconds; returns
// the condition. Workers report through SendMessage, which needs the thread to dispatch.
bool PumpUntil(const std::function<bool()>& condition);
// Dispatches what is pending now.
void PumpPending();

// A folder of its own under the temporary folder, removed with what it holds.
class TempFolder
{
public:
    explicit TempFolder(LPCTSTR name);
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    CString Path(LPCTSTR fileName) const;
    // Writes the next bytes of the test image into the file, as the host writes its output; a file
    // of the whole image is complete.
    void Grow(LPCTSTR fileName, int bytes) const;
    void WriteImage(LPCTSTR fileName) const { Grow(fileName, 1 << 30); }

private:
    CString m_folder;
};

// Holds the image lock on a thread of its own, so that launched workers stay running.
class ImageLockHolder
{
public:
    ImageLockHolder()
        : m_thread([this] {
              const CriticalSectionLock imageLock(g_csImage);
              m_held = true;
              while (!m_release)
                  Sleep(1);
          })
    {
        while (!m_held)
            Sleep(1);
    }
    ImageLockHolder(const ImageLockHolder&) = delete;
    ImageLockHolder& operator=(const ImageLockHolder&) = delete;
    ~ImageLockHolder() { Release(); }
    // Lets the lock go and waits until it has gone.
    void Release()
    {
        RequestRelease();
        m_thread.Join();
    }
    // Lets the lock go without waiting, from anywhere.
    void RequestRelease() { m_release = true; }

private:
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_release{false};
    WinThread m_thread;
};
