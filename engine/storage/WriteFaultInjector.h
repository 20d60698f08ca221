#pragma once

namespace engine {

// Where a simulated write failure strikes inside WriteFileAtomic.
enum class WriteFault {
    None,
    PartialWrite,   // half of the content reaches the temporary file, then the write fails
    FileSync,       // the temporary file's fsync fails
    Rename,         // the rename over the target fails
    DirectorySync,  // the folder's fsync after the rename fails
};

// A test seam for the file writer: while a ScopedWriteFault lives, every WriteFileAtomic call fails at
// the chosen step, so tests can show what an interrupted save leaves on disk. Guards nest; the previous
// fault comes back when the inner guard ends. Nothing outside tests creates one.
class WriteFaultInjector {
  public:
    static WriteFault Current();

    class ScopedWriteFault {
      public:
        explicit ScopedWriteFault(WriteFault fault);
        ~ScopedWriteFault();
        ScopedWriteFault(const ScopedWriteFault&) = delete;
        ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;

      private:
        WriteFault _previous;
    };

  private:
    static WriteFault& Active();
};

using ScopedWriteFault = WriteFaultInjector::ScopedWriteFault;

}  // namespace engine
