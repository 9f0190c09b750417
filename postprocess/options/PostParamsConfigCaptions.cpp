#include "postprocess/options/PostParamsConfigCaptions.h"

#include "resources/OptionsResource.h"

namespace {
constexpr TCHAR kColor[] = TEXT("Couleur");
constexpr TCHAR kFont[] = TEXT("Police");
constexpr TCHAR kShift[] = TEXT("Décalage");
constexpr TCHAR kOnPhoto[] = TEXT("Sur la photo");
constexpr TCHAR kOnCanvas[] = TEXT("Sur le canevas");

constexpr FrenchCaption kFrenchCaptions[] = {
    {IDC_BORDER_GROUP, TEXT("Bordure")},
    {IDC_BORDER_THICKNESS_LABEL, TEXT("Epaisseur")},
    {IDC_BORDER_COLOR, kColor},
    {IDC_SHADOW_GROUP, TEXT("Ombre ( *ATTENTION* : cette fonction peut être très lente : plusieurs minutes si la "
                            "valeur du flou est élevée)")},
    {IDC_SHADOW_COLOR, kColor},
    {IDC_CANEVAS_COLOR, kColor},
    {IDC_CANEVAS_SAME_SIZE, TEXT("Taille identique dans toutes les directions")},
    {IDC_FRAME_GROUP, TEXT("Cadre")},
    {IDC_FRAME_COLOR, kColor},
    {IDC_FRAME_SIZE_LABEL, TEXT("Taille")},
    {IDC_FRAME_INNER_LABEL, TEXT("Biseau interne")},
    {IDC_FRAME_OUTER_LABEL, TEXT("Biseau externe")},
    {IDC_DATE_COLOR, kColor},
    {IDC_DATE_FONT, kFont},
    {IDC_DATE_SHIFT_LABEL, kShift},
    {IDC_DATE_ON_PHOTO, kOnPhoto},
    {IDC_DATE_ON_CANVAS, kOnCanvas},
    {IDC_LEGEND_GROUP, TEXT("Légende")},
    {IDC_LEGEND_COLOR, kColor},
    {IDC_LEGEND_FONT, kFont},
    {IDC_LEGEND_SHIFT_LABEL, kShift},
    {IDC_LEGEND_ON_PHOTO, kOnPhoto},
    {IDC_LEGEND_ON_CANVAS, kOnCanvas},
    {IDC_WATERMARK_GROUP, TEXT("Signature")},
    {IDC_WATERMARK_BROWSE, TEXT("Ouvrir...")},
    {IDC_WATERMARK_SHIFT_LABEL, kShift},
    {IDC_WATERMARK_ON_PHOTO, kOnPhoto},
    {IDC_WATERMARK_ON_CANVAS, kOnCanvas},
    {IDC_RESIZE_GROUP, TEXT("Redimensionnement et Accentuation")},
    {IDC_RESIZE_METHOD_LABEL, TEXT("Méthode")},
    {IDC_RESIZE_FIRST, TEXT("Redim. d'abord")},
    {IDC_RESIZE_KEEP_RATIO, TEXT("Garder le rapport")},
    {IDC_RESIZE_UNIT, TEXT("Unité %")},
    {IDC_RESIZE_SIZE_LABEL, TEXT("Largeur  x  Hauteur")},
};
} // namespace

std::span<const FrenchCaption> PostParamsConfigFrenchCaptions()
{
    return kFrenchCaptions;
}
