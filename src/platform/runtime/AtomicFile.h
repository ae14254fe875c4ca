#pragma once
// Replacing a file's content so that a reader sees either the old or the new content whole.
#include <filesystem>
#include <string_view>

namespace kr::platform {

// The streaming form, for content that arrives in pieces (downloads): the pieces go to a
// temporary file in the target's folder, and commit() flushes it to disk and renames it over
// the target. Without a commit (or when a write failed) the temporary is removed and the
// target stays as it was. The file keeps the permissions of the one it replaces; with
// ownerOnly it is readable and writable by its owner alone from the first byte on (for files
// that hold passwords).
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::filesystem::path target, bool ownerOnly = false);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // False once any write has failed (or the temporary could not be made); later writes are ignored.
  // After a failure of write() or commit(), errno tells why.
  bool write(std::string_view bytes);
  bool good() const { return fd_ >= 0; }
  // True when the target now holds every byte written.
  bool commit();

 private:
  void discard();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
};

// The whole content at once. False (target untouched, temporary removed) on any failure.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, bool ownerOnly = false);

}  // namespace kr::platform
