#include "postprocess/options/PostParamsOptions.h"

#include "postprocess/options/FileSize.h"
#include "settings/Language.h"
#include "postprocess/options/PostParamsConfigDialog.h"

void EditPostParamsInOptionsDialog(PostParams& settings)
{
    // What the pickers wrote while the dialog was open stays after Cancel too: it went into the
    // working copy at once.
    CPostParamsConfigDialog dialog(settings);
    dialog.DoModal();
    dialog.CopyTo(settings);

    if (settings.WatermarkEnable && GetFileSize64(PostParams::GetText(settings.WatermarkFilename).c_str()) == 0) {
        AfxMessageBox(Localized(TEXT("Sorry, watermark file was not found or can not be read. "
                                     "Watermarking will be disabled."),
                                TEXT("Désolé le fichier signature n'a pas été trouvé ou ne peut pas être lu. "
                                     "L'ajout de signature sera desactivé.")),
                      MB_OK | MB_ICONEXCLAMATION);
        settings.WatermarkEnable = 0;
    }
    if (settings.ResizeEnable && settings.ResizeWidth == 0 && settings.ResizeHeight == 0) {
        AfxMessageBox(Localized(TEXT("Sorry, resize width and height are both 0. Resize will be disabled."),
                                TEXT("Désolé la hauteur et la largeur du redimensionnement sont toutes deux à 0. "
                                     "Le redimmensionnement sera desactivé.")),
                      MB_OK | MB_ICONEXCLAMATION);
        settings.ResizeEnable = 0;
    }
    settings.Save();
}
