#include "postprocess/finishing/FinishMessages.h"

#include "framework/app/WinApp.h"

void ShowFinishMessage(LPCTSTR text)
{
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}
