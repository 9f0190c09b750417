#pragma once
#include "hostsim/EventLog.h"
#include "hostsim/ImageView.h"
#include "hostsim/UiKit.h"

namespace sim {

// The host's crop window: its crop dialog (angle edit 607, spin 240, ratio list 250, ratio edits
// 605/606) and the crop view.
class CropWindow : public SimWindow
{
public:
    enum Id : int
    {
        kAngle = 607,
        kSpin = 240,
        kRatios = 250,
        kRatioWidth = 605,
        kRatioHeight = 606
    };

    bool Open();
    void Close(std::string_view reason);
    void Retitle();
    // Puts a changed scenario key of the crop window on the open window.
    void ApplyField(const std::string& key);
    void Dump(Fields& out) const;
    HWND Dialog() const { return m_dialog.Hwnd(); }

    static constexpr const char16_t* kClass = u"ATL:004503C0";
    static constexpr const char16_t* kViewClass = u"ATL:00450358";

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    class Dialog : public SimWindow
    {
    protected:
        LRESULT OnMessage(UINT, WPARAM, LPARAM, bool&) override { return 0; }
    } m_dialog;
    class Spin : public SimWindow
    {
    public:
        explicit Spin(CropWindow& owner) : m_owner(owner) {}

    protected:
        LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

    private:
        CropWindow& m_owner;
    } m_spin{*this};

    static LRESULT CALLBACK AngleEditProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    void CommitAngleText();
    void ShowAngle();
    void FillRatios();

    ImageView m_view;
    int m_angleHundredths = 0; // the applied angle
};

// Hundredths of a degree from "-1,50" or "-1.50"; nothing for text that is not a number.
bool ParseAngleHundredths(const std::u16string& text, int& hundredths);

} // namespace sim
