#pragma once
#include "postprocess/finishing/FinishMessages.h"

// Why a file was not finished although nothing failed: after its status in the program's last box.

// STOP cancelled it while it waited.
inline constexpr FinishMessage kStopped{TEXT("STOP was pressed while it waited"),
                                        TEXT("« Arrêter » a été pressé pendant qu'il attendait")};
// The host went before it wrote the file.
inline constexpr FinishMessage kHostEndedFirst{TEXT("not written: DPP ended first"),
                                               TEXT("pas écrit : DPP s'est arrêté avant")};
// At the program's end, a file that waited.
inline constexpr FinishMessage kNotWrittenAtExit{TEXT("not written by DPP when Larkspur closed"),
                                                 TEXT("pas encore écrit par DPP quand Larkspur s'est fermé")};
inline constexpr FinishMessage kLeftAtExit{TEXT("written by DPP, left unfinished: Larkspur closed first"),
                                           TEXT("écrit par DPP, laissé tel quel : Larkspur s'est fermé avant")};
// At the program's end, the file being finished.
inline constexpr FinishMessage kAbandonedAtExit{TEXT("left as DPP wrote it: Larkspur closed while finishing it"),
                                                TEXT("laissé tel que DPP l'a écrit : Larkspur s'est fermé pendant sa "
                                                     "finition")};
