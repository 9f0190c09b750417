#pragma once

// The controls of the host's batch dialog that the batch hook reads and drives.
enum HostBatchControl
{
    IDC_HOST_START = 1,
    IDC_HOST_SOURCE_LIST = 1751,
    IDC_HOST_OUTPUT_FOLDER = 1753,
    IDC_HOST_FORMAT = 1757,
    IDC_HOST_SAME_FOLDER = 1780,
    IDC_HOST_RENAME = 1781,
    IDC_HOST_RENAME_NAME = 1782,
    IDC_HOST_RENAME_START = 1783,
    IDC_HOST_EDITOR_HANDOFF = 1790,
    IDC_HOST_EDITOR_PATH = 1791,
    IDC_HOST_FOLDER_LABEL = 1793,
    IDC_HOST_SUFFIX = 1795,
};
