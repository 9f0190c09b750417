#pragma once
#include "postprocess/finishing/FinishMessages.h"

// Why the queue stopped waiting for a file, after the file's path in the failure box.

// Held open by another program a minute after it was written.
inline constexpr FinishMessage kHeldTooLong{
    TEXT("the file stayed open in another program (sharing violation) for a minute after it was written; it was "
         "left as it is"),
    TEXT("le fichier est resté ouvert dans un autre programme (violation de partage) pendant une minute après avoir "
         "été écrit ; il a été laissé tel quel")};
inline constexpr FinishMessage kFolderGone{
    TEXT("its folder is not there any more (removed or renamed): DPP could not write the file"),
    TEXT("son dossier n'existe plus (supprimé ou renommé) : DPP n'a pas pu écrire le fichier")};
inline constexpr FinishMessage kNotWritten{
    TEXT("DPP did not write the file: it wrote the later files of the batch, then nothing more for a minute"),
    TEXT("DPP n'a pas écrit le fichier : il a écrit les fichiers suivants du lot, puis plus rien pendant une minute")};
