#include "postprocess/queue/WaitingFileDoubts.h"

const WaitingFileDoubts::Doubt& WaitingFileDoubts::Confirm(int row, Kind kind, DWORD now)
{
    Doubt& doubt = m_doubts.try_emplace(row, Doubt{kind, now, 0}).first->second;
    if (doubt.kind != kind)
        doubt = Doubt{kind, now, 0};
    ++doubt.looks;
    return doubt;
}
