#pragma once

// A full disk for the save file: a file system layer over SQLite's own that, while the disk is full, refuses every
// write as a full device does. Reads, locks and syncs go on as usual. Made the default for the whole test program
// on first use. The same layer counts the writes, and can kill the process just before a chosen one, as a phone
// whose battery dies in the middle of a save.

namespace marlovex::testing {

class FullDisk {
public:
    /// Installs the layer; the disk is full while this lives.
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    /// Writes refused since the disk filled up.
    static int refusedWrites();
};

/// Starts counting the writes that reach any file, from 0.
void countWrites();
/// Writes since the count began.
long writesCounted();
/// The process kills itself just before the `count`-th write from now.
void dieAtWrite(long count);
/// While on, syncs return at once. A killed process loses nothing that reached the kernel, so for kills they only
/// cost time.
void skipSyncs(bool skip);

} // namespace marlovex::testing
