#include "postprocess/finishing/FinishMessages.h"

#include "framework/app/WinApp.h"

void ShowFinishMessage(LPCTSTR text)
{
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

TString LibrarySentence(const TString& message, const TString& clientName)
{
    TString sentence = message;
    const TString prefix = clientName + TEXT(": ");
    if (!clientName.empty() && sentence.starts_with(prefix))
        sentence.erase(0, prefix.size());
    const TString emptyName = TEXT(" `'");
    for (size_t at; (at = sentence.find(emptyName)) != TString::npos;)
        sentence.erase(at, emptyName.size());
    // " @ warning/jpeg.c/JPEGWarningHandler/389": the place runs to the next blank.
    const TString place = TEXT(" @ ");
    for (size_t at; (at = sentence.find(place)) != TString::npos;) {
        const size_t end = sentence.find(TEXT(' '), at + place.size());
        sentence.erase(at, end == TString::npos ? TString::npos : end - at);
    }
    return sentence;
}
