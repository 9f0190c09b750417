#pragma once
// What the recipe tests share: a documents folder of their own, the answers a user gives to the boxes
// a command opens, and the facts of a folder's files.
#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// Points the user's documents folder at a fresh temporary folder for the object's life, so that the
// recipes folder the program makes and fills is the test's; the user's own setting comes back after.
class DocumentsFolderRedirect
{
public:
    explicit DocumentsFolderRedirect(const std::u16string& name);
    ~DocumentsFolderRedirect();
    DocumentsFolderRedirect(const DocumentsFolderRedirect&) = delete;
    DocumentsFolderRedirect& operator=(const DocumentsFolderRedirect&) = delete;

    const std::u16string& Documents() const { return m_documents; }
    // "<documents>\Orvik\Recipes\"
    std::u16string RecipesFolder() const { return m_documents + u"\\Orvik\\Recipes\\"; }

private:
    std::u16string m_documents;
    std::u16string m_previous;
    bool m_hadPrevious = false;
};

// One answer a user gives, in order, to the name dialogs and file dialogs a command opens; message
// boxes are read and closed with OK without taking an answer.
struct BoxAnswer
{
    enum Kind
    {
        Type,
        Cancel
    } kind = Type;
    // The name, or what goes into the file-name box; for a file dialog, lines before the last are
    // folders it goes to first.
    std::u16string text;
};

struct BoxShown
{
    enum Kind
    {
        NameDialog,
        FileDialog,
        MessageBox,
        Other
    } kind = Other;
    std::u16string caption;
    std::u16string text; // a message box's text; the name dialog's initial text
    bool initialTextSelected = false; // name dialog: all of its text selected, focus in the edit
};

// Runs `action` on this thread and answers the boxes it opens (not the main window, not the progress
// box, which has no buttons) until it returns. Boxes beyond the answers are cancelled, message boxes
// closed with OK.
std::vector<BoxShown> RunAnswering(HWND mainWindow, const std::function<void()>& action,
                                   std::vector<BoxAnswer> answers = {});

// The texts of the message boxes among the boxes shown.
std::vector<std::u16string> MessagesOf(const std::vector<BoxShown>& boxes);

struct FileFacts
{
    ULONGLONG size = 0;
    ULONGLONG lastWrite = 0;
    friend bool operator==(const FileFacts&, const FileFacts&) = default;
};
// The files (not folders) of a folder by name, with size and last-write time.
std::map<std::u16string, FileFacts> FilesIn(const std::u16string& folder);

bool WriteTextFile(const std::u16string& path, const std::string& text);
std::string ReadTextFile(const std::u16string& path);
