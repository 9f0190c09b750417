#pragma once

// The controls of the host's batch dialog that the batch hook reads and drives.
inline constexpr int kHostBatchStart = 1;
inline constexpr int kHostBatchSourceList = 1751;
inline constexpr int kHostBatchOutputFolder = 1753;
inline constexpr int kHostBatchFormat = 1757;
inline constexpr int kHostBatchSameFolder = 1780;
inline constexpr int kHostBatchRename = 1781;
inline constexpr int kHostBatchRenameName = 1782;
inline constexpr int kHostBatchRenameStart = 1783;
inline constexpr int kHostBatchEditorHandOff = 1790;
inline constexpr int kHostBatchEditorPath = 1791;
inline constexpr int kHostBatchFolderLabel = 1793;
inline constexpr int kHostBatchSuffix = 1795;
