#pragma once
#include "framework/text/TString.h"

#include <windows.h>

// The messages of the finishing work, English and French.
struct FinishMessage
{
    const TCHAR* english;
    const TCHAR* french;
    const TCHAR* Text(bool inFrench) const { return inFrench ? french : english; }
};

inline constexpr FinishMessage kWatermarkMissing{
    TEXT("Sorry, watermark file was not found or can not be read. Watermarking will not be done."),
    TEXT("Désolé le fichier signature n'a pas été trouvé ou ne peut pas être lu. L'ajout de signature ne sera pas "
         "effectué.")};
// Followed by the file's path and its size.
inline constexpr FinishMessage kWatermarkTooLarge{
    TEXT("The watermark file is too large: a watermark may have at most 100 megapixels. "),
    TEXT("Le fichier signature est trop grand : une signature peut avoir au plus 100 mégapixels. ")};
// Followed by the file's path in quotes, a line break and the reason.
inline constexpr FinishMessage kWatermarkUnusable{TEXT("The watermark file can not be used: "),
                                                  TEXT("Le fichier signature ne peut pas être utilisé : ")};
inline constexpr FinishMessage kWatermarkNotAnImage{TEXT("It is not a JPEG, TIFF, PNG or GIF image."),
                                                    TEXT("Ce n'est pas une image JPEG, TIFF, PNG ou GIF.")};
inline constexpr FinishMessage kDateFontMissing{
    TEXT("Font used for Date was not found ! Trying to use Arial font instead."),
    TEXT("Impossible de trouver la police de caractère pour la date ! Tentative d'utiliser Arial en remplacement.")};
inline constexpr FinishMessage kLegendFontMissing{
    TEXT("Font used for Legend was not found ! Trying to use Arial font instead."),
    TEXT("Impossible de trouver la police de caractère pour la légende ! Tentative d'utiliser Arial en remplacement.")};
// Followed by the reason.
inline constexpr FinishMessage kPolicyNotInForce{
    TEXT("The image library's policy could not be put in force, so no image is finished: "),
    TEXT("La politique de la bibliothèque d'images n'a pas pu être mise en vigueur, aucune image n'est donc "
         "traitée : ")};
inline constexpr FinishMessage kFinishFailed{
    TEXT("Sorry, there was a problem during the postprocessing.\nHere is the precise error message :\n"),
    TEXT("Désolé, un problème est survenu durant le post-traitement.\nVoici le message d'erreur précis :\n")};

// The application's message box (OK, warning icon), modal on the calling thread.
void ShowFinishMessage(LPCTSTR text);

// The image library's own sentence in one of its messages ("wine64: Premature end of JPEG file `' @
// warning/jpeg.c/JPEGWarningHandler/389"), for a box that names the file already: without the library's
// client name before it, the empty quotes of a file name it did not know, and where in its source it
// was raised. A file name it did know stays.
TString LibrarySentence(const TString& message, const TString& clientName);
