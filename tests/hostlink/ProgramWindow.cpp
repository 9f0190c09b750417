#include "tests/hostlink/ProgramWindow.h"

#include "tests/hostlink/HostShapes.h"

const std::map<int, int> kCamToImages{{1020, 167}, {1017, 146}, {1016, 145}, {1015, 144},
                                      {1014, 142}, {1006, 141}, {1021, 148}};
const std::map<int, int> kFileToImages{{1021, 168}, {1017, 146}, {1016, 145}, {1015, 144},
                                       {1014, 142}, {1006, 141}, {1020, 147}};

ProgramWindow::ProgramWindow()
{
    m_dialog = CreateWindowEx(0, TEXT("#32770"), u"Larkspur", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                              GetModuleHandle(nullptr), nullptr);
    for (int id : {1006, 1014, 1015, 1016, 1017, 1020, 1021})
        shapes::Child(m_dialog, TEXT("Button"), id, BS_PUSHBUTTON | BS_BITMAP);
    for (int id : {141, 142, 144, 145, 146, 147, 148, 167, 168})
        m_bitmaps[id] = CreateBitmap(16, 16, 1, 32, nullptr);
}

ProgramWindow::~ProgramWindow()
{
    DestroyWindow(m_dialog);
    for (const auto& [id, bitmap] : m_bitmaps)
        DeleteObject(bitmap);
}

ButtonBitmapLookup ProgramWindow::Bitmaps() const
{
    return [this](int id) { return m_bitmaps.at(id); };
}

HBITMAP ProgramWindow::Image(int buttonId) const
{
    return reinterpret_cast<HBITMAP>(SendDlgItemMessage(m_dialog, buttonId, BM_GETIMAGE, IMAGE_BITMAP, 0));
}
