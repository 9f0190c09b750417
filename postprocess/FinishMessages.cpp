#include "postprocess/FinishMessages.h"

void ShowFinishMessage(LPCTSTR text)
{
    MessageBox(nullptr, text, TEXT("Larkspur"), MB_OK | MB_ICONEXCLAMATION);
}
