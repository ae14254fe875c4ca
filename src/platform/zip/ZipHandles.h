#pragma once
// libzip's archive and entry handles, closed when they go out of scope. An archive is
// discarded: whoever writes one commits it with zip_close and releases the handle.
#include <zip.h>

#include <memory>

namespace kr::platform::zip_handles {

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

}  // namespace kr::platform::zip_handles
