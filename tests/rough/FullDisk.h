#pragma once

// A full disk for the save file: a file system layer over SQLite's own that, while the disk is full, refuses every
// write as a full device does. Reads, locks and syncs go on as usual. Made the default for the whole test program
// on first use.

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

} // namespace marlovex::testing
