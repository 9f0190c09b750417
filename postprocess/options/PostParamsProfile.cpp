#include "framework/text/TextConvert.h"
#include "postprocess/options/PostParams.h"
#include "postprocess/options/PostParamsFields.h"

#include "framework/app/WinApp.h"

#include <algorithm>
#include <cstring>
#include <memory>

PostParams::PostParams()
{
    Load();
}

void PostParams::Load()
{
    *this = Defaults();
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    for (const PostParamsField& field : PostParamsFields()) {
        switch (field.kind) {
        case PostParamsField::Kind::Integer: {
            const int value = static_cast<int>(app->GetProfileInt(PostParamsSection, field.name, field.defaultValue));
            this->*field.integer = field.Loaded(value);
            break;
        }
        case PostParamsField::Kind::Text: {
            const TString defaultText = FromAnsi(field.defaultText);
            const CString stored = app->GetProfileString(PostParamsSection, field.name, defaultText.c_str());
            SetText(this->*field.text, TStringView(stored, stored.GetLength()));
            break;
        }
        case PostParamsField::Kind::Font: {
            LPBYTE data = nullptr;
            UINT bytes = 0;
            // A stored record of any other length is not a font record, nor one of an absurd height: the
            // default stays.
            if (app->GetProfileBinary(PostParamsSection, field.name, &data, &bytes) && bytes == sizeof(LOGFONTA)) {
                LOGFONTA stored;
                std::memcpy(&stored, data, sizeof(LOGFONTA));
                if (stored.lfHeight >= -kMaxFontHeight && stored.lfHeight <= kMaxFontHeight)
                    this->*field.font = stored;
            }
            delete[] data;
            break;
        }
        }
    }
    // The dialog's limit of the resize entries in per cent.
    if (ResizeUnit == 1) {
        ResizeWidth = std::min(ResizeWidth, kResizePercentMax);
        ResizeHeight = std::min(ResizeHeight, kResizePercentMax);
    }
}

void PostParams::Save() const
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    for (const PostParamsField& field : PostParamsFields()) {
        switch (field.kind) {
        case PostParamsField::Kind::Integer:
            app->WriteProfileInt(PostParamsSection, field.name, this->*field.integer);
            break;
        case PostParamsField::Kind::Text:
            app->WriteProfileString(PostParamsSection, field.name, GetText(this->*field.text).c_str());
            break;
        case PostParamsField::Kind::Font:
            app->WriteProfileBinary(PostParamsSection, field.name, reinterpret_cast<const BYTE*>(&(this->*field.font)),
                                    sizeof(LOGFONTA));
            break;
        }
    }
}
