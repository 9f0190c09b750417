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
// A look found some of it, a later one neither the file nor its folder.
inline constexpr FinishMessage kFolderGoneAfterWriting{
    TEXT("its folder is not there any more (removed or renamed): the file is gone from where DPP wrote it"),
    TEXT("son dossier n'existe plus (supprimé ou renommé) : le fichier n'est plus là où DPP l'a écrit")};
// A look found some of it, the later ones nothing, for a minute.
inline constexpr FinishMessage kGoneAfterWriting{
    TEXT("the file is gone from where DPP wrote it (moved or deleted)"),
    TEXT("le fichier n'est plus là où DPP l'a écrit (déplacé ou supprimé)")};
// Missing after the last file taken, with nothing more of the batch written for a minute.
inline constexpr FinishMessage kNotWrittenAtTheEnd{
    TEXT("DPP did not write the file: nothing more of the batch was written for a minute"),
    TEXT("DPP n'a pas écrit le fichier : plus rien du lot n'a été écrit pendant une minute")};
inline constexpr FinishMessage kNotWritten{
    TEXT("DPP did not write the file: it wrote the later files of the batch, then nothing more for a minute"),
    TEXT("DPP n'a pas écrit le fichier : il a écrit les fichiers suivants du lot, puis plus rien pendant une minute")};
